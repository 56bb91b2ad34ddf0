// The track sheets: the common set-up steps on their layouts, and the blank sheet's window.
#include "../platform/report/PdfText.h"
#include "SheetsFixture.h"
#include "platform/report/Painter.h"
#include "platform/report/PreviewWindow.h"
#include "sheets/BlankSheets.h"
#include "shell/ModuleState.h"
#include "support/ScriptedSeams.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sheets;
using namespace sheets_fixture;
using platform::report::DrawItem;
using platform::report::PageRecord;
using platform::report::Report;

namespace {

class TrackSheetTest : public SheetsTest {
protected:
    SheetValues heat1() const
    {
        SheetValues v;
        v.eventKey = kHeat1;
        v.eventTitle = "100 Mayores Femenino Serie_1";
        v.athletes = 3;
        v.comment = "Viento a favor";
        v.eventName = "100";
        v.teams = " | CA-Club Alfa | CB-Club Beta";
        v.logoFile = logo;
        v.teamLevel = TeamLevel::Club;
        return v;
    }

    Report open(const char* eventType)
    {
        QString error;
        std::optional<Report> report = openSheet(*sheetForEventType(eventType), &error);
        EXPECT_TRUE(report) << error.toStdString();
        return report ? *report : Report(platform::report::Layout());
    }
};

const DrawItem* one(const PageRecord& record, const char* name, size_t index = 0)
{
    const auto items = record.pages.at(0).items(QString::fromLatin1(name));
    return index < items.size() ? items[index] : nullptr;
}

} // namespace

TEST_F(TrackSheetTest, AnUnreadableLogoPrintsThePlaceholderAndSaysSo)
{
    SheetValues values = heat1();
    values.logoFile = db.baseFolder() + "no-esta.png";
    QString error;
    std::optional<Report> report = blankSheet("VELOCIDAD", values, &error);
    ASSERT_TRUE(report) << error.toStdString();
    const PageRecord record = report->layOut();
    EXPECT_EQ(one(record, "logo")->picture.size(), QSize(100, 75));
    EXPECT_EQ(record.notes, QStringList{"No se pudo leer el logo: " + values.logoFile});
}

TEST_F(TrackSheetTest, EveryRunStartsFromTheStoredLayout)
{
    SheetValues values = heat1();
    values.eventName = "Decathlon-100";
    ASSERT_TRUE(blankSheet("VELOCIDAD", values));
    const PageRecord fresh = [&] {
        Report report = open("VELOCIDAD");
        SheetSetUp(*sheetForEventType("VELOCIDAD"), report).bindAndOpen(kHeat1);
        return report.layOut();
    }();
    EXPECT_EQ(one(fresh, "puesto")->text, "Puesto");
    EXPECT_EQ(one(fresh, "titulo")->text, "TITULO");
    EXPECT_EQ(one(fresh, "logo")->picture.size(), QSize(100, 75));
    EXPECT_FALSE(one(fresh, "nombre")->hidden);
    EXPECT_EQ(one(fresh, "nombre")->text, "Ana Paz");
    EXPECT_EQ(fresh.title, "Reporte de la tabla Velocidad ");
}

TEST_F(TrackSheetTest, TheTeamLevelHidesTheCodesBelowIt)
{
    const struct {
        TeamLevel level;
        std::vector<bool> hidden; // Club, Aso, FedPro, FedNac
    } cases[] = {
        {TeamLevel::Club, {false, false, false, false}},
        {TeamLevel::Asociacion, {true, false, false, false}},
        {TeamLevel::FederacionProvincial, {true, true, false, false}},
        {TeamLevel::FederacionNacional, {true, true, true, false}},
        {TeamLevel::Other, {false, false, false, false}},
    };
    for (const char* type : {"VELOCIDAD", "OBSTACULO"}) {
        for (const auto& c : cases) {
            Report report = open(type);
            SheetSetUp setUp(*sheetForEventType(type), report);
            setUp.teamColumns(c.level).bindAndOpen(QString(type) == "VELOCIDAD" ? kHeat1
                                                                                : kHurdles);
            ASSERT_TRUE(setUp.ok()) << setUp.error().toStdString();
            const PageRecord record = report.layOut();
            std::vector<bool> hidden;
            for (const char* box : {"Club", "Aso", "FedPro", "FedNac"})
                hidden.push_back(one(record, box)->hidden);
            EXPECT_EQ(hidden, c.hidden) << type << " " << int(c.level);
        }
    }
}

TEST_F(TrackSheetTest, TheResultFormTitleIsTranslatedWithTwoBlanksBeforeTheCount)
{
    ASSERT_TRUE(testing_support::writeTranslations("Total de Atletas,Total Athletes,,\n"));
    shell::mod().Idioma_Actual = "Ingles";
    EXPECT_EQ(titleLine("100 Serie_1", 12, SheetForm::Result), "100 Serie_1 Total Athletes  12");
    EXPECT_EQ(titleLine("100 Serie_1", 0, SheetForm::Result), "100 Serie_1 Total Athletes  0");
    EXPECT_EQ(titleLine("100 Serie_1", 8, SheetForm::Blank), "100 Serie_1 Total de Atletas: 8");
    EXPECT_EQ(titleLine("X", -1, SheetForm::Blank), "X Total de Atletas:-1");
}

