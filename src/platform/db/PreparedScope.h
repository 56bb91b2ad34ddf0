#pragma once

#include "platform/db/SelectSources.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// While one lives, record sets opened on its connection keep each statement they prepare
// (and the reading of its text) and open the same text again by binding anew, rather than
// preparing it again, and so do the statements run with execSql and the single values read
// with scalar: a walk that loads thousands of heats with a few statement texts opens one.
// Everything kept is finalised when the outermost scope ends; scopes nest, and a scope on
// another connection keeps nothing for this one. The connection must stay open while the
// scope lives.
class PreparedScope {
public:
    explicit PreparedScope(sqlite3* db);
    ~PreparedScope();
    PreparedScope(const PreparedScope&) = delete;
    PreparedScope& operator=(const PreparedScope&) = delete;

    // A statement kept for `sql` on `db`, its reading and whether it was extended with
    // rowids; the caller owns it until it gives it back. Nothing when none is kept.
    struct Kept {
        sqlite3_stmt* stmt = nullptr;
        SelectAnalysis analysis;
    };
    static bool take(sqlite3* db, const QString& sql, Kept& kept);
    // Keeps `kept` (reset, bindings cleared) when a scope on `db` is open and returns true;
    // otherwise returns false and the caller finalises it.
    static bool giveBack(sqlite3* db, const QString& sql, Kept&& kept);
    // A query prepared once for `sql` on `db` while a scope on it is open, for statements
    // run again and again with new bindings (see execSql and scalar); nothing without a scope
    // or when the text cannot be prepared. The caller leaves it finished.
    static QSqlQuery* query(const QSqlDatabase& db, const QString& sql);

    struct Store;

private:
    std::unique_ptr<Store> m_store;
};

} // namespace platform
