// "Generar" run through the heats window with a recording printer: which heats are
// built, laned and printed, in which order.
#include "WindowFixture.h"
#include "heats/FormOpcSer.h"
#include "sheets/ReportData.h"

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
    // Three heats of `perHeat` in the 100 (or `e`), their places typed, and an empty final.
    static void threeHeats(int perHeat, const HeatEvent& e = hundred())
    {
        for (int h = 0; h < 3; ++h) {
            const QString round = QString("Serie_%1").arg(h + 1);
            eventRow(e, round);
            for (int i = 1; i <= perHeat; ++i) {
                const int n = h * perHeat + i;
                enter(e, round, QString("W%1").arg(n, 2, 10, QChar('0')), "12.00",
                      QString("11.%1").arg(40 + n), QString("0%1").arg(i));
            }
        }
        eventRow(e, "Final_A");
    }
    QStringList printed;
};

// The heats window with its steps recorded, in the order the driver runs them, in the
// same log as the printed sheets.
class RecordingWindow : public FormOpcSer {
public:
    RecordingWindow(FormRes& r, QStringList& log) : FormOpcSer(r), m_log(log), m_results(r) {}

    bool Rut_Tot_Ser_Tot_Par() override
    {
        const bool ok = FormOpcSer::Rut_Tot_Ser_Tot_Par();
        m_log << "TotSer " + TotSer;
        return ok;
    }
    bool Rut_Cre_Ser() override
    {
        m_log << "Cre_Ser " + TotSer;
        return FormOpcSer::Rut_Cre_Ser();
    }
    bool Rut_Col_And() override
    {
        const bool ok = FormOpcSer::Rut_Col_And();
        m_log << "Col_And " + m_results.List_Ser->currentText();
        return ok;
    }
    bool Rut_Pas_Sig_Ron() override
    {
        m_log << "Pas_Sig_Ron";
        return FormOpcSer::Rut_Pas_Sig_Ron();
    }
    void Rut_Rep() override
    {
        m_log << "Rep " + TotSer;
        FormOpcSer::Rut_Rep();
    }

private:
    QStringList& m_log;
    FormRes& m_results;
};

} // namespace

