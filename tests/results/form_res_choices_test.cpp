// The results window's choices and what they store, driven through its real widgets:
// menus after each pick, the reload guard, event conditions and their write-back, entry
// formats, heights and weights, the sequence and combined-detail flags, a sub-event's
// timing and the attempt windows' launchers.
#include "FormResFixture.h"

#include "platform/db/DataControl.h"
#include "results/EventConditions.h"
#include "results/FormRes.h"
#include "results/ResultsState.h"
#include "shell/ModuleState.h"
#include "support/FocusWaits.h"
#include "support/SqlRows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace results;
using testing_support::choose;
using testing_support::FormResTest;
using testing_support::items;

namespace {

// Builds a small database through the fixture's helpers, opens a results window on it, works its
// widgets as a user would and compares both what the boxes show and what the tables hold. Rows and
// command registrations go in before the window is built or loaded, since loading reads the rows
// and the launchers depend on what is registered. Notices gather in the fixture's `messages`, and
// an answer is queued with `answerNext` before the step that raises one. The helpers below keep a
// missing row, a null and an empty text apart, so a check for "" cannot pass by accident.
class FormResChoicesTest : public FormResTest {
protected:
    // Gives the first value of a query as text, with a marker for each way of having none: "<no
    // row>" when nothing matched and "<null>" when the column is null. A plain "" therefore means
    // that an empty text was really stored.
    static QString text(const QString& sql, const QVariantList& params = {})
    {
        const auto value = platform::scalar(sql, params);
        return !value            ? QString("<no row>")
               : value->isNull() ? QString("<null>")
                                 : value->toString();
    }
    // Replaces a box's text as the user types it.
    static void type(QLineEdit* box, const QString& keys)
    {
        // Selecting first makes the first key replace the old text, and each key then passes
        // through the box's own filtering. With empty `keys` the old text would stay, merely
        // selected, so clearing a box takes a Backspace instead.
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
    // An empty command is enough to make its launcher available: the tests that use it look at
    // whether the menu entry is enabled, not at what it opens.
    static void registerNothing(const char* name)
    {
        registerResultsCommand(QString::fromLatin1(name), [](FormRes&) {});
    }
    // The window shown and active, so that focus moves as the user moves it.
    static void showActive(FormRes& w)
    {
        // The assertion below ends only this helper, not the test that called it; a test goes on
        // after a failed activation with its failure already recorded.
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

} // namespace

TEST_F(FormResChoicesTest, MenusAndDetailBoxFollowTheChosenEvent)
{
    // Registered before the window exists, so that a disabled entry below comes from the chosen
    // event and not from an absent command.
    for (const char* name : {"CmdIns", "CmdFin", "CmdConv", "CmdMar"})
        registerNothing(name);
    athlete("A1", "Ana", "1990");
    athlete("A2", "Bea", "1991");
    const QString decathlon = "T-Mayores-M-Decathlon";
    // The two rows disagree on purpose: "X" in the first and "-" in the second. Opening the event
    // must level them to the first, which the joined "XX" shows; rows already equal would prove
    // nothing.
    exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, detalle_combinada) VALUES "
         "(?, 'A1', 'T', 'X'), (?, 'A2', 'T', '-')",
         {decathlon, decathlon});
    const QString sub = "T-Mayores-M-Decathlon-100-Final_A";
    event("velocidad_medio_fondo_fondo", sub, "100");
    entry("velocidad_medio_fondo_fondo_tor_atl", sub, "A1", "11.02");
    entry("velocidad_medio_fondo_fondo_tor_atl", sub, "A2", "11.40");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puntos = CASE id_atl WHEN 'A1' THEN "
         "'850' ELSE '780' END");
    // Joined without a separator, the column gives one character per entry row, so two ticked rows
    // read "XX" and two unticked ones "--".
    const QString details =
        "SELECT group_concat(detalle_combinada, '') FROM combinadas_tor_atl WHERE id_pru = ?";

    tournaments::Tournament t = copa("");
    // The programme text is empty, so the events chosen below are offered because of this flag and
    // not because the tournament lists them.
    t.cargarTodasLasPruebas = true;
    t.juveniles = false;
    FormRes w;
    ASSERT_TRUE(w.load(t));

