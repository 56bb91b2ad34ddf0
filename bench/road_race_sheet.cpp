// The result sheet of a road race of 2,000 entrants from 200 clubs, as "Planillas" prints
// it: read from the database, set up, laid out and written to a PDF.
#include "SheetBenchmarks.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "sheets/ResultSheets.h"
#include "sheets/TeamList.h"

#include <QApplication>
#include <QSqlQuery>
#include <cstdio>

namespace {

constexpr int kEntrants = 2000;
constexpr int kClubs = 200;
const QString kTournament = QStringLiteral("ARG-ROS-01/05/2026-01/05/2026-Nacional-Club");
const QString kRace = kTournament + QStringLiteral("-Mayores-M-Pruebas Calle-Electronico-Final_A");

QString club(int i)
{
    return QStringLiteral("C%1").arg(1 + i % kClubs, 3, 10, QLatin1Char('0'));
}

void addRace()
{
    platform::Transaction tx;
    platform::execSql(
        QStringLiteral("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, fin, organiza, "
                       "fiscaliza, tipo_nivel, tipo_equipo) VALUES (?, 'Maratón de la Ciudad', "
                       "'ROS', 'ARG', '01/05/2026', '01/05/2026', 'Municipio', 'Federacion', "
                       "'Nacional', 'Club')"),
        {kTournament});
    platform::execSql(
        QStringLiteral("INSERT INTO prueba_de_calle (id_pru, nombre, distancia, crono, fecha, "
                       "hora, marca_planilla) VALUES (?, 'Pruebas Calle', '10000', 'Electronico', "
                       "'01/05/2026', '08.00', 'Largada en la plaza')"),
        {kRace});
    for (int c = 0; c < kClubs; ++c)
        platform::execSql(QStringLiteral("INSERT INTO Club (Id_Clu, nombre) VALUES (?, ?)"),
                          {club(c), QStringLiteral("Club Atlético %1").arg(c + 1)});
    QSqlQuery athlete(platform::Database::connection());
    athlete.prepare(QStringLiteral("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\", "
                                   "pais) VALUES (?, ?, 'M', ?, ?, ?, 'ARG')"));
    QSqlQuery entry(platform::Database::connection());
    entry.prepare(QStringLiteral(
        "INSERT INTO prueba_de_calle_tor_atl (id_pru, id_atl, id_tor, numero, Club, asociacion, "
        "federacionpro, federacionnac, mejor_marca) VALUES (?, ?, ?, ?, ?, 'A1', 'FP', 'ARG', ?)"));
    for (int i = 0; i < kEntrants; ++i) {
        const QString key = QStringLiteral("ARG-%1").arg(30000000 + i);
        const QVariantList a{key, QStringLiteral("Corredor Número %1").arg(i + 1),
                             QString::number(1 + i % 28), QString::number(1 + i % 12),
                             QString::number(1960 + i % 45)};
        for (int k = 0; k < a.size(); ++k)
            athlete.bindValue(k, a[k]);
        athlete.exec();
        const QVariantList e{kRace,       key,
                             kTournament, QString::number(i + 1),
                             club(i),     QStringLiteral("0.%1.00").arg(30 + i % 30)};
        for (int k = 0; k < e.size(); ++k)
            entry.bindValue(k, e[k]);
        entry.exec();
    }
    tx.commit();
}

sheets::SheetValues raceValues()
{
    QStringList codes;
    for (int i = 0; i < kEntrants; ++i)
        codes << club(i);
    sheets::SheetValues v;
    v.eventKey = kRace;
    v.eventTitle = QStringLiteral("Mayores-M-Pruebas Calle-10000 MTS Final_A");
    v.athletes = kEntrants;
    v.comment = QStringLiteral("Largada en la plaza");
    v.eventName = QStringLiteral("Pruebas Calle");
    v.teams = sheets::teamList(sheets::TeamLevel::Club, codes);
    v.logoFile = QStringLiteral(":/sheets/layouts/logo.png");
    v.teamLevel = sheets::TeamLevel::Club;
    return v;
}

void RoadRaceResultSheetToPdf(benchmark::State& state)
{
    const sheets::SheetValues values = raceValues();
    bench::longSheetBenchmark(state, [&] {
        const std::optional<platform::report::Report> report =
            sheets::resultSheet(QStringLiteral("Prueba Calle"), values);
        return report ? report->layOut() : platform::report::PageRecord();
    });
}
BENCHMARK(RoadRaceResultSheetToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QString error;
    if (!platform::Database::open(dir.path() + QStringLiteral("/base_competencia.db"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    addRace();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::Database::close();
    return 0;
}
