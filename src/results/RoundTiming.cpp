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
    const QString events = platform::quoteIdentifier(tables.events);
    const bool converted = platform::inTransaction(
        [&](QString* why) {
            if (newKey != oldKey) {
                const std::optional<bool> entered = keyUsed(tables.entries, newKey, why);
                if (!entered)
                    return false;
                if (*entered) {
                    taken = true;
                    *why = newKey;
                    return false;
                }
                // An event row without entries under the new key (conditions typed on the
                // emptied heat of the other timing) gives way to the round's own row; kept
                // when the round has none.
                const std::optional<bool> own = keyUsed(tables.events, oldKey, why);
                if (!own || (*own && !platform::execSql(QStringLiteral("DELETE FROM %1 WHERE "
                                                                       "id_pru = ?")
                                                            .arg(events),
                                                        {newKey}, why)))
                    return false;
            }
            return platform::execSql(
                       QStringLiteral("UPDATE %1 SET id_pru = ? WHERE id_pru = ?").arg(events),
                       {newKey, oldKey}, why) &&
                   platform::execSql(
                       QStringLiteral("UPDATE %1 SET crono = ? WHERE id_pru = ?").arg(events),
                       {method, newKey}, why) &&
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
