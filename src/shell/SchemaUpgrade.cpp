#include "shell/SchemaUpgrade.h"

#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"

namespace shell {
namespace {

void addMissingColumns(QSqlDatabase db, const QString& table, const QStringList& columns)
{
    const QStringList present = platform::schema::existingColumns(db, table);
    if (present.isEmpty())
        return; // no such table, or unreadable: leave it alone
    const platform::schema::Table* def = platform::schema::findTable(table);
    for (const QString& column : columns) {
        if (present.contains(column, Qt::CaseSensitive))
            continue;
        const platform::schema::Column* c = def ? def->column(column) : nullptr;
        const QString type = c ? c->type : platform::schema::kText;
        platform::execSql(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                  .arg(platform::quoteIdentifier(table),
                                       platform::quoteIdentifier(column), type));
    }
}

} // namespace

void Rut_Act_Tab_Torneo()
{
    Rut_Act_Tab_Torneo(platform::Database::connection());
}

void Rut_Act_Tab_Pruebas()
{
    Rut_Act_Tab_Pruebas(platform::Database::connection());
}

void Rut_Act_Tab_Torneo(QSqlDatabase db)
{
    addMissingColumns(
        db, QStringLiteral("torneo"),
        {"web", "email", "controlpista", "horario", "vivo", "atletas_x_prueba", "wma"});
}

void Rut_Act_Tab_Pruebas(QSqlDatabase db)
{
    addMissingColumns(db, QStringLiteral("posta_tor_atl"),
                      {"id_atl_5", "id_atl_6", "id_atl_7", "id_atl_8"});
    addMissingColumns(db, QStringLiteral("marcha_tor_atl"), {"puntos"});
    addMissingColumns(db, QStringLiteral("marcha"), {"combinada"});
}

} // namespace shell
