/*
 * Reads and writes tournament rows in `torneo` and carries changes of a tournament key through the
 * entry and event tables that hang from it. The link between them is text: an event key `id_pru`
 * starts with the tournament key, so `ownRows` builds the condition that decides which rows belong
 * to a key, and rename, delete and repair rely on it. Those three run their steps inside
 * `changeTournamentRows`, where a step that returns false ends the work. `writeTournament` touches
 * only the `torneo` row, so a change of key also needs `renameTournamentKey` for the dependent
 * rows.
 */
#include "tournaments/TournamentStore.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/KeyedChange.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "platform/text/CaseFold.h"
#include "platform/workbook/ReadMessages.h"
#include "shell/Translation.h"
#include "tournaments/TournamentRules.h"

#include <QSqlError>
#include <QSqlQuery>
#include <functional>

namespace tournaments {
namespace {

using platform::quoteIdentifier;

QString emptyKeyRefused()
{
    return shell::Rut_Traducir_Texto(QString::fromUtf8("la clave del torneo está vacía"));
}

// A row read before it is changed. The rowid addresses it in the UPDATE that follows, since
// `id_pru` may be the very column being rewritten and many entries share one event key.
struct KeyedRow {
    qint64 rowid;
    QString id_pru;
    QString extra;
};

// rowid, id_pru and (optionally) one more column of the rows matching `where`.
bool selectRows(const QString& table, const platform::SqlCondition& where,
                std::vector<KeyedRow>& rows, QString* error, const QString& extra = {})
{
    QSqlQuery q(platform::Database::connection());
    // The table name is quoted but `extra` goes into the statement as it stands, so it must be a
    // plain column name. The three texts are put in by one `arg` call, which does not look for
    // place markers inside the texts it has just inserted.
    const QString sql = QStringLiteral("SELECT rowid, id_pru%1 FROM %2 WHERE %3")
                            .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra,
                                 quoteIdentifier(table), where.sql);
    if (!platform::prepare(q, sql, where.params, error))
        return false;
    if (!q.exec()) {
        if (error)
            *error = platform::refusalOf(q);
        return false;
    }
    // Cleared only once the query has run: after a failure `rows` still holds what it held before.
    // Reading all the rows into memory also lets callers update the same table without a cursor
    // open on it.
    rows.clear();
    while (q.next())
        rows.push_back({q.value(0).toLongLong(), q.value(1).toString(),
                        extra.isEmpty() ? QString() : q.value(2).toString()});
    return true;
}

QString withNewPrefix(const QString& id_pru, const QString& oldKey, const QString& newKey)
{
    // The test ignores letter case and respects the "-" boundary, so with the old key "A-B" the
    // event "A-BC-100" comes back unchanged.
    if (!inKeySpace(id_pru, oldKey))
        return id_pru;
    // Cuts by length, not by matching text, so a prefix in another letter case is replaced too:
    // "a-b-100" with old key "A-B" and new key "A-C" becomes "A-C-100".
    return newKey + id_pru.mid(oldKey.size());
}

// The rows whose `column` (an event key) lies in the tournament's own key space: the key
// itself (a hand-entered mark's event) or the key and "-" in front, letter case ignored.
// A row inside the space of a longer stored key that begins with this one and "-"
// belongs to that tournament and is left out: "A" never reaches the rows of "A-Nacional".
// The longer keys are looked for once per row: through the index of the tournament keys
// (the range of keys that begin with this one and "-"), so that a pass over every
// tournament grows with its rows, not with their number times the tournaments'.
platform::SqlCondition ownRows(const QString& column, const QString& key)
{
    // The "-" is part of the prefix, so the key "A" does not take in "AB-100". The bare key has no
    // "-" after it and is matched by the separate equality below.
    const platform::SqlCondition under = platform::keyPrefix(column, key + u'-');
    const platform::SqlCondition longerKeys =
        platform::keyPrefix(QStringLiteral("o.id_tor"), key + u'-');
    // The same ownership test as for the key itself, turned on a longer key `o.id_tor`: the row is
    // that key, or starts with it and "-".
    const QString inSpaceOfLonger =
        QStringLiteral("(%1 = o.id_tor OR (substr(%1, 1, length(o.id_tor) + 1) COLLATE NOCASE) "
                       "= o.id_tor || '-')")
            .arg(column);
    // For the key "A" the number bound is 2: a rival key must be longer than "A-" and have "A-" as
    // its first two characters. An event "A-Nacional-100" is then left out if "A-Nacional" is
    // stored, and kept if it is not. The values must stay in the order of the question marks: key,
    // prefix range, range of longer keys, the length twice, key with "-". `column` is unqualified
    // inside the subquery, so it means the outer row only while `torneo` has no column of that
    // name.
    return {QStringLiteral("((%1 = ? COLLATE NOCASE OR %2) AND NOT EXISTS (SELECT 1 FROM torneo "
                           "o WHERE %3 AND length(o.id_tor) > ? AND (substr(o.id_tor, 1, ?) "
                           "COLLATE NOCASE) = ? AND %4))")
                .arg(column, under.sql, longerKeys.sql, inSpaceOfLonger),
            QVariantList{key} + under.params + longerKeys.params +
                QVariantList{key.size() + 1, key.size() + 1, key + u'-'}};
}

QVariant nullWhenEmpty(const QString& text)
{
    // An invalid QVariant is bound as Null, so an empty total is stored as Null and not as empty
    // text.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString flag(bool on)
{
    return on ? QStringLiteral("X") : QStringLiteral("-");
}

// Runs a change of the rows of one tournament in one transaction; an empty key is
// refused, since it would match every row.
bool changeTournamentRows(std::initializer_list<QString> keys, QString* error,
                          const std::function<bool(QString*)>& work)
{
    return platform::inKeyedTransaction(keys, emptyKeyRefused(), work, error);
}

// The same statement on each table ("%1" stands for the table's name).
bool execOnTables(const QStringList& tables, const QString& sqlTemplate, const QVariantList& params,
                  QString* why)
{
    // Stops at the first table that refuses, with the earlier ones already changed, so it has to
    // run inside a transaction.
    for (const QString& table : tables)
        if (!platform::execSql(sqlTemplate.arg(quoteIdentifier(table)), params, why))
            return false;
    return true;
}

// Two entries of one athlete in one event that the repair would give the same key (one
// of them recorded without a tournament): described in words, or nothing.
std::optional<QString> twinEntry(const QString& table, const platform::SqlCondition& prefix)
{
    if (table == QLatin1String("posta_tor_atl"))
        return std::nullopt; // relay teams have no athlete column and no unique key
    QSqlQuery q(platform::Database::connection());
    // Grouping by event and athlete leaves out `id_tor`, because the repair is about to make that
    // column equal in all these rows. LIMIT 1: one pair is enough to stop the repair and to name
    // in the notice.
    const QString sql = QStringLiteral("SELECT id_atl, id_pru FROM %1 WHERE %2 "
                                       "GROUP BY id_pru, id_atl HAVING count(*) > 1 LIMIT 1")
                            .arg(quoteIdentifier(table), prefix.sql);
    // A query that fails counts as no twin; the UPDATE that follows in the repair then decides.
    if (!platform::prepare(q, sql, prefix.params) || !q.exec() || !q.next())
        return std::nullopt;
    return shell::Rut_Traducir_Con(
        QString::fromUtf8("el atleta %1 está inscripto dos veces en la prueba %2 (una de las "
                          "inscripciones no tiene torneo)"),
        {q.value(0).toString(), q.value(1).toString()});
}

} // namespace

const QStringList& entryTables()
{
    // One more table than `eventTables`: `combinadas_tor_atl` has no event table of its own. The
    // others are the event table's name with "_tor_atl" added.
    static const QStringList tables{"Campo_a_Traves_tor_atl", "lanzamiento_tor_atl",
                                    "marathon_tor_atl",       "marcha_tor_atl",
                                    "obstaculo_tor_atl",      "posta_tor_atl",
                                    "salto_tor_atl",          "velocidad_medio_fondo_fondo_tor_atl",
                                    "combinadas_tor_atl",     "prueba_de_calle_tor_atl"};
    return tables;
}

const QStringList& eventTables()
{
    static const QStringList tables{
        "Campo_a_Traves", "lanzamiento", "marathon", "marcha",
        "obstaculo",      "posta",       "salto",    "velocidad_medio_fondo_fondo",
        "prueba_de_calle"};
    return tables;
}

const QStringList& timedEventTables()
{
    // The event tables without `lanzamiento` and `salto`. The repair selects `crono` from the
    // tables listed here, so a table without that column would make it fail.
    static const QStringList tables{"Campo_a_Traves", "marathon", "marcha",
                                    "obstaculo",      "posta",    "velocidad_medio_fondo_fondo",
                                    "prueba_de_calle"};
    return tables;
}

bool placeCodeInUse(const QString& lugar)
{
    // Only rows with Automatico "X" count, which is what `writeTournament` stores in the rows it
    // writes.
    return platform::scalar(QStringLiteral("SELECT 1 FROM torneo WHERE lugar = ? "
                                           "AND Automatico = 'X' LIMIT 1"),
                            {lugar})
        .has_value();
}

std::optional<QString> keyOwnerName(const QString& key, const QString& ownKey)
{
    // Null and empty differ here: the default `ownKey` is null and looks at all rows, while an
    // empty but non-null one takes the second query.
    const auto name =
        ownKey.isNull()
            ? platform::scalar(QStringLiteral("SELECT nombre FROM torneo WHERE id_tor = ?"), {key})
            : platform::scalar(
                  QStringLiteral("SELECT nombre FROM torneo WHERE id_tor = ? AND id_tor <> ?"),
                  {key, ownKey});
    if (!name)
        return std::nullopt;
    // A stored tournament without a name gives an empty text, not nothing, so the key still counts
    // as taken.
    return name->toString();
}

std::optional<QString> storedProgramme(const QString& key, QString* error)
{
    const auto programme = platform::scalar(
        QStringLiteral("SELECT Prueba_del_Torneo FROM torneo WHERE id_tor = ?"), {key}, error);
    if (!programme) {
        // A reason already given by the query is kept; the "no existe" text is used only when
        // there is none.
        if (error && error->isEmpty())
            *error = QStringLiteral("El torneo no existe en la base de datos");
        return std::nullopt;
    }
    return programme->toString();
}

bool writeProgramme(const QString& key, const QString& programme, QString* error)
{
    // One line an event: only a catalogue of tens of thousands of events could pass it.
    if (!platform::schema::fitsStored(u"torneo", u"Prueba_del_Torneo", programme)) {
        if (error)
            *error = shell::Rut_Traducir_Con(
                QString::fromUtf8("el programa de pruebas del torneo pasaría de %1 caracteres"),
                {platform::workbook::messages::countText(platform::schema::kStoredMemo)});
        return false;
    }
    return platform::execSqlOneRow(
        QStringLiteral("UPDATE torneo SET Prueba_del_Torneo = ? WHERE id_tor = ?"),
        {programme, key}, error);
}

bool writeTournament(const Tournament& t, const QString* storedKey, QString* error)
{
    // `columns` and `values` are matched by position alone. A column added, removed or moved here
    // needs the same change in `values`.
    const QStringList columns{"id_tor",
                              "nombre",
                              "lugar",
                              "pais",
                              "inicio",
                              "fin",
                              "organiza",
                              "fiscaliza",
                              "mayores",
                              "juveniles",
                              "menores",
                              "cadetes",
                              "Infantiles",
                              "pre_infantiles",
                              "total_masculino",
                              "total_femenino",
                              "tipo_nivel",
                              "tipo_equipo",
                              "Automatico",
                              "pista_cubierta",
                              "Prueba_del_Torneo",
                              "Sub_23",
                              "archivo",
                              "otr",
                              "web",
                              "email",
                              "controlpista",
                              "atletas_x_prueba",
                              "wma"};
    QVariantList values{t.id_tor,
                        t.nombre,
                        t.lugar,
                        t.pais,
                        t.inicio,
                        t.fin,
                        t.organiza,
                        t.fiscaliza,
                        flag(t.mayores),
                        flag(t.juveniles),
                        flag(t.menores),
                        flag(t.cadetes),
                        flag(t.infantiles),
                        flag(t.preInfantiles),
                        nullWhenEmpty(t.total_masculino),
                        nullWhenEmpty(t.total_femenino),
                        t.tipo_nivel,
                        t.tipo_equipo,
                        QStringLiteral("X"),
                        flag(t.pistaCubierta),
                        t.Pruebas,
                        flag(t.sub23),
                        t.archivo,
                        flag(t.otr),
                        t.web,
                        t.email,
                        t.controlpista,
                        t.atletas_x_prueba.isEmpty() ? QVariant()
                                                     : QVariant(t.atletas_x_prueba.toInt()),
                        flag(t.wma)};

    // Must come before the statement runs: `toInt` above turns unreadable text into 0, which would
    // otherwise be stored as a limit. Nine digits at most, 999999999, also stay within an int.
    if (const auto bad = checkAthleteLimit(t.atletas_x_prueba)) {
        if (error)
            *error = *bad;
        return false;
    }
    QString sql;
    if (!storedKey) {
        sql = QStringLiteral("INSERT INTO torneo (%1) VALUES (%2)")
                  .arg(columns.join(QLatin1String(", ")),
                       QStringList(columns.size(), QStringLiteral("?")).join(QLatin1String(", ")));
    } else {
        // `id_tor` is among the columns set, so this UPDATE can change the key itself. The row is
        // therefore found by the old key, added as the last value for the WHERE.
        QStringList sets;
        for (const QString& c : columns)
            sets << c + QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE torneo SET %1 WHERE id_tor = ?")
                  .arg(sets.join(QLatin1String(", ")));
        values << *storedKey;
    }
    return platform::execSqlOneRow(sql, values, error);
}

bool renameTournamentKey(const QString& oldKey, const QString& newKey, QString* error)
{
    // A longer tournament key lengthens every event key under it: none may pass what any
    // writer stores in a key.
    const auto renamed = [&](const KeyedRow& r, QString* why) -> std::optional<QString> {
        // An entry may carry the tournament's `id_tor` while its event lies outside the key's
        // space; its `id_pru` then stays and only `id_tor` changes.
        const QString id_pru = withNewPrefix(r.id_pru, oldKey, newKey);
        const auto tooLong = eventKeyOverBound(id_pru, id_pru);
        if (!tooLong)
            return id_pru;
        *why = tooLong->translated();
        return std::nullopt;
    };
    return changeTournamentRows({oldKey, newKey}, error, [&](QString* why) {
        std::vector<KeyedRow> rows;
        // Entries are found by `id_tor` here, whatever their event key says; the second pass finds
        // rows by event key instead.
        for (const QString& table : entryTables()) {
            if (!selectRows(table, {QStringLiteral("id_tor = ?"), {oldKey}}, rows, why))
                return false;
            for (const KeyedRow& r : rows) {
                const auto id_pru = renamed(r, why);
                if (!id_pru ||
                    !platform::execSql(
                        QStringLiteral("UPDATE %1 SET id_tor = ?, id_pru = ? WHERE rowid = ?")
                            .arg(quoteIdentifier(table)),
                        {newKey, *id_pru, r.rowid}, why))
                    return false;
            }
        }
        // Combined-event entries have no event table: the rows left under the old
        // prefix (recorded under another tournament key) follow the events.
        const QStringList prefixed = eventTables() + QStringList{"combinadas_tor_atl"};
        for (const QString& table : prefixed) {
            if (!selectRows(table, ownRows(QStringLiteral("id_pru"), oldKey), rows, why))
                return false;
            for (const KeyedRow& r : rows) {
                const auto id_pru = renamed(r, why);
                if (!id_pru ||
                    !platform::execSql(QStringLiteral("UPDATE %1 SET id_pru = ? WHERE rowid = ?")
                                           .arg(quoteIdentifier(table)),
                                       {*id_pru, r.rowid}, why))
                    return false;
            }
        }
        return true;
    });
}

bool deleteTournament(const QString& key, QString* error)
{
    return changeTournamentRows({key}, error, [&](QString* why) {
        const auto prefix = ownRows(QStringLiteral("id_pru"), key);
        // The key comes first in the values because `id_tor = ?` stands before the prefix
        // condition. The `torneo` row goes last and must be exactly one, so deleting a key that
        // has no tournament fails.
        return execOnTables(entryTables(),
                            QStringLiteral("DELETE FROM %1 WHERE id_tor = ? OR ") + prefix.sql,
                            QVariantList{key} + prefix.params, why) &&
               execOnTables(eventTables(), QStringLiteral("DELETE FROM %1 WHERE ") + prefix.sql,
                            prefix.params, why) &&
               platform::execSqlOneRow(QStringLiteral("DELETE FROM torneo WHERE id_tor = ?"), {key},
                                       why);
    });
}

bool repairTournamentRows(const QString& key, QString* error)
{
    return changeTournamentRows({key}, error, [&](QString* why) {
        const auto prefix = ownRows(QStringLiteral("id_pru"), key);
        // The database's own text would mean nothing to the secretary: the reason names
        // the table the change stopped at.
        const auto refused = [why](const QString& table) {
            if (why)
                *why = shell::Rut_Traducir_Con(
                    QString::fromUtf8("la base de datos no aceptó el cambio en la tabla %1"),
                    {table});
            return false;
        };
        // The order matters. The DELETE compares with `<>`, which is not true for Null, so entries
        // without a tournament survive it. `twinEntry` then looks for survivors that duplicate an
        // entry of this tournament, and only after that does the UPDATE give them all the same
        // `id_tor`.
        for (const QString& table : entryTables()) {
            // Entries of this tournament's events recorded under another tournament.
            if (!platform::execSql(
                    QStringLiteral("DELETE FROM %1 WHERE ").arg(quoteIdentifier(table)) +
                        prefix.sql + QStringLiteral(" AND id_tor <> ?"),
                    prefix.params + QVariantList{key}))
                return refused(table);
            if (const auto twin = twinEntry(table, prefix)) {
                if (why)
                    *why = *twin;
                return false;
            }
            if (!platform::execSql(
                    QStringLiteral("UPDATE %1 SET id_tor = ? WHERE ").arg(quoteIdentifier(table)) +
                        prefix.sql,
                    QVariantList{key} + prefix.params))
                return refused(table);
        }
        std::vector<KeyedRow> rows;
        for (const QString& table : timedEventTables()) {
            // No error text is asked for, since `refused` gives the reason by table name.
            if (!selectRows(table, prefix, rows, nullptr, QStringLiteral("crono")))
                return refused(table);
            for (const KeyedRow& r : rows) {
                const QString crono = timingFromEventKey(r.id_pru, r.extra);
                // Writes only real changes: a key containing "Manual" with `crono` "Electronico"
                // is updated, while a key that names no timing gives back `r.extra` and leaves the
                // row alone, a Null `crono` included.
                if (crono != r.extra &&
                    !platform::execSql(QStringLiteral("UPDATE %1 SET crono = ? WHERE rowid = ?")
                                           .arg(quoteIdentifier(table)),
                                       {crono, r.rowid}))
                    return refused(table);
            }
        }
        return true;
    });
}

shell::FilledText repairFailuresNotice(const std::vector<RepairFailure>& failures)
{
    // Two failures read "A: reason; B: reason". An empty list would still give the sentence, with
    // nothing after its colon.
    QStringList lines;
    for (const RepairFailure& f : failures)
        lines << f.name + QStringLiteral(": ") + f.reason;
    // The names and reasons go in after the look-up: they keep their case.
    return {QStringLiteral("No se pudieron reparar estos torneos: %1"),
            {lines.join(QStringLiteral("; "))}};
}

} // namespace tournaments
