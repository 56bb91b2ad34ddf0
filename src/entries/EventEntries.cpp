/*
 * Finds the stored entries that belong to one event. gridEntriesCondition chooses between a key
 * prefix and one exact key, and eventHasEntries puts that condition into an existence query on the
 * type's entry table.
 */
#include "entries/EventEntries.h"

#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/db/Sql.h"

namespace entries {

platform::SqlCondition gridEntriesCondition(const EventSelection& event, const QString& eventType,
                                            int context, const QString& round,
                                            const QString& column)
{
    if (context == kContextEntries && eventType != tipo::kCombinada)
        return platform::keyPrefix(column, eventKeyWithoutRound(event) + u'-');
    return {column + QStringLiteral(" = ?"),
            {Rut_Gen_Clav_Pru(context, event, round).value_or(QString())}};
}

bool eventHasEntries(const EventSelection& event, const QString& eventType, int context,
                     const QString& round)
{
    const QString table = tablesOfType(eventType).entries;
    // A type without an entry table has no entries, and no query could be built for it.
    if (table.isEmpty())
        return false;
    const platform::SqlCondition where = gridEntriesCondition(event, eventType, context, round);
    return platform::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                .arg(platform::quoteIdentifier(table), where.sql),
                            where.params)
        .has_value();
}

} // namespace entries
