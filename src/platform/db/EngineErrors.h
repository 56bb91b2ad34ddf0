#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

struct sqlite3;

namespace platform {

// Why the database refused a statement, as the secretary must read it: the file in use
// by another program, read-only, on a full disk, damaged or no database at all... Any other
// reason (a broken rule, a bad statement) is the engine's own text.
QString engineRefusal(int code, const QString& engineText);
// The system's reason (an errno) why a call on a file failed, as the user reads it, in the
// interface language: a full disk worded as the engine's own, no permission, a read-only
// disk, nothing there, a folder where a file should be or a file where a folder should be; any
// rarer reason in the system's words.
QString fileFault(int code);
// The same for a file written into a folder the user may have chosen anywhere, as WholeFile
// gives it: a full disk worded as any disk's, no permission in the folder, a folder that is
// not there, a name longer than the system takes and a file protected from being written
// (kProtectedFile); the other reasons as fileFault words them.
QString writeFault(int code);
// The refusal of a failed query, or of a database that failed to open. Inside a change the
// engine undid (UndoneChanges.h), the reason it undid it.
QString refusalOf(const QSqlQuery& query);
QString refusalOf(const QSqlDatabase& db);
// The refusal of the last failed call on a raw handle; the same inside an undone change.
QString refusalOf(sqlite3* db);
// The refusal of the last failed call on a raw handle as the engine gives it, whatever
// change it belongs to.
QString engineRefusalOf(sqlite3* db);

} // namespace platform
