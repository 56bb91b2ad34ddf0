// A start list longer than a page: every page names the tournament, the heat and the
// columns, laid out and printed.
#include "../platform/report/PdfText.h"
#include "SheetsFixture.h"
#include "platform/report/Painter.h"
#include "sheets/HeatSheet.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sheets;
using namespace sheets_fixture;
using platform::report::PageRecord;

namespace {

class StartListPagesTest : public SheetsTest {};

} // namespace

TEST_F(StartListPagesTest, EveryPageOfALongHeatHasTheTournamentEventAndColumnHeadings)
{
    // Heat 10 of a 100 m with 40 entrants: the landscape sheet holds 17 under its header.
    for (int i = 1; i < 40; ++i) {
        const QString id = QStringLiteral("ARG-1%1").arg(i, 2, 10, QLatin1Char('0'));
        run("INSERT INTO atleta (id_atl, nombre, Dia, Mes, Año, pais, Club) VALUES "
            "(?, ?, '01', '01', '2000', 'ARG', 'CA')",
            {id, QStringLiteral("Atleta %1").arg(i, 2, 10, QLatin1Char('0'))});
        run("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, numero, "
            "Club, mejor_marca, Andanivel) VALUES (?, ?, ?, ?, 'CA', '12.00', ?)",
            {kHeat10, id, kTournament, QString::number(200 + i), 1 + i % 8});
    }
    SheetValues v;
    v.eventKey = kHeat10;
    v.eventTitle = "100 Mayores F Serie_10";
    v.athletes = 40;
    v.eventName = "100";
    QString error;
    const std::optional<platform::report::Report> sheet = heatSheet("VELOCIDAD", v, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    const PageRecord record = sheet->layOut();
    ASSERT_EQ(record.pages.size(), 3u);

    int entrants = 0;
    for (size_t p = 0; p < record.pages.size(); ++p) {
        const platform::report::Page& page = record.pages[p];
        EXPECT_EQ(page.bands.at(1).section, "Dat_Vel_x_Tor_Pru_Header") << p;
        EXPECT_EQ(page.items(u"Texto1").at(0)->text, "Torneo Nacional") << p;
        EXPECT_EQ(page.items(u"titulo").at(0)->text, "100 Mayores F Serie_10 Total de Atletas  40")
            << p;
        for (const char* heading : {"Etiqueta15", "marca", "puesto", "andanivel"})
            EXPECT_EQ(page.items(QString::fromLatin1(heading)).size(), 1u) << p << heading;
        entrants += static_cast<int>(page.items(u"nombre").size());
    }
    EXPECT_EQ(entrants, 40) << "each entrant once";

    // Printed, the second page reads as the first does above its rows.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("serie.pdf");
    ASSERT_TRUE(platform::report::writePdf(record, pdf, &error)) << error.toStdString();
    const QStringList pages = report_fixture::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    QString missing;
    EXPECT_TRUE(report_fixture::inOrder(pages[1],
                                        {"Torneo Nacional", "100 Mayores F Serie_10",
                                         "Apellido y Nombre", "Marca", "Puesto", "Atleta"},
                                        &missing))
        << missing.toStdString() << "\n"
        << pages[1].toStdString();
}
