#include "results/EventRecord.h"

#include "entries/EventTypes.h"

namespace results {

RecordScope recordScope(const QString& tournamentLevel, const QString& countryCode)
{
    if (tournamentLevel == QLatin1String("Sudamericano"))
        return {RecordScope::Kind::SouthAmerican,
                {"ARG", "BOL", "BRA", "CHI", "COL", "ECU", "GUY", "PAN", "PAR", "PER", "SUR", "URU",
                 "VEN"},
                QStringLiteral("federacionnac")};
    return {RecordScope::Kind::National, {countryCode}, QStringLiteral("federacionpro")};
}

QString recordDateColumn(const QString& eventName)
{
    return entries::isWholeCombinedEvent(eventName) ? QStringLiteral("inicio")
                                                    : QStringLiteral("fecha");
}

QString recordLine(const QVariant& mark, const QVariant& name, const QVariant& federation,
                   const QVariant& date)
{
    return u' ' + mark.toString() + u'-' + name.toString() + u'-' + federation.toString() + u' ' +
           date.toString();
}

} // namespace results
