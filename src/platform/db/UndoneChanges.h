#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

struct sqlite3;
class QSqlDriver;

namespace platform {

// A change of the database (what an outermost Transaction holds) that the engine undid
// halfway on its own: a full disk, a failed write or a lack of memory make it undo the whole
// transaction, savepoints and all, whatever the failing statement's caller does next. A
// caller that goes on (the event log's line is written whatever it returns) would run the
// rest of the change outside any transaction, each statement committed alone. Transaction
// and the statement helpers ask these calls, so that nothing of such a change runs after
// the undo and it is told by the reason of the failure that undid it.
//
// A connection is used by one thread only: each thread keeps the changes of its own.

// The outermost Transaction on `db` opened the engine's transaction; it ended (committed,
// rolled back, or found undone).
void changeOpened(sqlite3* db);
void changeClosed(sqlite3* db);
// Whether a change opened by an outermost Transaction of this thread is open on `db`: the
// only transaction of the engine a change may nest into.
bool changeOpen(sqlite3* db);

// The reason the engine undid the change open on `db` (the first failure's); nothing while
// it stands or when no change is open there. Asked before a statement runs: a statement of
// an undone change must not run. Once one is found undone, the connection refuses every
// write until the change ends, so that a statement prepared before (a query kept for a
// loop) cannot write either.
std::optional<QString> undoneChange(sqlite3* db);
std::optional<QString> undoneChange(const QSqlDatabase& db);
std::optional<QString> undoneChange(const QSqlDriver* driver);

// What to tell of a statement on `db` that failed with `reason`: inside a change the engine
// undid, the change's reason (which may be this one, the first failure found).
QString changeFailure(sqlite3* db, const QString& reason);

} // namespace platform
