#pragma once

// What every received workbook read in must hold: small limits, so that short inputs
// reach them; a sheet read stays within them; a refusal names the file.
#include "FuzzInput.h"
#include "platform/workbook/WorkbookReader.h"

#include <cmath>
#include <optional>

namespace fuzz {

inline platform::workbook::ReadLimits smallWorkbookLimits()
{
    platform::workbook::ReadLimits limits;
    limits.fileBytes = 32 * 1024;
    limits.entryBytes = 16 * 1024;
    limits.rows = 200;
    limits.cells = 300;
    limits.memoryBytes = 32 * 1024;
    limits.valueBytes = 512;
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
    // The cells in position order, each found where it is.
    FUZZ_CHECK(static_cast<qint64>(sheet->cells().size()) <= limits.cells);
    std::optional<platform::workbook::Sheet::Position> before;
    for (const auto& [position, cell] : sheet->cells()) {
        FUZZ_CHECK(!before || *before < position);
        before = position;
        FUZZ_CHECK(sheet->cell(position.first, position.second) == &cell);
        FUZZ_CHECK(position.first >= 1 && position.first <= limits.lastRow());
        FUZZ_CHECK(position.second >= 1 && position.second <= platform::workbook::kLastColumn);
        const QString text = sheet->text(position.first, position.second);
        FUZZ_CHECK(text == text.trimmed());
        FUZZ_CHECK(!cell.valueMissing || text.isEmpty());
        // A number shown with its format's decimals: as many as the format shows, and the
        // same number as its shortest text, rounded.
        const QString shown = sheet->shownText(position.first, position.second);
        if (cell.kind != platform::workbook::Cell::Kind::Number || !cell.decimals.shown()) {
            FUZZ_CHECK(shown == text);
            continue;
        }
        FUZZ_CHECK(cell.decimals.least >= 0 && cell.decimals.least <= cell.decimals.most);
        // A stored NaN or infinity is no number to show, whatever its format.
        if (!std::isfinite(cell.number)) {
            FUZZ_CHECK(shown.isEmpty());
            continue;
        }
        const qsizetype point = shown.indexOf(u'.');
        const qsizetype decimals = point < 0 ? 0 : shown.size() - point - 1;
        FUZZ_CHECK(decimals >= cell.decimals.least && decimals <= cell.decimals.most);
        bool ok = false;
        const double value = shown.toDouble(&ok);
        FUZZ_CHECK(ok || !std::isfinite(cell.number));
        if (ok && std::abs(cell.number) < 1e15)
            FUZZ_CHECK(std::abs(value - cell.number) <= 0.5 * std::pow(10.0, -cell.decimals.most) +
                                                            1e-9 * std::abs(cell.number) + 1e-12);
    }
}

} // namespace fuzz
