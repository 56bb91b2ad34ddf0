#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace entries {

// Runs a SELECT on the program's connection and hands each row to `row`, in the order
// the statement gives. False, with the reason, when it fails.
bool eachRow(const QString& sql, const QVariantList& params,
             const std::function<void(const QSqlQuery&)>& row, QString* error = nullptr);

// A text as the database is to store it: an empty text stays the empty text (the driver
// would bind a null QString as Null).
QVariant textValue(const QString& text);

// One column of a row being written: its name (from the program's own lists) and value.
struct ColumnValue {
    const char* column;
    QVariant value;
};

// Adds one row to `table` with these columns; the others keep their defaults (Null). A
// text value is stored as it stands, an empty one as the empty text; only a QVariant()
// is stored Null.
bool insertRow(const QString& table, const std::vector<ColumnValue>& values,
               QString* error = nullptr);

} // namespace entries
