#pragma once

#include <QString>

namespace shell {

// The lock that refuses a second running copy: the file "velmarok.lock" of the base folder
// (which must exist), held for the life of the process by a system lock on it. The file is
// never removed; a copy that ends leaves it empty.
enum class SecondCopyLock {
    Held,
    // A copy of the program runs, or is starting, on this base: its system lock is on the
    // file, its line names a process of the program that runs on this machine, the file was
    // made under ten seconds ago and has no line yet, or (where the file system gives no
    // system lock) another start is claiming it.
    HeldByAnotherCopy,
    // The line names another machine: a base folder on a share, or one copied or carried
    // from a machine where a copy ran. Only that machine knows whether it still runs.
    HeldOnAnotherMachine,
    Impossible, // no lock can be made there (read-only media, a full disk...)
};

// What keeps a lock from being made: the base folder cannot be written, the file (or a
// claim beside it) cannot be made, or the owner's line cannot be written in it.
enum class LockFailure { FolderUnwritable, FileUnmade, LineUnwritten };

// What a start that does not hold the lock is to be told, kept as facts: the words are
// chosen once the interface language is read, which is after the lock is tried.
struct LockRefusal {
    // HeldOnAnotherMachine: the machine the line names. Impossible: what failed.
    QString machine;
    LockFailure failure = LockFailure::FileUnmade;
    // The lock file (its whole path), or the file or folder that failed.
    QString path;
    int error = 0; // Impossible: the system's reason (an errno)
};

SecondCopyLock lockAgainstSecondCopy(LockRefusal* refusal = nullptr);
void releaseSecondCopyLock();

// Why no lock can be made, worded for the user in the interface language: the folder it
// cannot write (whatever lock lies in it), the file in the lock's place, or the line that
// the file cannot take (a full disk).
QString impossibleLockReason(const LockRefusal& refusal);

} // namespace shell
