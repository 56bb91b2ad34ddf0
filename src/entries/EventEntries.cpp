#include "entries/EventEntries.h"

#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/db/Sql.h"

namespace entries {

platform::SqlCondition gridEntriesCondition(const EventSelection& event, const QString& eventType,
                                            int context, const QString& round)
{
    if (context == kContextEntries && eventType != tipo::kCombinada)
        return platform::keyPrefix(QStringLiteral("id_pru"), eventKeyWithoutRound(event) + u'-');
    return {QStringLiteral("id_pru = ?"),
            {Rut_Gen_Clav_Pru(context, event, round).value_or(QString())}};
}

bool eventHasEntries(const EventSelection& event, const QString& eventType, int context,
                     const QString& round)
{
    const QString table = tablesOfType(eventType).entries;
    if (table.isEmpty())
        return false;
    const platform::SqlCondition where = gridEntriesCondition(event, eventType, context, round);
    return platform::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                .arg(platform::quoteIdentifier(table), where.sql),
                            where.params)
        .has_value();
}

} // namespace entries