// Every way through "Generar": which steps run, which heats' sheets are printed, in order.
TEST_F(DriverTest, RunSequences)
{
    const auto relayTeams = [] {
        const HeatEvent relay = event("Posta 4x100", "Posta", "Electronico");
        eventRow(relay, "Final_A");
        for (const char* first : {"W01", "W02", "W03"})
            exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, "
                 "id_atl_4, Nombre, mejor_marca) VALUES (?, ?, ?, 'A2', 'A3', 'A4', ?, '48.00')",
                 {relay.key("Final_A"), testing_support::T, first, QString("/") + first});
    };
    const struct {
        const char* name;
        std::function<void()> rows;
        const char* eventName;
        const char* heat;
        std::function<void(FormOpcSer&)> choose;
        QStringList sequence;
    } runs[] = {
        {"by hand, lanes ticked",
         [] { field(hundred(), "Final_A", 4); },
         "100",
         "Final_A",
         [](FormOpcSer& w) { w.ColAnd->setChecked(true); },
         {"Col_And Final_A", "print Final_A VELOCIDAD"}},
        {"by hand, lanes not ticked",
         [] { field(hundred(), "Final_A", 4); },
         "100",
         "Final_A",
         [](FormOpcSer&) {},
         {"print Final_A VELOCIDAD"}},
        {"by hand, lanes ticked but not offered",
         [] { field(event("1500", "VELOCIDAD", "Electronico"), "Final_A", 4); },
         "1500",
         "Final_A",
         [](FormOpcSer& w) { w.ColAnd->setChecked(true); },
         {"print Final_A VELOCIDAD"}},
        {"by hand, a jump",
         [] { field(event("Alto", "SALTO"), "Final_A", 3); },
         "Alto",
         "Final_A",
         [](FormOpcSer&) {},
         {"print Final_A SALTO"}},
        {"by hand, a relay with lanes",
         relayTeams,
         "Posta 4x100",
         "Final_A",
         [](FormOpcSer& w) { w.ColAnd->setChecked(true); },
         {"Col_And Final_A", "print Final_A Posta"}},
        {"by hand, a walk: no sheet",
         [] { field(event("Marcha", "Marcha"), "Final_A", 3); },
         "Marcha",
         "Final_A",
         [](FormOpcSer&) {},
         {}},
        {"one heat: printed by the run queued after",
         [] { field(hundred(), "Final_A", 4); },
         "100",
         "Final_A",
         [](FormOpcSer& w) { w.SegTie->click(); },
         {"TotSer 1", "Col_And Final_A", "Rep 1", "print Final_A VELOCIDAD"}},
        {"one heat laned by place: the print run keeps its lanes",
         [] { field(hundred(), "Final_A", 4); },
         "100",
         "Final_A",
         [](FormOpcSer& w) {
             w.ColAnd->setChecked(true);
             w.SegCab->click();
         },
         {"TotSer 1", "Col_And Final_A", "Rep 1", "print Final_A VELOCIDAD"}},
        {"two heats",
         [] { field(hundred(), "Final_A", 12); },
         "100",
         "Final_A",
         [](FormOpcSer& w) {
             w.ColAnd->setChecked(true);
             w.SegMar->click();
         },
         {"TotSer 2", "Cre_Ser 2", "Rep 2", "Col_And Serie_1", "print Serie_1 VELOCIDAD",
          "Col_And Serie_2", "print Serie_2 VELOCIDAD"}},
        {"next round, the final",
         [] { threeHeats(4); },
         "100",
         "Serie_2",
         [](FormOpcSer& w) { w.ColAnd->setChecked(true); },
         {"Pas_Sig_Ron", "Col_And Final_A", "Rep 1", "print Final_A VELOCIDAD"}},
        {"next round, semi-finals",
         [] { threeHeats(6); },
         "100",
         "Serie_1",
         [](FormOpcSer& w) {
             w.TextPue->setText("3");
             w.TextTiem->setText("4");
             w.OptionSemi->click();
         },
         {"Pas_Sig_Ron", "TotSer 2", "Cre_Ser 2", "Rep 2", "print Semi_1 VELOCIDAD",
          "print Semi_2 VELOCIDAD"}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        exec("DELETE FROM velocidad_medio_fondo_fondo");
        run.rows();
        QStringList log;
        registerHeatSheetPrinter([&](FormRes& r, const QString& type) {
            log << "print " + r.List_Ser->currentText() + " " + type;
        });
        FormRes r;
        open(r, run.eventName, run.heat);
        RecordingWindow w(r, log);
        w.load();
        run.choose(w);
        generate(w);
        EXPECT_EQ(log, run.sequence);
    }
}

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

TEST_F(DriverTest, LanesOfAHeatWithMarksAreLaidAgainOnlyWhenTheUserSaysSo)
{
    const HeatEvent e = hundred();
    field(e, "Final_A", 4);
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET Andanivel = 9 - rowid");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '12.50', puesto = '01' "
         "WHERE id_atl = 'W02'");
    const QStringList laid = lanes("Final_A");
    FormRes r;
    open(r, "100");
    FormOpcSer w(r);
    w.load();
    w.ColAnd->setChecked(true);
    // "Cancelar": the sheet is printed again with the lanes as they were.
    answerNext(false);
    generate(w);
    EXPECT_EQ(messages, QStringList{QString::fromUtf8("La Serie Final_A Ya Tiene Marcas De W02. ¿ "
                                                      "Desea Colocar Los Andariveles De Nuevo ?")})
        << "the heat's name as stored";
    EXPECT_EQ(lanes("Final_A"), laid);
    EXPECT_EQ(printed, QStringList{"Final_A VELOCIDAD"});

    answerNext(true);
    generate(w);
    EXPECT_EQ(lanes("Final_A"), (QStringList{"W01|3", "W02|4", "W03|5", "W04|6"}));
    EXPECT_EQ(printed, (QStringList{"Final_A VELOCIDAD", "Final_A VELOCIDAD"}));
    EXPECT_EQ(messages.size(), 2);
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
    threeHeats(4);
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
    threeHeats(6);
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

// A semi-final of one heat on an event without lanes is the "Final_A" the advance filled:
// the places its rows carry from the heats go once its sheet is printed, as with several.
TEST_F(DriverTest, OneSemiFinalWithoutLanesLosesTheCarriedPlacesToo)
{
    const HeatEvent e = event("1500", "VELOCIDAD", "Electronico");
    threeHeats(4, e);
    FormRes r;
    open(r, "1500", "Serie_1");
    FormOpcSer w(r);
    w.load();
    w.TextPue->setText("2");
    w.TextTiem->setText("1");
    w.OptionSemi->click();
    w.Num->setText("1");
    generate(w);
    EXPECT_EQ(printed, QStringList{"Final_A VELOCIDAD"});
    EXPECT_EQ(heat(e, "Final_A").size(), 7);
    EXPECT_EQ(heat(e, "Final_A", "puesto"), QStringList(7, "<null>"));
}

