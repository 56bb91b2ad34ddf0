// The database layer on a meeting-sized file: 100,000 athletes and 1,000,000 entries.
#include "platform/db/Database.h"
#include "athletes/AthleteRecord.h"
#include "athletes/AthleteSearch.h"
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <sqlite3.h>
#include <thread>

#include "MeetingDatabase.h"
#include "ProcessMemory.h"

namespace {

using bench::athleteKey;
using bench::kAthletes;
using bench::resetPeakMemory;
using bench::statusBytes;

// Walks the open record set reading every athlete's name, as a window filling a list does.
void walkNames(benchmark::State& state, platform::Recordset& rs)
{
    qsizetype chars = 0;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        chars += rs.value(1).toString().size();
    benchmark::DoNotOptimize(chars);
    if (rs.RecordCount() != kAthletes)
        state.SkipWithError("wrong row count");
}

const QString kAllAthletes = QStringLiteral("SELECT * FROM atleta");

// A window opening: a new data control, its first query, a walk.
void WalkAthletesFreshOpen(benchmark::State& state)
{
    for (auto _ : state) {
        platform::DataControl control;
        control.query(kAllAthletes);
        walkNames(state, control.recordset());
    }
}
BENCHMARK(WalkAthletesFreshOpen)->Unit(benchmark::kMillisecond);

// "Recargar": the same data control runs its query again.
void WalkAthletesRequery(benchmark::State& state)
{
    platform::DataControl control;
    control.query(kAllAthletes);
    for (auto _ : state) {
        control.Refresh();
        walkNames(state, control.recordset());
    }
}
BENCHMARK(WalkAthletesRequery)->Unit(benchmark::kMillisecond);

// The floor: a plain step loop over the same rows reading every column.
void WalkAthletesRawStep(benchmark::State& state)
{
    sqlite3* db = platform::Database::handle();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM atleta", -1, &stmt, nullptr);
        const int columns = sqlite3_column_count(stmt);
        int rows = 0;
        qint64 sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < columns; ++i) {
                switch (sqlite3_column_type(stmt, i)) {
                case SQLITE_INTEGER:
                    sum += sqlite3_column_int64(stmt, i);
                    break;
                case SQLITE_FLOAT:
                    sum += static_cast<qint64>(sqlite3_column_double(stmt, i));
                    break;
                case SQLITE_TEXT:
                    sum += *sqlite3_column_text(stmt, i);
                    sum += sqlite3_column_bytes(stmt, i);
                    break;
                case SQLITE_BLOB:
                    sum += sqlite3_column_bytes(stmt, i);
                    break;
                default:
                    break;
                }
            }
            ++rows;
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        if (rows != kAthletes)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(WalkAthletesRawStep)->Unit(benchmark::kMillisecond);

// UTF-8 bytes of every text cell of the athletes.
double textBytesOfAthletes()
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(platform::Database::handle(), "SELECT * FROM atleta", -1, &stmt, nullptr);
    double bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            if (sqlite3_column_type(stmt, i) == SQLITE_TEXT)
                bytes += sqlite3_column_bytes(stmt, i);
    sqlite3_finalize(stmt);
    return bytes;
}

// Memory of a fresh open of every athlete: what the open record set keeps (anonymous
// resident memory) beside the bytes of its text, and the peak while it opens and is walked.
void FreshOpenMemory(benchmark::State& state)
{
    const double text = textBytesOfAthletes();
    for (auto _ : state) {
        malloc_trim(0);
        const double before = statusBytes("RssAnon");
        const double residentBefore = statusBytes("VmRSS");
        resetPeakMemory();
        {
            platform::DataControl control;
            control.query(kAllAthletes);
            walkNames(state, control.recordset());
            state.counters["held_MB"] = (statusBytes("RssAnon") - before) / 1e6;
            state.counters["peak_MB"] = (statusBytes("VmHWM") - residentBefore) / 1e6;
        }
    }
    state.counters["text_MB"] = text / 1e6;
    state.counters["held_per_text"] = state.counters["held_MB"] / state.counters["text_MB"];
}
BENCHMARK(FreshOpenMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The start-up's re-index of the whole file (another tool changed it), table by table in
// one transaction: its time, and the peak of memory it adds (anonymous memory: the page
// cache of 64 MiB counts, pages of the mapped file do not).
void IndexRebuildAtStart(benchmark::State& state)
{
    for (auto _ : state) {
        bench::AnonPeak peak;
        QString error;
        const bool ok = platform::Database::reindex(
            platform::Database::connection(), [](int, int) {}, &error);
        peak.stop();
        if (!ok)
            state.SkipWithError(qPrintable(error));
        state.counters["anon_peak_MB"] = peak.megabytes();
    }
}
BENCHMARK(IndexRebuildAtStart)->Unit(benchmark::kMillisecond)->Iterations(1);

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

// The athletes window's column search of a name (Gómez 7 in the file): the whole statement,
// and its document half alone (every key read by like()), for the name typed plain and with
// its accent or "ñ", which must cost about the same.
void stepAll(benchmark::State& state, const QString& sql, const QVariantList& params)
{
    QSqlQuery q(platform::Database::connection());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& p : params)
        q.addBindValue(p);
    if (!q.exec())
        state.SkipWithError("the search failed");
    int rows = 0;
    while (q.next())
        ++rows;
    benchmark::DoNotOptimize(rows);
}

void AthleteSearchByName(benchmark::State& state, const char* name)
{
    const athletes::ListQuery query =
        athletes::columnSearchQuery(athletes::kColumnNombre, QString::fromUtf8(name));
    for (auto _ : state)
        stepAll(state, query.sql, query.params);
}
BENCHMARK_CAPTURE(AthleteSearchByName, plain, "Gomez 7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AthleteSearchByName, accent, "Gómez 7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AthleteSearchByName, plain_n, "Munoz 8")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AthleteSearchByName, enye, "Muñoz 8")->Unit(benchmark::kMillisecond);

void DocumentLike(benchmark::State& state, const char* name)
{
    const platform::SqlCondition document =
        platform::endsWithText(QStringLiteral("id_atl"), u'-' + QString::fromUtf8(name));
    for (auto _ : state)
        stepAll(state, QStringLiteral("SELECT count(*) FROM atleta WHERE ") + document.sql,
                document.params);
}
BENCHMARK_CAPTURE(DocumentLike, plain, "Gomez 7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DocumentLike, accent, "Gómez 7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DocumentLike, enye, "Muñoz 8")->Unit(benchmark::kMillisecond);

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
