#pragma once

#include "platform/db/WritesUnderWay.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

struct sqlite3;

namespace platform {

// One unit of change over several rows: everything or nothing. Built on savepoints,
// so a routine that runs in a transaction may call another that opens its own.
// Destroyed without commit() it rolls back. The outermost one ends the engine's
// transaction whatever its release answers: a commit refused (another program reading a
// file outside the write-ahead journal) is told and the change undone. It never nests into
// a transaction that no change opened: it does not begin, and failure() says so.
//
// The engine may undo the whole transaction on its own halfway (UndoneChanges.h): then no
// further statement of the change runs, no transaction begins inside it, and commit()
// fails with the reason of the failure that undid it.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    Transaction(); // on the program's connection
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool isActive() const { return m_active; }
    // Why it could not begin (empty while active).
    const QString& failure() const { return m_failure; }
    bool commit(QString* error = nullptr);
    void rollback();

private:
    void end();

    QSqlDatabase m_db;
    sqlite3* m_handle = nullptr;
    QString m_name;
    QString m_failure;
    bool m_active = false;
    bool m_outermost = false;                // its savepoint opened the engine's transaction
    std::optional<WriteUnderWay> m_underWay; // while active
};

// Runs `work` in a transaction; commits when it returns true, rolls back otherwise
// (and when the commit fails). The reason of a failure ends up in `error`.
bool inTransaction(QSqlDatabase db, const std::function<bool(QString* error)>& work,
                   QString* error = nullptr);
bool inTransaction(const std::function<bool(QString* error)>& work, QString* error = nullptr);

} // namespace platform
