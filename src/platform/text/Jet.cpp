/*
 * Reads numbers and dates out of stored text the way the old engine did. jetVal strips blanks,
 * then takes either a radix prefix or the longest decimal start; parseStoredDate tries the fixed
 * written form before the slower expressions, and jetYear rests on it. Unreadable text gives 0 for
 * a number and nothing for a date.
 */
#include "platform/text/Jet.h"

#include <QRegularExpression>
#include <cmath>

namespace platform {
namespace {

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return 10 + (u - u'a');
    if (u >= u'A' && u <= u'F')
        return 10 + (u - u'A');
    return -1;
}

// Stops at the first character that is no digit of `base`: "&O18" reads 1. The sign step turns
// "&HFFFF" from 65535 into -1, while "&H10000" fits neither range and stays 65536.
double readRadix(const QString& s, qsizetype from, int base)
{
    double value = 0;
    for (qsizetype i = from; i < s.size(); ++i) {
        const int digit = digitValue(s[i]);
        if (digit < 0 || digit >= base)
            break;
        value = value * base + digit;
    }
    // Like the old engine, values that fit 16 or 32 bits read as signed integers.
    if (value >= 0x8000 && value <= 0xFFFF)
        value -= 0x10000;
    else if (value >= 2147483648.0 && value <= 4294967295.0)
        value -= 4294967296.0;
    return value;
}

} // namespace

double jetVal(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar r = s[1].toUpper();
        if (r == u'H')
            return readRadix(s, 2, 16);
        if (r == u'O')
            return readRadix(s, 2, 8);
        return 0;
    }

    // sign? digits* [. digits*] [(E|D) sign? digits+]
    qsizetype i = 0;
    QString number;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        number += s[i++];
    // Set on either side of the point, so ".5" counts as a number while "-" and "." give 0.
    bool digits = false;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        number += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        number += s[i++];
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            number += s[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        // The exponent is built aside and joined only if it has a digit: "5e+" stays 5. "D" is
        // rewritten as "e", so "1D3" reads 1000.
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent += s[j++];
        bool expDigits = false;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
            exponent += s[j++];
            expDigits = true;
        }
        if (expDigits)
            number += exponent;
    }
    // A number too large for a double, such as "1e999", gives 0 rather than infinity.
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

namespace {

// The form the program writes, "dd/mm/yyyy", read without the expressions: orderings read
// a date per row. Nothing for any other text, which the expressions then read.
std::optional<QDate> writtenDate(QStringView text)
{
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/')
        return std::nullopt;
    const auto number = [text](qsizetype from, qsizetype count) {
        int n = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            if (text[i] < u'0' || text[i] > u'9')
                return -1;
            n = n * 10 + (text[i].unicode() - u'0');
        }
        return n;
    };
    const int day = number(0, 2), month = number(3, 2), year = number(6, 4);
    if (day < 0 || month < 0 || year < 0)
        return std::nullopt;
    // May hold an invalid date: "31/02/2024" has the written form but names no day. The caller
    // tells that apart from nothing, which means another form.
    return QDate(year, month, day);
}

} // namespace

std::optional<QDate> parseStoredDate(QStringView text)
{
    if (const std::optional<QDate> written = writtenDate(text))
        return written->isValid() ? written : std::nullopt;
    static const QRegularExpression dmy(
        QStringLiteral(R"(^\s*(\d{1,2})[/-](\d{1,2})[/-](\d{4})\s*$)"));
    // Open at the end, unlike dmy, so "2024-03-05 10:30" still gives its date.
    static const QRegularExpression ymd(QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2}))"));
    QDate date;
    if (auto m = dmy.match(text.toString()); m.hasMatch())
        date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (auto m2 = ymd.match(text.toString()); m2.hasMatch())
        date = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    // Catches both a text no expression matched, as `date` starts invalid, and an impossible day.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<int> jetYear(QStringView text)
{
    if (auto d = parseStoredDate(text))
        return d->year();
    return std::nullopt;
}

} // namespace platform
