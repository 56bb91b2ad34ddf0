#include "reports/TeamNames.h"

#include "platform/db/Database.h"

#include <QSqlError>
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
                *error = q.lastError().text();
            return names;
        }
        while (q.next())
            if (!q.value(0).isNull())
                names << q.value(0).toString();
    }
    return names;
}

} // namespace reports
