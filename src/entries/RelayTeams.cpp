/*
 * Enters relay teams in posta_tor_atl and rebuilds their stored names from the athlete table. A
 * new team is first compared with the teams already under its event key, and is inserted only if
 * that query succeeded and found no match. The stored name is plain text, so a change to an
 * athlete's name reaches it only when the names are rewritten.
 */
#include "entries/RelayTeams.h"

#include "entries/EntrySql.h"
#include "entries/EventEntries.h"
#include "entries/EventTypes.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include <vector>

namespace entries {
namespace {

QVariant nullWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Index i is the column of running position i + 1. teamEntered uses the first four and
// writeTeamRow all eight, so the order here decides where each member is stored.
const char* const kMemberColumns[] = {"id_atl_1", "id_atl_2", "id_atl_3", "id_atl_4",
                                      "id_atl_5", "id_atl_6", "id_atl_7", "id_atl_8"};

} // namespace

bool teamComposed(const std::array<QString, 8>& members)
{
    for (int i = 0; i < 4; ++i)
        if (members[i].isEmpty())
            return false;
    return true;
}

// Each of the stored positions 1 to 4 must hold one of the four given keys. For a stored team of
// four different athletes that means the same four in some order: given 3, 5, 7, 9, a row with 7,
// 3, 9, 5 matches, while 7, 3, 9, 8 fails on its fourth column. The parameters follow the
// placeholders: key, row, then the four keys once per position, 18 in all. `error` is overwritten
// on each call, and callers must look at it before they trust a false result.
bool teamEntered(const QString& key, const std::array<QString, 8>& members, QString* error,
                 qint64 exceptRow)
{
    QString sql = QStringLiteral("SELECT 1 FROM posta_tor_atl WHERE id_pru = ? AND rowid <> ?");
    QVariantList params{key, exceptRow};
    for (int slot = 0; slot < 4; ++slot) {
        sql += QStringLiteral(" AND %1 IN (?, ?, ?, ?)").arg(QLatin1String(kMemberColumns[slot]));
        for (int m = 0; m < 4; ++m)
            params << members[m];
    }
    QString why;
    const bool found = platform::scalar(sql + QStringLiteral(" LIMIT 1"), params, &why).has_value();
    if (error)
        *error = why;
    return found;
}

RowWrite writeTeamRow(const EntryRequest& r, const QString& key, shell::FilledTexts& notices,
                      QString* error)
{
    QString why;
    const bool entered = teamEntered(key, r.members, &why);
    // A failed lookup also returns false, so its reason is tested before `entered`; otherwise a
    // database error would lead on to the insert.
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return RowWrite::Failed;
    }
    if (entered) {
        if (r.notices)
            notices << QString::fromUtf8("El equipo ya está Inscripto en la posta");
        return RowWrite::NotWritten;
    }
    std::vector<ColumnValue> values{{"id_tor", r.event.tournament},
                                    {"id_pru", key},
                                    {"numero", r.bib},
                                    {"Nombre", r.name},
                                    {"Club", r.club},
                                    {"asociacion", r.asociacion},
                                    {"federacionpro", r.federacionpro},
                                    {"federacionnac", r.federacionnac},
                                    {"mejor_marca", r.mark},
                                    {"observacion", r.remark}};
    // The first four members are bound as they are, even when empty; only an empty member 5 to 8
    // becomes Null.
    for (int i = 0; i < 8; ++i)
        values.push_back(
            {kMemberColumns[i], i < 4 ? QVariant(r.members[i]) : nullWhenEmpty(r.members[i])});
    // Outside the results context, or without a place, the insert does not name the column
    // "puesto" at all.
    if (r.context == kContextResults && r.place)
        values.push_back({"puesto", *r.place});
    return insertRow(QStringLiteral("posta_tor_atl"), values, error) ? RowWrite::Written
                                                                     : RowWrite::Failed;
}

QString teamName(const std::array<QVariant, 8>& members)
{
    QString name;
    for (int i = 0; i < 8; ++i) {
        const QVariant& key = members[i];
        // Only positions 5 to 8 can be skipped, so the name has at least four parts. With Ana,
        // Eva, a key no athlete has, Luz and the rest empty it is "/Ana/Eva/Sin atleta/Luz".
        if (i >= 4 && (key.isNull() || key.toString().isEmpty()))
            continue;
        const auto athlete = platform::scalar(
            QStringLiteral("SELECT nombre FROM atleta WHERE id_atl = ?"), {key.toString()});
        name += athlete ? u'/' + athlete->toString() : QStringLiteral("/Sin atleta");
    }
    return name;
}

bool rewriteTeamNames(const EventSelection& event, int context, const QString& round,
                      QString* error)
{
    if (!isRelayName(event.event))
        return true;
    return platform::inTransaction(
        [&](QString* why) {
            const platform::SqlCondition where =
                gridEntriesCondition(event, tipo::kPosta, context, round);
            // The teams are collected before the first update, so that the table is not changed
            // while the SELECT is still stepping through it.
            std::vector<std::pair<qint64, std::array<QVariant, 8>>> teams;
            const bool read = eachRow(
                QStringLiteral("SELECT rowid, id_atl_1, id_atl_2, id_atl_3, id_atl_4, id_atl_5, "
                               "id_atl_6, id_atl_7, id_atl_8 FROM posta_tor_atl WHERE ") +
                    where.sql + QStringLiteral(" ORDER BY rowid"),
                where.params,
                [&](const QSqlQuery& q) {
                    std::array<QVariant, 8> members;
                    for (int i = 0; i < 8; ++i)
                        members[i] = q.value(i + 1);
                    teams.emplace_back(q.value(0).toLongLong(), members);
                },
                why);
            if (!read)
                return false;
            // The first update that fails ends the work with false, which tells inTransaction that
            // the rewrite did not succeed.
            for (const auto& [rowid, members] : teams)
                if (!platform::execSql(
                        QStringLiteral("UPDATE posta_tor_atl SET Nombre = ? WHERE rowid = ?"),
                        {teamName(members), rowid}, why))
                    return false;
            return true;
        },
        error);
}

} // namespace entries
