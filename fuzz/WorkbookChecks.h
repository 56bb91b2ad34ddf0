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
    limits.xlsFileBytes = 32 * 1024;
    limits.entryBytes = 16 * 1024;
    limits.rows = 200;
    limits.cells = 300;
    limits.memoryBytes = 32 * 1024;
    limits.valueBytes = 512;
    return limits;
}

// A time as its format shows it: its groups down to the seconds, the first of its width at
// least and holding the time above it, the others of two digits below sixty, then its
// decimals; the same time as the cell's serial, rounded to them.
inline void checkShownTime(const QString& shown, const platform::workbook::Cell& cell)
{
    using First = platform::workbook::ShownTime::First;
    const platform::workbook::ShownTime time = cell.shownTime();
    FUZZ_CHECK(cell.kind == platform::workbook::Cell::Kind::Text);
    const qsizetype point = shown.indexOf(u'.');
    FUZZ_CHECK((point < 0) == (time.decimals == 0));
    const QStringList groups = (point < 0 ? shown : shown.left(point)).split(u':');
    FUZZ_CHECK(groups.size() == (time.first == First::Hours     ? 3
                                 : time.first == First::Minutes ? 2
                                                                : 1));
    double seconds = 0;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        bool ok = false;
        const qint64 value = groups[i].toLongLong(&ok);
        FUZZ_CHECK(ok && value >= 0 && groups[i].size() >= (i == 0 ? time.width : 2));
        if (i > 0)
            FUZZ_CHECK(groups[i].size() == 2 && value < 60);
        seconds = seconds * 60 + double(value);
    }
    if (point >= 0) {
        const QString decimals = shown.mid(point + 1);
        FUZZ_CHECK(decimals.size() == time.decimals);
        bool ok = false;
        seconds += decimals.toLongLong(&ok) / std::pow(10.0, time.decimals);
        FUZZ_CHECK(ok);
    }
    FUZZ_CHECK(std::abs(seconds - cell.number * 86400) <=
               0.5 * std::pow(10.0, -time.decimals) + 1e-6 * std::max(1.0, cell.number));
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
        if (cell.date && cell.shownTime().shown()) {
            checkShownTime(shown, cell);
            continue;
        }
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