    struct State {
        // Each `State` is filled by position, here and in the calls of `expect`: the four commands
        // first, then whether the detail box is enabled, then whether it is ticked. Reordering the
        // fields would silently change the meaning of every call.
        bool ins, fin, conv, mar, detailEnabled, detailTicked;
    };
    const auto state = [&w] {
        return State{w.CmdIns->isEnabled(), w.CmdFin->isEnabled(), w.CmdConv->isEnabled(),
                     w.CmdMar->isEnabled(), w.Op_Det->isEnabled(), w.Op_Det->isChecked()};
    };
    const auto expect = [&](const char* event, State want) {
        SCOPED_TRACE(event);
        choose(w.List_pru, event);
        const State got = state();
        EXPECT_EQ(got.ins, want.ins);
        EXPECT_EQ(got.fin, want.fin);
        EXPECT_EQ(got.conv, want.conv);
        EXPECT_EQ(got.mar, want.mar);
        EXPECT_EQ(got.detailEnabled, want.detailEnabled);
        EXPECT_EQ(got.detailTicked, want.detailTicked);
    };
    // A whole combined event: totals summed, the tick from its first row written to all.
    expect("Decathlon", {false, false, false, true, true, true});
    EXPECT_EQ(text(details, {decathlon}), "XX");
    // Each athlete has one scored sub-event, so the total is that score padded to four digits: 850
    // becomes "0850" and 780 becomes "0780".
    EXPECT_EQ(text("SELECT group_concat(marca, '/') FROM combinadas_tor_atl"), "0850/0780");
    EXPECT_EQ(w.Datos->recordset().value(u"marca").toString(), "0850");
    // A sub-event keeps the tick; its one round leaves nowhere to move to.
    expect("Decathlon-100", {true, false, false, true, false, true});
    expect("Posta 4x100", {true, true, true, false, false, false});
    expect("100", {true, true, true, true, false, false});

    // The user's tick is stored in every entry row and shown again later.
    expect("Decathlon", {false, false, false, true, true, true});
    w.Op_Det->click();
    EXPECT_EQ(text(details, {decathlon}), "--");
    expect("100", {true, true, true, true, false, false});
    expect("Decathlon", {false, false, false, true, true, false});

    // The lists are chosen from, never typed into.
    for (QComboBox* list : {w.list_Cat, w.list_sex, w.List_pru}) {
        // By default a combo box jumps to an item starting with the typed key, "1" for 100 or "P"
        // for Posta in the event list. Here such a key must leave the choice alone.
        const QString before = list->currentText();
        QTest::keyClicks(list, "1P");
        EXPECT_EQ(list->currentText(), before) << list->objectName().toStdString();
    }
}

TEST_F(FormResChoicesTest, WhileTheGuardIsOffChoicesSetTheWindowUpButLoadNothing)
{
    seniors100();
    // The second pass repeats the same steps in English, where the category is picked from the
    // translated twin list. The inner keys must come out the same in both languages.
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Spanish");
        if (english) {
            ASSERT_TRUE(
                testing_support::writeTranslations("Mayores,Seniors,,\r\nU20,Juniors,,\r\n"));
            shell::mod().Idioma_Actual = "Ingles";
        }
        FormRes w;
        ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\nU20-M-ALTO-\r\n")));
        // The key joins tournament, category, sex, event and round, with the timing before the
        // round when the event has one. The high jump has none, while the 100 reached at the end
        // of the pass has "Manual" in that place.
        ASSERT_EQ(FormResVars().ClavePru, "T-U20-M-Alto-Final_A");
        EXPECT_EQ(w.Entrada->text(), "0.00");
        // With this value a pick still rearranges the lists, boxes and format but leaves the event
        // key and the rows as they were. "VISTXT", set further down, lets picks load again.
        shell::FormMen().AuxVisTxt = "XXXXX";
        // Picking "Seniors" in the twin must move the Spanish list to "Mayores", because the event
        // key is built from the Spanish words whatever the interface language.
        if (english)
            w.List_Cat_Trad->setCurrentIndex(w.List_Cat_Trad->findText("Seniors"));
        else
            choose(w.list_Cat, "Mayores");
        EXPECT_EQ(w.list_Cat->currentText(), "Mayores");
        EXPECT_EQ(w.List_pru->currentText(), "100");
        EXPECT_TRUE(w.List_Crono->isVisibleTo(&w));
        EXPECT_TRUE(w.Txt[3]->isVisibleTo(&w)) << "the 100's wind box";
        EXPECT_EQ(w.Entrada->text(), "99.9") << "the format follows the lists";
        EXPECT_EQ(shell::FormMen().AuxVisTxt, "XXXXX") << "the twins' fill keeps the guard";
        EXPECT_EQ(FormResVars().ClavePru, "T-U20-M-Alto-Final_A") << "nothing reloaded";
        EXPECT_EQ(w.Datos->recordset().RecordCount(), 0);
        choose(w.List_Ser, "Serie_3");
        EXPECT_EQ(FormResVars().ClavePru, "T-U20-M-Alto-Final_A");

        // The guard returns before a single pick of the round, and that one pick loads everything
        // chosen meanwhile: category, event and timing all enter the new key, not just the round.
        shell::FormMen().AuxVisTxt = "VISTXT";
        choose(w.List_Ser, "Final_A");
        EXPECT_EQ(FormResVars().ClavePru, "T-Mayores-M-100-Manual-Final_A");
        EXPECT_EQ(w.Datos->recordset().RecordCount(), 2);
    }
}

