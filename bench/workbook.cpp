// Workbooks of 5,000 rows by 15 columns, the size of a large meeting's entries workbook:
// the sheet filled and written as .xlsx, and read back from .xlsx and from .xls (the .xls
// made once from the written workbook by LibreOffice, before the timing).
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/WorkbookWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

namespace {

using namespace platform::workbook;

constexpr int kRows = 5000;
constexpr int kColumns = 15;

QString g_xlsx;
QString g_xls;

// An entries row: texts such as names and clubs, and numbers such as document numbers,
// birth years and marks.
Sheet entriesSheet()
{
    Sheet sheet;
    sheet.name = QStringLiteral("Inscriptos");
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (c == 6 || c == 9)
                sheet.setNumber(r, c, c == 6 ? 30000000 + r : 1980 + r % 30);
            else if (c == 10)
                sheet.setNumber(r, c, 10 + (r % 500) / 100.0);
            else
                sheet.setText(r, c, QStringLiteral("Atleta %1 columna %2 ñ").arg(r).arg(c));
        }
    }
    return sheet;
}

void WriteXlsx(benchmark::State& state)
{
    for (auto _ : state) {
        QString error;
        if (!writeWorkbook(g_xlsx, entriesSheet(), &error)) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
    }
    state.counters["cells"] = kRows * kColumns;
}
BENCHMARK(WriteXlsx)->Unit(benchmark::kMillisecond);

void readBack(benchmark::State& state, const QString& path)
{
    if (path.isEmpty()) {
        state.SkipWithError("no .xls: LibreOffice (soffice) is needed to make it");
        return;
    }
    for (auto _ : state) {
        QString error;
        const std::optional<Sheet> sheet = readWorkbook(path, &error);
        if (!sheet || sheet->lastRow() != kRows) {
            state.SkipWithError(error.isEmpty() ? "rows missing" : error.toUtf8().constData());
            break;
        }
        benchmark::DoNotOptimize(sheet->text(kRows, kColumns));
    }
    state.counters["cells"] = kRows * kColumns;
}

void ReadXlsx(benchmark::State& state)
{
    readBack(state, g_xlsx);
}
BENCHMARK(ReadXlsx)->Unit(benchmark::kMillisecond);

void ReadXls(benchmark::State& state)
{
    readBack(state, g_xls);
}
BENCHMARK(ReadXls)->Unit(benchmark::kMillisecond);

// The written workbook as .xls, through LibreOffice; "" when it cannot be made.
QString convertToXls(const QString& xlsx, const QString& folder)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return QString();
    QProcess office;
    office.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                               QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"),
                           QStringLiteral("--convert-to"), QStringLiteral("xls:MS Excel 97"),
                           QStringLiteral("--outdir"), folder, xlsx});
    if (!office.waitForFinished(240 * 1000)) {
        office.kill();
        office.waitForFinished();
        return QString();
    }
    const QString xls = folder + QStringLiteral("/entries.xls");
    return QFileInfo::exists(xls) ? xls : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    g_xlsx = folder.filePath(QStringLiteral("entries.xlsx"));
    QString error;
    if (!writeWorkbook(g_xlsx, entriesSheet(), &error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    g_xls = convertToXls(g_xlsx, folder.path());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
