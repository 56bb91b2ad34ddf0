#include "reports/TeamNames.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "sheets/TeamLevel.h"

#include <QSqlQuery>

namespace reports {

QStringList teamNames(QString* error)
{
    QStringList names;
    for (const char* table :
         {"club", "asociacion", "Federacion_Provincial", "Federacion_nacional"}) {
        QSqlQuery q(platform::Database::connection());
        const QString sql =
            QStringLiteral("SELECT DISTINCT Nombre FROM %1 WHERE Nombre <> '' ORDER BY Nombre "
                           "COLLATE DISPLAY")
                .arg(QLatin1String(table));
        if (!q.exec(sql)) {
            if (error)
                *error = platform::refusalOf(q);
            return names;
        }
        while (q.next())
            if (!q.value(0).isNull())
                names << q.value(0).toString();
    }
    return names;
}

std::optional<NamedTeam> teamOfName(const QString& name, QString* error)
{
    for (const sheets::TeamLevel level :
         {sheets::TeamLevel::Club, sheets::TeamLevel::Asociacion,
          sheets::TeamLevel::FederacionProvincial, sheets::TeamLevel::FederacionNacional}) {
        const sheets::TeamTable team = *sheets::teamTable(level);
        QString why;
        const std::optional<QVariant> code =
            platform::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Nombre = ? LIMIT 1")
                                 .arg(platform::quoteIdentifier(team.keyColumn),
                                      platform::quoteIdentifier(team.table)),
                             {name}, &why);
        if (!why.isEmpty()) {
            if (error)
                *error = why;
            return std::nullopt;
        }
        if (code)
            return NamedTeam{team.codeColumn, *code};
    }
    return std::nullopt;
}

} // namespace reports
