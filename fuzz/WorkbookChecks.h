#pragma once

// What every received workbook read in must hold: small limits, so that short inputs
// reach them; a sheet read stays within them; a refusal names the file.
#include "FuzzInput.h"
#include "platform/workbook/WorkbookReader.h"

namespace fuzz {

inline platform::workbook::ReadLimits smallWorkbookLimits()
{
    platform::workbook::ReadLimits limits;
    limits.fileBytes = 32 * 1024;
    limits.entryBytes = 16 * 1024;
    limits.rows = 200;
    return limits;
}

inline void checkWorkbookRead(const std::optional<platform::workbook::Sheet>& sheet,
                              const QString& error, const QString& path,
                              const platform::workbook::ReadLimits& limits)
{
    if (!sheet) {
        FUZZ_CHECK(error.contains(path));
        return;
    }
    for (const auto& [position, cell] : sheet->cells()) {
        FUZZ_CHECK(position.first >= 1 && position.first <= limits.rows);
        FUZZ_CHECK(position.second >= 1 && position.second <= platform::workbook::kLastColumn);
        const QString text = sheet->text(position.first, position.second);
        FUZZ_CHECK(text == text.trimmed());
    }
}

} // namespace fuzz
