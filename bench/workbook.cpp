// Workbooks of 5,000 rows by 15 columns, the size of a large meeting's entries workbook:
// the sheet filled and written as .xlsx, and read back from .xlsx and from .xls (the .xls
// made once from the written workbook by LibreOffice, before the timing).
//
// Then the largest sheets a reading takes: 2,000,000 cells (100,000 rows by 20 columns of
// names, codes and marks) and the athlete register of 100,000 athletes under its heading
// (its texts in the shared-string table, and inline in their cells as a streaming writer
// writes them), each read beside the unpacking of its parts through the same library:
// "unpacking_ms"
// unpacks each part whole into memory, as a program that keeps what it unpacks does, and
// "streamed_ms" a block of 64 KB at a time into the same block, as the reader unpacks
// (the memory it touches is all the difference). "times_unpacking" and "times_streamed"
// are the reading's time over each. And the largest .xls: the register of the 65,535
// athletes an .xls sheet holds under its heading, as LibreOffice saves it (about 24 MB).
#include "../tests/platform/workbook/XlsRegister.h"
#include "../tests/support/AthleteRegister.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/WorkbookWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <zip.h>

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

// ---- the largest sheets, beside their unpacking

// A workbook and the cells it holds.
struct LargeWorkbook {
    QByteArray file;
    qint64 cells = 0;
};

// Unpacks every part of the archive through the library the reader uses, whole into
// memory or a block of 64 KB at a time; the bytes unpacked.
qint64 unpack(const QByteArray& file, bool whole)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(file.constData(), file.size(), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip)
        return -1;
    qint64 total = 0;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    std::vector<QByteArray> parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_file_t* part =
            zip_stat_index(zip, index, 0, &stat) == 0 ? zip_fopen_index(zip, index, 0) : nullptr;
        if (!part)
            continue;
        if (whole) {
            parts.emplace_back(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
            const zip_int64_t got = zip_fread(part, parts.back().data(), stat.size);
            total += std::max<zip_int64_t>(got, 0);
        } else {
            zip_int64_t got = 0;
            while ((got = zip_fread(part, block.data(), block.size())) > 0)
                total += got;
        }
        zip_fclose(part);
    }
    zip_discard(zip);
    return total;
}

// 100,000 rows by 20 columns: an athlete's own texts, codes many share, whole numbers and
// marks with decimals, as a spreadsheet writes them (references, styles, shared strings).
LargeWorkbook twoMillionCells()
{
    constexpr int rows = 100000, columns = 20;
    QByteArray strings = R"(<?xml version="1.0" encoding="UTF-8"?><sst>)";
    QByteArray cells;
    cells.reserve(qsizetype(rows) * columns * 36);
    int count = 0;
    for (int r = 1; r <= rows; ++r) {
        const QByteArray n = QByteArray::number(r);
        cells.append("<row r=\"").append(n).append("\">");
        for (int c = 1; c <= columns; ++c) {
            cells.append("<c r=\"").append(testing_support::columnLetters(c)).append(n);
            switch (c % 4) {
            case 1: // an own text
                strings.append("<si><t>Atleta ")
                    .append(n)
                    .append(" ñandú ")
                    .append(QByteArray::number(c))
                    .append("</t></si>");
                cells.append("\" t=\"s\"><v>").append(QByteArray::number(count++));
                break;
            case 2: // a code: the first strings again
                cells.append("\" s=\"1\" t=\"s\"><v>").append(QByteArray::number((r * c) % 200));
                break;
            case 3:
                cells.append("\"><v>").append(QByteArray::number(1950 + r % 60));
                break;
            default:
                cells.append("\" s=\"2\"><v>").append(QByteArray::number(10 + (r % 900) / 100.0));
                break;
            }
            cells.append("</v></c>");
        }
        cells.append("</row>");
    }
    return {testing_support::xlsxOf(testing_support::sheetPart(cells), strings + "</sst>"),
            qint64(rows) * columns};
}

// The register of 100,000 athletes under its heading.
LargeWorkbook athleteRegister(testing_support::RegisterTexts texts)
{
    constexpr int rows = 100001;
    return {testing_support::athleteRegisterXlsx(rows, texts),
            qint64(rows) * testing_support::kRegisterColumns};
}

void readBesideUnpacking(benchmark::State& state, const LargeWorkbook& workbook)
{
    const QString path = QStringLiteral("grande.xlsx");
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const qint64 unpacked = unpack(workbook.file, true);
        const double unpackMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        unpack(workbook.file, false);
        const double streamedMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        QString error;
        const std::optional<Sheet> sheet = readXlsx(workbook.file, path, &error);
        const double readMs = clock.nsecsElapsed() / 1e6;
        if (!sheet || qint64(sheet->cells().size()) != workbook.cells) {
            state.SkipWithError(error.isEmpty() ? "cells missing" : error.toUtf8().constData());
            break;
        }
        state.SetIterationTime(readMs / 1000);
        state.counters["unpacking_ms"] = unpackMs;
        state.counters["times_unpacking"] = readMs / unpackMs;
        state.counters["streamed_ms"] = streamedMs;
        state.counters["times_streamed"] = readMs / streamedMs;
        state.counters["unpacked_MB"] = unpacked / (1024.0 * 1024.0);
        state.counters["cells"] = static_cast<double>(workbook.cells);
    }
}

void ReadTwoMillionCells(benchmark::State& state)
{
    static const LargeWorkbook workbook = twoMillionCells();
    readBesideUnpacking(state, workbook);
}
BENCHMARK(ReadTwoMillionCells)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void ReadAthleteRegister(benchmark::State& state)
{
    static const LargeWorkbook workbook = athleteRegister(testing_support::RegisterTexts::Shared);
    readBesideUnpacking(state, workbook);
}
BENCHMARK(ReadAthleteRegister)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void ReadAthleteRegisterInline(benchmark::State& state)
{
    static const LargeWorkbook workbook = athleteRegister(testing_support::RegisterTexts::Inline);
    readBesideUnpacking(state, workbook);
}
BENCHMARK(ReadAthleteRegisterInline)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void ReadAthleteRegisterXls(benchmark::State& state)
{
    constexpr int rows = 65536;
    static const QByteArray file = xls_parts::athleteRegisterXls(rows);
    for (auto _ : state) {
        QString error;
        const std::optional<Sheet> sheet = readXls(file, QStringLiteral("padron.xls"), &error);
        if (!sheet || sheet->lastRow() != rows) {
            state.SkipWithError(error.isEmpty() ? "rows missing" : error.toUtf8().constData());
            break;
        }
    }
    state.counters["cells"] = double(rows) * testing_support::kRegisterColumns;
    state.counters["file_MB"] = double(file.size()) / (1024 * 1024);
}
BENCHMARK(ReadAthleteRegisterXls)->Iterations(3)->Unit(benchmark::kMillisecond);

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
