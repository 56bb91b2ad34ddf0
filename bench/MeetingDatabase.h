#pragma once

// The meeting-sized database the benchmarks run on: 100,000 athletes and 1,000,000
// entries of flat-race heats, spread over 500 tournaments of 2,000 entries each.
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "tournaments/Tournament.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <unistd.h>

namespace bench {

inline constexpr int kAthletes = 100'000;
inline constexpr int kEntries = 1'000'000;

inline const char* const kSurnames[] = {"Rodriguez", "Gonzalez", "Fernandez", "Lopez",  "Martinez",
                                        "Sanchez",   "Perez",    "Gomez",     "Muñoz",  "Diaz",
                                        "Alvarez",   "Romero",   "Suarez",    "Torres", "Ñañez"};

inline QString athleteKey(int i)
{
    return QStringLiteral("ARG-%1").arg(20000000 + i);
}

// The floor of a backup: the file's bytes copied as they are, and with `flushed` on the
// disk too, as a backup must be before it takes its name. (Only on a file no other program
// writes meanwhile, its journal emptied first.)
inline bool plainCopy(const QString& from, const QString& to, bool flushed)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return false;
    QFile f(to);
    return !flushed || (f.open(QIODevice::ReadWrite) && ::fsync(f.handle()) == 0);
}

// The key of the tournament that holds entries 2000 * n to 2000 * n + 1999.
inline QString tournamentKey(int n)
{
    return QStringLiteral("ARG-ROS-%1/03/2025-Nacional").arg(n);
}

// The date of tournament n: a day of March of one of 26 seasons, 2000 to 2025.
inline QString tournamentDate(int n)
{
    return QStringLiteral("%1/03/%2").arg(1 + n % 28, 2, 10, QLatin1Char('0')).arg(2000 + n % 26);
}

// The tournaments that hold fill()'s first `entries` entries stored as the program stores
// them, each with its place and date, and the event row of each of their heats (the men's
// hundred metres, timed electronically): the marks lists, rankings and histories find the
// entries through them, and "Reparar" keeps them.
inline void storeTournamentsAndHeats(int entries = kEntries)
{
    QSqlDatabase db = platform::Database::connection();
    platform::Transaction tx;
    QSqlQuery tournament(db), event(db);
    tournament.prepare(QStringLiteral("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, "
                                      "fin, tipo_nivel, Automatico) VALUES (?, 'Copa', ?, 'ARG', "
                                      "?, ?, 'Nacional', 'X')"));
    event.prepare(QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, "
                                 "fecha, crono, viento) VALUES (?, '100', ?, 'Electronico', "
                                 "'+0.5')"));
    for (int t = 0; t * 2000 < entries; ++t) {
        const QString key = tournamentKey(t);
        const QString date = tournamentDate(t);
        tournament.bindValue(0, key);
        tournament.bindValue(1, QStringLiteral("L%1").arg(t % 300));
        tournament.bindValue(2, date);
        tournament.bindValue(3, date);
        tournament.exec();
        for (int heat = 1; heat <= 20; ++heat) {
            event.bindValue(0,
                            key + QStringLiteral("-Mayores-M-100-Electronico-Serie_%1").arg(heat));
            event.bindValue(1, date);
            event.exec();
        }
    }
    tx.commit();
}

// Runs a statement of a benchmark's preparation; a failure is said on stderr.
inline bool exec(const QString& sql, const QVariantList& params = {})
{
    QString error;
    if (platform::execSql(sql, params, &error))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(error));
    return false;
}

// Runs SQL on a file of a benchmark's own connection (another installation's file, say); a
// failure is said on stderr.
inline bool run(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
    return false;
}

// Binds `values` as texts to a statement of such a file and runs it once.
inline bool bindAndStep(sqlite3_stmt* s, const QList<QByteArray>& values)
{
    for (int i = 0; i < values.size(); ++i)
        sqlite3_bind_text(s, i + 1, values[i].constData(), -1, SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return ok;
}

// `athletes` and `entries` smaller than the meeting's make a quick run's file.
inline void fill(int athletes = kAthletes, int entries = kEntries)
{
    QSqlDatabase db = platform::Database::connection();
    platform::Transaction tx;
    QSqlQuery athlete(db);
    athlete.prepare(QStringLiteral(
        "INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\", pais, Club, asociacion, "
        "federacionpro, federacionnac, Num_dni, Tipo_dni) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 0; i < athletes; ++i) {
        const QVariantList values{athleteKey(i),
                                  QStringLiteral("%1 %2").arg(kSurnames[i % 15]).arg(i),
                                  i % 2 ? "M" : "F",
                                  QString::number(1 + i % 28),
                                  QString::number(1 + i % 12),
                                  QString::number(1970 + i % 40),
                                  "ARG",
                                  QStringLiteral("C%1").arg(i % 500),
                                  QStringLiteral("A%1").arg(i % 40),
                                  "FP",
                                  "ARG",
                                  QString::number(20000000 + i),
                                  "DNI"};
        for (int k = 0; k < values.size(); ++k)
            athlete.bindValue(k, values[k]);
        athlete.exec();
    }
    QSqlQuery entry(db);
    entry.prepare(QStringLiteral(
        "INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, numero, Club, "
        "mejor_marca, marca, puesto) VALUES (?,?,?,?,?,?,?,?)"));
    for (int i = 0; i < entries; ++i) {
        const int tournament = i / 2000;
        const QString tor = tournamentKey(tournament);
        entry.bindValue(
            0, tor + QStringLiteral("-Mayores-M-100-Electronico-Serie_%1").arg(1 + (i / 8) % 20));
        entry.bindValue(1, athleteKey(i % athletes));
        entry.bindValue(2, tor);
        entry.bindValue(3, QString::number(i % 1000));
        entry.bindValue(4, QStringLiteral("C%1").arg(i % 500));
        entry.bindValue(5, QStringLiteral("10.%1").arg(i % 100, 2, 10, QLatin1Char('0')));
        entry.bindValue(6, QStringLiteral("10.%1").arg((i * 7) % 100, 2, 10, QLatin1Char('0')));
        entry.bindValue(7, QStringLiteral("%1").arg(1 + i % 8, 2, 10, QLatin1Char('0')));
        entry.exec();
    }
    tx.commit();
    platform::execSql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// The tournament row of `t`, as the tournament window saves it (the fields a report reads).
inline void insertTournament(const tournaments::Tournament& t)
{
    platform::execSql(
        QStringLiteral("INSERT INTO torneo (id_tor, nombre, pais, inicio, fin, "
                       "tipo_nivel, tipo_equipo, Automatico, Prueba_del_Torneo) "
                       "VALUES (?,?,?,?,?,?,?,'X',?)"),
        {t.id_tor, t.nombre, t.pais, t.inicio, t.fin, t.tipo_nivel, t.tipo_equipo, t.Pruebas});
}

// The main of a benchmark program: the generated file in a temporary folder, then
// `prepare` (extra rows a benchmark needs), then the registered benchmarks. Benchmarks
// that paint or show windows run under a QApplication.
template <typename Application = QCoreApplication>
int runOnMeetingDatabase(int argc, char** argv, const std::function<void()>& prepare = {})
{
    Application app(argc, argv);
    QTemporaryDir dir;
    QString error;
    if (!platform::Database::open(dir.path() + QStringLiteral("/base_competencia.db"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    fill();
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::Database::close();
    return 0;
}

} // namespace bench
