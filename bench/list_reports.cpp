// The list reports on the meeting-sized database: the entry list of the 3,000-entry
// championship, and the athletes of a team over a period that covers 200,000 of the
// meeting's entries (its heats get event rows dated over ten years, two of them chosen).
#include "Championship.h"
#include "reports/AthleteBlock.h"
#include "reports/EntryList.h"
#include "reports/TeamAthletes.h"

namespace {

void addRows()
{
    bench::addChampionship();
    // The meeting's heats and tournaments, dated from 2016 to 2025 by tournament.
    platform::Transaction tx;
    for (int n = 0; n < bench::kEntries / 2000; ++n) {
        const QString date = QStringLiteral("15/06/%1").arg(2016 + n % 10);
        platform::execSql(QStringLiteral("INSERT INTO torneo (id_tor, nombre, inicio, Automatico) "
                                         "VALUES (?, 'Torneo', ?, 'X')"),
                          {bench::tournamentKey(n), date});
        for (int heat = 1; heat <= 20; ++heat)
            platform::execSql(
                QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, fecha) "
                               "VALUES (?, '100', ?)"),
                {bench::tournamentKey(n) +
                     QStringLiteral("-Mayores-M-100-Electronico-Serie_%1").arg(heat),
                 date});
    }
    platform::execSql(
        QStringLiteral("INSERT INTO Club (Id_Clu, nombre) VALUES ('C17', 'Club 17')"));
    platform::execSql(
        QStringLiteral("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('A3', 'Asociacion 3')"));
    tx.commit();
}

void EntryListOfATournament(benchmark::State& state)
{
    const reports::EntryListRequest request{
        bench::championship(), QStringLiteral("Administrador"), {}};
    int lines = 0;
    for (auto _ : state) {
        const reports::EntryListText report = reports::entryListReport(request);
        if (!report.error.isEmpty())
            state.SkipWithError(qPrintable(report.error));
        lines = static_cast<int>(report.text.count(QStringLiteral("\r\n")));
        state.counters["entrants"] = report.male + report.female;
    }
    state.counters["lines"] = lines;
}
BENCHMARK(EntryListOfATournament)->Unit(benchmark::kMillisecond);

// A club of 200 athletes (argument 0) and an association of 2,500 (argument 1), over
// 2024 and 2025.
void AthletesOfATeamInAPeriod(benchmark::State& state)
{
    reports::TeamAthletesRequest request;
    request.teamName =
        state.range(0) == 0 ? QStringLiteral("Club 17") : QStringLiteral("Asociacion 3");
    request.period = std::pair{2024, 2025};
    request.form = reports::AthleteBlockForm::PersonalData;
    request.currentYear = 2025;
    for (auto _ : state) {
        const reports::ListingText listing = reports::teamAthletes(request);
        if (!listing.error.isEmpty())
            state.SkipWithError(qPrintable(listing.error));
        state.counters["athletes"] = listing.lastNumber;
    }
}
BENCHMARK(AthletesOfATeamInAPeriod)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, addRows);
}
