/*
 * Writes a reduced copy of the working database to a file of its own. The copy is built under a
 * partial name next to the target, with the working file attached to the same connection, so that
 * plain INSERT ... SELECT statements move the rows. Tables without a step are copied whole first,
 * then the plan's steps run in order inside the same transaction. After the commit the copy is
 * compacted, detached from the working file, closed and renamed onto the target, so an existing
 * target is not touched until the new file is complete.
 */
#include "exchange/ReducedCopy.h"

#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/seams/Seams.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "spreadsheets/TournamentRoster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlQuery>
#include <filesystem>
#include <sqlite3.h>

namespace exchange {
namespace {

using platform::quoteIdentifier;

const QString kCopyConnection = QStringLiteral("velmarok_reduced_copy");
const QString& kLive = kWorkingFile;

// An empty function means no replacement, and compact() then runs the engine's own VACUUM.
Compaction& compactionReplacement()
{
    static Compaction replacement;
    return replacement;
}

// The path as the file system resolves it, also for a file not yet there.
QString canonical(const QString& path)
{
    // canonicalFilePath() gives an empty string for a file that does not exist, so for a new file
    // the folder is resolved and the name put back. Two spellings of one place, such as a path
    // through a linked folder, then compare equal.
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
}

// The empty suffix is the file itself. The companions must go with it, because SQLite would take a
// journal left from an earlier run as belonging to a new file of the same name.
void removeWithCompanions(const QString& file)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
}

// The working database's tables in the order they were made.
bool liveTables(QStringList& names, QString* error)
{
    // The underscore is escaped because LIKE reads a bare one as any character; only the engine's
    // own sqlite_ tables are meant. `error` must not be null here, whereas failed() accepts null.
    QSqlQuery q(platform::Database::connection());
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                               "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"))) {
        *error = platform::refusalOf(q);
        return false;
    }
    while (q.next())
        names << q.value(0).toString();
    return true;
}

