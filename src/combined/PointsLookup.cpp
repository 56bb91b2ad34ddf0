#include "combined/PointsLookup.h"

#include "entries/MarkValue.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

#include <QSqlQuery>
#include <cmath>

namespace combined {

namespace {

// Marks computed from a typed time (13.70 + 0.24) and the table's text ("13.94") differ in
// the last bits of a double.
constexpr double kTolerance = 1e-7;

bool qualifies(double rowMark, double mark, MarkComparison comparison)
{
    switch (comparison) {
    case MarkComparison::Equal:
        return std::abs(rowMark - mark) < kTolerance;
    case MarkComparison::AtMost:
        return rowMark <= mark + kTolerance;
    case MarkComparison::AtLeast:
        return rowMark >= mark - kTolerance;
    }
    return false;
}

// Whether `candidate` is to be preferred to `best` (strictly: ties keep the stored order).
bool better(double candidateMark, const QVariant& candidatePoints, double bestMark,
            const QVariant& bestPoints, RowChoice choice)
{
    switch (choice) {
    case RowChoice::FirstStored:
        return false;
    case RowChoice::MostPoints:
        return candidatePoints.toDouble() > bestPoints.toDouble();
    case RowChoice::LowestMark:
        return candidateMark < bestMark - kTolerance;
    case RowChoice::HighestMark:
        return candidateMark > bestMark + kTolerance;
    }
    return false;
}

} // namespace

QList<PointsRow> DatabasePointsTables::rows(PointsTable table, const QString& key) const
{
    const QString sql =
        table == PointsTable::PruebaCombinada
            ? QStringLiteral("SELECT marca, punto FROM PruebaCombinada WHERE Prueba = ? "
                             "ORDER BY rowid")
            : QStringLiteral("SELECT marca, puntos FROM dudaz2018 WHERE nombre = ? ORDER BY rowid");
    QSqlQuery query(m_db.value_or(platform::Database::connection()));
    QList<PointsRow> out;
    if (!platform::prepare(query, sql, {key}) || !query.exec())
        return out;
    while (query.next())
        out.append({query.value(0).toString(), query.value(1)});
    return out;
}

std::optional<QVariant> pickPoints(const QList<PointsRow>& rows, std::optional<double> mark,
                                   MarkComparison comparison, RowChoice choice)
{
    if (!mark)
        return std::nullopt;
    const PointsRow* best = nullptr;
    double bestMark = 0;
    for (const PointsRow& row : rows) {
        const std::optional<double> rowMark = entries::markValue(row.marca);
        if (!rowMark || !qualifies(*rowMark, *mark, comparison))
            continue;
        if (!best || better(*rowMark, row.points, bestMark, best->points, choice)) {
            best = &row;
            bestMark = *rowMark;
        }
    }
    if (!best)
        return std::nullopt;
    return best->points;
}

} // namespace combined
