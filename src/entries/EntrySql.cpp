/*
 * Runs the entry code's SQL with values bound as parameters rather than written into the
 * statement. Reads go row by row to a callback. An insert is assembled from a list of columns,
 * with texts passing through textValue first so that a null string and an empty one are stored
 * alike.
 */
#include "entries/EntrySql.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"

namespace entries {

bool eachRow(const QString& sql, const QVariantList& params,
             const std::function<void(const QSqlQuery&)>& row, QString* error)
{
    QSqlQuery q(platform::Database::connection());
    // Must be set before exec(); the rows are walked once, so none need to be kept for going back.
    q.setForwardOnly(true);
    if (!platform::prepare(q, sql, params, error))
        return false;
    if (!q.exec()) {
        if (error)
            *error = platform::refusalOf(q);
        return false;
    }
    // The callback gets the live query, so it must read its values out before next() moves on.
    while (q.next())
        row(q);
    return true;
}

QVariant textValue(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

bool insertRow(const QString& table, const std::vector<ColumnValue>& values, QString* error)
{
    QStringList columns;
    QVariantList params;
    for (const ColumnValue& v : values) {
        columns << platform::quoteIdentifier(QString::fromLatin1(v.column));
        params << (v.value.typeId() == QMetaType::QString ? textValue(v.value.toString())
                                                          : v.value);
    }
    // Names cannot be bound, so they are quoted; two columns give "?, ?".
    return platform::execSql(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(platform::quoteIdentifier(table), columns.join(QLatin1String(", ")),
                 QStringList(columns.size(), QStringLiteral("?")).join(QLatin1String(", "))),
        params, error);
}

} // namespace entries
