// An entries workbook of 1,000 rows of registered athletes received through the entries
// window, headless, on a meeting-sized file (100,000 athletes and 1,000,000 entries): the
// file read, every row's lists chosen, its athlete found by document number, its mark
// put in and the window's own entry run. Rows grouped by event, as a club's sheet lists
// them, and every row in another event than the row above; and a championship's whole
// entries workbook of 3,000 rows, every row in another event than the row above.
#include "entries/EventKey.h"
#include "entries/FormIns.h"
#include "platform/seams/Seams.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/WorkbookWriter.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "spreadsheets/SheetImport.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "MeetingDatabase.h"

namespace {

constexpr int kRows = 1000;
constexpr int kChampionshipRows = 3000;

// Every message window is closed at once, its text kept: an import that entered every row
// tells one thing, its closing notice ("1000 Filas Inscriptas y 0 Rechazadas"); any other
// message is a row it refused.
struct CountingModals : platform::ModalRunner {
    QStringList shown;
    int exec(QDialog& window) override
    {
        const auto* message = qobject_cast<shell::FormAten*>(&window);
        shown << (message ? message->men() : window.windowTitle());
        return QDialog::Rejected;
    }
};
CountingModals* modals = nullptr;

struct Event {
    const char* name;
    const char* mark;
};
// Marks in each event's own shape.
const Event kEvents[] = {{"100", "11.52"}, {"200", "23.40"}, {"400", "0.52.10"}, {"Largo", "5.20"}};

// Row r of `rows`: athlete r (even ones are women), event r % 4 or, grouped, r * 4 / rows.
QString writeWorkbook(const QString& folder, bool grouped, int rows)
{
    platform::workbook::Sheet sheet;
    sheet.setText(1, 1, "INSCRIPCIONES");
    for (int r = 0; r < rows; ++r) {
        const qint32 row = r + 3;
        const Event& e = kEvents[grouped ? r * 4 / rows : r % 4];
        const QStringList cells{"Mayores",
                                r % 2 ? "M" : "F",
                                e.name,
                                QStringLiteral("Atleta %1").arg(r),
                                "ARG",
                                QString::number(20000000 + r),
                                "1",
                                "2",
                                "1990",
                                e.mark,
                                QString::number(r + 1),
                                "C1",
                                "A1",
                                "FP",
                                "ARG",
                                ""};
        for (qsizetype c = 0; c < cells.size(); ++c)
            if (!cells[c].isEmpty())
                sheet.setText(row, static_cast<qint32>(c + 1), cells[c]);
    }
    const QString path = folder + (grouped ? "/agrupado.xlsx" : "/mezclado.xlsx");
    QString error;
    if (!platform::workbook::writeWorkbook(path, sheet, &error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return path;
}

tournaments::Tournament tournamentOf(int n)
{
    tournaments::Tournament t;
    t.exists = true;
    t.id_tor = QStringLiteral("ARG-IMP-%1/03/2026-Nacional").arg(n);
    t.nombre = "Bench";
    t.pais = "ARG";
    t.inicio = "01/03/2026";
    t.fin = "02/03/2026";
    t.controlpista = "Electronico";
    t.tipo_nivel = "Nacional";
    t.tipo_equipo = "Club";
    t.mayores = true;
    t.Pruebas = "PRUEBAS DEL TORNEO \r\n";
    return t;
}

void Import(benchmark::State& state, bool grouped, int rows = kRows)
{
    QTemporaryDir dir;
    const QString path = writeWorkbook(dir.path(), grouped, rows);
    static int tournaments = 0;
    qint64 entered = 0;
    for (auto _ : state) {
        // Each run into a tournament of its own, its window freshly loaded.
        state.PauseTiming();
        const tournaments::Tournament t = tournamentOf(++tournaments);
        bench::insertTournament(t);
        shell::FormMen().AuxPos = entries::kContextEntries;
        entries::FormIns window;
        window.load(t);
        modals->shown.clear();
        state.ResumeTiming();

        QString error;
        const auto sheet = platform::workbook::readWorkbook(path, &error);
        if (!sheet) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
        spreadsheets::importSheet(window, *sheet, spreadsheets::ImportKind::Entries);

        state.PauseTiming();
        entered =
            platform::scalar("SELECT count(*) FROM velocidad_medio_fondo_fondo_tor_atl "
                             "WHERE id_tor = ?",
                             {t.id_tor})
                .value_or(0)
                .toLongLong() +
            platform::scalar("SELECT count(*) FROM salto_tor_atl WHERE id_tor = ?", {t.id_tor})
                .value_or(0)
                .toLongLong();
        // A run that went wrong ends here: a skipped benchmark may not time again.
        if (entered != rows || modals->shown.size() != 1) {
            const QString why = QStringLiteral("%1 of %2 rows entered; told: %3")
                                    .arg(entered)
                                    .arg(rows)
                                    .arg(modals->shown.join(QStringLiteral(" | ")));
            state.SkipWithError(why.toUtf8().constData());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["entered"] = static_cast<double>(entered);
}

void ImportGroupedRows(benchmark::State& state)
{
    Import(state, true);
}
void ImportRowsOfChangingEvents(benchmark::State& state)
{
    Import(state, false);
}
void ImportChampionshipRows(benchmark::State& state)
{
    Import(state, false, kChampionshipRows);
}
BENCHMARK(ImportGroupedRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportRowsOfChangingEvents)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportChampionshipRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto runner = std::make_unique<CountingModals>();
    modals = runner.get();
    platform::seams::install(std::move(runner));
    return bench::runOnMeetingDatabase<QApplication>(argc, argv);
}
