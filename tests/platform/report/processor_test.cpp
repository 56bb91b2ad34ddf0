// The processor: which bands land on which page, where, with what text.
#include "ReportFixture.h"
#include "platform/report/Fonts.h"
#include "platform/report/Processor.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace platform::report;
using namespace report_fixture;

namespace {

struct BandAt {
    QString section;
    double top;
    bool operator==(const BandAt&) const = default;
};

void PrintTo(const BandAt& b, std::ostream* os)
{
    *os << b.section.toStdString() << "@" << b.top;
}

std::vector<BandAt> bandsOf(const Page& page)
{
    std::vector<BandAt> out;
    for (const PlacedBand& b : page.bands)
        out.push_back({b.section, b.top});
    return out;
}

// The page bands and, between them, `body` placed one after the other from the body top.
std::vector<BandAt> expectedPage(const std::vector<std::pair<QString, double>>& body)
{
    std::vector<BandAt> out{{"PageHeader", 720}};
    double y = kBodyTop;
    for (const auto& [section, height] : body) {
        out.push_back({section, y});
        y += height;
    }
    out.push_back({"PageFooter", kBodyBottom});
    return out;
}

std::vector<std::pair<QString, double>> details(int count)
{
    return std::vector<std::pair<QString, double>>(count, {"Fila", 300});
}

template <typename... Parts> std::vector<std::pair<QString, double>> concat(Parts... parts)
{
    std::vector<std::pair<QString, double>> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}

const std::vector<std::pair<QString, double>> kHeader{{"Grupo", 600}};
const std::vector<std::pair<QString, double>> kFooter{{"Cierre", 300}};

} // namespace

TEST(ReportProcessor, TwoGroupsRunOverTwoPagesWithNumbersFilledAtTheEnd)
{
    // Group 1 takes 600 + 30 * 300 + 300 = 9900 of the body's 14498; group 2 starts below
    // it and its rows go on on page 2, under its header again.
    const PageRecord record =
        layOut(layout(), rows({group("Torneo A", "Ana", 30), group("Torneo B", "Beto", 30)}));
    ASSERT_EQ(record.pages.size(), 2u);
    EXPECT_EQ(bandsOf(record.pages[0]),
              expectedPage(concat(kHeader, details(30), kFooter, kHeader, details(13))));
    EXPECT_EQ(bandsOf(record.pages[1]), expectedPage(concat(kHeader, details(17), kFooter)));
    EXPECT_EQ(record.title, "Hoja de prueba");

    for (int p = 0; p < 2; ++p) {
        const auto numbers = record.pages[p].items(u"pag");
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(numbers[0]->text, QStringLiteral("Pagina %1 de 2").arg(p + 1));
        EXPECT_EQ(numbers[0]->rect, QRectF(720, 720, 3000, 240)); // margin + design place
    }
    const QStringList page2 = record.pages[1].texts();
    EXPECT_EQ(page2.mid(0, 5),
              (QStringList{"Pagina 2 de 2", "Torneo B", "Nombre", "Beto 14", "10.14"}));
    EXPECT_EQ(page2.mid(page2.size() - 3),
              (QStringList{"Fin del grupo", "EQUIPOS", "Pie de pagina"}));
}

TEST(ReportProcessor, AGroupRunningOnRepeatsItsHeaderAtTheTopOfEveryPage)
{
    // The body holds the header and 46 rows (600 + 46 * 300 = 14400 of 14498). Group A
    // runs on; group B, of one row, follows it.
    const auto groupB = concat(kHeader, details(1), kFooter);
    const struct {
        int rows;
        std::vector<std::vector<std::pair<QString, double>>> pages;
        QStringList titles; // the first title of each page
    } cases[] = {
        {100,
         {concat(kHeader, details(46)), concat(kHeader, details(46)),
          concat(kHeader, details(8), kFooter, groupB)},
         {"Torneo A", "Torneo A", "Torneo A"}},
        // Only the footer is left for the next page: it still comes under its header.
        {46,
         {concat(kHeader, details(46)), concat(kHeader, kFooter, groupB)},
         {"Torneo A", "Torneo A"}},
        // The group ends on its page: the next one starts with its own header only.
        {45, {concat(kHeader, details(45), kFooter), groupB}, {"Torneo A", "Torneo B"}},
    };
    for (const auto& c : cases) {
        const PageRecord record = layOut(
            layout(), rows({group("Torneo A", "Ana", c.rows), group("Torneo B", "Beto", 1)}));
        ASSERT_EQ(record.pages.size(), c.pages.size()) << c.rows;
        QStringList titles;
        for (size_t p = 0; p < c.pages.size(); ++p) {
            EXPECT_EQ(bandsOf(record.pages[p]), expectedPage(c.pages[p])) << c.rows << " " << p;
            titles << record.pages[p].items(u"Titulo").at(0)->text;
        }
        EXPECT_EQ(titles, c.titles) << c.rows;
    }

    // A header that would take more than half of the body is printed once only.
    Layout tall = layout();
    tall.section(u"Grupo")->height = 7300;
    const PageRecord once = layOut(tall, rows({group("Torneo A", "Ana", 30)}));
    ASSERT_EQ(once.pages.size(), 2u);
    EXPECT_EQ(bandsOf(once.pages[1]), expectedPage(concat(details(7), kFooter)));
}

