#pragma once

#include "maintenance/ForeignFile.h"

#include <QString>
#include <optional>
#include <vector>

namespace maintenance {

// The largest received file taken, 512 MiB. The largest file the program sends, "Por
// Fecha" over every tournament of a meeting-sized base (100,000 athletes, 1,000,000
// entries; bench_reduced_copies, ExchangeFileOfTheWholeBase), measures about 151 MiB: the
// limit leaves room for entries with every column filled. A larger file is refused
// before any question.
inline constexpr qint64 kReceivedFileLimit = qint64(512) << 20;
// The longest line of the received lists: a longer one is cut, its last character "…".
inline constexpr int kListLineLength = 200;

// The lists shown before a receive, every line ending with CR LF.
// Tournaments (Nombre, Inicio, Fin): "NAME/start/end".
QString tournamentList(const std::vector<Row>& tournaments);
// Athletes (Nombre, Club, asociacion, federacionpro, federacionnac; in display order, as
// the receive reads them): a blank, the row's
// position with one leading blank, "-", the name in capitals, a blank, then the four codes
// in capitals with nothing between them. A row with an empty value gets no line but keeps
// its position.
QString athleteList(const std::vector<Row>& athletes);

// The received name of the first tournament (Nombre, Inicio, Fin, id_tor) whose key the
// working database already holds, letter case ignored, pseudo-tournaments included.
std::optional<QString> firstStoredTournament(const std::vector<Row>& tournaments);

// "Recibir" of the menu "Base de datos..": the file chosen, refused when over the limit or
// with a journal file beside it, copied privately once (nothing is ever written beside the
// sender's file, and a file replaced after the choice changes nothing), that copy
// inspected, checked against the stored tournaments (the same key, or keys nested one in
// the other), its lists shown, the question, then the merge of the copy on a thread of
// its own under a window whose "Cancelar" stops it with nothing merged.
void receiveDatabase();

} // namespace maintenance
