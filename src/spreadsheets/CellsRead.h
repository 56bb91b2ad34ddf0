#pragma once

#include "platform/workbook/Sheet.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace spreadsheets {

// The cells a run reads from a received workbook: the rows of its list, from `firstRow`
// down to and including the first whose cell in `endColumn` reads as empty (the row that
// ends the list), in `columns` (counted from 1; `endColumn` among them).
struct CellsRead {
    qint32 firstRow = 2;
    QList<qint32> columns;
    qint32 endColumn = 1;
    // A heading row above the list (0: none) that the run reads as a row of the list when
    // its cell in `endColumn` holds a value; that cell and `headingColumns` it reads always.
    qint32 headingRow = 0;
    QList<qint32> headingColumns;
};

// The first cell of `read`, row by row and left to right, that holds a formula the file
// stores without its value, by its name ("C5"): such a cell reads as empty, and would end
// the list or write an empty value unseen. A formula in the end column never ends the
// list: it is named. Cells the run never reads (a total under the blank row that ends the
// list) are left alone.
std::optional<QString> firstFormulaWithoutValue(const platform::workbook::Sheet& sheet,
                                                const CellsRead& read);

} // namespace spreadsheets
