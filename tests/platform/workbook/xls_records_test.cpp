// .xls workbooks record by record: what Excel writes that LibreOffice's fixtures do not
// show, and damaged documents refused without reading outside them.
#include "WorkbookFixtures.h"
#include "XlsParts.h"
#include "platform/workbook/WorkbookReader.h"

using namespace platform::workbook;
using namespace workbook_fixtures;
using namespace xls_parts;

namespace {

// Builds workbook streams one BIFF record at a time, wraps them in a compound document and hands
// the bytes to readXls, then compares the sheet or the error text that comes back. Small helpers
// make cell records; workbookStream puts them in a single worksheet behind a chart sheet, and
// tabbedStream lays out several tabs for the tests on which one is chosen. Cell records count rows
// and columns from 0, while the sheet that is read counts them from 1, so a record at (0, 0) is
// checked as text(1, 1). The refusal tests start from input that reads well and change one thing,
// or lower one limit.
constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kBiff5 = 0x0500;

QByteArray labelSst(quint16 row, quint16 column, quint32 index)
{
    // The cell holds only an index, counted from 0, into the shared string table of the globals,
    // so the text exists only if globalRecords carries a 0x00FC record.
    return record(0x00FD, cellHead(row, column, 0) + u32(index));
}

QByteArray rk(quint16 row, quint16 column, quint16 xf, quint32 value)
{
    // An RK value packs a number in 32 bits: bit 1 marks an integer in the upper 30 bits and bit 0
    // a division by 100. So 7 << 2 | 2 is 7, and 1052 << 2 | 3 is 10.52.
    return record(0x027E, cellHead(row, column, xf) + u32(value));
}

QByteArray number(quint16 row, quint16 column, double value)
{
    QByteArray bits(8, '\0');
    // The format stores doubles as eight little-endian bytes, so the bytes are written in that
    // order whatever the host's own order is.
    qToLittleEndian(value, bits.data());
    return record(0x0203, cellHead(row, column, 0) + bits);
}

// A formula (its expression left empty) with its stored result.
QByteArray formula(quint16 row, quint16 column, const QByteArray& result)
{
    // The result must be exactly eight bytes, either a double or a marker for another kind of
    // value; the options, a reserved field and an expression length of 0 follow it.
    return record(0x0006, cellHead(row, column, 0) + result + u16(0) + u32(0) + u16(0));
}

// Globals with one chart sheet and then `sheetName`, and that worksheet's records.
QByteArray workbookStream(const QByteArray& globalRecords, const QByteArray& sheetRecords,
                          const QString& sheetName = QStringLiteral("Datos"),
                          quint16 version = kBiff8)
{
    const auto boundSheet = [&](quint32 offset, quint8 type, const QString& name) {
        // BIFF8 names carry a flags byte that tells the width of their characters; Excel 5 names
        // are a length byte and then one byte per character.
        const QByteArray nameBytes =
            version == kBiff8 ? unicodeString(name, false, true)
                              : QByteArray(1, static_cast<char>(name.size())) + name.toLatin1();
        return record(0x0085, u32(offset) + QByteArray(1, '\0') +
                                  QByteArray(1, static_cast<char>(type)) + nameBytes);
    };
    const auto globals = [&](quint32 sheetAt) {
        // The chart sheet is listed first with offset 0, which is the start of the globals and not
        // a sheet of its own. A reader that took the first entry without looking at its type would
        // go astray here.
        return bof(version, 0x0005) + globalRecords + boundSheet(0, 2, QStringLiteral("Gráfico")) +
               boundSheet(sheetAt, 0, sheetName) + eof();
    };
    // The worksheet starts where the globals end, but the globals hold that very offset. They are
    // built once with 0 to measure them and again with the true value; the size stays the same
    // because the offset always takes four bytes.
    const auto sheetAt = static_cast<quint32>(globals(0).size());
    return globals(sheetAt) + bof(version, 0x0010) + sheetRecords + eof();
}

// One tab of a workbook: its name, type (0 a worksheet, 2 a chart), whether hidden, and its
// records.
struct Tab {
    QString name;
    quint8 type = 0;
    bool hidden = false;
    QByteArray records;
};

// Globals (`globalRecords` first) listing `tabs`, then each tab's records.
QByteArray tabbedStream(const QByteArray& globalRecords, const std::vector<Tab>& tabs,
                        quint16 version = kBiff8)
{
    // With no offsets given it writes 0 for each tab, which serves to measure the globals;
    // otherwise there must be one offset per tab, in the same order.
    const auto globals = [&](const std::vector<quint32>& offsets) {
        QByteArray out = bof(version, 0x0005) + globalRecords;
        for (size_t i = 0; i < tabs.size(); ++i) {
            const QString& name = tabs[i].name;
            out += record(0x0085, u32(offsets.empty() ? 0 : offsets[i]) +
                                      QByteArray(1, static_cast<char>(tabs[i].hidden ? 1 : 0)) +
                                      QByteArray(1, static_cast<char>(tabs[i].type)) +
                                      (version == kBiff8
                                           ? unicodeString(name, false, true)
                                           : QByteArray(1, char(name.size())) + name.toLatin1()));
        }
        return out + eof();
    };
    std::vector<quint32> offsets;
    auto at = static_cast<quint32>(globals({}).size());
    QByteArray sheets;
    for (const Tab& tab : tabs) {
        // Taken before the tab's records are appended, so it points at the tab's own BOF: the
        // length of the globals plus that of the tabs already laid out.
        offsets.push_back(at + static_cast<quint32>(sheets.size()));
        sheets += bof(version, tab.type == 0 ? 0x0010 : 0x0020) + tab.records + eof();
    }
    return globals(offsets) + sheets;
}

// The window record, showing tab `shown`.
QByteArray window1(quint16 shown)
{
    // Tabs are counted from 0 over the whole list, charts and hidden sheets included, so
    // window1(3) shows the fourth tab.
    return record(0x003D, u16(0) + u16(0) + u16(16384) + u16(8192) + u16(0x38) + u16(shown) +
                              u16(0) + u16(1) + u16(600));
}

std::optional<Sheet> readXlsBytes(const QByteArray& bytes, QString* error,
                                  const ReadLimits& limits = {})
{
    // The file name matters to the checks: the reader puts it in its messages, as the test of the
    // limits expects.
    return readXls(bytes, QStringLiteral("registros.xls"), error, SheetToRead::Opening, limits);
}

} // namespace

