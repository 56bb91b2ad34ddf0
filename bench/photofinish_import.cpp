// One heat's photo-finish result file read into a meeting-sized file (100,000 athletes and
// 1,000,000 entries): the file parsed, its eight lines matched by bib to the heat's rows,
// places, marks and lanes written, every mark normalised, in one transaction.
#include "photofinish/ResultFile.h"
#include "photofinish/ResultImport.h"
#include "platform/db/Sql.h"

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

void prepareHeat()
{
    platform::execSql("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre) VALUES (?, '100')",
                      {kHeat});
    for (int lane = 1; lane <= 8; ++lane)
        platform::execSql(
            "INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, "
            "id_tor, numero, Club, Andanivel) VALUES (?, ?, ?, ?, 'C1', ?)",
            {kHeat, bench::athleteKey(500 + lane), kTournament, QString::number(700 + lane), lane});
}

void ImportOneHeat(benchmark::State& state)
{
    const QByteArray bytes = resultFile();
    const photofinish::ImportHeat heat{{"VELOCIDAD", "100", kHeat, kTournament, "10/03/2026", false,
                                        "Mayores", "M", "Electronico"},
                                       "99.99",
                                       "Bench",
                                       false};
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
BENCHMARK(ImportOneHeat)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, prepareHeat);
}
