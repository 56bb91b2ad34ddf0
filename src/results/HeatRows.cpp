/*
 * Reads the entry rows of a heat for the results grid and puts them in order. A table built once
 * holds, for each event type, its SQL, its sort and where its place column stands; the other
 * functions look the type up there. Loading runs in fixed steps: query and filter, work out the
 * seeds' sort keys from the rows just read, sort, then sort again by place if the row now on top
 * has one. The remaining functions read single facts of the event row: its conditions, timing,
 * sequence flag or distance.
 */
#include "results/HeatRows.h"

#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "entries/MarkValue.h"
#include "entries/RoadRaceCategories.h"
#include "entries/RoundSeeds.h"
#include "entries/SeedEventName.h"
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "results/ColumnOrder.h"
#include "results/EntryFormat.h"
#include "results/KeyAndTitle.h"
#include "results/SetupRules.h"

namespace results {
namespace {

namespace tipo = entries::tipo;

// The columns from the athlete's name to the declared best mark, common to every
// single-athlete layout; "?" is the year the ages are counted to.
const QString kAthleteTail =
    QStringLiteral("A.Nombre, A.dia, A.mes, A.año, ? - A.año AS Edad, PTA.Club, PTA.asociacion, "
                   "PTA.federacionpro, PTA.federacionnac, PTA.observacion, PTA.mejor_marca");

// The year's "?" stands in the column list and the key's in the WHERE, so the year has to be bound
// first.
QString joinedWithAthletes(const QString& head, const QString& eventTable,
                           const QString& entryTable)
{
    return head + kAthleteTail +
           QStringLiteral(" FROM %1 P, %2 PTA, atleta A ").arg(eventTable, entryTable) +
           QStringLiteral("WHERE P.id_pru = PTA.id_pru AND PTA.id_atl = A.id_atl AND "
                          "PTA.id_pru = ?");
}

// Column positions count here: `puesto` is at index 5 in the three heads that begin with `puntos`
// and at 4 in kCourseHead. placeColumn holds these numbers, so a column added before `puesto` must
// move them too.
const QString kTrackHead = QStringLiteral(
    "SELECT PTA.puntos, PTA.id_tor, PTA.id_pru, PTA.id_atl, A.id_atl, PTA.puesto, PTA.marca, "
    "PTA.Andanivel, PTA.numero, ");
const QString kFieldHead = QStringLiteral(
    "SELECT PTA.puntos, PTA.id_tor, PTA.id_pru, PTA.id_atl, A.id_atl, PTA.puesto, PTA.marca, "
    "PTA.numero, ");
const QString kWindHead = QStringLiteral(
    "SELECT PTA.puntos, PTA.id_tor, PTA.id_pru, PTA.id_atl, A.id_atl, PTA.puesto, PTA.marca, "
    "PTA.viento, PTA.numero, ");
const QString kCourseHead = QStringLiteral(
    "SELECT PTA.id_tor, PTA.id_pru, PTA.id_atl, A.id_atl, PTA.puesto, PTA.marca, PTA.numero, ");

// These orders go to setSortByKeys and not into the SQL, so that marks, places and seeds are
// compared through key functions and not as plain text.
const QString kTrackOrder = QStringLiteral("puesto, Andanivel, nombre ASC");
const QString kFieldOrder = QStringLiteral("marca, mejor_marca, nombre DESC");
const QString kCourseOrder = QStringLiteral("puesto, marca, mejor_marca, nombre ASC");

// %1 is the wind column or '' to keep its position, %2 an extra column with its leading comma, %3
// the table. Flat races get "temperatura, viento, humedad, presion, id_pru, parciales".
const QString kConditions = QStringLiteral(
    "SELECT Fecha, Hora, marca_planilla, temperatura, %1, humedad, presion, id_pru%2 "
    "FROM %3 WHERE id_pru = ?");

struct TypeQueries {
    // A reference, so it must be bound to a constant that lives as long as the list; a temporary
    // would be left dangling.
    const QString& type;
    QString eventTable; // empty: none (a whole combined event)
    QString gridSql;    // binds the year, then the key (relays: tournament, key)
    QString order;
    int placeColumn; // >= 0: sorted by place once the first row has one
    QString rowSql;  // binds the key
};

// Built on the first call and not changed afterwards, so the pointers queriesOf gives out stay
// valid.
const std::vector<TypeQueries>& typeQueries()
{
    static const std::vector<TypeQueries> all = [] {
        const auto conditions = [](const char* wind, const char* extra, const char* table) {
            return kConditions.arg(QString::fromLatin1(wind), QString::fromLatin1(extra),
                                   QString::fromLatin1(table));
        };
        std::vector<TypeQueries> q;
        q.push_back({tipo::kVelocidad, "velocidad_medio_fondo_fondo",
                     joinedWithAthletes(kTrackHead, "velocidad_medio_fondo_fondo",
                                        "velocidad_medio_fondo_fondo_tor_atl"),
                     kTrackOrder, -1,
                     conditions("viento", ", parciales", "velocidad_medio_fondo_fondo")});
        q.push_back({tipo::kObstaculo, "obstaculo",
                     joinedWithAthletes(kTrackHead, "obstaculo", "obstaculo_tor_atl"), kTrackOrder,
                     -1, conditions("viento", ", altura", "obstaculo")});
        q.push_back({tipo::kSalto, "salto",
                     joinedWithAthletes(kFieldHead, "salto", "salto_tor_atl"), kFieldOrder, 5,
                     conditions("''", ", peso", "salto")});
        // Shares the tables of kSalto but reads the wind of each entry, hence '' in the event
        // row's query. `viento` comes after `puesto`, so the place stays at index 5.
        q.push_back({tipo::kSaltoViento, "salto",
                     joinedWithAthletes(kWindHead, "salto", "salto_tor_atl"), kFieldOrder, 5,
                     conditions("''", ", peso", "salto")});
        q.push_back({tipo::kLanzamiento, "lanzamiento",
                     joinedWithAthletes(kFieldHead, "lanzamiento", "lanzamiento_tor_atl"),
                     kFieldOrder, 5, conditions("''", ", peso", "lanzamiento")});
        // The points go in at the end, which leaves the positions of kCourseHead as they are. The
        // replace depends on the exact text where kAthleteTail meets " FROM"; if either changes,
        // it finds nothing and the points column silently drops out.
        q.push_back({tipo::kMarcha, "marcha",
                     joinedWithAthletes(kCourseHead, "marcha", "marcha_tor_atl")
                         .replace(QLatin1String("PTA.mejor_marca FROM"),
                                  QLatin1String("PTA.mejor_marca, PTA.puntos FROM")),
                     kCourseOrder, -1, conditions("''", "", "marcha")});
        // A team's name and club are in the entry row itself, so there is no join with the
        // athletes and no age: the tournament is bound where the other types bind the year.
        // Members 5 to 8 come last, apart from the first four.
        q.push_back(
            {tipo::kPosta, "posta",
             QStringLiteral(
                 "SELECT PTA.id_tor, PTA.id_pru, PTA.id_atl_1, PTA.id_atl_2, PTA.id_atl_3, "
                 "PTA.id_atl_4, PTA.puesto, PTA.marca, PTA.Andanivel, PTA.numero, PTA.Nombre, "
                 "PTA.Club, PTA.asociacion, PTA.federacionpro, PTA.federacionnac, "
                 "PTA.observacion, PTA.mejor_marca, PTA.id_atl_5, PTA.id_atl_6, PTA.id_atl_7, "
                 "PTA.id_atl_8 FROM posta P, posta_tor_atl PTA WHERE P.id_pru = PTA.id_pru AND "
                 "PTA.id_tor = ? AND P.id_pru = ?"),
             QStringLiteral("puesto, marca"), -1, conditions("''", "", "posta")});
        // There is no event table to join, so the key is matched on the entries alone. Without
        // `puntos` in the head, the place is at index 4.
        q.push_back({tipo::kCombinada, QString(),
                     kCourseHead + kAthleteTail +
                         QStringLiteral(" FROM combinadas_tor_atl PTA, atleta A WHERE "
                                        "PTA.id_pru = ? AND A.id_atl = PTA.id_atl"),
                     kFieldOrder, 4,
                     // The comment of the whole event is its first entry row's.
                     QStringLiteral("SELECT marca_planilla, id_tor, id_atl, id_pru FROM "
                                    "combinadas_tor_atl WHERE id_pru = ? ORDER BY rowid")});
        q.push_back({tipo::kPruebaCalle, "prueba_de_calle",
                     joinedWithAthletes(kCourseHead, "prueba_de_calle", "prueba_de_calle_tor_atl"),
                     kCourseOrder, -1, conditions("''", "", "prueba_de_calle")});
        // Bound to the tournament and not to the key: it reads all its marathon entries, and
        // heatRowFilter then picks the heat's. That is what lets another choice reuse the rows.
        q.push_back({tipo::kMarathon, "marathon",
                     kCourseHead + kAthleteTail +
                         QStringLiteral(", A.sexo, P.nombre AS NombrePrueba, P.crono FROM marathon "
                                        "P, marathon_tor_atl PTA, atleta A WHERE P.id_pru = "
                                        "PTA.id_pru AND PTA.id_atl = A.id_atl AND PTA.id_tor = ?"),
                     kCourseOrder, -1, conditions("''", "", "marathon")});
        q.push_back({tipo::kCampoATraves, "Campo_a_Traves",
                     joinedWithAthletes(kCourseHead, "Campo_a_Traves", "Campo_a_Traves_tor_atl"),
                     kCourseOrder, -1, conditions("''", "", "Campo_a_Traves")});
        return q;
    }();
    return all;
}

// Null for a text that is no event type. Callers must test it unless they have already made sure
// that the type is listed.
const TypeQueries* queriesOf(const QString& type)
{
    for (const TypeQueries& q : typeQueries())
        if (q.type == type)
            return &q;
    return nullptr;
}

// Returns false in every case, so a caller can pass on the reason and give up in one statement.
// `error` may be null.
bool failed(platform::DataControl& rows, QString* error)
{
    if (error)
        *error = rows.lastError();
    return false;
}

// Both Null and an empty text mean no place yet; a stored 0 would count as a place.
bool hasPlace(const QVariant& place)
{
    return !place.isNull() && !place.toString().isEmpty();
}

} // namespace

bool showsRoadRaceClass(const HeatSelection& heat)
{
    return heat.eventType == tipo::kMarathon && heat.roadRaceTournament &&
           entries::isRoadRaceCategory(heat.category);
}

QList<platform::FieldCriterion> heatRowFilter(const HeatSelection& heat)
{
    if (heat.eventType != tipo::kMarathon)
        return {};
    // A road-race category shows its class and ages (the entries grid's filter).
    if (showsRoadRaceClass(heat))
        return entries::roadRaceRowFilter(heat.category, heat.sex, heat.eventName, heat.timing);
    return {{QStringLiteral("id_pru"), platform::FieldCriterion::Equal, heat.key}};
}

bool readHeatRows(platform::DataControl& rows, const HeatSelection& heat, bool reuseMarathonRows,
                  QString* error)
{
    const TypeQueries* q = queriesOf(heat.eventType);
    if (!q) {
        if (error)
            *error = QStringLiteral("no event type %1").arg(heat.eventType);
        return false;
    }
    const std::optional<int> year = startYear(heat.startDate);
    // Without a readable start date a Null is bound, and SQL arithmetic with Null gives Null: the
    // ages come out empty and the rows still load. With 2024 bound, an athlete of 2000 gets 24.
    const QVariant yearValue = year ? QVariant(*year) : QVariant(QMetaType(QMetaType::Int));
    platform::Recordset& rs = rows.recordset();
    if (heat.eventType == tipo::kMarathon) {
        // Only that the rows are open is checked here. By passing `reuseMarathonRows` the caller
        // vouches that they belong to this tournament.
        if (!(reuseMarathonRows && rs.isOpen()) &&
            !rows.query(q->gridSql, {yearValue, heat.tournament}))
            return failed(rows, error);
        // Needed after a fresh query as well, since the rows read are the whole tournament's.
        if (!rs.setFilter(heatRowFilter(heat)))
            return failed(rows, error);
    } else {
        // The values follow the order of the "?" in each type's SQL.
        const QVariantList params = heat.eventType == tipo::kPosta
                                        ? QVariantList{heat.tournament, heat.key}
                                        : QVariantList{yearValue, heat.key};
        if (!rows.query(q->gridSql, params))
            return failed(rows, error);
    }
    return true;
}

std::optional<QHash<QString, platform::Recordset::RowKey>>
roundSeedKeys(const platform::Recordset& rows, const QString& eventName, const QString& eventType,
              const QString& key, const SeedOrder& order, QString* error)
{
    const int seed = rows.fieldIndex(u"mejor_marca");
    // Rows without the column are no failure: the empty hash is a valid answer, while nullopt
    // means that a read failed.
    if (seed < 0)
        return QHash<QString, platform::Recordset::RowKey>();
    const std::optional<QString> name = entries::seedEventName(eventType, key, eventName, error);
    if (!name)
        return std::nullopt;
    // The seeds of all the rows are collected first, so that readRoundSeeds gets them in one call
    // and not row by row.
    QStringList seeds;
    seeds.reserve(rows.RecordCount());
    for (int row = 0; row < rows.RecordCount(); ++row)
        seeds << rows.valueAt(row, seed).toString();
    const QString entryTable = entries::tablesOfType(eventType).entries;
    auto reader = entries::readRoundSeeds(*name, entryTable, key, seeds, error);
    if (!reader)
        return std::nullopt;
    // Who holds a seed is read only where the round holds results as seeds.
    const bool relay = eventType == tipo::kPosta;
    // Names the further columns whose values the key function needs beside the seed. They stay
    // empty when the round holds no results as seeds. A relay lists its eight members by name, so
    // their split position in the query does not matter.
    QStringList holders;
    if (reader->holdsResults() && !relay)
        holders << QStringLiteral("id_atl");
    else if (reader->holdsResults())
        for (int member = 1; member <= 8; ++member)
            holders << QStringLiteral("id_atl_%1").arg(member);
    // The reader is moved in and `order` copied, because the sort calls this after roundSeedKeys
    // has returned.
    const auto seedKey = [relay, order, reader = std::move(*reader)](const QVariant& value,
                                                                     const QVariantList& with) {
        // QVariantList::value gives an invalid QVariant past the end, so an empty holder list can
        // be asked for any index.
        const QString holder =
            entries::seedHolderOfRow(relay, [&with](int i) { return with.value(i); });
        return order(reader.value(value.toString(), holder));
    };
    return QHash<QString, platform::Recordset::RowKey>{
        {QStringLiteral("mejor_marca"), {holders, seedKey}}};
}

HeatRowOrder heatRowOrder(const QString& eventName, const QString& eventType)
{
    return columnKeys(entries::markDirection(eventName, eventType), eventName);
}

bool loadHeatRows(platform::DataControl& rows, const HeatSelection& heat, bool reuseMarathonRows,
                  QString* error)
{
    // Works the order out anew on each call; a walk over many heats of one event should get it
    // once from heatRowOrder and use the other overload.
    return loadHeatRows(rows, heat, reuseMarathonRows, heatRowOrder(heat.eventName, heat.eventType),
                        error);
}

bool loadHeatRows(platform::DataControl& rows, const HeatSelection& heat, bool reuseMarathonRows,
                  const HeatRowOrder& order, QString* error)
{
    if (!readHeatRows(rows, heat, reuseMarathonRows, error))
        return false;
    // Cannot be null here: readHeatRows has already refused an unknown type.
    const TypeQueries* q = queriesOf(heat.eventType);
    platform::Recordset& rs = rows.recordset();
    const entries::MarkDirection direction = entries::markDirection(heat.eventName, heat.eventType);
    const auto seeds = roundSeedKeys(
        rs, heat.eventName, heat.eventType, heat.key,
        [direction](std::optional<double> value) {
            return platform::markOrderKey(value, direction);
        },
        error);
    if (!seeds)
        return false;
    // The seeds have a key of their own because they may have to be read otherwise than the
    // event's marks.
    if (!rs.setSortByKeys(q->order, order, *seeds))
        return failed(rows, error);
    // Has to follow the first sort, which decides the row on top. A jump whose top row holds place
    // "1" is sorted again by `puesto`; with none there, the order by mark stays. Types with
    // placeColumn -1 skip this, as their order already begins with `puesto`.
    if (ordersByPlace(rs, heat.eventType) && !rs.setSortByKeys(QStringLiteral("puesto ASC"), order))
        return failed(rows, error);
    rs.MoveFirst();
    return true;
}

bool ordersByPlace(const platform::Recordset& rows, const QString& eventType)
{
    // The count is tested before the first row is read, so an empty heat answers false, as does an
    // unknown type.
    const TypeQueries* q = queriesOf(eventType);
    return q && q->placeColumn >= 0 && rows.RecordCount() > 0 &&
           hasPlace(rows.valueAt(0, q->placeColumn));
}

bool loadEventRow(platform::DataControl& eventRow, const QString& eventType, const QString& key,
                  QString* error)
{
    const TypeQueries* q = queriesOf(eventType);
    if (!q) {
        if (error)
            *error = QStringLiteral("no event type %1").arg(eventType);
        return false;
    }
    // Every rowSql has a single "?", the key, so one binding serves all types.
    if (!eventRow.query(q->rowSql, {key}))
        return failed(eventRow, error);
    return true;
}

std::optional<QVariant> storedSubEventTiming(const QString& eventType, const QString& key,
                                             QString* error)
{
    // This test also guards the lookup below: the three types are in the list with an event table,
    // so queriesOf is not null. The table name goes in by arg because SQL cannot bind a name.
    if (eventType != tipo::kVelocidad && eventType != tipo::kObstaculo &&
        eventType != tipo::kMarcha)
        return std::nullopt;
    return platform::scalar(QStringLiteral("SELECT crono FROM %1 WHERE id_pru = ?")
                                .arg(queriesOf(eventType)->eventTable),
                            {key}, error);
}

bool storedSequenceFlag(const QString& eventType, const QString& key)
{
    if (eventType != tipo::kSalto && eventType != tipo::kSaltoViento &&
        eventType != tipo::kLanzamiento)
        return false;
    const auto flag = platform::scalar(QStringLiteral("SELECT secuencia FROM %1 WHERE id_pru = ?")
                                           .arg(queriesOf(eventType)->eventTable),
                                       {key});
    // A missing row and a refused read both answer false. The comparison is exact, so a lowercase
    // "x" does not count.
    return flag && flag->toString() == QLatin1String("X");
}

std::optional<QVariant> storedDistance(const QString& eventName, const QString& key)
{
    // The table is found by the event's name, not its type. A name without one, a missing row and
    // a refused read all give nothing, and the caller cannot tell them apart.
    const QString table = distanceTable(eventName);
    if (table.isEmpty())
        return std::nullopt;
    return platform::scalar(QStringLiteral("SELECT distancia FROM %1 WHERE id_pru = ?").arg(table),
                            {key});
}

} // namespace results
