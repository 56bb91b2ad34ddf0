#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace platform {

// Small helpers over QSqlQuery. Values always travel as bound parameters ("?").

// Prepares and binds; the query is ready to exec(). False (with the reason) on a bad statement.
bool prepare(QSqlQuery& query, const QString& sql, const QVariantList& params,
             QString* error = nullptr);

// Runs one statement; false with the database's reason on failure.
bool execSql(QSqlDatabase db, const QString& sql, const QVariantList& params = {},
             QString* error = nullptr);
bool execSql(const QString& sql, const QVariantList& params = {}, QString* error = nullptr);

// Runs one statement; how many rows it changed, or nothing (with the reason) on failure.
std::optional<int> execSqlChanges(const QString& sql, const QVariantList& params,
                                  QString* error = nullptr);

// Runs one statement that must change exactly one row (an update or deletion of a row
// found by its key); false with the reason when it fails or changes none or several.
bool execSqlOneRow(const QString& sql, const QVariantList& params, QString* error = nullptr);

// First column of the first row; nothing when there is no row or the statement fails.
std::optional<QVariant> scalar(QSqlDatabase db, const QString& sql, const QVariantList& params = {},
                               QString* error = nullptr);
std::optional<QVariant> scalar(const QString& sql, const QVariantList& params = {},
                               QString* error = nullptr);

// A double-quoted SQL identifier. Only for names from the program's own fixed lists.
QString quoteIdentifier(const QString& name);

} // namespace platform
