// An athlete's marks history on the meeting-sized database (1,000,000 flat-race marks,
// ten per athlete): his event list and his marks of one event, of every year and of one,
// and his relays among 200,000 relay teams.
#include "MeetingDatabase.h"
#include "history/MarksHistory.h"
#include "platform/db/DataControl.h"

namespace {

constexpr int kRelayTeams = 200'000;

// The rows the history joins: each tournament with its place and date, each heat's event
// row, and relay teams of four of the athletes.
void prepareHistory()
{
    bench::storeTournamentsAndHeats();
    QSqlDatabase db = platform::Database::connection();
    platform::Transaction tx;
    QSqlQuery relay(db), relayEvent(db);
    relayEvent.prepare(QStringLiteral("INSERT INTO posta (id_pru, nombre, fecha, crono) VALUES "
                                      "(?, 'Posta 4x100', ?, 'Electronico')"));
    relay.prepare(QStringLiteral("INSERT INTO posta_tor_atl (id_pru, id_tor, Nombre, marca, "
                                 "id_atl_1, id_atl_2, id_atl_3, id_atl_4, id_atl_5) VALUES "
                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    constexpr int kTournaments = bench::kEntries / 2000;
    for (int t = 0; t < kTournaments; ++t) {
        relayEvent.bindValue(0, bench::tournamentKey(t) +
                                    QStringLiteral("-Mayores-M-Posta 4x100-Final_A"));
        relayEvent.bindValue(1, bench::tournamentDate(t));
        relayEvent.exec();
    }
    for (int r = 0; r < kRelayTeams; ++r) {
        const QString tor = bench::tournamentKey(r % kTournaments);
        relay.bindValue(0, tor + QStringLiteral("-Mayores-M-Posta 4x100-Final_A"));
        relay.bindValue(1, tor);
        relay.bindValue(2, QStringLiteral("Equipo %1").arg(r));
        relay.bindValue(3, QStringLiteral("4%1.%2").arg(r % 10).arg(r % 100));
        for (int m = 0; m < 5; ++m)
            relay.bindValue(4 + m, bench::athleteKey((r * 5 + m) % bench::kAthletes));
        relay.exec();
    }
    tx.commit();
}

// Argument 0: 0 every year, 1 one year; argument 1: 0 flat races, 1 relays.
void HistoryOfOneAthlete(benchmark::State& state)
{
    history::HistoryRequest request;
    request.typeKey = state.range(1) == 0 ? QStringLiteral("Velocidad-  Medio Fondo Fondo")
                                          : QStringLiteral("Posta");
    request.year = state.range(0) == 0 ? QString() : QStringLiteral("2010");
    platform::DataControl rows;
    int n = 0, count = 0, events = 0;
    for (auto _ : state) {
        // A different athlete each time: nothing read for the last one helps.
        request.athlete = bench::athleteKey((n++ * 7919) % bench::kAthletes);
        const history::HistoryLoad load = history::loadHistory(rows, request);
        if (load.status != history::HistoryLoad::Status::Loaded)
            state.SkipWithError(qPrintable(load.message));
        count += rows.recordset().RecordCount();
        events += int(load.events.size());
    }
    state.counters["rows"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
    state.counters["events"] = benchmark::Counter(events, benchmark::Counter::kAvgIterations);
}
BENCHMARK(HistoryOfOneAthlete)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"oneyear", "relays"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, prepareHistory);
}
