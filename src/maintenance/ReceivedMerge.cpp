#include "maintenance/ReceivedMerge.h"

#include "shell/Translation.h"

#include "maintenance/ForeignFile.h"
#include "maintenance/ReceivedBounds.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include "platform/text/CaseFold.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <sqlite3.h>

namespace maintenance {
namespace {

const QString kReceived = QStringLiteral("received");
const QString kMergedTournaments = QStringLiteral("temp.merged_tournaments");

QString stepText(int step)
{
    return QStringLiteral(" %1 / 21").arg(step);
}

// What the merge's own SQL functions know: the tournaments this merge adds, folded as
// the database compares keys, and the local columns of the step being inserted, with the
// value refused as too long, if one was.
struct MergeContext {
    QSet<QString> merged;
    QString table;
    QStringList columns;
    std::optional<ValueTooLong> tooLong;
};

// received_event(id_pru): 1 when the key is the key of a tournament this merge adds or
// begins with one and "-". The keys that could own it are the key itself and each part
// of it before a "-", each found by equality: the time of a row does not grow with the
// number of tournaments (nested keys are refused, so at most one owns it).
void receivedEvent(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto* c = static_cast<const MergeContext*>(sqlite3_user_data(ctx));
    bool owned = false;
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const QString key = platform::folded(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                              sqlite3_value_bytes(argv[0])));
        owned = c->merged.contains(key);
        for (qsizetype at = key.indexOf(u'-'); !owned && at >= 0; at = key.indexOf(u'-', at + 1))
            owned = c->merged.contains(key.left(at));
    }
    sqlite3_result_int(ctx, owned ? 1 : 0);
}

// Whether a value fits `limit` characters as the local column counts them: its text as a
// text column stores it (a number's digits), a Null or a BLOB taken as fitting.
bool valueFits(sqlite3_value* value, int limit)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_TEXT:
        return platform::schema::fitsLength(
            QByteArrayView(sqlite3_value_text(value), sqlite3_value_bytes(value)), limit);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        // Read as text on a copy: the value inserted keeps its own type.
        sqlite3_value* copy = sqlite3_value_dup(value);
        const bool fits =
            !copy ||
            platform::schema::fitsLength(
                QByteArrayView(sqlite3_value_text(copy), sqlite3_value_bytes(copy)), limit);
        sqlite3_value_free(copy);
        return fits;
    }
    default:
        return true;
    }
}

// received_length(value, limit, column, row): the value, when it fits its column's limit;
// else the statement fails and the context says which column of which table, and the row.
void receivedLength(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto* c = static_cast<MergeContext*>(sqlite3_user_data(ctx));
    const int limit = sqlite3_value_int(argv[1]);
    if (valueFits(argv[0], limit)) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    c->tooLong = ValueTooLong{c->table, c->columns.value(sqlite3_value_int(argv[2])),
                              sqlite3_value_int64(argv[3]), limit};
    sqlite3_result_error(ctx, "valor demasiado largo", -1);
}

// received_fits(value, limit): 1 when the value fits, as above.
void receivedFits(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_result_int(ctx, valueFits(argv[0], sqlite3_value_int(argv[1])) ? 1 : 0);
}

QStringList receivedColumns(QSqlDatabase db, const QString& table)
{
    QStringList names;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA %1.table_info(%2)")
                   .arg(kReceived, platform::quoteIdentifier(table))))
        while (q.next())
            names << q.value(1).toString();
    return names;
}

// A local column as the merge copies into it: its name and whether it has text affinity
// (the engine's rule: a declared type naming CHAR, CLOB or TEXT), or else the type a
// received BLOB is cast to (empty: kept as it is).
struct LocalColumn {
    QString name;
    bool text = false;
    QString castTo;
    int limit = platform::schema::kMemo; // the most characters it takes (storedBound)
};

std::vector<LocalColumn> localColumns(QSqlDatabase db, const QString& table)
{
    std::vector<LocalColumn> columns;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA main.table_info(%1)").arg(platform::quoteIdentifier(table))))
        return columns;
    while (q.next()) {
        const QString type = q.value(2).toString().toUpper();
        LocalColumn c{q.value(1).toString(),
                      false,
                      {},
                      platform::schema::storedBound(table, q.value(1).toString())
                          .value_or(platform::schema::kMemo)};
        if (type.contains(QLatin1String("INT")))
            c.castTo = QStringLiteral("INTEGER");
        else if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
                 type.contains(QLatin1String("TEXT")))
            c.text = true;
        else if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
            c.castTo.clear();
        else if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
                 type.contains(QLatin1String("DOUB")))
            c.castTo = QStringLiteral("REAL");
        else
            c.castTo = QStringLiteral("NUMERIC");
        columns.push_back(c);
    }
    return columns;
}

