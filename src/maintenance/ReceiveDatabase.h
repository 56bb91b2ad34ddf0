#pragma once

#include "maintenance/ForeignFile.h"

#include <QString>
#include <optional>
#include <vector>

namespace maintenance {

// The lists shown before a receive, every line ending with CR LF.
// Tournaments (Nombre, Inicio, Fin): "NAME/start/end".
QString tournamentList(const std::vector<Row>& tournaments);
// Athletes (Nombre, Club, asociacion, federacionpro, federacionnac): a blank, the row's
// position with one leading blank, "-", the name in capitals, a blank, then the four codes
// in capitals with nothing between them. A row with an empty value gets no line but keeps
// its position.
QString athleteList(const std::vector<Row>& athletes);

// The received name of the first tournament (Nombre, Inicio, Fin, id_tor) whose key the
// working database already holds, letter case ignored, pseudo-tournaments included.
std::optional<QString> firstStoredTournament(const std::vector<Row>& tournaments);

// "Recibir" of the menu "Base de datos..": the file chosen, inspected, checked against
// the stored tournaments, its lists shown, the question, then the merge.
void receiveDatabase();

} // namespace maintenance
