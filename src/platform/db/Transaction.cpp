#include "platform/db/Transaction.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"

#include <atomic>
#include <sqlite3.h>

namespace platform {

namespace {
// Transactions run on the merge's thread too.
std::atomic<int> g_savepointCounter{0};
} // namespace

Transaction::Transaction() : Transaction(Database::connection()) {}

Transaction::Transaction(QSqlDatabase db)
    : m_db(db), m_name(QStringLiteral("vm_tx_%1").arg(++g_savepointCounter))
{
    m_active = execSql(m_db, QStringLiteral("SAVEPOINT ") + m_name);
    if (m_active)
        m_underWay.emplace();
}

Transaction::~Transaction()
{
    if (m_active)
        rollback();
}

bool Transaction::commit(QString* error)
{
    if (!m_active) {
        if (error)
            *error = QStringLiteral("transaction is not active");
        return false;
    }
    // A full disk (or a failed write) in one of its statements may have made the engine undo
    // the whole transaction, savepoints and all, though the statement's caller went on (the
    // event log's line is written whatever it returns): the engine's reason is told, not the
    // release's missing savepoint.
    if (sqlite3* handle = Database::handleOf(m_db);
        handle && sqlite3_get_autocommit(handle) != 0 && sqlite3_errcode(handle) != SQLITE_OK) {
        if (error)
            *error = refusalOf(handle);
        m_active = false;
        m_underWay.reset();
        return false;
    }
    if (!execSql(m_db, QStringLiteral("RELEASE ") + m_name, {}, error)) {
        rollback();
        return false;
    }
    m_active = false;
    m_underWay.reset();
    return true;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    execSql(m_db, QStringLiteral("ROLLBACK TO ") + m_name);
    execSql(m_db, QStringLiteral("RELEASE ") + m_name);
    m_active = false;
    m_underWay.reset();
}

bool inTransaction(QSqlDatabase db, const std::function<bool(QString*)>& work, QString* error)
{
    Transaction tx(db);
    if (!tx.isActive()) {
        if (error)
            *error = QStringLiteral("cannot start a transaction");
        return false;
    }
    QString why;
    if (!work(&why)) {
        tx.rollback();
        if (error)
            *error = why;
        return false;
    }
    return tx.commit(error);
}

bool inTransaction(const std::function<bool(QString*)>& work, QString* error)
{
    return inTransaction(Database::connection(), work, error);
}

} // namespace platform
