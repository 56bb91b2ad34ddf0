/*
 * Fills the athlete boxes from an athlete record handed in, and reads such a record from the
 * atleta table by its key. The age and the bib are not in the record: one is worked out from the
 * tournament's start, the other looked up for the tournament.
 */
#include "entries/EntryAthlete.h"

#include "entries/AthleteAge.h"
#include "entries/AthleteEntries.h"
#include "entries/EntrySql.h"

#include <QSqlQuery>

namespace entries {

EntryAthleteBoxes entryAthleteBoxes(const athletes::PickedAthlete& a, const QString& tournamentKey,
                                    const QString& tournamentStart)
{
    // Without an age the box gets an empty text, not a zero.
    const auto age = athleteAge(tournamentStart, a.year);
    return {a.key,
            a.name,
            birthDateText(a.day, a.month, a.year),
            age ? QString::number(*age) : QString(),
            a.sex,
            a.club,
            a.asociacion,
            a.federacionpro,
            a.federacionnac,
            Rut_Bus_Num_Atl(a.key, tournamentKey)};
}

QString birthDateText(const QString& day, const QString& month, const QString& year)
{
    return day + u'/' + month + u'/' + year;
}

std::optional<athletes::PickedAthlete> storedAthlete(const QString& key)
{
    std::optional<athletes::PickedAthlete> found;
    eachRow(QStringLiteral("SELECT id_atl, nombre, dia, mes, \"Año\", sexo, Club, asociacion, "
                           "federacionpro, federacionnac FROM atleta WHERE id_atl = ? LIMIT 1"),
            {key}, [&found](const QSqlQuery& q) {
                // The select list and the members of PickedAthlete are matched by position, so
                // both have to change together.
                const auto text = [&q](int i) { return q.value(i).toString(); };
                found = athletes::PickedAthlete{text(0), text(1), text(2), text(3), text(4),
                                                text(5), text(6), text(7), text(8), text(9)};
            });
    return found;
}

} // namespace entries
