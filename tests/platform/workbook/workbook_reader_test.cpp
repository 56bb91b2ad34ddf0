// Received workbooks: the sheet they open on, their values as the imports read them, and
// the files refused unread.
#include "WorkbookFixtures.h"
#include "XlsRegister.h"
#include "platform/workbook/ReadMessages.h"
#include "platform/workbook/WorkbookReader.h"
#include "support/AthleteRegister.h"
#include "support/XlsxParts.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

using namespace platform::workbook;
using namespace workbook_fixtures;
using namespace testing_support;

namespace {

// The archive with every part of over 1 MB declared (in its local header and in the
// central directory) as 100 bytes unpacked.
QByteArray declaringSmallSizes(QByteArray zip)
{
    const auto patch = [&](const char* signature, int sizeOffset) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4))
            if (qFromLittleEndian<quint32>(zip.constData() + at + sizeOffset) > 1024 * 1024)
                qToLittleEndian<quint32>(100, zip.data() + at + sizeOffset);
    };
    patch("PK\x03\x04", 22);
    patch("PK\x01\x02", 24);
    return zip;
}

} // namespace

TEST(WorkbookReader, AWorkbookIsReadFromTheSheetItOpensOn)
{
    // The same workbook as .xlsx (its workbook's open tab) and .xls (its window's tab
    // shown); the first sheet for a template.
    for (const char* name : {"received.xlsx", "received.xls"}) {
        SCOPED_TRACE(name);
        const QString path = fixturePath(QString::fromLatin1(name));
        const QByteArray before = fileBytes(path);
        const QDateTime modified = QFileInfo(path).lastModified();
        QString error;

        const std::optional<Sheet> opening = readWorkbook(path, &error);
        ASSERT_TRUE(opening) << error.toStdString();
        EXPECT_EQ(opening->name, QStringLiteral("Segunda"));
        EXPECT_EQ(readRows(*opening, 2, 2),
                  QStringList({QStringLiteral("Segunda hoja|"), QStringLiteral("|42")}));

        const std::optional<Sheet> first = readWorkbook(path, &error, SheetToRead::First);
        ASSERT_TRUE(first) << error.toStdString();
        EXPECT_EQ(first->name, QStringLiteral("Primera"));
        EXPECT_EQ(readRows(*first, 6, 3), kFirstSheetRows);

        // Read, never written.
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    }

    // A register whose lists LibreOffice keeps on a hidden first sheet, its data open.
    QString error;
    const std::optional<Sheet> data =
        readWorkbook(fixturePath(QStringLiteral("hidden_lists.xls")), &error);
    ASSERT_TRUE(data) << error.toStdString();
    EXPECT_EQ(data->name, QStringLiteral("Padron"));
    EXPECT_EQ(readRows(*data, 3, 2), QStringList({QStringLiteral("Clave|Nombre"),
                                                  QStringLiteral("ARG-35111222|Rios, Juan"),
                                                  QStringLiteral("ARG-30111222|Díaz, Pablo")}));
}

TEST(WorkbookReader, AnXlsxWithoutAnOpenVisibleSheetOpensOnItsFirstVisibleOne)
{
    const QByteArray sheets =
        R"(<sheet name="Listas" state="hidden" r:id="rId1"/>)"
        R"(<sheet name="Oculta" state="veryHidden" r:id="rId1"/>)"
        R"(<sheet name="Datos" r:id="rId1"/><sheet name="Otra" r:id="rId1"/>)";
    const struct {
        QByteArray views;
        SheetToRead which;
        const char* name;
    } cases[] = {
        {{}, SheetToRead::Opening, "Datos"},
        {R"(<bookViews><workbookView activeTab="0"/></bookViews>)", SheetToRead::Opening, "Datos"},
        {R"(<bookViews><workbookView activeTab="3"/></bookViews>)", SheetToRead::Opening, "Otra"},
        {R"(<bookViews><workbookView activeTab="3"/></bookViews>)", SheetToRead::First, "Listas"},
    };
    for (const auto& c : cases) {
        QString error;
        const std::optional<Sheet> read = readXlsx(
            xlsxOf(sheetPart("<row><c><v>1</v></c></row>"), {}, {}, workbookPart(sheets, c.views)),
            QStringLiteral("listas.xlsx"), &error, c.which);
        ASSERT_TRUE(read) << error.toStdString();
        EXPECT_EQ(read->name, QString::fromLatin1(c.name)) << c.views.toStdString();
    }
}

