// The memory a received workbook takes to read: each file read in a process of its own,
// whose peak resident size (VmHWM) is the figure, beside the same process's size before
// the reading. The files:
//  - hostile: 400 KB that unpack to a sheet of 70 MB, a string table of 50 MB and a style
//    table of 30 MB of the smallest elements, every one a value, a string or a style;
//  - strings: a string table of short texts as large as the reading takes, and a sheet of
//    about 95 MB of formatted cells without a value;
//  - dense: 1,400,000 numbers, 100,000 rows by 14 columns;
//  - register: the athlete register "Sincronizar atletas" reads, a heading and 100,000
//    athletes by 17 columns, as the reader's tests read it;
//  - register-inline: the same register with its texts in their cells (a streaming
//    writer's), where a spreadsheet program shares them in a table;
//  - register.xls: the register as LibreOffice saves it as .xls, a heading and the 65,535
//    athletes the format holds (about 24 MB);
//  - xls: a 20 MB .xls of packed numbers and one-letter strings.
#include "../tests/platform/workbook/XlsParts.h"
#include "../tests/platform/workbook/XlsRegister.h"
#include "../tests/support/AthleteRegister.h"
#include "platform/workbook/WorkbookReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using namespace platform::workbook;
using testing_support::columnLetters;
using testing_support::sheetPart;
using testing_support::xlsxOf;

// The process's peak resident size so far, in KB.
qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The child: reads one file and prints what it took.
int readOne(const QString& path)
{
    const qint64 before = peakKb();
    QElapsedTimer clock;
    clock.start();
    QString error;
    const std::optional<Sheet> sheet = readWorkbook(path, &error);
    const qint64 ms = clock.elapsed();
    const qint64 cells = sheet ? static_cast<qint64>(sheet->cells().size()) : 0;
    std::printf("%lld %lld %lld %lld %d\n%s\n", static_cast<long long>(before),
                static_cast<long long>(peakKb()), static_cast<long long>(ms),
                static_cast<long long>(cells), sheet ? 1 : 0, qPrintable(error));
    return 0;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// `element` repeated to about `bytes`.
QByteArray repeated(const QByteArray& element, qint64 bytes)
{
    QByteArray out;
    out.reserve(bytes + element.size());
    while (out.size() + element.size() <= bytes)
        out += element;
    return out;
}

QByteArray stringTable(const QByteArray& items)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" +
           items + "</sst>";
}

QByteArray styleTable(const QByteArray& formats)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cellXfs>)" +
           formats + "</cellXfs></styleSheet>";
}

constexpr qint64 kPart = 95 * 1024 * 1024;

QByteArray hostile()
{
    // 100,000 rows of 59 cells without references, each a number.
    QByteArray rows;
    const QByteArray row = "<row>" + repeated("<c><v>1</v></c>", 59 * 16) + "</row>";
    rows.reserve(row.size() * 100000);
    for (int r = 0; r < 100000 && rows.size() + row.size() < 70 * 1024 * 1024; ++r)
        rows += row;
    return xlsxOf(sheetPart(rows), stringTable(repeated("<si><t>a</t></si>", 50 * 1024 * 1024)),
                  styleTable(repeated(R"(<xf numFmtId="2"/>)", 30 * 1024 * 1024)));
}

QByteArray strings()
{
    // Strings of nine letters, each different, as many as the reading keeps in memory at
    // about 80 bytes each; the sheet's cells carry a format and no value, but the first.
    QByteArray items;
    for (int i = 0; i < 2200000; ++i)
        items += "<si><t>" + QByteArray::number(100000000 + i, 36) + "</t></si>";
    const QByteArray row = "<row>" + repeated(R"(<c s="1"/>)", 500) + "</row>";
    QByteArray rows = R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)";
    while (rows.size() + row.size() < kPart)
        rows += row;
    return xlsxOf(sheetPart(rows), stringTable(items),
                  styleTable(R"(<xf numFmtId="0"/><xf numFmtId="2"/>)"));
}

