// "Generar" run through the heats window with a recording printer: which heats are
// built, laned and printed, in which order.
#include "WindowFixture.h"
#include "heats/FormOpcSer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace heats;
using results::FormRes;

namespace {

class DriverTest : public testing_support::HeatWindowTest {
protected:
    void SetUp() override
    {
        HeatWindowTest::SetUp();
        registerHeatSheetPrinter([this](FormRes& r, const QString& type) {
            printed << r.List_Ser->currentText() + " " + type;
        });
    }
    // Runs "Generar" and then what it left queued.
    static void generate(FormOpcSer& w)
    {
        w.Cmdgen1->trigger();
        QTest::qWait(10);
    }
    static QStringList lanes(const QString& round)
    {
        return heat(hundred(), round, "id_atl, Andanivel");
    }
    QStringList printed;
};

} // namespace

TEST_F(DriverTest, SeedingBuildsLanesAndPrintsEveryHeat)
{
    field(hundred(), "Final_A", 12); // W01 12.01 is the best
    FormRes r;
    open(r, "100");
    FormOpcSer w(r);
    w.load();
    w.ColAnd->setChecked(true);
    w.SegMar->click();
    generate(w);
    EXPECT_EQ(w.TotSer, "2");
    EXPECT_EQ(printed, (QStringList{"Serie_1 VELOCIDAD", "Serie_2 VELOCIDAD"}));
    // Weakest first, in a serpentine: W12 W11 | W10 W09 | W08 W07 | ...; then the lanes
    // of the 100 by declared mark.
    EXPECT_EQ(lanes("Serie_1"),
              (QStringList{"W12|7", "W09|2", "W08|6", "W05|5", "W04|4", "W01|3"}));
    EXPECT_EQ(lanes("Serie_2"),
              (QStringList{"W11|7", "W10|2", "W07|6", "W06|5", "W03|4", "W02|3"}));
    EXPECT_TRUE(w.ForMa->isChecked());
    EXPECT_FALSE(w.SegMar->isChecked());
}

TEST_F(DriverTest, OneHeatIsLanedAndPrintedOnceTheRunHasReturned)
{
    field(hundred(), "Final_A", 4);
    FormRes r;
    open(r, "100");
    FormOpcSer w(r);
    w.load();
    w.SegTie->click();
    w.Cmdgen1->trigger();
    EXPECT_EQ(printed, QStringList{}) << "printed after the command has returned";
    EXPECT_EQ(lanes("Final_A"), (QStringList{"W01|3", "W02|4", "W03|5", "W04|6"}))
        << "one heat gets its lanes, \"Colocar andariveles\" or not";
    QTest::qWait(10);
    EXPECT_EQ(printed, QStringList{"Final_A VELOCIDAD"});
    EXPECT_EQ(heat(hundred(), "Serie_1"), QStringList{});
}

TEST_F(DriverTest, TheFinalGetsItsLanesByPlaceOnce)
{
    const HeatEvent e = hundred();
    for (int h = 0; h < 3; ++h) {
        eventRow(e, QString("Serie_%1").arg(h + 1));
        for (int i = 1; i <= 4; ++i) {
            const int n = h * 4 + i;
            enter(e, QString("Serie_%1").arg(h + 1), QString("W%1").arg(n, 2, 10, QChar('0')),
                  "12.00", QString("11.%1").arg(40 + n), QString("0%1").arg(i));
        }
    }
    eventRow(e, "Final_A");
    FormRes r;
    open(r, "100", "Serie_2");
    FormOpcSer w(r);
    w.load();
    ASSERT_EQ(w.TextPue->text() + "/" + w.TextTiem->text(), "2/2");
    w.ColAnd->setChecked(true);
    generate(w);
    EXPECT_EQ(w.TotSerFin, "Final_A");
    EXPECT_EQ(r.List_Ser->currentText(), "Final_A");
    EXPECT_EQ(printed, QStringList{"Final_A VELOCIDAD"});
    // Heat winners first (by their marks), then the seconds, then the two by mark ("99"),
    // and no second placing by declared mark when the sheet is printed.
    EXPECT_EQ(lanes("Final_A"), (QStringList{"W01|3", "W02|6", "W05|4", "W06|2", "W09|5", "W10|7",
                                             "W03|8", "W04|1"}));
    EXPECT_TRUE(w.CuaFinal->isEnabled());

    // The final has been run: it is emptied again only when the user says so.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '11.01' WHERE id_pru = ? AND "
         "id_atl = 'W01'",
         {e.key("Final_A")});
    const QStringList before = state();
    FormRes again;
    open(again, "100", "Serie_3");
    FormOpcSer rerun(again);
    rerun.load();
    answerNext(false);
    generate(rerun);
    EXPECT_EQ(messages,
              QStringList{shown("La Final_A ya tiene marcas de W01. ¿ Desea reemplazarla por los "
                                "clasificados ?")});
    EXPECT_EQ(state(), before);
}

TEST_F(DriverTest, SemiFinalsAreBuiltFromTheQualifiers)
{
    const HeatEvent e = hundred();
    for (int h = 0; h < 3; ++h) {
        eventRow(e, QString("Serie_%1").arg(h + 1));
        for (int i = 1; i <= 6; ++i) {
            const int n = h * 6 + i;
            enter(e, QString("Serie_%1").arg(h + 1), QString("W%1").arg(n, 2, 10, QChar('0')),
                  "12.00", QString("11.%1").arg(40 + n), QString("0%1").arg(i));
        }
    }
    FormRes r;
    open(r, "100", "Serie_1");
    FormOpcSer w(r);
    w.load();
    w.TextPue->setText("3");
    w.TextTiem->setText("4");
    w.OptionSemi->click();
    generate(w);
    EXPECT_EQ(heat(e, "Final_A").size(), 13);
    EXPECT_EQ(printed, (QStringList{"Semi_1 VELOCIDAD", "Semi_2 VELOCIDAD"}));
    EXPECT_EQ(heat(e, "Semi_1").size() + heat(e, "Semi_2").size(), 13);
    EXPECT_FALSE(w.CuaFinal->isEnabled());
}

TEST_F(DriverTest, ByHandTheHeatShownIsPrinted)
{
    const HeatEvent largo = event("Largo", "SALTO");
    field(largo, "Final_A", 3);
    FormRes r;
    open(r, "Largo");
    FormOpcSer w(r);
    w.load();
    generate(w);
    EXPECT_EQ(printed, QStringList{"Final_A SALTO VIENTO"});
}
