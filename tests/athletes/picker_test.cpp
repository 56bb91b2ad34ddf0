// The athletes window as a picker, driven by a fake caller: relay composition (its rule
// and the window's state), the set-up of each caller mode, the single pick, the edit of
// an entry's athlete (mode 4) and of a relay team's members (mode 94), the close
// hand-back, and the licence gate of "Seleccionar Atleta".
#include "AthletesFixture.h"
#include "athletes/RelayComposition.h"
#include "support/LocalHttpServer.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>

using namespace athletes;
using namespace athletes_test;
using testing_support::LocalHttpServer;

namespace {

using Pick = RelayComposition::Pick;

// What the window handed to its caller, in order.
struct FakeCaller {
    // Read through the callback at the time of asking, so a test can change it and run the set-up
    // again on the same window.
    PickerCaller::Event event;
    std::optional<EditedEntry> entry;
    // Left empty, it means the replacement is accepted. With a text, the window shows that message
    // and the position keeps its member.
    std::optional<shell::FilledText> refusal; // mode 94's answer
    QStringList calls;
    PickedTeam team;
    PickedAthlete chosen;

    // The callbacks capture this object by pointer, so it must stay in place for as long as the
    // window may call them. The fixture holds it as a member for that reason.
    PickerCaller caller()
    {
        PickerCaller c;
        c.event = [this] { return event; };
        c.athleteChosen = [this](const PickedAthlete& a) {
            chosen = a;
            calls << "chosen " + a.key;
        };
        c.memberTaken = [this](const PickedAthlete& a) { calls << "member " + a.key; };
        c.teamComposed = [this](const PickedTeam& t) {
            team = t;
            calls << "team " + t.names;
        };
        c.editedEntry = [this] { return entry; };
        // The position counts from 1 while the buttons count from 0: a click on cmd_posta[2] is
        // recorded as "replace 3".
        c.replaceMember = [this](int position, const PickedAthlete& a) {
            calls << QStringLiteral("replace %1 %2").arg(position).arg(a.key);
            return refusal;
        };
        c.carry = [this](int kind, const QString& value, const QString& key) {
            calls << QStringLiteral("carry %1 %2 %3").arg(kind).arg(value, key);
        };
        return c;
    }
};

class Picker : public AthletesTest {
protected:
    void SetUp() override
    {
        AthletesTest::SetUp();
        insertAthlete("URU", "1", "Ana Uno");
        insertAthlete("URU", "2", "Berta Dos");
        insertAthlete("URU", "3", "Carla Tres");
        insertAthlete("URU", "4", "Dora Cuatro");
        insertAthlete("URU", "5", "Eva Cinco");
        // Gives the athletes different clubs, "C1" to "C5", so a test can tell whose codes were
        // handed over.
        execSql("UPDATE atleta SET Club = 'C' || Num_dni, sexo = 'F'");
    }

    // The window set up for `mode` with the fake caller, not shown.
    FormAtle& setUp(int mode)
    {
        // Mode and caller must both be in place before Rut_Carg_FormAtle runs, because the set-up
        // depends on the mode and asks the caller for its event or edited entry.
        shell::FormMen().AuxAtl = mode;
        FormAtle& w = formAtle();
        w.setCaller(fake.caller());
        w.Rut_Carg_FormAtle();
        return w;
    }
    // Finds the athlete by name and presses "Seleccionar Atleta".
    static void pick(FormAtle& w, const QString& name)
    {
        search(w, name);
        // A failed ASSERT leaves only this function: the click is skipped, so a wrong athlete is
        // not picked, but the calling test goes on.
        ASSERT_EQ(w.boxText(BoxName), name);
        w.CmdEle1->click();
    }
    static QStringList captions(const FormAtle& w)
    {
        QStringList out;
        // The window is not shown here, so isVisible() would be false for every button.
        // isVisibleTo() tells whether the button would appear if the window did.
        for (QPushButton* b : w.cmd_posta)
            out << (b->isVisibleTo(&w) ? b->text() : "-");
        return out;
    }
    static QStringList relayKeys()
    {
        QStringList out;
        // The keys are read from Clave[1] to Clave[8], so position 1 ends up at index 0 of the
        // returned list.
        for (int k = 1; k <= 8; ++k)
            out << shell::FormMen().Clave[k];
        return out;
    }

