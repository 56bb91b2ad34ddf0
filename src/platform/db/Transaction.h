#pragma once

#include "platform/db/WritesUnderWay.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// One unit of change over several rows: everything or nothing. Built on savepoints,
// so a routine that runs in a transaction may call another that opens its own.
// Destroyed without commit() it rolls back.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    Transaction(); // on the program's connection
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool isActive() const { return m_active; }
    bool commit(QString* error = nullptr);
    void rollback();

private:
    QSqlDatabase m_db;
    QString m_name;
    bool m_active = false;
    std::optional<WriteUnderWay> m_underWay; // while active
};

// Runs `work` in a transaction; commits when it returns true, rolls back otherwise
// (and when the commit fails). The reason of a failure ends up in `error`.
bool inTransaction(QSqlDatabase db, const std::function<bool(QString* error)>& work,
                   QString* error = nullptr);
bool inTransaction(const std::function<bool(QString* error)>& work, QString* error = nullptr);

} // namespace platform
