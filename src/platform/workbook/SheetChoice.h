#pragma once

#include "platform/workbook/WorkbookReader.h"

#include <QtGlobal>
#include <optional>
#include <vector>

namespace platform::workbook {

// One tab of a workbook, as its list of sheets describes it.
struct SheetTab {
    bool worksheet = true; // not a chart, a macro or a dialog sheet
    bool visible = true;   // neither hidden nor "very hidden"
};

// Which of `tabs` (in the workbook's order) is read; none when no tab is a worksheet.
// The first worksheet for SheetToRead::First. For SheetToRead::Opening the sheet a
// spreadsheet shows on opening the file: the tab its window record names (`active`) when
// that is a visible worksheet, else the first visible worksheet (a workbook whose lists
// sit on a hidden first sheet opens on its data), else the first worksheet.
std::optional<qsizetype> sheetToRead(const std::vector<SheetTab>& tabs,
                                     std::optional<qint64> active, SheetToRead which);

} // namespace platform::workbook
