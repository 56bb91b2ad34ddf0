// The detail lines of a decathlon of 300 athletes, on the meeting-sized database: each
// athlete's ten scored sub-events read and his line stored in `resumen`, as one results
// report does (about 3,000 sub-event reads and name look-ups, 300 writes). Measured with no
// translation file, and with one of 3,000 lines whose names stand at its end; beside them,
// the whole results report of the tournament with its detail lines.
#include "MeetingDatabase.h"
#include "reports/CombinedDetailLine.h"
#include "reports/ResultsReport.h"
#include "shell/ModuleState.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kTournament = QStringLiteral("ARG-MZA-12/10/2025-13/10/2025-Nacional-Club");
const QString kKey = kTournament + QStringLiteral("-Mayores-M-Decathlon");
constexpr int kDecathletes = 300;
constexpr int kFirstAthlete = 50'000;

struct SubEvent {
    const char* table;
    const char* name;
    const char* mark;
};
const SubEvent kSubEvents[] = {
    {"velocidad_medio_fondo_fondo", "100", "10.95"},
    {"salto", "Largo", "7.02"},
    {"lanzamiento", "Bala", "14.10"},
    {"salto", "Alto", "1.96"},
    {"velocidad_medio_fondo_fondo", "400", "0.49.30"},
    {"obstaculo", "110 C/V", "14.60"},
    {"lanzamiento", "Disco", "42.50"},
    {"salto", "Garrocha", "4.60"},
    {"lanzamiento", "Jabalina", "58.00"},
    {"velocidad_medio_fondo_fondo", "1500", "4.35.20"},
};

tournaments::Tournament tournament()
{
    tournaments::Tournament t;
    t.exists = true;
    t.id_tor = kTournament;
    t.nombre = QStringLiteral("Campeonato Nacional de Pruebas Combinadas");
    t.lugar = QStringLiteral("MZA");
    t.pais = QStringLiteral("ARG");
    t.inicio = QStringLiteral("12/10/2025");
    t.fin = QStringLiteral("13/10/2025");
    t.tipo_nivel = QStringLiteral("Nacional");
    t.tipo_equipo = QStringLiteral("Club");
    t.controlpista = QStringLiteral("Electronico");
    t.mayores = true;
    t.Pruebas = QStringLiteral("PRUEBAS DEL TORNEO \r\nMAYORES-M-DECATHLON-\r\n");
    return t;
}

void addDecathlon()
{
    const tournaments::Tournament t = tournament();
    platform::Transaction tx;
    bench::insertTournament(t);
    for (const SubEvent& s : kSubEvents) {
        const bool race = QByteArray(s.table) != "salto" && QByteArray(s.table) != "lanzamiento";
        platform::execSql(QStringLiteral("INSERT INTO %1 (id_pru, nombre, combinada%2) "
                                         "VALUES (?, ?, 'Decathlon'%3)")
                              .arg(QString::fromLatin1(s.table),
                                   race ? QStringLiteral(", viento") : QString(),
                                   race ? QStringLiteral(", '+0.4'") : QString()),
                          {kKey + u'-' + s.name + QStringLiteral("-Final_A"), s.name});
    }
    for (int i = 0; i < kDecathletes; ++i) {
        const QString athlete = bench::athleteKey(kFirstAthlete + i);
        platform::execSql(QStringLiteral("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, "
                                         "numero, Club, nombre, categoria) "
                                         "VALUES (?,?,?,?,'CLU','Decathlon','Mayores')"),
                          {kKey, athlete, kTournament, QString::number(i + 1)});
        for (const SubEvent& s : kSubEvents) {
            const bool jump = QByteArray(s.table) == "salto";
            platform::execSql(
                QStringLiteral("INSERT INTO %1_tor_atl (id_pru, id_atl, id_tor, numero, marca, "
                               "puntos%2) VALUES (?,?,?,?,?,?%3)")
                    .arg(QString::fromLatin1(s.table),
                         jump ? QStringLiteral(", viento") : QString(),
                         jump ? QStringLiteral(", '+1.0'") : QString()),
                {kKey + u'-' + s.name + QStringLiteral("-Final_A"), athlete, kTournament,
                 QString::number(i + 1), s.mark, QString::number(600 + i % 300)});
        }
    }
    tx.commit();
}

void writeLines(benchmark::State& state)
{
    const tournaments::Tournament t = tournament();
    int written = 0;
    for (auto _ : state) {
        // One writer per report, as each walk takes its own.
        reports::CombinedDetailWriter writer(platform::Database::connection());
        written = 0;
        for (int i = 0; i < kDecathletes; ++i) {
            QString error;
            const std::optional<QString> line = writer.line(
                {t, kKey, bench::athleteKey(kFirstAthlete + i), QStringLiteral("Mayores"),
                 QStringLiteral("M"), QStringLiteral("Decathlon")},
                &error);
            if (!line) {
                state.SkipWithError(qPrintable(error));
                return;
            }
            written += static_cast<int>(line->count(u'/')) / 2;
        }
    }
    state.counters["entries"] = written;
}

void DetailLinesOf300Decathletes(benchmark::State& state)
{
    writeLines(state);
}
BENCHMARK(DetailLinesOf300Decathletes)->Unit(benchmark::kMillisecond);

// The names at the end of a translation file of 3,000 lines, so that each look-up reads
// the whole file's entries.
void DetailLinesOf300DecathletesWithATranslationFile(benchmark::State& state)
{
    QTemporaryDir base;
    QFile file(base.path() + QStringLiteral("/Idioma.txt"));
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < 3000; ++i)
        file.write(QStringLiteral("Texto %1,Text %1,,Texto %1\r\n").arg(i).toUtf8());
    for (const SubEvent& s : kSubEvents)
        file.write(QStringLiteral("%1,%1,,%1\r\n").arg(QString::fromLatin1(s.name)).toUtf8());
    file.close();
    const QString before = shell::mod().Ruta_Base;
    shell::mod().Ruta_Base = base.path() + u'/';
    writeLines(state);
    shell::mod().Ruta_Base = before;
}
BENCHMARK(DetailLinesOf300DecathletesWithATranslationFile)->Unit(benchmark::kMillisecond);

void ResultsReportOfTheDecathlonWithItsDetailLines(benchmark::State& state)
{
    reports::registerCombinedResultsDetail(reports::combinedResultsDetail);
    reports::ResultsReportRequest request;
    request.tournament = tournament();
    for (auto _ : state) {
        const reports::ResultsReportText report = reports::resultsReport(request);
        if (!report.error.isEmpty())
            state.SkipWithError(qPrintable(report.error));
        state.counters["athletes"] = report.male + report.female;
    }
    reports::registerCombinedResultsDetail({});
}
BENCHMARK(ResultsReportOfTheDecathlonWithItsDetailLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, addDecathlon);
}