QByteArray dense()
{
    QByteArray rows;
    rows.reserve(100000 * 14 * 32);
    for (int r = 1; r <= 100000; ++r) {
        const QByteArray number = QByteArray::number(r);
        rows += "<row r=\"" + number + "\">";
        for (int c = 1; c <= 14; ++c)
            rows += "<c r=\"" + columnLetters(c) + number + "\"><v>" +
                    QByteArray::number(r * 14 + c + (c % 3) / 4.0) + "</v></c>";
        rows += "</row>";
    }
    return xlsxOf(sheetPart(rows));
}

QByteArray registerWorkbook()
{
    return testing_support::athleteRegisterXlsx(100001);
}

QByteArray inlineRegister()
{
    return testing_support::athleteRegisterXlsx(100001, testing_support::RegisterTexts::Inline);
}

QByteArray registerXls()
{
    return xls_parts::athleteRegisterXls(65536);
}

// A 20 MB .xls: a string table of 1,000,000 one-letter strings, then one sheet of rows of
// 255 packed numbers.
QByteArray hostileXls()
{
    using namespace xls_parts;
    const QByteArray oneLetter = unicodeString(QStringLiteral("a"), false);
    const int stringCount = 1000000;
    QByteArray sst =
        record(0x00FC, u32(stringCount) + u32(stringCount) + repeated(oneLetter, 8000));
    for (int left = stringCount - 2000; left > 0; left -= 2000)
        sst += record(0x003C, repeated(oneLetter, 4 * std::min(left, 2000)));
    const QByteArray head = bof(0x0600, 0x0005) + sst;
    const auto boundSheet = [&](quint32 at) {
        return record(0x0085, u32(at) + QByteArray::fromHex("0000") +
                                  unicodeString(QStringLiteral("A"), false, true));
    };
    QByteArray stream = head + boundSheet(0) + eof();
    stream = head + boundSheet(static_cast<quint32>(stream.size())) + eof() + bof(0x0600, 0x0010);
    QByteArray numbers;
    for (int c = 0; c < 255; ++c)
        numbers += u16(0) + u32((1u << 2) | 2u);
    const qint64 target = 19 * 1024 * 1024;
    for (quint16 r = 0; stream.size() < target && r < 65535; ++r)
        stream += record(0x00BD, u16(r) + u16(0) + numbers + u16(254));
    return compoundDocument(stream + eof());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--read")
        return readOne(QString::fromLocal8Bit(argv[2]));

    // --write FOLDER: the files written there and kept, to read them under a profiler.
    QTemporaryDir temporary;
    const bool keep = argc == 3 && QByteArray(argv[1]) == "--write";
    const QDir folder(keep ? QString::fromLocal8Bit(argv[2]) : temporary.path());
    const struct {
        const char* name;
        QByteArray (*make)();
    } files[] = {{"hostile.xlsx", hostile},
                 {"strings.xlsx", strings},
                 {"dense.xlsx", dense},
                 {"register.xlsx", registerWorkbook},
                 {"register-inline.xlsx", inlineRegister},
                 {"register.xls", registerXls},
                 {"hostile.xls", hostileXls}};
    for (const auto& f : files) {
        const QString path = folder.filePath(QString::fromLatin1(f.name));
        writeFile(path, f.make());
        if (keep)
            continue;
        const QString program = QCoreApplication::applicationFilePath();
        benchmark::RegisterBenchmark(
            f.name,
            [path, program](benchmark::State& state) {
                for (auto _ : state) {
                    QProcess child;
                    child.start(program, {QStringLiteral("--read"), path});
                    child.waitForFinished(-1);
                    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
                    const QList<QByteArray> figures = lines.value(0).split(' ');
                    if (figures.size() != 5) {
                        state.SkipWithError("the reading process failed");
                        break;
                    }
                    state.SetIterationTime(figures[2].toDouble() / 1000);
                    state.counters["before_MB"] = figures[0].toDouble() / 1024;
                    state.counters["peak_MB"] = figures[1].toDouble() / 1024;
                    state.counters["cells"] = figures[3].toDouble();
                    state.counters["read"] = figures[4].toDouble();
                    state.counters["file_KB"] = static_cast<double>(QFileInfo(path).size()) / 1024;
                    if (figures[4] != "1")
                        state.SetLabel(lines.value(1).toStdString());
                }
            })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }

    if (keep)
        return 0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
