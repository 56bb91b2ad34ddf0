#include "results/RoundTiming.h"

#include "entries/EntrySql.h"
#include "entries/EntryTables.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>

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

// The conditions an event row holds, each with the caption of its box; a table has some
// of them.
struct ConditionColumn {
    const char* column;
    const char* caption;
};
constexpr ConditionColumn kConditions[] = {
    {"fecha", "Fecha"},
    {"hora", "Hora"},
    {"marca_planilla", "Comentario en La Planilla"},
    {"temperatura", "Temperatura"},
    {"viento", "Viento"},
    {"humedad", "Humedad"},
    {"presion", "Presión"},
    {"parciales", "Parciales"},
    {"altura", "Altura"},
    {"distancia", "Distancia"},
};

// The conditions of `table`, as its columns hold them.
std::optional<QList<ConditionColumn>> conditionsOf(const QString& table, QString* error)
{
    QStringList columns;
    if (!entries::eachRow(
            QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table},
            [&columns](const QSqlQuery& q) { columns << q.value(0).toString(); }, error))
        return std::nullopt;
    QList<ConditionColumn> held;
    for (const ConditionColumn& c : kConditions)
        if (columns.contains(QLatin1String(c.column), Qt::CaseInsensitive))
            held << c;
    return held;
}

QString blankless(const QVariant& value)
{
    return value.toString().trimmed();
}

} // namespace

std::optional<QList<ReplacedCondition>> replacedConditions(const QString& eventType,
                                                           const QString& oldKey,
                                                           const QString& newKey, QString* error)
{
    QList<ReplacedCondition> replaced;
    const entries::TypeTables tables = entries::tablesOfType(eventType);
    if (newKey == oldKey || tables.events.isEmpty())
        return replaced;
    const std::optional<bool> entered = keyUsed(tables.entries, newKey, error);
    if (!entered)
        return std::nullopt;
    if (*entered)
        return replaced; // the conversion is refused: nothing is replaced
    const auto conditions = conditionsOf(tables.events, error);
    if (!conditions)
        return std::nullopt;
    QStringList columns;
    for (const ConditionColumn& c : *conditions)
        columns << QLatin1String(c.column);
    if (columns.isEmpty())
        return replaced;
    const QString read = QStringLiteral("SELECT %1 FROM %2 WHERE id_pru = ?")
                             .arg(columns.join(u", "), platform::quoteIdentifier(tables.events));
    QVariantList typed, kept;
    const auto rowOf = [&](const QString& key, QVariantList& values) {
        return entries::eachRow(
            read, {key},
            [&values, n = columns.size()](const QSqlQuery& q) {
                for (int i = 0; i < n; ++i)
                    values << q.value(i);
            },
            error);
    };
    if (!rowOf(newKey, typed) || !rowOf(oldKey, kept))
        return std::nullopt;
    if (typed.isEmpty() || kept.isEmpty())
        return replaced; // one row or none: nothing is lost
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (!blankless(typed[i]).isEmpty() && !blankless(kept[i]).isEmpty() &&
            blankless(typed[i]) != blankless(kept[i]))
            replaced << ReplacedCondition{QString::fromUtf8((*conditions)[i].caption),
                                          typed[i].toString(), kept[i].toString()};
    return replaced;
}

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
                // emptied heat of the other timing) gives way to the round's own row, which
                // takes what was typed there where it holds nothing; kept when the round
                // has none.
                const std::optional<bool> own = keyUsed(tables.events, oldKey, why);
                if (!own)
                    return false;
                if (*own) {
                    const auto conditions = conditionsOf(tables.events, why);
                    if (!conditions)
                        return false;
                    for (const ConditionColumn& c : *conditions) {
                        const QString column = QLatin1String(c.column);
                        if (!platform::execSql(
                                QStringLiteral("UPDATE %1 SET %2 = (SELECT %2 FROM %1 WHERE "
                                               "id_pru = ?) WHERE id_pru = ? AND "
                                               "trim(ifnull(%2, '')) = ''")
                                    .arg(events, column),
                                {newKey, oldKey}, why))
                            return false;
                    }
                    if (!platform::execSql(
                            QStringLiteral("DELETE FROM %1 WHERE id_pru = ?").arg(events), {newKey},
                            why))
                        return false;
                }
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
