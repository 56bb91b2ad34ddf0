#pragma once

#include "platform/workbook/Sheet.h"
#include "platform/workbook/WorkbookReader.h"
#include "spreadsheets/CellsRead.h"

#include <QString>
#include <optional>

class QWidget;

namespace spreadsheets {

// A workbook the user chose, read as platform::workbook::readWorkbook reads it, on the
// window's thread, for an import that reads the cells `read`. A reading that goes past a
// second (by the clock seam) shows a window, "Leyendo el libro", with how far it is and
// "Cancelar" (Escape too); meanwhile the other windows take no input. Nothing is read, with
// `error` saying why, when the reading is cancelled, when the workbook cannot be read, and
// when a cell of `read` holds a formula the file stores without its value (the message
// names the cell): every import is refused such a workbook before it writes anything. The
// windows shown are repainted before the import goes on to write, so that neither the
// reading's window nor the file dialog stays on the screen meanwhile.
std::optional<platform::workbook::Sheet>
readChosenWorkbook(QWidget* parent, const QString& path, const CellsRead& read, QString* error,
                   const platform::workbook::ReadLimits& limits = {});

} // namespace spreadsheets
