// "Orden y puesto" on a meeting-sized file (100,000 athletes and 1,000,000 entries): a
// road race of 3,000 results shown by its category and a final of 10 athletes, each read
// from the database, ordered and every place written, in one transaction.
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "results/HeatRows.h"
#include "results/OrderAndPlace.h"

#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

#include "MeetingDatabase.h"

namespace {

const QString kTournament = QStringLiteral("ARG-BEN-01/05/2026-01/05/2026-Nacional-Club");
const QString kRace = QStringLiteral("42 kms Marathon");
const QString kRaceKey =
    kTournament + QStringLiteral("-M-General-M-42 kms Marathon-Electronico-Final_A");
const QString kFinalKey = kTournament + QStringLiteral("-Mayores-M-100-Electronico-Final_A");
constexpr int kRunners = 3000;
constexpr int kFinalists = 10;

results::HeatSelection roadRace()
{
    results::HeatSelection heat;
    heat.eventType = QStringLiteral("Marathon");
    heat.eventName = kRace;
    heat.key = kRaceKey;
    heat.tournament = kTournament;
    heat.startDate = QStringLiteral("01/05/2026");
    heat.roadRaceTournament = true;
    heat.category = QStringLiteral("M-General");
    heat.sex = QStringLiteral("M");
    heat.timing = QStringLiteral("Electronico");
    return heat;
}

results::HeatSelection final100()
{
    results::HeatSelection heat;
    heat.eventType = QStringLiteral("VELOCIDAD");
    heat.eventName = QStringLiteral("100");
    heat.key = kFinalKey;
    heat.tournament = kTournament;
    heat.startDate = QStringLiteral("01/05/2026");
    return heat;
}

void insert(QSqlQuery& query, const QVariantList& values)
{
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        qFatal("%s", qPrintable(query.lastError().text()));
}

// The race: 3,000 men of the general class with times from 2:10:00 on, some of them
// equal, every fiftieth runner without a time; the final: 10 sprinters.
void addHeats()
{
    QSqlDatabase db = platform::Database::connection();
    platform::Transaction tx;
    QSqlQuery event(db);
    event.prepare(QStringLiteral("INSERT INTO marathon (id_pru, nombre, crono) VALUES (?, ?, ?)"));
    insert(event, {kRaceKey, kRace, QStringLiteral("Electronico")});
    QSqlQuery runner(db);
    runner.prepare(QStringLiteral("INSERT INTO marathon_tor_atl (id_pru, id_atl, id_tor, numero, "
                                  "observacion, marca) VALUES (?, ?, ?, ?, 'General', ?)"));
    for (int i = 0; i < kRunners; ++i) {
        const int seconds = 7800 + (i * 7919) % 5000; // ties where the multiples meet
        const QString time = QStringLiteral("%1.%2.%3")
                                 .arg(seconds / 3600)
                                 .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
                                 .arg(seconds % 60, 2, 10, QChar(u'0'));
        insert(runner, {kRaceKey, bench::athleteKey((2 * i + 1) % bench::kAthletes), // men
                        kTournament, QString::number(i + 1), i % 50 == 0 ? QString() : time});
    }
    event.prepare(QStringLiteral(
        "INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, crono) VALUES (?, '100', ?)"));
    insert(event, {kFinalKey, QStringLiteral("Electronico")});
    QSqlQuery sprinter(db);
    sprinter.prepare(QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, "
                                    "id_atl, id_tor, Andanivel, marca) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < kFinalists; ++i)
        insert(sprinter, {kFinalKey, bench::athleteKey(10 * i + 1), kTournament, i + 1,
                          QStringLiteral("10.%1").arg(90 - 3 * i)});
    tx.commit();
}

// Each run starts from a heat without places, so that every place is written.
void Place(benchmark::State& state, const results::HeatSelection& heat, const QString& table)
{
    for (auto _ : state) {
        state.PauseTiming();
        platform::execSql(QStringLiteral("UPDATE %1 SET puesto = NULL WHERE id_tor = ?").arg(table),
                          {kTournament});
        state.ResumeTiming();
        const results::PlacingOutcome outcome = results::placeHeat(heat);
        if (outcome.result != results::PlacingOutcome::Result::Placed)
            state.SkipWithError(("not placed: " + outcome.error).toUtf8().constData());
    }
    const auto placed = platform::scalar(
        QStringLiteral("SELECT count(*) FROM %1 WHERE id_tor = ? AND puesto IS NOT NULL")
            .arg(table),
        {kTournament});
    state.counters["placed"] = placed ? placed->toDouble() : 0;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("OrderAndPlace/RoadRace3000", Place, roadRace(),
                                 QStringLiteral("marathon_tor_atl"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OrderAndPlace/Final10", Place, final100(),
                                 QStringLiteral("velocidad_medio_fondo_fondo_tor_atl"))
        ->Unit(benchmark::kMillisecond);
    return bench::runOnMeetingDatabase(argc, argv, addHeats);
}
