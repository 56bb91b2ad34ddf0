// The archive of the web copy that the results site unpacks: a web copy of a large
// meeting (a SQLite file of about 12 MB: 150,000 athlete rows) packed
// into "actualizar_base_competencia.zip", which runs while the window waits.
#include "maintenance/DatabaseArchive.h"
#include "platform/Files.h"
#include "shell/ModuleState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kRows = 150'000;

bool makeWebCopy(const QString& file)
{
    QDir().mkpath(QFileInfo(file).path());
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "web");
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec("CREATE TABLE atleta (id_atl TEXT, nombre TEXT, club TEXT, marca TEXT)");
        ok = ok && db.transaction();
        q.prepare("INSERT INTO atleta VALUES (?, ?, ?, ?)");
        for (int i = 0; ok && i < kRows; ++i) {
            q.addBindValue(QStringLiteral("ARG-%1").arg(20000000 + i));
            q.addBindValue(QStringLiteral("Rodríguez Núñez, Atleta número %1").arg(i));
            q.addBindValue(QStringLiteral("Club Atlético %1").arg(i % 700));
            q.addBindValue(QStringLiteral("%1.%2").arg(10 + i % 5).arg(i % 100, 2, 10, QChar('0')));
            ok = q.exec();
        }
        ok = ok && db.commit();
        if (!ok)
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase("web");
    return ok;
}

void PackWebCopy(benchmark::State& state)
{
    QString error;
    for (auto _ : state)
        if (!maintenance::Rut_crear_zip(&error))
            state.SkipWithError(qPrintable(error));
    state.counters["MB"] =
        QFileInfo(shell::dataFile(platform::files::kWebCopy)).size() / (1024.0 * 1024.0);
}
BENCHMARK(PackWebCopy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    shell::mod().Ruta_Base = folder.path() + u'/';
    if (!makeWebCopy(shell::dataFile(platform::files::kWebCopy)))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
