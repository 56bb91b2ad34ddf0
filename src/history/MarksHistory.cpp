/*
 * Builds and runs the SQL behind an athlete's marks history. A type key is resolved to a `Family`,
 * whose row in `kTypes`, with the small text helpers, supplies the tables, joins and columns that
 * the two statement builders put together. `loadHistory` reads the event list first when it has to
 * choose the event, then the marks; `deleteHistoryMark` finds its row with the same athlete
 * condition as the queries. Values are bound by position, so parameters must be appended in the
 * order their question marks appear in the text.
 */
#include "history/MarksHistory.h"

#include "entries/EntryTables.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/MarkValue.h"
#include "results/EntryFormat.h"

#include <QSqlError>
#include <QSqlQuery>

namespace history {
namespace {

using marks::Family;
using platform::SqlCondition;

// One event type: its key and the SQL for the columns that differ between types. A null pointer
// means the type has no such value, and `orConstant` then selects a constant. The fragments rely
// on the aliases of `fromClause`: PTA the entry, P the event row, T the tournament. The combined
// events have no P there, so their fragments must not name it.
struct HistoryType {
    const char* key;
    Family family;
    // Positions 2, 8 and 9: a column, or a constant the layout hides.
    const char* windOrImplement;
    const char* distanceOrHeight;
    const char* timing;
};

// The order here is the order `historyTypeKeys` returns, and the first row is also the fallback of
// `typeOf`. Jumps take the wind from the entry (PTA), while flat races and hurdles take it from
// the event row (P).
const HistoryType kTypes[] = {
    {"Velocidad-  Medio Fondo Fondo", Family::Flat, "P.viento AS viento", nullptr,
     "P.crono AS Crono"},
    {"Marathon", Family::Marathons, nullptr, nullptr, "P.crono AS Crono"},
    {"Marcha", Family::Walks, nullptr, "P.distancia AS distancia", "P.crono AS Crono"},
    {"Obstaculo", Family::Hurdles, "P.viento AS viento", "P.altura AS altura", "P.crono AS Crono"},
    {"Salto", Family::Jumps, "PTA.viento AS viento", nullptr, nullptr},
    {"Lanzamiento", Family::Throws, "P.peso AS peso", nullptr, nullptr},
    {"Combinadas", Family::Combined, nullptr, nullptr, nullptr},
    {"Campo a Traves", Family::CrossCountry, nullptr, "P.distancia AS distancia",
     "P.crono AS Crono"},
    {"Posta", Family::Relays, nullptr, nullptr, "P.crono AS Crono"},
    {"Prueba de Calle", Family::RoadRaces, nullptr, "P.distancia AS distancia", "P.crono AS Crono"},
};

const HistoryType& typeOf(Family family)
{
    for (const HistoryType& t : kTypes)
        if (t.family == family)
            return t;
    return kTypes[0];
}

QString tableType(Family family)
{
    return marks::eventTypeOf(family);
}

// The entries of the athlete: his own rows, or the relay teams with him among the first
// four members (the reserves 5 to 8 ran no leg).
SqlCondition athleteCondition(Family family, const QString& athlete)
{
    // The key is bound four times, once per question mark. The outer parentheses matter: callers
    // append AND conditions, which would otherwise bind to the last OR alone.
    if (family == Family::Relays)
        return {QStringLiteral("(PTA.id_atl_1 = ? OR PTA.id_atl_2 = ? OR PTA.id_atl_3 = ? OR "
                               "PTA.id_atl_4 = ?)"),
                {athlete, athlete, athlete, athlete}};
    return {QStringLiteral("PTA.id_atl = ?"), {athlete}};
}

// The athlete's entries first (an index on the athlete's key), then their event row and
// tournament by key.
QString fromClause(Family family)
{
    // The joins carry no condition of their own, so `joinCondition` must go into the WHERE of
    // every statement using this clause; without it each entry would pair with every tournament.
    // In SQLite, CROSS JOIN also keeps the tables in the written order.
    const entries::TypeTables tables = entries::tablesOfType(tableType(family));
    if (family == Family::Combined)
        return QStringLiteral("FROM %1 PTA CROSS JOIN torneo T").arg(tables.entries);
    return QStringLiteral("FROM %1 PTA CROSS JOIN %2 P CROSS JOIN torneo T")
        .arg(tables.entries, tables.events);
}

// Must name the same aliases as `fromClause`: the combined events join the tournament straight
// from the entry, the others also need their event row.
QString joinCondition(Family family)
{
    return family == Family::Combined
               ? QStringLiteral("T.id_tor = PTA.id_tor")
               : QStringLiteral("P.id_pru = PTA.id_pru AND T.id_tor = PTA.id_tor");
}

QString eventColumn(Family family)
{
    return family == Family::Combined ? QStringLiteral("PTA.nombre") : QStringLiteral("P.nombre");
}

// A null `column` yields a constant, for example '-' AS ExprDistancia; the "Expr" in the name is
// what `historyColumnLayout` hides the column by. The constant is quoted as it stands, so it must
// hold no apostrophe.
QString orConstant(const char* column, QString constant, const char* name)
{
    return column ? QString::fromLatin1(column)
                  : QStringLiteral("'%1' AS %2").arg(constant, QString::fromLatin1(name));
}

QString markColumns(Family family)
{
    const HistoryType& t = typeOf(family);
    // Where the type has no wind or implement, the walks, courses and relays show an empty
    // text, the combined events a dash.
    const QString noWind = family == Family::Combined ? QStringLiteral("-") : QString();
    const QString date = marks::dateColumn(family);
    // The positions are a contract: the numbers in namespace `column` and the widths in
    // `historyColumnLayout` count on this order, so a type without a value still fills its place.
    return QStringList{QStringLiteral("PTA.puesto AS Puesto"),
                       QStringLiteral("PTA.marca AS marca"),
                       orConstant(t.windOrImplement, noWind, "ExprViento"),
                       QStringLiteral("PTA.Club AS Club"),
                       QStringLiteral("PTA.asociacion AS asociacion"),
                       QStringLiteral("PTA.federacionpro AS federacionpro"),
                       QStringLiteral("PTA.federacionnac AS federacionnac"),
                       eventColumn(family) + QStringLiteral(" AS nombre"),
                       orConstant(t.distanceOrHeight, QStringLiteral("-"), "ExprDistancia"),
                       orConstant(t.timing, QStringLiteral("-"), "ExprCrono"),
                       QStringLiteral("T.lugar AS Lugar"),
                       date + (family == Family::Combined ? QStringLiteral(" AS inicio")
                                                          : QStringLiteral(" AS fecha")),
                       QStringLiteral("PTA.observacion AS observacion"),
                       QStringLiteral("T.Automatico AS automatico"),
                       QStringLiteral("PTA.id_pru AS id_pru")}
        .join(QStringLiteral(", "));
}

// Returns false so that a caller can report and give up in one expression; a null `error` drops
// the text.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

const QStringList& historyTypeKeys()
{
    static const QStringList keys = [] {
        QStringList k;
        for (const HistoryType& t : kTypes)
            k << QString::fromLatin1(t.key);
        return k;
    }();
    return keys;
}

// Only letter case is forgiven: "marcha" finds the walks, but blanks must match exactly, including
// the two inside the first key.
std::optional<Family> historyFamily(const QString& typeKey)
{
    const QString upper = typeKey.toUpper();
    for (const HistoryType& t : kTypes)
        if (QString::fromLatin1(t.key).toUpper() == upper)
            return t.family;
    return std::nullopt;
}

SqlCondition historyEventsStatement(Family family, const QString& athlete)
{
    const SqlCondition who = athleteCondition(family, athlete);
    // Only the athlete condition brings parameters: one value, or four for a relay.
    return {QStringLiteral("SELECT DISTINCT %1 AS Prueba %2 WHERE %3 AND %4 ORDER BY %5")
                .arg(eventColumn(family), fromClause(family), who.sql, joinCondition(family),
                     platform::displayOrder(QStringLiteral("Prueba"))),
            who.params};
}

SqlCondition historyMarksStatement(Family family, const QString& athlete, const QString& event,
                                   const QString& year)
{
    const SqlCondition who = athleteCondition(family, athlete);
    SqlCondition s{QStringLiteral("SELECT %1 %2 WHERE %3 AND %4 AND %5 = ?")
                       .arg(markColumns(family), fromClause(family), who.sql, joinCondition(family),
                            eventColumn(family)),
                   who.params};
    // Binding order from here on: athlete (four times for a relay), event, year if given, then the
    // two arguments of `mark_value`, whose question marks stand last, in the ORDER BY.
    s.params << event;
    if (!year.trimmed().isEmpty()) {
        const SqlCondition inYear = platform::endsWithText(marks::dateColumn(family), year);
        s.sql += QStringLiteral(" AND ") + inYear.sql;
        s.params += inYear.params;
    }
    // By value, as the marks engine orders: better first in the event's direction.
    const QString type = tableType(family);
    const platform::MarkDirection direction = platform::markDirection(event, type);
    const QString value = QStringLiteral("mark_value(PTA.marca, ?, ?)");
    // The sort is ascending, so where higher is better the value is negated: 7.10 and 6.95 sort as
    // -7.10 and -6.95, the better first. A null stays null when negated and so still goes last.
    // The rowid settles ties of value and date, which keeps the order stable.
    s.sql += QStringLiteral(" ORDER BY %1%2 NULLS LAST, DateKey(%3) NULLS LAST, PTA.rowid")
                 .arg(direction == platform::MarkDirection::HigherIsBetter ? QStringLiteral("-")
                                                                           : QString(),
                      value, marks::dateColumn(family));
    s.params << results::entryFormat(event, {}).value_or(QString()) << event;
    return s;
}

std::optional<QStringList> historyEvents(Family family, const QString& athlete, QString* error)
{
    const SqlCondition s = historyEventsStatement(family, athlete);
    QSqlQuery q(platform::Database::connection());
    QString why;
    // `why` is filled by a failed prepare; when it is empty the refusal came from running the
    // query and is read from `q`.
    if (!platform::prepare(q, s.sql, s.params, &why) || !q.exec()) {
        fail(error, why.isEmpty() ? platform::refusalOf(q) : why);
        return std::nullopt;
    }
    QStringList events;
    while (q.next())
        events << q.value(0).toString();
    return events;
}

HistoryLoad loadHistory(platform::DataControl& rows, const HistoryRequest& request)
{
    // The status starts as Failed, so the early returns below need only leave the message.
    HistoryLoad load;
    const std::optional<Family> family = historyFamily(request.typeKey);
    if (!family) {
        load.status = HistoryLoad::Status::UnknownType;
        return load;
    }
    load.event = request.event;
    if (!request.keepEventList) {
        const std::optional<QStringList> events =
            historyEvents(*family, request.athlete, &load.message);
        if (!events)
            return load;
        load.events = *events;
        // Without events the name is empty, and the marks query below still runs with it.
        load.event = events->isEmpty() ? QString() : events->last();
    }
    const SqlCondition s =
        historyMarksStatement(*family, request.athlete, load.event, request.year);
    if (!rows.query(s.sql, s.params)) {
        load.message = rows.lastError();
        return load;
    }
    load.status = HistoryLoad::Status::Loaded;
    return load;
}

MarkDeletion deleteHistoryMark(const QString& typeKey, const QString& eventKey,
                               const QString& athlete, QString* error)
{
    const std::optional<Family> family = historyFamily(typeKey);
    if (!family)
        return MarkDeletion::UnknownType;
    const QString table = entries::tablesOfType(tableType(*family)).entries;
    const SqlCondition who = athleteCondition(*family, athlete);
    bool found = false;
    // Look-up and deletion share one transaction. `found` is set outside the lambda's result,
    // because finding no row also counts as success.
    const bool done = platform::inTransaction(
        [&](QString* why) {
            QString lookUpError;
            const std::optional<QVariant> row = platform::scalar(
                QStringLiteral("SELECT PTA.rowid FROM %1 PTA WHERE PTA.id_pru = ? AND %2 "
                               "ORDER BY PTA.rowid LIMIT 1")
                    .arg(table, who.sql),
                QVariantList{eventKey} + who.params, &lookUpError);
            if (!row) // no row: nothing to delete, and nothing failed unless it says so
                return lookUpError.isEmpty() || fail(why, lookUpError);
            found = true;
            return platform::execSqlOneRow(
                QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table), {*row}, why);
        },
        error);
    // Tested before `found`, which is already true when the deletion itself fails.
    if (!done)
        return MarkDeletion::Failed;
    return found ? MarkDeletion::Deleted : MarkDeletion::NotFound;
}

std::optional<QString> placeDescription(const QString& code)
{
    // The `<> ''` test drops null descriptions too, since comparing null is never true in SQL.
    const std::optional<QVariant> description = platform::scalar(
        QStringLiteral("SELECT informacion FROM lugar WHERE informacion <> '' AND nombre = ?"),
        {code});
    if (!description)
        return std::nullopt;
    return description->toString();
}

} // namespace history