TEST(ReportProcessor, HiddenItemsKeepTheirPlaceAndBoxesFallBackOnTheGroupRow)
{
    Layout l = layout();
    const PageRecord record = layOut(l, rows({group("Torneo A", "Ana", 2)}));
    ASSERT_EQ(record.pages.size(), 1u);
    const Page& page = record.pages[0];

    const auto hidden = page.items(u"OCULTO");
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_TRUE(hidden[0]->hidden);
    EXPECT_EQ(hidden[0]->text, "N1");
    EXPECT_EQ(hidden[1]->rect, QRectF(720 + 6000, kBodyTop + 600 + 300, 800, 240));
    EXPECT_FALSE(page.texts().contains("N1"));

    // The detail rows have no NonTor: they show their group's.
    const auto tournament = page.items(u"torneo");
    ASSERT_EQ(tournament.size(), 2u);
    EXPECT_EQ(tournament[1]->text, "Torneo A");
    EXPECT_EQ(page.items(u"marca")[1]->align, Qt::AlignRight);
}

TEST(ReportProcessor, AGroupHeaderDoesNotStandAloneAtTheFootOfAPage)
{
    // 43 rows: group 1 takes 900 + 43 * 300 = 13800 of 14498; the 698 left would hold the
    // next header (600) but not its first row as well.
    const PageRecord record =
        layOut(layout(), rows({group("Torneo A", "Ana", 43), group("Torneo B", "Beto", 1)}));
    ASSERT_EQ(record.pages.size(), 2u);
    EXPECT_EQ(bandsOf(record.pages[0]), expectedPage(concat(kHeader, details(43), kFooter)));
    EXPECT_EQ(bandsOf(record.pages[1]), expectedPage(concat(kHeader, details(1), kFooter)));

    Layout eachOnItsPage = layout();
    eachOnItsPage.section(u"Grupo")->newPageBefore = true;
    const PageRecord separate =
        layOut(eachOnItsPage, rows({group("Serie 1", "Ana", 2), group("Serie 2", "Beto", 2)}));
    ASSERT_EQ(separate.pages.size(), 2u);
    for (const Page& page : separate.pages)
        EXPECT_EQ(bandsOf(page), expectedPage(concat(kHeader, details(2), kFooter)));
}

TEST(ReportProcessor, AGrowingLabelGrowsItsBandAndPushesWhatLiesBelow)
{
    Layout l = layout();
    QStringList teams;
    for (int i = 1; i <= 40; ++i)
        teams << QStringLiteral("EQ%1-Club Atletico Numero %1").arg(i);
    const QString list = " | " + teams.join(" | ");
    l.section(u"pagefooter")->item(u"equipos")->caption = list;
    const PageRecord record = layOut(l, rows({group("Torneo A", "Ana", 1)}));
    const Page& page = record.pages[0];
    const PlacedBand& footer = page.bands.back();
    const DrawItem* printed = page.items(u"Equipos")[0];
    const int lines = static_cast<int>(printed->text.split('\n').size());
    ASSERT_GT(lines, 2);
    const double growth = lines * printed->lineSpacing - 240;
    EXPECT_DOUBLE_EQ(footer.height, 600 + growth);
    EXPECT_DOUBLE_EQ(footer.top, 16838 - 720 - footer.height);
    EXPECT_DOUBLE_EQ(page.items(u"Pie")[0]->rect.top(), footer.top + 300 + growth);
    // Every line fits the label's width; together they hold the whole text.
    const QFontMetricsF& metrics = printMetrics(printed->font);
    for (const QString& line : printed->text.split('\n'))
        EXPECT_LE(metrics.horizontalAdvance(line), 10000.01) << line.toStdString();
    EXPECT_EQ(printed->text.split('\n').join(' ').simplified(), list.simplified());
}

