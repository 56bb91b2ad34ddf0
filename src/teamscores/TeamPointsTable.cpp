/*
 * Scores finals into points per team and lays them out as a ranked sheet. addFinal turns each
 * row's place into points through placePoints and stores them in m_points under the team and final
 * indexes that m_finals gives out. sheet adds them up by sex, sorts the teams by total, has
 * m_finals write the frame, and then fills in points and sum formulas. The values stored with the
 * formulas come from the same m_points entries as the cells they add.
 */
#include "teamscores/TeamPointsTable.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace teamscores {
namespace {

using platform::workbook::Sheet;

// "=SUM(B2:D2,G2:H2)": the columns of row `row`, adjacent ones joined into one range.
QString sumFormula(qint32 row, const std::vector<qint32>& columns)
{
    // The columns must come in ascending order, or neighbours are not joined. A column standing
    // alone becomes a range of one cell: {2, 4} in row 2 gives "=SUM(B2:B2,D2:D2)".
    QStringList ranges;
    for (size_t i = 0; i < columns.size();) {
        size_t last = i;
        while (last + 1 < columns.size() && columns[last + 1] == columns[last] + 1)
            ++last;
        ranges << QStringLiteral("%1%3:%2%3")
                      .arg(columnLetters(columns[i]), columnLetters(columns[last]))
                      .arg(row);
        i = last + 1;
    }
    return QStringLiteral("=SUM(") + ranges.join(u',') + u')';
}

// The total of a row's columns: a formula over them, or 0 when there are none.
void writeSum(Sheet& sheet, qint32 row, qint32 column, const std::vector<qint32>& columns,
              double value)
{
    // Without columns the formula would be "=SUM()", with nothing to add. This happens when no
    // final is of that sex.
    if (columns.empty())
        sheet.setNumber(row, column, 0);
    else
        sheet.setFormula(row, column, sumFormula(row, columns), value);
}

// Totals are compared as the sheet shows them: fractions that add up to the same number
// are equal.
double comparable(double total)
{
    // Rounds to nine decimals: 0.1 + 0.2 and 0.3 differ as doubles but both give 300000000.
    // Comparing rounded keys also keeps the sort's order consistent, which a tolerance between
    // pairs would not.
    return std::round(total * 1e9);
}

} // namespace

TeamPointsTable::TeamPointsTable(const PointsScale& scale, sheets::TeamLevel team)
    : m_scale(scale), m_team(team)
{
}

void TeamPointsTable::addFinal(const photofinish::HeatOfEvent& final,
                               const std::vector<FinalRow>& rows)
{
    if (!finalCounts(rows))
        return;
    const int column = m_finals.addFinal(final);
    const bool doubled = doublesPoints(final.event, m_team);
    // Ties are counted over the whole final first, because the points of the first tied row
    // already depend on how many share its place.
    const QHash<QString, int> ties = tieCounts(rows);
    for (const FinalRow& row : rows) {
        const std::optional<double> points =
            placePoints(m_scale, row.place, ties.value(row.place), doubled);
        const int team = m_finals.team(row, points.has_value());
        // A team that scores nothing still gets an empty map here, since sheet() reads m_points
        // for every team.
        m_points.resize(m_finals.teams().size());
        // Points add up within a final: rows of one team worth 8 and 5 leave 13 in its cell.
        if (team >= 0 && points)
            m_points[team][column] += *points;
    }
}

Sheet TeamPointsTable::sheet(const QString& tournamentName, Sheet start) const
{
    const int teams = static_cast<int>(m_finals.teams().size());
    std::vector<double> totals(teams, 0), men(teams, 0), women(teams, 0);
    for (int t = 0; t < teams; ++t)
        for (const auto& [final, points] : m_points[t]) {
            // The total takes in every final, also one whose sex is neither "M" nor "F", so it can
            // exceed men plus women.
            totals[t] += points;
            const QString& sex = m_finals.finals()[final].sex;
            if (sex == u"M")
                men[t] += points;
            else if (sex == u"F")
                women[t] += points;
        }
    std::vector<int> order(teams);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&totals](int a, int b) {
        return comparable(totals[a]) > comparable(totals[b]);
    });

    Sheet sheet = std::move(start);
    const qint32 after = m_finals.afterFinals();
    const qint32 totalColumn = after + 2, menColumn = after + 4, womenColumn = after + 6;
    // Comes before any number is written, because it empties the team rows under these columns.
    m_finals.writeFrame(sheet, QStringLiteral("Puntaje General"),
                        QStringLiteral("PUNTAJE DEL ") + tournamentName.toUpper(), order,
                        {totalColumn, menColumn, womenColumn});
    writeTotalHeading(sheet, totalColumn, QStringLiteral("TOTALES"));
    writeTotalHeading(sheet, menColumn, QStringLiteral("MASCULINOS"));
    writeTotalHeading(sheet, womenColumn, QStringLiteral("FEMENINOS"));

    // The lists hold for all teams, so they are built once. Finals are visited by rising index,
    // which gives sumFormula its ascending columns.
    std::vector<qint32> all, menFinals, womenFinals;
    for (int i = 0; i < static_cast<int>(m_finals.finals().size()); ++i) {
        const qint32 column = TeamFinals::finalColumn(i);
        all.push_back(column);
        const QString& sex = m_finals.finals()[i].sex;
        if (sex == u"M")
            menFinals.push_back(column);
        else if (sex == u"F")
            womenFinals.push_back(column);
    }
    qint32 row = 2;
    for (const int t : order) {
        // A final in which the team scored nothing has no entry, so its cell stays empty and the
        // sums pass over it.
        for (const auto& [final, points] : m_points[t])
            sheet.setNumber(row, TeamFinals::finalColumn(final), points);
        writeSum(sheet, row, totalColumn, all, totals[t]);
        writeSum(sheet, row, menColumn, menFinals, men[t]);
        writeSum(sheet, row, womenColumn, womenFinals, women[t]);
        ++row;
    }
    return sheet;
}

} // namespace teamscores