TEST_F(TrackSheetTest, ANameTheLayoutLacksStopsTheSetUp)
{
    Report report = open("VELOCIDAD");
    SheetSetUp setUp(*sheetForEventType("VELOCIDAD"), report);
    setUp.translate("PageHeader", {"Etiqueta24", "NoEsta"}).comment("no llega");
    EXPECT_FALSE(setUp.ok());
    EXPECT_EQ(setUp.error(), "La planilla Rep_Vel no tiene el control NoEsta en PageHeader.");
    EXPECT_EQ(report.control(u"Dat_Vel_x_Tor_Pru_Header", u"Comentario")->caption, "Comentario");

    SheetSetUp noSection(*sheetForEventType("VELOCIDAD"), report);
    noSection.translate("Cabecera", {"titulo"});
    EXPECT_EQ(noSection.error(), "La planilla Rep_Vel no tiene la sección Cabecera.");

    QString error;
    const EventSheet missing{"VELOCIDAD", "Nada", "Rep_Nada", "Dat_Vel_x_Tor_Pru"};
    EXPECT_FALSE(openSheet(missing, &error));
    EXPECT_EQ(error, "La planilla Rep_Nada todavía no existe.");
    EXPECT_FALSE(sheetForEventType("Velocidad")); // event types compare exactly
}

TEST_F(TrackSheetTest, TheHeatSheetPrintsItsEntrantsInLaneOrder)
{
    // The steps a heat sheet takes, on the sprint sheet of heat 1.
    Report report = open("VELOCIDAD");
    SheetValues v = heat1();
    SheetSetUp setUp(*sheetForEventType("VELOCIDAD"), report);
    setUp.translate("PageHeader", {"Etiqueta24", "Etiqueta26"})
        .logo(v.logoFile)
        .title(v.eventTitle, v.athletes, SheetForm::Result)
        .teams(v.teams)
        .comment(v.comment)
        .teamColumns(TeamLevel::Asociacion)
        .bindAndOpen(v.eventKey)
        .windowCaption(v.eventTitle)
        .printer();
    ASSERT_TRUE(setUp.ok()) << setUp.error().toStdString();

    QTemporaryDir dir;
    const QString file = dir.filePath("serie1.pdf");
    QString error;
    ASSERT_TRUE(platform::report::writePdf(report.layOut(), file, &error)) << error.toStdString();
    const QStringList pages = report_fixture::pdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    QString missing;
    EXPECT_TRUE(report_fixture::inOrder(pages[0],
                                        {"Pagina:",
                                         "1",
                                         "De",
                                         "1",
                                         "Torneo Nacional",
                                         "Desde El",
                                         "01/03/2026",
                                         "Hasta El",
                                         "02/03/2026",
                                         "En",
                                         "ARG",
                                         "Hora:",
                                         "10.30",
                                         "Fecha:",
                                         "01/03/2026",
                                         "100 Mayores Femenino Serie_1 Total de Atletas 3",
                                         "Temperatura:",
                                         "h.p.",
                                         "Viento a favor",
                                         "N°",
                                         "Apellido y Nombre",
                                         "Nacimiento",
                                         "Equipo",
                                         "And",
                                         "Marca",
                                         "Puesto",
                                         "11",
                                         "Ana Paz",
                                         "01",
                                         "/",
                                         "02",
                                         "/",
                                         "2005",
                                         "A1",
                                         "P1",
                                         "ARG",
                                         "3",
                                         "13",
                                         "Carla Gil",
                                         "9",
                                         "12",
                                         "Bea Ruiz",
                                         "10",
                                         "Juez Jefe de Llegada",
                                         "Juez Jefe De Cronometradores",
                                         "Arbitro",
                                         "Locución",
                                         "Premio",
                                         "Resultado",
                                         "| CA-Club Alfa | CB-Club Beta"},
                                        &missing))
        << missing.toStdString() << "\n"
        << pages[0].toStdString();
    // The club codes lie below the association level.
    EXPECT_FALSE(pages[0].contains(" CA ")) << pages[0].toStdString();
}

TEST_F(TrackSheetTest, TheBlankSheetIsShownInThePreviewWindow)
{
    testing_support::ScriptedSeams seams;
    QString title;
    seams.onNext<platform::report::PreviewWindow>([&](platform::report::PreviewWindow& w) {
        title = w.windowTitle();
        return QDialog::Rejected;
    });
    QString error;
    EXPECT_TRUE(printBlankSheet("OBSTACULO", heat1(), &error)) << error.toStdString();
    EXPECT_EQ(title, "100 Mayores Femenino Serie_1");

    // A sheet that cannot be set up shows nothing.
    EXPECT_FALSE(printBlankSheet("velocidad", heat1(), &error));
    EXPECT_EQ(seams.shownWindows.size(), 1);
}
