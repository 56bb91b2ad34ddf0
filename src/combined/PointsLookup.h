#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace combined {

// The points tables of the youth combined events. Their rows are data of the
// installation: without rows every look-up finds nothing.
enum class PointsTable {
    PruebaCombinada, // Prueba, marca, punto
    Dudaz2018,       // nombre, marca, puntos
};

struct PointsRow {
    QString marca;
    QVariant points;
};

// The rows of one table of marks, in the order they are stored.
class PointsTables {
public:
    virtual ~PointsTables() = default;
    virtual QList<PointsRow> rows(PointsTable table, const QString& key) const = 0;
};

// The tables of a database: the key compared whole, letter case ignored (the tables
// spell some keys in capitals); rows in rowid order.
class DatabasePointsTables : public PointsTables {
public:
    DatabasePointsTables() = default; // the program's connection
    explicit DatabasePointsTables(QSqlDatabase db) : m_db(std::move(db)) {}
    QList<PointsRow> rows(PointsTable table, const QString& key) const override;

private:
    std::optional<QSqlDatabase> m_db;
};

// How a row's mark must stand to the athlete's, both compared by value.
enum class MarkComparison { Equal, AtMost, AtLeast };

// Which of the rows that qualify gives the points.
enum class RowChoice {
    FirstStored, // the first in stored order
    MostPoints,  // the highest points (the first stored among equals)
    LowestMark,  // the row with the lowest mark value
    HighestMark, // the row with the highest mark value
};

// The points of the chosen row whose mark stands to `mark` as `comparison` says; nothing
// when no row qualifies or the mark has no value. Marks are compared by their value
// (entries::markValue), so "9.5" finds "9.50" and "2.35.4" is 155.4 seconds.
std::optional<QVariant> pickPoints(const QList<PointsRow>& rows, std::optional<double> mark,
                                   MarkComparison comparison, RowChoice choice);

} // namespace combined
