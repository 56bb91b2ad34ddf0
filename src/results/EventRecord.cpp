/*
 * Says where a record is sought, which column dates it and how its line reads. The scope and the
 * column name serve the search; recordLine then joins the pieces found and fits them to the stored
 * length of the sheet comment.
 */
#include "results/EventRecord.h"

#include "entries/EventTypes.h"
#include "platform/db/Schema.h"
#include "platform/ui/TypingLimit.h"

#include <algorithm>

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
    const auto line = [&](const QString& holder) {
        return u' ' + mark.toString() + u'-' + holder + u'-' + federation.toString() + u' ' +
               date.toString();
    };
    // A relay team's name runs to eight members' names: the holder's name gives way, so
    // that the mark, the federation and the date still stand in the stored comment.
    const QString whole = line(name.toString());
    // The bound of this one table's column serves every event, as the function is not told which
    // event the line is for.
    if (platform::schema::fitsStored(u"velocidad_medio_fondo_fondo", u"marca_planilla", whole))
        return whole;
    const int bound =
        platform::schema::storedBound(u"velocidad_medio_fondo_fondo", u"marca_planilla")
            .value_or(platform::schema::kStoredText);
    // Measures everything but the name, separators included. With a bound of 100 and a rest of 30,
    // the name keeps 70 characters; if the rest alone exceeds the bound, the name vanishes and the
    // outer cut shortens the line's end.
    const qsizetype rest = platform::characterCount(line(QString()));
    return platform::leftCharacters(
        line(platform::leftCharacters(name.toString(), std::max<qsizetype>(0, bound - rest))),
        bound);
}

} // namespace results
