#include "sheets/ReportData.h"

#include "entries/RoundSeeds.h"
#include "entries/SeedEventName.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/text/CaseFold.h"
#include "platform/text/EntryFormat.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <limits>

namespace sheets {
namespace {

using platform::report::Columns;
using platform::report::DataRow;

const QStringList kTournamentColumns{"lugar", "pais", "inicio", "fin", "organiza", "fiscaliza"};
const QStringList kTeamColumns{"club", "asociacion", "federacionpro", "federacionnac"};

QStringList groupedByTournament(const QString& name, const QStringList& more)
{
    return QStringList{name} + kTournamentColumns + more;
}

std::vector<ReportCommand> makeCommands()
{
    const QString nonTor = QStringLiteral("NonTor");
    auto command = [](const QString& stem, const QString& eventTable, const QString& entryTable) {
        ReportCommand c;
        c.name = QStringLiteral("Dat_%1_x_Tor_Pru").arg(stem);
        c.child = QStringLiteral("Dat_%1").arg(stem);
        c.eventTable = eventTable;
        c.entryTable = entryTable;
        c.tournamentName = QStringLiteral("NonTor");
        return c;
    };
    std::vector<ReportCommand> all;

    ReportCommand vel =
        command("Vel", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl");
    vel.eventColumns = {"ser_semi_final", "nombre",         "fecha",    "Crono",
                        "hora",           "marca_planilla", "combinada"};
    vel.lane = vel.declaredMark = true;
    vel.groupedBy = QStringList{"ser_semi_final", "fecha", "Crono", "nombre"} +
                    groupedByTournament(nonTor, {"marca_planilla", "id_pru", "combinada", "hora"});
    vel.order = EntrantOrder::PlaceLaneMark;
    all.push_back(vel);

    ReportCommand obs = vel;
    obs.name = QStringLiteral("Dat_Obs_x_Tor_Pru");
    obs.child = QStringLiteral("Dat_Obs");
    obs.eventTable = QStringLiteral("obstaculo");
    obs.entryTable = QStringLiteral("obstaculo_tor_atl");
    obs.groupedBy = QStringList{"ser_semi_final", "nombre", "fecha", "Crono"} +
                    groupedByTournament(nonTor, {"hora", "marca_planilla", "id_pru", "combinada"});
    all.push_back(obs);

    ReportCommand salVie = command("Sal_Vie", "salto", "salto_tor_atl");
    salVie.eventColumns = {"nombre",    "hora",           "fecha",
                           "combinada", "marca_planilla", "ser_semi_final"};
    salVie.declaredMark = true;
    salVie.groupedBy = groupedByTournament(nonTor, {"nombre", "hora", "fecha", "combinada",
                                                    "marca_planilla", "id_pru", "ser_semi_final"});
    salVie.order = EntrantOrder::MarkNameDescending;
    salVie.marklessFirst = true;
    all.push_back(salVie);

    ReportCommand sal = salVie;
    sal.name = QStringLiteral("Dat_Sal_x_Tor_Pru");
    sal.child = QStringLiteral("Dat_Sal");
    sal.declaredMark = false;
    sal.groupedBy = groupedByTournament(nonTor, {"nombre", "hora", "fecha", "combinada",
                                                 "marca_planilla", "ser_semi_final", "id_pru"});
    all.push_back(sal);

    ReportCommand lan = command("Lan", "lanzamiento", "lanzamiento_tor_atl");
    lan.eventColumns = {"nombre", "hora", "fecha", "marca_planilla", "ser_semi_final", "combinada"};
    lan.declaredMark = true;
    lan.groupedBy = groupedByTournament(nonTor, {"id_pru", "nombre", "hora", "fecha",
                                                 "marca_planilla", "ser_semi_final", "combinada"});
    lan.order = EntrantOrder::MarkNameDescending;
    lan.marklessFirst = true;
    all.push_back(lan);

    ReportCommand mar = command("Mar", "marcha", "marcha_tor_atl");
    mar.eventColumns = {"nombre", "marca_planilla", "distancia", "Crono", "hora", "fecha"};
    mar.groupedBy = groupedByTournament(
        nonTor, {"id_pru", "marca_planilla", "distancia", "Crono", "nombre", "hora", "fecha"});
    all.push_back(mar);

    ReportCommand pos = command("Pos", "posta", "posta_tor_atl");
    pos.relay = true;
    pos.eventColumns = {"ser_semi_final", "nombre", "hora", "Crono", "fecha", "marca_planilla"};
    pos.lane = pos.declaredMark = true;
    pos.groupedBy = groupedByTournament(
        nonTor, {"ser_semi_final", "nombre", "hora", "Crono", "fecha", "marca_planilla", "id_pru"});
    all.push_back(pos);

    ReportCommand com = command("Com", "", "combinadas_tor_atl");
    com.tournamentName = QStringLiteral("NomTor");
    com.eventColumns = {"nombre", "marca_planilla"};
    com.declaredMark = true;
    com.groupedBy = QStringList{"nombre"} +
                    groupedByTournament(com.tournamentName, {"id_pru", "marca_planilla"});
    com.order = EntrantOrder::MarkNameDescending;
    com.marklessFirst = true;
    all.push_back(com);

    const QStringList course{"nombre", "fecha", "hora", "marca_planilla", "distancia", "Crono"};
    const QStringList courseGroups = groupedByTournament(
        nonTor, {"nombre", "fecha", "hora", "marca_planilla", "distancia", "Crono", "id_pru"});
    for (const auto& [stem, event, mark] :
         {std::tuple{"Pru_Cal", "prueba_de_calle", true}, std::tuple{"Mara", "marathon", true},
          std::tuple{"Cro_Cou", "Campo_a_Traves", false}}) {
        ReportCommand c = command(stem, event, QString::fromLatin1(event) + "_tor_atl");
        c.eventColumns = course;
        c.declaredMark = mark;
        c.groupedBy = courseGroups;
        all.push_back(c);
    }
    return all;
}

struct Selected {
    QString sql;
    int returned = 0; // the columns the command returns come first; two sort keys, the
                      // declared mark's value as its event reads it, the entrant's key (a
                      // team's rowid), then the event's name, the declared mark as stored
                      // and the event's category, and a team's eight members, follow
};

// The columns after the returned ones.
enum Hidden {
    kFirstKey,
    kSecondKey,
    kSeedValue,
    kEntrantKey,
    kEventName,
    kSeed,
    kCategory,
    kMembers
};

Selected selectFor(const ReportCommand& c)
{
    const QString event = c.eventTable.isEmpty() ? QStringLiteral("E") : QStringLiteral("P");
    QStringList columns;
    auto add = [&](const QString& table, const QString& column, const QString& alias) {
        columns << QStringLiteral("%1.%2 AS %3")
                       .arg(table, platform::quoteIdentifier(column),
                            platform::quoteIdentifier(alias));
    };
    add("T", "nombre", c.tournamentName);
    for (const QString& column : kTournamentColumns)
        add("T", column, column);
    for (const QString& column : c.eventColumns) {
        if (c.eventTable.isEmpty() && column == u"marca_planilla") {
            // A combined event has no event row: the results window keeps its sheet comment
            // in its first entry row alone, so every entrant prints under that one heading.
            columns << QStringLiteral("(SELECT F.marca_planilla FROM %1 AS F WHERE F.id_pru = "
                                      "E.id_pru ORDER BY F.rowid LIMIT 1) AS marca_planilla")
                           .arg(platform::quoteIdentifier(c.entryTable));
            continue;
        }
        add(event, column, column);
    }
    // The event row's key, by which the entrants are grouped: entries made from the results
    // window may carry its lists' spelling of the event in their keys ("Marcha 10 Km" beside
    // the entries list's "Marcha 10 km"), of the same event row all the same.
    add(event, "id_pru", "id_pru");
    add("E", "numero", "numero");
    for (const QString& column : kTeamColumns)
        add("E", column, column);
    if (c.lane)
        add("E", "Andanivel", "andanivel");
    if (c.declaredMark)
        add("E", "mejor_marca", "mejor_marca");
    const QString entrant = c.relay ? QStringLiteral("E") : QStringLiteral("A");
    add(entrant, "nombre", "NomAtl");
    if (!c.relay) {
        for (const char* column : {"Dia", "Mes", "Año"})
            add("A", QString::fromUtf8(column), QString::fromUtf8(column));
    }
    const int returned = static_cast<int>(columns.size());
    if (c.order == EntrantOrder::PlaceLaneMark) {
        add("E", "puesto", "_1");
        add("E", "Andanivel", "_2");
    } else {
        add(event, "nombre", "_1");
        add(entrant, "nombre", "_2");
    }
    // Each declared mark read as its own event reads its seeds (a road race's whole-second
    // and photo-finish times on one scale); Null for a mark without a value.
    columns << QStringLiteral("event_seed_value(E.mejor_marca, %1.nombre) AS _3").arg(event);
    if (c.relay)
        columns << QStringLiteral("E.rowid AS _4");
    else
        add("E", "id_atl", "_4");
    add(event, "nombre", "_5");
    add("E", "mejor_marca", "_6");
    add(event, "categoria", "_7");
    if (c.relay)
        for (int member = 1; member <= 8; ++member)
            add("E", QStringLiteral("id_atl_%1").arg(member), QStringLiteral("_m%1").arg(member));

    QString from = QStringLiteral("%1 AS E").arg(platform::quoteIdentifier(c.entryTable));
    if (!c.eventTable.isEmpty())
        from += QStringLiteral(" JOIN %1 AS P ON P.id_pru = E.id_pru")
                    .arg(platform::quoteIdentifier(c.eventTable));
    from += QStringLiteral(" JOIN torneo AS T ON T.id_tor = E.id_tor");
    if (!c.relay)
        from += QStringLiteral(" JOIN atleta AS A ON A.id_atl = E.id_atl");
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3.id_pru = ? ORDER BY E.rowid")
                .arg(columns.join(QStringLiteral(", ")), from, event),
            returned};
}

struct Entrant {
    QVector<QVariant> values;
    QVariant keys[2];
    double mark = 0; // the declared mark's order (markOrderKey)
    QString seed;    // the declared mark as stored
    QString holder;  // who holds it (entries::seedHolder)
};

bool blank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Places and lanes: empty first, then numbers by value, then other texts.
int compareNumbers(const QVariant& a, const QVariant& b)
{
    if (blank(a) || blank(b))
        return blank(a) == blank(b) ? 0 : (blank(a) ? -1 : 1);
    bool numberA = false, numberB = false;
    const double x = a.toString().trimmed().toDouble(&numberA);
    const double y = b.toString().trimmed().toDouble(&numberB);
    if (numberA && numberB)
        return x < y ? -1 : (x > y ? 1 : 0);
    if (numberA != numberB)
        return numberA ? -1 : 1;
    return platform::foldCompare(a.toString(), b.toString());
}

int compareMarks(const Entrant& a, const Entrant& b)
{
    return a.mark < b.mark ? -1 : (b.mark < a.mark ? 1 : 0);
}

bool before(const Entrant& a, const Entrant& b, EntrantOrder order)
{
    int c = 0;
    if (order == EntrantOrder::PlaceLaneMark) {
        c = compareNumbers(a.keys[0], b.keys[0]);
        if (c == 0)
            c = compareNumbers(a.keys[1], b.keys[1]);
        if (c == 0)
            c = compareMarks(a, b);
        return c < 0;
    }
    c = platform::foldCompare(a.keys[0].toString(), b.keys[0].toString());
    if (c == 0)
        c = compareMarks(a, b);
    if (c == 0) {
        c = platform::foldCompare(a.keys[1].toString(), b.keys[1].toString());
        if (order == EntrantOrder::MarkNameDescending)
            c = -c;
    }
    return c < 0;
}

// SQL's event_seed_value reads each seed alone under the name the event row stores. The seeds
// are read again (entries::readRoundSeeds) where the event reads them otherwise: a later round
// reads a result copied into it as a seed as the result it is, which SQL took for the box's
// no-mark text, and a row whose seeds are read under the entries list's spelling of its name
// (seedName, entries::seedNameOfRow) reads them as every other reader of its seeds does.
template <typename Rows, typename Order>
bool readSeedsAgain(const ReportCommand& command, const QString& key, const QString& storedName,
                    const QString& seedName, Rows from, Rows to, const Order& markOrder,
                    QString* error)
{
    QStringList seeds;
    for (Rows e = from; e != to; ++e)
        seeds << e->seed;
    const auto reader = entries::readRoundSeeds(seedName, command.entryTable, key, seeds, error);
    if (!reader)
        return false;
    if (reader->holdsResults() || seedName != storedName)
        for (Rows e = from; e != to; ++e) {
            const auto value = reader->value(e->seed, e->holder);
            e->mark = markOrder(value ? QVariant(*value) : QVariant());
        }
    return true;
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    return a.isNull() == b.isNull() && a.toString() == b.toString();
}

std::optional<DataRow> failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

const std::vector<ReportCommand>& reportCommands()
{
    static const std::vector<ReportCommand> all = makeCommands();
    return all;
}

const ReportCommand* reportCommand(QStringView name)
{
    for (const ReportCommand& c : reportCommands()) {
        if (platform::foldEquals(c.name, name))
            return &c;
    }
    return nullptr;
}

std::optional<DataRow> readCommand(const ReportCommand& command, const QString& eventKey,
                                   QString* error, const ShownEntries* shown)
{
    const Selected select = selectFor(command);
    QSqlQuery query(platform::Database::connection());
    query.setForwardOnly(true);
    QString why;
    if (!platform::prepare(query, select.sql, {}, &why))
        return failed(error, why);

    // Ascending by value, as the sheets always listed them; marks without one, the weakest,
    // at the weak end: first over higher-is-better marks, else last.
    const auto markOrder = [&command](const QVariant& value) {
        return value.isNull() && command.marklessFirst
                   ? -std::numeric_limits<double>::infinity()
                   : platform::readMarkOrder(value, platform::MarkDirection::LowerIsBetter);
    };
    const auto hidden = [&](const QSqlQuery& q, int column) {
        return q.value(select.returned + column);
    };
    QStringList names;
    std::vector<Entrant> entrants;
    for (const QString& key : shown ? shown->keys : QStringList{eventKey}) {
        query.bindValue(0, key);
        if (!query.exec())
            return failed(error, platform::refusalOf(query));
        if (names.isEmpty()) {
            const QSqlRecord record = query.record();
            for (int i = 0; i < select.returned; ++i)
                names << record.fieldName(i);
        }
        const size_t first = entrants.size();
        QString eventName, category;
        while (query.next()) {
            if (shown &&
                !shown->entries.contains(key + u'|' + hidden(query, kEntrantKey).toString()))
                continue;
            Entrant e;
            e.values.reserve(select.returned);
            for (int i = 0; i < select.returned; ++i)
                e.values << query.value(i);
            e.keys[0] = hidden(query, kFirstKey);
            e.keys[1] = hidden(query, kSecondKey);
            e.mark = markOrder(hidden(query, kSeedValue));
            e.seed = hidden(query, kSeed).toString();
            e.holder = entries::seedHolderOfRow(command.relay, [&](int i) {
                return hidden(query, command.relay ? kMembers + i : kEntrantKey);
            });
            eventName = hidden(query, kEventName).toString();
            category = hidden(query, kCategory).toString();
            entrants.push_back(std::move(e));
        }
        if (query.lastError().isValid())
            return failed(error, platform::refusalOf(query));
        if (!readSeedsAgain(command, key, eventName,
                            entries::seedNameOfRow(eventName, category, key),
                            entrants.begin() + first, entrants.end(), markOrder, &why))
            return failed(error, why);
    }
    std::stable_sort(entrants.begin(), entrants.end(), [&](const Entrant& a, const Entrant& b) {
        return before(a, b, command.order);
    });

    const auto childColumns = std::make_shared<const Columns>(names);
    const auto groupColumns = std::make_shared<const Columns>(command.groupedBy);
    QVector<int> groupIndexes;
    for (const QString& column : command.groupedBy)
        groupIndexes << childColumns->indexOf(column);

    DataRow root;
    for (Entrant& e : entrants) {
        QVector<QVariant> key;
        key.reserve(groupIndexes.size());
        for (int i : groupIndexes)
            key << (i >= 0 ? e.values[i] : QVariant());
        auto group =
            std::find_if(root.children().begin(), root.children().end(), [&](const DataRow& g) {
                return std::equal(key.begin(), key.end(), g.values().begin(), sameValue);
            });
        if (group == root.children().end()) {
            root.children().emplace_back(groupColumns, key);
            group = std::prev(root.children().end());
        }
        group->children().emplace_back(childColumns, std::move(e.values));
    }
    return root;
}

std::optional<DataRow> readSinDatos(QString* error)
{
    QSqlQuery query(platform::Database::connection());
    if (!query.exec(QStringLiteral("SELECT * FROM atleta LIMIT 1")))
        return failed(error, platform::refusalOf(query));
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    const auto columns = std::make_shared<const Columns>(names);
    DataRow root;
    if (query.next()) {
        QVector<QVariant> values;
        for (int i = 0; i < record.count(); ++i)
            values << query.value(i);
        root.children().emplace_back(columns, std::move(values));
    }
    return root;
}

} // namespace sheets
