/*
 * Fills a table row by row through one statement with positional placeholders: the constructor
 * prepares it on the program's current connection, and each call binds one row's values and
 * executes it.
 */
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace killtest {

// One INSERT prepared once and run for many rows of the meeting.
class Insert {
public:
    Insert(const QString& table, const QStringList& columns)
        : m_query(platform::Database::connection())
    {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        m_query.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(platform::quoteIdentifier(table), columns.join(u','), marks.join(u',')));
    }
    // Values follow the order of the constructor's columns, one for each: a bound value stays
    // until replaced, so a shorter list would reuse the previous row's.
    bool operator()(const QVariantList& values, QString* error)
    {
        for (qsizetype i = 0; i < values.size(); ++i)
            m_query.bindValue(static_cast<int>(i), values[i]);
        if (m_query.exec())
            return true;
        *error = m_query.lastError().text();
        return false;
    }

private:
    QSqlQuery m_query;
};

} // namespace killtest
