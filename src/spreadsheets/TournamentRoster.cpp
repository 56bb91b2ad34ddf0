/*
 * Finds the athletes entered in a tournament by gathering their keys from the entry tables and the
 * relay slots. One list of table and column pairs drives it all: rosterKeySelect joins a pass over
 * each pair into a subquery for use inside other SQL, rosterKeys runs the passes one by one to
 * keep their order, and tournamentRoster reads the athletes' records through the subquery. An
 * empty tournament key gives an empty result, while a refused query gives nullopt with the reason
 * in error.
 */
#include "spreadsheets/TournamentRoster.h"

#include "entries/EntryTables.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/text/CaseFold.h"
#include "sheets/TeamLevel.h"

#include <QSet>
#include <QSqlQuery>

namespace spreadsheets {
namespace {

using platform::quoteIdentifier;

// One pass over the entries: an entry table and its column of athlete keys.
struct KeyColumn {
    QString table;
    QString column;
};

// The single athletes' tables in their order, then the eight member slots of the relays.
const std::vector<KeyColumn>& keyColumns()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The order matters to rosterKeys, which lists athletes by first appearance.
    static const std::vector<KeyColumn> columns = [] {
        std::vector<KeyColumn> c;
        for (const QString& table : entries::athleteEntryTables())
            c.push_back({table, QStringLiteral("id_atl")});
        // A relay row holds its members side by side, so the same table is read eight times, from
        // id_atl_1 to id_atl_8.
        for (int member = 1; member <= 8; ++member)
            c.push_back({QStringLiteral("posta_tor_atl"), QStringLiteral("id_atl_%1").arg(member)});
        return c;
    }();
    return columns;
}

// `tournament`: the condition on id_tor.
QString passSql(const KeyColumn& k, const QString& tournament = QStringLiteral("id_tor = ?"))
{
    // The NOT NULL test drops unused slots. The default condition holds one placeholder, so each
    // pass needs one bound value.
    const QString column = quoteIdentifier(k.column);
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %1 IS NOT NULL")
        .arg(column, quoteIdentifier(k.table), tournament);
}

// Always returns false, so a caller can store the reason and fail in one expression.
bool failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

bool run(QSqlQuery& query, const QString& sql, const QVariantList& params, QString* error)
{
    if (!platform::prepare(query, sql, params, error))
        return false;
    return query.exec() || failed(error, platform::refusalOf(query));
}

// The ORDER BY terms of a roster.
QString ordering(RosterOrder order, const QString& idTor)
{
    // The athlete key settles the order of equal names. The terms use the alias A, which the query
    // must give to atleta.
    const QString byName =
        platform::displayOrder(QStringLiteral("A.nombre")) + QStringLiteral(", A.id_atl");
    // Groups by team code, then sex, then name; when the tournament's level has no team table, the
    // order falls back to names alone.
    if (order == RosterOrder::TeamLevel) {
        if (const auto team = sheets::teamTable(sheets::tournamentLevels(idTor).team))
            return QStringLiteral("A.") + quoteIdentifier(team->codeColumn) +
                   QStringLiteral(", A.sexo, ") + byName;
    }
    return byName;
}

QString text(const QSqlQuery& query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

platform::SqlCondition rosterKeySelect(const QString& idTor)
{
    // A select without rows or parameters still fits inside IN (...).
    if (idTor.isEmpty())
        return {QStringLiteral("SELECT NULL WHERE 0"), {}};
    platform::SqlCondition select;
    QStringList passes;
    // Values are added in step with the passes because placeholders are bound by position: three
    // athlete tables would make 3 + 8 = 11 passes and 11 values.
    for (const KeyColumn& k : keyColumns()) {
        passes << passSql(k);
        select.params << idTor;
    }
    // UNION ALL keeps repeated keys, which do no harm in an IN test but would count twice if the
    // rows were counted.
    select.sql = passes.join(QStringLiteral(" UNION ALL "));
    return select;
}

platform::SqlCondition rosterKeySelect(const platform::SqlCondition& tournaments)
{
    platform::SqlCondition select;
    QStringList passes;
    // The condition is repeated in every pass, so its whole parameter list is too: 2 values over
    // 11 passes make 22.
    const QString tournament = QStringLiteral("id_tor IN (%1)").arg(tournaments.sql);
    for (const KeyColumn& k : keyColumns()) {
        passes << passSql(k, tournament);
        select.params << tournaments.params;
    }
    select.sql = passes.join(QStringLiteral(" UNION ALL "));
    return select;
}

std::optional<QStringList> rosterKeys(const QString& idTor, QString* error)
{
    QStringList keys;
    if (idTor.isEmpty())
        return keys;
    // Keys are compared folded but returned as first spelled, so later spellings that fold alike
    // are dropped.
    QSet<QString> seen;
    for (const KeyColumn& k : keyColumns()) {
        QSqlQuery query(platform::Database::connection());
        // Each pass runs alone so that its rows can be sorted by rowid, which keeps the result in
        // pass order and then row order.
        if (!run(query, passSql(k) + QStringLiteral(" ORDER BY rowid"), {idTor}, error))
            return std::nullopt;
        while (query.next()) {
            const QString key = query.value(0).toString();
            if (!seen.contains(platform::folded(key))) {
                seen.insert(platform::folded(key));
                keys << key;
            }
        }
    }
    return keys;
}

std::optional<std::vector<RosterAthlete>> tournamentRoster(const QString& idTor, RosterOrder order,
                                                           QString* error)
{
    std::vector<RosterAthlete> athletes;
    if (idTor.isEmpty())
        return athletes;
    // Testing atleta rows against the keys lists an athlete with three entries once, and leaves
    // out a key that has no atleta row.
    const platform::SqlCondition keys = rosterKeySelect(idTor);
    const QString sql =
        QStringLiteral("SELECT A.id_atl, A.nombre, A.sexo, A.Club, A.asociacion, "
                       "A.federacionpro, A.federacionnac, A.Dia, A.Mes, A.\"Año\", A.pais, "
                       "A.foto, A.Num_dni FROM atleta A WHERE A.id_atl IN (") +
        keys.sql + QStringLiteral(") ORDER BY ") + ordering(order, idTor);
    QSqlQuery query(platform::Database::connection());
    if (!run(query, sql, keys.params, error))
        return std::nullopt;
    while (query.next()) {
        RosterAthlete a;
        // The pointers follow the SELECT list position by position, so a column added or moved
        // there must change here too.
        QString* const fields[] = {&a.id_atl,     &a.nombre,        &a.sexo,          &a.club,
                                   &a.asociacion, &a.federacionpro, &a.federacionnac, &a.dia,
                                   &a.mes,        &a.anio,          &a.pais,          &a.foto,
                                   &a.num_dni};
        for (int i = 0; i < int(std::size(fields)); ++i)
            *fields[i] = text(query, i);
        athletes.push_back(std::move(a));
    }
    return athletes;
}

} // namespace spreadsheets
