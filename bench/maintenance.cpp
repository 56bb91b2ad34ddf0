// The upkeep of a meeting-sized file: the repair's sweep of orphan rows over 1,000,000
// entries, about 1% of the rows orphans; the title-case conversion of 100,000 athletes and
// 10,000 tournaments typed in capitals; "Sincronizar atletas" of a sheet of 10,000 rows,
// half of them athletes of the register. Each run is rolled back before the next.
#include "maintenance/OrphanSweep.h"
#include "maintenance/SheetSynchronisation.h"
#include "maintenance/TitleCaseConversion.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/workbook/Sheet.h"

#include "MeetingDatabase.h"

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

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, prepare);
}