TEST(WorkbookReader, AnXlsxSavedOnAChartSheetIsReadFromItsFirstVisibleWorksheet)
{
    // A chart moved to a tab of its own and left open, as for the .xls (XlsRecords).
    const TextSheet chart{"Grafico", false, {}, true};
    const TextSheet lists{"Listas", true, {{"1"}}};
    const TextSheet data{"Datos", false, {{"3"}}};
    const TextSheet other{"Otra", false, {{"4"}}};
    const struct {
        const char* what;
        std::vector<TextSheet> tabs;
        int open;
        SheetToRead which;
        const char* name; // none: refused
    } cases[] = {
        {"a chart shown first", {chart, data, other}, 0, SheetToRead::Opening, "Datos"},
        {"a chart shown between", {lists, chart, data}, 1, SheetToRead::Opening, "Datos"},
        {"a worksheet shown", {chart, data, other}, 2, SheetToRead::Opening, "Otra"},
        {"a template", {chart, lists, data}, 0, SheetToRead::First, "Listas"},
        {"charts only", {chart, {"Grafico 2", false, {}, true}}, 1, SheetToRead::Opening, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        const std::optional<Sheet> read = readXlsx(workbookOfSheets(c.tabs, c.open),
                                                   QStringLiteral("grafico.xlsx"), &error, c.which);
        if (!c.name) {
            EXPECT_FALSE(read);
            EXPECT_EQ(error, messages::damaged(QStringLiteral("grafico.xlsx")));
            continue;
        }
        ASSERT_TRUE(read) << error.toStdString();
        EXPECT_EQ(read->name, QString::fromLatin1(c.name));
        EXPECT_FALSE(read->text(1, 1).isEmpty());
    }
}

TEST(WorkbookReader, InlineStringsOfAConstantMemoryWorkbook)
{
    QString error;
    const std::optional<Sheet> read =
        readWorkbook(fixturePath(QStringLiteral("inline_strings.xlsx")), &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->name, QStringLiteral("Inscriptos"));
    EXPECT_EQ(readRows(*read, 3, 2),
              QStringList({QStringLiteral("Nombre|Marca"), QStringLiteral("Muñoz|10.52"),
                           QStringLiteral("O'Hara|7")}));
}

TEST(WorkbookReader, CellKindsOfOtherWriters)
{
    // Runs joined without their phonetic guide, escaped control characters, a formula's
    // text, a truth value, an error value, cells and rows without references, a prefixed
    // namespace, a date in the 1904 system.
    const QByteArray strings = R"(<sst xmlns="x"><si><r><t>Pé</t></r><r><t>rez</t></r>)"
                               R"(<rPh><t>PE</t></rPh></si><si><t>a_x000D_b_x005F_x0041_</t></si>)"
                               R"(</sst>)";
    const QByteArray styles = R"(<styleSheet><numFmts><numFmt numFmtId="200" formatCode="d/m/yy"/>)"
                              R"(</numFmts><fonts><font/></fonts><cellXfs><xf numFmtId="0"/>)"
                              R"(<xf numFmtId="200" fontId="0"/></cellXfs></styleSheet>)";
    const QByteArray sheet =
        R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<x:sheetData><x:row><x:c t="s"><x:v>0</x:v></x:c><x:c t="s"><x:v>1</x:v></x:c>)"
        R"(<x:c t="str"><x:f>A1</x:f><x:v>Pérez</x:v></x:c><x:c t="b"><x:v>1</x:v></x:c>)"
        R"(<x:c t="e"><x:v>#N/A</x:v></x:c></x:row>)"
        R"(<x:row><x:c s="1"><x:v>30330</x:v></x:c><x:c s="1"/><x:c><x:v>2.50</x:v></x:c>)"
        R"(</x:row></x:sheetData></x:worksheet>)";
    const QByteArray workbook = workbookPart(R"(<sheet name="Hoja1" r:id="rId1"/>)", {})
                                    .replace("<sheets>", R"(<workbookPr date1904="1"/><sheets>)");

    QString error;
    const std::optional<Sheet> read =
        readXlsx(xlsxOf(sheet, strings, styles, workbook), QStringLiteral("otro.xlsx"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(readRows(*read, 2, 5),
              QStringList({QStringLiteral("Pérez|a\rb_x0041_|Pérez|VERDADERO|#N/A"),
                           QStringLiteral("15/01/1987||2.5||")}));
    EXPECT_EQ(read->cell(2, 2), nullptr); // a styled cell without a value
}

TEST(WorkbookReader, MarkFormatsDatesAndFormulasWithoutTheirValue)
{
    // Number formats "0.00" (built in, and as a code), "0.0#" and "General", dates shown
    // as a day and a year; formulas as one program writes them without their values, and
    // one whose computed value is an empty text.
    const QByteArray styles =
        R"(<styleSheet><numFmts><numFmt numFmtId="164" formatCode="0.00"/>)"
        R"(<numFmt numFmtId="165" formatCode="0.0#"/><numFmt numFmtId="166" formatCode="dd"/>)"
        R"(<numFmt numFmtId="167" formatCode="yyyy"/></numFmts><cellXfs><xf numFmtId="0"/>)"
        R"(<xf numFmtId="2"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/>)"
        R"(<xf numFmtId="167"/></cellXfs></styleSheet>)";
    const QByteArray sheet = sheetPart(
        R"(<row r="1"><c r="A1" s="1"><v>10.5</v></c><c r="B1" s="2"><v>11.8</v></c>)"
        R"(<c r="C1" s="3"><v>10.5</v></c><c r="D1"><v>10.5</v></c><c r="E1" s="4"><v>33075</v></c>)"
        R"(<c r="F1" s="5"><v>32874</v></c></row>)"
        R"(<row r="2"><c r="A2"><f>SUM(A1:B1)</f><v/></c><c r="B2" s="2"><f>A1</f></c>)"
        R"(<c r="C2" t="str"><f>""</f><v></v></c></row>)");
    QString error;
    const std::optional<Sheet> read =
        readXlsx(xlsxOf(sheet, {}, styles), QStringLiteral("formatos.xlsx"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    QStringList shown;
    for (qint32 c = 1; c <= 6; ++c)
        shown << read->shownText(1, c);
    EXPECT_EQ(shown, QStringList({"10.50", "11.80", "10.5", "10.5", "21/07/1990", "01/01/1990"}));
    EXPECT_EQ(read->text(1, 1), QStringLiteral("10.5")) << "the shortest text stays the text";
    EXPECT_TRUE(read->cell(1, 5)->date);
    EXPECT_FALSE(read->cell(1, 4)->date);

    EXPECT_EQ(readRows(*read, 2, 3).at(1), QStringLiteral("||"));
    EXPECT_TRUE(read->cell(2, 1)->valueMissing);
    EXPECT_EQ(read->cell(2, 1)->text, QStringLiteral("=SUM(A1:B1)"));
    EXPECT_TRUE(read->cell(2, 2)->valueMissing);
    ASSERT_NE(read->cell(2, 3), nullptr);
    EXPECT_FALSE(read->cell(2, 3)->valueMissing) << "an empty text is a value";
}

TEST(WorkbookReader, LibreOfficesReceivedEntriesSheetReadsAsItShows)
{
    for (const char* name : {"marks.xlsx", "marks.xls"}) {
        QString error;
        const std::optional<Sheet> read =
            readWorkbook(fixturePath(QString::fromLatin1(name)), &error);
        ASSERT_TRUE(read) << error.toStdString();
        QStringList rows;
        for (qint32 r = 3; r <= 7; ++r) {
            QStringList cells;
            for (qint32 c = 4; c <= 11; ++c)
                cells << read->shownText(r, c);
            rows << cells.join(u'|');
        }
        EXPECT_EQ(rows, QStringList({"Rios Juan|ARG|35111222|21/07/1996|7|01/01/1996|10.50|7",
                                     "Diaz Pablo|Argentina|30111222|1|2|1990|11.80|8",
                                     "Diaz Pablo|Argentina|30111222|1|2|1990|21.30|8", "|||||||",
                                     "Sosa Bruno|ARG|41234567|1|2|1992|49.00|9"}))
            << name;
        EXPECT_TRUE(read->cell(3, 7)->date) << name;
        EXPECT_TRUE(read->cell(3, 9)->date) << name;
    }
}

// Marks LibreOffice keeps as times, in .xlsx and .xls alike: each shows its time as its
// format does, with its hundredths; read as text, as ever, the time of day.
TEST(WorkbookReader, LibreOfficesTimesShowAsTheirFormats)
{
    for (const char* name : {"times.xlsx", "times.xls"}) {
        QString error;
        const std::optional<Sheet> read =
            readWorkbook(fixturePath(QString::fromLatin1(name)), &error);
        ASSERT_TRUE(read) << error.toStdString();
        QStringList shown, text;
        for (qint32 r = 3; r <= 10; ++r) {
            shown << read->shownText(r, 10);
            text << read->text(r, 10);
        }
        EXPECT_EQ(shown, QStringList({"01:45.30", "00:01:46", "1:01:05.30", "00:10.52", "10.50",
                                      "105.3", "1.47.10", "01:45.30"}))
            << name;
        EXPECT_EQ(text.mid(0, 4), QStringList({"00:01:45", "00:01:46", "01:01:05", "00:00:11"}))
            << name;
    }
}

TEST(WorkbookReader, EntitiesOfADocumentTypeAreNeverExpanded)
{
    const QByteArray sheet = R"(<?xml version="1.0"?>
<!DOCTYPE worksheet [<!ENTITY secret SYSTEM "file:///etc/passwd"><!ENTITY big "xxxxxxxxxx">]>
<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&secret;&big;</t></is></c>
</row></sheetData></worksheet>)";
    QString error;
    const std::optional<Sheet> read = readXlsx(xlsxOf(sheet), QStringLiteral("dtd.xlsx"), &error);
    if (read) {
        EXPECT_FALSE(read->text(1, 1).contains(QStringLiteral("root")));
        EXPECT_FALSE(read->text(1, 1).contains(QStringLiteral("xxxxxxxxxx")));
    }
}

TEST(WorkbookReader, MissingStrangeAndDamagedFilesAreRefusedByName)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("lista.xlsx"));
    writeBytes(text, "Nombre;Marca\nPérez;10.52\n");
    const QString truncated = dir.filePath(QStringLiteral("cortado.xlsx"));
    writeBytes(truncated, fileBytes(fixturePath(QStringLiteral("received.xlsx"))).left(3000));
    const QString truncatedXls = dir.filePath(QStringLiteral("cortado.xls"));
    writeBytes(truncatedXls, fileBytes(fixturePath(QStringLiteral("received.xls"))).left(3000));
    const QString badString = dir.filePath(QStringLiteral("indice.xlsx"));
    writeBytes(badString, xlsxOf(sheetPart(R"(<row><c t="s"><v>3</v></c></row>)"),
                                 R"(<sst><si><t>a</t></si></sst>)"));
    const QString noSheet = dir.filePath(QStringLiteral("sin_hoja.xlsx"));
    writeBytes(noSheet, zipArchive({{"xl/workbook.xml", workbookPart()}}));

    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {dir.filePath(QStringLiteral("no_existe.xlsx")), "No se ha encontrado"},
        {QString(), "No se ha encontrado"},
        {dir.path(), "No se ha encontrado"},
        {text, "no es un libro de Excel"},
        {truncated, "está dañado"},
        {truncatedXls, "está dañado"},
        {badString, "está dañado"},
        {noSheet, "está dañado"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(readWorkbook(c.path, &error)) << c.path.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(c.path))) << error.toStdString();
    }
}