    FakeCaller fake;
};

} // namespace

TEST(RelayCompositionRule, FillsRefusesRepeatsAndGoesOnAtTheNextEmptyPosition)
{
    RelayComposition c;
    c.start(4);
    EXPECT_EQ(c.position(), 1);
    EXPECT_EQ(c.take("A", "Ana"), Pick::Taken);
    EXPECT_EQ(c.take("B", "Berta"), Pick::Taken);
    EXPECT_EQ(c.take("A", "Ana"), Pick::Repeat) << "already in position 1";
    EXPECT_EQ(c.position(), 3);
    EXPECT_EQ(c.take("C", "Carla"), Pick::Taken);

    // Back to position 2: the athlete of position 3 is refused there, another replaces B.
    c.choosePosition(2);
    EXPECT_EQ(c.take("C", "Carla"), Pick::Repeat);
    EXPECT_EQ(c.take("B", "Berta"), Pick::Taken) << "his own position again changes nothing";
    // Taking B again moved the position on to 4, the next empty one. Without choosing 2 again, Eva
    // would fill position 4 and complete the team.
    c.choosePosition(2);
    EXPECT_EQ(c.take("E", "Eva"), Pick::Taken);
    EXPECT_EQ(c.position(), 4) << "the next empty position after 2";
    // A slash comes before each position's name, filled or not, so the empty fourth position shows
    // as a trailing slash.
    EXPECT_EQ(c.namesText(), "/Ana/Eva/Carla/");
    EXPECT_EQ(c.take("D", "Dora"), Pick::Completed);
    // The array has eight places whatever the team's size. Those past the fourth stay as empty
    // strings.
    EXPECT_EQ(c.keys(), (std::array<QString, 8>{"A", "E", "C", "D"}));
    EXPECT_EQ(c.namesText(), "/Ana/Eva/Carla/Dora");
    // One past the team's size is the position of a complete team, 4 + 1 here.
    EXPECT_EQ(c.position(), 5);
    EXPECT_EQ(c.take("F", "F"), Pick::Ignored) << "complete: nothing more is taken";
    EXPECT_FALSE(c.inProgress());
}

TEST(RelayCompositionRule, PositionsOutsideTheTeamAndEventsWithoutSizeTakeNothing)
{
    RelayComposition c;
    c.start(4);
    c.choosePosition(4); // the last position first: the team is not complete yet
    EXPECT_EQ(c.take("D", "Dora"), Pick::Taken);
    EXPECT_EQ(c.position(), 1) << "round to the first empty position";
    // Position 5 is outside a team of four. The pick is ignored, not moved to an empty position,
    // and the team stays open with only D in it.
    c.choosePosition(5);
    EXPECT_EQ(c.take("A", "Ana"), Pick::Ignored);
    EXPECT_TRUE(c.inProgress());

    c.start(0); // "Posta combinada": no size
    EXPECT_EQ(c.take("A", "Ana"), Pick::Ignored);
    // Starting again also drops the key of D, taken by the previous team.
    EXPECT_EQ(c.keys(), (std::array<QString, 8>{}));
    c.start(6);
    EXPECT_EQ(c.namesText(), "//////") << "six empty segments";
    EXPECT_EQ(positionCaption(3, true), "Atl.3*");
    EXPECT_EQ(positionCaption(8, false), "Atl.8");
}

