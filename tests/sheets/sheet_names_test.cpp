// The entrants' names on every event sheet that fits them: a short one where the sheet has
// always printed it, a long one whole inside its box, in smaller letters or on a second line,
// in the page record and on paper.
#include "../platform/report/PdfText.h"
#include "platform/report/Fonts.h"
#include "platform/report/LayoutFile.h"
#include "platform/report/Painter.h"
#include "platform/report/Processor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace platform::report;

namespace {

const QString kLong = QStringLiteral("MARTINEZ VALENTINA HERMINIA DE LAS MERCEDES");

// One event of two entrants, a short name first.
DataRow twoEntrants()
{
    const auto groupColumns = std::make_shared<const Columns>(QStringList{"NonTor", "NomTor"});
    const auto rowColumns = std::make_shared<const Columns>(QStringList{"NomAtl", "numero"});
    DataRow group(groupColumns, {"Copa", "Copa"});
    group.children().emplace_back(rowColumns, QVector<QVariant>{"Perez Ana", "1"});
    group.children().emplace_back(rowColumns, QVector<QVariant>{kLong, "2"});
    DataRow root;
    root.children().push_back(group);
    return root;
}

} // namespace

TEST(SheetNames, FitInTheirBoxesOnEverySheetAndShortOnesStayWhereTheyWere)
{
    // Each sheet, and where the top of a one-line name has always stood in its row.
    const struct {
        const char* layout;
        double lineTop;
    } sheets[] = {
        {"Rep_Vel", 90},      {"Rep_Obs", 90},     {"Rep_Mar", 90}, {"Rep_Mara", 90},
        {"Rep_Cro_Cou", 90},  {"Rep_Pru_Cal", 70}, {"Rep_Lan", 70}, {"Rep_Sal", 70},
        {"Rep_Sal_Vie", 183}, {"Rep_Com", 409},
    };
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.layout);
        QString error;
        const Layout* layout =
            storedLayout(QStringLiteral(":/sheets/layouts/%1.json").arg(sheet.layout), &error);
        ASSERT_TRUE(layout) << error.toStdString();
        const Section* detail = layout->sectionOf(SectionKind::Detail);
        ASSERT_TRUE(detail);
        const LayoutItem& box = *detail->item(u"nombre");
        ASSERT_TRUE(box.fit);
        const PageRecord record = layOut(*layout, twoEntrants());
        std::vector<std::pair<const PlacedBand*, const DrawItem*>> names;
        for (const PlacedBand& band : record.pages.at(0).bands)
            for (const DrawItem& d : band.items)
                if (d.name == u"nombre")
                    names.emplace_back(&band, &d);
        ASSERT_EQ(names.size(), 2u);

        const auto& [shortBand, shortName] = names[0];
        EXPECT_EQ(shortName->text, "Perez Ana");
        EXPECT_EQ(shortName->font, box.font);
        const double margin = layout->page.margins.left();
        EXPECT_NEAR(shortName->rect.top() - shortBand->top, sheet.lineTop, 0.5);

        const auto& [longBand, longName] = names[1];
        EXPECT_EQ(longName->text.split(u'\n').join(u' '), kLong);
        const QRectF inBox = QRectF(box.rect).translated(margin, longBand->top);
        EXPECT_TRUE(inBox.adjusted(-0.01, -0.01, 0.01, 0.01).contains(longName->rect));
        const QFontMetricsF& metrics = printMetrics(longName->font);
        for (const QString& line : longName->text.split(u'\n'))
            EXPECT_LE(metrics.horizontalAdvance(line), box.rect.width() + 0.01);

        QTemporaryDir dir;
        const QString pdf = dir.filePath("planilla.pdf");
        ASSERT_TRUE(writePdf(record, pdf, &error)) << error.toStdString();
        const QString printed = report_fixture::pdfPages(pdf).join(u' ').simplified();
        EXPECT_TRUE(printed.contains(kLong) ||
                    (printed.contains("MARTINEZ VALENTINA") && printed.contains("LAS MERCEDES")))
            << printed.toStdString();
    }
}
