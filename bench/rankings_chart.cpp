// The rankings chart's ranking of best annual marks on the marks benchmarks' database
// (1,000,000 marks): the men's 100 m from 2000, for South America and for one club.
#include "MarksDatabase.h"
#include "history/AnnualRanking.h"
#include "platform/db/DataControl.h"

#include <benchmark/benchmark.h>

namespace {

// 1,000,000 marks.
constexpr int kTournaments = 10'000;

// Argument: 0 South America, 1 a club.
void RankingOfMen100(benchmark::State& state)
{
    history::RankingRequest r;
    r.typeIndex = *history::rankingTypeIndex(QStringLiteral("Velocidad-  Medio Fondo Fondo"));
    r.event = QStringLiteral("100");
    r.sex = QStringLiteral("M");
    r.timing = QStringLiteral("ELECTRONICO");
    r.rows = 20;
    r.firstYear = 2000;
    r.place = state.range(0) == 0
                  ? history::PlaceFilter{history::PlaceFilter::Kind::SouthAmerica, {}}
                  : history::PlaceFilter{history::PlaceFilter::Kind::Team, "C17"};
    const platform::SqlCondition statement = history::rankingStatement(r);
    platform::DataControl rows;
    int count = 0;
    for (auto _ : state) {
        if (!rows.query(statement.sql, statement.params))
            state.SkipWithError(qPrintable(rows.lastError()));
        count = rows.recordset().RecordCount();
    }
    state.counters["rows"] = count;
}
BENCHMARK(RankingOfMen100)->Arg(0)->Arg(1)->ArgName("club")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench_marks::runMarksBenchmarks(argc, argv, kTournaments);
}
