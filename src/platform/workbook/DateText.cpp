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
    // Only the first section counts (positive numbers); quoted text, escaped characters,
    // fill and padding characters and bracketed colours or conditions are not letters of
    // the format, but the elapsed-time brackets [h], [mm], [ss] are.
    for (qsizetype i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode.at(i);
        if (c == u';')
            break;
        if (c == u'"') {
            const qsizetype close = formatCode.indexOf(u'"', i + 1);
            if (close < 0)
                break;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype close = formatCode.indexOf(u']', i + 1);
            if (close < 0)
                break;
            const QString inside = formatCode.mid(i + 1, close - i - 1).toLower();
            if (!inside.isEmpty() && inside.count(inside.at(0)) == inside.size() &&
                QStringLiteral("hms").contains(inside.at(0)))
                return true;
            i = close;
        } else if (QStringLiteral("dmyhsDMYHS").contains(c)) {
            return true;
        }
    }
    return false;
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
