#pragma once

#include <QString>
#include <QVariantList>

namespace platform {

// A piece of WHERE clause with its bound values, to be joined into a statement.
struct SqlCondition {
    QString sql;
    QVariantList params;
};

// Adds `piece` to the conditions of `to` with " AND "; an empty piece adds nothing.
inline void andAlso(SqlCondition& to, const SqlCondition& piece)
{
    if (piece.sql.isEmpty())
        return;
    to.sql += QStringLiteral(" AND ") + piece.sql;
    to.params += piece.params;
}

// Rows whose `column` begins with `prefix`, letter case ignored, every character of
// the prefix literal ("Serie_1" matches neither "Serie_10" nor "SerieX1"). Written as a
// range so that an index on the column serves it. `column` must come from a fixed list.
SqlCondition keyPrefix(const QString& column, const QString& prefix);

// Rows whose `column` contains `text` anywhere, or begins with it, as a search box finds
// names (SearchFold.h): letter case and accents ignored ("alvarez" finds "Álvarez", "nunez"
// "Núñez"), "%" and "_" literal. Every row is read: no index serves them.
SqlCondition containsText(const QString& column, const QString& text);
SqlCondition beginsWithText(const QString& column, const QString& text);
// Rows whose `column` begins with the letter (or "CH", "LL") of the Spanish alphabet
// `letter`, as a letter button lists names: the same, but "ñ" a letter of its own.
SqlCondition beginsWithLetter(const QString& column, const QString& letter);

// Rows whose `column` ends with `text`, letter case ignored, "%" and "_" literal.
SqlCondition endsWithText(const QString& column, const QString& text);

// "`column` COLLATE DISPLAY": a name list's ORDER BY term, the order a Spanish reader
// expects (DisplayOrder.h). `column` must come from a fixed list.
QString displayOrder(const QString& column);

} // namespace platform