TEST_F(FormResChoicesTest, ConditionsShowWhatIsStoredAndHiddenBoxesWriteNothing)
{
    const QString key = "T-Mayores-M-1500-Manual-Final_A";
    event("velocidad_medio_fondo_fondo", key, "1500");
    // A wind is stored for an event whose wind box is hidden and empty. Saving must leave "+0.5"
    // in place; writing each box regardless of its visibility would wipe it.
    exec("UPDATE velocidad_medio_fondo_fondo SET viento = '+0.5', temperatura = '18'");
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-1500-MANUAL-\r\n")));
    ASSERT_EQ(FormResVars().ClavePru, key);
    EXPECT_FALSE(w.Txt[3]->isVisibleTo(&w)) << "the 1500 measures no wind";
    EXPECT_EQ(w.Txt[3]->text(), "");
    EXPECT_EQ(w.Txt[0]->text(), " ") << "nothing stored shows one blank";
    EXPECT_EQ(w.Txt[2]->text(), "18");
    EXPECT_EQ(w.Txt6->toPlainText(), "");
    EXPECT_EQ(w.List_Fec->currentText(), "10/03/2026") << "no date: the first day";

    type(w.Txt[1], "Lluvia");
    w.Txt6->setPlainText("1.02 2.05 3.09");
    ASSERT_TRUE(w.Rut_Act_Inf_Pru());
    // One null among the joined columns would turn the whole text into "<null>", so the match also
    // shows that the date and the blank hour were written. The date is the first day, the one the
    // list offered when none was stored.
    EXPECT_EQ(text("SELECT fecha || '|' || hora || '|' || marca_planilla || '|' || viento || '|' "
                   "|| parciales FROM velocidad_medio_fondo_fondo"),
              "10/03/2026| |Lluvia|+0.5|1.02 2.05 3.09");

    // A throw without comment: its sheet names the implement weight.
    event("lanzamiento", "T-Mayores-M-Bala-Final_A", "Bala");
    FormRes bala;
    ASSERT_TRUE(bala.load(copa("MAYORES-M-BALA-\r\n")));
    EXPECT_EQ(bala.Txt[1]->text(), " ");
    EXPECT_EQ(bala.List_Aux->currentText(), "7.260 Kgs");
    // The comment box holds a single blank, which counts as no comment, so the implement weight
    // fills the comment column as well as its own.
    ASSERT_TRUE(bala.Rut_Act_Inf_Pru());
    EXPECT_EQ(text("SELECT marca_planilla || '|' || peso FROM lanzamiento"), "7.260 Kgs|7.260 Kgs");
}

