// "Armar Series" driven through its real widgets: its set-up by event and heat, its
// handlers and boxes, and how "Planillas" opens it.
#include "WindowFixture.h"
#include "heats/FormOpcSer.h"
#include "heats/Register.h"
#include "platform/report/PreviewWindow.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/MenuBars.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace heats;
using results::FormRes;
using testing_support::T;

namespace {

// Adds nothing to the base fixture; TEST_F takes the suite's name from the class, so these tests
// need one of their own.
class FormOpcSerTest : public testing_support::HeatWindowTest {};

} // namespace

TEST_F(FormOpcSerTest, EventsInLanesKeepTheLanesBox)
{
    for (const auto& [name, type] :
         {std::pair{"100", "VELOCIDAD"}, std::pair{"Posta 4x100", "Posta"},
          std::pair{"400 C/V", "OBSTACULO"}}) {
        SCOPED_TRACE(name);
        // Nothing is entered for the relay here, so the expectations below must hold without
        // entrants too.
        if (QString(type) != "Posta")
            field(event(name, type, "Electronico"), "Final_A", 3);
        FormRes r;
        open(r, name);
        FormOpcSer w(r);
        w.load();
        EXPECT_EQ(w.windowTitle(), "Armar Series");
        EXPECT_EQ(w.Anda->text(), "8");
        // The window is never shown in this test, so isVisible would be false for every control;
        // isVisibleTo tells what would appear if it were.
        EXPECT_TRUE(w.Anda->isVisibleTo(&w) && w.Anda->isEnabled());
        EXPECT_FALSE(w.Num->isVisibleTo(&w));
        EXPECT_TRUE(w.ColAnd->isVisibleTo(&w));
        EXPECT_TRUE(w.CheSort->isVisibleTo(&w));
        EXPECT_EQ(w.l2->text(), QString::fromUtf8("Nº de andariveles"));
        EXPECT_TRUE(w.ForMa->isChecked());
        EXPECT_FALSE(w.CuaFinal->isEnabled());
        EXPECT_FALSE(w.OptionFinal->isChecked() || w.OptionSemi->isChecked());
        EXPECT_TRUE(w.SegCab->isEnabled());
        EXPECT_EQ(w.TotSerFin, "Final_A");
        EXPECT_EQ(w.TotSer, "1");
    }
}

TEST_F(FormOpcSerTest, DistanceEventsProposeHeatsByEntrants)
{
    const HeatEvent fifteen = event("1500", "VELOCIDAD", "Electronico");
    eventRow(fifteen, "Final_A");
    int entered = 0;
    // The field grows from one step to the next, because entered outlives the loop body: going
    // from 12 to 20 inserts only X12 to X19. At 80 there is no proposal for the event and the box
    // falls back to 1.
    for (const auto& [entrants, heats] : {std::pair{12, "1"}, {20, "2"}, {30, "3"}, {80, "1"}}) {
        for (; entered < entrants; ++entered)
            exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor) "
                 "VALUES (?, ?, ?)",
                 {fifteen.key("Final_A"), QString("X%1").arg(entered), T});
        FormRes r;
        open(r, "1500");
        FormOpcSer w(r);
        w.load();
        EXPECT_EQ(w.Num->text(), heats) << entrants;
        EXPECT_EQ(w.TotPar, QString::number(entrants));
        EXPECT_TRUE(w.Num->isVisibleTo(&w));
        // The lanes box is emptied as well as hidden, so no lane count is left behind for an event
        // that is not run in lanes.
        EXPECT_FALSE(w.Anda->isVisibleTo(&w) || w.Anda->isEnabled());
        EXPECT_EQ(w.Anda->text(), "");
        EXPECT_FALSE(w.ColAnd->isVisibleTo(&w) || w.CheSort->isVisibleTo(&w));
        EXPECT_EQ(w.windowTitle(), "Series preliminares");
        EXPECT_EQ(w.l1->text(), QString::fromUtf8("Nº de series a crear"));
        EXPECT_EQ(w.l2->text(), QString::fromUtf8("Nº de series"));
        EXPECT_EQ(w.L4->title(), QString::fromUtf8("Clasificación"));
    }
}

