#pragma once

#include "platform/db/SelectSources.h"

#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// While one lives, record sets opened on its connection keep each statement they prepare
// (and the reading of its text) and open the same text again by binding anew, rather than
// preparing it again: a walk that loads thousands of heats with a few statement texts
// opens one. Everything kept is finalised when the outermost scope ends; scopes nest, and
// a scope on another connection keeps nothing for this one. The connection must stay open
// while the scope lives.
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

    struct Store;

private:
    std::unique_ptr<Store> m_store;
};

} // namespace platform
