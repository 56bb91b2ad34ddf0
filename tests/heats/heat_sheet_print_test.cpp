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
    // The tournament row has lost a column the sheets print: each heat says so, and the
    // run goes through both.
    const HeatEvent alto = event("Alto", "SALTO");
    field(alto, "Final_A", 6);
    FormRes r;
    open(r, "Alto");
    FormOpcSer w(r);
    w.load();
    w.Num->setText("2");
    w.SegMar->click();
    exec("ALTER TABLE torneo DROP COLUMN fiscaliza");
    answerNext();
    answerNext();
    w.Cmdgen1->trigger();
    QTest::qWait(10);
    EXPECT_EQ(heat(alto, "Serie_1").size() + heat(alto, "Serie_2").size(), 6);
    ASSERT_EQ(messages.size(), 2);
    for (int n : {1, 2})
        EXPECT_TRUE(messages[n - 1].startsWith(
            QString("No Se Pudo Imprimir La Planilla De Mayores-F-Alto-Serie_%1. No se "
                    "pudieron leer los datos de la planilla Rep_Sal: ")
                .arg(n)))
            << messages[n - 1].toStdString();
    EXPECT_EQ(seams.shownWindows, (QStringList{"shell::FormAten", "shell::FormAten"}));
}

TEST_F(HeatSheetPrintTest, PlanillaEnBlancoShowsTheBlankSheetWithItsOwnTeams)
{
    const HeatEvent hundredMetres = hundred();
    eventRow(hundredMetres, "Final_A");
    for (int i = 1; i <= 3; ++i)
        enter(hundredMetres, "Final_A", QString("W0%1").arg(i), "12.00", {}, {}, "CLU");
    const HeatEvent largo = event("Largo", "SALTO");
    eventRow(largo, "Final_A");
    enter(largo, "Final_A", "W04", "6.10", {}, {}, "CDO");
    enter(largo, "Final_A", "W05", "6.20", {}, {}, "CDO");
    FormRes r;
    open(r, "100");
    ASSERT_TRUE(r.planiblanco->isEnabled());
    auto record = [this] {
        seams.onNext<PreviewWindow>([this](PreviewWindow& w) {
            const auto& page = w.record().pages.at(0);
            sheets << page.items(u"titulo")[0]->text;
            for (const auto* name : page.items(u"nombre"))
                sheets << (name->hidden ? "hidden" : name->text);
            sheets << page.items(u"EQUIPO")[0]->text;
            return int(QDialog::Rejected);
        });
    };
    record();
    r.planiblanco->trigger();
    EXPECT_EQ(sheets, (QStringList{" Mayores-F-100-Electronico-Final_A Total de Atletas: 3",
                                   "hidden", "hidden", "hidden", " | CLU-Club Uno"}));

    // "Planillas" on the 100 m leaves its teams in the results window; the long jump's blank
    // sheet still names its own.
    seams.onNext<FormOpcSer>([](FormOpcSer&) { return int(QDialog::Rejected); });
    r.CmdRep->trigger();
    EXPECT_EQ(results::FormResVars().ListaEquipo, " | CLU-Club Uno");
    choose(r.List_pru, "Largo");
    sheets.clear();
    record();
    r.planiblanco->trigger();
    EXPECT_EQ(sheets, (QStringList{" Mayores-F-Largo-Final_A Total de Atletas: 2", "hidden",
                                   "hidden", " | CDO-Club Dos"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // Without athletes nothing is printed.
    choose(r.List_pru, "100");
    choose(r.List_Ser, "Serie_1");
    answerNext();
    r.planiblanco->trigger();
    EXPECT_EQ(messages.last(), shown("No existen Atletas"));
    EXPECT_EQ(seams.shownWindows.count("platform::report::PreviewWindow"), 2);
}
