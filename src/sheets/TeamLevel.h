#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sheets {

// The team level of a tournament decides which team codes its sheets, lists and export
// files show and which team table names them. It is read from the value the tournament
// row stores, the Spanish text of tipo_equipo, whatever language the window shows it in.
enum class TeamLevel { Club, Asociacion, FederacionProvincial, FederacionNacional, Other };

// The level a stored tipo_equipo names, compared upper-cased with "CLUB", "ASOCIACIÓN",
// "FEDERACIÓN PROVINCIAL" and "FEDERACIÓN NACIONAL" (the design text "-", an empty text
// or anything else: Other).
TeamLevel teamLevel(const QString& tipoEquipo);

// The levels of a tournament as its row stores them: the team level (tipo_equipo) and the
// tournament level (tipo_nivel: "Local", "Nacional", "Sudamericano"...).
struct TournamentLevels {
    TeamLevel team = TeamLevel::Other;
    QString level;
};
// Other and empty for a tournament the database does not hold.
TournamentLevels tournamentLevels(const QString& idTor);
// Those of the current tournament.
TournamentLevels currentTournamentLevels();

// Where the teams of a level are: the entries' column of their codes, the team table and
// its key column.
struct TeamTable {
    QString codeColumn;
    QString table;
    QString keyColumn;
};
std::optional<TeamTable> teamTable(TeamLevel level);

// The team-code boxes of a sheet's entrant rows that lie below the level and are hidden:
// "club" below association, also "Aso" below provincial federation, also "FedPro" below
// national federation. The national federation's box is never hidden.
QStringList teamBoxesBelow(TeamLevel level);

} // namespace sheets
