#pragma once

// A 3,000-entry tournament added to the meeting-sized database: 60 events of 50 athletes
// (Mayores, U20 and U18, men and women; five flat races in heats of eight, five jumps and
// throws in two groups with their attempt series), its programme naming every event.
#include "MeetingDatabase.h"
#include "tournaments/Tournament.h"

namespace bench {

inline const QString kChampionship = QStringLiteral("ARG-CBA-10/10/2025-10/10/2025-Nacional-Club");

inline const char* const kChampionshipCategories[] = {"Mayores", "U20", "U18"};
inline const char* const kChampionshipSexes[] = {"M", "F"};
inline const char* const kChampionshipRaces[] = {"100", "200", "400", "800", "1500"};
inline const char* const kChampionshipFieldEvents[] = {"Largo", "Alto", "Bala", "Disco",
                                                       "Jabalina"};
inline constexpr int kChampionshipPerEvent = 50;

inline tournaments::Tournament championship()
{
    tournaments::Tournament t;
    t.exists = true;
    t.id_tor = kChampionship;
    t.nombre = QStringLiteral("Campeonato Nacional");
    t.lugar = QStringLiteral("CBA");
    t.pais = QStringLiteral("ARG");
    t.inicio = t.fin = QStringLiteral("10/10/2025");
    t.tipo_nivel = QStringLiteral("Nacional");
    t.tipo_equipo = QStringLiteral("Club");
    t.controlpista = QStringLiteral("Electronico");
    t.mayores = t.juveniles = t.menores = true;
    for (const char* category : kChampionshipCategories)
        for (const char* sex : kChampionshipSexes) {
            const QString head = QString::fromLatin1(category).toUpper() + u'-' + sex + u'-';
            for (const char* race : kChampionshipRaces)
                t.Pruebas += head + race + QStringLiteral("-ELECTRONICO-\r\n");
            for (const char* field : kChampionshipFieldEvents)
                t.Pruebas += head + QString::fromLatin1(field).toUpper() + QStringLiteral("-\r\n");
        }
    return t;
}

inline void addChampionship()
{
    const tournaments::Tournament t = championship();
    platform::Transaction tx;
    insertTournament(t);
    int athlete = 0;
    for (const char* category : kChampionshipCategories)
        for (const char* sex : kChampionshipSexes) {
            const QString head = kChampionship + u'-' + category + u'-' + sex + u'-';
            for (const char* race : kChampionshipRaces)
                for (int i = 0; i < kChampionshipPerEvent; ++i, ++athlete) {
                    const QString key =
                        head + race + QStringLiteral("-Electronico-Serie_%1").arg(1 + i / 8);
                    if (i % 8 == 0)
                        platform::execSql(
                            QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo (id_pru, "
                                           "nombre, fecha, hora, viento) VALUES (?,?,?,?,?)"),
                            {key, race, t.inicio, "10.30", "+0.8"});
                    platform::execSql(
                        QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, "
                                       "id_atl, id_tor, numero, Club, asociacion, federacionpro, "
                                       "federacionnac, mejor_marca, marca, puesto, Andanivel) "
                                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                        {key, athleteKey(athlete), kChampionship, QString::number(athlete), "CLU",
                         "ASO", "FP", "ARG", QStringLiteral("12.%1").arg(10 + (i * 7) % 80),
                         QStringLiteral("12.%1").arg(10 + i % 80),
                         QStringLiteral("%1").arg(1 + i % 8, 2, 10, QLatin1Char('0')), 1 + i % 8});
                }
            for (const char* field : kChampionshipFieldEvents) {
                const bool thrown = QByteArray(field) != "Largo" && QByteArray(field) != "Alto";
                const QString table =
                    thrown ? QStringLiteral("lanzamiento") : QStringLiteral("salto");
                for (int i = 0; i < kChampionshipPerEvent; ++i, ++athlete) {
                    const QString key = head + field + QStringLiteral("-Serie_%1").arg(1 + i / 25);
                    if (i % 25 == 0)
                        platform::execSql(QStringLiteral("INSERT INTO %1 (id_pru, nombre, fecha, "
                                                         "hora, secuencia) VALUES (?,?,?,?,'X')")
                                              .arg(table),
                                          {key, field, t.inicio, "11.00"});
                    platform::execSql(
                        QStringLiteral("INSERT INTO %1_tor_atl (id_pru, id_atl, id_tor, numero, "
                                       "Club, asociacion, federacionpro, federacionnac, "
                                       "mejor_marca, marca, puesto, pri, seg, ter, cla) VALUES "
                                       "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                            .arg(table),
                        {key, athleteKey(athlete), kChampionship, QString::number(athlete), "CLU",
                         "ASO", "FP", "ARG", QStringLiteral("%1.%2").arg(5 + i % 3).arg(i % 90),
                         "7.10", QStringLiteral("%1").arg(1 + i % 25, 2, 10, QLatin1Char('0')),
                         "6.90", "X", "7.10", "7.10"});
                }
            }
        }
    tx.commit();
}

} // namespace bench
