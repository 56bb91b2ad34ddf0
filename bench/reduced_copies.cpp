// The reduced copies of a meeting-sized file (1,000,000 entries): one tournament of 3,000
// entries sent as an exchange file and built as the web copy; the marks database of the
// 50 tournaments that start in 2025, 100,000 marks.
#include "exchange/ExchangeFile.h"
#include "exchange/MarksExport.h"
#include "exchange/WebCopy.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "shell/ModuleState.h"

#include "MeetingDatabase.h"

#include <QFileInfo>

namespace {

using bench::exec;

const QString kSent = QStringLiteral("ARG-COR-01/02/2024-Nacional");
constexpr int kSentEntries = 3'000;
constexpr int kTournamentsOf2025 = 50;

// The tournaments of the generated entries (the first fifty start in 2025, the others
// earlier), their event rows, and the tournament sent with its 3,000 entries.
void prepare()
{
    shell::mod().Ruta_Base = QFileInfo(platform::Database::filePath()).absolutePath() + u'/';
    platform::Transaction tx;
    for (int n = 0; n < bench::kEntries / 2000; ++n) {
        const QString start =
            n < kTournamentsOf2025 ? QStringLiteral("01/03/2025") : QStringLiteral("01/03/2019");
        exec("INSERT INTO torneo (id_tor, nombre, inicio, fin, Automatico) VALUES (?, ?, ?, ?, "
             "'X')",
             {bench::tournamentKey(n), QStringLiteral("Torneo %1").arg(n), start, start});
    }
    exec("INSERT INTO torneo (id_tor, nombre, inicio, fin, Automatico) VALUES (?, 'Enviado', "
         "'01/02/2024', '02/02/2024', 'X')",
         {kSent});
    for (int i = 0; i < kSentEntries; ++i)
        exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, marca) "
             "VALUES (?, ?, ?, '10.55')",
             {kSent + QStringLiteral("-Mayores-M-100-Electronico-Serie_%1").arg(1 + i / 8),
              bench::athleteKey(i * 31 % bench::kAthletes), kSent});
    exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru) "
         "SELECT DISTINCT id_pru FROM velocidad_medio_fondo_fondo_tor_atl");
    tx.commit();
    exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

void report(benchmark::State& state, const exchange::CopyOutcome& out)
{
    if (!out.ok)
        state.SkipWithError(qPrintable(out.error));
}

void ExchangeFileOfOneTournament(benchmark::State& state)
{
    exchange::SendChoice choice;
    choice.mode = exchange::SendChoice::ByTournament;
    choice.idTor = kSent;
    const QString target = shell::mod().Ruta_Base + QStringLiteral("envio.db");
    for (auto _ : state)
        report(state, exchange::buildExchangeFile(choice, target));
}
BENCHMARK(ExchangeFileOfOneTournament)->Unit(benchmark::kMillisecond)->Iterations(3);

// The largest file the program sends from this base: "Por Fecha" over every tournament of
// it, 100,000 athletes and 1,000,000 entries. Its size bounds what a receive must take
// (maintenance::kReceivedFileLimit); the counter "MiB" tells it.
void ExchangeFileOfTheWholeBase(benchmark::State& state)
{
    exchange::SendChoice choice;
    choice.mode = exchange::SendChoice::ByDate;
    choice.first = QDate(2000, 1, 1);
    choice.last = QDate(2030, 12, 31);
    const QString target = shell::mod().Ruta_Base + QStringLiteral("temporada.db");
    for (auto _ : state)
        report(state, exchange::buildExchangeFile(choice, target));
    state.counters["MiB"] = double(QFileInfo(target).size()) / (1 << 20);
}
BENCHMARK(ExchangeFileOfTheWholeBase)->Unit(benchmark::kMillisecond)->Iterations(1);

void WebCopyOfOneTournament(benchmark::State& state)
{
    for (auto _ : state)
        report(state, exchange::buildWebCopy(exchange::WebScope::Tournament, kSent));
}
BENCHMARK(WebCopyOfOneTournament)->Unit(benchmark::kMillisecond)->Iterations(3);

void MarksDatabase(benchmark::State& state)
{
    for (auto _ : state)
        report(state, exchange::buildMarksDatabase());
}
BENCHMARK(MarksDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, prepare);
}
