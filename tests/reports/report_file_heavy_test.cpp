// The saved report file as a word processor lays it out: LibreOffice Writer converts a
// written results report to PDF, and pdftotext reads the sheet back.
#include "../platform/report/PdfText.h"
#include "ResultsReportFixture.h"
#include "reports/ReportFile.h"
#include "reports/ResultsReport.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace reports;

namespace {

class HeavyReportFileTest : public testing_support::ResultsReportTest {
protected:
    // The PDF LibreOffice makes of `file`, in `dir`, with a profile of its own so that
    // runs side by side do not share one; empty, with the reason, when it fails.
    static QString convertToPdf(const QString& file, const QTemporaryDir& dir, QString* why)
    {
        const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (office.isEmpty()) {
            *why = "soffice not found: tools/setup installs libreoffice-writer-nogui";
            return {};
        }
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(office,
                {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("perfil")).toString(),
                 "--headless", "--norestore", "--convert-to", "pdf", "--outdir", dir.path(), file});
        if (!p.waitForFinished(300000) || p.exitCode() != 0) {
            *why = "soffice failed: " + QString::fromUtf8(p.readAll());
            return {};
        }
        return dir.filePath(QFileInfo(file).completeBaseName() + ".pdf");
    }

    // pdfinfo's "Page size" line.
    static QString pageSize(const QString& pdf)
    {
        QProcess p;
        p.start("pdfinfo", {pdf});
        p.waitForFinished(30000);
        const QRegularExpressionMatch m = QRegularExpression("Page size:\\s*([^\\n]*)")
                                              .match(QString::fromUtf8(p.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).trimmed() : QString();
    }
};

} // namespace

TEST_F(HeavyReportFileTest, WriterShowsEveryAthleteLineWholeOnALandscapeA4Sheet)
{
    fillTrack();
    ResultsReportRequest request;
    request.tournament = track();
    const ResultsReportText report = resultsReport(request);
    ASSERT_EQ(report.error, "");
    // A line far wider than the designed letters hold (an athlete with a very long club
    // and remark): the file's letters shrink for it.
    const QString wide = " 03  99   6 " +
                         QString("Zárate Ocampo, María de los Ángeles").leftJustified(40) +
                         " 01/01/2000  " + QString(70, u'C') + "  11.25       Descalificado";
    QTemporaryDir dir;
    for (const QString& text : {report.text, report.text + wide + "\r\n"}) {
        const QString file = dir.filePath("resultado.RTF");
        ASSERT_TRUE(saveReportFile(file, text));
        QString why;
        const QString pdf = convertToPdf(file, dir, &why);
        ASSERT_FALSE(pdf.isEmpty()) << why.toStdString();

        EXPECT_TRUE(pageSize(pdf).startsWith("841.89 x 595.")) << pageSize(pdf).toStdString();
        QStringList shown;
        for (const QString& page : report_fixture::pdfPages(pdf))
            for (const QString& line : page.split(u'\n'))
                shown << line.simplified();
        int athletes = 0;
        for (const QString& line : text.split("\r\n")) {
            // An athlete's (or relay member's) line carries a birth date.
            if (!QRegularExpression("\\d\\d/\\d\\d/\\d{4}").match(line).hasMatch() ||
                line.contains("FECHA"))
                continue;
            ++athletes;
            EXPECT_TRUE(shown.contains(line.simplified())) << "broken: " << line.toStdString();
        }
        EXPECT_GE(athletes, 8);
    }
}