TEST(WorkbookReader, OversizeFilesZipBombsAndLongSheetsAreRefused)
{
    QTemporaryDir dir;

    // 20 MB and one byte, mostly a hole in the file; an .xls, which packs nothing, may take
    // 48 MB.
    const struct {
        const char* name;
        QByteArray start;
        qint64 bytes;
        const char* says;
    } oversize[] = {
        {"grande.xlsx", "PK\x03\x04", 20 * 1024 * 1024 + 1, "pasa de 20 MB"},
        {"grande.xls", QByteArray::fromHex("D0CF11E0A1B11AE1"), 48 * 1024 * 1024 + 1,
         "pasa de 48 MB"},
    };
    QString error;
    for (const auto& o : oversize) {
        const QString large = dir.filePath(QString::fromLatin1(o.name));
        writeBytes(large, o.start);
        ASSERT_TRUE(QFile::resize(large, o.bytes));
        EXPECT_FALSE(readWorkbook(large, &error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(o.says))) << error.toStdString();
        EXPECT_TRUE(error.contains(large)) << error.toStdString();
    }

    // A small file whose sheet unpacks to more than 100 MB, though the archive declares
    // 100 bytes.
    const QString bomb = dir.filePath(QStringLiteral("bomba.xlsx"));
    QByteArray padded = sheetPart("<row><c><v>1</v></c></row>");
    padded.insert(padded.indexOf("<sheetData>"), QByteArray(100 * 1024 * 1024, ' '));
    writeBytes(bomb, declaringSmallSizes(xlsxOf(padded)));
    ASSERT_LT(QFileInfo(bomb).size(), 1024 * 1024);
    EXPECT_FALSE(readWorkbook(bomb, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("al descomprimirla"))) << error.toStdString();
    EXPECT_TRUE(error.contains(bomb)) << error.toStdString();

    // 100,000 rows of data are read under the headings the caller skips, one row or two;
    // a value below them refuses the sheet. Rows that only carry a format do not count.
    for (const qint32 headings : {1, 2}) {
        ReadLimits limits;
        limits.headingRows = headings;
        const QByteArray lastRow = QByteArray::number(100000 + headings);
        const QByteArray below = QByteArray::number(100001 + headings);
        const QByteArray last = R"(<row r=")" + lastRow + R"("><c r="A)" + lastRow +
                                R"("><v>5</v></c></row><row r=")" + below + R"("><c r="A)" + below +
                                R"(" s="0"/></row>)";
        const std::optional<Sheet> full =
            readXlsx(xlsxOf(sheetPart(last)), QStringLiteral("lleno.xlsx"), &error,
                     SheetToRead::Opening, limits);
        ASSERT_TRUE(full) << error.toStdString();
        EXPECT_EQ(full->text(100000 + headings, 1), QStringLiteral("5"));
        EXPECT_FALSE(
            readXlsx(xlsxOf(sheetPart(last + R"(<row r=")" + below + R"("><c r="B)" + below +
                                      R"(" t="inlineStr"><is><t>x</t>)"
                                      R"(</is></c></row>)")),
                     QStringLiteral("largo.xlsx"), &error, SheetToRead::Opening, limits));
        EXPECT_TRUE(error.contains(QStringLiteral("largo.xlsx"))) << error.toStdString();
        EXPECT_TRUE(
            error.contains(QStringLiteral("pasa de 100.000 filas de datos (hasta la fila ") +
                           (headings == 1 ? "100.001" : "100.002") + ")"))
            << error.toStdString();
    }
}

