#pragma once

#include "photofinish/HeatDescription.h"
#include "platform/workbook/Sheet.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class Recordset;
}

namespace teamscores {

// What the team-points and medal-table workbooks share: the finals that take a column and
// the teams that take a row.

// One row of a final as team scoring reads it.
struct FinalRow {
    QString place; // as stored ("01"); empty for Null
    QString team;  // the code at the tournament's team level, trimmed; empty when there is none
};

// The rows of a final in the grid's order; `codeColumn` names the team codes' column.
std::vector<FinalRow> finalRows(platform::Recordset& rows, const QString& codeColumn);

// Whether a final takes a column: it has rows and the first has a place (blanks count as
// one). The other rows are not looked at.
bool finalCounts(const std::vector<FinalRow>& rows);

// How many rows of a final hold each place, compared as exact text.
QHash<QString, int> tieCounts(const std::vector<FinalRow>& rows);

// The finals' columns from B on and the teams' rows from 2 on, as the finals are added.
class TeamFinals {
public:
    struct Column {
        QString heading;
        QString sex;
        QString category;
    };

    // Adds a final; its index, 0 for column B. Its heading is finalHeading(final).
    int addFinal(const photofinish::HeatOfEvent& final);
    // The index of the row's team, in the order teams first appear; a new code is added.
    // Codes are compared exactly: "ABC" and "abc" are two teams. -1 for a row without a
    // code, which is counted among the uncredited results when it `credits` something.
    int team(const FinalRow& row, bool credits);
    int uncredited() const { return m_uncredited; }

    const std::vector<Column>& finals() const { return m_finals; }
    const QStringList& teams() const { return m_teams; }

    // The sheet column of final `index` and the first column after the finals.
    static qint32 finalColumn(int index) { return index + 2; }
    qint32 afterFinals() const { return finalColumn(static_cast<int>(m_finals.size())); }

    // Writes the sheet's name, the title in A1, the finals' headings in row 1 and the team
    // codes in column A in the order `rowOrder` gives (team indexes, the first in row 2).
    // Two finals whose headings are equal (one event in two categories) both name their
    // category before it ("U18-M-100 Electronico Final_A"); the others keep finalHeading.
    // The team rows are emptied first under the finals' columns and `ownColumns` (totals,
    // counts): what a template holds there would stand beside the program's values, and
    // a total's formula would count it.
    void writeFrame(platform::workbook::Sheet& sheet, const QString& sheetName,
                    const QString& title, const std::vector<int>& rowOrder,
                    const std::vector<qint32>& ownColumns) const;

private:
    std::vector<Column> m_finals;
    QStringList m_teams;
    QHash<QString, int> m_teamIndex;
    int m_uncredited = 0;
};

// The colour of the totals' headings: red 192.
constexpr quint32 kTotalHeadingColour = 0xC00000;

// A heading in row 1 in the totals' red.
void writeTotalHeading(platform::workbook::Sheet& sheet, qint32 column, const QString& heading,
                       bool red = true);

// The letters of column n ("BE" for 57).
QString columnLetters(qint32 column);

} // namespace teamscores
