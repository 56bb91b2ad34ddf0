#include "shell/SchemaUpgrade.h"

#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"

#include <vector>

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

struct Upgrade {
    const char* table;
    QStringList columns;
};
using Upgrades = std::vector<Upgrade>;

// The columns each upgrade adds, table by table, in the order they are added.
const Upgrades& tournamentUpgrades()
{
    static const Upgrades all{
        {"torneo", {"web", "email", "controlpista", "horario", "vivo", "atletas_x_prueba", "wma"}},
    };
    return all;
}
const Upgrades& eventUpgrades()
{
    static const Upgrades all{
        {"posta_tor_atl", {"id_atl_5", "id_atl_6", "id_atl_7", "id_atl_8"}},
        {"marcha_tor_atl", {"puntos"}},
        {"marcha", {"combinada"}},
    };
    return all;
}

void upgrade(QSqlDatabase db, const Upgrades& upgrades)
{
    for (const Upgrade& u : upgrades)
        addMissingColumns(db, QString::fromLatin1(u.table), u.columns);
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
    upgrade(db, tournamentUpgrades());
}

void Rut_Act_Tab_Pruebas(QSqlDatabase db)
{
    upgrade(db, eventUpgrades());
}

std::optional<std::pair<QString, QString>> missingUpgradeColumn(QSqlDatabase db)
{
    for (const Upgrades* upgrades : {&tournamentUpgrades(), &eventUpgrades()})
        for (const Upgrade& u : *upgrades) {
            const QString table = QString::fromLatin1(u.table);
            const QStringList present = platform::schema::existingColumns(db, table);
            // As the engine reads a column: a "Web" the file already had serves for `web`.
            for (const QString& column : u.columns)
                if (!present.contains(column, Qt::CaseInsensitive))
                    return std::pair{table, column};
        }
    return std::nullopt;
}

} // namespace shell