// Conditions on a received row `r` of a step, and the statements built of them.
struct StepSql {
    const MergeStep& step;
    std::vector<LocalColumn> columns; // local columns present on both sides

    QString column(const QString& alias, const QString& name) const
    {
        return alias + u'.' + platform::quoteIdentifier(name);
    }
    QString inScope() const
    {
        return step.scope == MergeStep::Tournaments ? QStringLiteral("r.vivo LIKE 'S'")
                                                    : QStringLiteral("1");
    }
    QString keyed() const
    {
        QStringList parts;
        for (int i = 0; i < step.required; ++i)
            parts << QStringLiteral("coalesce(%1, '') <> ''").arg(column("r", step.key[i]));
        return parts.join(QStringLiteral(" AND "));
    }
    // Keys are text (an optional relay member may be Null); a text column takes no BLOB.
    QString typed() const
    {
        QStringList parts;
        for (int i = 0; i < step.key.size(); ++i)
            parts << (i < step.required ? QStringLiteral("typeof(%1) = 'text'")
                                        : QStringLiteral("typeof(%1) IN ('text', 'null')"))
                         .arg(column("r", step.key[i]));
        for (const LocalColumn& c : columns)
            if (c.text && !step.key.contains(c.name, Qt::CaseInsensitive))
                parts << QStringLiteral("typeof(%1) <> 'blob'").arg(column("r", c.name));
        return parts.join(QStringLiteral(" AND "));
    }
    // The tournament's own key space (inKeySpace): an event by its key, whose owning
    // tournament is looked up among those this merge adds (received_event); an entry by
    // its own event key against the tournament of its `id_tor`, found by the index of the
    // merged keys.
    QString belongs() const
    {
        switch (step.scope) {
        case MergeStep::Events:
            return QStringLiteral("received_event(r.id_pru)");
        case MergeStep::Entries:
            return QStringLiteral("r.id_tor COLLATE NOCASE IN (SELECT id FROM %1) AND "
                                  "(r.id_pru = r.id_tor COLLATE NOCASE OR (substr(r.id_pru, 1, "
                                  "length(r.id_tor) + 1) COLLATE NOCASE) = r.id_tor || '-')")
                .arg(kMergedTournaments);
        default:
            return QStringLiteral("1");
        }
    }
    // A key part as compared: the local column's collation (the program's NOCASE), an
    // empty relay member equal to a Null one.
    QString keyPart(const QString& alias, int i) const
    {
        const QString c = column(alias, step.key[i]);
        return i < step.required ? c : QStringLiteral("(coalesce(%1, '') COLLATE NOCASE)").arg(c);
    }
    QString stored() const
    {
        QStringList parts;
        for (int i = 0; i < step.key.size(); ++i)
            parts << keyPart("l", i) + QStringLiteral(" = ") + keyPart("r", i);
        return QStringLiteral("EXISTS (SELECT 1 FROM main.%1 l WHERE %2)")
            .arg(platform::quoteIdentifier(step.table), parts.join(QStringLiteral(" AND ")));
    }
    // The first received row of each key; the later ones count as present.
    QString firstOfKey() const
    {
        QStringList parts;
        for (int i = 0; i < step.key.size(); ++i)
            parts << QStringLiteral("(coalesce(%1, '') COLLATE NOCASE)")
                         .arg(platform::quoteIdentifier(step.key[i]));
        return QStringLiteral("r.rowid IN (SELECT min(rowid) FROM %1.%2 GROUP BY %3)")
            .arg(kReceived, platform::quoteIdentifier(step.table), parts.join(u','));
    }
    // A received value as the local column takes it: a BLOB cast to a numeric column's
    // type (a text column takes none: typed() leaves its row out), a text held to the
    // column's limit (valueOverLimit).
    QString source(int i) const
    {
        const LocalColumn& c = columns[size_t(i)];
        const QString r = column("r", c.name);
        if (const QString checked = valueOverLimit(c, i); !checked.isEmpty())
            return checked;
        if (c.castTo.isEmpty())
            return r;
        return QStringLiteral("CASE WHEN typeof(%1) = 'blob' THEN CAST(%1 AS %2) ELSE %1 END")
            .arg(r, c.castTo);
    }
    // The one place where a received value's length is held against its column's stored
    // bound (what every writer of this program holds to): in the merge's own read of the
    // rows a step takes, so that a value over it fails the insert and rolls the whole
    // merge back, with no pass of its own. Empty for a number column.
    QString valueOverLimit(const LocalColumn& c, int i) const
    {
        if (!c.text || c.limit < 0)
            return {};
        return QStringLiteral("received_length(%1, %2, %3, r.rowid)")
            .arg(column("r", c.name))
            .arg(c.limit)
            .arg(i);
    }
    QString from() const
    {
        return QStringLiteral(" FROM %1.%2 r WHERE ")
            .arg(kReceived, platform::quoteIdentifier(step.table));
    }
    // The rows of the step's table counted in one pass: all of them, and of those in
    // scope the ones without a key, with a key of another type, and those that belong
    // (taken unless their key is stored or repeated).
    QString counts() const
    {
        const QString keyedRow = inScope() + " AND " + keyed();
        return QStringLiteral("SELECT count(*), count(*) FILTER (WHERE %1 AND NOT (%2)), "
                              "count(*) FILTER (WHERE %3 AND NOT (%4)), count(*) FILTER (WHERE "
                              "%3 AND %4 AND %5) FROM %6.%7 r")
            .arg(inScope(), keyed(), keyedRow, typed(), belongs(), kReceived,
                 platform::quoteIdentifier(step.table));
    }
    QString taken() const
    {
        return QStringList{
            inScope(), keyed(), typed(), belongs(), QStringLiteral("NOT ") + stored(), firstOfKey()}
            .join(QStringLiteral(" AND "));
    }
};

