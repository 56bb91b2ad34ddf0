// The entries workbook of a tournament of 3,000 athletes with 6,000 entries (a flat race
// and a jump each) and the timetable of a tournament of 2,000 event rows with entries, on a
// meeting-sized file (100,000 athletes and 1,000,000 entries of other tournaments): the
// rows read, the sheet filled and the .xlsx written into the fixed folder.
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "spreadsheets/EntriesWorkbook.h"
#include "spreadsheets/TimetableWorkbook.h"
#include "spreadsheets/WorkbookExport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "MeetingDatabase.h"

namespace {

const QString kEntriesTournament = QStringLiteral("ARG-MZA-10/10/2026-Nacional-Club");
const QString kTimetableTournament = QStringLiteral("ARG-SJN-11/11/2026-Nacional-Club");
constexpr int kAthletes = 3000;
constexpr int kEvents = 50;
constexpr int kEventRows = 2000;

void insert(const QString& sql, const QVariantList& values)
{
    platform::execSql(sql, values);
}

void prepareTournaments()
{
    platform::Transaction tx;
    for (const QString& key : {kEntriesTournament, kTimetableTournament}) {
        tournaments::Tournament t;
        t.id_tor = key;
        t.nombre = QStringLiteral("Campeonato");
        t.tipo_nivel = QStringLiteral("Nacional");
        t.tipo_equipo = QStringLiteral("Club");
        bench::insertTournament(t);
    }
    for (int e = 0; e < kEvents; ++e) {
        insert(QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, "
                              "categoria) VALUES (?, ?, 'Mayores')"),
               {kEntriesTournament + QStringLiteral("-Mayores-M-%1-Electronico-Final_A").arg(e),
                QString::number(e)});
        insert(QStringLiteral(
                   "INSERT INTO salto (id_pru, nombre, categoria) VALUES (?, ?, 'Mayores')"),
               {kEntriesTournament + QStringLiteral("-Mayores-M-Salto%1-Final_A").arg(e),
                QStringLiteral("Salto%1").arg(e)});
    }
    for (int a = 0; a < kAthletes; ++a) {
        const QVariantList common{bench::athleteKey(a), kEntriesTournament, QString::number(a),
                                  QStringLiteral("10.50")};
        insert(QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_atl, id_tor, "
                              "numero, mejor_marca, id_pru) VALUES (?, ?, ?, ?, ?)"),
               common + QVariantList{
                            kEntriesTournament +
                            QStringLiteral("-Mayores-M-%1-Electronico-Final_A").arg(a % kEvents)});
        insert(QStringLiteral("INSERT INTO salto_tor_atl (id_atl, id_tor, numero, mejor_marca, "
                              "id_pru) VALUES (?, ?, ?, ?, ?)"),
               common +
                   QVariantList{kEntriesTournament +
                                QStringLiteral("-Mayores-M-Salto%1-Final_A").arg(a % kEvents)});
    }
    for (int r = 0; r < kEventRows; ++r) {
        const QString key =
            kTimetableTournament +
            QStringLiteral("-Mayores-M-%1-Electronico-Serie_%2").arg(r / 20).arg(1 + r % 20);
        insert(QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, "
                              "ser_semi_final, categoria, fecha, hora) "
                              "VALUES (?, ?, ?, 'Mayores', '11/11/2026', '10.00')"),
               {key, QString::number(r / 20), QStringLiteral("Serie_%1").arg(1 + r % 20)});
        for (int k = 0; k < 3; ++k)
            insert(QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, "
                                  "id_atl, id_tor) VALUES (?, ?, ?)"),
                   {key, bench::athleteKey(r * 3 + k), kTimetableTournament});
    }
    tx.commit();
}

void writeExport(benchmark::State& state, const spreadsheets::ExportFiles& files,
                 const spreadsheets::SheetFill& fill)
{
    for (auto _ : state) {
        QString error;
        if (!spreadsheets::writeExport(files, fill, &error)) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
    }
}

void EntriesWorkbook(benchmark::State& state)
{
    writeExport(state, {QStringLiteral("inscriptos_x_pruebas"), QStringLiteral("inscriptos_aux")},
                [](platform::workbook::Sheet& sheet, QString* error) {
                    return spreadsheets::fillEntriesWorkbook(sheet, kEntriesTournament, error);
                });
    state.counters["athletes"] = kAthletes;
    state.counters["entries"] = 2 * kAthletes;
}
BENCHMARK(EntriesWorkbook)->Unit(benchmark::kMillisecond);

void TimetableWorkbook(benchmark::State& state)
{
    writeExport(state, {QStringLiteral("programa_horario"), QStringLiteral("programa_aux")},
                [](platform::workbook::Sheet& sheet, QString* error) {
                    return spreadsheets::fillTimetableWorkbook(sheet, kTimetableTournament, error);
                });
    state.counters["event_rows"] = kEventRows;
}
BENCHMARK(TimetableWorkbook)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The exports write into the fixed folder: a temporary one here.
    QTemporaryDir root;
    qputenv("VELMAROK_ROOT", QFile::encodeName(root.path() + QStringLiteral("/")));
    return bench::runOnMeetingDatabase(argc, argv, prepareTournaments);
}
