/*
 * Sorts events by name patterns and stores the settings that belong to an event or its entries.
 * The group found by sequenceGroup selects the table storeSequenceFlag writes to. The combined
 * event's detail flag is read from one entry row but written to all of them. A sub-event's timing
 * is compared with the stored one first, because a real change also voids points.
 */
#include "results/EventFlags.h"

#include "combined/SubEventScoring.h"
#include "entries/EntryTables.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/NamePattern.h"
#include "results/HeatRows.h"

namespace results {

using platform::matchesAnyName;

namespace {

// Shared by both flags; storedCombinedDetail compares with the same text that the store functions
// write, so the two must change together.
const QString kTicked = QStringLiteral("X");
const QString kNotTicked = QStringLiteral("-");

} // namespace

SequenceGroup sequenceGroup(const QString& eventName)
{
    if (matchesAnyName(eventName, {"*Garrocha*", "*Largo", "*Triple", "*Alto"}))
        return SequenceGroup::Jump;
    if (matchesAnyName(eventName,
                       {"*Martillo", "*Bala", "*Disco", "*Jabalina", "Pelota de Beisbol"}))
        return SequenceGroup::Throw;
    return SequenceGroup::Other;
}

bool recordsBarHeights(const QString& eventName)
{
    // The closing star also admits text after "Alto" or "Garrocha"; usesVerticalAttempts needs the
    // name to end there, so the two can differ for one event.
    return matchesAnyName(eventName, {"*Garrocha*", "*Alto*"});
}

bool usesVerticalAttempts(const QString& eventName)
{
    return matchesAnyName(eventName, {"*Garrocha", "*Alto"});
}

bool storeSequenceFlag(SequenceGroup group, const QString& key, bool ticked, QString* error)
{
    if (group == SequenceGroup::Other)
        return true;
    // Other has already returned, so whatever is not a jump is a throw. The table name is one of
    // two constants, while the flag and the key are bound.
    const QString table =
        group == SequenceGroup::Jump ? QStringLiteral("salto") : QStringLiteral("lanzamiento");
    return platform::execSql(
        QStringLiteral("UPDATE %1 SET secuencia = ? WHERE id_pru = ?").arg(table),
        {ticked ? kTicked : kNotTicked, key}, error);
}

bool storedCombinedDetail(const QString& combinedKey)
{
    const auto flag = platform::scalar(
        QStringLiteral("SELECT detalle_combinada FROM combinadas_tor_atl WHERE id_pru = ? "
                       "ORDER BY rowid LIMIT 1"),
        {combinedKey});
    // A missing row leaves `flag` empty and a Null reads as empty text, so both count as not
    // ticked.
    return flag && flag->toString() == kTicked;
}

bool storeCombinedDetail(const QString& combinedKey, bool ticked, QString* error)
{
    return platform::inTransaction(
        [&](QString* why) {
            return platform::execSql(QStringLiteral("UPDATE combinadas_tor_atl SET "
                                                    "detalle_combinada = ? WHERE id_pru = ?"),
                                     {ticked ? kTicked : kNotTicked, combinedKey}, why);
        },
        error);
}

TimingStored storeSubEventTiming(const QString& eventType, const QString& key,
                                 const QString& timing, QString* error)
{
    // A read the database refused is no missing row: the change is refused with its reason.
    QString refused;
    const std::optional<QVariant> stored = storedSubEventTiming(eventType, key, &refused);
    if (!stored && !refused.isEmpty()) {
        if (error)
            *error = refused;
        return TimingStored::Failed;
    }
    if (!stored)
        return TimingStored::NoRow;
    // Null is tested apart because it reads as empty text and would otherwise equal an empty
    // timing.
    if (!stored->isNull() && stored->toString() == timing)
        return TimingStored::Unchanged;
    const entries::TypeTables tables = entries::tablesOfType(eventType);
    // The event row is written first, and && leaves the points alone if that fails. If voiding the
    // points fails, the transaction takes the new timing back, so points scored under the old
    // timing never stand beside the new one.
    const bool ok = platform::inTransaction(
        [&](QString* why) {
            return platform::execSqlOneRow(
                       QStringLiteral("UPDATE %1 SET crono = ? WHERE id_pru = ?")
                           .arg(platform::quoteIdentifier(tables.events)),
                       {timing, key}, why) &&
                   platform::execSql(QStringLiteral("UPDATE %1 SET puntos = ? WHERE id_pru = ?")
                                         .arg(platform::quoteIdentifier(tables.entries)),
                                     {combined::kNoPoints, key}, why);
        },
        error);
    return ok ? TimingStored::Stored : TimingStored::Failed;
}

} // namespace results