TEST_F(FormResChoicesTest, APendingConditionIsWrittenBeforeAPickAReloadAndClosing)
{
    seniors100();
    // The nulls are turned into empty texts so that the joined line always exists. Its four places
    // are comment, temperature, humidity and round.
    const QString conditions =
        "SELECT ifnull(marca_planilla, '') || '|' || ifnull(temperatura, '') || '|' || "
        "ifnull(humedad, '') || '|' || ifnull(ser_semi_final, '') FROM velocidad_medio_fondo_fondo "
        "WHERE "
        "id_pru = ?";
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\n")));
    type(w.Txt[1], "Final directa");
    // The pending comment has to be written under the old round's key before the pick changes it;
    // the other way round, it would land in Serie_3.
    choose(w.List_Ser, "Serie_3");
    // The two blanks are the untouched temperature and humidity boxes of an existing row, written
    // back as shown. A round without a row starts from empty boxes, which is why Serie_3 later
    // reads "|21||Serie_3" with nothing between the bars.
    EXPECT_EQ(text(conditions, {"T-Mayores-M-100-Manual-Final_A"}), "Final directa| | |");
    EXPECT_EQ(w.Txt[1]->text(), "") << "Serie_3 has no row yet";

    // Typed for a heat without row: the row is made, as its first entry would make it.
    type(w.Txt[2], "21");
    // Reading afresh would overwrite the box, so the typed 21 must be stored first. As there is no
    // row to update, one is created with the event name, timing and date taken from the lists.
    w.CmdRelo->trigger();
    const QString serie3 = "T-Mayores-M-100-Manual-Serie_3";
    EXPECT_EQ(text(conditions, {serie3}), "|21||Serie_3");
    EXPECT_EQ(text("SELECT nombre || '|' || crono || '|' || fecha FROM "
                   "velocidad_medio_fondo_fondo WHERE id_pru = ?",
                   {serie3}),
              "100|Manual|10/03/2026");
    EXPECT_EQ(w.Txt[2]->text(), "21");

    // Moving through a heat without row writes nothing.
    choose(w.List_Ser, "Serie_4");
    choose(w.List_Ser, "Serie_5");
    // The two rows are Final_A and Serie_3. A row is made only for something typed, so passing
    // through Serie_4 and Serie_5 adds none.
    EXPECT_EQ(text("SELECT count(*) FROM velocidad_medio_fondo_fondo"), "2");

    choose(w.List_Ser, "Serie_3");
    type(w.Txt[4], "60");
    w.reject();
    EXPECT_EQ(text(conditions, {serie3}), "|21|60|Serie_3");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// "Recargar" reads the rows afresh; with no event to show there are none to read.
TEST_F(FormResChoicesTest, RecargarWithoutAnEventShowsNoRowsAndSaysNothing)
{
    seniors100();
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\n")));
    ASSERT_EQ(w.Datos->recordset().RecordCount(), 2);
    // The programme has no women's event, so the event list empties and leaves the window without
    // an event to read.
    choose(w.list_sex, "F");
    ASSERT_EQ(w.List_pru->currentText(), "");
    w.CmdRelo->trigger();
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 0);
    EXPECT_EQ(w.windowTitle(), "Resultados Copa");
    // Back on the men's 100, "Recargar" shows its rows again.
    choose(w.list_sex, "M");
    w.CmdRelo->trigger();
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 2);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// The comment of a combined event is kept in its first entry row: without one it is told
// that it cannot be kept; refused by a file another program holds, why, in the interface
// language. Either way the box keeps the text, and it is written once it can be.
TEST_F(FormResChoicesTest, CommentOfACombinedEventThatCannotBeKeptIsNotLostInSilence)
{
    tournaments::Tournament t = copa("MAYORES-M-DECATHLON-\r\n");
    t.juveniles = false;
    FormRes w;
    ASSERT_TRUE(w.load(t));
    ASSERT_EQ(w.List_pru->currentText(), "Decathlon");
    type(w.Txt[1], "Suspendida");
    answerNext();
    EXPECT_FALSE(w.Rut_Act_Inf_Pru());
    EXPECT_EQ(messages.value(0),
              shell::titleCase("La prueba no tiene atletas inscriptos: el comentario no se puede "
                               "guardar"));
    EXPECT_EQ(w.Txt[1]->text(), "Suspendida") << "the box keeps what was typed";

    athlete("A1", "Ana", "1990");
    exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) "
         "VALUES ('T-Mayores-M-Decathlon', 'A1', 'T')");
    type(w.Txt[1], "Suspendida");
    // The first callback tries to save while the file is held, and the second checks the outcome
    // in each language, with `words` being the reason that replaces %1. Comparing the whole list
    // demands exactly one notice per try.
    whileHeldInEachLanguage(
        [&w] { EXPECT_FALSE(w.Rut_Act_Inf_Pru()); },
        [&](const char* language, const QString& words) {
            EXPECT_EQ(messages,
                      QStringList{shell::messageText(QStringLiteral("No se pudieron guardar las "
                                                                    "condiciones de la prueba: %1"),
                                                     {words})})
                << language;
            EXPECT_EQ(w.Txt[1]->text(), "Suspendida");
        });
    // Nothing is typed again before this call: the refused comment must still count as pending, or
    // the save would pass without storing it.
    ASSERT_TRUE(w.Rut_Act_Inf_Pru());
    EXPECT_EQ(text("SELECT marca_planilla FROM combinadas_tor_atl"), "Suspendida");
}