TEST_F(Picker, ComposesATeamOfFourAndHandsItOverOnceEveryPositionIsFilled)
{
    fake.event = {true, 4};
    // A leftover key in a position that a team of four does not use: the set-up has to clear all
    // eight, not just the first four.
    shell::FormMen().Clave[7] = "OLD";
    FormAtle& w = setUp(2);
    EXPECT_EQ(captions(w), (QStringList{"Atl.1", "Atl.2", "Atl.3", "Atl.4", "-", "-", "-", "-"}));
    // QStringList(8) is a list of eight null strings, and Qt compares a null string as equal to an
    // empty one.
    EXPECT_EQ(relayKeys(), QStringList(8)) << "a relay starts from an empty team";
    EXPECT_EQ(w.ContAtl(), 1);
    EXPECT_FALSE(w.CmdEle1->isHidden());
    EXPECT_EQ(w.Ficha->currentIndex(), 1);

    pick(w, "Ana Uno");
    pick(w, "Berta Dos");
    EXPECT_EQ(captions(w), (QStringList{"Atl.1*", "Atl.2*", "Atl.3", "Atl.4", "-", "-", "-", "-"}));
    EXPECT_EQ(w.windowTitle(), "/Ana Uno/Berta Dos//");
    // The answer is set up before the pick because the message comes up during the click itself.
    answerNext();
    pick(w, "Ana Uno");
    EXPECT_EQ(messages, QStringList{shown("El atleta ya se encuentra en el equipo de Posta")});
    EXPECT_EQ(w.ContAtl(), 3) << "a repeat changes nothing";
    pick(w, "Carla Tres");
    EXPECT_EQ(w.result(), 0) << "not handed over before the fourth";
    pick(w, "Dora Cuatro");

    EXPECT_EQ(fake.calls,
              (QStringList{"member URU-1", "member URU-2", "member URU-3", "member URU-4",
                           "team /Ana Uno/Berta Dos/Carla Tres/Dora Cuatro"}));
    EXPECT_EQ(fake.team.members, (std::array<QString, 8>{"URU-1", "URU-2", "URU-3", "URU-4"}));
    EXPECT_EQ(fake.team.last.club, "C4") << "the team takes the codes of the last athlete";
    EXPECT_EQ(relayKeys(), (QStringList{"URU-1", "URU-2", "URU-3", "URU-4", "", "", "", ""}));
    EXPECT_EQ(w.result(), QDialog::Accepted) << "handed over: the caller's show ends";
    EXPECT_EQ(w.ContAtl(), 5);
    pick(w, "Eva Cinco");
    // Still the four members and the one team from before. Eva adds neither a member call nor a
    // second hand-over.
    EXPECT_EQ(fake.calls.size(), 5) << "a complete team takes nobody";
}

TEST_F(Picker, EachSetUpShowsOnlyTheTeamsButtonsAndStartsAnEmptyTeam)
{
    fake.event = {true, 8};
    FormAtle& w = setUp(1);
    pick(w, "Ana Uno");
    pick(w, "Berta Dos");
    EXPECT_EQ(captions(w).count("-"), 0);

    fake.event = {true, 5};
    // The same window is set up again without being unloaded, with two members already taken, so
    // whatever the set-up fails to reset would show up here.
    w.Rut_Carg_FormAtle();
    EXPECT_EQ(captions(w),
              (QStringList{"Atl.1", "Atl.2", "Atl.3", "Atl.4", "Atl.5", "-", "-", "-"}));
    EXPECT_EQ(relayKeys(), QStringList(8));
    EXPECT_EQ(w.composition().namesText(), "/////") << "no names held from the last team";

    fake.event = {false, 0};
    w.Rut_Carg_FormAtle();
    EXPECT_EQ(captions(w), QStringList(8, "-"));
    EXPECT_EQ(w.ContAtl(), 0);
    fake.event = {true, 0}; // a relay whose name gives no size
    w.Rut_Carg_FormAtle();
    pick(w, "Ana Uno");
    // The calls are not cleared between set-ups, so the last one is still Berta's from the team of
    // eight. A pick that was taken would have added "member URU-1" after it.
    EXPECT_TRUE(fake.calls.endsWith("member URU-2")) << "nothing taken, silently";
    EXPECT_EQ(relayKeys(), QStringList(8));
}