// Advance, distribution, advance: the places a round's rows carry from the round before
// seed it and lay its lanes, then go; its sheets list it by lane and it goes on by the
// places of its own results.
TEST_F(DriverTest, EachRoundGoesOnByItsOwnPlacesAndIsListedByLane)
{
    const HeatEvent e = hundred();
    threeHeats(6);
    // Each sheet printed: its heat and the lanes in the order the sheet lists them.
    QStringList sheetLanes;
    registerHeatSheetPrinter([&](FormRes& r, const QString&) {
        const QString round = r.List_Ser->currentText();
        QString error;
        const auto rows =
            sheets::readCommand(*sheets::reportCommand(u"Dat_Vel_x_Tor_Pru"), e.key(round), &error);
        ASSERT_TRUE(rows) << error.toStdString();
        QStringList listed;
        for (const auto& group : rows->children())
            for (const auto& entrant : group.children())
                listed << entrant.value(u"andanivel").toString();
        sheetLanes << round + ": " + listed.join(u' ');
    });
    const auto generateFrom = [&](const QString& round, const char* places, const char* marks,
                                  bool semiFinals) {
        FormRes r;
        open(r, "100", round);
        FormOpcSer w(r);
        w.load();
        w.ColAnd->setChecked(true);
        w.TextPue->setText(places);
        w.TextTiem->setText(marks);
        if (semiFinals)
            w.OptionSemi->click();
        generate(w);
    };
    const auto places = [&](const QString& round) { return heat(e, round, "puesto"); };

    generateFrom("Serie_1", "3", "4", true);
    EXPECT_EQ(sheetLanes, (QStringList{"Semi_1: 2 3 4 5 6 7 8", "Semi_2: 2 3 4 5 6 7"}));
    EXPECT_EQ(places("Semi_1") + places("Semi_2"), QStringList(13, "<null>"));

    // The semi-finals are run: the slowest of the heats are the fastest now. Their times
    // are typed, not yet placed: the advance asks for the places first.
    for (const char* round : {"Semi_1", "Semi_2"})
        for (const QString& athlete : heat(e, round)) {
            exec(QStringLiteral("UPDATE %1 SET marca = ? WHERE id_pru = ? AND id_atl = ?")
                     .arg(e.entryTable()),
                 {QString("10.%1").arg(70 - athlete.mid(1).toInt()), e.key(round), athlete});
        }
    const QStringList before = state();
    answerNext();
    generateFrom("Semi_1", "3", "2", false);
    // The command keeps its own casing inside the title-cased sentence.
    EXPECT_EQ(messages, QStringList{"Ordene Los Puestos De Semi_1, Semi_2 (Orden y puesto) Antes "
                                    "De Pasar A La Siguiente Ronda"});
    EXPECT_EQ(state(), before);

    {
        FormRes r;
        for (const char* round : {"Semi_1", "Semi_2"}) {
            open(r, "100", round);
            r.CmdOrd->trigger();
        }
    }
    EXPECT_EQ(heat(e, "Semi_1", "id_atl, puesto"),
              (QStringList{"W15|01", "W10|02", "W09|03", "W06|04", "W05|05", "W02|06", "W01|07"}));
    EXPECT_EQ(heat(e, "Semi_2", "id_atl, puesto"),
              (QStringList{"W14|01", "W13|02", "W08|03", "W07|04", "W04|05", "W03|06"}));
    sheetLanes.clear();
    generateFrom("Semi_1", "3", "2", false);
    // The first three of each semi-final, then W07 and W06 by time; the lanes by those
    // places, then by semi-final time.
    EXPECT_EQ(
        heat(e, "Final_A", "id_atl, Andanivel"),
        (QStringList{"W15|3", "W10|6", "W09|2", "W14|4", "W13|5", "W08|7", "W07|8", "W06|1"}));
    EXPECT_EQ(places("Final_A"), QStringList(8, "<null>"));
    EXPECT_EQ(sheetLanes, QStringList{"Final_A: 1 2 3 4 5 6 7 8"});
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
