// "Recibir" of a large exchange file, as a secretary's machine sees it: the time and the
// memory beyond the page cache (the highest anonymous memory, looked at every 5 ms) of the
// whole receive of a file of 100,000 and of 1,000,000 athletes (each with an entry, over
// 200 tournaments): the private copy, the reading of the two lists (inspection, row
// bounds, value checks, the athletes in display order, one line each in a file of lines),
// both lists shown in their viewer and paged to their end, and the merge into an empty
// working file. Beside it, the former reading (every row held as a row of values, sorted
// in memory, joined into one text shown in a text box), and a file of 3,000,000 athletes
// (within the size limit, over the rows' bound) refused.
#include "maintenance/ReceivedLists.h"
#include "maintenance/ReceivedMerge.h"
#include "platform/db/Database.h"
#include "platform/text/DisplayOrder.h"
#include "shell/FormAyu.h"

#include "MeetingDatabase.h"
#include "ProcessMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace {

using bench::bindAndStep;
using bench::run;

constexpr int kTournaments = 200;
QString g_folder;

const char* const kSurnames[] = {"Rodríguez", "González", "Fernández", "López",   "Martínez",
                                 "Sánchez",   "Pérez",    "Gómez",     "Muñoz",   "Díaz",
                                 "Álvarez",   "Romero",   "Suárez",    "Torres",  "Ñañez",
                                 "Acosta",    "Benítez",  "Medina",    "Herrera", "Aguirre"};
const char* const kGivenNames[] = {"Juan",  "María", "José",  "Ana",    "Luis",
                                   "Sofía", "Pedro", "Lucía", "Martín", "Valentina"};

QByteArray tournamentKey(int n)
{
    return QStringLiteral("URU-MVD-%1/%2/20%3-Torneo %4")
        .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
        .arg(1 + n / 28 % 12, 2, 10, QLatin1Char('0'))
        .arg(20 + n / 40)
        .arg(n)
        .toUtf8();
}

