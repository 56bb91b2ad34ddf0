// The receive and the backup on a meeting-sized file: a received exchange file of 50,000
// rows (one tournament, 10,000 new athletes, 39,999 entries) merged into the database of
// 1,000,000 marks; the menu backup of that database.
#include "maintenance/ReceivedMerge.h"
#include "platform/db/Database.h"

#include "MeetingDatabase.h"

#include <QFile>
#include <sqlite3.h>

namespace {

using bench::exec;

constexpr int kReceivedAthletes = 10'000;
constexpr int kReceivedEntries = 39'999;
const QString kTournament = QStringLiteral("URU-MVD-01/04/2026-Internacional");
QString g_file;

bool run(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
    return false;
}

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

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv, prepare);
}