TEST(WorkbookReader, TheAthleteRegisterOfAHundredThousandAthletesIsReadWhole)
{
    // The largest sheet the program is given, within every limit as they stand: a heading
    // and 100,000 athletes, their texts in the shared table or each in its cell (a
    // streaming writer's); and the 65,535 athletes an .xls sheet holds (a file of some
    // 24 MB).
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("padron.xls"));
    writeBytes(xls, xls_parts::athleteRegisterXls(65536));
    ASSERT_GT(QFileInfo(xls).size(), ReadLimits().fileBytes);
    const struct {
        QString path;
        QByteArray bytes;
        int rows;
    } registers[] = {
        {QStringLiteral("padron.xlsx"), athleteRegisterXlsx(100001), 100001},
        {QStringLiteral("padron-en-celdas.xlsx"),
         athleteRegisterXlsx(100001, RegisterTexts::Inline), 100001},
        {xls, {}, 65536},
    };
    for (const auto& r : registers) {
        SCOPED_TRACE(r.path.toStdString());
        QString error;
        std::optional<Sheet> read;
        if (r.bytes.isEmpty()) {
            read = readWorkbook(r.path, &error);
        } else {
            ASSERT_LT(r.bytes.size(), ReadLimits().fileBytes);
            read = readXlsx(r.bytes, r.path, &error);
        }
        ASSERT_TRUE(read) << error.toStdString();
        EXPECT_EQ(read->cells().size(), size_t(r.rows) * kRegisterColumns);
        EXPECT_EQ(read->lastRow(), r.rows);
        EXPECT_EQ(read->lastColumn(), kRegisterColumns);
        for (const int row : {2, 54321, r.rows})
            for (int column = 1; column <= kRegisterColumns; ++column)
                EXPECT_EQ(read->text(row, column), QString::fromUtf8(registerCell(row, column)))
                    << row << " " << column;
    }
}

