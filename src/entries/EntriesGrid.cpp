/*
 * Builds, filters and sorts the rows of the entries grid, and reads and writes the event data
 * shown around it. loadEntriesGrid picks a statement by event type, binds its parameters, narrows
 * the rows by event key or by an in-memory filter, and hands them to sortBySeeds. The row helpers
 * then read the loaded recordset by position. The remaining functions work on the event tables
 * directly, through the shared database connection, or only build text.
 */
#include "entries/EntriesGrid.h"

#include "entries/AthleteAge.h"
#include "entries/EntriesGridLayout.h"
#include "entries/EntryTables.h"
#include "entries/EventEntries.h"
#include "entries/EventTypes.h"
#include "entries/MarkValue.h"
#include "entries/RoadRaceCategories.h"
#include "entries/SeedEventName.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/SeedBox.h"

#include <QSqlQuery>

namespace entries {
namespace {

// The athlete's columns from the name to the marks, common to every single-athlete
// layout; the age binds the year it is counted to.
QString athleteColumns()
{
    return QStringLiteral("A.Nombre, A.dia, A.mes, A.año, ") +
           athleteAgeSql(QStringLiteral("A.año")) +
           QStringLiteral(" AS Edad, PTA.Club, PTA.asociacion, PTA.federacionpro, "
                          "PTA.federacionnac, PTA.mejor_marca, PTA.marca");
}

// Appended to every layout's select list, so that gridRowIds finds the entry's rowid under the
// same alias whatever the event type.
const QString kRowId = QStringLiteral(", PTA.rowid AS ") + kGridRowId;

// The statement of a type up to its WHERE clause's own conditions (each ends with an
// "AND" the key condition follows), and whether it binds the age year first.
struct TypeQuery {
    QString sql;
    // False for relays only: their statement reads no athlete row and so has no age placeholder to
    // fill.
    bool bindsYear = true;
};

TypeQuery typeQuery(const QString& type)
{
    const TypeTables tables = tablesOfType(type);
    // The text ends in "AND", so it is not valid SQL until the caller appends a condition.
    const QString join = QStringLiteral(" FROM %1 P, %2 PTA, atleta A WHERE P.id_pru = "
                                        "PTA.id_pru AND PTA.id_atl = A.id_atl AND ")
                             .arg(tables.events, tables.entries);
    const QString head =
        QStringLiteral("SELECT PTA.id_tor, PTA.id_pru, PTA.id_atl, A.id_atl, PTA.numero, ");
    switch (gridFamily(type)) {
    case GridFamily::TrackAndField:
        return {head + QStringLiteral("P.ser_semi_final, ") + athleteColumns() + kRowId + join};
    case GridFamily::WalksAndRoad:
        return {head + athleteColumns() + kRowId + join};
    case GridFamily::Marathon:
        // This layout has a second placeholder, the tournament, after the age year in the select
        // list. loadEntriesGrid must add its parameters in that same order.
        return {head + athleteColumns() +
                QStringLiteral(", A.sexo, P.nombre AS NombrePrueba, P.crono, PTA.observacion") +
                kRowId + join + QStringLiteral("PTA.id_tor = ? AND ")};
    case GridFamily::Combined:
        // The combined entry's own name column is renamed: it would share its name
        // with the athlete's, and a sort or search by name would find it first.
        return {QStringLiteral("SELECT PTA.id_tor, PTA.id_pru, PTA.id_atl, PTA.nombre AS "
                               "combinada, PTA.numero, ") +
                athleteColumns() + kRowId +
                QStringLiteral(" FROM combinadas_tor_atl PTA, atleta A WHERE A.id_atl = "
                               "PTA.id_atl AND ")};
    case GridFamily::Relay:
        // Name, club and federations come from the relay's own entry row, since up to eight
        // athlete keys stand in one row and there is no single athlete to join.
        return {QStringLiteral("SELECT PTA.id_tor, PTA.id_pru, PTA.id_atl_1, PTA.id_atl_2, "
                               "PTA.id_atl_3, PTA.id_atl_4, PTA.numero, P.ser_semi_final, "
                               "PTA.Nombre, PTA.Club, PTA.asociacion, PTA.federacionpro, "
                               "PTA.federacionnac, PTA.mejor_marca, PTA.marca, PTA.id_atl_5, "
                               "PTA.id_atl_6, PTA.id_atl_7, PTA.id_atl_8") +
                    kRowId +
                    QStringLiteral(" FROM %1 P, %2 PTA WHERE P.id_pru = PTA.id_pru AND ")
                        .arg(tables.events, tables.entries),
                false};
    }
    return {};
}

bool failed(const QString& why, QString* error)
{
    // The caller may pass a null error pointer; the reason is then dropped and false is still
    // returned.
    if (error)
        *error = why;
    return false;
}

} // namespace

std::optional<QString> gridEventKey(const GridRequest& request)
{
    // The entries context leaves the round out of the key, so one key stands for all rounds of the
    // event; any other context names its round.
    if (request.context == kContextEntries)
        return eventKeyWithoutRound(request.event);
    return Rut_Gen_Clav_Pru(request.context, request.event, request.round);
}

bool filtersRoadRaceRows(const GridRequest& request)
{
    return request.eventType == tipo::kMarathon && request.roadRaceTournament &&
           isRoadRaceCategory(request.event.category);
}

bool loadEntriesGrid(platform::DataControl& rows, const GridRequest& request, bool reuseRows,
                     QString* error)
{
    // Checked before typeQuery, which would otherwise build a statement around an empty table
    // name.
    if (tablesOfType(request.eventType).entries.isEmpty() ||
        request.eventType == tipo::kSaltoViento)
        return failed(
            QStringLiteral("no entries grid for the event type %1").arg(request.eventType), error);
    const TypeQuery query = typeQuery(request.eventType);
    // Parameters are positional: age year first, then the marathon's tournament, then those of the
    // key condition. Changing a placeholder's place in typeQuery means changing this order too.
    QVariantList params;
    if (query.bindsYear)
        params << ageYear(request.tournamentStart);
    if (request.eventType == tipo::kMarathon)
        params << request.event.tournament;
    platform::Recordset& rs = rows.recordset();
    // With reuseRows an open recordset is kept and only its filter changes, which saves a query
    // when the category changes. Nothing here compares the open rows with the request, so the
    // caller must know they are this tournament's marathon rows. The "1" completes the trailing
    // "AND" with a condition that holds for every row.
    if (filtersRoadRaceRows(request)) {
        // Every marathon entry of the tournament; the category picks its own below.
        if (!(reuseRows && rs.isOpen()) && !rows.query(query.sql + QStringLiteral("1"), params))
            return failed(rows.lastError(), error);
        if (!rs.setFilter(roadRaceRowFilter(request.event.category, request.event.sex,
                                            request.event.event, request.event.timing)))
            return failed(rs.lastError(), error);
    } else {
        const platform::SqlCondition key =
            gridEntriesCondition(request.event, request.eventType, request.context, request.round,
                                 QStringLiteral("PTA.id_pru"));
        if (!rows.query(query.sql + key.sql, params + key.params))
            return failed(rows.lastError(), error);
    }
    if (!sortBySeeds(rs, QStringLiteral("mejor_marca ASC"), request.event.event, request.eventType,
                     error))
        return false;
    rs.MoveFirst();
    return true;
}

// Orders the rows by a key computed from each seed mark instead of its stored text, where "10.50"
// would come before "9.80". The key depends on the event, so the names are looked up first and the
// sort is set last; a failed look-up returns before the sort is touched.
bool sortBySeeds(platform::Recordset& rows, const QString& sortText, const QString& eventName,
                 const QString& eventType, QString* error)
{
    const QString keyField = QStringLiteral("id_pru");
    const int key = rows.fieldIndex(keyField);
    // One look-up for each round the rows hold (the entries context shows every round).
    QHash<QString, platform::MarkReader> readers;
    for (int row = 0; row < rows.RecordCount(); ++row) {
        // Rows sharing an event key share one reader: forty rows over two rounds cost two
        // look-ups.
        const QString rowKey = rows.valueAt(row, key).toString();
        if (readers.contains(rowKey))
            continue;
        const std::optional<QString> name = seedEventName(eventType, rowKey, eventName, error);
        if (!name)
            return false;
        readers.insert(rowKey, platform::seedMarkReader(*name));
    }
    // The lambda owns its readers by move, so it stays valid if the recordset keeps it after this
    // function returns. A row whose event key was not among those looked up falls back to the
    // reader of the listed event.
    const auto seedKey = [readers = std::move(readers),
                          listed = platform::seedMarkReader(eventName),
                          direction = markDirection(eventName, eventType)](
                             const QVariant& seed, const QVariantList& with) {
        const auto found = readers.constFind(with.value(0).toString());
        const platform::MarkReader& reader = found == readers.cend() ? listed : *found;
        return platform::markOrderKey(reader.value(seed.toString()), direction);
    };
    // Names id_pru as the companion field of mejor_marca: its value reaches seedKey as the first
    // element of `with`.
    if (!rows.setSortByKeys(sortText, {}, {{QStringLiteral("mejor_marca"), {{keyField}, seedKey}}}))
        return failed(rows.lastError(), error);
    return true;
}

// Element i is the rowid of row i as the recordset stands now, so the list must be taken again
// after a new query, filter or sort. It is empty when the recordset is closed or has no such
// column.
std::vector<qint64> gridRowIds(const platform::Recordset& rows)
{
    std::vector<qint64> ids;
    const int field = rows.fieldIndex(kGridRowId);
    if (!rows.isOpen() || field < 0)
        return ids;
    for (int row = 0; row < rows.RecordCount(); ++row)
        ids.push_back(rows.valueAt(row, field).toLongLong());
    return ids;
}

platform::RowAsRead gridRow(const platform::Recordset& rows, int row)
{
    // Every layout reads the entry row's own event key.
    return rows.rowAsReadAt(row, rows.fieldIndex(u"id_pru"));
}

std::vector<platform::RowAsRead> gridRows(const platform::Recordset& rows)
{
    std::vector<platform::RowAsRead> all;
    for (int row = 0; rows.isOpen() && row < rows.RecordCount(); ++row)
        all.push_back(gridRow(rows, row));
    return all;
}

// Takes a key without round and adds the final's suffix itself: "K" is looked up as "K-Final_A".
// An unknown type, a failed query, a missing row, or an empty date or hour all give nullopt, so a
// result always has both parts.
std::optional<EventDateTime> finalDateTime(const QString& eventType, const QString& key)
{
    const QString table = tablesOfType(eventType).events;
    if (table.isEmpty())
        return std::nullopt;
    std::optional<EventDateTime> found;
    QSqlQuery q(platform::Database::connection());
    if (!platform::prepare(q,
                           QStringLiteral("SELECT fecha, hora FROM %1 WHERE id_pru = ?")
                               .arg(platform::quoteIdentifier(table)),
                           {key + QStringLiteral("-Final_A")}) ||
        !q.exec() || !q.next())
        return found;
    const QString fecha = q.value(0).toString();
    const QString hora = q.value(1).toString();
    if (!fecha.isEmpty() && !hora.isEmpty())
        found = EventDateTime{fecha, hora};
    return found;
}

// The names are compared whole and with case. storedEventDistance relies on this test before it
// dereferences the event type of the name, so a name added here must also be known to
// eventTypeOfName.
bool isDistanceEvent(const QString& eventName)
{
    return eventName == QLatin1String("Marcha") || eventName == QLatin1String("Pruebas Calle") ||
           eventName == QLatin1String("Campo a Traves");
}

std::optional<StoredDistance> storedEventDistance(const QString& eventName, const QString& key)
{
    if (!isDistanceEvent(eventName))
        return std::nullopt;
    const bool walk = eventName == QLatin1String("Marcha");
    const QString table = tablesOfType(*eventTypeOfName(eventName)).events;
    QSqlQuery q(platform::Database::connection());
    // Only walks read pista_calle; the other events select NULL in its place, so the result has
    // two columns either way.
    if (!platform::prepare(q,
                           QStringLiteral("SELECT distancia, %1 FROM %2 WHERE id_pru = ?")
                               .arg(walk ? QStringLiteral("pista_calle") : QStringLiteral("NULL"),
                                    platform::quoteIdentifier(table)),
                           {key}) ||
        !q.exec() || !q.next())
        return std::nullopt;
    return StoredDistance{q.value(0), q.value(1)};
}

// The row is looked up first so that a missing event is told apart from a failed update. That
// look-up also turns away names that are not distance events, which makes the dereference below
// valid.
DistanceWrite writeEventDistance(const QString& eventName, const QString& key,
                                 const QString& distance, const QString& trackOrRoad,
                                 QString* error)
{
    if (!storedEventDistance(eventName, key))
        return DistanceWrite::NoEventRow;
    const QString table =
        platform::quoteIdentifier(tablesOfType(*eventTypeOfName(eventName)).events);
    // An empty distance is stored as four spaces, so isEmpty is false on the value read back.
    const QString written = distance.isEmpty() ? QStringLiteral("    ") : distance;
    // An empty trackOrRoad leaves the stored pista_calle as it is instead of clearing it.
    const bool walkFlag = eventName == QLatin1String("Marcha") && !trackOrRoad.isEmpty();
    const bool ok =
        walkFlag
            ? platform::execSqlOneRow(
                  QStringLiteral("UPDATE %1 SET distancia = ?, pista_calle = ? WHERE id_pru = ?")
                      .arg(table),
                  {written, trackOrRoad, key}, error)
            : platform::execSqlOneRow(
                  QStringLiteral("UPDATE %1 SET distancia = ? WHERE id_pru = ?").arg(table),
                  {written, key}, error);
    return ok ? DistanceWrite::Written : DistanceWrite::Failed;
}

// A shown timing method takes the place of the distance. With category "X", sex "M", event
// "Marcha", no timing shown and distance 5000, the title is " X-M-Marcha-5000", leading space
// included. Any sex other than "M" is written as F.
QString entriesTitle(const EventSelection& s, const std::optional<QVariant>& distance)
{
    QString title = u' ' + s.category +
                    (s.sex == QLatin1String("M") ? QStringLiteral("-M-") : QStringLiteral("-F-")) +
                    s.event;
    if (s.timingShown)
        return title + u'-' + s.timing;
    if (distance)
        title += u'-' + distance->toString();
    return title;
}

} // namespace entries
