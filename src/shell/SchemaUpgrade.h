#pragma once

#include <QSqlDatabase>

namespace shell {

// Brings an older database file up to date at every start: each column the program
// needs and the file lacks is added, in a fixed order, after the table's last column.
// Names are compared exactly ("Web" is not `web`). Failures are silent: the start goes on.
void Rut_Act_Tab_Torneo();  // web, email, controlpista, horario, vivo, atletas_x_prueba, wma
void Rut_Act_Tab_Pruebas(); // relay members 5-8, race-walk entry points, race-walk combined event
// The same on another file of the program (a restored database before it goes live).
void Rut_Act_Tab_Torneo(QSqlDatabase db);
void Rut_Act_Tab_Pruebas(QSqlDatabase db);

} // namespace shell
