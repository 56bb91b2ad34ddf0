// One heat's photo-finish result file read into a meeting-sized file (100,000 athletes and
// 1,000,000 entries): the file parsed, its eight lines matched by bib to the heat's rows,
// places, marks and lanes written, every mark normalised, in one transaction. Then the
// largest file read in, a road race of 50,000 runners, each line matching a row of the
// heat: parsed alone, and parsed and imported.
#include "../tests/photofinish/RoadRaceFile.h"
#include "photofinish/ResultFile.h"
#include "photofinish/ResultImport.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "MeetingDatabase.h"

namespace {

const QString kTournament = QStringLiteral("ARG-CBA-10/03/2026-Nacional-Club");
const QString kHeat = kTournament + QStringLiteral("-Mayores-M-100-Electronico-Serie_1");

QByteArray resultFile()
{
    QByteArray bytes = "1,1,1,100 Ele Serie_1  May M,+1.2,m/s\r\n";
    for (int lane = 1; lane <= 8; ++lane)
        bytes += QStringLiteral("%1,%2,%3,Apellido,Nombre,C1,10.%4%5\r\n")
                     .arg(lane)
                     .arg(700 + lane)
                     .arg(lane)
                     .arg(lane * 7 % 100, 2, 10, QLatin1Char('0'))
                     .arg(lane % 10)
                     .toUtf8();
    return bytes;
}

const QString kRoadRace = QStringLiteral("ARG-CBA-12/04/2026-Maraton-Ciudad");
const QString kRoadRaceHeat = kRoadRace + QStringLiteral("-Mayores-M-Marathon-Electronico-Final_A");

void prepareRoadRace()
{
    platform::execSql("INSERT INTO marathon (id_pru, nombre, crono) VALUES (?, 'Marathon', "
                      "'Electronico')",
                      {kRoadRaceHeat});
    platform::execSql("BEGIN");
    QSqlQuery entry(platform::Database::connection());
    entry.prepare("INSERT INTO marathon_tor_atl (id_pru, id_atl, id_tor, numero, Club) "
                  "VALUES (?, ?, ?, ?, 'C1')");
    for (int n = 0; n < photofinish::kMaxResultLines; ++n) {
        entry.addBindValue(kRoadRaceHeat);
        entry.addBindValue(bench::athleteKey(n));
        entry.addBindValue(kRoadRace);
        entry.addBindValue(QString::fromLatin1(photofinish_fixture::roadRaceBib(n)));
        if (!entry.exec())
            std::fprintf(stderr, "%s\n", qPrintable(entry.lastError().text()));
    }
    platform::execSql("COMMIT");
}

void prepareHeat()
{
    platform::execSql("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre) VALUES (?, '100')",
                      {kHeat});
    for (int lane = 1; lane <= 8; ++lane)
        platform::execSql(
            "INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, "
            "id_tor, numero, Club, Andanivel) VALUES (?, ?, ?, ?, 'C1', ?)",
            {kHeat, bench::athleteKey(500 + lane), kTournament, QString::number(700 + lane), lane});
    prepareRoadRace();
}

// Parses the track file and reads it into the heat, each time anew.
void importEachTime(benchmark::State& state, const QByteArray& bytes,
                    const photofinish::ImportHeat& heat)
{
    int matched = 0;
    for (auto _ : state) {
        const photofinish::ParsedResultFile parsed =
            photofinish::parseResultFile(bytes, photofinish::ResultLayout::Track);
        photofinish::ImportOutcome outcome;
        QString error;
        if (!parsed.file || !photofinish::importResultFile(*parsed.file, heat, &outcome, &error)) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
        matched = outcome.matchedLines;
    }
    state.counters["matched"] = matched;
}

void ImportOneHeat(benchmark::State& state)
{
    const QByteArray bytes = resultFile();
    const photofinish::ImportHeat heat{{"VELOCIDAD", "100", kHeat, kTournament, "10/03/2026", false,
                                        "Mayores", "M", "Electronico"},
                                       "99.99",
                                       "Bench",
                                       false};
    importEachTime(state, bytes, heat);
}
BENCHMARK(ImportOneHeat)->Unit(benchmark::kMillisecond);

void ParseLargestRoadRace(benchmark::State& state)
{
    const QByteArray bytes = photofinish_fixture::roadRaceFile(photofinish::kMaxResultLines);
    size_t lines = 0;
    for (auto _ : state) {
        const photofinish::ParsedResultFile parsed =
            photofinish::parseResultFile(bytes, photofinish::ResultLayout::Track);
        lines = parsed.file ? parsed.file->athletes.size() : 0;
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["megabytes"] = static_cast<double>(bytes.size()) / (1024 * 1024);
}
BENCHMARK(ParseLargestRoadRace)->Unit(benchmark::kMillisecond);

void ImportLargestRoadRace(benchmark::State& state)
{
    const QByteArray bytes = photofinish_fixture::roadRaceFile(photofinish::kMaxResultLines);
    const photofinish::ImportHeat heat{{"Marathon", "Marathon", kRoadRaceHeat, kRoadRace,
                                        "12/04/2026", false, "Mayores", "M", "Electronico"},
                                       "9.99.99",
                                       "Bench",
                                       false};
    importEachTime(state, bytes, heat);
}
BENCHMARK(ImportLargestRoadRace)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, prepareHeat);
}
