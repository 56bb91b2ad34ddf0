// Look-ups in the translation file the program ships: 10,000 Spanish keys (every key of
// the file in turn, and some texts without an entry, which cost a whole scan line by
// line) translated through the index, then the same look-ups reading the lines from the
// first, as a look-up did before the index.
#include "shell/Translation.h"
#include "platform/text/TextFile.h"
#include "shell/ModuleState.h"
#include "shell/TranslationIndex.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLookUps = 10'000;

struct Shipped {
    QList<QStringList> entries;
    QStringList probes;
};

const Shipped& shipped()
{
    static const Shipped data = [] {
        Shipped s;
        QFile file(QStringLiteral(":/shell/Idioma.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return s;
        s.entries = shell::translationEntries(platform::decodeText(file.readAll()));
        QStringList keys;
        for (const QStringList& fields : s.entries)
            if (!fields[0].isEmpty())
                keys << fields[0];
        for (int i = 0; i < kLookUps; ++i)
            s.probes << (i % 10 == 9 ? QStringLiteral("Texto sin entrada %1").arg(i)
                                     : keys[i % keys.size()]);
        return s;
    }();
    return data;
}

void TenThousandLookUpsThroughTheIndex(benchmark::State& state)
{
    if (shipped().entries.isEmpty()) {
        state.SkipWithError("no shipped translation file");
        return;
    }
    QTemporaryDir base;
    QFile::copy(QStringLiteral(":/shell/Idioma.txt"), base.path() + QStringLiteral("/Idioma.txt"));
    shell::mod().Ruta_Base = base.path() + u'/';
    shell::mod().Idioma_Actual = QStringLiteral("Portugues");
    for (auto _ : state)
        for (const QString& probe : shipped().probes)
            benchmark::DoNotOptimize(shell::Rut_Traducir_Texto(probe));
    state.counters["lines"] = static_cast<double>(shipped().entries.size());
}
BENCHMARK(TenThousandLookUpsThroughTheIndex)->Unit(benchmark::kMillisecond);

void TenThousandLookUpsLineByLine(benchmark::State& state)
{
    if (shipped().entries.isEmpty()) {
        state.SkipWithError("no shipped translation file");
        return;
    }
    for (auto _ : state)
        for (const QString& probe : shipped().probes)
            benchmark::DoNotOptimize(
                shell::scanTranslation(shipped().entries, probe.trimmed().toUpper(), 3, false));
}
BENCHMARK(TenThousandLookUpsLineByLine)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