TEST(ReportProcessor, AGrowingTextLongerThanAPageRunsOverSeveralPages)
{
    Layout l = layout();
    LayoutItem& name = *l.section(u"Fila")->item(u"nombre");
    name.canGrow = true;
    QStringList words;
    for (int i = 1; i <= 400; ++i)
        words << QStringLiteral("palabra%1").arg(i, 3, 10, QLatin1Char('0'));
    platform::report::DataRow data = rows({group("Torneo A", "Ana", 1)});
    data.children()[0].children()[0] =
        DataRow(data.children()[0].children()[0].columns(), {words.join(' '), "9.99", "N1"});
    const PageRecord record = layOut(l, data);
    ASSERT_GE(record.pages.size(), 2u);

    QStringList printed;
    for (const Page& page : record.pages) {
        for (const DrawItem* piece : page.items(u"nombre")) {
            printed << piece->text.split('\n');
            EXPECT_GE(piece->rect.top(), kBodyTop);
            EXPECT_LE(piece->rect.bottom(), kBodyBottom + 0.01);
        }
        EXPECT_EQ(page.bands.front().section, "PageHeader");
        EXPECT_EQ(page.bands.at(1).section, "Grupo") << "the group's header on every page";
        EXPECT_EQ(page.bands.back().section, "PageFooter");
    }
    EXPECT_EQ(printed.join(' ').split(' ', Qt::SkipEmptyParts), words);
    // The row's rule follows the text's last piece on the last page.
    const Page& last = record.pages.back();
    EXPECT_GT(last.items(u"Regla")[0]->rect.top(), last.items(u"nombre")[0]->rect.top());
    EXPECT_EQ(last.items(u"nombre").size(), 1u);
}

TEST(ReportProcessor, ALeftAlignedTextRunsOnIntoFreeSpaceOthersStayInTheirBox)
{
    Layout l = layout();
    Section& header = *l.section(u"Grupo");
    header.item(u"Encabezado")->caption = QString(60, u'W'); // nothing on its right
    header.items.push_back(*header.item(u"Encabezado"));
    header.items.back().name = "Centrado";
    header.items.back().align = Qt::AlignHCenter;
    const PageRecord record = layOut(l, rows({group("Torneo A", "Ana", 1)}));
    const QFontMetricsF& metrics = printMetrics(header.item(u"Encabezado")->font);
    const QString runOn = record.pages[0].items(u"Encabezado")[0]->text;
    EXPECT_GT(metrics.horizontalAdvance(runOn), 3000);
    EXPECT_LE(metrics.horizontalAdvance(runOn), 10000.01); // the report's width
    const QString centred = record.pages[0].items(u"Centrado")[0]->text;
    EXPECT_LE(metrics.horizontalAdvance(centred), 3000.01);
    EXPECT_GT(metrics.horizontalAdvance(centred + u'W'), 3000);
}

TEST(ReportProcessor, TextIsCutAtTheNextItemBesideIt)
{
    platform::report::DataRow data = rows({group("Torneo A", "Ana", 1)});
    const QString longName = QString(80, u'M');
    data.children()[0].children()[0] =
        DataRow(data.children()[0].children()[0].columns(), {longName, "9.99", "N1"});
    const PageRecord record = layOut(layout(), data);
    const DrawItem* name = record.pages[0].items(u"nombre")[0];
    EXPECT_TRUE(longName.startsWith(name->text));
    EXPECT_LT(name->text.size(), longName.size());
    const QFontMetricsF& metrics = printMetrics(name->font);
    EXPECT_LE(metrics.horizontalAdvance(name->text), 4000.01);
    EXPECT_GT(metrics.horizontalAdvance(name->text + u'M'), 4000);
}