bool stopWith(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// The tournaments this merge adds, as received_event() finds them.
bool rememberMerged(QSqlDatabase db, MergeContext& context, QString* error)
{
    QSqlQuery q(db);
    if (!q.exec("SELECT id FROM " + kMergedTournaments))
        return stopWith(error, platform::refusalOf(q));
    while (q.next())
        context.merged.insert(platform::folded(q.value(0).toString()));
    return true;
}

// Received live tournaments whose keys nest with a stored key or with each other would
// share rows: the merge refuses them (the receive refuses them before any question).
bool refuseNestedKeys(QSqlDatabase db, QString* error)
{
    QStringList received, stored;
    QSqlQuery q(db);
    if (!q.exec("SELECT id FROM " + kMergedTournaments))
        return stopWith(error, platform::refusalOf(q));
    while (q.next())
        received << q.value(0).toString();
    if (!q.exec(QStringLiteral("SELECT id_tor FROM main.torneo")))
        return stopWith(error, platform::refusalOf(q));
    while (q.next())
        stored << q.value(0).toString();
    if (const auto nested = nestedTournamentKeys(received, stored))
        return stopWith(error, QStringLiteral("las claves de torneo %1 y %2 se superponen")
                                   .arg(nested->first, nested->second));
    return true;
}

bool runStep(QSqlDatabase db, const MergeStep& step, MergeContext& context, TableCount& count,
             QString* error)
{
    const QStringList received = receivedColumns(db, step.table);
    StepSql s{step, {}};
    for (const LocalColumn& local : localColumns(db, step.table))
        if (received.contains(local.name, Qt::CaseInsensitive))
            s.columns.push_back(local);
    for (const QString& k : step.key)
        if (std::none_of(s.columns.begin(), s.columns.end(), [&](const LocalColumn& c) {
                return c.name.compare(k, Qt::CaseInsensitive) == 0;
            })) {
            count.missing = true;
            return true;
        }
    QSqlQuery counted(db);
    if (!counted.exec(s.counts()) || !counted.next())
        return stopWith(error, platform::refusalOf(counted));
    const int total = counted.value(0).toInt(), eligible = counted.value(3).toInt();
    count.emptyKey = counted.value(1).toInt();
    count.wrongType = counted.value(2).toInt();
    // Tournaments out of scope (not "vivo") are left out too.
    count.leftOut = total - count.emptyKey - count.wrongType - eligible;
    counted.finish();
    if (step.scope == MergeStep::Tournaments &&
        (!platform::execSql(db,
                            "INSERT INTO " + kMergedTournaments + " (id) SELECT r.id_tor" +
                                s.from() + s.taken(),
                            {}, error) ||
         !refuseNestedKeys(db, error) || !rememberMerged(db, context, error)))
        return false;
    QStringList targets, sources;
    context.table = step.table;
    context.columns.clear();
    for (int i = 0; i < int(s.columns.size()); ++i) {
        targets << platform::quoteIdentifier(s.columns[size_t(i)].name);
        sources << s.source(i);
        context.columns << s.columns[size_t(i)].name;
    }
    QSqlQuery insert(db);
    if (!platform::prepare(insert,
                           QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3")
                                   .arg(platform::quoteIdentifier(step.table), targets.join(u','),
                                        sources.join(u',')) +
                               s.from() + s.taken(),
                           {}, error))
        return false;
    if (!insert.exec())
        return stopWith(error, platform::refusalOf(insert));
    count.added = insert.numRowsAffected();
    count.present = eligible - count.added;
    return true;
}

bool runSteps(QSqlDatabase db, MergeContext& context, MergeOutcome& outcome,
              const MergeProgress& progress, QString* error)
{
    if (!platform::execSql(db,
                           "CREATE TEMP TABLE IF NOT EXISTS merged_tournaments "
                           "(id TEXT COLLATE NOCASE PRIMARY KEY)",
                           {}, error) ||
        !platform::execSql(db, "DELETE FROM " + kMergedTournaments, {}, error))
        return false;
    int number = 0;
    for (const MergeStep& step : mergeSteps()) {
        const QString text = stepText(++number);
        if (progress)
            progress(text, text);
        TableCount count;
        count.table = step.table;
        if (!runStep(db, step, context, count, error)) {
            if (error)
                *error = mergedTableName(step.table) + QStringLiteral(": ") + *error;
            return false;
        }
        const int read =
            count.added + count.present + count.emptyKey + count.wrongType + count.leftOut;
        if (progress && read > 0)
            progress(text, text + QStringLiteral("  %1/ %1").arg(read));
        outcome.counts.push_back(count);
    }
    // No re-index: every row came in through the program's collation, so the working
    // file's indexes file it under the program's collation already (the received file's
    // own indexes never enter), and rebuilding a meeting-sized file's indexes takes seconds.
    return true;
}

const QString kMergeConnection = QStringLiteral("received_merge");

// The merge's own connection to the working file, with the received file attached only
// for reading under an untrusted schema, and the cancel asked by the engine as it works;
// closed (on the thread that opened it) with the object.
class MergeConnection {
public:
    MergeConnection(const QString& database, const QString& received,
                    const std::function<bool()>& cancelled, QString* error)
        : m_cancelled(cancelled)
    {
        m_db = platform::Database::openConnection(database, kMergeConnection, true, error);
        if (!m_db.isOpen())
            return;
        platform::execSql(m_db, "PRAGMA trusted_schema=OFF");
        sqlite3* handle = platform::Database::handleOf(m_db);
        // Neither is deterministic: the tournaments added grow, and a refusal is noted.
        const int flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;
        if (sqlite3_create_function_v2(handle, "received_event", 1, flags, &m_context,
                                       receivedEvent, nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_create_function_v2(handle, "received_length", 4, flags, &m_context,
                                       receivedLength, nullptr, nullptr, nullptr) != SQLITE_OK) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(handle));
            return;
        }
        if (m_cancelled)
            sqlite3_progress_handler(platform::Database::handleOf(m_db), kStepsBetweenAsks,
                                     &MergeConnection::ask, this);
        m_ok = platform::execSql(m_db, "ATTACH DATABASE ? AS " + kReceived, {readOnlyUri(received)},
                                 error);
    }
    ~MergeConnection()
    {
        if (m_db.isOpen())
            sqlite3_progress_handler(platform::Database::handleOf(m_db), 0, nullptr, nullptr);
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kMergeConnection);
    }
    MergeConnection(const MergeConnection&) = delete;
    MergeConnection& operator=(const MergeConnection&) = delete;

    bool ok() const { return m_ok; }
    bool wasCancelled() const { return m_wasCancelled; }
    QSqlDatabase db() const { return m_db; }
    MergeContext& context() { return m_context; }

