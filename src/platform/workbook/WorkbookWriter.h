#pragma once

#include "platform/workbook/Sheet.h"

#include <QString>

namespace platform::workbook {

// The name a sheet is written under when it has none.
inline const QString kDefaultSheetName = QStringLiteral("Hoja1");

// Writes `sheet` as the one sheet of a new .xlsx workbook at `path`, replacing the file
// there only once the new one is whole. Formulas are stored with their values. False,
// with the reason in `error`, when the sheet cannot be written (a cell past the last row
// or column of a sheet, a name the spreadsheet refuses, a folder that cannot be written).
bool writeWorkbook(const QString& path, const Sheet& sheet, QString* error);

} // namespace platform::workbook
