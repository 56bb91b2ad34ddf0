#include "platform/db/RowAsRead.h"

#include "platform/db/Sql.h"
#include "platform/text/Messages.h"

#include <QSqlQuery>

namespace platform {

SqlCondition sameRow(const RowAsRead& row)
{
    SqlCondition where{QStringLiteral("rowid = ?"), {row.rowid}};
    for (const auto& [column, value] : row.key)
        andAlso(where, {quoteIdentifier(column) + QStringLiteral(" IS ?"), {value}});
    return where;
}

void bindSameRow(QSqlQuery& statement, int first, const RowAsRead& row)
{
    const QVariantList values = sameRow(row).params;
    for (int i = 0; i < values.size(); ++i)
        statement.bindValue(first + i, values[i]);
}

QString rowGoneSinceRead(const QString& shownName)
{
    return messageFilled(QString::fromUtf8("la fila de %1 se cambió o se borró desde que se leyó"),
                         {shownName});
}

} // namespace platform
