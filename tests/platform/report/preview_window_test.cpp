// The preview window: paging, printing and export through the seams, notes on the status line.
#include "PdfText.h"
#include "ReportFixture.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "support/ScriptedSeams.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::report;
using namespace report_fixture;

namespace {

// Two pages are the least that let both ends of the paging be tested.
Report twoPageReport()
{
    Report report(layout());
    report.setData(rows({group("Torneo A", "Ana", 30), group("Torneo B", "Beto", 30)}));
    return report;
}

} // namespace

// The window is driven from inside the callback given to the seams, which runs while report.show()
// is under way. Its result stands for the user closing the window.
TEST(PreviewWindow, PagesThroughTheReportAndShowsItsNotes)
{
    testing_support::ScriptedSeams seams;
    Report report = twoPageReport();
    report.setWindowCaption("100 Metros Serie_1");
    report.addNote("No se pudo leer el logo: /no/esta.png");
    // Without this flag the test would pass with no check made if the window never appeared.
    bool shown = false;
    seams.onNext<PreviewWindow>([&](PreviewWindow& w) {
        shown = true;
        EXPECT_EQ(w.windowTitle(), "100 Metros Serie_1");
        EXPECT_EQ(w.Pagina->text(), "Pagina 1 De 2");
        EXPECT_TRUE(w.Estado->currentMessage().contains("/no/esta.png"));
        EXPECT_FALSE(w.CmdAnt->isEnabled());
        EXPECT_TRUE(w.CmdSig->isEnabled());
        // With two pages one step leads to the last, so both forward buttons must go grey.
        w.CmdSig->trigger();
        EXPECT_EQ(w.pageIndex(), 1);
        EXPECT_EQ(w.Pagina->text(), "Pagina 2 De 2");
        EXPECT_FALSE(w.CmdSig->isEnabled());
        EXPECT_FALSE(w.CmdUlt->isEnabled());
        w.CmdPri->trigger();
        EXPECT_EQ(w.pageIndex(), 0);
        // Only the direction of the zoom is checked, not the size of the step.
        const double zoom = w.zoom();
        w.CmdMas->trigger();
        EXPECT_GT(w.zoom(), zoom);
        return QDialog::Rejected;
    });
    // Texts the function does not know must come back unchanged, as its result is what gets shown.
    report.show(nullptr, [](const QString& text) {
        return text == "Imprimir" ? QStringLiteral("Print") : text;
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(seams.shownWindows, QStringList{"platform::report::PreviewWindow"});
}

// The page label is put together from separately translated words: "Pagina" becomes "Page" while
// "De" stays as it is.
TEST(PreviewWindow, TranslatesItsOwnTexts)
{
    PreviewWindow w(twoPageReport().layOut());
    w.translate([](const QString& text) {
        return text == "Imprimir" ? QStringLiteral("Print")
                                  : (text == "Pagina" ? QStringLiteral("Page") : text);
    });
    EXPECT_EQ(w.CmdImp->text(), "Print");
    EXPECT_EQ(w.CmdPdf->text(), "Exportar PDF");
    EXPECT_EQ(w.Pagina->text(), "Page 1 De 2");
}

// Three exports in one window: one cancelled, one written and one that fails. exportPdf() returns
// true only for the written one.
TEST(PreviewWindow, ExportsThePdfTheUserNames)
{
    testing_support::ScriptedSeams seams;
    QTemporaryDir dir;
    PreviewWindow w(twoPageReport().layOut());

    seams.fileAnswers = {""}; // cancelled
    EXPECT_FALSE(w.exportPdf());

    // The name is given without an extension; ".pdf" is added to it.
    seams.fileAnswers = {dir.filePath("serie")};
    ASSERT_TRUE(w.exportPdf()) << w.Estado->currentMessage().toStdString();
    const QString file = dir.filePath("serie.pdf");
    EXPECT_EQ(pdfPages(file).size(), 2);
    EXPECT_TRUE(w.Estado->currentMessage().contains("serie.pdf"));

    // The folder does not exist, so the write fails and the status line names the file.
    seams.fileAnswers = {dir.filePath("no/hay/carpeta.pdf")};
    EXPECT_FALSE(w.exportPdf());
    EXPECT_TRUE(w.Estado->currentMessage().contains("carpeta.pdf"));
    // The caption is recorded at each call, the cancelled one included, hence three.
    EXPECT_EQ(seams.fileCaptions, (QStringList{"Exportar PDF", "Exportar PDF", "Exportar PDF"}));
}

// printPages() first asks for a printer through the seams; the answers stand for accepting or
// cancelling that dialog, and printFile is where the job goes.
TEST(PreviewWindow, PrintsOnTheSheetOfTheReportForThisJobOnly)
{
    testing_support::ScriptedSeams seams;
    QTemporaryDir dir;
    PageRecord record = twoPageReport().layOut();
    // Only the sheet is turned, after the pages were laid out, so the record still has two pages
    // and the size read back shows that the printer took the sheet from the record.
    record.page.orientation = QPageLayout::Landscape;
    PreviewWindow w(record);

    seams.printerAnswers = {false};
    seams.printFile = dir.filePath("cancelado.pdf");
    EXPECT_FALSE(w.printPages());
    // A cancelled job must not even create an empty file.
    EXPECT_FALSE(QFile::exists(seams.printFile));

    seams.printerAnswers = {true};
    seams.printFile = dir.filePath("impreso.pdf");
    ASSERT_TRUE(w.printPages()) << w.Estado->currentMessage().toStdString();
    EXPECT_EQ(pdfPages(seams.printFile).size(), 2);
    EXPECT_EQ(pdfPageSize(seams.printFile), "842 x 595 pts (A4)"); // laid landscape
}
