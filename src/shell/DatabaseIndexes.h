#pragma once

#include "shell/Translation.h"

#include <QString>
#include <functional>

namespace shell {

// The program's NOCASE indexes are sorted by its Unicode case folding; another SQLite
// tool that writes the file, or rebuilds its indexes (REINDEX), sorts them by ASCII
// letters only, and searches by accented keys then miss rows. At every clean exit the
// program records the stamp of its database file (FileStamp.h); at the next start a file
// that no longer shows that stamp has its indexes rebuilt before anything reads them.

// Right after the start-up opened the database: rebuilds the indexes when the file is not
// as this program left it, telling `progress` meanwhile (a rebuild can take a while): the
// translated text of how many tables are done.
// Returns the status line's note: empty when nothing had to be done. A failed rebuild is
// also told by a notice, and tried again at the next start.
QString checkIndexesAtStart(const std::function<void(const QString&)>& progress = {});

// What a rebuild of the indexes tells while it goes: `done` of `total` tables.
FilledText reindexStatus(int done, int total);

// The end of the program: closes the database and records its file's stamp, unless its
// indexes were left unchecked or another program wrote the file meanwhile.
void closeDatabaseAtExit();

} // namespace shell
