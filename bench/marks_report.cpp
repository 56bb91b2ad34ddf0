// The marks report's walk of every category, sex, event, timing and weight ("Todos los
// Registros") over 100,000 marks of 1,000 tournaments: as marks lists and as rankings (each
// ranked mark with its details), all time, South America.
#include "MarksDatabase.h"
#include "marks/MarksReport.h"

#include <benchmark/benchmark.h>

namespace {

// Argument: 0 marks lists, 1 rankings.
void EveryMarksList(benchmark::State& state)
{
    marks::MarksReportRequest r;
    r.extent = marks::MarksReportRequest::Extent::Every;
    r.shown.mode = state.range(0) == 0 ? marks::Mode::Marks : marks::Mode::Ranking;
    r.shown.annual = false;
    r.shown.scopeText = QStringLiteral("SUDAMERICA");
    r.categories = QStringList{"Mayores", "U23", "U20", "U18", "U16", "U14", "U12"};
    r.sexes = QStringList{"M", "F"};
    qsizetype size = 0;
    for (auto _ : state) {
        const marks::MarksReport report = marks::marksReport(r);
        if (!report.error.isEmpty())
            state.SkipWithError(qPrintable(report.error));
        size = report.text.size();
    }
    state.counters["chars"] = double(size);
}
BENCHMARK(EveryMarksList)->Arg(0)->Arg(1)->ArgName("ranking")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench_marks::runMarksBenchmarks(argc, argv, 1'000);
}