// Ignores case, as SQLite does for table names. The result points into `plan` and is valid only as
// long as the plan is.
const CopyStep* stepOf(const CopyPlan& plan, const QString& table)
{
    for (const CopyStep& s : plan.steps)
        if (s.table.compare(table, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// Owns the connection to the partial file for one copy. The calls go build(), compact(), finish(),
// because VACUUM and DETACH cannot run until the transaction of build() has ended. The plan is
// held by reference and must outlive the builder.
class CopyBuilder {
public:
    CopyBuilder(const CopyPlan& plan, QString part) : m_plan(plan), m_part(std::move(part)) {}
    ~CopyBuilder() { close(); }

    bool build(QString* error)
    {
        if (!open(error))
            return false;
        // Begun only after open(), since SQLite does not allow ATTACH, or a change of journal
        // mode, inside a transaction.
        platform::Transaction tx(m_db);
        if (!tx.isActive())
            return failed(error,
                          shell::Rut_Traducir_Texto(QStringLiteral("no se pudo empezar la copia")));
        QStringList tables;
        if (!liveTables(tables, error))
            return false;
        // A step of whatever kind keeps its table out of this loop, so a left-out table is simply
        // one that is never created.
        for (const QString& table : tables) {
            if (!stepOf(m_plan, table) && !copyTable(table, {}, error))
                return false;
        }
        // The order of the steps matters: the conditions for events, entries and athletes read the
        // copy's own `torneo`, which must be filled by then. stepDone gets the index from 0, after
        // the step has succeeded.
        for (int i = 0; i < int(m_plan.steps.size()); ++i) {
            if (!runStep(m_plan.steps[i], error))
                return false;
            if (m_plan.stepDone)
                m_plan.stepDone(i);
        }
        // No WHERE is needed, as the copy holds only the chosen tournaments. The main. prefix
        // keeps the update on the copy and off the attached working file.
        if (m_plan.sentTournaments &&
            !exec(QStringLiteral("UPDATE main.torneo SET vivo = 'S'"), {}, error))
            return false;
        if (m_plan.indexing)
            m_plan.indexing();
        // Indexes come after the rows, so the inserts do not have to maintain them. The engine's
        // reason goes to `why` first, to be told together with the table's name.
        for (const CopyIndex& ix : m_plan.indexes) {
            const platform::schema::Table table{ix.table, {}, {}};
            QString why;
            if (!exec(platform::schema::createIndexSql(table, {ix.name, false, ix.columns}), {},
                      &why))
                return failed(error,
                              QStringLiteral("No se pudieron crear los indices en la tabla '%1'. ")
                                      .arg(ix.table) +
                                  why);
        }
        return tx.commit(error);
    }

    // The engine's code and reason when the copy could not be compacted.
    std::optional<std::pair<int, QString>> compact()
    {
        if (const Compaction& replacement = compactionReplacement())
            return replacement(m_part);
        // Straight on the engine: its own code and reason are what the message box shows.
        sqlite3* handle = platform::Database::handleOf(m_db);
        if (sqlite3_exec(handle, "VACUUM main", nullptr, nullptr, nullptr) == SQLITE_OK)
            return std::nullopt;
        // Code and message describe the latest call on this handle, so they are read before
        // anything else uses it.
        return std::pair{sqlite3_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle))};
    }

    // Detaches the working file and leaves the copy a single file.
    bool finish(QString* error)
    {
        if (!exec(QStringLiteral("DETACH DATABASE ") + kLive, {}, error))
            return false;
        // The mode has to be asked while the connection is open, but it is judged after close(),
        // so the file is released on either result.
        const auto mode = platform::scalar(m_db, QStringLiteral("PRAGMA main.journal_mode"));
        close();
        if (!mode || mode->toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
            return failed(error, QStringLiteral("the copy is not a single file"));
        return true;
    }

    // Can be called twice, as the destructor calls it again: an invalid m_db ends it at once. m_db
    // is emptied before removeDatabase() because Qt still counts the connection as in use while a
    // QSqlDatabase refers to it.
    void close()
    {
        if (!m_db.isValid())
            return;
        m_db.close();
        m_db = {};
        QSqlDatabase::removeDatabase(kCopyConnection);
    }

private:
    bool open(QString* error)
    {
        m_db = platform::Database::openConnection(m_part, kCopyConnection, error);
        if (!m_db.isOpen())
            return false;
        // A copy is one self-contained file; only its own journal mode is set, not the
        // working file's, which is attached next.
        const auto mode =
            platform::scalar(m_db, QStringLiteral("PRAGMA main.journal_mode=DELETE"), {}, error);
        if (!mode || mode->toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
            return failed(error, QStringLiteral("cannot set the copy's journal"));
        // The path is bound as a parameter, so a quote in a folder name cannot break the
        // statement.
        return exec(QStringLiteral("ATTACH DATABASE ? AS ") + kLive,
                    {platform::Database::filePath()}, error);
    }

    bool exec(const QString& sql, const QVariantList& params, QString* error)
    {
        return platform::execSql(m_db, sql, params, error);
    }

    static bool failed(QString* error, const QString& why)
    {
        if (error)
            *error = why;
        return false;
    }

    // The table with the working table's columns (and, for the web's athletes, Id), then
    // the working rows `rows` keeps (all of them when it is empty).
    bool copyTable(const QString& table, const platform::SqlCondition& rows, QString* error,
                   bool idColumn = false)
    {
        auto columns =
            platform::schema::existingColumnTypes(platform::Database::connection(), table);
        // A table named by a step but absent from the working database shows up here as an empty
        // column list and fails the whole copy.
        if (columns.empty())
            return failed(error, QStringLiteral("no such table: %1").arg(table));
        QStringList names;
        for (const auto& c : columns)
            names << quoteIdentifier(c.name);
        // Targets and sources are matched by position, so whatever is added to one list must be
        // added to the other. With `idColumn` the pair is "Id" and id_atl, which stores the
        // athlete's key a second time, as text.
        QStringList targets = names;
        QStringList sources = names;
        if (idColumn) {
            columns.push_back({QStringLiteral("Id"), platform::schema::kText});
            targets << QStringLiteral("\"Id\"");
            sources << QStringLiteral("id_atl");
        }
        if (!exec(platform::schema::createTableSql({table, columns, {}}), {}, error))
            return false;
        // The four-argument arg() fills in all the places in one pass, so a percent sign in a
        // table or column name is not taken for a place. %1 stands twice because the table has the
        // same name on both sides.
        QString sql =
            QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4.%1")
                .arg(quoteIdentifier(table), targets.join(u','), sources.join(u','), kLive);
        if (!rows.sql.isEmpty())
            sql += QStringLiteral(" WHERE ") + rows.sql;
        return exec(sql, rows.params, error);
    }

    bool runStep(const CopyStep& step, QString* error)
    {
        switch (step.kind) {
        case CopyStep::LeaveOut:
            return true;
        case CopyStep::Reduce:
            // copyTable() takes an empty condition as all rows, so a missing one is refused here
            // instead of copying the whole table.
            if (step.rows.sql.isEmpty())
                return failed(error, QStringLiteral("no rows chosen for %1").arg(step.table));
            return copyTable(step.table, step.rows, error);
        case CopyStep::Athletes: {
            // The roster's keys are asked for the tournaments already in the copy. Testing with IN
            // takes an athlete entered in several events only once.
            const platform::SqlCondition keys = spreadsheets::rosterKeySelect(
                {QStringLiteral("SELECT id_tor FROM main.torneo"), {}});
            return copyTable(step.table,
                             {QStringLiteral("id_atl IN (") + keys.sql + u')', keys.params}, error,
                             m_plan.athleteIdColumn);
        }
        }
        return false;
    }

    const CopyPlan& m_plan;
    QString m_part;
    QSqlDatabase m_db;
};

} // namespace

// The order counts: reductionSteps() leaves out the first eighteen, up to `UsuarioIncripcion`,
// before it reduces a table. A name inserted before `Visor` changes which ones those are.
const QStringList& leftOutTables()
{
    static const QStringList tables = {
        QStringLiteral("Asociacion"),
        QStringLiteral("Codigo_Postal"),
        QStringLiteral("Club"),
        QStringLiteral("email"),
        QStringLiteral("Entrenador"),
        QStringLiteral("Federacion_Nacional"),
        QStringLiteral("Federacion_Provincial"),
        QStringLiteral("Foto"),
        QStringLiteral("grafico"),
        QStringLiteral("localidad"),
        QStringLiteral("lugar"),
        QStringLiteral("Ocupacion"),
        QStringLiteral("organizador_fiscalizador"),
        QStringLiteral("parametro"),
        QStringLiteral("PruebaCombinada"),
        QStringLiteral("usuario"),
        QStringLiteral("Tipo_Documento"),
        QStringLiteral("UsuarioIncripcion"),
        QStringLiteral("Visor"),
        QStringLiteral("Claves"),
    };
    return tables;
}

// Gives the protected file that `target` would overwrite, or a reason when no database is open.
// The target and the protected paths go through canonical(), so a different spelling of the
// working file is still recognised.
std::optional<QString> refusedTarget(const QString& target)
{
    if (!platform::Database::isOpen())
        return QStringLiteral("the database is not open");
    const QString wanted = canonical(target);
    const QString live = canonical(platform::Database::filePath());
    QStringList kept = {live,
                        live + QStringLiteral("-wal"),
                        live + QStringLiteral("-shm"),
                        live + QStringLiteral("-journal"),
                        canonical(shell::dataFile(platform::files::kExitBackup)),
                        canonical(shell::dataFile(platform::files::kBackup))};
    for (const QString& file : kept)
        if (wanted == file)
            return file;
    return std::nullopt;
}

QString refusedTargetNotice()
{
    return QString::fromUtf8(
        "La copia no puede reemplazar la base de datos en uso ni sus copias de seguridad");
}

void replaceCompaction(Compaction compaction)
{
    compactionReplacement() = std::move(compaction);
}

void showCompactionFailure(const std::pair<int, QString>& failure)
{
    // The engine's text is filled in last, so a percent sign with a digit in it is not taken for a
    // place by a later arg().
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error al compactar la base de datos"),
                    QStringLiteral("Error al compactar la base de datos:\r\n%1 %2")
                        .arg(failure.first)
                        .arg(failure.second),
                    QMessageBox::Ok);
    platform::seams::execModal(box);
}

// `ok` is set only after the rename. Each earlier return carries its reason in `error`, and those
// after the build has begun also remove the partial file. A failed compaction is no such return:
// it is recorded and the copy goes on.
CopyOutcome buildReducedCopy(const CopyPlan& plan, const QString& target)
{
    CopyOutcome outcome;
    if (const auto refused = refusedTarget(target)) {
        outcome.error = refusedTargetNotice() + QStringLiteral(": ") + *refused;
        return outcome;
    }
    // The partial file lies in the target's own folder, so the rename stays within one directory
    // and does not have to move data.
    const QString part = target + platform::files::kPartialCopySuffix;
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        outcome.error = shell::Rut_Traducir_Con(QStringLiteral("no se pudo crear la carpeta %1"),
                                                {QFileInfo(target).absolutePath()});
        return outcome;
    }
    removeWithCompanions(part);
    {
        // The inner block ends the builder's life before the rename, so no connection still holds
        // the partial file.
        CopyBuilder builder(plan, part);
        if (!builder.build(&outcome.error)) {
            builder.close();
            removeWithCompanions(part);
            return outcome;
        }
        outcome.compactionFailure = builder.compact();
        if (!builder.finish(&outcome.error)) {
            removeWithCompanions(part);
            return outcome;
        }
    }
    std::error_code failure;
    // std::filesystem::rename() replaces an existing target, where QFile::rename() would refuse
    // to.
    std::filesystem::rename(QFile::encodeName(part).toStdString(),
                            QFile::encodeName(target).toStdString(), failure);
    if (failure) {
        outcome.error =
            shell::Rut_Traducir_Con(QStringLiteral("no se pudo escribir el archivo %1: %2"),
                                    {target, QString::fromLocal8Bit(failure.message().c_str())});
        removeWithCompanions(part);
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

} // namespace exchange
