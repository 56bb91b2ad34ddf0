#pragma once

#include "platform/db/Database.h"
#include "platform/db/Sql.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <gtest/gtest.h>

namespace testing_support {

// The current row of `q`, its columns "|"-joined, a Null as "<null>".
inline QString rowOf(const QSqlQuery& q)
{
    QStringList cells;
    for (int i = 0; i < q.record().count(); ++i)
        cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
    return cells.join(u'|');
}

// The rows that `sql` selects on the program's connection, each as rowOf gives it.
inline QStringList sqlRows(const QString& sql, const QVariantList& params = {})
{
    QStringList out;
    QSqlQuery q(platform::Database::connection());
    platform::prepare(q, sql, params);
    EXPECT_TRUE(q.exec()) << sql.toStdString();
    while (q.next())
        out << rowOf(q);
    return out;
}

// Every row of every table of `db` with its rowid, "table|rowid|columns...", by table and
// rowid: equal lists, equal contents.
inline QStringList everyRowOf(const QSqlDatabase& db)
{
    QStringList out;
    QSqlQuery tables(db);
    EXPECT_TRUE(tables.exec(
        QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name")));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid")
                               .arg(platform::quoteIdentifier(table))));
        while (q.next())
            out << table + u'|' + rowOf(q);
    }
    return out;
}

} // namespace testing_support