TEST(XlsRecords, AReadingTellsHowFarItIsAndStopsWhenTold)
{
    QByteArray numbers;
    for (quint16 row = 0; row < 20000; ++row)
        numbers += number(row, 0, row);
    // Built once outside the lambda, so that every reading the shared check asks for works on the
    // same bytes.
    const QByteArray file = compoundDocument(workbookStream({}, numbers));
    workbook_fixtures::expectProgressAndCancel([&](const ReadProgress& progress, QString* error) {
        return readXls(file, QStringLiteral("registros.xls"), error, SheetToRead::Opening, {},
                       progress);
    });
}

TEST(XlsRecords, ValuesOfEveryKindOfCellRecord)
{
    // Two shared strings; the second goes on in a CONTINUE record, which starts with its
    // own flag: the rest of its characters two bytes each.
    QByteArray second = unicodeString(QStringLiteral("Ñandú 20 km"), false);
    // The length field is left at 11 characters although only three remain, and that is what tells
    // the reader to look for the other eight in the next record.
    second.truncate(3 + 3); // length, flags, "Ñan"
    const QByteArray rest = QByteArray(1, '\1') + [] {
        QByteArray wide;
        for (QChar c : QStringLiteral("dú 20 km"))
            wide += u16(c.unicode());
        return wide;
    }();
    const QByteArray globals =
        record(0x0022, u16(1)) /* 1904 dates */ +
        record(0x041E, u16(164) + unicodeString(QStringLiteral("dd/mm/yyyy"), false)) +
        record(0x00E0, u16(0) + u16(0) + QByteArray(16, '\0')) +
        record(0x00E0, u16(0) + u16(164) + QByteArray(16, '\0')) +
        record(0x00FC, u32(2) + u32(2) + unicodeString(QStringLiteral("Pérez"), false) + second) +
        record(0x003C, rest);

    const QByteArray sheet =
        labelSst(0, 0, 0) + labelSst(0, 1, 1) +
        formula(1, 0, QByteArray::fromHex("000000000000FFFF")) +
        record(0x0207, unicodeString(QStringLiteral("O'H"), false)) +
        [] {
            QByteArray value(8, '\0');
            qToLittleEndian(17.52, value.data());
            return formula(1, 1, value);
        }() +
        record(0x0205, cellHead(2, 0, 0) + QByteArray::fromHex("0100")) +
        record(0x0205, cellHead(2, 1, 0) + QByteArray::fromHex("2A01")) +
        record(0x00BD,
               u16(3) + u16(0) + u16(0) + u32(7 << 2 | 2) + u16(0) + u32(1052 << 2 | 3) + u16(1)) +
        rk(4, 0, 1, 30330 << 2 | 2) +
        record(0x0204, cellHead(4, 1, 0) + unicodeString(QStringLiteral("  blancos "), true)) +
        bof(kBiff8, 0x0020) + labelSst(9, 9, 0) + eof() + // a chart within the sheet
        number(5, 0, 30123456);

    QString error;
    const std::optional<Sheet> read =
        readXlsBytes(compoundDocument(workbookStream(globals, sheet)), &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->name, QStringLiteral("Datos"));
    EXPECT_EQ(readRows(*read, 6, 2),
              QStringList({QStringLiteral("Pérez|Ñandú 20 km"), QStringLiteral("O'H|17.52"),
                           QStringLiteral("VERDADERO|#N/A"), QStringLiteral("7|10.52"),
                           QStringLiteral("15/01/1987|blancos"), QStringLiteral("30123456|")}));
    // The chart within the sheet has a cell at row 9, column 9. Had its records been taken for the
    // sheet's, the last row would be 10; had its EOF ended the sheet, the number in row 6 would be
    // lost.
    EXPECT_EQ(read->lastRow(), 6);
}

