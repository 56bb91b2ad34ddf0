#include "platform/db/UndoneChanges.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/text/Messages.h"

#include <sqlite3.h>
#include <vector>

namespace platform {
namespace {

struct OpenChange {
    sqlite3* db = nullptr;
    std::optional<QString> undone; // the reason, once found undone
    bool writesHeld = false;       // this record made the connection refuse writes
};

// Statements run on one thread per connection, merges on their own: no lock is needed, and
// a thread without a change pays one look at an empty list per statement.
thread_local std::vector<OpenChange> t_openChanges;

OpenChange* openChangeOn(sqlite3* db)
{
    for (OpenChange& change : t_openChanges)
        if (change.db == db)
            return &change;
    return nullptr;
}

bool queryOnly(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    bool on = false;
    if (sqlite3_prepare_v2(db, "PRAGMA query_only", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        on = sqlite3_column_int(statement, 0) != 0;
    sqlite3_finalize(statement);
    return on;
}

// The change was undone: its reason is kept, and the engine itself refuses the writes of
// any statement of it still to come, prepared before or not, until it ends. A connection
// that refused writes already keeps doing so after.
void foundUndone(OpenChange& change, const QString& reason)
{
    change.undone = reason;
    change.writesHeld =
        !queryOnly(change.db) &&
        sqlite3_exec(change.db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The engine leaves its transaction only through our own end of the change or an undo.
bool undoneNow(const OpenChange& change)
{
    return change.undone || sqlite3_get_autocommit(change.db) != 0;
}

// The open change on `db` when the engine has undone it, found now or before.
OpenChange* undoneOn(sqlite3* db)
{
    if (t_openChanges.empty() || !db)
        return nullptr;
    OpenChange* change = openChangeOn(db);
    return change && undoneNow(*change) ? change : nullptr;
}

// The reason of an undo found before any statement's caller told it: the last failure on
// the connection, when nothing has run on it since.
QString lastReason(sqlite3* db)
{
    const int code = sqlite3_errcode(db);
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        return engineRefusalOf(db);
    return messageFilled(QStringLiteral("la base de datos deshizo el cambio"), {});
}

} // namespace

void changeOpened(sqlite3* db)
{
    if (db && !openChangeOn(db))
        t_openChanges.push_back({db, std::nullopt, false});
}

void changeClosed(sqlite3* db)
{
    for (auto it = t_openChanges.begin(); it != t_openChanges.end(); ++it) {
        if (it->db != db)
            continue;
        if (it->writesHeld)
            sqlite3_exec(db, "PRAGMA query_only = 0", nullptr, nullptr, nullptr);
        t_openChanges.erase(it);
        return;
    }
}

bool changeOpen(sqlite3* db)
{
    return db && openChangeOn(db);
}

std::optional<QString> undoneChange(sqlite3* db)
{
    OpenChange* change = undoneOn(db);
    if (!change)
        return std::nullopt;
    if (!change->undone)
        foundUndone(*change, lastReason(db));
    return change->undone;
}

std::optional<QString> undoneChange(const QSqlDatabase& db)
{
    if (t_openChanges.empty())
        return std::nullopt;
    return undoneChange(Database::handleOf(db));
}

std::optional<QString> undoneChange(const QSqlDriver* driver)
{
    if (t_openChanges.empty())
        return std::nullopt;
    return undoneChange(Database::handleOf(driver));
}

QString changeFailure(sqlite3* db, const QString& reason)
{
    OpenChange* change = undoneOn(db);
    if (!change)
        return reason;
    if (!change->undone)
        foundUndone(*change, reason);
    return *change->undone;
}

} // namespace platform