TEST(WorkbookReader, ATextRepeatedInItsCellsIsKeptOnceAsASharedOneIs)
{
    // 3,000 athletes, each his own name, and the club codes many share: written in the
    // shared table, or in the cells as a streaming writer writes them.
    QByteArray shared, inlined, strings;
    for (int r = 1; r <= 3000; ++r) {
        const QByteArray n = QByteArray::number(r);
        const QByteArray club = "CLUB" + QByteArray::number(r % 7);
        strings += "<si><t>Atleta " + n + "</t></si>";
        shared += "<row r=\"" + n + "\"><c t=\"s\"><v>" + QByteArray::number(r - 1) +
                  "</v></c><c t=\"s\"><v>" + QByteArray::number(3000 + r % 7) + "</v></c></row>";
        inlined += "<row r=\"" + n + "\"><c t=\"inlineStr\"><is><t>Atleta " + n +
                   "</t></is></c><c t=\"inlineStr\"><is><t>" + club + "</t></is></c></row>";
    }
    for (int club = 0; club < 7; ++club)
        strings += "<si><t>CLUB" + QByteArray::number(club) + "</t></si>";
    const QByteArray sharedFile = xlsxOf(sheetPart(shared), "<sst>" + strings + "</sst>");
    const QByteArray inlineFile = xlsxOf(sheetPart(inlined));

    QString error;
    const std::optional<Sheet> read =
        readXlsx(inlineFile, QStringLiteral("en-celdas.xlsx"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->text(3000, 1), QStringLiteral("Atleta 3000"));
    EXPECT_EQ(read->text(3000, 2), QStringLiteral("CLUB4"));
    EXPECT_EQ(read->cell(4, 2)->text.constData(), read->cell(3000, 2)->text.constData())
        << "one copy of a repeated text";

    // The least memory the shared copy reads in takes the other too.
    ReadLimits limits;
    qint64 low = 0, high = 64 * 1024 * 1024;
    while (high - low > 1024) {
        limits.memoryBytes = (low + high) / 2;
        if (readXlsx(sharedFile, QStringLiteral("compartido.xlsx"), &error, SheetToRead::Opening,
                     limits))
            high = limits.memoryBytes;
        else
            low = limits.memoryBytes;
    }
    limits.memoryBytes = high;
    EXPECT_TRUE(readXlsx(inlineFile, QStringLiteral("en-celdas.xlsx"), &error, SheetToRead::Opening,
                         limits))
        << error.toStdString();
}

TEST(WorkbookReader, AReadingTellsHowFarItIsAndStopsWhenTold)
{
    const QByteArray file = athleteRegisterXlsx(3000);
    expectProgressAndCancel([&](const ReadProgress& progress, QString* error) {
        return readXlsx(file, QStringLiteral("padron.xlsx"), error, SheetToRead::Opening, {},
                        progress);
    });
}

TEST(WorkbookReader, CellsMemoryAndLongValuesPastTheirLimitsAreRefused)
{
    ReadLimits limits;
    limits.cells = 10;
    limits.valueBytes = 1024;
    const auto numbers = [](int count) {
        QByteArray cells;
        for (int i = 1; i <= count; ++i)
            cells += "<c><v>" + QByteArray::number(i) + "</v></c>";
        return "<row>" + cells + "</row>";
    };
    QByteArray manyStrings;
    for (int i = 0; i < 4000; ++i)
        manyStrings += "<si><t>texto " + QByteArray::number(i) + "</t></si>";
    const QByteArray strings = "<sst>" + manyStrings + "</sst>";
    QByteArray deep;
    for (int i = 0; i < 40; ++i)
        deep = "<g>" + deep + "</g>";
    QByteArray longTexts = "<row>";
    for (int i = 0; i < 9; ++i)
        longTexts += R"(<c t="inlineStr"><is><t>)" + QByteArray(900, 'a' + i) + "</t></is></c>";
    longTexts += "</row>";
    QByteArray pieces;
    for (int i = 0; i < 300; ++i)
        pieces += "abc<![CDATA[d]]>";

    const struct {
        const char* what;
        QByteArray bytes;
        qint64 memoryBytes; // 0: as it stands
        const char* says;   // nullptr: read
    } cases[] = {
        {"ten values and styled cells without one",
         xlsxOf(sheetPart(numbers(10) + R"(<row><c s="1"/><c s="1"/></row>)")), 0, nullptr},
        {"eleven values", xlsxOf(sheetPart(numbers(6) + numbers(5))), 0,
         "su hoja pasa de 10 celdas con valor"},
        {"a string table too large for memory",
         xlsxOf(sheetPart(R"(<row><c t="s"><v>0</v></c></row>)"), strings), 128 * 1024,
         "sus celdas y textos ocuparían más de 128 KB de memoria"},
        {"texts of cells too large for memory", xlsxOf(sheetPart(longTexts)), 4 * 1024,
         "sus celdas y textos ocuparían más de 4 KB de memoria"},
        {"a text past a value's limit",
         xlsxOf(sheetPart(R"(<row><c t="inlineStr"><is><t>)" + QByteArray(1025, 'x') +
                          "</t></is></c></row>")),
         0, "uno de sus valores pasa de 1 KB"},
        {"a text of many pieces past it",
         xlsxOf(sheetPart(R"(<row><c t="str"><v>)" + pieces + "</v></c></row>")), 0,
         "uno de sus valores pasa de 1 KB"},
        {"a string of the table past it",
         xlsxOf(sheetPart({}), "<sst><si><t>" + QByteArray(5000, 'y') + "</t></si></sst>"), 0,
         "uno de sus valores pasa de 1 KB"},
        {"a comment past it", xlsxOf(sheetPart("<!--" + QByteArray(300000, 'c') + "-->")), 0,
         "uno de sus valores pasa de 1 KB"},
        {"blanks between tags past it",
         xlsxOf(sheetPart(numbers(1) + QByteArray(300000, ' ') + numbers(1))), 0,
         "uno de sus valores pasa de 1 KB"},
        {"a tag whose attribute runs past it",
         xlsxOf(sheetPart(R"(<row r="1" x=")" + QByteArray(200000, 'z') + R"("/>)")), 0,
         "uno de sus valores pasa de 1 KB"},
        {"elements nested deeper than a sheet's", xlsxOf(sheetPart("<row>" + deep + "</row>")), 0,
         "anida sus elementos a más de 32 niveles"},
        {"a document type",
         xlsxOf(R"(<?xml version="1.0"?><!DOCTYPE worksheet [<!ENTITY a "b">]>)"
                R"(<worksheet><sheetData/></worksheet>)"),
         0, "está dañado"},
    };
    for (const auto& c : cases) {
        ReadLimits these = limits;
        if (c.memoryBytes)
            these.memoryBytes = c.memoryBytes;
        QString error;
        const QString path = QStringLiteral("/tmp/Recibido.xlsx");
        const std::optional<Sheet> read =
            readXlsx(c.bytes, path, &error, SheetToRead::Opening, these);
        if (!c.says) {
            ASSERT_TRUE(read) << c.what << ": " << error.toStdString();
            EXPECT_EQ(read->cells().size(), 10u) << c.what;
            continue;
        }
        EXPECT_FALSE(read) << c.what;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says)))
            << c.what << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(path)) << c.what << ": " << error.toStdString();
    }
}

