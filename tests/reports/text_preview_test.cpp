// The preview of the text reports on the page-layout engine: the lines the text label
// receives, the pages and their footers, the page header, and the preview window itself.
#include "ReportsFixture.h"
#include "platform/report/PreviewWindow.h"
#include "reports/TextReportPreview.h"

#include <QImage>
#include <QTemporaryDir>

using namespace reports;
using platform::report::PageRecord;

namespace {

const QString kNbsp(QChar(0x00A0));

class TextPreviewTest : public testing_support::ReportsTest {
protected:
    static PageRecord pagesOf(const TextReport& report)
    {
        const std::optional<platform::report::Report> run = textReportRun(report);
        EXPECT_TRUE(run.has_value());
        return run ? run->layOut() : PageRecord();
    }
    static QStringList footers(const PageRecord& record)
    {
        QStringList all;
        for (const platform::report::Page& page : record.pages)
            all << footer(page);
        return all;
    }
    static QStringList allLines(const PageRecord& record)
    {
        QStringList all;
        for (const platform::report::Page& page : record.pages)
            all << textLines(page);
        return all;
    }
};

} // namespace

TEST_F(TextPreviewTest, LinesWiderThanTheLabelGoOnOverTheNextLines)
{
    const QString wide = QString(100, u'a') + kNbsp + QString(149, u'b');
    const struct {
        QString text;
        int columns;
        QStringList lines;
    } cases[] = {
        {"\r\n" + kNbsp + " Gómez  1\r\n" + wide + "\r\nfin\r\n",
         111,
         {"", kNbsp + " Gómez  1", wide.left(111), wide.mid(111, 111), wide.mid(222), "fin"}},
        {"uno\ndos\rtres", 111, {"uno", "dos", "tres"}},
        {"", 111, {}},
        {QString(111, u'x'), 111, {QString(111, u'x')}},
        // Trailing blanks of a wide line make no line of their own.
        {QString(105, u'x') + QString(10, u' '), 111, {QString(105, u'x') + QString(6, u' ')}},
        {QString(124, QChar(0x00A0)), 111, {QString(111, QChar(0x00A0))}},
        {QString(110, u'x') + "  y", 111, {QString(110, u'x') + " ", " y"}},
        // A character written as two units is never parted.
        {"ab\U0001F3C3c", 3, {"ab", "\U0001F3C3c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textReportLines(c.text, c.columns), c.lines) << c.text.toStdString();
}

TEST_F(TextPreviewTest, TwoPagesNumberedWithEveryLineOnceAndNoBreakSpacesKept)
{
    // No athlete in the database: the text still prints, once.
    ASSERT_EQ(platform::scalar("SELECT count(*) FROM atleta")->toInt(), 0);
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines << QStringLiteral("%1%2 Pérez%3%3%4").arg(kNbsp).arg(i, 3).arg(kNbsp).arg(i);
    const QString wide = QString(120, u'w') + kNbsp + "cola";
    lines.insert(10, wide);
    const PageRecord record = pagesOf({"Resultados Copa Norte", "", lines.join("\r\n") + "\r\n"});

    EXPECT_EQ(record.title, "Visor de Texto");
    EXPECT_EQ(footers(record), QStringList({"Pagina: 1 De 2", "Pagina: 2 De 2"}));
    QStringList expected = lines;
    expected.replace(10, wide.left(111));
    expected.insert(11, wide.mid(111));
    EXPECT_EQ(allLines(record), expected) << "each line once, in order, the wide one wrapped";
    EXPECT_EQ(allLines(record).at(11), "www"
                                       "www"
                                       "www" +
                                           kNbsp + "cola");

    // The frame of every page: title, rule, both pictures; the row's hidden box prints nothing.
    for (const platform::report::Page& page : record.pages) {
        EXPECT_EQ(page.items(u"Titulo").at(0)->text, "Resultados Copa Norte");
        EXPECT_EQ(page.items(u"Image1").size(), 1u);
        EXPECT_EQ(page.items(u"LogoSis").at(0)->picture.size(), QSize(206, 100));
        EXPECT_EQ(page.items(u"logo").at(0)->picture.size(), QSize(100, 75)) << "design picture";
    }
    EXPECT_TRUE(record.pages[0].items(u"Texto1").at(0)->hidden);
}

TEST_F(TextPreviewTest, EmptyReportShowsTheFrameAndAReadableLogo)
{
    QTemporaryDir dir;
    const QString logo = dir.filePath("logo.png");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(logo));

    const PageRecord record = pagesOf({"Informes", logo, ""});
    ASSERT_EQ(record.pages.size(), 1u);
    EXPECT_EQ(footers(record), QStringList({"Pagina: 1 De 1"}));
    EXPECT_EQ(textLines(record.pages[0]), QStringList({""}));
    EXPECT_EQ(record.pages[0].items(u"logo").at(0)->picture.size(), QSize(40, 30));
    EXPECT_TRUE(record.notes.isEmpty()) << "nothing is said about the pictures";
}

TEST_F(TextPreviewTest, PreviewWindowShowsTheRun)
{
    reports::setTextReportViewer({}); // the real window, through the modal seam
    int pages = 0;
    QString caption;
    seams.onNext<platform::report::PreviewWindow>([&](platform::report::PreviewWindow& w) {
        pages = static_cast<int>(w.record().pages.size());
        caption = w.windowTitle();
        return 0;
    });
    previewTextReport({"Informes", "", "uno\r\ndos\r\n"});
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(caption, "Visor de Texto");
    EXPECT_EQ(seams.unexpectedModals, 0);
}
