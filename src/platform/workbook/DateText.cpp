#include "platform/workbook/DateText.h"

#include <QDate>
#include <QTime>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace platform::workbook {
namespace {

const QString kDateForm = QStringLiteral("dd/MM/yyyy");
// 31/12/9999 in the 1900 system, the last day a spreadsheet shows.
constexpr double kLastDay = 2958465;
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

// Whether a bracketed part of a format, lowered, is an elapsed-time group ("h", "mm",
// "ss"), not a colour, a condition or a currency.
bool isElapsedGroup(const QString& inside)
{
    return !inside.isEmpty() && inside.count(inside.at(0)) == inside.size() &&
           QStringLiteral("hms").contains(inside.at(0));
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
            date = isElapsedGroup(bracket.toLower());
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

ShownTime shownTime(int formatId, const QString& formatCode)
{
    QString code = formatCode;
    if (code.isEmpty()) {
        switch (formatId) {
        case 21:
            code = QStringLiteral("h:mm:ss");
            break;
        case 45:
            code = QStringLiteral("mm:ss");
            break;
        case 46:
            code = QStringLiteral("[h]:mm:ss");
            break;
        case 47:
            code = QStringLiteral("mm:ss.0");
            break;
        default:
            return {};
        }
    }
    // The groups in the order the format writes them: a run of one letter ("mm") or an
    // elapsed group in brackets ("[h]"), each with its digits; then the seconds' decimals,
    // the zeros right after a point that follows the seconds.
    struct Group {
        char16_t unit;
        int digits;
    };
    QVarLengthArray<Group, 4> groups;
    int decimals = -1;
    bool shows = true, afterSeconds = false;
    qsizetype letterAt = -2, zeroAt = -2;
    walkFormat(
        code,
        [&](qsizetype i) {
            const char16_t c = code.at(i).toLower().unicode();
            if (c == u'h' || c == u'm' || c == u's') {
                if (decimals >= 0)
                    return shows = false;
                if (letterAt == i - 1 && !groups.isEmpty() && groups.back().unit == c)
                    ++groups.back().digits;
                else
                    groups.push_back({c, 1});
                letterAt = i;
                afterSeconds = c == u's';
                return true;
            }
            const bool point = c == u'.' && afterSeconds && decimals < 0;
            afterSeconds = false;
            if (point) {
                decimals = 0;
                zeroAt = i;
            } else if (c == u'0' && decimals >= 0 && zeroAt == i - 1) {
                ++decimals;
                zeroAt = i;
            } else if (QChar(c).isLetterOrNumber() || c == u'#' || c == u'?' || c == u'@' ||
                       c == u'%') {
                // A day, a year, AM/PM, a digit placeholder: no time alone.
                shows = false;
            }
            return shows;
        },
        [&](const QString& bracket) {
            const QString inside = bracket.toLower();
            afterSeconds = false;
            if (!isElapsedGroup(inside))
                return true; // a colour, a condition, a currency
            if (decimals >= 0)
                return shows = false;
            groups.push_back({inside.at(0).unicode(), int(inside.size())});
            letterAt = -2;
            afterSeconds = inside.at(0) == u's';
            return true;
        });
    QString units;
    for (const Group& g : groups)
        units += QChar(g.unit);
    // Hours, minutes and seconds; minutes and seconds; seconds: in this order, the seconds
    // last (an "m" before them is the minutes, not the month).
    if (!shows || (units != u"hms" && units != u"ms" && units != u"s") || decimals > 3)
        return {};
    const ShownTime::First first = units.size() == 3   ? ShownTime::First::Hours
                                   : units.size() == 2 ? ShownTime::First::Minutes
                                                       : ShownTime::First::Seconds;
    return {first, quint8(std::min(groups.front().digits, 2)), quint8(std::max(decimals, 0))};
}

std::optional<QString> timeSerialText(double serial, ShownTime time)
{
    if (!time.shown() || !std::isfinite(serial) || serial < 0 || serial >= kLastDay + 1)
        return std::nullopt;
    qint64 scale = 1;
    for (int i = 0; i < time.decimals; ++i)
        scale *= 10;
    const qint64 units = std::llround(serial * 86400.0 * double(scale));
    const qint64 seconds = units / scale;
    QVarLengthArray<qint64, 3> groups;
    switch (time.first) {
    case ShownTime::First::Hours:
        groups = {seconds / 3600, seconds / 60 % 60, seconds % 60};
        break;
    case ShownTime::First::Minutes:
        groups = {seconds / 60, seconds % 60};
        break;
    default:
        groups = {seconds};
        break;
    }
    QString text;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (i > 0)
            text += u':';
        text += QStringLiteral("%1").arg(groups[i], i == 0 ? int(time.width) : 2, 10, QChar(u'0'));
    }
    if (time.decimals > 0)
        text += u'.' + QStringLiteral("%1").arg(units % scale, int(time.decimals), 10, QChar(u'0'));
    return text;
}

std::optional<QString> dateSerialText(double serial, bool epoch1904)
{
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
