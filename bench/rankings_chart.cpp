// The rankings chart's ranking of best annual marks on the marks benchmarks' database
// (1,000,000 marks): the men's 100 m from 2000, for South America and for one club; each
// with the event rows' categories stored (the event's own sex spares the women's events)
// and without them (the athlete's sex alone, as files of older versions are read).
#include "MarksDatabase.h"
#include "RawStatements.h"
#include "history/AnnualRanking.h"
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"

#include <QHash>
#include <benchmark/benchmark.h>

namespace {

// 1,000,000 marks.
constexpr int kTournaments = 10'000;

void storeCategories(bool stored)
{
    static bool held = true; // as the database was filled
    if (held == stored)
        return;
    held = stored;
    platform::execSql(stored ? QStringLiteral("UPDATE velocidad_medio_fondo_fondo SET categoria = "
                                              "'Mayores' WHERE categoria IS NULL")
                             : QStringLiteral("UPDATE velocidad_medio_fondo_fondo SET categoria = "
                                              "NULL WHERE categoria IS NOT NULL"));
    platform::execSql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

history::RankingRequest men100(bool club)
{
    history::RankingRequest r;
    r.typeIndex = *history::rankingTypeIndex(QStringLiteral("Velocidad-  Medio Fondo Fondo"));
    r.event = QStringLiteral("100");
    r.sex = QStringLiteral("M");
    r.timing = QStringLiteral("ELECTRONICO");
    r.rows = 20;
    r.firstYear = 2000;
    r.place = club ? history::PlaceFilter{history::PlaceFilter::Kind::Team, "C17"}
                   : history::PlaceFilter{history::PlaceFilter::Kind::SouthAmerica, {}};
    return r;
}

// Arguments: 0 South America, 1 a club; then 1 with the events' categories, 0 without.
void RankingOfMen100(benchmark::State& state)
{
    storeCategories(state.range(1) != 0);
    const platform::SqlCondition statement = history::rankingStatement(men100(state.range(0) != 0));
    platform::DataControl rows;
    int count = 0;
    for (auto _ : state) {
        if (!rows.query(statement.sql, statement.params))
            state.SkipWithError(qPrintable(rows.lastError()));
        count = rows.recordset().RecordCount();
    }
    state.counters["rows"] = count;
    // Both readings must give the same rows: the bench's men ran only in men's events.
    static QHash<int, QStringList> seen;
    QStringList shown;
    const platform::Recordset& rs = rows.recordset();
    for (int i = 0; i < rs.RecordCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < rs.fieldCount(); ++c)
            cells << rs.valueAt(i, c).toString();
        shown << cells.join(u'|');
    }
    const auto before = seen.constFind(int(state.range(0)));
    if (before == seen.constEnd())
        seen.insert(int(state.range(0)), shown);
    else
        state.counters["same_rows"] = *before == shown;
    storeCategories(true);
}

// The floor: the ranking's statement alone, as SQLite saw it, prepared, stepped through
// every row and column and finalised, nothing else.
void RankingOfMen100Floor(benchmark::State& state)
{
    storeCategories(state.range(1) != 0);
    const platform::SqlCondition statement = history::rankingStatement(men100(state.range(0) != 0));
    const std::vector<std::string> replayed = bench::statementsOf([&statement] {
        platform::DataControl rows;
        rows.query(statement.sql, statement.params);
    });
    long long count = 0;
    for (auto _ : state) {
        std::string error;
        count = bench::replayRaw(replayed, error);
        if (count < 0)
            state.SkipWithError(error.c_str());
    }
    state.counters["rows"] = double(count);
    storeCategories(true);
}

// The ranking and its floor side by side, for each place and reading.
void rankingArgs(benchmark::internal::Benchmark* b)
{
    b->Args({0, 1})->Args({1, 1})->Args({0, 0})->Args({1, 0})->ArgNames({"club", "categories"});
}
BENCHMARK(RankingOfMen100)->Apply(rankingArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(RankingOfMen100Floor)->Apply(rankingArgs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench_marks::runMarksBenchmarks(argc, argv, kTournaments);
}
