/*
 * Keeps the numbering that both team workbooks share. addFinal and team give out indexes counted
 * from 0, which callers use as keys for their own figures. writeFrame later turns those indexes
 * into columns and rows, so it must run before the callers write their values: it clears the cells
 * they go into.
 */
#include "teamscores/TeamFinals.h"

#include "platform/db/Recordset.h"
#include "platform/workbook/ColumnLetters.h"
#include "teamscores/TeamScoring.h"

namespace teamscores {

std::vector<FinalRow> finalRows(platform::Recordset& rows, const QString& codeColumn)
{
    std::vector<FinalRow> out;
    out.reserve(rows.RecordCount());
    for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext())
        out.push_back(
            {rows.value(u"puesto").toString(), rows.value(codeColumn).toString().trimmed()});
    // The loop leaves the recordset past its end; this puts it back on the first row for whoever
    // reads it next.
    rows.MoveFirst();
    return out;
}

bool finalCounts(const std::vector<FinalRow>& rows)
{
    return !rows.empty() && !rows.front().place.isEmpty();
}

QHash<QString, int> tieCounts(const std::vector<FinalRow>& rows)
{
    QHash<QString, int> counts;
    for (const FinalRow& row : rows)
        ++counts[row.place];
    return counts;
}

int TeamFinals::addFinal(const photofinish::HeatOfEvent& final)
{
    m_finals.push_back({finalHeading(final), final.sex, final.category});
    return static_cast<int>(m_finals.size()) - 1;
}

int TeamFinals::team(const FinalRow& row, bool credits)
{
    const QString& code = row.team;
    if (code.isEmpty()) {
        m_uncredited += credits ? 1 : 0;
        return -1;
    }
    const auto found = m_teamIndex.constFind(code);
    if (found != m_teamIndex.constEnd())
        return *found;
    // The size before the append is the new team's index, so m_teams[index] and m_teamIndex[code]
    // stay inverse to each other. Teams are never removed, so an index stays valid.
    const int index = static_cast<int>(m_teams.size());
    m_teams << code;
    m_teamIndex.insert(code, index);
    return index;
}

void TeamFinals::writeFrame(platform::workbook::Sheet& sheet, const QString& sheetName,
                            const QString& title, const std::vector<int>& rowOrder,
                            const std::vector<qint32>& ownColumns) const
{
    sheet.name = sheetName;
    sheet.setText(1, 1, title);
    // Headings are counted over all finals before any is written; otherwise the first of two equal
    // ones would go out without its category.
    QHash<QString, int> sameHeading;
    for (const Column& final : m_finals)
        ++sameHeading[final.heading];
    for (int i = 0; i < static_cast<int>(m_finals.size()); ++i) {
        const Column& final = m_finals[i];
        sheet.setText(1, finalColumn(i),
                      sameHeading.value(final.heading) > 1 ? final.category + u'-' + final.heading
                                                           : final.heading);
    }
    // Four teams give 5, so rows 2 to 5 are emptied. Row 1 is left alone because the headings are
    // already there.
    const qint32 lastRow = 1 + static_cast<qint32>(rowOrder.size());
    for (qint32 row = 2; row <= lastRow; ++row) {
        for (int i = 0; i < static_cast<int>(m_finals.size()); ++i)
            sheet.clear(row, finalColumn(i));
        for (const qint32 column : ownColumns)
            sheet.clear(row, column);
    }
    // Position in rowOrder sets the row: {2, 0, 1} puts team 2 in row 2 and team 0 in row 3.
    // Callers must walk the same order for their values.
    qint32 row = 2;
    for (const int team : rowOrder)
        sheet.setText(row++, 1, m_teams[team]);
}

void writeTotalHeading(platform::workbook::Sheet& sheet, qint32 column, const QString& heading,
                       bool red)
{
    sheet.setText(1, column, heading);
    if (red)
        sheet.setFontColour(1, column, kTotalHeadingColour);
}

QString columnLetters(qint32 column)
{
    QString letters;
    return platform::workbook::Rut_Let_Col(column, letters);
}

} // namespace teamscores
