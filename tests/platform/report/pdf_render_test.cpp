// The painter: a two-page report written to PDF and read back.
#include "PdfText.h"
#include "ReportFixture.h"
#include "platform/report/Fonts.h"
#include "platform/report/Painter.h"
#include "platform/report/Processor.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::report;
using namespace report_fixture;

// Follows the text from layOut through writePdf and out again with pdftotext, so it needs
// poppler's tools installed.
TEST(ReportPdf, TwoPagesPrintTheirTextsInOrderAndHideWhatIsHidden)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("hoja.pdf");
    // The first group fills 9900 of the body and leaves 4598. The second header takes 600 of that,
    // and the 3998 left hold 13 rows of 300, so page 1 ends at "Beto 13".
    const PageRecord record =
        layOut(layout(), rows({group("Torneo A", "Ana", 30), group("Torneo B", "Beto", 30)}));
    QString error;
    ASSERT_TRUE(writePdf(record, file, &error)) << error.toStdString();

    const QStringList pages = pdfPages(file);
    // ASSERT, because pages[0] and pages[1] are read below, and pdfPages gives an empty list when
    // the tool fails.
    ASSERT_EQ(pages.size(), 2);
    QString missing;
    EXPECT_TRUE(
        inOrder(pages[0],
                {"Pagina 1 de 2", "Torneo A", "Nombre", "Ana 1", "10.01", "Ana 2", "Ana 30",
                 "10.30", "Fin del grupo", "Torneo B", "Beto 13", "EQUIPOS", "Pie de pagina"},
                &missing))
        << missing.toStdString() << "\n"
        << pages[0].toStdString();
    // inOrder only proves that texts are there; what must not be on the page needs its own check.
    EXPECT_FALSE(pages[0].contains("Beto 14"));
    EXPECT_TRUE(inOrder(
        pages[1],
        {"Pagina 2 de 2", "Beto 14", "Beto 30", "Fin del grupo", "EQUIPOS", "Pie de pagina"},
        &missing))
        << missing.toStdString() << "\n"
        << pages[1].toStdString();
    // The hidden bib boxes print nothing.
    EXPECT_FALSE(pages[0].contains("N1")) << pages[0].toStdString();
    // Row 14 is the first on page 2, so its hidden number is one that would show here.
    EXPECT_FALSE(pages[1].contains("N14"));
}

// First the mapping of names alone, then the fonts that really end up in a written file.
TEST(ReportPdf, WindowsFontsPrintInTheirLiberationTwins)
{
    const struct {
        const char* design;
        const char* printed;
    } twins[] = {{"Arial", "Liberation Sans"},
                 {"Tahoma", "Liberation Sans"},
                 {"Courier New", "Liberation Mono"},
                 {"courier new", "Liberation Mono"},
                 {"Times", "Liberation Serif"},
                 {"Times New Roman", "Liberation Serif"},
                 {"Verdana", "Verdana"}};
    // The name is matched in any letter case, and Verdana, which has no twin in this table, comes
    // back unchanged.
    for (const auto& t : twins)
        EXPECT_EQ(printFamily(t.design), QString::fromUtf8(t.printed)) << t.design;

    QTemporaryDir dir;
    const QString file = dir.filePath("letras.pdf");
    // One entrant is enough to use the layout's three fonts: Arial 9, the title's bold Arial 12
    // and the rows' Courier New.
    ASSERT_TRUE(writePdf(layOut(layout(), rows({group("Torneo A", "Ana", 1)})), file));
    const QStringList fonts = pdfFonts(file);
    EXPECT_TRUE(fonts.contains("LiberationSans")) << fonts.join(' ').toStdString();
    EXPECT_TRUE(fonts.contains("LiberationSans-Bold")) << fonts.join(' ').toStdString();
    EXPECT_TRUE(fonts.contains("LiberationMono")) << fonts.join(' ').toStdString();
}

TEST(ReportPdf, AFileThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    QTemporaryDir dir;
    // The folders "no/existe" are never created, so the file cannot be opened for writing.
    const QString file = dir.filePath("no/existe/hoja.pdf");
    QString error;
    // A report without rows still has one page with its page bands, so there is something to write
    // and the failure comes from the path.
    EXPECT_FALSE(writePdf(layOut(layout(), DataRow()), file, &error));
    EXPECT_TRUE(error.contains(file)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

TEST(ReportPdf, SeveralReportsGoToOnePdfEachOnItsOwnSheet)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("series.pdf");
    Layout upright = layout();
    Layout turned = layout();
    turned.page.orientation = QPageLayout::Landscape;
    // 60 rows need two pages: 46 fit under the first header (600 + 46 * 300 = 14400 of 14498) and
    // 14 go on. The three rows of the turned report fit on one sheet.
    const std::vector<PageRecord> records{layOut(upright, rows({group("Serie 1", "Ana", 60)})),
                                          layOut(turned, rows({group("Serie 2", "Beto", 3)}))};
    ASSERT_EQ(records[0].pages.size(), 2u);
    QString error;
    ASSERT_TRUE(writePdf(records, file, &error)) << error.toStdString();

    const QStringList pages = pdfPages(file);
    ASSERT_EQ(pages.size(), 3);
    // Page numbers count within each report, not over the whole file: the third sheet says "Pagina
    // 1 de 1".
    EXPECT_TRUE(inOrder(pages[1], {"Pagina 2 de 2", "Ana 60"}));
    EXPECT_TRUE(inOrder(pages[2], {"Pagina 1 de 1", "Serie 2", "Beto 3"}));
    QProcess info;
    // With a page range pdfinfo prints one "Page N size:" line for each page, where pdfPageSize
    // would read the first page only. simplified() folds the column padding, so the texts below
    // can be matched with single spaces.
    info.start("pdfinfo", {"-f", "1", "-l", "3", file});
    info.waitForFinished(30000);
    const QString sizes = QString::fromUtf8(info.readAllStandardOutput()).simplified();
    EXPECT_TRUE(sizes.contains("Page 2 size: 595 x 842 pts (A4)")) << sizes.toStdString();
    EXPECT_TRUE(sizes.contains("Page 3 size: 842 x 595 pts (A4)")) << sizes.toStdString();
}
