#pragma once

// A marks database for the marks benchmarks: 100,000 athletes, `tournaments` tournaments
// (2000 to 2025, one in ten indoors) of 100 marks each over twenty events of "Mayores",
// the men's 100 m the largest.
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace bench_marks {

constexpr int kAthletes = 100'000;
constexpr int kFirstBirthYear = 1960;
constexpr int kBirthYears = 52;
const char* const kCountries[] = {"ARG", "ARG", "ARG", "BRA", "CHI", "URU", "PER", "ESP"};

// Athlete `i`: men at odd numbers, born in kFirstBirthYear + (i / 2) % kBirthYears.
inline QString athleteKey(int i)
{
    return QStringLiteral("ARG-%1").arg(30000000 + i);
}

// An athlete of `sex` (0 women, 1 men) born in `year`, the `n`-th of that year.
inline int athleteOf(int sex, int year, int n)
{
    const int perYear = kAthletes / 2 / kBirthYears;
    return 2 * ((year - kFirstBirthYear) + kBirthYears * (n % perYear)) + sex;
}

struct EventPlan {
    const char* name;
    const char* eventTable;
    const char* entryTable;
    int sex;
    int marks; // per tournament
};

// 100 marks per tournament over twenty events, the men's 100 m the largest: 100,000 marks.
const EventPlan kPlan[] = {
    {"100", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl", 1, 10},
    {"100", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl", 0, 8},
    {"200", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl", 1, 6},
    {"200", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl", 0, 6},
    {"400", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl", 1, 6},
    {"400", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl", 0, 5},
    {"800", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl", 1, 5},
    {"800", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl", 0, 4},
    {"1500", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl", 1, 4},
    {"1500", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl", 0, 4},
    {"110 C/V", "obstaculo", "obstaculo_tor_atl", 1, 4},
    {"100 C/V", "obstaculo", "obstaculo_tor_atl", 0, 4},
    {"Largo", "salto", "salto_tor_atl", 1, 5},
    {"Largo", "salto", "salto_tor_atl", 0, 5},
    {"Alto", "salto", "salto_tor_atl", 1, 3},
    {"Alto", "salto", "salto_tor_atl", 0, 3},
    {"Bala", "lanzamiento", "lanzamiento_tor_atl", 1, 4},
    {"Bala", "lanzamiento", "lanzamiento_tor_atl", 0, 4},
    {"Disco", "lanzamiento", "lanzamiento_tor_atl", 1, 3},
    {"Disco", "lanzamiento", "lanzamiento_tor_atl", 0, 2},
};

inline QString markOf(const EventPlan& plan, int n)
{
    if (n % 37 == 0)
        return n % 2 ? QStringLiteral("DNF") : QString();
    const QString name = QString::fromLatin1(plan.name);
    if (name == QLatin1String("Largo"))
        return QStringLiteral("%1.%2").arg(6 + n % 3).arg(n % 100, 2, 10, QLatin1Char('0'));
    if (name == QLatin1String("Bala"))
        return QStringLiteral("%1.%2").arg(12 + n % 7).arg(n % 100, 2, 10, QLatin1Char('0'));
    if (name == QLatin1String("800"))
        return QStringLiteral("1.%1.%2").arg(50 + n % 10).arg(n % 100, 2, 10, QLatin1Char('0'));
    const int base = name == QLatin1String("100") ? 10 : (name == QLatin1String("200") ? 21 : 47);
    return QStringLiteral("%1.%2").arg(base + n % 3).arg(n % 100, 2, 10, QLatin1Char('0'));
}

inline QString windOf(int n)
{
    static const char* const winds[] = {"+0.4", "-1.2", "+1.9", "+2.3", "0.0", "+2.0", "-0.3"};
    return QString::fromLatin1(winds[n % 7]);
}

inline void fillMarks(int tournaments)
{
    QSqlDatabase db = platform::Database::connection();
    platform::Transaction tx;
    QSqlQuery athlete(db);
    athlete.prepare(QStringLiteral(
        "INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\", pais, Club, asociacion, "
        "federacionpro, federacionnac, Num_dni, Tipo_dni) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 0; i < kAthletes; ++i) {
        const QVariantList values{athleteKey(i),
                                  QStringLiteral("Atleta %1").arg(i),
                                  i % 2 ? "M" : "F",
                                  QString::number(1 + i % 28),
                                  QString::number(1 + i % 12),
                                  QString::number(kFirstBirthYear + (i / 2) % kBirthYears),
                                  "ARG",
                                  QStringLiteral("C%1").arg(i % 500),
                                  QStringLiteral("A%1").arg(i % 40),
                                  QStringLiteral("P%1").arg(i % 24),
                                  kCountries[i % 8],
                                  QString::number(30000000 + i),
                                  "DNI"};
        for (int k = 0; k < values.size(); ++k)
            athlete.bindValue(k, values[k]);
        athlete.exec();
    }
    for (int c = 0; c < 500; ++c)
        platform::execSql(QStringLiteral("INSERT INTO Club (Id_Clu, nombre) VALUES (?, ?)"),
                          {QStringLiteral("C%1").arg(c), QStringLiteral("Club %1").arg(c)});

    QSqlQuery tournament(db);
    tournament.prepare(QStringLiteral("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, "
                                      "Automatico, pista_cubierta) VALUES (?,?,?,'ARG',?,'X',?)"));
    // Each table's event columns: the race's wind and timing, the weight of a throw.
    const auto eventColumns = [](const QString& table) {
        if (table == QLatin1String("velocidad_medio_fondo_fondo") ||
            table == QLatin1String("obstaculo"))
            return QStringList{"crono", "viento"};
        if (table == QLatin1String("lanzamiento"))
            return QStringList{"peso"};
        return QStringList{};
    };
    QHash<QString, QSqlQuery> events, entries;
    for (const EventPlan& plan : kPlan) {
        const QString table = QString::fromLatin1(plan.eventTable);
        if (events.contains(table))
            continue;
        const QStringList extra = eventColumns(table);
        QSqlQuery e(db);
        // Every event row stores its category, as the program writes them.
        e.prepare(QStringLiteral("INSERT INTO %1 (id_pru, nombre, fecha, ser_semi_final, "
                                 "categoria%2) VALUES (?,?,?,'Final_A','Mayores'%3)")
                      .arg(table,
                           extra.isEmpty()
                               ? QString()
                               : QStringLiteral(", ") + extra.join(QStringLiteral(", ")),
                           QStringLiteral(",?").repeated(extra.size())));
        events.insert(table, e);
        const bool jumps = table == QLatin1String("salto");
        QSqlQuery a(db);
        a.prepare(QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor, numero, Club, "
                                 "asociacion, federacionpro, federacionnac, marca, puesto%2) "
                                 "VALUES (?,?,?,?,?,?,?,?,?,?%3)")
                      .arg(QString::fromLatin1(plan.entryTable),
                           jumps ? QStringLiteral(", viento") : QString(),
                           jumps ? QStringLiteral(",?") : QString()));
        entries.insert(table, a);
    }
    int n = 0;
    for (int t = 0; t < tournaments; ++t) {
        const int year = 2000 + t % 26;
        const QString key = QStringLiteral("ARG-T%1-%2").arg(t).arg(year);
        const QString date = QStringLiteral("%1/%2/%3")
                                 .arg(1 + t % 28, 2, 10, QLatin1Char('0'))
                                 .arg(1 + t % 12, 2, 10, QLatin1Char('0'))
                                 .arg(year);
        tournament.bindValue(0, key);
        tournament.bindValue(1, QStringLiteral("Torneo %1").arg(t));
        tournament.bindValue(2, QStringLiteral("L%1").arg(t % 300));
        tournament.bindValue(3, date);
        tournament.bindValue(4, t % 10 == 0 ? "X" : "-");
        tournament.exec();
        for (const EventPlan& plan : kPlan) {
            const QString table = QString::fromLatin1(plan.eventTable);
            const QString sex = plan.sex ? QStringLiteral("M") : QStringLiteral("F");
            const QString timing =
                t % 10 == 3 ? QStringLiteral("Manual") : QStringLiteral("Electronico");
            const QString eventKey = QStringLiteral("%1-Mayores-%2-%3-%4-Final_A")
                                         .arg(key, sex, QString::fromLatin1(plan.name), timing);
            QSqlQuery& e = events[table];
            e.bindValue(0, eventKey);
            e.bindValue(1, QString::fromLatin1(plan.name));
            e.bindValue(2, date);
            if (table == QLatin1String("velocidad_medio_fondo_fondo") ||
                table == QLatin1String("obstaculo")) {
                e.bindValue(3, timing);
                e.bindValue(4, windOf(t));
            } else if (table == QLatin1String("lanzamiento")) {
                e.bindValue(3, plan.sex ? "7.260 Kgs" : "4.000 Kgs");
            }
            e.exec();
            QSqlQuery& a = entries[table];
            for (int k = 0; k < plan.marks; ++k, ++n) {
                // Athletes aged 14 to 35 in the tournament's year.
                const int birth = year - 14 - (t + k) % 22;
                const int i = athleteOf(plan.sex, birth, t * 31 + k * 17);
                a.bindValue(0, eventKey);
                a.bindValue(1, athleteKey(i));
                a.bindValue(2, key);
                a.bindValue(3, QString::number(k));
                a.bindValue(4, QStringLiteral("C%1").arg(i % 500));
                a.bindValue(5, QStringLiteral("A%1").arg(i % 40));
                a.bindValue(6, QStringLiteral("P%1").arg(i % 24));
                a.bindValue(7, kCountries[i % 8]);
                a.bindValue(8, markOf(plan, n));
                a.bindValue(9, QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0')));
                if (table == QLatin1String("salto"))
                    a.bindValue(10, windOf(n));
                if (!a.exec())
                    std::fprintf(stderr, "%s\n", qPrintable(a.lastError().text()));
            }
        }
    }
    tx.commit();
    platform::execSql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// The main of a marks benchmark: a database of `tournaments` in a temporary folder, then
// the benchmarks registered.
inline int runMarksBenchmarks(int argc, char** argv, int tournaments)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString error;
    if (!platform::Database::open(dir.path() + QStringLiteral("/base_competencia.db"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    fillMarks(tournaments);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::Database::close();
    return 0;
}

} // namespace bench_marks
