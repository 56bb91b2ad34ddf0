#pragma once

#include "shell/Translation.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class Recordset;
}

namespace entries {

// What the entries of the tournament say about one athlete. Relay teams carry member
// keys, not an athlete key, and count for none of these.

// What two bibs are compared by: a bib of digits by its number, leading zeros aside ("7",
// "007" and "0007" are one bib, "0" and "000" another), any other text as the database
// compares texts (letter case aside: "a7" is "A7").
QString bibIdentity(const QString& bib);

// True when an athlete other than `athleteKey` carries the bib in the tournament, in any
// entry row of any table, compared by bibIdentity. False for an empty bib.
bool bibHeldByAnother(const QString& bib, const QString& tournamentKey, const QString& athleteKey);

// The refusal of a bib that another athlete carries in the tournament, as the entry road
// words it; nothing when the bib may be his: an empty bib, no athlete (a relay team), or
// `sharedBibs` (a tournament that lets athletes share them).
std::optional<shell::FilledText> bibRefusal(const QString& bib, const QString& tournamentKey,
                                            const QString& athleteKey, bool sharedBibs);

// The same for a bib typed into row `row` of a grid of entries, whose athlete is its
// field `id_atl` (a relay team's row has none: its bib is its own); empty when accepted.
shell::FilledText gridBibRefusal(const platform::Recordset& rows, int row, const QString& bib,
                                 const QString& tournamentKey, const QString& tournamentName);

// Tournaments whose name holds "DUDAZ" (any letter case) let athletes share bibs.
bool tournamentSharesBibs(const QString& tournamentName);

// Rut_Bus_Num_Atl: the bib the athlete already carries in the tournament. The first
// table (flat races, hurdles, walks, marathons, cross-country, road races, combined
// events, throws, jumps) holding an entry of his decides; its first row's bib, empty
// when it has none.
QString Rut_Bus_Num_Atl(const QString& athleteKey, const QString& tournamentKey);

// The names of the events the athlete is entered in, distinct within each table, a name
// entered in two tables twice; in table order (cross-country, throws, marathons, walks,
// hurdles, jumps, flat races, combined events, road races).
QStringList athleteEventNames(const QString& athleteKey, const QString& tournamentKey);

// Rut_Lim_Pru_Atl: the warning of an athlete who already takes part in as many events as
// the tournament's limit allows (`limit` as its box holds it; empty for no limit), or
// nothing.
std::optional<shell::FilledText> eventsPerAthleteWarning(const QString& athleteName,
                                                         const QStringList& eventNames,
                                                         const QString& limit);

} // namespace entries
