// The team-points and medal-table workbooks of a tournament of 150 finals with 3,000
// placed results of 300 associations, on a meeting-sized file (100,000 athletes and
// 1,000,000 entries of other tournaments): the walk over the programme, the rows of every
// final, the sheet computed and the .xlsx written.
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/workbook/WorkbookWriter.h"
#include "teamscores/TeamWorkbooks.h"
#include "shell/ModuleState.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "MeetingDatabase.h"

namespace {

const QString kTournament = QStringLiteral("ARG-ROS-04/04/2026-Nacional-Asociacion");
constexpr int kPerFinal = 20;
constexpr int kTeams = 300;

const char* const kCategories[] = {"U23", "Mayores", "U20", "U18", "U16"};
const char* const kRaces[] = {"100", "200", "400", "800", "1500"};
const char* const kU16Races[] = {"100", "200", "300", "800", "1500"}; // no 400 at U16
const char* const kFieldEvents[] = {"Largo", "Alto", "Bala", "Disco", "Jabalina"};

tournaments::Tournament tournament()
{
    tournaments::Tournament t;
    t.exists = true;
    t.id_tor = kTournament;
    t.nombre = QStringLiteral("Campeonato de Asociaciones");
    t.pais = QStringLiteral("ARG");
    t.inicio = t.fin = QStringLiteral("04/04/2026");
    t.tipo_nivel = QStringLiteral("Nacional");
    t.tipo_equipo = QString::fromUtf8("Asociación");
    t.controlpista = QStringLiteral("Electronico");
    t.sub23 = t.mayores = t.juveniles = t.menores = t.cadetes = true;
    return t;
}

// The finals of every category and sex (two per race, one per field event), each with
// `kPerFinal` placed results, some places shared; returns the number of finals.
int prepareTournament(tournaments::Tournament& t)
{
    platform::Transaction tx;
    int finals = 0;
    int athlete = 0;
    const auto addFinal = [&](const QString& key, const QString& event, const QString& table,
                              bool lanes) {
        platform::execSql(
            QStringLiteral("INSERT INTO %1 (id_pru, nombre) VALUES (?, ?)").arg(table),
            {key, event});
        for (int i = 0; i < kPerFinal; ++i, ++athlete) {
            const int place = i == 2 ? 2 : i + 1; // second place shared
            const QVariantList values{key,
                                      bench::athleteKey(athlete),
                                      kTournament,
                                      QString::number(athlete),
                                      QStringLiteral("A%1").arg((finals * 7 + i * 13) % kTeams),
                                      QStringLiteral("%1").arg(place, 2, 10, QLatin1Char('0'))};
            platform::execSql(
                QStringLiteral("INSERT INTO %1_tor_atl (id_pru, id_atl, id_tor, numero, "
                               "asociacion, puesto%2) VALUES (?, ?, ?, ?, ?, ?%3)")
                    .arg(table, lanes ? QStringLiteral(", Andanivel") : QString(),
                         lanes ? QStringLiteral(", ?") : QString()),
                lanes ? values + QVariantList{1 + i % 8} : values);
        }
        ++finals;
    };
    for (const char* category : kCategories)
        for (const char* sex : {"M", "F"}) {
            const QString head = QStringLiteral("%1-%2-").arg(category, sex);
            for (const char* race : QByteArray(category) == "U16" ? kU16Races : kRaces) {
                t.Pruebas += (head + race).toUpper() + QStringLiteral("-ELECTRONICO-\r\n");
                for (const char* round : {"Final_A", "Final_B"})
                    addFinal(kTournament + u'-' + head + race + QStringLiteral("-Electronico-") +
                                 round,
                             race, QStringLiteral("velocidad_medio_fondo_fondo"), true);
            }
            for (const char* field : kFieldEvents) {
                t.Pruebas += (head + field).toUpper() + QStringLiteral("-\r\n");
                const bool jump = QByteArray(field) == "Largo" || QByteArray(field) == "Alto";
                addFinal(kTournament + u'-' + head + field + QStringLiteral("-Final_A"), field,
                         jump ? QStringLiteral("salto") : QStringLiteral("lanzamiento"), false);
            }
        }
    bench::insertTournament(t);
    tx.commit();
    return finals;
}

tournaments::Tournament g_tournament = tournament();
int g_finals = 0;

void writeTeamWorkbook(benchmark::State& state, teamscores::TeamWorkbookKind kind)
{
    QTemporaryDir out;
    shell::mod().Ruta_Base = out.path() + u'/'; // no template there: a blank sheet
    const sheets::TournamentLevels levels = sheets::tournamentLevels(kTournament);
    qint32 rows = 0;
    qint32 columns = 0;
    for (auto _ : state) {
        QString error;
        const std::optional<teamscores::TeamWorkbook> workbook =
            teamscores::teamWorkbook(kind, g_tournament, levels, &error);
        if (!workbook || !platform::workbook::writeWorkbook(out.filePath("equipos.xlsx"),
                                                            workbook->sheet, &error)) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
        rows = workbook->sheet.lastRow();
        columns = workbook->sheet.lastColumn();
    }
    state.counters["finals"] = g_finals;
    state.counters["results"] = g_finals * kPerFinal;
    state.counters["teams"] = rows - 1;
    state.counters["columns"] = columns;
}

void TeamPointsWorkbook(benchmark::State& state)
{
    writeTeamWorkbook(state, teamscores::TeamWorkbookKind::Points);
}
BENCHMARK(TeamPointsWorkbook)->Unit(benchmark::kMillisecond);

void MedalTableWorkbook(benchmark::State& state)
{
    writeTeamWorkbook(state, teamscores::TeamWorkbookKind::Medals);
}
BENCHMARK(MedalTableWorkbook)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv,
                                       [] { g_finals = prepareTournament(g_tournament); });
}