// A fitted name (6 points at the least, two lines at most, in a box 4000 wide and 300 high)
// keeps inside its box whatever its length: whole at its own size, whole in smaller letters
// on one line, whole on two lines, or, beyond that, cut at the box's edges. Its lines stand
// in the middle of the box; it never runs on into the free space beside it.
TEST(ReportProcessor, AFittedTextShrinksThenTakesASecondLineAndStaysInItsBox)
{
    QString error;
    const auto read = parseLayout(
        R"({"name": "X", "font": {"family": "Courier New", "size": 9}, "sections": [{"name": "S",
            "kind": "detail", "items": [{"name": "A", "kind": "label", "rect": [0, 0, 10, 5],
            "fit": {"smallest": 6.5}}, {"name": "B", "kind": "label", "rect": [0, 0, 10, 5],
            "fit": {"smallest": 6, "lines": 2}}]}]})",
        &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->sections[0].items[0].fit, (TextFit{6.5, 1}));
    EXPECT_EQ(read->sections[0].items[1].fit, (TextFit{6, 2}));

    const QString nine(9, u'M');
    const QString words = QStringList(6, nine).join(u' '); // 59 letters, 4248 wide at 6 points
    const struct {
        QString name;
        int lines; // the fit's
        QStringList shown;
        double points;
    } cases[] = {
        {"Ana Paz", 2, {"Ana Paz"}, 9},
        {QString(50, u'M'), 2, {QString(50, u'M')}, 6.5},         // 3900 wide at 6.5, 4050 at 6.75
        {words, 2, {QStringList(5, nine).join(u' '), nine}, 6.5}, // two lines of 147.3
        {words, 1, {words.left(55)}, 6},                          // cut at 55 letters of 72
        {QString(200, u'M'), 2, {QString(55, u'M')}, 6},          // one word: cut
        {QStringList(20, nine).join(u' '), 2, {}, 6},             // checked below: two lines cut
    };
    for (const auto& c : cases) {
        Layout l = layout();
        LayoutItem& name = *l.section(u"Fila")->item(u"nombre");
        name.rect.setHeight(300);
        name.fit = TextFit{6, c.lines};
        platform::report::DataRow data = rows({group("Torneo A", "Ana", 1)});
        data.children()[0].children()[0] =
            DataRow(data.children()[0].children()[0].columns(), {c.name, "9.99", "N1"});
        const PageRecord record = layOut(l, data);
        const DrawItem& d = *record.pages[0].items(u"nombre")[0];
        const QStringList lines = d.text.split(u'\n');
        if (!c.shown.isEmpty())
            EXPECT_EQ(lines, c.shown) << c.name.toStdString();
        else
            EXPECT_EQ(lines.size(), 2);
        EXPECT_DOUBLE_EQ(d.font.points, c.points) << c.name.toStdString();
        const QFontMetricsF& metrics = printMetrics(d.font);
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), 4000.01) << line.toStdString();
        // In the middle of the box's 300 (the first entrant's row), which it never leaves.
        EXPECT_NEAR(d.rect.height(), lines.size() * d.lineSpacing, 0.01);
        EXPECT_LE(d.rect.height(), 300.01);
        EXPECT_NEAR(d.rect.center().y(), kBodyTop + 600 + 150, 0.01);
    }
}

TEST(ReportProcessor, NoRowsGiveOnePageWithItsPageBands)
{
    const PageRecord record = layOut(layout(), DataRow());
    ASSERT_EQ(record.pages.size(), 1u);
    EXPECT_EQ(bandsOf(record.pages[0]), expectedPage({}));
    EXPECT_EQ(record.pages[0].items(u"Pag")[0]->text, "Pagina 1 de 1");
}

TEST(ReportProcessor, APageFooterTooLongForThePageIsCutAndSaid)
{
    Layout l = layout();
    QStringList teams;
    for (int i = 1; i <= 3000; ++i)
        teams << QStringLiteral("EQ%1-Club Numero %1").arg(i);
    l.section(u"PageFooter")->item(u"Equipos")->caption = teams.join(" | ");
    const PageRecord record = layOut(l, rows({group("Torneo A", "Ana", 40)}));
    // The page bands keep half of the printable height (15398) for the body.
    const double printable = 16838 - 2 * 720;
    for (const Page& page : record.pages) {
        const PlacedBand& footer = page.bands.back();
        EXPECT_LE(footer.height, printable / 2 - 300 + 0.01);
        EXPECT_GE(footer.top, 720 + 300 + printable / 2 - 300 - 0.01);
    }
    EXPECT_EQ(record.notes, QStringList{"PageFooter: el texto no cabe en la página y se cortó."});
    EXPECT_EQ(record.pages.size(), 2u); // 40 rows need more than the half page left
}
