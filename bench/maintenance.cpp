// The upkeep of a meeting-sized file: the repair's sweep of orphan rows over 1,000,000
// entries, about 1% of the rows orphans; the title-case conversion of 100,000 athletes and
// 10,000 tournaments typed in capitals; "Sincronizar atletas" of a sheet of 10,000 rows,
// half of them athletes of the register; the tournament pass of "Reparar" at 500, 2,000 and
// 4,000 tournaments, beside the statements of its former key-space rule. Each run is rolled
// back before the next.
#include "maintenance/OrphanSweep.h"
#include "maintenance/SheetSynchronisation.h"
#include "maintenance/TitleCaseConversion.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/workbook/Sheet.h"
#include "tournaments/TournamentStore.h"

#include "../tests/support/FormerKeySpaceRule.h"
#include "MeetingDatabase.h"

#include <QSqlQuery>

namespace {

using bench::exec;

constexpr int kTournaments = 10'000;
constexpr int kMarksOfRemovedAthletes = 2'000;
constexpr int kEventsLost = 50;
constexpr int kEventsWithoutEntries = 1'000;

// The generated entries' tournaments and events, then the orphans: hand-entered marks
// whose athletes were removed, events whose row was lost (their 100 entries each go),
// events without entries. Names and texts in capitals, as typed by some secretariats.
void prepare()
{
    platform::Transaction tx;
    for (int n = 0; n < kTournaments; ++n)
        exec("INSERT INTO torneo (id_tor, nombre, organiza, fiscaliza, Automatico) "
             "VALUES (?, ?, 'FEDERACIÓN ATLÉTICA', 'ASOCIACIÓN DEL NORTE', 'X')",
             {bench::tournamentKey(n), QStringLiteral("TORNEO NACIONAL DE ATLETISMO %1").arg(n)});
    exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru) "
         "SELECT DISTINCT id_pru FROM velocidad_medio_fondo_fondo_tor_atl");
    exec("DELETE FROM velocidad_medio_fondo_fondo WHERE rowid % 200 = 0 AND rowid <= ?",
         {kEventsLost * 200});
    for (int n = 0; n < kMarksOfRemovedAthletes; ++n) {
        const QString key = QString::number(100 + n);
        exec("INSERT INTO torneo (id_tor, nombre, Automatico) VALUES (?, 'MARCA', '-')", {key});
        exec("INSERT INTO marcha (id_pru) VALUES (?)", {key});
        exec("INSERT INTO marcha_tor_atl (id_pru, id_atl, id_tor) VALUES (?, ?, ?)",
             {key, QStringLiteral("URU-%1").arg(n), key});
    }
    for (int n = 0; n < kEventsWithoutEntries; ++n)
        exec("INSERT INTO salto (id_pru) VALUES (?)", {QStringLiteral("SIN-ENTRADAS-%1").arg(n)});
    exec("UPDATE atleta SET nombre = upper(nombre), Localidad = 'VILLA MARÍA', "
         "Provincia = 'CÓRDOBA', Nombre_Entrenador = 'JOSÉ PÉREZ'");
    tx.commit();
    exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

void OrphanSweep(benchmark::State& state)
{
    for (auto _ : state) {
        platform::Transaction undo;
        const maintenance::SweepOutcome out = maintenance::sweepOrphans();
        state.PauseTiming();
        int rows = 0;
        for (int n : out.deleted)
            rows += n;
        if (!out.ok)
            state.SkipWithError(qPrintable(out.error));
        state.counters["rows"] = rows;
        undo.rollback();
        state.ResumeTiming();
    }
}
BENCHMARK(OrphanSweep)->Unit(benchmark::kMillisecond)->Iterations(3);