TEST_F(FormOpcSerTest, FieldEventsOnAHeatCountTheGroupsOfTheRound)
{
    const HeatEvent largo = event("Largo", "SALTO");
    field(largo, "Serie_1", 4);
    // The numbering starts at 5, after the four athletes of the first group, so that nobody is
    // entered twice.
    field(largo, "Serie_2", 3, 5);
    FormRes r;
    open(r, "Largo", "Serie_1");
    FormOpcSer w(r);
    w.load();
    EXPECT_EQ(w.windowTitle(), "Series preliminares");
    // The box is hidden but still filled: it carries the count of groups although the user cannot
    // edit it.
    EXPECT_FALSE(w.Num->isVisibleTo(&w));
    EXPECT_EQ(w.Num->text(), "2") << "two groups hold athletes, whichever is shown";
    EXPECT_EQ(w.l1->text(), "");
    EXPECT_EQ(w.l2->text(), "");
    EXPECT_EQ(w.SegTie->text(), "Serie 1 y serie 2");
    EXPECT_FALSE(w.SegCab->isEnabled());
    EXPECT_TRUE(w.CuaFinal->isEnabled());
    EXPECT_TRUE(w.ForAut->isChecked());
    EXPECT_FALSE(w.L8->isEnabled());
    // A field event has no proposal of qualifiers, so both boxes stay blank instead of showing
    // zeros.
    EXPECT_EQ(w.TextPue->text(), "");
    EXPECT_EQ(w.TextTiem->text(), "");
}

TEST_F(FormOpcSerTest, OnAHeatOfARoundItProposesTheQualifiers)
{
    // Three heats hold athletes: the proposal of three heats, also opened on the first.
    const HeatEvent e = hundred();
    field(e, "Serie_1", 2);
    field(e, "Serie_2", 2, 3);
    // The gap in the numbering is deliberate: the heats that hold athletes are counted, three
    // here, where the highest number would give four.
    field(e, "Serie_4", 2, 5);
    FormRes r;
    open(r, "100", "Serie_1");
    FormOpcSer w(r);
    w.load();
    // Two from each of the three heats and two by mark fill the eight lanes of a final: 3 x 2 + 2.
    EXPECT_EQ(w.TextPue->text(), "2");
    EXPECT_EQ(w.TextTiem->text(), "2");
    EXPECT_TRUE(w.CuaFinal->isEnabled());
    EXPECT_TRUE(w.ForAut->isChecked());
    // Seeding applies to a field not yet split into heats; on a heat of a round the choice is how
    // many go on, so these buttons are neither offered nor ticked.
    for (QRadioButton* b : {w.SegMar, w.SegCab, w.SegSor, w.SegTie})
        EXPECT_FALSE(b->isEnabled() || b->isChecked()) << b->objectName().toStdString();
    EXPECT_TRUE(w.OptionFinal->isChecked());
    EXPECT_TRUE(w.OptionSemi->isEnabled());

    // Two semi-finals: the final alone follows them.
    field(e, "Semi_1", 2, 7);
    // Two semi-finals change the proposal to 3 and 2, which again makes eight: 2 x 3 + 2.
    field(e, "Semi_2", 2, 9);
    FormRes semis;
    open(semis, "100", "Semi_1");
    FormOpcSer after(semis);
    after.load();
    EXPECT_EQ(after.TextPue->text(), "3");
    EXPECT_EQ(after.TextTiem->text(), "2");
    EXPECT_TRUE(after.OptionFinal->isChecked());
    // The final stays ticked while disabled: it is the only way on from here, so there is nothing
    // to choose.
    EXPECT_FALSE(after.OptionFinal->isEnabled() || after.OptionSemi->isEnabled());
}

