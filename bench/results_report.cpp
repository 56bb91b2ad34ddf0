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

#include <cctype>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <unordered_map>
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

// One traced statement: its text as prepared and the values bound to it, read back from
// the expanded text (a literal stands wherever the prepared text has a parameter).
struct Bound {
    std::string sql;
    std::vector<std::optional<std::string>> values; // text as SQLite spells it; none: NULL
    std::vector<bool> texts;                        // the value is a quoted text
};

int tracedBound(unsigned, void* context, void* statement, void* text)
{
    if (static_cast<const char*>(text)[0] == '-')
        return 0;
    auto* st = static_cast<sqlite3_stmt*>(statement);
    char* expanded = sqlite3_expanded_sql(st);
    if (!expanded)
        return 0;
    Bound b;
    b.sql = sqlite3_sql(st);
    const std::string e = expanded;
    sqlite3_free(expanded);
    std::size_t i = 0, j = 0;
    char quote = 0;
    while (i < b.sql.size()) {
        const char c = b.sql[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            ++i, ++j;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            ++i, ++j;
            continue;
        }
        if (c != '?') {
            ++i, ++j;
            continue;
        }
        ++i;
        if (e.compare(j, 4, "NULL") == 0) {
            b.values.emplace_back(std::nullopt);
            b.texts.push_back(false);
            j += 4;
        } else if (e[j] == '\'') {
            std::string v;
            for (++j; j < e.size(); ++j) {
                if (e[j] == '\'') {
                    if (j + 1 < e.size() && e[j + 1] == '\'') {
                        v += '\'';
                        ++j;
                        continue;
                    }
                    ++j;
                    break;
                }
                v += e[j];
            }
            b.values.emplace_back(std::move(v));
            b.texts.push_back(true);
        } else {
            std::size_t k = j;
            while (k < e.size() && (std::isalnum(static_cast<unsigned char>(e[k])) || e[k] == '.' ||
                                    e[k] == '-' || e[k] == '+'))
                ++k;
            b.values.emplace_back(e.substr(j, k - j));
            b.texts.push_back(false);
            j = k;
        }
    }
    static_cast<std::vector<Bound>*>(context)->push_back(std::move(b));
    return 0;
}

struct TracedReport {
    std::vector<Bound> statements;
    QStringList lines;
};

const TracedReport& tracedReport()
{
    static const TracedReport traced = [] {
        TracedReport t;
        sqlite3* db = platform::Database::handle();
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, tracedBound, &t.statements);
        reports::ResultsReportRequest request;
        request.tournament = bench::championship();
        const reports::ResultsReportText report = reports::resultsReport(request);
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        t.lines = report.text.split(QStringLiteral("\r\n"));
        return t;
    }();
    return traced;
}

// The statements as a walk that prepares once runs them; false when one fails.
bool replayPreparedOnce(const std::vector<Bound>& statements,
                        std::unordered_map<std::string, sqlite3_stmt*>& prepared, long long& cells)
{
    sqlite3* db = platform::Database::handle();
    for (const Bound& b : statements) {
        sqlite3_stmt*& st = prepared[b.sql];
        if (!st && sqlite3_prepare_v3(db, b.sql.c_str(), int(b.sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
            return false;
        sqlite3_reset(st);
        for (int k = 0; k < int(b.values.size()); ++k) {
            const std::optional<std::string>& v = b.values[k];
            if (!v)
                sqlite3_bind_null(st, k + 1);
            else if (b.texts[k])
                sqlite3_bind_text(st, k + 1, v->c_str(), int(v->size()), SQLITE_STATIC);
            else if (v->find('.') != std::string::npos)
                sqlite3_bind_double(st, k + 1, std::stod(*v));
            else
                sqlite3_bind_int64(st, k + 1, std::stoll(*v));
        }
        const int columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c)
                if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                    cells += sqlite3_column_bytes(st, c) > 0;
    }
    return true;
}

// Argument: 0 the statements alone, 1 with the report's lines built.
void PreparedOnceFloor(benchmark::State& state)
{
    const TracedReport& traced = tracedReport();
    std::unordered_map<std::string, sqlite3_stmt*> prepared;
    const bool lines = state.range(0) != 0;
    std::vector<QByteArray> utf8;
    for (const QString& line : traced.lines)
        utf8.push_back(line.toUtf8());
    for (auto _ : state) {
        long long cells = 0;
        if (!replayPreparedOnce(traced.statements, prepared, cells)) {
            state.SkipWithError(sqlite3_errmsg(platform::Database::handle()));
            break;
        }
        if (lines) {
            QString text;
            for (const QByteArray& line : utf8) {
                text += QString::fromUtf8(line);
                text += QStringLiteral("\r\n");
            }
            benchmark::DoNotOptimize(text);
        }
        benchmark::DoNotOptimize(cells);
    }
    for (auto& [sql, st] : prepared)
        sqlite3_finalize(st);
    state.counters["statements"] = static_cast<double>(traced.statements.size());
    state.counters["prepared"] = static_cast<double>(prepared.size());
}
BENCHMARK(PreparedOnceFloor)->Arg(0)->Arg(1)->ArgName("lines")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, bench::addChampionship);
}