private:
    static constexpr int kStepsBetweenAsks = 4000;
    static int ask(void* self)
    {
        auto* c = static_cast<MergeConnection*>(self);
        if (!c->m_wasCancelled && c->m_cancelled())
            c->m_wasCancelled = true;
        return c->m_wasCancelled ? 1 : 0;
    }

    QSqlDatabase m_db;
    MergeContext m_context;
    std::function<bool()> m_cancelled;
    bool m_ok = false;
    bool m_wasCancelled = false;
};

} // namespace

const std::vector<MergeStep>& mergeSteps()
{
    using S = MergeStep;
    static const QStringList single{"id_pru", "id_atl", "id_tor"};
    static const QStringList relay{"id_pru",   "id_tor",   "id_atl_1",
                                   "id_atl_2", "id_atl_3", "id_atl_4"};
    static const std::vector<MergeStep> steps{
        {"torneo", S::Tournaments, {"id_tor"}, 1},
        {"atleta", S::Athletes, {"id_atl"}, 1},
        {"salto", S::Events, {"id_pru"}, 1},
        {"prueba_de_calle", S::Events, {"id_pru"}, 1},
        {"posta", S::Events, {"id_pru"}, 1},
        {"obstaculo", S::Events, {"id_pru"}, 1},
        {"marcha", S::Events, {"id_pru"}, 1},
        {"marathon", S::Events, {"id_pru"}, 1},
        {"lanzamiento", S::Events, {"id_pru"}, 1},
        {"Campo_a_Traves", S::Events, {"id_pru"}, 1},
        {"velocidad_medio_fondo_fondo", S::Events, {"id_pru"}, 1},
        {"velocidad_medio_fondo_fondo_tor_atl", S::Entries, single, 3},
        {"salto_tor_atl", S::Entries, single, 3},
        {"prueba_de_calle_tor_atl", S::Entries, single, 3},
        {"Campo_a_Traves_tor_atl", S::Entries, single, 3},
        {"obstaculo_tor_atl", S::Entries, single, 3},
        {"marcha_tor_atl", S::Entries, single, 3},
        {"marathon_tor_atl", S::Entries, single, 3},
        {"lanzamiento_tor_atl", S::Entries, single, 3},
        {"combinadas_tor_atl", S::Entries, single, 3},
        {"posta_tor_atl", S::Entries, relay, 2},
    };
    return steps;
}

