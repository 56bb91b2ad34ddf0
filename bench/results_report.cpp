// The results report of a 3,000-entry tournament, walked whole, on the meeting-sized
// database: 60 events of 50 athletes (flat races in heats of eight, jumps and throws in
// two groups with their attempt series).
// Beside it, the raw replay of the statements one report runs (as SQLite saw them, values
// included): prepared, stepped through every row and column, finalised, with nothing
// else; the report's figure over the replay's is its cost above the database's own.
#include "MeetingDatabase.h"
#include "reports/ResultsReport.h"

#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

const QString kTournament = QStringLiteral("ARG-CBA-10/10/2025-10/10/2025-Nacional-Club");

const char* const kCategories[] = {"Mayores", "U20", "U18"};
const char* const kSexes[] = {"M", "F"};
const char* const kRaces[] = {"100", "200", "400", "800", "1500"};
const char* const kFieldEvents[] = {"Largo", "Alto", "Bala", "Disco", "Jabalina"};
constexpr int kPerEvent = 50;

tournaments::Tournament tournament()
{
    tournaments::Tournament t;
    t.exists = true;
    t.id_tor = kTournament;
    t.nombre = QStringLiteral("Campeonato Nacional");
    t.lugar = QStringLiteral("CBA");
    t.pais = QStringLiteral("ARG");
    t.inicio = t.fin = QStringLiteral("10/10/2025");
    t.tipo_nivel = QStringLiteral("Nacional");
    t.tipo_equipo = QStringLiteral("Club");
    t.controlpista = QStringLiteral("Electronico");
    t.mayores = t.juveniles = t.menores = true;
    for (const char* category : kCategories)
        for (const char* sex : kSexes) {
            const QString head = QString::fromLatin1(category).toUpper() + u'-' + sex + u'-';
            for (const char* race : kRaces)
                t.Pruebas += head + race + QStringLiteral("-ELECTRONICO-\r\n");
            for (const char* field : kFieldEvents)
                t.Pruebas += head + QString::fromLatin1(field).toUpper() + QStringLiteral("-\r\n");
        }
    return t;
}

void addTournament()
{
    const tournaments::Tournament t = tournament();
    platform::Transaction tx;
    bench::insertTournament(t);
    int athlete = 0;
    for (const char* category : kCategories)
        for (const char* sex : kSexes) {
            const QString head = kTournament + u'-' + category + u'-' + sex + u'-';
            for (const char* race : kRaces)
                for (int i = 0; i < kPerEvent; ++i, ++athlete) {
                    const QString key =
                        head + race + QStringLiteral("-Electronico-Serie_%1").arg(1 + i / 8);
                    if (i % 8 == 0)
                        platform::execSql(
                            QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo (id_pru, "
                                           "nombre, fecha, hora, viento) VALUES (?,?,?,?,?)"),
                            {key, race, t.inicio, "10.30", "+0.8"});
                    platform::execSql(
                        QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, "
                                       "id_atl, id_tor, numero, Club, asociacion, federacionpro, "
                                       "federacionnac, marca, puesto, Andanivel) "
                                       "VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                        {key, bench::athleteKey(athlete), kTournament, QString::number(athlete),
                         "CLU", "ASO", "FP", "ARG", QStringLiteral("12.%1").arg(10 + i % 80),
                         QStringLiteral("%1").arg(1 + i % 8, 2, 10, QLatin1Char('0')), 1 + i % 8});
                }
            for (const char* field : kFieldEvents) {
                const bool thrown = QByteArray(field) != "Largo" && QByteArray(field) != "Alto";
                const QString table =
                    thrown ? QStringLiteral("lanzamiento") : QStringLiteral("salto");
                for (int i = 0; i < kPerEvent; ++i, ++athlete) {
                    const QString key = head + field + QStringLiteral("-Serie_%1").arg(1 + i / 25);
                    if (i % 25 == 0)
                        platform::execSql(QStringLiteral("INSERT INTO %1 (id_pru, nombre, fecha, "
                                                         "hora, secuencia) VALUES (?,?,?,?,'X')")
                                              .arg(table),
                                          {key, field, t.inicio, "11.00"});
                    platform::execSql(
                        QStringLiteral("INSERT INTO %1_tor_atl (id_pru, id_atl, id_tor, numero, "
                                       "Club, asociacion, federacionpro, federacionnac, marca, "
                                       "puesto, pri, seg, ter, cla) VALUES "
                                       "(?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                            .arg(table),
                        {key, bench::athleteKey(athlete), kTournament, QString::number(athlete),
                         "CLU", "ASO", "FP", "ARG", "7.10",
                         QStringLiteral("%1").arg(1 + i % 25, 2, 10, QLatin1Char('0')), "6.90", "X",
                         "7.10", "7.10"});
                }
            }
        }
    tx.commit();
}

void ResultsReportOfATournament(benchmark::State& state)
{
    reports::ResultsReportRequest request;
    request.tournament = tournament();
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
        request.tournament = tournament();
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
    return bench::runOnMeetingDatabase(argc, argv, addTournament);
}
