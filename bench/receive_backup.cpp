// The receive and the backup on a meeting-sized file: a received exchange file of 50,000
// rows (one tournament, 10,000 new athletes, 39,999 entries) merged into the database of
// 1,000,000 marks; a season's file of about 55,000 rows over 10, 1,000 and 3,000
// tournaments merged the same way, beside a plain copy of its rows (the floor: the same
// rows inserted with no key-space or key check), so that the merge's time is seen to
// grow with the rows and not with rows times tournaments; the menu backup of that
// database, beside its floor: the file's bytes copied and flushed to the disk.
#include "maintenance/ForeignFile.h"
#include "maintenance/ReceivedMerge.h"
#include "platform/db/Database.h"

#include "MeetingDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

using bench::bindAndStep;
using bench::exec;
using bench::run;

constexpr int kReceivedAthletes = 10'000;
constexpr int kReceivedEntries = 39'999;
const QString kTournament = QStringLiteral("URU-MVD-01/04/2026-Internacional");
QString g_file;

// The exchange file, written as another installation's program leaves it.
void prepare()
{
    g_file = QFileInfo(platform::Database::filePath()).absolutePath() + "/recibido.db";
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(g_file).constData(), &db);
    run(db, "BEGIN");
    run(db, "CREATE TABLE torneo (id_tor TEXT, Nombre TEXT, Inicio TEXT, Fin TEXT, vivo TEXT)");
    run(db, "CREATE TABLE atleta (id_atl TEXT, Nombre TEXT, Club TEXT, asociacion TEXT, "
            "federacionpro TEXT, federacionnac TEXT)");
    run(db, "CREATE TABLE velocidad_medio_fondo_fondo_tor_atl (id_pru TEXT, id_atl TEXT, "
            "id_tor TEXT, marca TEXT, puesto TEXT)");
    const QByteArray t = kTournament.toUtf8();
    run(db, "INSERT INTO torneo VALUES ('" + t +
                "', 'Internacional', '01/04/2026', "
                "'02/04/2026', 'S')");
    sqlite3_stmt* athlete = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO atleta VALUES (?, ?, 'C1', 'A1', 'FP', 'URU')", -1,
                       &athlete, nullptr);
    for (int i = 0; i < kReceivedAthletes; ++i) {
        const QByteArray key = "URU-" + QByteArray::number(i);
        sqlite3_bind_text(athlete, 1, key.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(athlete, 2, ("Atleta " + key).constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(athlete);
        sqlite3_reset(athlete);
    }
    sqlite3_finalize(athlete);
    sqlite3_stmt* entry = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO velocidad_medio_fondo_fondo_tor_atl VALUES (?, ?, ?, "
                       "'10.50', '01')",
                       -1, &entry, nullptr);
    for (int i = 0; i < kReceivedEntries; ++i) {
        const QByteArray event = t + "-Mayores-M-100-Serie_" + QByteArray::number(1 + i / 8);
        const QByteArray key = "URU-" + QByteArray::number(i % kReceivedAthletes);
        sqlite3_bind_text(entry, 1, event.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(entry, 2, key.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(entry, 3, t.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(entry);
        sqlite3_reset(entry);
    }
    sqlite3_finalize(entry);
    run(db, "COMMIT");
    sqlite3_close(db);
}

// A season's file: `tournaments` tournaments, 10,000 athletes, 12,000 events (races, jumps
// and throws, spread over the tournaments) and 33,000 entries in them.
constexpr int kSeasonAthletes = 10'000;
constexpr int kSeasonEvents = 12'000;
constexpr int kSeasonEntries = 33'000;
const char* const kSeasonEventTables[] = {"velocidad_medio_fondo_fondo", "salto", "lanzamiento"};
const char* const kSeasonEventNames[] = {"100", "Largo", "Bala"};

QString seasonTournament(int n)
{
    return QStringLiteral("URU-MVD-%1/%2/2025-Torneo %3")
        .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
        .arg(1 + n / 28 % 12, 2, 10, QLatin1Char('0'))
        .arg(n);
}

QString seasonEvent(int e, int tournaments)
{
    return seasonTournament(e % tournaments) +
           QStringLiteral("-Mayores-M-%1-Serie_%2").arg(kSeasonEventNames[e % 3]).arg(e);
}

QString seasonFile(int tournaments)
{
    const QString file = QFileInfo(platform::Database::filePath()).absolutePath() +
                         QStringLiteral("/temporada_%1.db").arg(tournaments);
    if (QFileInfo::exists(file))
        return file;
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    run(db, "BEGIN");
    run(db, "CREATE TABLE torneo (id_tor TEXT, Nombre TEXT, Inicio TEXT, Fin TEXT, vivo TEXT)");
    run(db, "CREATE TABLE atleta (id_atl TEXT, Nombre TEXT, Club TEXT, asociacion TEXT, "
            "federacionpro TEXT, federacionnac TEXT)");
    sqlite3_stmt *events[3], *entries[3];
    for (int t = 0; t < 3; ++t) {
        const QByteArray table = kSeasonEventTables[t];
        run(db, "CREATE TABLE " + table + " (id_pru TEXT, nombre TEXT, categoria TEXT)");
        run(db, "CREATE TABLE " + table +
                    "_tor_atl (id_pru TEXT, id_atl TEXT, id_tor TEXT, marca TEXT, puesto TEXT)");
        sqlite3_prepare_v2(db, "INSERT INTO " + table + " VALUES (?, ?, 'Mayores')", -1, &events[t],
                           nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO " + table + "_tor_atl VALUES (?, ?, ?, '10.50', '01')",
                           -1, &entries[t], nullptr);
    }
    sqlite3_stmt *tournament = nullptr, *athlete = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO torneo VALUES (?, ?, '01/04/2025', '02/04/2025', 'S')", -1,
                       &tournament, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO atleta VALUES (?, ?, 'C1', 'A1', 'FP', 'URU')", -1,
                       &athlete, nullptr);
    for (int n = 0; n < tournaments; ++n)
        bindAndStep(tournament, {seasonTournament(n).toUtf8(), "Torneo " + QByteArray::number(n)});
    for (int i = 0; i < kSeasonAthletes; ++i)
        bindAndStep(athlete, {"URU-" + QByteArray::number(i), "Atleta " + QByteArray::number(i)});
    for (int e = 0; e < kSeasonEvents; ++e)
        bindAndStep(events[e % 3],
                    {seasonEvent(e, tournaments).toUtf8(), kSeasonEventNames[e % 3]});
    for (int i = 0; i < kSeasonEntries; ++i) {
        const int e = i % kSeasonEvents;
        bindAndStep(entries[e % 3],
                    {seasonEvent(e, tournaments).toUtf8(),
                     "URU-" + QByteArray::number((i + i / kSeasonEvents) % kSeasonAthletes),
                     seasonTournament(e % tournaments).toUtf8()});
    }
    for (sqlite3_stmt* s :
         {tournament, athlete, events[0], events[1], events[2], entries[0], entries[1], entries[2]})
        sqlite3_finalize(s);
    run(db, "COMMIT");
    sqlite3_close(db);
    return file;
}

// Takes the season's rows out of the working file again.
void forgetSeason()
{
    platform::Transaction tx;
    for (const char* table : kSeasonEventTables) {
        exec(QStringLiteral("DELETE FROM %1 WHERE id_pru LIKE 'URU-%'").arg(table));
        exec(QStringLiteral("DELETE FROM %1_tor_atl WHERE id_pru LIKE 'URU-%'").arg(table));
    }
    exec("DELETE FROM atleta WHERE id_atl LIKE 'URU-%'");
    exec("DELETE FROM torneo WHERE id_tor LIKE 'URU-%'");
    tx.commit();
}

int seasonRows(int tournaments)
{
    return tournaments + kSeasonAthletes + kSeasonEvents + kSeasonEntries;
}

// A season's file over 10, 1,000 and 3,000 tournaments, three runs each.
void overSeasons(benchmark::internal::Benchmark* b)
{
    b->Arg(10)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);
}

void MergeSeasonFile(benchmark::State& state)
{
    const int tournaments = int(state.range(0));
    const QString file = seasonFile(tournaments);
    forgetSeason();
    for (auto _ : state) {
        const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(file);
        state.PauseTiming();
        int rows = 0;
        for (const auto& c : out.counts)
            rows += c.added;
        state.counters["rows"] = rows;
        forgetSeason();
        if (out.status != maintenance::MergeOutcome::Merged || rows != seasonRows(tournaments)) {
            state.SkipWithError(
                qPrintable(QStringLiteral("%1 rows merged: %2").arg(rows).arg(out.error)));
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(MergeSeasonFile)->Apply(overSeasons);

// The floor of the above: the file's rows copied as they stand, table by table in one
// transaction, nothing checked.
void PlainCopyOfSeasonFile(benchmark::State& state)
{
    const QString file = seasonFile(int(state.range(0)));
    QStringList tables{"torneo", "atleta"};
    for (const char* table : kSeasonEventTables)
        tables << table << QString::fromUtf8(table) + QStringLiteral("_tor_atl");
    forgetSeason();
    for (auto _ : state) {
        exec("ATTACH DATABASE ? AS received", {maintenance::readOnlyUri(file)});
        {
            platform::Transaction tx;
            for (const QString& table : tables) {
                const QString columns =
                    table == QLatin1String("torneo") ? "id_tor, nombre, inicio, fin, vivo"
                    : table == QLatin1String("atleta")
                        ? "id_atl, nombre, Club, asociacion, federacionpro, federacionnac"
                    : table.endsWith(QLatin1String("_tor_atl"))
                        ? "id_pru, id_atl, id_tor, marca, puesto"
                        : "id_pru, nombre, categoria";
                exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM received.%1")
                         .arg(table, columns));
            }
            tx.commit();
        }
        exec("DETACH DATABASE received");
        state.PauseTiming();
        forgetSeason();
        state.ResumeTiming();
    }
    state.counters["rows"] = seasonRows(int(state.range(0)));
}
BENCHMARK(PlainCopyOfSeasonFile)->Apply(overSeasons);

void MergeReceivedFile(benchmark::State& state)
{
    for (auto _ : state) {
        const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(g_file);
        state.PauseTiming();
        if (out.status != maintenance::MergeOutcome::Merged)
            state.SkipWithError(qPrintable(out.error));
        int rows = 0;
        for (const auto& c : out.counts)
            rows += c.added;
        state.counters["rows"] = rows;
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = ?", {kTournament});
        exec("DELETE FROM atleta WHERE id_atl LIKE 'URU-%'");
        exec("DELETE FROM torneo WHERE id_tor = ?", {kTournament});
        state.ResumeTiming();
    }
}
BENCHMARK(MergeReceivedFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void MenuBackup(benchmark::State& state)
{
    const QString target = QFileInfo(g_file).absolutePath() + "/Copia_de_Seguridad/copia.db";
    for (auto _ : state) {
        QString error;
        if (!platform::Database::backupTo(target, &error))
            state.SkipWithError(qPrintable(error));
    }
    state.counters["MB"] = double(QFileInfo(target).size()) / (1024 * 1024);
}
BENCHMARK(MenuBackup)->Unit(benchmark::kMillisecond)->Iterations(3);

// The backup's floor: the same file's bytes copied as they are, flushed to the disk.
void PlainCopyFlushed(benchmark::State& state)
{
    exec("PRAGMA wal_checkpoint(TRUNCATE)");
    const QString target = QFileInfo(g_file).absolutePath() + "/plana.db";
    for (auto _ : state)
        if (!bench::plainCopy(platform::Database::filePath(), target, true))
            state.SkipWithError("the file was not copied");
    state.counters["MB"] = double(QFileInfo(target).size()) / (1024 * 1024);
    QFile::remove(target);
}
BENCHMARK(PlainCopyFlushed)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, prepare);
}
