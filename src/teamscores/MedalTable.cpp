/*
 * Gathers medals final by final and lays them out as a ranked sheet. addFinal lets m_finals give
 * out the final's column index and each row's team index, and m_medals is kept parallel to that
 * list of teams. sheet then sorts team indexes, has m_finals write the headings and team codes,
 * and adds letters, counts and total formulas. It changes no member, so it shows whatever has been
 * added up to the call.
 */
#include "teamscores/MedalTable.h"

#include <algorithm>
#include <numeric>

namespace teamscores {

using platform::workbook::Sheet;

CountColumns countColumns(qint32 afterFinals)
{
    // With 46 finals afterFinals is 48 and the general total stands in column 56, so the counts
    // stay at 57 and 61. A 47th final moves the total to 57, and the counts go to 59 to 61 and 63
    // to 65.
    const qint32 general = afterFinals + 8;
    const CountColumns fixed;
    if (general < fixed.men)
        return fixed;
    return {general + 2, general + 6};
}

void MedalTable::addFinal(const photofinish::HeatOfEvent& final, const std::vector<FinalRow>& rows)
{
    if (!finalCounts(rows))
        return;
    const int column = m_finals.addFinal(final);
    for (const FinalRow& row : rows) {
        const std::optional<Medal> medal = medalOf(row.place);
        const int team = m_finals.team(row, medal.has_value());
        // Done before the row can be skipped: a team without medals still needs its entry, because
        // sheet() indexes m_medals by every team.
        m_medals.resize(m_finals.teams().size());
        if (team < 0 || !medal)
            continue;
        TeamMedals& medals = m_medals[team];
        // Letters are appended, so a team with two medals in one final shows both in the same
        // cell.
        medals.letters[column] += medalLetter(*medal);
        const auto kind = static_cast<size_t>(*medal);
        if (final.sex == u"M")
            ++medals.men[kind];
        else if (final.sex == u"F")
            ++medals.women[kind];
    }
}

Sheet MedalTable::sheet(const QString& tournamentName, Sheet start) const
{
    const int teams = static_cast<int>(m_finals.teams().size());
    const auto total = [this](int team, size_t kind) {
        return m_medals[team].men[kind] + m_medals[team].women[kind];
    };
    std::vector<int> order(teams);
    std::iota(order.begin(), order.end(), 0);
    // Gold decides first, so 2-0-0 stands above 1-5-3. Teams equal in all three compare false both
    // ways, as the sort requires.
    std::stable_sort(order.begin(), order.end(), [&total](int a, int b) {
        for (size_t kind = 0; kind < 3; ++kind)
            if (total(a, kind) != total(b, kind))
                return total(a, kind) > total(b, kind);
        return false;
    });

    Sheet sheet = std::move(start);
    const qint32 after = m_finals.afterFinals();
    const std::array<qint32, 3> totalColumns{after + 2, after + 4, after + 6};
    const qint32 generalColumn = after + 8;
    const CountColumns counts = countColumns(after);
    // Every column filled below apart from the finals' own goes in this list, since writeFrame
    // empties just the columns it is given. One left out could keep a template's value.
    std::vector<qint32> own{totalColumns.begin(), totalColumns.end()};
    own.push_back(generalColumn);
    for (qint32 kind = 0; kind < 3; ++kind) {
        own.push_back(counts.men + kind);
        own.push_back(counts.women + kind);
    }
    m_finals.writeFrame(sheet, QStringLiteral("Medallero General"),
                        QStringLiteral("MEDALLERO DEL ") + tournamentName.toUpper(), order, own);
    writeTotalHeading(sheet, totalColumns[0], QStringLiteral("TOTAL ORO"));
    writeTotalHeading(sheet, totalColumns[1], QStringLiteral("TOTAL PLATA"));
    writeTotalHeading(sheet, totalColumns[2], QStringLiteral("TOTAL BRONCE"));
    writeTotalHeading(sheet, generalColumn, QStringLiteral("TOTAL GENERAL"), false);

    qint32 row = 2;
    for (const int t : order) {
        const TeamMedals& medals = m_medals[t];
        for (const auto& [final, letters] : medals.letters)
            sheet.setText(row, TeamFinals::finalColumn(final), letters);
        const QString r = QString::number(row);
        for (size_t kind = 0; kind < 3; ++kind) {
            const qint32 men = counts.men + qint32(kind), women = counts.women + qint32(kind);
            // A team without that medal keeps an empty cell, as counted.
            if (medals.men[kind] > 0)
                sheet.setNumber(row, men, medals.men[kind]);
            if (medals.women[kind] > 0)
                sheet.setNumber(row, women, medals.women[kind]);
            // With the counts at BE and BI, the gold total in row 2 is "=SUM(BE2+BI2)". The number
            // beside it is the same sum worked out here.
            sheet.setFormula(
                row, totalColumns[kind],
                QStringLiteral("=SUM(%1%3+%2%3)").arg(columnLetters(men), columnLetters(women), r),
                total(t, kind));
        }
        sheet.setFormula(row, generalColumn,
                         QStringLiteral("=SUM(%1%4+%2%4+%3%4)")
                             .arg(columnLetters(totalColumns[0]), columnLetters(totalColumns[1]),
                                  columnLetters(totalColumns[2]), r),
                         total(t, 0) + total(t, 1) + total(t, 2));
        ++row;
    }
    return sheet;
}

} // namespace teamscores