TEST_F(FormOpcSerTest, OptionsFollowEachOther)
{
    field(hundred(), "Final_A", 3);
    FormRes r;
    open(r, "100");
    FormOpcSer w(r);
    w.load();
    w.CheSort->click();
    w.CheSort->click();
    EXPECT_TRUE(w.ColAnd->isChecked()) << "ticking and unticking the draw ticks the lanes";
    EXPECT_FALSE(w.CheSort->isChecked());

    // Choosing a seeding switches the window to automatic, and going back to by hand clears it, so
    // the two groups cannot contradict each other.
    w.SegTie->click();
    EXPECT_TRUE(w.ForAut->isChecked());
    w.ForMa->click();
    EXPECT_FALSE(w.SegTie->isChecked());
    // Automatic without a seeding picks SegMar by itself.
    w.ForAut->click();
    EXPECT_TRUE(w.SegMar->isChecked());
    w.ForMa->click();
    // When that default is disabled, no other seeding takes its place and all four stay unticked.
    w.SegMar->setEnabled(false);
    w.ForAut->click();
    EXPECT_FALSE(w.SegMar->isChecked() || w.SegCab->isChecked() || w.SegSor->isChecked() ||
                 w.SegTie->isChecked());

    // "Generar" waits for the heat sheets.
    EXPECT_FALSE(w.Cmdgen1->isEnabled());
    // Whether the command is enabled is settled when the window is built: a new window sees the
    // printer even before load is called.
    registerHeatSheetPrinter([](FormRes&, const QString&) {});
    FormOpcSer printing(r);
    EXPECT_TRUE(printing.Cmdgen1->isEnabled());
}

TEST_F(FormOpcSerTest, GenerarIsTheFirstItemThatF10LightsAndEnterRuns)
{
    QStringList printed;
    // The printer has to be registered before the window is constructed, or "Generar" would be
    // disabled and F10 could not light it.
    registerHeatSheetPrinter([&printed](FormRes&, const QString& type) { printed << type; });
    field(hundred(), "Final_A", 4);
    FormRes r;
    open(r, "100");
    FormOpcSer w(r);
    w.load();
    testing_support::showActive(w);
    EXPECT_EQ(testing_support::menuLetterFaults(w), QStringList());
    w.SegTie->setFocus();
    // Space ticks the focused button as a user would, which also turns the window to automatic.
    testing_support::key(Qt::Key_Space);
    testing_support::key(Qt::Key_F10);
    // An assertion, since Enter would otherwise go to whatever holds the focus and the checks
    // after it would mean nothing.
    ASSERT_TRUE(testing_support::lit(w.Cmdgen1));
    testing_support::key(Qt::Key_Return);
    // The lanes are in the database as soon as the command returns, while the sheet is printed by
    // a queued run, hence the wait below.
    EXPECT_EQ(heat(hundred(), "Final_A", "id_atl, Andanivel"),
              (QStringList{"W01|3", "W02|4", "W03|5", "W04|6"}));
    EXPECT_TRUE(testing_support::eventually(
        [&printed] { return printed == QStringList{"VELOCIDAD"}; }, "the sheet printed"));
}

