#include "platform/workbook/DateText.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace platform::workbook {
namespace {

const QString kDateForm = QStringLiteral("dd/MM/yyyy");
const QString kTimeForm = QStringLiteral("HH:mm:ss");

QString joined(const std::optional<QDate>& date, const std::optional<QTime>& time)
{
    QString text;
    if (date)
        text = date->toString(kDateForm);
    if (time) {
        if (!text.isEmpty())
            text += u' ';
        text += time->toString(kTimeForm);
    }
    return text;
}

// Walks the first section of a format code (the positive numbers' one), handing `each`
// the position of every character that is part of the format: quoted text, escaped
// characters and fill and padding characters are not; a bracketed part ([Red], [h],
// [$€-C0A]) goes whole to `bracket`, without its brackets. Either stops the walk by
// returning false.
template <class Each, class Bracket>
void walkFormat(const QString& code, const Each& each, const Bracket& bracket)
{
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == u';')
            return;
        if (c == u'"' || c == u'[') {
            const qsizetype close = code.indexOf(c == u'"' ? u'"' : u']', i + 1);
            if (close < 0)
                return;
            if (c == u'[' && !bracket(code.mid(i + 1, close - i - 1)))
                return;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (!each(i)) {
            return;
        }
    }
}

} // namespace

bool isDateFormat(int formatId, const QString& formatCode)
{
    // The built-in date and time formats (14-22, 45-47) and the East Asian ones.
    if (formatCode.isEmpty())
        return (formatId >= 14 && formatId <= 22) || (formatId >= 27 && formatId <= 36) ||
               (formatId >= 45 && formatId <= 47) || (formatId >= 50 && formatId <= 58);
    if (formatCode.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ||
        formatCode.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        return false;
    // A day, month, year, hour or second of the format, or an elapsed-time bracket
    // ([h], [mm], [ss]); a colour or condition in brackets is none.
    bool date = false;
    walkFormat(
        formatCode,
        [&](qsizetype i) {
            date = QStringLiteral("dmyhsDMYHS").contains(formatCode.at(i));
            return !date;
        },
        [&](const QString& bracket) {
            const QString inside = bracket.toLower();
            date = !inside.isEmpty() && inside.count(inside.at(0)) == inside.size() &&
                   QStringLiteral("hms").contains(inside.at(0));
            return !date;
        });
    return date;
}

ShownDecimals shownDecimals(int formatId, const QString& formatCode)
{
    QString code = formatCode;
    if (code.isEmpty()) {
        // The built-in number formats; the currency and accounting ones (5-8, 41-44) as
        // their codes show digits.
        switch (formatId) {
        case 1:
        case 3:
        case 5:
        case 6:
        case 37:
        case 38:
        case 41:
        case 42:
            code = QStringLiteral("0");
            break;
        case 2:
        case 4:
        case 7:
        case 8:
        case 39:
        case 40:
        case 43:
        case 44:
            code = QStringLiteral("0.00");
            break;
        default:
            return {};
        }
    }
    if (isDateFormat(formatId, code))
        return {};
    const auto isPlaceholder = [](QChar c) { return c == u'0' || c == u'#' || c == u'?'; };
    bool point = false;
    bool digits = false;
    bool shown = true;
    int most = 0;
    int least = 0;
    walkFormat(
        code,
        [&](qsizetype i) {
            const QChar c = code.at(i);
            if (c == u'%' || c == u'/' || c == u'@' || c == u'E' || c == u'e' ||
                code.mid(i, 7).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
                shown = false;
            } else if (c == u',') {
                // Between digits it groups thousands; after the last it divides by a
                // thousand.
                shown = i + 1 < code.size() && isPlaceholder(code.at(i + 1));
            } else if (c == u'.' && !point) {
                point = true;
            } else if (isPlaceholder(c)) {
                digits = true;
                if (point) {
                    ++most;
                    if (c != u'#')
                        least = most;
                }
            }
            return shown;
        },
        [](const QString&) { return true; });
    if (!shown || !digits || most > 30)
        return {};
    return {static_cast<qint8>(least), static_cast<qint8>(most)};
}

std::optional<QString> dateSerialText(double serial, bool epoch1904)
{
    constexpr double kLastDay = 2958465; // 31/12/9999 in the 1900 system
    if (!std::isfinite(serial) || serial < 0 || serial >= kLastDay + 1)
        return std::nullopt;
    double days = std::floor(serial);
    auto seconds = static_cast<qint64>(std::llround((serial - days) * 86400.0));
    if (seconds == 86400) {
        days += 1;
        seconds = 0;
    }
    const auto whole = static_cast<qint64>(days);
    std::optional<QDate> date;
    if (epoch1904) {
        date = QDate(1904, 1, 1).addDays(whole);
    } else if (whole >= 61) {
        date = QDate(1899, 12, 30).addDays(whole);
    } else if (whole == 60) {
        // The spreadsheet's 29/02/1900, a day the calendar never had.
        return seconds ? QStringLiteral("29/02/1900 ") +
                             QTime(0, 0).addSecs(static_cast<int>(seconds)).toString(kTimeForm)
                       : QStringLiteral("29/02/1900");
    } else if (whole >= 1) {
        date = QDate(1899, 12, 31).addDays(whole);
    }
    std::optional<QTime> time;
    if (seconds != 0 || !date)
        time = QTime(0, 0).addSecs(static_cast<int>(seconds));
    return joined(date, time);
}

} // namespace platform::workbook