// A "Por Fecha" of several seasons as another installation sends it: `athletes` athletes
// with full names and codes, each (`entries`) with an entry in a 100 m of one of the
// tournaments.
QString receivedFile(int athletes, bool entries = true)
{
    const QString file = g_folder + QStringLiteral("/envio_%1.db").arg(athletes);
    if (QFile::exists(file))
        return file;
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    run(db, "PRAGMA journal_mode=DELETE");
    run(db, "BEGIN");
    run(db, "CREATE TABLE torneo (id_tor TEXT, Nombre TEXT, Inicio TEXT, Fin TEXT, "
            "Automatico TEXT, vivo TEXT)");
    run(db, "CREATE TABLE atleta (id_atl TEXT, Nombre TEXT, sexo TEXT, Dia TEXT, Mes TEXT, "
            "\"Año\" TEXT, pais TEXT, Club TEXT, asociacion TEXT, federacionpro TEXT, "
            "federacionnac TEXT, Num_dni TEXT, Tipo_dni TEXT)");
    run(db, "CREATE TABLE velocidad_medio_fondo_fondo (id_pru TEXT, nombre TEXT, categoria "
            "TEXT, sexo TEXT, crono TEXT)");
    run(db, "CREATE TABLE velocidad_medio_fondo_fondo_tor_atl (id_pru TEXT, id_atl TEXT, "
            "id_tor TEXT, numero TEXT, Club TEXT, mejor_marca TEXT, marca TEXT, puesto TEXT)");
    sqlite3_stmt *tournament = nullptr, *event = nullptr, *athlete = nullptr, *entry = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO torneo VALUES (?, ?, '01/04/2025', '02/04/2025', 'X', 'S')",
                       -1, &tournament, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO velocidad_medio_fondo_fondo VALUES (?, '100', 'Mayores', "
                       "'M', 'Electronico')",
                       -1, &event, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO atleta VALUES (?, ?, 'M', '12', '5', '1998', 'URU', ?, ?, "
                       "'FPU', 'URU', ?, 'CI')",
                       -1, &athlete, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO velocidad_medio_fondo_fondo_tor_atl VALUES (?, ?, ?, ?, ?, "
                       "'10.87', '10.91', '03')",
                       -1, &entry, nullptr);
    for (int n = 0; n < kTournaments; ++n) {
        bindAndStep(tournament, {tournamentKey(n), "Torneo Nacional " + QByteArray::number(n)});
        bindAndStep(event, {tournamentKey(n) + "-Mayores-M-100-Electronico-Final_A"});
    }
    for (int i = 0; i < athletes; ++i) {
        const QByteArray key = "URU-" + QByteArray::number(40000000 + i);
        // Within the 35 characters the athletes window takes.
        const QByteArray name = QStringLiteral("%1 %2, %3 %4")
                                    .arg(QString::fromUtf8(kSurnames[i % 20]),
                                         QString::fromUtf8(kSurnames[(i / 20) % 20]).left(4),
                                         QString::fromUtf8(kGivenNames[(i / 400) % 10]))
                                    .arg(i)
                                    .toUtf8();
        bindAndStep(athlete, {key, name, "C" + QByteArray::number(i % 700),
                              "A" + QByteArray::number(i % 30), QByteArray::number(40000000 + i)});
        const QByteArray t = tournamentKey(i % kTournaments);
        if (entries)
            bindAndStep(entry, {t + "-Mayores-M-100-Electronico-Final_A", key, t,
                                QByteArray::number(i % 1000), "C" + QByteArray::number(i % 700)});
    }
    for (sqlite3_stmt* s : {tournament, event, athlete, entry})
        sqlite3_finalize(s);
    run(db, "COMMIT");
    sqlite3_close(db);
    return file;
}

// A fresh working file for each receive.
bool openWorkingFile(benchmark::State& state)
{
    const QString file = g_folder + QStringLiteral("/base_competencia.db");
    platform::Database::close();
    for (const char* end : {"", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(end));
    QString error;
    if (platform::Database::open(file, &error))
        return true;
    state.SkipWithError(qPrintable(error));
    return false;
}

// The list viewer on `lines`, shown and paged from its first line to its last.
void showAndPage(const platform::LineFile& lines)
{
    shell::FormAyu viewer;
    viewer.showLines(lines);
    viewer.show();
    QApplication::processEvents();
    viewer.Lineas->verticalScrollBar()->setValue(viewer.Lineas->verticalScrollBar()->maximum());
    QApplication::processEvents();
}

void WholeReceive(benchmark::State& state)
{
    const QString sent = receivedFile(int(state.range(0)));
    for (auto _ : state) {
        if (!openWorkingFile(state))
            break;
        const QString copy = platform::Database::filePath() + QStringLiteral(".recibido");
        bench::AnonPeak peak;
        QElapsedTimer clock;
        clock.start();
        QFile::remove(copy);
        QFile::copy(sent, copy);
        state.counters["copy_s"] = clock.restart() / 1e3;
        {
            maintenance::ReceivedLists lists(g_folder);
            const maintenance::ListsOutcome read = maintenance::readReceivedLists(copy, {}, lists);
            if (read.status != maintenance::ListsOutcome::Listed) {
                state.SkipWithError("the lists were not read");
                break;
            }
            state.counters["lists_s"] = clock.restart() / 1e3;
            state.counters["lines"] = double(lists.tournaments.count() + lists.athletes.count());
            state.counters["lists_MB"] = peak.megabytes();
            showAndPage(lists.tournaments);
            showAndPage(lists.athletes);
            state.counters["viewer_s"] = clock.restart() / 1e3;
        }
        maintenance::MergeOutcome merged;
        {
            platform::Database::OwnWrites own;
            maintenance::MergeControl control;
            control.own = &own;
            merged = maintenance::mergeReceivedFile(copy, control);
        }
        state.counters["merge_s"] = clock.restart() / 1e3;
        state.counters["anon_peak_MB"] = peak.megabytes();
        QFile::remove(copy);
        if (merged.status != maintenance::MergeOutcome::Merged)
            state.SkipWithError(qPrintable(merged.error));
    }
}
BENCHMARK(WholeReceive)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kSecond)->Iterations(1);

// A file of 3,000,000 athletes, within the size limit but over the rows' bound.
void RefusedOverTheBound(benchmark::State& state)
{
    const QString sent = receivedFile(3'000'000, false);
    for (auto _ : state) {
        bench::AnonPeak peak;
        maintenance::ReceivedLists lists(g_folder);
        const maintenance::ListsOutcome read = maintenance::readReceivedLists(sent, {}, lists);
        state.counters["anon_peak_MB"] = peak.megabytes();
        state.counters["file_MB"] = double(QFile(sent).size()) / (1 << 20);
        if (read.status != maintenance::ListsOutcome::Refused)
            state.SkipWithError("not refused");
    }
}
BENCHMARK(RefusedOverTheBound)->Unit(benchmark::kSecond)->Iterations(1);

// The former reading: both lists read into rows of values, the athletes sorted in memory,
// each list joined into one text and put into a text box.
void FormerLists(benchmark::State& state)
{
    const QString sent = receivedFile(int(state.range(0)));
    for (auto _ : state) {
        bench::AnonPeak peak;
        const maintenance::ForeignFile file(sent, maintenance::receivedFileNeeds());
        std::vector<maintenance::Row> tournaments, athletes;
        file.select("SELECT nombre, inicio, fin, id_tor, vivo FROM torneo", tournaments);
        file.select("SELECT nombre, Club, asociacion, federacionpro, federacionnac FROM atleta",
                    athletes);
        std::stable_sort(athletes.begin(), athletes.end(),
                         [](const maintenance::Row& a, const maintenance::Row& b) {
                             return platform::displayCompare(a[0].toString(), b[0].toString()) < 0;
                         });
        QString athleteText;
        qint64 position = 0;
        for (const maintenance::Row& a : athletes)
            athleteText += *maintenance::athleteLine(++position, a) + QStringLiteral("\r\n");
        QTextEdit box;
        box.setPlainText(athleteText);
        state.counters["anon_peak_MB"] = peak.megabytes();
    }
}
BENCHMARK(FormerLists)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_folder = dir.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::Database::close();
    return 0;
}
