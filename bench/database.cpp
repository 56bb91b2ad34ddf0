// The database layer on a meeting-sized file: 100,000 athletes and 1,000,000 entries.
#include "platform/db/Database.h"
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

#include "MeetingDatabase.h"

namespace {

using bench::athleteKey;
using bench::kAthletes;

void WalkAthletes(benchmark::State& state)
{
    platform::DataControl control;
    for (auto _ : state) {
        control.query(QStringLiteral("SELECT * FROM atleta"));
        auto& rs = control.recordset();
        qsizetype chars = 0;
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            chars += rs.value(1).toString().size();
        benchmark::DoNotOptimize(chars);
        if (rs.RecordCount() != kAthletes)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(WalkAthletes)->Unit(benchmark::kMillisecond);

void NamePrefixSearch(benchmark::State& state)
{
    platform::DataControl control;
    for (auto _ : state) {
        const auto cond = platform::keyPrefix(QStringLiteral("nombre"), QStringLiteral("ñañez 99"));
        control.query(QStringLiteral("SELECT * FROM atleta WHERE ") + cond.sql +
                          QStringLiteral(" ORDER BY nombre"),
                      cond.params);
        if (control.recordset().RecordCount() == 0)
            state.SkipWithError("nothing found");
    }
}
BENCHMARK(NamePrefixSearch)->Unit(benchmark::kMicrosecond);

void SaveOneGridRow(benchmark::State& state)
{
    platform::DataControl control;
    auto cond = platform::keyPrefix(QStringLiteral("id_tor"), QStringLiteral("ARG-ROS-7/"));
    control.query(QStringLiteral("SELECT PTA.id_pru, PTA.numero, PTA.marca, A.nombre FROM "
                                 "velocidad_medio_fondo_fondo_tor_atl PTA, atleta A WHERE "
                                 "A.id_atl = PTA.id_atl AND ") +
                      cond.sql.replace(QStringLiteral("id_tor"), QStringLiteral("PTA.id_tor")),
                  cond.params);
    auto& rs = control.recordset();
    int i = 0;
    for (auto _ : state) {
        rs.setAbsolutePosition(1 + i % rs.RecordCount());
        rs.setValue(2, QStringLiteral("10.%1").arg(i % 100, 2, 10, QLatin1Char('0')));
        if (!rs.Update())
            state.SkipWithError(rs.lastError().toUtf8().constData());
        ++i;
    }
}
BENCHMARK(SaveOneGridRow)->Unit(benchmark::kMicrosecond);

void InsertTenThousandEntries(benchmark::State& state)
{
    QSqlDatabase db = platform::Database::connection();
    int round = 0;
    for (auto _ : state) {
        ++round;
        platform::Transaction tx;
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, numero, "
            "mejor_marca) VALUES (?,?,?,?,?)"));
        const QString tor = QStringLiteral("ARG-BENCH-%1").arg(round);
        for (int i = 0; i < 10'000; ++i) {
            q.bindValue(0, tor + QStringLiteral("-Mayores-F-200-Manual-Final_A"));
            q.bindValue(1, athleteKey(i));
            q.bindValue(2, tor);
            q.bindValue(3, QString::number(i));
            q.bindValue(4, QStringLiteral("24.5"));
            if (!q.exec())
                state.SkipWithError("insert failed");
        }
        tx.commit();
        state.PauseTiming();
        platform::execSql(
            QStringLiteral("DELETE FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = ?"),
            {tor});
        state.ResumeTiming();
    }
}
BENCHMARK(InsertTenThousandEntries)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv);
}
