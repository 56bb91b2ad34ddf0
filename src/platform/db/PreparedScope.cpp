#include "platform/db/PreparedScope.h"

#include "platform/db/Database.h"

#include <QHash>
#include <sqlite3.h>
#include <unordered_map>

namespace platform {

struct PreparedScope::Store {
    sqlite3* db = nullptr;
    QHash<QString, Kept> kept;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> queries;
};

namespace {

// The outermost open scope; a nested one keeps nothing of its own.
PreparedScope::Store* openStore = nullptr;

} // namespace

PreparedScope::PreparedScope(sqlite3* db)
{
    if (openStore || !db)
        return;
    m_store = std::make_unique<Store>();
    m_store->db = db;
    openStore = m_store.get();
}

PreparedScope::~PreparedScope()
{
    if (!m_store)
        return;
    for (Kept& k : m_store->kept)
        sqlite3_finalize(k.stmt);
    m_store->queries.clear();
    openStore = nullptr;
}

bool PreparedScope::take(sqlite3* db, const QString& sql, Kept& kept)
{
    if (!openStore || openStore->db != db)
        return false;
    const auto it = openStore->kept.find(sql);
    if (it == openStore->kept.end())
        return false;
    // Taken out while in use: a record set opened meanwhile with the same text prepares
    // its own.
    kept = std::move(*it);
    openStore->kept.erase(it);
    return true;
}

bool PreparedScope::giveBack(sqlite3* db, const QString& sql, Kept&& kept)
{
    if (!openStore || openStore->db != db || openStore->kept.contains(sql))
        return false;
    sqlite3_reset(kept.stmt);
    sqlite3_clear_bindings(kept.stmt);
    openStore->kept.insert(sql, std::move(kept));
    return true;
}

QSqlQuery* PreparedScope::query(const QSqlDatabase& db, const QString& sql)
{
    if (!openStore || openStore->db != Database::handleOf(db))
        return nullptr;
    std::unique_ptr<QSqlQuery>& kept = openStore->queries[sql];
    if (!kept) {
        auto query = std::make_unique<QSqlQuery>(db);
        if (!query->prepare(sql)) {
            openStore->queries.erase(sql);
            return nullptr; // the caller prepares its own and says why it fails
        }
        kept = std::move(query);
    }
    return kept.get();
}

} // namespace platform
