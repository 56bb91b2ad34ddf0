#include "platform/db/Transaction.h"

#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/UndoneChanges.h"
#include "platform/text/Messages.h"

#include <atomic>
#include <sqlite3.h>

namespace platform {

namespace {
// Transactions run on the merge's thread too.
std::atomic<int> g_savepointCounter{0};
} // namespace

Transaction::Transaction() : Transaction(Database::connection()) {}

Transaction::Transaction(QSqlDatabase db)
    : m_db(db), m_handle(Database::handleOf(db)),
      m_name(QStringLiteral("vm_tx_%1").arg(++g_savepointCounter))
{
    // Inside a change the engine undid, the savepoint is refused with its reason: it would
    // open a transaction of its own for the rest of that change.
    const bool opens = m_handle && sqlite3_get_autocommit(m_handle) != 0;
    // Inside a transaction of the engine that no change of ours opened, a change would only
    // nest: its release would commit nothing, and whatever ends that transaction would keep
    // or drop it unseen. It runs nothing, and says why.
    if (m_handle && !opens && !changeOpen(m_handle)) {
        m_failure = messageFilled(QString::fromUtf8("la base de datos quedó dentro de una "
                                                    "transacción sin terminar; cierre el "
                                                    "programa y vuelva a abrirlo"),
                                  {});
        return;
    }
    m_active = execSql(m_db, QStringLiteral("SAVEPOINT ") + m_name, {}, &m_failure);
    if (!m_active)
        return;
    m_failure.clear();
    m_underWay.emplace();
    m_outermost = opens;
    if (m_outermost)
        changeOpened(m_handle);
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
    // Undone by the engine, savepoints and all: its reason is told, not the release's
    // missing savepoint, and nothing is released.
    if (const std::optional<QString> undone = undoneChange(m_handle)) {
        if (error)
            *error = *undone;
        end();
        return false;
    }
    if (!execSql(m_db, QStringLiteral("RELEASE ") + m_name, {}, error)) {
        rollback();
        return false;
    }
    end();
    return true;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    // An undone change has nothing left to roll back; the outermost change's end rolls back
    // the engine's whole transaction.
    if (!m_outermost && !undoneChange(m_handle)) {
        execSql(m_db, QStringLiteral("ROLLBACK TO ") + m_name);
        execSql(m_db, QStringLiteral("RELEASE ") + m_name);
    }
    end();
}

void Transaction::end()
{
    m_active = false;
    m_underWay.reset();
    if (!m_outermost)
        return;
    // The engine's transaction ends with the change that opened it, committed or not. A
    // release refused (another program reading a file outside the write-ahead journal, a
    // failed write) leaves it open: every later change would nest into it, be told done
    // and reach nothing of the file. Nothing of it is wanted once its change has ended. (A
    // connection closed meanwhile has ended it already.)
    if (Database::handleOf(m_db) == m_handle && sqlite3_get_autocommit(m_handle) == 0)
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
    changeClosed(m_handle);
}

bool inTransaction(QSqlDatabase db, const std::function<bool(QString*)>& work, QString* error)
{
    Transaction tx(db);
    if (!tx.isActive()) {
        if (error)
            *error = tx.failure();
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