TEST(XlsRecords, TheSheetReadIsTheOneItsWindowShowsElseTheFirstVisibleOne)
{
    // Each worksheet holds a different number in its first cell, so the value shows that the
    // records read belong to the sheet named. The first tab is hidden and the second is a chart,
    // which leaves Datos as the first visible worksheet.
    const std::vector<Tab> tabs = {{"Listas", 0, true, rk(0, 0, 0, 1 << 2 | 2)},
                                   {"Grafico", 2, false, {}},
                                   {"Datos", 0, false, rk(0, 0, 0, 3 << 2 | 2)},
                                   {"Otra", 0, false, rk(0, 0, 0, 4 << 2 | 2)}};
    std::vector<Tab> allHidden = tabs;
    for (Tab& tab : allHidden)
        tab.hidden = true;
    const struct {
        const char* what;
        QByteArray stream;
        SheetToRead which;
        const char* name;
        QString value;
    } cases[] = {
        {"no window", tabbedStream({}, tabs), SheetToRead::Opening, "Datos", "3"},
        {"its window's tab", tabbedStream(window1(3), tabs), SheetToRead::Opening, "Otra", "4"},
        {"the first window's", tabbedStream(window1(3) + window1(2), tabs), SheetToRead::Opening,
         "Otra", "4"},
        {"a chart shown", tabbedStream(window1(1), tabs), SheetToRead::Opening, "Datos", "3"},
        {"a hidden sheet shown", tabbedStream(window1(0), tabs), SheetToRead::Opening, "Datos",
         "3"},
        {"a tab past the last", tabbedStream(window1(9), tabs), SheetToRead::Opening, "Datos", "3"},
        {"every sheet hidden", tabbedStream(window1(9), allHidden), SheetToRead::Opening, "Listas",
         "1"},
        {"Excel 5", tabbedStream(window1(3), tabs, kBiff5), SheetToRead::Opening, "Otra", "4"},
        {"a template", tabbedStream(window1(3), tabs), SheetToRead::First, "Listas", "1"},
    };
    for (const auto& c : cases) {
        QString error;
        const std::optional<Sheet> read =
            readXls(compoundDocument(c.stream), QStringLiteral("listas.xls"), &error, c.which);
        ASSERT_TRUE(read) << c.what << ": " << error.toStdString();
        EXPECT_EQ(read->name, QString::fromLatin1(c.name)) << c.what;
        EXPECT_EQ(read->text(1, 1), c.value) << c.what;
    }
}

