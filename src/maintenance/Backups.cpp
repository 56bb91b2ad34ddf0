#include "maintenance/Backups.h"

#include "maintenance/ForeignFile.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/WritesUnderWay.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/SchemaUpgrade.h"
#include "shell/Translation.h"
#include "signin/Accounts.h"
#include "signin/SignedIn.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <optional>
#include <sqlite3.h>

namespace maintenance {
namespace {

bool failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

const QString kStagingConnection = QStringLiteral("restore_staging");

bool execRaw(sqlite3* db, const QString& sql, QString* error)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    return failed(error, platform::refusalOf(db));
}

// The first column of the first row of `sql`, as an integer; nothing when it cannot run.
std::optional<int> integerOf(sqlite3* db, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    std::optional<int> value;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        value = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return value;
}

int pageSizeOf(sqlite3* db)
{
    return integerOf(db, "PRAGMA page_size").value_or(0);
}

// Whether every row of the schema of `db` is a table or an index, its type, name and table
// name stored as the texts the engine writes. The engine parses a row whatever form these
// take, but its own changes find a row only by those texts: a trigger or view stored
// otherwise outlives its drop, and a table's column added by the upgrade is lost in silence.
bool onlyTablesAndIndexes(sqlite3* db, QString* error)
{
    const auto triggersOrViews = integerOf(db, "SELECT count(*) FROM sqlite_schema WHERE "
                                               "lower(CAST(type AS TEXT)) IN ('trigger', 'view')");
    const auto otherForms = integerOf(
        db, "SELECT count(*) FROM sqlite_schema WHERE NOT (typeof(type) = 'text' AND type IN "
            "('table', 'index') AND typeof(name) = 'text' AND typeof(tbl_name) = 'text')");
    if (!triggersOrViews || !otherForms)
        return failed(error, platform::refusalOf(db));
    if (*triggersOrViews > 0)
        return failed(error, shell::Rut_Traducir_Texto(QString::fromUtf8(
                                 "la copia guarda un disparador o una vista que el programa no "
                                 "puede quitar")));
    if (*otherForms > 0)
        return failed(error, shell::Rut_Traducir_Texto(QString::fromUtf8(
                                 "la copia guarda el nombre o el tipo de una tabla en una forma "
                                 "que el programa no escribe")));
    return true;
}

// Whether the copy made ready reads, on a connection of its own, as a working file the
// program can go on with: every column the upgrade adds is there, and an administrator can
// sign in (a restore without one would leave nobody able to sign in and restore again).
bool stagingHolds(const QString& staging, QString* error)
{
    const QString name = kStagingConnection + QStringLiteral("_check");
    bool holds = false;
    {
        QSqlDatabase db = platform::Database::openConnection(staging, name, false, error);
        if (db.isOpen()) {
            if (const auto missing = shell::missingUpgradeColumn(db))
                failed(error, shell::Rut_Traducir_Con(
                                  QString::fromUtf8("la copia no se pudo poner al día: la tabla "
                                                    "\"%1\" sigue sin la columna \"%2\""),
                                  {missing->first, missing->second}));
            else if (const auto administrator = signin::administratorCanSignIn(db, error))
                holds = *administrator ||
                        failed(error, shell::Rut_Traducir_Texto(QString::fromUtf8(
                                          "la copia no guarda ninguna cuenta de administrador "
                                          "con la que se pueda ingresar")));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return holds;
}

// The backup's copy made safe before anything else is written to it: the program's schema
// defines no trigger and no view, so every one the backup brings is dropped (a trigger
// would run on the program's own writes, a view's query could run without end); and its
// pages made the size of the working file's, which the engine's copy into a file with a
// write-ahead journal requires.
bool makeStagingSafe(sqlite3* staging, int livePageSize, QString* error)
{
    if (!execRaw(staging, QStringLiteral("PRAGMA trusted_schema=OFF"), error))
        return false;
    QStringList drops;
    sqlite3_stmt* s = nullptr;
    // The engine takes a schema row's type without regard to case and its name as text
    // whatever its storage, where a drop deletes the row by the exact text: both are read
    // as the engine reads them.
    if (sqlite3_prepare_v2(staging,
                           "SELECT lower(CAST(type AS TEXT)), CAST(name AS TEXT) FROM "
                           "sqlite_schema WHERE lower(CAST(type AS TEXT)) IN ('trigger', 'view')",
                           -1, &s, nullptr) != SQLITE_OK)
        return failed(error, platform::refusalOf(staging));
    while (sqlite3_step(s) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), sqlite3_column_bytes(s, 1));
        // A name with a zero byte cannot be written in a statement: its row stays, and is
        // refused below.
        if (name.contains(QChar(0)))
            continue;
        drops << QStringLiteral("DROP %1 IF EXISTS %2")
                     .arg(QString::fromLatin1(
                              reinterpret_cast<const char*>(sqlite3_column_text(s, 0)))
                              .toUpper(),
                          platform::quoteIdentifier(name));
    }
    sqlite3_finalize(s);
    for (const QString& drop : drops)
        if (!execRaw(staging, drop, error))
            return false;
    // A drop forgets the parsed object but deletes its row only where the row's type and
    // name are the very texts the engine writes: a row stored otherwise (its name as a
    // BLOB, its type in capitals) stays, and the engine would parse it again at the next
    // open. Only tables and indexes as the engine writes them may remain.
    if (!onlyTablesAndIndexes(staging, error))
        return false;
    if (pageSizeOf(staging) == livePageSize || livePageSize <= 0)
        return true;
    return execRaw(staging, QStringLiteral("PRAGMA page_size=%1").arg(livePageSize), error) &&
           execRaw(staging, QStringLiteral("VACUUM"), error);
}

// The engine's backup of schema main of `from` into `to`: one write transaction on `to`,
// which holds either its old pages or all the new ones.
bool copyPages(sqlite3* to, sqlite3* from, QString* error)
{
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    if (!b)
        return failed(error, platform::refusalOf(to));
    const int step = sqlite3_backup_step(b, -1);
    const int rc = sqlite3_backup_finish(b);
    if (step != SQLITE_DONE || rc != SQLITE_OK) {
        const int code = rc != SQLITE_OK ? rc : step;
        return failed(error,
                      platform::engineRefusal(code, QString::fromUtf8(sqlite3_errstr(code))));
    }
    return true;
}

// The backup made ready beside the working file, as the working file must be once
// restored: the tables and columns an older backup lacks, the program's indexes and the
// log row of the restore.
bool prepareStaging(const QString& backupFile, const QString& staging, int livePageSize,
                    QString* error)
{
    {
        const ForeignFile backup(backupFile, backupNeeds());
        if (const auto why = backup.refusal())
            return failed(error, *why);
        sqlite3* target = nullptr;
        const bool opened =
            sqlite3_open(QFile::encodeName(staging).constData(), &target) == SQLITE_OK;
        const bool copied = opened ? copyPages(target, backup.handle(), error) &&
                                         makeStagingSafe(target, livePageSize, error)
                                   : failed(error, platform::refusalOf(target));
        sqlite3_close(target);
        if (!copied)
            return false;
    }
    bool ok = false;
    {
        QSqlDatabase db =
            platform::Database::openConnection(staging, kStagingConnection, true, error);
        if (db.isOpen()) {
            ok = platform::schema::ensure(db, error);
            if (ok) {
                shell::Rut_Act_Tab_Torneo(db);
                shell::Rut_Act_Tab_Pruebas(db);
                // The backup may have been indexed under another tool's collation.
                ok = platform::Database::reindex(db, error);
            }
            if (ok)
                shell::logEvent(db, QStringLiteral("Restaura la Copia de Seguridad"));
            platform::execSql(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            // The engine's check of the backup passes some damage to the file's header (a
            // free-page list that its count says is empty) that the writes above then
            // spread into the pages: the copy made ready is checked again before it
            // replaces anything.
            if (ok) {
                const QString check = platform::scalar(db, QStringLiteral("PRAGMA quick_check"))
                                          .value_or(QVariant())
                                          .toString();
                const shell::FilledText damaged(
                    QString::fromUtf8("La base de datos del archivo está dañada: %1"), {check});
                if (check != QLatin1String("ok"))
                    ok = failed(error, damaged.translated());
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(kStagingConnection);
    return ok && stagingHolds(staging, error);
}

} // namespace

bool restoreFrom(const QString& path, QString* error)
{
    sqlite3* live = platform::Database::handle();
    if (!live)
        return failed(error, shell::Rut_Traducir_Texto(
                                 QString::fromUtf8("la base de datos no está abierta")));
    const QString staging = platform::Database::filePath() + platform::files::kRestoreStagingSuffix;
    platform::files::removeWithJournals(staging);
    bool ok = prepareStaging(path, staging, pageSizeOf(live), error);
    if (ok) {
        // The windows that hold rows of the working file let go of them first.
        shell::unloadWindow(QStringLiteral("FormAtle"));
        shell::unloadWindow(QStringLiteral("FormTor"));
        const platform::WriteUnderWay underWay;
        sqlite3* from = nullptr;
        ok = sqlite3_open_v2(QFile::encodeName(staging).constData(), &from, SQLITE_OPEN_READONLY,
                             nullptr) == SQLITE_OK
                 ? copyPages(live, from, error)
                 : failed(error, platform::refusalOf(from));
        sqlite3_close(from);
    }
    platform::files::removeWithJournals(staging);
    return ok;
}

void generateBackup()
{
    if (!signin::isAdministrator())
        return;
    if (!shell::question(QString::fromUtf8("¿ Desea Generar la copia de seguridad ?")))
        return;
    shell::logEvent(QStringLiteral("Genera la Copia de Seguridad"));
    QString error;
    const bool ok = shell::backupShown(shell::dataFile(platform::files::kBackup), &error);
    if (ok)
        shell::notice(QString::fromUtf8("La Copia De Seguridad Se Realizó Correctamente"));
    else
        shell::noticeFilled(QStringLiteral("No se pudo generar la copia de seguridad: %1"),
                            {error});
}

void restoreBackup()
{
    if (!signin::isAdministrator())
        return;
    if (!shell::question(QString::fromUtf8("¿ Desea Restaurar la copia de seguridad ?")))
        return;
    const QString backup = shell::dataFile(platform::files::kBackup);
    if (!QFileInfo(backup).isFile()) {
        shell::noticeFilled(QString::fromUtf8("No se encontró la copia de seguridad: %1"),
                            {backup});
        return;
    }
    QString error;
    if (!restoreFrom(backup, &error)) {
        shell::noticeFilled(QString::fromUtf8("No se pudo restaurar la copia de seguridad; la base "
                                              "de datos quedó como estaba: %1"),
                            {error});
        return;
    }
    shell::notice(QString::fromUtf8("La Copia De Seguridad Se Resauró Correctamente"));
    if (auto* men = shell::FormMenWindow::loadedInstance())
        men->Rut_MenRei();
}

} // namespace maintenance
