// One entry through the entry service on a meeting-sized file (100,000 athletes and
// 1,000,000 entries): the checks (bib, age, sex, mark, athlete), the events-per-athlete
// count, the event row, the entry row, the programme line and the log row, committed.
#include "entries/EntryService.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

#include <benchmark/benchmark.h>

#include "MeetingDatabase.h"

namespace {

// A tournament of the generated file: its 2,000 entries are those of athletes 14000-15999.
const QString kTournament = bench::tournamentKey(7);

entries::EntryRequest entryOf(int athlete)
{
    entries::EntryRequest r;
    r.event = {kTournament, "Mayores", "F", "200", "Electronico", true};
    r.tournamentName = "Bench";
    r.tournamentStart = "07/03/2025";
    r.eventsPerAthlete = "3";
    r.profile = "Limitado";
    r.athleteKey = bench::athleteKey(athlete);
    r.name = QStringLiteral("Atleta %1").arg(athlete);
    r.bib = QString::number(5000 + athlete);
    r.mark = "24.50";
    r.club = "C1";
    r.asociacion = "A1";
    r.federacionpro = "FP";
    r.federacionnac = "ARG";
    r.age = "25";
    r.sex = "F";
    return r;
}

void EnterOneAthlete(benchmark::State& state)
{
    // The benchmark body runs several times: every run goes on with new athletes.
    static int n = 0;
    for (auto _ : state) {
        // Even athletes are women; each is entered once.
        const entries::EntryOutcome out = entries::Rut_CmdAgr(entryOf(2 * n++));
        if (!out.written())
            state.SkipWithError(shell::spanishTexts(out.notices).join(u' ').toUtf8().constData());
    }
}
BENCHMARK(EnterOneAthlete)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, [] {
        platform::execSql(QStringLiteral("INSERT INTO torneo (id_tor, nombre, inicio, Automatico, "
                                         "Prueba_del_Torneo) VALUES (?, 'Bench', '07/03/2025', "
                                         "'X', 'PRUEBAS DEL TORNEO \r\n')"),
                          {kTournament});
    });
}