TEST(XlsRecords, ATextOfItsCellRepeatedDownAColumnIsKeptOnce)
{
    // Texts written in their cells (LABEL), as some writers do, and dates: a club's code
    // and a birth date many share, beside each athlete's own name.
    const QByteArray globals = record(0x00E0, u16(0) + u16(0) + QByteArray(16, '\0')) +
                               record(0x00E0, u16(0) + u16(14) + QByteArray(16, '\0'));
    // Every row writes its own copy of "CLU", so any sharing has to come from the reader and not
    // from the file.
    QByteArray cells;
    for (quint16 row = 0; row < 400; ++row)
        cells += record(0x0204, cellHead(row, 0, 0) +
                                    unicodeString(QStringLiteral("Atleta %1").arg(row), false)) +
                 record(0x0204, cellHead(row, 1, 0) + unicodeString("CLU", false)) +
                 rk(row, 2, 1, 31792 << 2 | 2);
    QString error;
    const std::optional<Sheet> read =
        readXlsBytes(compoundDocument(workbookStream(globals, cells)), &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(readRows(*read, 1, 3), QStringList{QStringLiteral("Atleta 0|CLU|15/01/1987")});
    EXPECT_EQ(read->text(400, 1), QStringLiteral("Atleta 399"));
    // Compares addresses, not contents: equal pointers mean both cells share one buffer.
    // constData() is needed because data() on a string that may be changed would detach it into a
    // copy of its own.
    for (const qint32 column : {2, 3})
        EXPECT_EQ(read->cell(1, column)->text.constData(),
                  read->cell(400, column)->text.constData())
            << column;
    EXPECT_NE(read->cell(1, 1)->text.constData(), read->cell(2, 1)->text.constData());
}

TEST(XlsRecords, NumbersKeepTheDecimalsOfTheirFormat)
{
    // Cell formats: General, the built-in "0.00", "0.0#" and a day.
    const QByteArray globals =
        record(0x041E, u16(165) + unicodeString(QStringLiteral("0.0#"), false)) +
        record(0x041E, u16(166) + unicodeString(QStringLiteral("dd"), false)) +
        record(0x00E0, u16(0) + u16(0) + QByteArray(16, '\0')) +
        record(0x00E0, u16(0) + u16(2) + QByteArray(16, '\0')) +
        record(0x00E0, u16(0) + u16(165) + QByteArray(16, '\0')) +
        record(0x00E0, u16(0) + u16(166) + QByteArray(16, '\0'));
    // xf is the position of a 0x00E0 record in the globals, counted from 0, and that record names
    // the number format: xf 1 leads to format 2, which is built in and so needs no 0x041E record.
    const auto numberIn = [](quint16 column, quint16 xf, double value) {
        QByteArray bytes(8, '\0');
        qToLittleEndian(value, bytes.data());
        return record(0x0203, cellHead(0, column, xf) + bytes);
    };
    const QByteArray sheet = numberIn(0, 0, 10.5) + numberIn(1, 1, 10.5) +
                             rk(0, 2, 1, 1180 << 2 | 3) + numberIn(3, 2, 10.5) +
                             numberIn(4, 3, 33075);
    QString error;
    const std::optional<Sheet> read =
        readXlsBytes(compoundDocument(workbookStream(globals, sheet)), &error);
    ASSERT_TRUE(read) << error.toStdString();
    QStringList shown;
    for (qint32 c = 1; c <= 5; ++c)
        shown << read->shownText(1, c);
    // 1180 with the division by 100 is 11.8, shown as 11.80 under "0.00", while "0.0#" drops the
    // second decimal of 10.5 when it is zero. The "dd" cell still shows its whole date, since a
    // day alone would lose the month and year.
    EXPECT_EQ(shown, QStringList({"10.5", "10.50", "11.80", "10.5", "21/07/1990"}));
    EXPECT_TRUE(read->cell(1, 5)->date);
}

TEST(XlsRecords, AnExcel5WorkbookReadsInWindows1252)
{
    // An Excel 5 text has a two-byte length and no flags byte; F1 is the ñ.
    const QByteArray sheet =
        record(0x0204, cellHead(0, 0, 0) + u16(5) + QByteArray::fromHex("4d75f16f7a")); // Muñoz
    QString error;
    const std::optional<Sheet> read = readXlsBytes(
        compoundDocument(workbookStream({}, sheet, QString::fromLatin1("A\xf1o"), kBiff5),
                         QStringLiteral("Book")),
        &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->name, QStringLiteral("Año"));
    EXPECT_EQ(read->text(1, 1), QStringLiteral("Muñoz"));
}

TEST(XlsRecords, PasswordsLongSheetsAndDamagedDocumentsAreRefused)
{
    // A sound workbook of three sectors, which each case below damages.
    QByteArray numbers;
    // Each number takes 18 bytes, a 4-byte header and 14 of data, so the 80 rows make 1440 bytes
    // of the stream.
    for (quint16 row = 0; row < 80; ++row)
        numbers += number(row, 0, row);
    const QByteArray plain = workbookStream({}, numbers);
    QString error;
    ASSERT_TRUE(readXlsBytes(compoundDocument(plain), &error)) << error.toStdString();

    // A 0x002F record in the globals marks an encrypted workbook; its presence is enough for the
    // refusal that speaks of the password.
    EXPECT_FALSE(readXlsBytes(
        compoundDocument(workbookStream(record(0x002F, QByteArray(6, '\0')), {})), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("contraseña"))) << error.toStdString();

    ReadLimits fifty;
    fifty.rows = 50;
    EXPECT_FALSE(readXlsBytes(compoundDocument(plain), &error, fifty));
    EXPECT_TRUE(error.contains(QStringLiteral("pasa de 50 filas"))) << error.toStdString();

    // The stream's first sector leads back to itself; the directory lies past the end.
    QByteArray looping = compoundDocument(plain);
    // The allocation table is the sector right after the 512-byte header, with four bytes per
    // entry. Entry 2 now names sector 2 as its own successor, so following the chain without a
    // bound would never end.
    qToLittleEndian<quint32>(2, looping.data() + 512 + 4 * 2);
    QByteArray outside = compoundDocument(plain);
    // Offset 0x30 of the header holds the number of the directory's first sector.
    qToLittleEndian<quint32>(4000, outside.data() + 0x30);
    // Six bytes less take away the closing EOF, which is four bytes long, and the last two of the
    // final number, whose header still announces 14.
    QByteArray cutShort = compoundDocument(plain.left(plain.size() - 6));
    const char* kDamaged = "está dañado";
    const struct {
        const char* what;
        QByteArray bytes;
        const char* says;
    } refused[] = {{"a string that is not there",
                    compoundDocument(workbookStream({}, labelSst(0, 0, 0))), kDamaged},
                   {"a chain that loops", looping, kDamaged},
                   {"a sector past the end", outside, kDamaged},
                   {"a record cut short", cutShort, kDamaged},
                   {"half a document", compoundDocument(plain).left(700), kDamaged},
                   {"another program's document", compoundDocument(plain, QStringLiteral("Otro")),
                    "no es un libro de Excel"}};
    for (const auto& c : refused) {
        EXPECT_FALSE(readXlsBytes(c.bytes, &error)) << c.what;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says)))
            << c.what << ": " << error.toStdString();
    }
}