MergeOutcome mergeReceivedFile(const QString& path, const MergeControl& control)
{
    MergeOutcome outcome;
    const QString database =
        control.database.isEmpty() ? platform::Database::filePath() : control.database;
    {
        MergeConnection merge(database, path, control.cancelled, &outcome.error);
        QSqlDatabase db = merge.db();
        if (merge.ok() && control.own)
            control.own->writerOpened(platform::Database::handleOf(db));
        if (merge.ok()) {
            const auto live = platform::scalar(
                db, "SELECT count(*) FROM " + kReceived + ".torneo WHERE vivo LIKE 'S'", {},
                &outcome.error);
            if (live && live->toInt() == 0)
                outcome.status = MergeOutcome::NoLiveTournament;
            else if (live && platform::inTransaction(
                                 db,
                                 [&](QString* error) {
                                     return runSteps(db, merge.context(), outcome, control.progress,
                                                     error);
                                 },
                                 &outcome.error)) {
                outcome.status = MergeOutcome::Merged;
                if (control.own)
                    control.own->writerCommitted(platform::Database::handleOf(db));
            }
        }
        if (merge.wasCancelled())
            outcome.status = MergeOutcome::Cancelled;
        else if (outcome.status == MergeOutcome::Failed && merge.context().tooLong) {
            outcome.tooLong = merge.context().tooLong;
            nameOverBoundRow(platform::Database::handleOf(db), kReceived, *outcome.tooLong);
        }
        if (outcome.status != MergeOutcome::Merged)
            outcome.counts.clear();
    }
    return outcome;
}