TEST_F(Picker, AClosedPickerLeavesNoMemberKeysAndTheCallerNoTeam)
{
    fake.event = {true, 4};
    // Registered before openPicker because the picks have to happen while that call is running.
    // The value returned here stands as the outcome of the window's show.
    seams.onNext<FormAtle>([](FormAtle& w) {
        pick(w, "Ana Uno");
        pick(w, "Berta Dos");
        EXPECT_EQ(relayKeys().mid(0, 2), (QStringList{"URU-1", "URU-2"}));
        w.reject();
        return w.result();
    });
    EXPECT_FALSE(openPicker(1, fake.caller()));
    // The two keys were already written while picking, so closing has to clear them. Otherwise
    // half a team would remain for whoever reads Clave next.
    EXPECT_EQ(relayKeys(), QStringList(8));
    EXPECT_FALSE(fake.calls.join(",").contains("team"));
    EXPECT_FALSE(isFormAtleLoaded()) << "closed by the user: unloaded";
}

TEST_F(Picker, ASinglePickHandsTheAthleteOverAndOnlyHidesTheWindow)
{
    // Different values in each column, so that two fields swapped in the hand-over would fail the
    // comparison below.
    execSql("UPDATE atleta SET Dia = '7', Mes = '3', asociacion = 'AS', federacionpro = 'FP', "
            "federacionnac = 'FN' WHERE Num_dni = '3'");
    int closedHandBacks = 0;
    EntriesLink link;
    link.pickerClosed = [&closedHandBacks] { ++closedHandBacks; };
    registerEntriesLink(link);
    seams.onNext<FormAtle>([this](FormAtle& w) {
        answerNext();
        w.CmdEle1->click(); // nobody in the list
        EXPECT_EQ(messages, QStringList{shown("Debe seleccionar un Atleta")});
        // The menu action and the button differ on an empty list: the button has already added its
        // message, and the count staying at 1 shows the menu adds none.
        w.CmdEle->trigger(); // the menu says nothing on an empty list
        EXPECT_EQ(messages.size(), 1);
        pick(w, "Carla Tres");
        return w.result();
    });
    EXPECT_TRUE(openPicker(1, fake.caller()));
    EXPECT_EQ(fake.calls, QStringList{"chosen URU-3"});
    const PickedAthlete& a = fake.chosen;
    EXPECT_EQ((QStringList{a.key, a.name, a.day, a.month, a.year, a.sex, a.club, a.asociacion,
                           a.federacionpro, a.federacionnac}),
              (QStringList{"URU-3", "Carla Tres", "7", "3", "1990", "F", "C3", "AS", "FP", "FN"}));
    EXPECT_TRUE(isFormAtleLoaded()) << "a pick hides the window";
    EXPECT_EQ(closedHandBacks, 0) << "the hand-back waits for the close";
    // Unloading is what triggers pickerClosed. The pick alone left the counter at 0.
    unloadFormAtle();
    EXPECT_EQ(closedHandBacks, 1);
}

