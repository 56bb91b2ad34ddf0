// The marks browser's queries on a database of 100,000 athletes and 1,000,000 marks over
// 10,000 tournaments (2000 to 2025, one in ten indoors): the marks list, ranking and
// records of the men's U20 100 m (200,000 marks of that event), of one year and of all
// time, for South America and for one club.
#include "MarksDatabase.h"
#include "marks/MarkDetails.h"
#include "marks/MarksLoad.h"
#include "platform/db/DataControl.h"

#include <benchmark/benchmark.h>

namespace {

// 1,000,000 marks.
constexpr int kTournaments = 10'000;

// Argument 0: 0 marks list, 1 ranking, 2 records; argument 1: 0 the year 2024, 1 all time;
// argument 2: 0 South America, 1 a club.
void MarksOfTheU20Men100(benchmark::State& state)
{
    marks::Selection s;
    s.mode = state.range(0) == 0   ? marks::Mode::Marks
             : state.range(0) == 1 ? marks::Mode::Ranking
                                   : marks::Mode::Records;
    s.event = QStringLiteral("100");
    s.category = QStringLiteral("U20");
    s.annual = state.range(1) == 0;
    s.year1 = s.year2 = QStringLiteral("2024");
    s.scopeText = state.range(2) == 0 ? QStringLiteral("SUDAMERICA") : QStringLiteral("Club 17");
    platform::DataControl rows;
    marks::Scope scope;
    int count = 0;
    for (auto _ : state) {
        const marks::Loaded loaded = marks::loadMarks(rows, s, scope, true);
        if (loaded.status != marks::Loaded::Status::Loaded)
            state.SkipWithError(qPrintable(loaded.message));
        count = rows.recordset().RecordCount();
    }
    state.counters["rows"] = count;
}
BENCHMARK(MarksOfTheU20Men100)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->ArgNames({"kind", "alltime", "club"})
    ->Unit(benchmark::kMillisecond);

// The details of each row of the men's U20 100 m ranking of South America (20 rows), one
// row at a time, as moving down the browser's grid and the ranking report read them.
// Argument: 0 the year 2024, 1 all time.
void DetailsOfTheU20Men100Ranking(benchmark::State& state)
{
    marks::Selection s;
    s.mode = marks::Mode::Ranking;
    s.event = QStringLiteral("100");
    s.category = QStringLiteral("U20");
    s.annual = state.range(0) == 0;
    s.year1 = s.year2 = QStringLiteral("2024");
    s.scopeText = QStringLiteral("SUDAMERICA");
    platform::DataControl rows;
    marks::Scope scope;
    const marks::Loaded loaded = marks::loadMarks(rows, s, scope, true);
    if (loaded.status != marks::Loaded::Status::Loaded) {
        state.SkipWithError(qPrintable(loaded.message));
        return;
    }
    platform::Recordset& rs = rows.recordset();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            found += marks::rankingRowDetails(loaded.statement, s.annual, rs).status ==
                     marks::MarkDetailsLookup::Status::Found;
    }
    state.counters["rows"] = rs.RecordCount();
    state.counters["found"] = found;
}
BENCHMARK(DetailsOfTheU20Men100Ranking)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"alltime"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench_marks::runMarksBenchmarks(argc, argv, kTournaments);
}
