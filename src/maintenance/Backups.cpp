#include "maintenance/Backups.h"

#include "maintenance/ForeignFile.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/SchemaUpgrade.h"
#include "signin/SignedIn.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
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

void removeStaging(const QString& staging)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(staging + QLatin1String(suffix));
}

// The engine's backup of schema main of `from` into `to`: one write transaction on `to`,
// which holds either its old pages or all the new ones.
bool copyPages(sqlite3* to, sqlite3* from, QString* error)
{
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    if (!b)
        return failed(error, QString::fromUtf8(sqlite3_errmsg(to)));
    const int step = sqlite3_backup_step(b, -1);
    const int rc = sqlite3_backup_finish(b);
    if (step != SQLITE_DONE || rc != SQLITE_OK)
        return failed(error, QString::fromUtf8(sqlite3_errstr(rc != SQLITE_OK ? rc : step)));
    return true;
}

// The backup made ready beside the working file, as the working file must be once
// restored: the tables and columns an older backup lacks, the program's indexes and the
// log row of the restore.
bool prepareStaging(const QString& backupFile, const QString& staging, QString* error)
{
    {
        const ForeignFile backup(backupFile, backupNeeds());
        if (backup.refusal())
            return failed(error, *backup.refusal());
        sqlite3* target = nullptr;
        const bool opened =
            sqlite3_open(QFile::encodeName(staging).constData(), &target) == SQLITE_OK;
        const bool copied = opened ? copyPages(target, backup.handle(), error)
                                   : failed(error, QString::fromUtf8(sqlite3_errmsg(target)));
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
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(kStagingConnection);
    return ok;
}

} // namespace

bool restoreFrom(const QString& path, QString* error)
{
    sqlite3* live = platform::Database::handle();
    if (!live)
        return failed(error, QStringLiteral("the database is not open"));
    const QString staging = platform::Database::filePath() + QStringLiteral(".restore");
    removeStaging(staging);
    bool ok = prepareStaging(path, staging, error);
    if (ok) {
        // The windows that hold rows of the working file let go of them first.
        shell::unloadWindow(QStringLiteral("FormAtle"));
        shell::unloadWindow(QStringLiteral("FormTor"));
        sqlite3* from = nullptr;
        ok = sqlite3_open_v2(QFile::encodeName(staging).constData(), &from, SQLITE_OPEN_READONLY,
                             nullptr) == SQLITE_OK
                 ? copyPages(live, from, error)
                 : failed(error, QString::fromUtf8(sqlite3_errmsg(from)));
        sqlite3_close(from);
    }
    removeStaging(staging);
    return ok;
}

void generateBackup()
{
    if (!signin::isAdministrator())
        return;
    if (!shell::question(QString::fromUtf8("¿ Desea Generar la copia de seguridad ?")))
        return;
    shell::setStatusLine(QStringLiteral("REALIZANDO COPIAS DE SEGURIDAD"));
    shell::logEvent(QStringLiteral("Genera la Copia de Seguridad"));
    QString error;
    const bool ok = platform::Database::backupTo(shell::dataFile(platform::files::kBackup), &error);
    shell::setStatusLine(QString());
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
