#include "results/SetupRules.h"

#include "platform/text/NamePattern.h"
#include "results/EventTypeRule.h"

#include <QDate>
#include <QRegularExpression>

namespace results {

using platform::matchesAnyName;

ConditionFields conditionFields(const QString& eventName)
{
    if (isWholeCombinedEvent(eventName))
        return {true, false, false, 0};
    ConditionFields fields;
    fields.wind =
        matchesAnyName(eventName,
                       {"64 C/V",    "80 C/V",  "*-60 C/V", "60 C/V",  "50 C/V",    "*-150",
                        "150",       "200",     "*-200",    "110 C/V", "*-110 C/V", "100 C/V",
                        "*-100 C/V", "*-50",    "50",       "*60",     "*80",       "*-100",
                        "100",       "200 C/V", "*-80 C/V"}) &&
        !matchesAnyName(eventName, {"*5x80"});
    fields.partials = QStringList{"1500", "2400", "3000", "5000", "10000"}.contains(eventName);
    fields.gridHeightTwips = fields.partials ? 6030 : 7465;
    return fields;
}

FieldEventGroup fieldEventGroup(const QString& eventName)
{
    if (matchesAnyName(eventName, {"*Garrocha", "*Alto"}))
        return FieldEventGroup::Vertical;
    if (matchesAnyName(eventName, {"*Triple", "*Largo", "*Martillo", "*Bala", "*Disco", "*Jabalina",
                                   "Pelota de Beisbol"}))
        return FieldEventGroup::HorizontalOrThrow;
    return FieldEventGroup::Other;
}

std::optional<QDate> parseStoredDate(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString storedDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QStringList tournamentDays(const QString& start, const QString& end)
{
    const std::optional<QDate> first = parseStoredDate(start);
    const std::optional<QDate> last = parseStoredDate(end);
    QStringList days;
    if (!first || !last)
        return days;
    for (QDate day = *first; day <= *last; day = day.addDays(1))
        days << storedDate(day);
    return days;
}

std::optional<int> startYear(const QString& start)
{
    if (const auto date = parseStoredDate(start))
        return date->year();
    return std::nullopt;
}

} // namespace results
