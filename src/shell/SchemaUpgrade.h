#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <utility>

namespace shell {

// Brings an older database file up to date at every start: each column the program
// needs and the file lacks is added, in a fixed order, after the table's last column.
// Names are compared exactly ("Web" is not `web`). Failures are silent: the start goes on.
void Rut_Act_Tab_Torneo();  // web, email, controlpista, horario, vivo, atletas_x_prueba, wma
void Rut_Act_Tab_Pruebas(); // relay members 5-8, race-walk entry points, race-walk combined event
// The same on another file of the program (a restored database before it goes live).
void Rut_Act_Tab_Torneo(QSqlDatabase db);
void Rut_Act_Tab_Pruebas(QSqlDatabase db);

// The first table and column of those two upgrades that `db` lacks as its schema reads
// now (a table it lacks at all counts with its first upgrade column); nothing when every
// one is there. An upgrade fails in silence where the file stores a table's schema row in
// a form the engine's own change does not find (its name as a BLOB, or in other letters
// than its definition's).
std::optional<std::pair<QString, QString>> missingUpgradeColumn(QSqlDatabase db);

} // namespace shell
