#pragma once

#include "platform/db/Database.h"
#include "platform/db/Sql.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <gtest/gtest.h>

namespace testing_support {

// The rows that `sql` selects on the program's connection, each its columns "|"-joined,
// a Null as "<null>".
inline QStringList sqlRows(const QString& sql, const QVariantList& params = {})
{
    QStringList out;
    QSqlQuery q(platform::Database::connection());
    platform::prepare(q, sql, params);
    EXPECT_TRUE(q.exec()) << sql.toStdString();
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        out << cells.join(u'|');
    }
    return out;
}

} // namespace testing_support
