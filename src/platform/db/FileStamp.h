#pragma once

#include <QString>

namespace platform {

// What a closed database file shows of any write since: its size, its modification time
// to the nanosecond, the change counter and schema cookie of its header, and the size and
// time of a write-ahead journal left beside it holding frames (by a program that has the
// file open or did not close it: a write or a REINDEX waiting there). An empty journal and
// the "-shm" file, which a tool that only read the file leaves, do not count. Empty when
// the file does not exist. Two equal stamps: nobody wrote the file
// in between. (The header alone does not tell: a file in write-ahead mode keeps its change
// counter and schema cookie through writes and REINDEX.)
QString databaseFileStamp(const QString& filePath);

} // namespace platform
