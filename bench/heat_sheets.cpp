// The heat sheets as "Generar" prints them, read from the meeting-sized database: the
// sheets of 40 heats of 8 to one PDF, those of a 3,000-entry tournament (375 heats of 8),
// and the preview of one sheet.
#include "MeetingDatabase.h"
#include "SheetBenchmarks.h"
#include "sheets/HeatSheet.h"
#include "sheets/TeamLevel.h"

#include <QApplication>

namespace {

constexpr int kHeats = 375; // 3,000 entrants in heats of 8
const QString kTournament = QStringLiteral("ARG-MZA-01/04/2026-02/04/2026-Nacional-Club");

QString heatKey(int n)
{
    return kTournament + QStringLiteral("-Mayores-M-100-Electronico-Serie_%1").arg(n);
}

// The tournament, its 375 heats and their 3,000 entrants, eight lanes each.
void addTournament()
{
    platform::Transaction tx;
    platform::execSql(
        QStringLiteral("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, fin, organiza, "
                       "fiscaliza, tipo_nivel, tipo_equipo) VALUES (?, 'Campeonato Nacional', "
                       "'MZA', 'ARG', '01/04/2026', '02/04/2026', 'Federacion', 'Federacion', "
                       "'Nacional', 'Club')"),
        {kTournament});
    QSqlQuery event(platform::Database::connection());
    event.prepare(QStringLiteral(
        "INSERT INTO velocidad_medio_fondo_fondo (id_pru, ser_semi_final, nombre, crono, fecha, "
        "hora, marca_planilla, combinada) VALUES (?, ?, '100', 'Electronico', '01/04/2026', "
        "'10.30', 'Viento a favor', '')"));
    QSqlQuery entry(platform::Database::connection());
    entry.prepare(QStringLiteral(
        "INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, numero, Club, "
        "asociacion, federacionpro, federacionnac, mejor_marca, Andanivel) "
        "VALUES (?, ?, ?, ?, ?, ?, 'FP', 'ARG', ?, ?)"));
    for (int n = 1; n <= kHeats; ++n) {
        event.bindValue(0, heatKey(n));
        event.bindValue(1, QStringLiteral("Serie_%1").arg(n));
        event.exec();
        for (int lane = 1; lane <= 8; ++lane) {
            const int i = (n - 1) * 8 + lane - 1;
            const QVariantList values{heatKey(n),
                                      bench::athleteKey(i * 31 % bench::kAthletes),
                                      kTournament,
                                      QString::number(100 + i),
                                      QStringLiteral("C%1").arg(i % 40),
                                      QStringLiteral("A%1").arg(i % 12),
                                      QStringLiteral("10.%1").arg(i % 100, 2, 10, QLatin1Char('0')),
                                      lane};
            for (int k = 0; k < values.size(); ++k)
                entry.bindValue(k, values[k]);
            entry.exec();
        }
    }
    tx.commit();
}

// What the results window gives the printer for heat n.
sheets::SheetValues heatValues(int n)
{
    static const sheets::TeamLevel level = sheets::tournamentLevels(kTournament).team;
    sheets::SheetValues v;
    v.eventKey = heatKey(n);
    v.eventTitle = QStringLiteral(" Mayores-M-100-Electronico-Serie_%1").arg(n);
    v.athletes = 8;
    v.comment = QStringLiteral("Viento a favor");
    v.eventName = QStringLiteral("100");
    v.teams = QStringLiteral(" | C1-Club Uno | C2-Club Dos | C3-Club Tres | C4-Club Cuatro");
    v.logoFile = QStringLiteral(":/sheets/layouts/logo.png");
    v.teamLevel = level;
    return v;
}

platform::report::PageRecord heatSheet(int n)
{
    const std::optional<platform::report::Report> report =
        sheets::heatSheet(QStringLiteral("VELOCIDAD"), heatValues(n));
    return report ? report->layOut() : platform::report::PageRecord();
}

void HeatSheetsToOnePdf(benchmark::State& state)
{
    bench::pdfBenchmark(state, [](int n) { return heatSheet(n); });
}
BENCHMARK(HeatSheetsToOnePdf)->Arg(40)->Arg(kHeats)->Unit(benchmark::kMillisecond);

void PreviewOfOneHeatSheet(benchmark::State& state)
{
    bench::previewBenchmark(state, [] { return heatSheet(200); });
}
BENCHMARK(PreviewOfOneHeatSheet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::runOnMeetingDatabase<QApplication>(argc, argv, addTournament);
}
