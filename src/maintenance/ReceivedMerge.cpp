#include "maintenance/ReceivedMerge.h"

#include "shell/Translation.h"

#include "maintenance/ForeignFile.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace maintenance {
namespace {

const QString kReceived = QStringLiteral("received");
const QString kMergedTournaments = QStringLiteral("temp.merged_tournaments");

QString stepText(int step)
{
    return QStringLiteral(" %1 / 21").arg(step);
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

// Conditions on a received row `r` of a step, and the statements built of them.
struct StepSql {
    const MergeStep& step;
    QStringList columns; // local names, present on both sides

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
    QString belongs() const
    {
        switch (step.scope) {
        case MergeStep::Events:
            return QStringLiteral("EXISTS (SELECT 1 FROM %1 t WHERE t.id = r.id_pru OR "
                                  "(substr(r.id_pru, 1, length(t.id) + 1) COLLATE NOCASE) = "
                                  "t.id || '-')")
                .arg(kMergedTournaments);
        case MergeStep::Entries:
            return QStringLiteral("EXISTS (SELECT 1 FROM %1 t WHERE t.id = r.id_tor)")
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
    QString from() const
    {
        return QStringLiteral(" FROM %1.%2 r WHERE ")
            .arg(kReceived, platform::quoteIdentifier(step.table));
    }
    QString count(const QString& where) const
    {
        return QStringLiteral("SELECT count(*)") + from() + where;
    }
    QString taken() const
    {
        return QStringList{inScope(), keyed(), belongs(), QStringLiteral("NOT ") + stored(),
                           firstOfKey()}
            .join(QStringLiteral(" AND "));
    }
};

bool countOf(QSqlDatabase db, const QString& sql, int& n, QString* error)
{
    const auto v = platform::scalar(db, sql, {}, error);
    if (!v)
        return false;
    n = v->toInt();
    return true;
}

bool runStep(QSqlDatabase db, const MergeStep& step, TableCount& count, QString* error)
{
    const QStringList received = receivedColumns(db, step.table);
    QStringList columns;
    for (const QString& local : platform::schema::existingColumns(db, step.table))
        if (received.contains(local, Qt::CaseInsensitive))
            columns << local;
    for (const QString& k : step.key)
        if (!columns.contains(k, Qt::CaseInsensitive)) {
            count.missing = true;
            return true;
        }
    const StepSql s{step, columns};
    int all = 0, eligible = 0;
    if (!countOf(db, s.count(s.inScope()), all, error) ||
        !countOf(db, s.count(s.inScope() + " AND NOT (" + s.keyed() + ")"), count.emptyKey,
                 error) ||
        !countOf(db, s.count(s.inScope() + " AND " + s.keyed() + " AND " + s.belongs()), eligible,
                 error))
        return false;
    count.leftOut = all - count.emptyKey - eligible;
    if (step.scope == MergeStep::Tournaments) {
        int total = 0;
        if (!countOf(db, s.count("1"), total, error))
            return false;
        count.leftOut += total - all;
        if (!platform::execSql(db,
                               "INSERT INTO " + kMergedTournaments + " (id) SELECT r.id_tor" +
                                   s.from() + s.taken(),
                               {}, error))
            return false;
    }
    QStringList targets, sources;
    for (const QString& c : columns) {
        targets << platform::quoteIdentifier(c);
        sources << s.column("r", c);
    }
    QSqlQuery insert(db);
    if (!platform::prepare(insert,
                           QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3")
                                   .arg(platform::quoteIdentifier(step.table), targets.join(u','),
                                        sources.join(u',')) +
                               s.from() + s.taken(),
                           {}, error))
        return false;
    if (!insert.exec()) {
        if (error)
            *error = insert.lastError().text();
        return false;
    }
    count.added = insert.numRowsAffected();
    count.present = eligible - count.added;
    return true;
}

bool runSteps(QSqlDatabase db, MergeOutcome& outcome, const MergeProgress& progress, QString* error)
{
    if (!platform::execSql(db,
                           "CREATE TEMP TABLE IF NOT EXISTS merged_tournaments "
                           "(id TEXT COLLATE NOCASE)",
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
        if (!runStep(db, step, count, error)) {
            if (error)
                *error = mergedTableName(step.table) + QStringLiteral(": ") + *error;
            return false;
        }
        const int read = count.added + count.present + count.emptyKey + count.leftOut;
        if (progress && read > 0)
            progress(text, text + QStringLiteral("  %1/ %1").arg(read));
        outcome.counts.push_back(count);
    }
    // No re-index: every row came in through this connection, so the working file's
    // indexes file it under the program's collation already (the received file's own
    // indexes never enter), and rebuilding a meeting-sized file's indexes takes seconds.
    return true;
}

// The received file attached only for reading, with an untrusted schema, for the life of
// the object.
class Attached {
public:
    Attached(QSqlDatabase db, const QString& path, QString* error) : m_db(db)
    {
        m_trusted = platform::scalar(db, "PRAGMA trusted_schema").value_or(1).toInt() != 0;
        platform::execSql(db, "PRAGMA trusted_schema=OFF");
        m_ok =
            platform::execSql(db, "ATTACH DATABASE ? AS " + kReceived, {readOnlyUri(path)}, error);
    }
    ~Attached()
    {
        if (m_ok)
            platform::execSql(m_db, "DETACH DATABASE " + kReceived);
        platform::execSql(m_db, "DROP TABLE IF EXISTS " + kMergedTournaments);
        if (m_trusted)
            platform::execSql(m_db, "PRAGMA trusted_schema=ON");
    }
    bool ok() const { return m_ok; }

private:
    QSqlDatabase m_db;
    bool m_ok = false;
    bool m_trusted = true;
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

MergeOutcome mergeReceivedFile(const QString& path, const MergeProgress& progress)
{
    MergeOutcome outcome;
    QSqlDatabase db = platform::Database::connection();
    const Attached attached(db, path, &outcome.error);
    if (!attached.ok())
        return outcome;
    const auto live =
        platform::scalar(db, "SELECT count(*) FROM " + kReceived + ".torneo WHERE vivo LIKE 'S'",
                         {}, &outcome.error);
    if (!live)
        return outcome;
    if (live->toInt() == 0) {
        outcome.status = MergeOutcome::NoLiveTournament;
        return outcome;
    }
    if (platform::inTransaction(
            db, [&](QString* error) { return runSteps(db, outcome, progress, error); },
            &outcome.error))
        outcome.status = MergeOutcome::Merged;
    else
        outcome.counts.clear();
    return outcome;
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