TEST_F(FormResChoicesTest, WindAndHourBoxesTypeAndCheckTheirReadings)
{
    seniors100();
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\n")));
    showActive(w);
    const QString wind = "SELECT viento FROM velocidad_medio_fondo_fondo";

    w.Txt[0]->setFocus();
    // The letter is dropped and the point is put in before the third digit: "12" stays as it is,
    // "a" is refused, and "3" turns the text into "12.3".
    type(w.Txt[0], "12a30");
    EXPECT_EQ(w.Txt[0]->text(), "12.30") << "the point by itself, letters refused";
    type(w.Txt[0], "9.30");
    EXPECT_EQ(w.Txt[0]->text(), "9.30") << "a typed point is the point";

    QTest::keyClick(w.Txt[0], Qt::Key_Tab);
    EXPECT_TRUE(testing_support::focusOn(w.Txt[3])) << "Tab follows the boxes as they stand";
    type(w.Txt[3], "15");
    answerNext();
    QTest::keyClick(w.Txt[3], Qt::Key_Tab);
    // The notice and the return of the focus may come after the key press has been handled, so
    // both are waited for rather than read at once.
    ASSERT_TRUE(
        testing_support::eventually([this] { return messages.size() == 1; }, "the wind's notice"));
    EXPECT_EQ(messages.value(0), shell::titleCase(kWindMessage));
    EXPECT_TRUE(testing_support::focusOn(w.Txt[3])) << "the focus comes back";
    EXPECT_TRUE(testing_support::eventually([&w] { return w.Txt[3]->selectedText() == "15"; },
                                            "the refused wind selected"));
    EXPECT_EQ(w.Txt[3]->selectedText(), "15");
    EXPECT_EQ(text(wind), "") << "leaving the hour wrote an empty wind; the refused one is not";
    // Neither "Recargar" nor closing lose it.
    answerNext();
    // Reloading and closing each try to store the wind again, so each raises its own notice, three
    // in all with the first. A refusal must also stop the close, hence the visible window.
    w.CmdRelo->trigger();
    answerNext();
    w.reject();
    EXPECT_EQ(messages.size(), 3);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Txt[3]->text(), "15");

    // With its sign the reading is accepted, and the point goes in after the first digit: "+15"
    // becomes "+1.5". The unsigned "15" above got no point and was refused.
    type(w.Txt[3], "+15");
    EXPECT_EQ(w.Txt[3]->text(), "+1.5");
    QTest::keyClick(w.Txt[3], Qt::Key_Tab);
    EXPECT_TRUE(testing_support::focusAwayFrom(w.Txt[3]));
    EXPECT_EQ(text(wind), "+1.5");
    EXPECT_EQ(text("SELECT hora FROM velocidad_medio_fondo_fondo"), "9.30");

    // No wind measured: the empty box is stored.
    w.Txt[3]->setFocus();
    w.Txt[3]->selectAll();
    QTest::keyClick(w.Txt[3], Qt::Key_Backspace);
    QTest::keyClick(w.Txt[3], Qt::Key_Tab);
    EXPECT_EQ(text(wind), "");
    EXPECT_EQ(messages.size(), 3);
    w.close();
}

