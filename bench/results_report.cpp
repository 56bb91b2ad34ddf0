// The results report of a 3,000-entry tournament, walked whole, on the meeting-sized
// database: 60 events of 50 athletes (flat races in heats of eight, jumps and throws in
// two groups with their attempt series).
// Beside it, the raw replay of the statements one report runs (as SQLite saw them, values
// included): prepared, stepped through every row and column, finalised, with nothing
// else; the report's figure over the replay's is its cost above the database's own.
// Then the floors of a walk that prepares each statement once: the same statements, each
// text prepared once and re-bound with the values the report bound, alone and with the
// report's lines built as the report gives them (each line made anew as text and joined).
#include "Championship.h"
#include "RawStatements.h"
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

const std::vector<std::string>& reportStatements()
{
    static const std::vector<std::string> statements = bench::statementsOf([] {
        reports::ResultsReportRequest request;
        request.tournament = bench::championship();
        reports::resultsReport(request);
    });
    return statements;
}

void RawReplayOfTheReportsStatements(benchmark::State& state)
{
    const std::vector<std::string>& statements = reportStatements();
    for (auto _ : state) {
        std::string error;
        if (bench::replayRaw(statements, error) < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["statements"] = static_cast<double>(statements.size());
}
BENCHMARK(RawReplayOfTheReportsStatements)->Unit(benchmark::kMillisecond);

const bench::BoundStatements& tracedReport()
{
    static const bench::BoundStatements traced = [] {
        bench::BoundStatements t;
        t.statements = bench::boundStatementsOf([&t] {
            reports::ResultsReportRequest request;
            request.tournament = bench::championship();
            t.lines = bench::linesOf(reports::resultsReport(request).text);
        });
        return t;
    }();
    return traced;
}

// Argument: 0 the statements alone, 1 with the report's lines built.
void PreparedOnceFloor(benchmark::State& state)
{
    const bench::BoundStatements& traced = tracedReport();
    bench::PreparedReplay replay;
    const bool lines = state.range(0) != 0;
    for (auto _ : state)
        if (!replay.run(traced, lines)) {
            state.SkipWithError(sqlite3_errmsg(platform::Database::handle()));
            break;
        }
    state.counters["statements"] = static_cast<double>(traced.statements.size());
    state.counters["prepared"] = static_cast<double>(replay.prepared());
}
BENCHMARK(PreparedOnceFloor)->Arg(0)->Arg(1)->ArgName("lines")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, bench::addChampionship);
}
