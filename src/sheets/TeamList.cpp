#include "sheets/TeamList.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/text/CaseFold.h"

#include <QSet>
#include <QSqlQuery>

namespace sheets {

QString teamList(TeamLevel level, const QStringList& codes, QString* error)
{
    const std::optional<TeamTable> table = teamTable(level);
    if (!table)
        return {};
    QSqlQuery query(platform::Database::connection());
    const QString sql = QStringLiteral("SELECT nombre FROM %1 WHERE %2 = ? LIMIT 1")
                            .arg(platform::quoteIdentifier(table->table),
                                 platform::quoteIdentifier(table->keyColumn));
    QString list;
    QSet<QString> looked; // codes already listed or not found, case-folded
    for (const QString& code : codes) {
        const QString key = platform::folded(code);
        if (looked.contains(key))
            continue;
        looked.insert(key);
        QString why;
        if (!platform::prepare(query, sql, {code}, &why) || !query.exec()) {
            if (why.isEmpty())
                why = platform::refusalOf(query);
            if (error && error->isEmpty())
                *error = why;
            continue;
        }
        if (query.next() && !query.value(0).isNull())
            list += QStringLiteral(" | ") + code + u'-' + query.value(0).toString();
    }
    return list;
}

QString teamList(TeamLevel level, platform::Recordset& rows, QString* error)
{
    QStringList codes;
    const std::optional<TeamTable> table = teamTable(level);
    if (table && rows.isOpen()) {
        for (bool more = rows.MoveFirst(); more && !rows.isEOF(); more = rows.MoveNext())
            codes << rows.value(table->codeColumn).toString();
        rows.MoveFirst();
    }
    return teamList(level, codes, error);
}

} // namespace sheets
