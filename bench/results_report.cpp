// The results report of a 3,000-entry tournament, walked whole, on the meeting-sized
// database: 60 events of 50 athletes (flat races in heats of eight, jumps and throws in
// two groups with their attempt series).
// Beside it, the raw replay of the statements one report runs (as SQLite saw them, values
// included): prepared, stepped through every row and column, finalised, with nothing
// else; the report's figure over the replay's is its cost above the database's own.
#include "Championship.h"
#include "reports/ResultsReport.h"

#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

void ResultsReportOfATournament(benchmark::State& state)
{
    reports::ResultsReportRequest request;
    request.tournament = bench::championship();
    int lines = 0;
    for (auto _ : state) {
        const reports::ResultsReportText report = reports::resultsReport(request);
        if (!report.error.isEmpty())
            state.SkipWithError(qPrintable(report.error));
        lines = static_cast<int>(report.text.count(QStringLiteral("\r\n")));
        state.counters["athletes"] = report.male + report.female;
    }
    state.counters["lines"] = lines;
}
BENCHMARK(ResultsReportOfATournament)->Unit(benchmark::kMillisecond);

int traced(unsigned, void* context, void* statement, void* text)
{
    // Statements of triggers come as comments: they are part of their statement.
    if (static_cast<const char*>(text)[0] == '-')
        return 0;
    char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    if (expanded)
        static_cast<std::vector<std::string>*>(context)->emplace_back(expanded);
    sqlite3_free(expanded);
    return 0;
}

const std::vector<std::string>& reportStatements()
{
    static const std::vector<std::string> statements = [] {
        std::vector<std::string> all;
        sqlite3* db = platform::Database::handle();
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traced, &all);
        reports::ResultsReportRequest request;
        request.tournament = bench::championship();
        reports::resultsReport(request);
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        return all;
    }();
    return statements;
}

void RawReplayOfTheReportsStatements(benchmark::State& state)
{
    const std::vector<std::string>& statements = reportStatements();
    sqlite3* db = platform::Database::handle();
    for (auto _ : state) {
        long long cells = 0;
        for (const std::string& sql : statements) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
                state.SkipWithError(sqlite3_errmsg(db));
                return;
            }
            const int columns = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c)
                    if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                        cells += sqlite3_column_bytes(st, c) > 0;
            }
            sqlite3_finalize(st);
        }
        benchmark::DoNotOptimize(cells);
    }
    state.counters["statements"] = static_cast<double>(statements.size());
}
BENCHMARK(RawReplayOfTheReportsStatements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, bench::addChampionship);
}
