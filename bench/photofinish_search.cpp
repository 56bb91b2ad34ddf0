// "Automatico"'s search of the input folder: 40 result files of other heats, one 100 MB
// file without a line break (a video, a copied database) and, last in name order, the file
// of the heat shown. Only first lines are read, so the large file costs what a header does.
#include "photofinish/ResultSearch.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void SearchFolderWithALargeFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    for (int heat = 1; heat <= 40; ++heat)
        write(folder + QStringLiteral("a%1.lif").arg(heat, 2, 10, QLatin1Char('0')),
              QStringLiteral("1,1,1,100 Ele Serie_%1  May M,+1.2\r\n1,101,1,,,,10.52\r\n")
                  .arg(heat + 1)
                  .toUtf8());
    write(folder + QStringLiteral("b_grande.lif"), QByteArray(100 << 20, 'x'));
    write(folder + QStringLiteral("c_serie.lif"),
          "1,1,1,100 Ele Serie_1  May M,+1.2\r\n1,101,1,,,,10.52\r\n");
    bool found = false;
    for (auto _ : state) {
        const std::optional<QString> path = photofinish::findResultFile(
            folder, photofinish::kTrackResults, QStringLiteral("100 Ele Serie_1  May M"));
        found = path.has_value();
        benchmark::DoNotOptimize(path);
    }
    if (!found)
        state.SkipWithError("the heat's file was not found");
}
BENCHMARK(SearchFolderWithALargeFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
