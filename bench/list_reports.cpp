// The list reports on the meeting-sized database: the entry list of a 3,000-entry
// tournament (60 events of 50 athletes: flat races in heats of eight, jumps and throws in
// two groups), and the athletes of a team over a period that covers 200,000 of the
// meeting's entries (its heats get event rows dated over ten years, two of them chosen).
#include "MeetingDatabase.h"
#include "reports/AthleteBlock.h"
#include "reports/EntryList.h"
#include "reports/TeamAthletes.h"

namespace {

const QString kTournament = QStringLiteral("ARG-CBA-10/10/2025-10/10/2025-Nacional-Club");

const char* const kCategories[] = {"Mayores", "U20", "U18"};
const char* const kSexes[] = {"M", "F"};
const char* const kRaces[] = {"100", "200", "400", "800", "1500"};
const char* const kFieldEvents[] = {"Largo", "Alto", "Bala", "Disco", "Jabalina"};
constexpr int kPerEvent = 50;

tournaments::Tournament tournament()
{
    tournaments::Tournament t;
    t.exists = true;
    t.id_tor = kTournament;
    t.nombre = QStringLiteral("Campeonato Nacional");
    t.lugar = QStringLiteral("CBA");
    t.pais = QStringLiteral("ARG");
    t.inicio = t.fin = QStringLiteral("10/10/2025");
    t.tipo_nivel = QStringLiteral("Nacional");
    t.tipo_equipo = QStringLiteral("Club");
    t.controlpista = QStringLiteral("Electronico");
    t.mayores = t.juveniles = t.menores = true;
    t.Pruebas = QStringLiteral("PRUEBAS DEL TORNEO \r\n");
    for (const char* category : kCategories)
        for (const char* sex : kSexes) {
            const QString head = QString::fromLatin1(category).toUpper() + u'-' + sex + u'-';
            for (const char* race : kRaces)
                t.Pruebas += head + race + QStringLiteral("-ELECTRONICO-\r\n");
            for (const char* field : kFieldEvents)
                t.Pruebas += head + QString::fromLatin1(field).toUpper() + QStringLiteral("-\r\n");
        }
    return t;
}

void entry(const QString& table, const QString& key, int athlete, const QString& mark)
{
    platform::execSql(QStringLiteral("INSERT INTO %1_tor_atl (id_pru, id_atl, id_tor, numero, "
                                     "Club, asociacion, federacionpro, federacionnac, "
                                     "mejor_marca) VALUES (?,?,?,?,?,?,?,?,?)")
                          .arg(table),
                      {key, bench::athleteKey(athlete), kTournament, QString::number(athlete),
                       "CLU", "ASO", "FP", "ARG", mark});
}

void addTournament()
{
    const tournaments::Tournament t = tournament();
    platform::Transaction tx;
    platform::execSql(
        QStringLiteral("INSERT INTO torneo (id_tor, nombre, pais, inicio, fin, tipo_nivel, "
                       "tipo_equipo, Automatico, Prueba_del_Torneo) VALUES (?,?,?,?,?,?,?,'X',?)"),
        {t.id_tor, t.nombre, t.pais, t.inicio, t.fin, t.tipo_nivel, t.tipo_equipo, t.Pruebas});
    int athlete = 0;
    for (const char* category : kCategories)
        for (const char* sex : kSexes) {
            const QString head = kTournament + u'-' + category + u'-' + sex + u'-';
            for (const char* race : kRaces) {
                platform::execSql(QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo "
                                                 "(id_pru, nombre, fecha, hora) VALUES (?,?,?,?)"),
                                  {head + race + QStringLiteral("-Electronico-Final_A"), race,
                                   t.inicio, "10.30"});
                for (int i = 0; i < kPerEvent; ++i, ++athlete) {
                    const QString key =
                        head + race + QStringLiteral("-Electronico-Serie_%1").arg(1 + i / 8);
                    if (i % 8 == 0)
                        platform::execSql(QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo "
                                                         "(id_pru, nombre) VALUES (?,?)"),
                                          {key, race});
                    entry(QStringLiteral("velocidad_medio_fondo_fondo"), key, athlete,
                          QStringLiteral("12.%1").arg(10 + i % 80));
                }
            }
            for (const char* field : kFieldEvents) {
                const bool thrown = QByteArray(field) != "Largo" && QByteArray(field) != "Alto";
                const QString table =
                    thrown ? QStringLiteral("lanzamiento") : QStringLiteral("salto");
                for (int i = 0; i < kPerEvent; ++i, ++athlete) {
                    const QString key = head + field + QStringLiteral("-Serie_%1").arg(1 + i / 25);
                    if (i % 25 == 0)
                        platform::execSql(
                            QStringLiteral("INSERT INTO %1 (id_pru, nombre) VALUES (?,?)")
                                .arg(table),
                            {key, field});
                    entry(table, key, athlete, QStringLiteral("%1.%2").arg(5 + i % 3).arg(i % 90));
                }
            }
        }

    // The meeting's heats, dated from 2016 to 2025 by tournament; the teams looked up.
    for (int n = 0; n < bench::kEntries / 2000; ++n)
        for (int heat = 1; heat <= 20; ++heat)
            platform::execSql(
                QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, fecha) "
                               "VALUES (?, '100', ?)"),
                {bench::tournamentKey(n) +
                     QStringLiteral("-Mayores-M-100-Electronico-Serie_%1").arg(heat),
                 QStringLiteral("15/06/%1").arg(2016 + n % 10)});
    for (int n = 0; n < bench::kEntries / 2000; ++n)
        platform::execSql(QStringLiteral("INSERT INTO torneo (id_tor, nombre, inicio, Automatico) "
                                         "VALUES (?, 'Torneo', ?, 'X')"),
                          {bench::tournamentKey(n), QStringLiteral("15/06/%1").arg(2016 + n % 10)});
    platform::execSql(
        QStringLiteral("INSERT INTO Club (Id_Clu, nombre) VALUES ('C17', 'Club 17')"));
    platform::execSql(
        QStringLiteral("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('A3', 'Asociacion 3')"));
    tx.commit();
}

void EntryListOfATournament(benchmark::State& state)
{
    const reports::EntryListRequest request{tournament(), QStringLiteral("Administrador"), {}};
    int lines = 0;
    for (auto _ : state) {
        const reports::EntryListText report = reports::entryListReport(request);
        if (!report.error.isEmpty())
            state.SkipWithError(qPrintable(report.error));
        lines = static_cast<int>(report.text.count(QStringLiteral("\r\n")));
        state.counters["entrants"] = report.male + report.female;
    }
    state.counters["lines"] = lines;
}
BENCHMARK(EntryListOfATournament)->Unit(benchmark::kMillisecond);

// A club of 200 athletes (range 0) and an association of 2,500 (range 1), over 2024-2025.
void AthletesOfATeamInAPeriod(benchmark::State& state)
{
    reports::TeamAthletesRequest request;
    request.teamName =
        state.range(0) == 0 ? QStringLiteral("Club 17") : QStringLiteral("Asociacion 3");
    request.period = std::pair{2024, 2025};
    request.form = reports::AthleteBlockForm::PersonalData;
    request.currentYear = 2025;
    for (auto _ : state) {
        const reports::ListingText listing = reports::teamAthletes(request);
        if (!listing.error.isEmpty())
            state.SkipWithError(qPrintable(listing.error));
        state.counters["athletes"] = listing.lastNumber;
    }
}
BENCHMARK(AthletesOfATeamInAPeriod)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, addTournament);
}
