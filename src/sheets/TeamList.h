#pragma once

#include "sheets/TeamLevel.h"

#include <QString>
#include <QStringList>

namespace platform {
class Recordset;
}

namespace sheets {

// The line of teams printed at the foot of an event's sheets (Rut_Armar_Equipo): for
// each team of the tournament's level among `codes`, once, at the place of its first
// code, " | ", the code, "-" and the team's name from the level's team table. Codes are
// compared as the database compares them (letter case ignored). A code that its table
// does not hold, or whose name is Null, adds nothing; a level that is none of the four
// gives an empty line. A look-up that fails adds nothing either: the walk goes on and
// the first reason is left in `error`.
QString teamList(TeamLevel level, const QStringList& codes, QString* error = nullptr);

// The same over the rows of the results grid, in the grid's order: each row's code at the
// level's column. The grid is left on its first row.
QString teamList(TeamLevel level, platform::Recordset& rows, QString* error = nullptr);

} // namespace sheets
