#include "spreadsheets/CellsRead.h"

#include "platform/workbook/ColumnLetters.h"

namespace spreadsheets {

std::optional<QString> firstFormulaWithoutValue(const platform::workbook::Sheet& sheet,
                                                const CellsRead& read)
{
    const auto& cells = sheet.cells();
    for (auto it = cells.lower_bound({read.firstRow, 1}); it != cells.end(); ++it) {
        const auto [row, column] = it->first;
        if (it->second.valueMissing && read.columns.contains(column)) {
            QString letters;
            return platform::workbook::Rut_Let_Col(column, letters) + QString::number(row);
        }
    }
    return std::nullopt;
}

} // namespace spreadsheets
