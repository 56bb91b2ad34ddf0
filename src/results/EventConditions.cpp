/*
 * Carries the conditions of one heat from the window's boxes to its database row in two steps.
 * conditionsToStore picks the texts to write for the event type and leaves the others without a
 * value; storeEventConditions turns those present into one UPDATE, making the event row first if
 * asked. Both steps share the helpers that tell which types have a wind and a column of their own,
 * so picking and writing stay in agreement. windAccepted is called by neither, so a caller has to
 * apply it beforehand.
 */
#include "results/EventConditions.h"

#include "entries/EntryRequest.h"
#include "entries/EntryTables.h"
#include "entries/EventRows.h"
#include "entries/EventTypes.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include <QRegularExpression>

namespace results {
namespace {

namespace tipo = entries::tipo;

// A shown box left empty still gives a text, which overwrites the stored value; only a hidden box
// gives none.
std::optional<QString> shownText(const ConditionBox& box)
{
    return box.shown ? std::optional<QString>(box.text) : std::nullopt;
}

// The column that holds the event type's own condition.
const char* typeColumnOf(const QString& eventType)
{
    // Null stands for a type without such a column, and both callers test for it before they use
    // the condition.
    if (eventType == tipo::kVelocidad)
        return "parciales";
    if (eventType == tipo::kObstaculo)
        return "altura";
    if (eventType == tipo::kSalto || eventType == tipo::kSaltoViento ||
        eventType == tipo::kLanzamiento)
        return "peso";
    return nullptr;
}

bool keepsWind(const QString& eventType)
{
    return eventType == tipo::kVelocidad || eventType == tipo::kObstaculo;
}

} // namespace

EventConditions conditionsToStore(const QString& eventType, const ConditionBoxes& boxes)
{
    EventConditions c;
    c.comment = shownText(boxes.comment);
    if (eventType == tipo::kCombinada)
        return c;
    if (boxes.date.shown && !boxes.date.text.isEmpty())
        c.date = boxes.date.text;
    c.hour = shownText(boxes.hour);
    // A throw without comment shows a blank there; its sheet then names the implement.
    if (eventType == tipo::kLanzamiento && c.comment == QLatin1String(" ") && boxes.implement.shown)
        c.comment = boxes.implement.text;
    c.temperature = shownText(boxes.temperature);
    if (keepsWind(eventType))
        c.wind = shownText(boxes.wind);
    c.humidity = shownText(boxes.humidity);
    c.pressure = shownText(boxes.pressure);
    if (eventType == tipo::kVelocidad)
        c.typeColumn = shownText(boxes.partials);
    else if (typeColumnOf(eventType))
        c.typeColumn = shownText(boxes.implement);
    return c;
}

bool windAccepted(const QString& wind)
{
    // The sign is required and digits may stand on either side of the point alone: "+2." and "-.8"
    // pass, while "1.5", "+" and "+1,5" do not.
    static const QRegularExpression reading(QStringLiteral("^[+-](\\d+(\\.\\d*)?|\\.\\d+)$"));
    return wind.isEmpty() || wind == QLatin1String("0") || reading.match(wind).hasMatch();
}

ConditionsStored storeEventConditions(const QString& eventType, const QString& key,
                                      const EventConditions& conditions,
                                      const entries::EntryRequest* newRow, QString* error)
{
    if (eventType == tipo::kCombinada) {
        // Without a comment there is nothing to write, so this reports success without looking for
        // an entry row.
        if (!conditions.comment)
            return ConditionsStored::Written;
        // With no entry row min(rowid) is NULL, which equals no rowid, so zero rows change and the
        // result is NoRow.
        const std::optional<int> changes = platform::execSqlChanges(
            QStringLiteral("UPDATE combinadas_tor_atl SET marca_planilla = ? WHERE rowid = "
                           "(SELECT min(rowid) FROM combinadas_tor_atl WHERE id_pru = ?)"),
            {*conditions.comment, key}, error);
        if (!changes)
            return ConditionsStored::Failed;
        return *changes > 0 ? ConditionsStored::Written : ConditionsStored::NoRow;
    }
    const QString table = entries::tablesOfType(eventType).events;
    if (table.isEmpty()) {
        if (error)
            *error = QStringLiteral("tipo de prueba sin tabla de pruebas: ") + eventType;
        return ConditionsStored::Failed;
    }
    QStringList sets;
    QVariantList values;
    // Adds a column and its value together, because the placeholders are filled by position. Hour
    // and humidity alone give "hora = ?, humedad = ?" with two values; the key is appended last
    // for the WHERE clause.
    const auto set = [&](const char* column, const std::optional<QString>& value) {
        if (!value)
            return;
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(column));
        values << *value;
    };
    set("fecha", conditions.date);
    set("hora", conditions.hour);
    set("marca_planilla", conditions.comment);
    set("temperatura", conditions.temperature);
    if (keepsWind(eventType))
        set("viento", conditions.wind);
    set("humedad", conditions.humidity);
    set("presion", conditions.pressure);
    if (const char* column = typeColumnOf(eventType))
        set(column, conditions.typeColumn);
    const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE id_pru = ?")
                               .arg(platform::quoteIdentifier(table), sets.join(u", "));
    values << key;

    // Carries the missing row out of the transaction: the lambda returns true in that case, so
    // that NoRow is not mistaken for a failure.
    bool missing = false;
    const bool ok = platform::inTransaction(
        [&](QString* why) {
            const QString present = QStringLiteral("SELECT 1 FROM %1 WHERE id_pru = ?")
                                        .arg(platform::quoteIdentifier(table));
            // An empty answer means either no row or a refused query; only the text in `why` tells
            // them apart.
            if (!platform::scalar(present, {key}, why)) {
                if (!why->isEmpty())
                    return false;
                if (!newRow) {
                    missing = true;
                    return true;
                }
                // The jumps with wind share the jumps' table and its names.
                const QString rowType = eventType == tipo::kSaltoViento ? tipo::kSalto : eventType;
                if (!entries::ensureEventRow(rowType, *newRow, key, why))
                    return false;
            }
            // Runs after the row has been made, so a new row receives the conditions too, and a
            // failure here undoes its creation. With no column to set, the UPDATE text would be
            // incomplete and is not run.
            return sets.isEmpty() || platform::execSqlChanges(update, values, why).has_value();
        },
        error);
    if (!ok)
        return ConditionsStored::Failed;
    return missing ? ConditionsStored::NoRow : ConditionsStored::Written;
}

} // namespace results
