// The heat sheets as the program prints them: "Planillas" and "Generar" with the real
// printer, the sheet shown in the preview window, a sheet that cannot be printed, and
// "Planilla en blanco".
#include "WindowFixture.h"
#include "heats/FormOpcSer.h"
#include "heats/Register.h"
#include "platform/report/PreviewWindow.h"
#include "results/ResultsState.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace heats;
using platform::report::PreviewWindow;
using results::FormRes;

namespace {

class HeatSheetPrintTest : public testing_support::HeatWindowTest {
protected:
    void SetUp() override
    {
        HeatWindowTest::SetUp();
        registerWindows();
        exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CLU', 'Club Uno'), ('CDO', 'Club Dos')");
    }

    // Records each sheet the preview window shows: its title, then the athletes' names in
    // the order printed.
    void recordNextSheet()
    {
        seams.onNext<PreviewWindow>([this](PreviewWindow& w) {
            QStringList names;
            for (const auto* name : w.record().pages.at(0).items(u"nombre"))
                names << name->text;
            QString teams;
            for (const auto* line : w.record().pages.at(0).items(u"EQUIPO"))
                teams = line->text;
            sheets << w.windowTitle() + " | " + w.record().pages.at(0).items(u"titulo")[0]->text +
                          " | " + names.join(", ") + " |" + teams;
            return int(QDialog::Rejected);
        });
    }

    QStringList sheets;
};

} // namespace

TEST_F(HeatSheetPrintTest, PlanillasThenGenerarPrintsEachHeatInLaneOrder)
{
    const HeatEvent e = hundred();
    eventRow(e, "Final_A");
    for (int i = 1; i <= 12; ++i)
        enter(e, "Final_A", QString("W%1").arg(i, 2, 10, QChar('0')),
              QString("12.%1").arg(i, 2, 10, QChar('0')), {}, {}, i % 3 ? "CLU" : "CDO");
    FormRes r;
    open(r, "100");
    ASSERT_TRUE(r.CmdRep->isEnabled());
    seams.onNext<FormOpcSer>([](FormOpcSer& w) {
        EXPECT_TRUE(w.Cmdgen1->isEnabled());
        w.ColAnd->setChecked(true);
        w.SegMar->click();
        w.Cmdgen1->trigger();
        return int(QDialog::Rejected);
    });
    recordNextSheet();
    recordNextSheet();
    r.CmdRep->trigger();
    // The line of teams in the order their athletes come in the grid.
    EXPECT_EQ(results::FormResVars().ListaEquipo, " | CLU-Club Uno | CDO-Club Dos");
    // Each heat's sheet is titled by its heat, counts its entrants and lists them by lane
    // (Serie_1: W09 in lane 2, W01 in 3, W04 in 4, W05 in 5, W08 in 6, W12 in 7).
    const QString teams = " | CLU-Club Uno | CDO-Club Dos";
    EXPECT_EQ(sheets, (QStringList{" Mayores-F-100-Electronico-Serie_1 |  Mayores-F-100-"
                                   "Electronico-Serie_1 Total de Atletas  6 | "
                                   "W09, W01, W04, W05, W08, W12 |" +
                                       teams,
                                   " Mayores-F-100-Electronico-Serie_2 |  Mayores-F-100-"
                                   "Electronico-Serie_2 Total de Atletas  6 | "
                                   "W10, W02, W03, W06, W07, W11 |" +
                                       teams}));
}

TEST_F(HeatSheetPrintTest, ASheetThatCannotBePrintedIsReportedAndTheNextHeatFollows)
{
    // The jumps' sheet is still to come: each heat says so, and the run goes through both.
    const HeatEvent alto = event("Alto", "SALTO");
    field(alto, "Final_A", 6);
    FormRes r;
    open(r, "Alto");
    FormOpcSer w(r);
    w.load();
    w.Num->setText("2");
    w.SegMar->click();
    answerNext();
    answerNext();
    w.Cmdgen1->trigger();
    QTest::qWait(10);
    EXPECT_EQ(heat(alto, "Serie_1").size() + heat(alto, "Serie_2").size(), 6);
    EXPECT_EQ(messages,
              (QStringList{shown("No se pudo imprimir la planilla de Mayores-F-Alto-Serie_1. La "
                                 "planilla Rep_Sal todavía no existe."),
                           shown("No se pudo imprimir la planilla de Mayores-F-Alto-Serie_2. La "
                                 "planilla Rep_Sal todavía no existe.")}));
    EXPECT_EQ(seams.shownWindows, (QStringList{"shell::FormAten", "shell::FormAten"}));
}

TEST_F(HeatSheetPrintTest, PlanillaEnBlancoShowsTheBlankTrackSheet)
{
    field(hundred(), "Final_A", 3);
    FormRes r;
    open(r, "100");
    ASSERT_TRUE(r.planiblanco->isEnabled());
    seams.onNext<PreviewWindow>([this](PreviewWindow& w) {
        const auto& page = w.record().pages.at(0);
        sheets << page.items(u"titulo")[0]->text;
        for (const auto* name : page.items(u"nombre"))
            sheets << (name->hidden ? "hidden" : name->text);
        return int(QDialog::Rejected);
    });
    r.planiblanco->trigger();
    EXPECT_EQ(sheets, (QStringList{" Mayores-F-100-Electronico-Final_A Total de Atletas: 3",
                                   "hidden", "hidden", "hidden"}));

    // A jump's blank sheet is still to come.
    field(event("Largo", "SALTO"), "Final_A", 2);
    choose(r.List_pru, "Largo");
    answerNext();
    r.planiblanco->trigger();
    EXPECT_EQ(messages, QStringList{shown("La planilla Rep_Sal_Vie todavía no existe.")});

    // Without athletes nothing is printed.
    choose(r.List_pru, "100");
    choose(r.List_Ser, "Serie_1");
    answerNext();
    r.planiblanco->trigger();
    EXPECT_EQ(messages.last(), shown("No existen Atletas"));
    EXPECT_EQ(seams.shownWindows.count("platform::report::PreviewWindow"), 1);
}
