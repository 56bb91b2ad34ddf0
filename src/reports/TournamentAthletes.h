#pragma once

#include "reports/ListingText.h"

#include <QString>

namespace reports {

// The two listings of a tournament's athletes by team (Rep_Tor_Atl_Y_Sigl). Every athlete
// entered in an individual event of the tournament (relay teams are not read) is listed
// once, grouped by the team code of the tournament's team level (read from its stored
// tipo_equipo), the groups in code order, within a group by sex and name.
enum class TournamentAthletesKind {
    Participations, // "Participaciones de atletas": headers, separator and athlete lines
    Siglas,         // "Siglas del torneo": the numbered headers alone
};

// A numbered header for each team code with its team's name, under it (participations)
// a line for each athlete, numbered from 1 in each group, with the bib of the first entry
// table that gives one, then the total of athletes or of codes. A team level that is none
// of the four forms no groups: its athletes stand numbered from 1, without team codes.
// No athlete: nothing at all.
ListingText tournamentAthletes(const QString& tournamentKey, TournamentAthletesKind kind);

} // namespace reports