TEST_F(Picker, EntryEditShowsTheEntrysAthleteAndBibAndCarriesWhatChanges)
{
    // The entry gives the athlete's key, then the bib, then the relay members, which stay empty
    // for a single athlete.
    fake.entry = EditedEntry{"URU-2", "17", {}};
    FormAtle& w = setUp(4);
    // Five athletes are stored, but the list is narrowed to the one in the entry.
    EXPECT_EQ(w.list().RecordCount(), 1);
    EXPECT_EQ(w.boxText(BoxName), "Berta Dos");
    EXPECT_EQ(w.NumComp->text(), "17");
    EXPECT_FALSE(w.NumComp->isHidden());
    EXPECT_TRUE(w.CmdEle1->isHidden());
    // With the search, the table and the query button disabled, the user cannot move to another
    // athlete while the entry is being edited.
    for (QWidget* off : {static_cast<QWidget*>(w.txtBus), static_cast<QWidget*>(w.Tabla),
                         static_cast<QWidget*>(w.CmdCons)})
        EXPECT_FALSE(off->isEnabled());

    w.Rut_Mod_Atleta();
    w.CmdCan_Click();
    EXPECT_FALSE(w.txtBus->isEnabled()) << "back from editing, still on the entry's athlete";

    w.NumComp->setText("21");
    w.CmdNumAtl->click();
    w.Rut_Mod_Atleta();
    w.setBoxText(BoxClub, "nuevo");
    // The double click carries the box's value to the entry as kind 31. The text set as "nuevo"
    // arrives in capitals.
    QTest::mouseDClick(w.text[BoxClub], Qt::LeftButton);
    EXPECT_EQ(fake.calls, (QStringList{"carry 10 21 URU-2", "carry 31 NUEVO URU-2"}));
}

TEST_F(Picker, TeamEditReplacesTheChosenPositionAndStaysOpen)
{
    fake.event = {true, 4};
    fake.entry = EditedEntry{{}, {}, {"URU-1", "URU-2", "URU-3", "URU-4"}};
    FormAtle& w = setUp(94);
    QStringList tips;
    for (QPushButton* b : w.cmd_posta)
        tips << b->toolTip();
    // The entry holds only keys; the tooltips show the names found for them, and positions without
    // a member stay blank.
    EXPECT_EQ(tips,
              (QStringList{"Ana Uno", "Berta Dos", "Carla Tres", "Dora Cuatro", "", "", "", ""}));
    EXPECT_EQ(w.ContAtl(), 1);

    w.cmd_posta[2]->click();
    pick(w, "Eva Cinco");
    EXPECT_EQ(w.cmd_posta[2]->toolTip(), "Eva Cinco");
    // Set only now, so that the replacement at position 3 was accepted and the next one is
    // refused.
    fake.refusal = shell::FilledText("El atleta ya se encuentra en el equipo de Posta");
    w.cmd_posta[0]->click();
    answerNext();
    pick(w, "Berta Dos");
    // Berta already holds position 2, yet the window still passes her on: in this mode the refusal
    // of a repeat comes from the caller.
    EXPECT_EQ(fake.calls, (QStringList{"replace 3 URU-5", "replace 1 URU-2"}));
    EXPECT_EQ(messages, QStringList{shown(fake.refusal->key)});
    EXPECT_EQ(w.cmd_posta[0]->toolTip(), "Ana Uno") << "refused: the position keeps its member";
    EXPECT_EQ(w.result(), 0) << "the window stays open";
    EXPECT_EQ(relayKeys(), QStringList(8)) << "no team is composed";
}

TEST_F(Picker, WithoutALicenceAddressNobodyIsHeldBackAndWithOneTheGateHolds)
{
    insertAthlete("ARG", "9", "Zulema Nueve");
    fake.event = {false, 0};
    FormAtle& w = setUp(1);
    search(w, "Zulema");
    EXPECT_TRUE(w.CmdEle1->isEnabled());
    EXPECT_EQ(w.label_estado_api->text(), kNotChecked);

    // Nothing listens on a closed port, so the check fails to connect without needing a real
    // service. The address has to be set before the click that starts the check.
    shell::setSetting("licencias/url",
                      QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort()));
    w.cmdEstadoLicencia->click();
    settle(w);
    // The same athlete could be picked before the address was set. A failed connection counts as
    // no licence, not as an unchecked one.
    EXPECT_FALSE(w.CmdEle1->isEnabled()) << "an unreachable service gives no licence";
    EXPECT_EQ(w.label_estado_api->text(), kNoConnection);
}