TEST_F(FormOpcSerTest, TheBoxesTakeDigitsAndRefuseWhatCannotBeBuilt)
{
    field(event("1500", "VELOCIDAD", "Electronico"), "Final_A", 3);
    field(hundred(), "Final_A", 3);
    FormRes r;
    open(r, "100");
    FormOpcSer w(r);
    w.load();
    w.show();
    QApplication::setActiveWindow(&w);
    // Focus moves only in an active window, and the checks of the boxes run when the focus leaves
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Anda->setFocus();
    w.Anda->selectAll();
    // The text is selected first so that typing replaces the 8; the letter is dropped and only the
    // 0 arrives.
    QTest::keyClicks(w.Anda, "a0");
    EXPECT_EQ(w.Anda->text(), "0");
    // The answer is lined up before the focus moves, because leaving the box is what brings up the
    // message.
    answerNext();
    w.inverso->setFocus();
    QTest::qWait(20);
    EXPECT_TRUE(testing_support::focusOn(w.Anda)) << "the focus stays in a refused box";
    // An empty box is refused with a message of its own, different from the one for zero.
    w.Anda->setText("");
    answerNext();
    w.inverso->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(messages, (QStringList{shown("El Nº de andariveles debe ser mayor que 0"),
                                     shown("Debe ingresar un Nº de andariveles")}));
    w.Anda->setText("8");
    w.Anda->setFocus();
    QTest::keyClick(w.Anda, Qt::Key_Return);
    EXPECT_TRUE(testing_support::focusAwayFrom(w.Anda)) << "Enter moves to the next control";
    // A valid number lets the focus go without a message, so the count stays at the two refusals.
    EXPECT_EQ(messages.size(), 2);

    // The event is changed in the same results window, and a second heats window is built to pick
    // it up, this time with the heats box in place of the lanes.
    choose(r.List_pru, "1500");
    FormOpcSer heats(r);
    heats.load();
    heats.show();
    QApplication::setActiveWindow(&heats);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&heats));
    heats.Num->setFocus();
    // Above the preliminary limit of 20, which applies although the heat shown is "Final_A", since
    // the field has not been split yet.
    heats.Num->setText("25");
    answerNext();
    heats.inverso->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(messages.last(), shown("El nº de series debe estar entre 1 y 20"));
    EXPECT_TRUE(testing_support::focusOn(heats.Num));
}

TEST_F(FormOpcSerTest, PlanillasOpensTheWindowForTheEventsWithHeats)
{
    registerWindows();
    field(hundred(), "Final_A", 3);
    const HeatEvent walk = event("Marcha", "Marcha", "Electronico");
    FormRes r;
    // The athletes are in "Final_A", so "Serie_2" is empty: the command is enabled, but it answers
    // with a message instead of opening the window.
    open(r, "100", "Serie_2");
    ASSERT_TRUE(r.CmdRep->isEnabled());
    answerNext();
    r.CmdRep->trigger();
    EXPECT_EQ(messages, QStringList{shown("No existen Atletas")});

    choose(r.List_Ser, "Final_A");
    QString heatShown;
    // The hook stands in for the user at the next heats window. The heat is copied out while the
    // window exists, and Rejected closes it without building anything.
    seams.onNext<FormOpcSer>([&](FormOpcSer& w) {
        heatShown = w.TotSerFin;
        return int(QDialog::Rejected);
    });
    r.CmdRep->trigger();
    EXPECT_EQ(heatShown, "Final_A");

    // A walk has no heats to build here: "Planillas" prints its result sheet.
    eventRow(walk, "Final_A");
    enter(walk, "Final_A", "W01", "50.00.0");
    exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CLU', 'Club Uno')");
    choose(r.List_pru, "Marcha");
    // The heats window opened above is already in this list; clearing it lets the check below
    // prove that the walk opens the preview alone.
    seams.shownWindows.clear();
    QStringList printed;
    seams.onNext<platform::report::PreviewWindow>([&](platform::report::PreviewWindow& w) {
        const auto& page = w.record().pages.at(0);
        // The texts are taken from the recorded first page, inside the hook, while the preview
        // still exists.
        printed << w.windowTitle() << page.items(u"titulo")[0]->text
                << page.items(u"nombre")[0]->text << page.items(u"EQUIPO")[0]->text;
        return int(QDialog::Rejected);
    });
    r.CmdRep->trigger();
    EXPECT_EQ(seams.shownWindows, QStringList{"platform::report::PreviewWindow"});
    const QString title = r.TitRes->text(); // the walk's distance, if any, is in it
    EXPECT_EQ(printed,
              (QStringList{title, title + " Total de Atletas  1", "W01", " | CLU-Club Uno"}));
}
