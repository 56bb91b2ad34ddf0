#include "shell/EventLog.h"

#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/seams/Seams.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"

namespace shell {

void Rut_Visor()
{
    Rut_Visor(platform::Database::connection());
}

void Rut_Visor(QSqlDatabase db)
{
    // Rows written before anyone signed in carry an empty user, not a missing one.
    const QString& user = FormMen().usu;
    platform::execSql(
        db, QStringLiteral("INSERT INTO Visor (Fecha_hora, Nombre, Usuario) VALUES (?, ?, ?)"),
        {platform::seams::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), FormMen().AuxVisor,
         user.isNull() ? QStringLiteral("") : user});
}

void logEvent(const QString& spanishPhrase, const QString& name)
{
    logEvent(platform::Database::connection(), spanishPhrase, name);
}

void logEvent(QSqlDatabase db, const QString& spanishPhrase, const QString& name)
{
    QString text = Rut_Traducir_Texto(spanishPhrase);
    if (!name.isEmpty())
        text += u' ' + name;
    FormMen().AuxVisor = text;
    Rut_Visor(db);
}

bool Rut_Vaciar_Claves(QString* error)
{
    return platform::execSql(QStringLiteral("DELETE FROM Claves"), {}, error);
}

} // namespace shell
