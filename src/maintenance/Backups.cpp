#include "maintenance/Backups.h"

#include "maintenance/ForeignFile.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/SchemaUpgrade.h"
#include "signin/SignedIn.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace maintenance {
namespace {

bool failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// The engine's backup from the inspected file into the program's connection: one write
// transaction on the working file, so it holds either the old pages or all the new ones.
bool copyInto(const ForeignFile& backup, QString* error)
{
    sqlite3* live = platform::Database::handle();
    if (!live)
        return failed(error, QStringLiteral("the database is not open"));
    sqlite3_backup* b = sqlite3_backup_init(live, "main", backup.handle(), "main");
    if (!b)
        return failed(error, QString::fromUtf8(sqlite3_errmsg(live)));
    const int step = sqlite3_backup_step(b, -1);
    const int rc = sqlite3_backup_finish(b);
    if (step != SQLITE_DONE || rc != SQLITE_OK)
        return failed(error, QString::fromUtf8(sqlite3_errstr(rc != SQLITE_OK ? rc : step)));
    return true;
}

} // namespace

bool restoreFrom(const QString& path, QString* error)
{
    {
        const ForeignFile backup(path, backupNeeds());
        if (backup.refusal())
            return failed(error, *backup.refusal());
        // The windows that hold rows of the working file let go of them first.
        shell::unloadWindow(QStringLiteral("FormAtle"));
        shell::unloadWindow(QStringLiteral("FormTor"));
        if (!copyInto(backup, error))
            return false;
    }
    QSqlDatabase db = platform::Database::connection();
    QString why;
    if (!platform::schema::ensure(db, &why))
        return failed(error, why);
    shell::Rut_Act_Tab_Torneo();
    shell::Rut_Act_Tab_Pruebas();
    // The backup may have been indexed by another tool's collation.
    if (!platform::Database::reindex(&why))
        return failed(error, why);
    shell::logEvent(QStringLiteral("Restaura la Copia de Seguridad"));
    return true;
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
        shell::notice(QStringLiteral("No se pudo generar la copia de seguridad: ") + error);
}

void restoreBackup()
{
    if (!signin::isAdministrator())
        return;
    if (!shell::question(QString::fromUtf8("¿ Desea Restaurar la copia de seguridad ?")))
        return;
    const QString backup = shell::dataFile(platform::files::kBackup);
    if (!QFileInfo(backup).isFile()) {
        shell::notice(QString::fromUtf8("No se encontró la copia de seguridad: ") + backup);
        return;
    }
    QString error;
    if (!restoreFrom(backup, &error)) {
        shell::notice(QString::fromUtf8("No se pudo restaurar la copia de seguridad; la base "
                                        "de datos quedó como estaba: ") +
                      error);
        return;
    }
    shell::notice(QString::fromUtf8("La Copia De Seguridad Se Resauró Correctamente"));
    if (auto* men = shell::FormMenWindow::loadedInstance())
        men->Rut_MenRei();
}

} // namespace maintenance