bool registerReceivedFits(sqlite3* db)
{
    return sqlite3_create_function_v2(
               db, "received_fits", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
               nullptr, receivedFits, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString mergedTableName(const QString& table)
{
    static const QHash<QString, QString> names{
        {"torneo", "Torneos"},
        {"atleta", "Atletas"},
        {"salto", "Pruebas de saltos"},
        {"prueba_de_calle", "Pruebas de calle"},
        {"posta", "Pruebas de postas"},
        {"obstaculo", QString::fromUtf8("Pruebas de vallas y obstáculos")},
        {"marcha", "Pruebas de marcha"},
        {"marathon", "Pruebas de maratón"},
        {"lanzamiento", "Pruebas de lanzamientos"},
        {"Campo_a_Traves", QString::fromUtf8("Pruebas de campo a través")},
        {"velocidad_medio_fondo_fondo", "Pruebas de velocidad y fondo"},
        {"velocidad_medio_fondo_fondo_tor_atl", "Inscripciones en velocidad y fondo"},
        {"salto_tor_atl", "Inscripciones en saltos"},
        {"prueba_de_calle_tor_atl", "Inscripciones en pruebas de calle"},
        {"Campo_a_Traves_tor_atl", QString::fromUtf8("Inscripciones en campo a través")},
        {"obstaculo_tor_atl", QString::fromUtf8("Inscripciones en vallas y obstáculos")},
        {"marcha_tor_atl", "Inscripciones en marcha"},
        {"marathon_tor_atl", QString::fromUtf8("Inscripciones en maratón")},
        {"lanzamiento_tor_atl", "Inscripciones en lanzamientos"},
        {"combinadas_tor_atl", "Inscripciones en pruebas combinadas"},
        {"posta_tor_atl", "Equipos de postas"},
    };
    return shell::Rut_Traducir_Texto(names.value(table, table));
}

std::optional<std::pair<QString, QString>> nestedTournamentKeys(const QStringList& received,
                                                                const QStringList& stored)
{
    // Every key, folded as the database compares it; then each received key's prefixes
    // that end before a "-", and each received key as the prefix of another key.
    QHash<QString, QString> all;
    for (const QString& key : stored + received)
        all.insert(platform::folded(key), key);
    for (const QString& key : received) {
        const QString f = platform::folded(key);
        for (qsizetype at = f.indexOf(u'-'); at >= 0; at = f.indexOf(u'-', at + 1))
            if (const auto shorter = all.constFind(f.left(at)); shorter != all.constEnd())
                return std::pair(*shorter, key);
    }
    // A received key that is the prefix of a stored one: the stored key's prefixes.
    QHash<QString, QString> receivedKeys;
    for (const QString& key : received)
        receivedKeys.insert(platform::folded(key), key);
    for (const QString& key : stored) {
        const QString f = platform::folded(key);
        for (qsizetype at = f.indexOf(u'-'); at >= 0; at = f.indexOf(u'-', at + 1))
            if (const auto shorter = receivedKeys.constFind(f.left(at));
                shorter != receivedKeys.constEnd())
                return std::pair(*shorter, key);
    }
    return std::nullopt;
}

QString mergeSummary(const MergeOutcome& outcome)
{
    using shell::Rut_Traducir_Con;
    QStringList lines;
    for (const TableCount& c : outcome.counts) {
        const QString name = mergedTableName(c.table);
        if (c.missing) {
            lines << Rut_Traducir_Con(QString::fromUtf8("%1: no está en el archivo"), {name});
            continue;
        }
        if (c.added + c.present + c.emptyKey + c.leftOut == 0)
            continue;
        QStringList counts{
            Rut_Traducir_Con(QStringLiteral("%1 agregados"), {QString::number(c.added)}),
            Rut_Traducir_Con(QString::fromUtf8("%1 ya existían"), {QString::number(c.present)})};
        if (c.emptyKey > 0)
            counts << Rut_Traducir_Con(QStringLiteral("%1 sin clave"),
                                       {QString::number(c.emptyKey)});
        if (c.wrongType > 0)
            counts << Rut_Traducir_Con(QStringLiteral("%1 con valores de otro tipo"),
                                       {QString::number(c.wrongType)});
        if (c.leftOut > 0)
            counts << Rut_Traducir_Con(
                c.table == QLatin1String("torneo")
                    ? QStringLiteral("%1 no vivos")
                    : QString::fromUtf8("%1 de torneos que no se recibieron"),
                {QString::number(c.leftOut)});
        lines << name + QStringLiteral(": ") + counts.join(QStringLiteral(", "));
    }
    return lines.join(u'\n');
}

} // namespace maintenance
