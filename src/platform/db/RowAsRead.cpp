#include "platform/db/RowAsRead.h"

#include "platform/db/Sql.h"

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

} // namespace platform
