#pragma once

#include <QString>

namespace shell {

// The lock that refuses a second running copy: the file "velmarok.lock" of the base folder
// (which must exist), held for the life of the process by a system lock on it. The file is
// never removed; a copy that ends leaves it empty.
enum class SecondCopyLock {
    Held,
    // A copy of the program runs, or is starting, on this base: its system lock is on the
    // file, its line names a process of the program that runs or another machine (a base
    // folder on a share), or the file was made under ten seconds ago and has no line yet.
    HeldByAnotherCopy,
    Impossible, // no lock can be made there (read-only media...)
};
// When Impossible, `why` is told why, worded for the user: the folder it cannot write (whatever
// lock lies in it), or the file in the lock's place, and the system's reason.
SecondCopyLock lockAgainstSecondCopy(QString* why = nullptr);
void releaseSecondCopyLock();

} // namespace shell