TEST(XlsRecords, CellsAndMemoryPastTheirLimitsAreRefused)
{
    // 2,000 shared strings and 80 numbers: read as they stand; past 40 cells, or past 64 KB
    // kept (the file, its stream and the strings take more), refused.
    QByteArray strings = u32(2000) + u32(2000);
    for (int i = 0; i < 2000; ++i)
        strings += unicodeString(QString::number(i % 10), false);
    QByteArray numbers;
    for (quint16 row = 0; row < 80; ++row)
        numbers += number(row, 0, row);
    const QByteArray bytes =
        compoundDocument(workbookStream(record(0x00FC, strings), numbers + labelSst(80, 0, 1999)));
    QString error;
    const std::optional<Sheet> read = readXlsBytes(bytes, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->cells().size(), 81u);
    // The last string has index 1999, and 1999 % 10 is 9, so this also proves that the table was
    // read to its end.
    EXPECT_EQ(read->text(81, 1), QStringLiteral("9"));

    ReadLimits fortyCells;
    fortyCells.cells = 40;
    EXPECT_FALSE(readXlsBytes(bytes, &error, fortyCells));
    EXPECT_TRUE(
        error.contains(QStringLiteral("registros.xls no se lee: su hoja pasa de 40 celdas")))
        << error.toStdString();
    ReadLimits littleMemory;
    // The stream is under 10 KB, so its bytes alone do not reach the limit; what is kept for the
    // strings has to be counted too.
    littleMemory.memoryBytes = 64 * 1024;
    EXPECT_FALSE(readXlsBytes(bytes, &error, littleMemory));
    EXPECT_TRUE(error.contains(QString::fromUtf8("ocuparían más de 64 KB de memoria")))
        << error.toStdString();
}
