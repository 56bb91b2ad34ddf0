#pragma once

// What the sheet benchmarks measure, whatever makes the sheets: one PDF of many sheets,
// one PDF of one long sheet, and the opening of one sheet's preview window.
#include "platform/report/Painter.h"
#include "platform/report/PreviewWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace bench {

// The sheets of heats 1 to state.range(0), laid out by `make(n)`, written to one PDF; the
// pages are counted. A run that prints nothing, or not one page per heat, is an error.
template <typename MakeRecord> void pdfBenchmark(benchmark::State& state, MakeRecord make)
{
    const int heats = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    size_t pages = 0;
    for (auto _ : state) {
        std::vector<platform::report::PageRecord> records;
        records.reserve(heats);
        for (int n = 1; n <= heats; ++n)
            records.push_back(make(n));
        pages = 0;
        for (const auto& r : records)
            pages += r.pages.size();
        if (pages != static_cast<size_t>(heats) ||
            !platform::report::writePdf(records, dir.filePath(QStringLiteral("series.pdf"))))
            state.SkipWithError("the sheets could not be printed");
    }
    state.counters["pages"] = static_cast<double>(pages);
}

// One sheet of many pages, set up and laid out by `make()` and written to a PDF; the pages
// are counted. A run that prints nothing is an error.
template <typename MakeRecord> void longSheetBenchmark(benchmark::State& state, MakeRecord make)
{
    QTemporaryDir dir;
    size_t pages = 0;
    for (auto _ : state) {
        const platform::report::PageRecord record = make();
        pages = record.pages.size();
        if (pages == 0 ||
            !platform::report::writePdf(record, dir.filePath(QStringLiteral("planilla.pdf"))))
            state.SkipWithError("the sheet could not be printed");
    }
    state.counters["pages"] = static_cast<double>(pages);
}

// The preview window of the sheet `make()` lays out: built, shown and painted once.
template <typename MakeRecord> void previewBenchmark(benchmark::State& state, MakeRecord make)
{
    for (auto _ : state) {
        platform::report::PreviewWindow preview(make());
        preview.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(preview.grab());
        preview.close();
    }
}

} // namespace bench