TEST_F(FormResChoicesTest, EntryFormatFollowsTheEventAndItsOwnTiming)
{
    decathlon100("Manual", "11.02", "850");
    ASSERT_TRUE(
        testing_support::writeTranslations("Manual,Hand,,\r\nElectronico,Electronic,,\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    tournaments::Tournament t = copa("MAYORES-M-DECATHLON-\r\nMAYORES-M-100-ELECTRONICO-\r\n");
    // The tournament is timed electronically while the stored sub-event is timed by hand. The
    // sub-event's format must come from its own row, "99.9", and not from this setting.
    t.controlpista = "Electronico";
    t.juveniles = false;
    FormRes w;
    ASSERT_TRUE(w.load(t));
    choose(w.List_pru, "Decathlon-100");
    EXPECT_EQ(items(w.List_Cron_Com), (QStringList{"Hand", "Electronic"}));
    EXPECT_EQ(w.List_Cron_Com->currentText(), "Hand");
    EXPECT_EQ(w.Entrada->text(), "99.9");
    // An electronic 100 never takes the manual format of the sub-event shown before.
    choose(w.List_pru, "100");
    EXPECT_EQ(w.List_Crono->currentText(), "Electronico");
    EXPECT_EQ(w.Entrada->text(), "99.99");
    choose(w.List_Crono, "Manual");
    EXPECT_EQ(w.Entrada->text(), "99.9");

    // The user's pick stores the Spanish key and voids the points scored before.
    choose(w.List_pru, "Decathlon-100");
    const int electronic = w.List_Cron_Com->findText("Electronic");
    // Setting the index does not emit `activated`, the signal a user's pick sends. The test emits
    // it separately below, which tells showing a timing apart from choosing one.
    w.List_Cron_Com->setCurrentIndex(electronic);
    EXPECT_EQ(text("SELECT crono FROM velocidad_medio_fondo_fondo"), "Manual")
        << "code showing a timing stores nothing";
    emit w.List_Cron_Com->activated(electronic);
    EXPECT_EQ(text("SELECT crono FROM velocidad_medio_fondo_fondo"), "Electronico");
    // The voided points are stored as one blank, not as null or an empty text, and the grid's
    // recordset must show the same without a new load.
    EXPECT_EQ(text("SELECT puntos FROM velocidad_medio_fondo_fondo_tor_atl"), " ");
    EXPECT_EQ(w.Datos->recordset().value(u"puntos").toString(), " ") << "the grid shows it";
    EXPECT_EQ(w.List_Cron_Com->currentText(), "Electronic");
    EXPECT_EQ(w.Entrada->text(), "99.99");
}

TEST_F(FormResChoicesTest, HeightOrWeightListFollowsTheEventAndShowsTheStoredValue)
{
    event("obstaculo", "T-Mayores-M-110 C/V-Manual-Final_A", "110 C/V");
    exec("UPDATE obstaculo SET altura = '0.991 Mts'");
    ASSERT_TRUE(testing_support::writeTranslations("Altura,Height,,\r\nPeso,Weight,,\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    FormRes w;
    ASSERT_TRUE(
        w.load(copa("MAYORES-M-110 C/V-MANUAL-\r\nMAYORES-M-BALA-\r\nMAYORES-M-100-MANUAL-\r\n")));
    choose(w.List_pru, "110 C/V");
    EXPECT_EQ(w.Pes_Alt->text(), "Height");
    EXPECT_TRUE(w.List_Aux->isVisibleTo(&w));
    // The stored "0.991 Mts" is not among the offered heights, yet it is the one shown. Falling
    // back to the only item, "1.06 Mts", would misstate what is stored.
    EXPECT_EQ(items(w.List_Aux), QStringList{"1.06 Mts"});
    EXPECT_EQ(w.List_Aux->currentText(), "0.991 Mts") << "the stored height";
    choose(w.List_pru, "Bala");
    EXPECT_EQ(w.Pes_Alt->text(), "Weight");
    EXPECT_EQ(w.List_Aux->currentText(), "7.260 Kgs");
    choose(w.List_pru, "100");
    EXPECT_FALSE(w.List_Aux->isVisibleTo(&w));
    EXPECT_EQ(w.Pes_Alt->text(), "");
}

TEST_F(FormResChoicesTest, SequenceFlagIsStoredByTheUserOnlyAndOpensTheAttemptWindows)
{
    QStringList opened;
    // `name` is captured by value because it changes on each turn of the loop, while `opened` is
    // shared so that all three commands report to one list.
    for (const char* name : {"FormSec1", "FormSec2", "FormAlt"})
        registerResultsCommand(name, [&opened, name](FormRes&) { opened << name; });
    athlete("A1", "Ana", "1990");
    const QString alto = "T-Mayores-M-Alto-Final_A";
    event("salto", alto, "Alto");
    event("salto", "T-Mayores-M-Largo-Final_A", "Largo");
    entry("salto_tor_atl", "T-Mayores-M-Largo-Final_A", "A1");
    // One character per jump event, the high jump's first and the long jump's second, with "." for
    // a flag never set. "X." thus means that only the high jump is flagged.
    const QString flags = "SELECT group_concat(ifnull(secuencia, '.'), '') FROM salto";
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-ALTO-\r\nMAYORES-M-LARGO-\r\nMAYORES-M-100-MANUAL-\r\n")));
    choose(w.List_pru, "Alto");
    EXPECT_FALSE(w.Sec->isChecked());
    EXPECT_FALSE(w.CmdSec->isEnabled());
    w.Sec->click();
    EXPECT_EQ(text(flags), "X.");
    EXPECT_TRUE(w.CmdSec->isEnabled());
    EXPECT_TRUE(w.CmdAlt->isEnabled());
    answerNext();
    // The high jump has no entries, so the launcher gives a notice and opens nothing. The later
    // check that `opened` holds only "FormSec2" confirms it.
    w.CmdSec->trigger();
    EXPECT_EQ(messages.value(0), shell::titleCase("No existen Atletas"));

    // Loading or leaving the event changes the tick, never the stored flag.
    choose(w.List_pru, "100");
    EXPECT_FALSE(w.Sec->isChecked());
    choose(w.List_pru, "Alto");
    EXPECT_TRUE(w.Sec->isChecked());
    EXPECT_EQ(text(flags), "X.");

    choose(w.List_pru, "Largo");
    EXPECT_FALSE(w.CmdSec->isEnabled());
    w.Sec->click();
    EXPECT_EQ(text(flags), "XX");
    EXPECT_TRUE(w.CmdSec->isEnabled());
    EXPECT_FALSE(w.CmdAlt->isEnabled()) << "a horizontal jump has no bar heights";
    w.CmdSec->trigger();
    EXPECT_EQ(opened, QStringList{"FormSec2"});
    w.Sec->click();
    EXPECT_EQ(text(flags), "X-");
    EXPECT_FALSE(w.CmdSec->isEnabled());

    // Without its windows the launchers stay off whatever the tick.
    clearResultsCommands();
    FormRes bare;
    ASSERT_TRUE(bare.load(copa("MAYORES-M-ALTO-\r\n")));
    EXPECT_TRUE(bare.Sec->isChecked());
    EXPECT_FALSE(bare.CmdSec->isEnabled());
    EXPECT_FALSE(bare.CmdAlt->isEnabled());
    EXPECT_FALSE(bare.CmdCarMarMara->isEnabled());
}


// Outside the write-ahead journal, another program holding the whole file refuses the look-up
// of a sub-event's stored timing as well as its change: the pick is told as that refusal, in
// the interface language, the list goes back to the stored timing and nothing changes.
TEST_F(FormResChoicesTest, ASubEventTimingWhoseLookUpIsRefusedIsToldAndChangesNothing)
{
    decathlon100("Manual", "11.02", "850");
    FormRes w;
    openOnDecathlonSubEvent(w, "Decathlon-100");
    // A copy of every row, taken before the first refusal and compared after each language, so a
    // partial change anywhere would show, not only one in the timing column.
    const QStringList before = testing_support::everyRowOf(platform::Database::connection());
    for (const auto& [language, words] : testing_support::kHeldFileWords) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        messages.clear();
        {
            // The hold lasts only until the inner block closes. It must be released before the
            // rows are compared, since reading them would be refused as well.
            testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
            ASSERT_TRUE(other.held);
            answerNext();
            const int electronic = w.List_Cron_Com->findText(
                shell::Rut_Traducir_Texto(QStringLiteral("Electronico")));
            w.List_Cron_Com->setCurrentIndex(electronic);
            emit w.List_Cron_Com->activated(electronic);
        }
        EXPECT_EQ(messages,
                  QStringList{shell::messageText(
                      QStringLiteral("No se pudo guardar el cronometraje: %1"),
                      {QString::fromUtf8(words)})});
        // The list was moved to the electronic timing before the refusal, so finding "Manual"
        // again, in the current language, shows that the window put the choice back itself.
        EXPECT_EQ(w.List_Cron_Com->currentIndex(),
                  w.List_Cron_Com->findText(shell::Rut_Traducir_Texto(QStringLiteral("Manual"))));
        EXPECT_EQ(testing_support::everyRowOf(platform::Database::connection()), before);
    }
}
