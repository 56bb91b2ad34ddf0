#include "results/RoundTiming.h"

#include "entries/EntryTables.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace results {
namespace {

// Whether a row of `table` is keyed `key`; nothing when the database fails.
std::optional<bool> keyUsed(const QString& table, const QString& key, QString* error)
{
    QString why;
    const auto found = platform::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE id_pru = ?")
                                            .arg(platform::quoteIdentifier(table)),
                                        {key}, &why);
    if (!found) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return found->toLongLong() > 0;
}

} // namespace

TimingConversion convertRoundTiming(const QString& eventType, const QString& oldKey,
                                    const QString& newKey, const QString& method, QString* error)
{
    const entries::TypeTables tables = entries::tablesOfType(eventType);
    if (!entries::isTimedType(eventType) || tables.events.isEmpty()) {
        if (error)
            *error = QStringLiteral("an event of type %1 has no timing").arg(eventType);
        return TimingConversion::Failed;
    }
    bool taken = false;
    const bool converted = platform::inTransaction(
        [&](QString* why) {
            if (newKey != oldKey) {
                for (const QString& table : {tables.events, tables.entries}) {
                    const std::optional<bool> used = keyUsed(table, newKey, why);
                    if (!used)
                        return false;
                    if (*used) {
                        taken = true;
                        *why = newKey;
                        return false;
                    }
                }
            }
            return platform::execSql(QStringLiteral("UPDATE %1 SET id_pru = ?, crono = ? WHERE "
                                                    "id_pru = ?")
                                         .arg(platform::quoteIdentifier(tables.events)),
                                     {newKey, method, oldKey}, why) &&
                   platform::execSql(QStringLiteral("UPDATE %1 SET id_pru = ? WHERE id_pru = ?")
                                         .arg(platform::quoteIdentifier(tables.entries)),
                                     {newKey, oldKey}, why);
        },
        error);
    if (converted)
        return TimingConversion::Converted;
    return taken ? TimingConversion::KeyTaken : TimingConversion::Failed;
}

} // namespace results
