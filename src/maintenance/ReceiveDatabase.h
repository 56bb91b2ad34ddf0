#pragma once

#include <QtGlobal>

namespace maintenance {

// The largest received file taken, 512 MiB. The largest file the program sends, "Por
// Fecha" over every tournament of a meeting-sized base (100,000 athletes, 1,000,000
// entries; bench_reduced_copies, ExchangeFileOfTheWholeBase), measures about 151 MiB: the
// limit leaves room for entries with every column filled. A larger file is refused
// before any question; the rows of its lists are bounded too (ReceivedLists.h).
inline constexpr qint64 kReceivedFileLimit = qint64(512) << 20;

// "Recibir" of the menu "Base de datos..": the file chosen, refused when over the limit or
// with a journal file beside it, copied privately once (nothing is ever written beside the
// sender's file, and a file replaced after the choice changes nothing), that copy
// inspected, its lists read and checked against the stored tournaments (the same key, or
// keys nested one in the other), the lists shown, the question, then the merge of the
// copy. The reading before the question and the merge each run on a thread of their own
// under a window whose "Cancelar" stops them with nothing merged.
void receiveDatabase();

} // namespace maintenance
