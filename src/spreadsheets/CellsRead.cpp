#include "spreadsheets/CellsRead.h"

#include "platform/workbook/ColumnLetters.h"

namespace spreadsheets {
namespace {

using platform::workbook::Sheet;

QString cellName(qint32 row, qint32 column)
{
    QString letters;
    return platform::workbook::Rut_Let_Col(column, letters) + QString::number(row);
}

// The first cell of `row` among `columns` that holds a formula without its value.
std::optional<QString> formulaInRow(const Sheet& sheet, qint32 row, const QList<qint32>& columns)
{
    const auto& cells = sheet.cells();
    for (auto it = cells.lower_bound({row, 1}); it != cells.end() && it->first.first == row; ++it)
        if (it->second.valueMissing && columns.contains(it->first.second))
            return cellName(row, it->first.second);
    return std::nullopt;
}

} // namespace

std::optional<QString> firstFormulaWithoutValue(const Sheet& sheet, const CellsRead& read)
{
    if (read.headingRow > 0) {
        const qint32 row = read.headingRow;
        const bool readWhole = !sheet.text(row, read.endColumn).isEmpty();
        QList<qint32> columns = readWhole ? read.columns : read.headingColumns;
        columns << read.endColumn;
        if (auto cell = formulaInRow(sheet, row, columns))
            return cell;
    }
    QList<qint32> columns = read.columns;
    if (!columns.contains(read.endColumn))
        columns << read.endColumn;
    // Past the sheet's last row every cell is empty: the walk always ends.
    for (qint32 row = read.firstRow;; ++row) {
        if (auto cell = formulaInRow(sheet, row, columns))
            return cell;
        if (sheet.text(row, read.endColumn).isEmpty())
            return std::nullopt;
    }
}

} // namespace spreadsheets