TEST(WorkbookReader, CellsWrittenOutOfOrderReadInOrder)
{
    // Rows and cells in any order, a cell written twice: the last value stands.
    const QByteArray sheet =
        sheetPart(R"(<row r="3"><c r="B3"><v>32</v></c><c r="A3"><v>31</v></c></row>)"
                  R"(<row r="1"><c r="C1"><v>13</v></c><c r="A1"><v>11</v></c></row>)"
                  R"(<row r="3"><c r="B3" t="inlineStr"><is><t>otro</t></is></c></row>)");
    QString error;
    const std::optional<Sheet> read = readXlsx(xlsxOf(sheet), QStringLiteral("orden.xlsx"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    QStringList order;
    for (const auto& [position, cell] : read->cells())
        order << read->text(position.first, position.second);
    EXPECT_EQ(order, QStringList({"11", "13", "31", "otro"}));
}

TEST(WorkbookReader, TheLimitsAMessageNamesAreWrittenInGroupsOfThree)
{
    namespace messages = platform::workbook::messages;
    const QString path = QStringLiteral("/tmp/Padron.xlsx");
    const struct {
        QString message;
        const char* says;
    } cases[] = {
        {messages::tooManyCells(path, 2000000), "pasa de 2.000.000 celdas con valor"},
        {messages::tooManyRows(path, 100000, 100001),
         "pasa de 100.000 filas de datos (hasta la fila 100.001)"},
        {messages::tooLarge(path, 20 * 1024 * 1024), "pasa de 20 MB"},
        {messages::partTooLarge(path, 10000 * 1024), "pasa de 10.000 KB al descomprimirla"},
        {messages::tooMuchMemory(path, 123456789), "más de 123.456.789 bytes de memoria"},
        {messages::valueTooLong(path, 1500), "pasa de 1500 bytes"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.message.contains(QString::fromUtf8(c.says))) << c.message.toStdString();
        EXPECT_TRUE(c.message.contains(path)) << c.message.toStdString();
    }
    // Four digits stay whole, as Spanish writes them; from five on, every group of three.
    const std::pair<qint64, const char*> counts[] = {{0, "0"},
                                                     {999, "999"},
                                                     {1000, "1000"},
                                                     {9999, "9999"},
                                                     {10000, "10.000"},
                                                     {2000000, "2.000.000"},
                                                     {-20000, "-20.000"},
                                                     {1234567890, "1.234.567.890"}};
    for (const auto& [count, text] : counts)
        EXPECT_EQ(messages::countText(count), QString::fromLatin1(text));
}
