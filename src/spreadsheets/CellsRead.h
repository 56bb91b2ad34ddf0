#pragma once

#include "platform/workbook/Sheet.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace spreadsheets {

// The cells an import reads from a received workbook: from `firstRow` down, in `columns`
// (counted from 1).
struct CellsRead {
    qint32 firstRow = 2;
    QList<qint32> columns;
};

// The first cell of `read` that holds a formula the file stores without its value, by its
// name ("C5"): such a cell reads as empty, and would end the rows or write an empty value
// unseen.
std::optional<QString> firstFormulaWithoutValue(const platform::workbook::Sheet& sheet,
                                                const CellsRead& read);

} // namespace spreadsheets
