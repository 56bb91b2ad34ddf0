#pragma once

#include "platform/workbook/Sheet.h"
#include "platform/workbook/WorkbookReader.h"

#include <QString>
#include <optional>

class QWidget;

namespace spreadsheets {

// A workbook the user chose, read as platform::workbook::readWorkbook reads it, on the
// window's thread. A reading that goes past a second (by the clock seam) shows a window,
// "Leyendo el libro", with how far it is and "Cancelar" (Escape too); meanwhile the other
// windows take no input. A cancelled reading reads nothing: `error` then says it was
// cancelled, as it names any other reason a workbook is not read.
std::optional<platform::workbook::Sheet>
readChosenWorkbook(QWidget* parent, const QString& path, QString* error,
                   const platform::workbook::ReadLimits& limits = {});

} // namespace spreadsheets
