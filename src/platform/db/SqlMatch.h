#pragma once

#include <QString>
#include <QVariantList>

namespace platform {

// A piece of WHERE clause with its bound values, to be joined into a statement.
struct SqlCondition {
    QString sql;
    QVariantList params;
};

// Rows whose `column` begins with `prefix`, letter case ignored, every character of
// the prefix literal ("Serie_1" matches neither "Serie_10" nor "SerieX1"). Written as a
// range so that an index on the column serves it. `column` must come from a fixed list.
SqlCondition keyPrefix(const QString& column, const QString& prefix);

// Rows whose `column` contains `text` anywhere, letter case ignored, "%" and "_" literal.
SqlCondition containsText(const QString& column, const QString& text);

// Rows whose `column` ends with `text`, letter case ignored, "%" and "_" literal.
SqlCondition endsWithText(const QString& column, const QString& text);

} // namespace platform