void TitleCase(benchmark::State& state)
{
    for (auto _ : state) {
        platform::Transaction undo;
        QString error;
        if (!maintenance::convertToTitleCase({}, &error))
            state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        undo.rollback();
        state.ResumeTiming();
    }
}
BENCHMARK(TitleCase)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sheet as the reader hands it over (the reading itself is the workbook benchmark's):
// every other row an athlete of the register, the others new; numbers as numbers.
const platform::workbook::Sheet& athleteSheet()
{
    static const platform::workbook::Sheet sheet = [] {
        platform::workbook::Sheet s;
        for (int r = 2; r < 2 + 10'000; ++r) {
            const int n = r - 2;
            s.setText(r, 1, n % 2 ? bench::athleteKey(n * 7) : QStringLiteral("URU-%1").arg(n));
            s.setText(r, 2, QStringLiteral("Atleta De La Planilla %1").arg(n));
            s.setText(r, 3, QStringLiteral("Calle %1").arg(n));
            s.setText(r, 4, QStringLiteral("0351-%1").arg(n));
            s.setText(r, 5, QStringLiteral("atleta%1@correo.ar").arg(n));
            s.setText(r, 6, n % 3 ? QStringLiteral("M") : QStringLiteral("F"));
            s.setNumber(r, 7, 1 + n % 28);
            s.setNumber(r, 8, 1 + n % 12);
            s.setNumber(r, 9, 1980 + n % 25);
            s.setText(r, 10, QStringLiteral("URU"));
            for (int c = 13; c <= 16; ++c)
                s.setText(r, c, QStringLiteral("K%1").arg(n % 50));
            s.setNumber(r, 17, 40000000 + n);
        }
        return s;
    }();
    return sheet;
}

void SheetSynchronisation(benchmark::State& state)
{
    const maintenance::SyncLayout& layout =
        maintenance::syncLayout(maintenance::SyncTable::Athletes);
    for (auto _ : state) {
        platform::Transaction undo;
        const maintenance::SyncOutcome out =
            maintenance::synchroniseRows(maintenance::syncRows(athleteSheet(), layout), layout);
        state.PauseTiming();
        if (!out.ok || out.written != 10'000)
            state.SkipWithError("not every row written");
        state.counters["rows"] = out.written;
        undo.rollback();
        state.ResumeTiming();
    }
}
BENCHMARK(SheetSynchronisation)->Unit(benchmark::kMillisecond)->Iterations(3);

// The tournament pass on a file of `count` real tournaments (the generated file's give way to
// them inside the run's transaction), each with five heats of twenty entries and its
// events' rows, as a club season leaves them.
constexpr int kEntriesPerHeat = 20;
constexpr int kHeats = 5;

QString passKey(int n)
{
    return QStringLiteral("URU-MVD-%1/04/2025-Nacional").arg(n, 5, 10, QLatin1Char('0'));
}

QStringList holdTournaments(int count)
{
    exec("DELETE FROM torneo");
    QStringList keys;
    for (int n = 0; n < count; ++n) {
        const QString key = passKey(n);
        keys << key;
        exec("INSERT INTO torneo (id_tor, nombre, Automatico) VALUES (?, 'TORNEO', 'X')", {key});
        for (int heat = 1; heat <= kHeats; ++heat) {
            const QString event =
                key + QStringLiteral("-Mayores-M-100-Electronico-Serie_%1").arg(heat);
            exec(
                "INSERT INTO velocidad_medio_fondo_fondo (id_pru, crono) VALUES (?, 'Electronico')",
                {event});
            exec("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < ?) "
                 "INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor) "
                 "SELECT ?, 'ARG-' || (20000000 + ? * 100 + i), ? FROM k",
                 {kEntriesPerHeat, event, n * kHeats + heat, key});
        }
    }
    return keys;
}

// The statements a tournament's repair runs, under the former rule: per entry table the
// strays deleted, the twin check and the key written; per timed event table its rows read.
bool formerRepair(const QString& key)
{
    const platform::SqlCondition own = testing_support::formerOwnRows(key);
    const auto rows = [&](const QString& sql, const QVariantList& before = {}) {
        QSqlQuery q(platform::Database::connection());
        if (!platform::prepare(q, sql, before + own.params) || !q.exec())
            return false;
        while (q.next()) {
        }
        return true;
    };
    platform::Transaction tx;
    for (const QString& table : tournaments::entryTables()) {
        const QString t = platform::quoteIdentifier(table);
        if (!platform::execSql(
                QStringLiteral("DELETE FROM %1 WHERE %2 AND id_tor <> ?").arg(t, own.sql),
                own.params + QVariantList{key}))
            return false;
        if (table != QLatin1String("posta_tor_atl") &&
            !rows(QStringLiteral("SELECT id_atl, id_pru FROM %1 WHERE %2 GROUP BY id_pru, id_atl "
                                 "HAVING count(*) > 1 LIMIT 1")
                      .arg(t, own.sql)))
            return false;
        if (!platform::execSql(QStringLiteral("UPDATE %1 SET id_tor = ? WHERE %2").arg(t, own.sql),
                               QVariantList{key} + own.params))
            return false;
    }
    for (const QString& table : tournaments::timedEventTables())
        if (!rows(QStringLiteral("SELECT rowid, id_pru, crono FROM %1 WHERE %2")
                      .arg(platform::quoteIdentifier(table), own.sql)))
            return false;
    return tx.commit();
}

// Every tournament of the file repaired in the pass's order (newest first: here the list
// backwards), or a sample of one tournament in `every`; the time of each tournament is the
// figure to compare.
template <bool Former> void TournamentPass(benchmark::State& state)
{
    const int count = int(state.range(0));
    const int every = int(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        platform::Transaction undo;
        const QStringList keys = holdTournaments(count);
        state.ResumeTiming();
        int repaired = 0;
        for (int n = count - 1; n >= 0; n -= every) {
            QString error;
            const bool ok =
                Former ? formerRepair(keys[n]) : tournaments::repairTournamentRows(keys[n], &error);
            if (!ok)
                state.SkipWithError(qPrintable(QStringLiteral("%1: %2").arg(keys[n], error)));
            ++repaired;
        }
        state.PauseTiming();
        state.counters["tournaments"] = repaired;
        state.counters["per_tournament"] = benchmark::Counter(
            repaired, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        undo.rollback();
        state.ResumeTiming();
    }
}
// The former rule over a sample (its whole pass at 4,000 tournaments takes minutes); the
// rule of today over the same sample and over every tournament.
BENCHMARK(TournamentPass<true>)
    ->Name("TournamentPassFormerRule")
    ->Args({500, 25})
    ->Args({2'000, 100})
    ->Args({4'000, 200})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(TournamentPass<false>)
    ->Name("TournamentPass")
    ->Args({500, 25})
    ->Args({2'000, 100})
    ->Args({4'000, 200})
    ->Args({500, 1})
    ->Args({2'000, 1})
    ->Args({4'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, prepare);
}
