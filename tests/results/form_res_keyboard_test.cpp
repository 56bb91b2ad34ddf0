// The results window at the keyboard, as a secretary types a heat: keys go to whatever
// has the focus. Enter down the mark column, Escape over one cell, closing with a row
// typed, clicks that go to the mark, the bib and lane checks, the jump's wind column,
// the condition boxes and the width of the mark column.
#include "FormResFixture.h"
#include "support/FocusWaits.h"
#include "support/GridEditing.h"
#include "support/Keys.h"
#include "support/MenuBars.h"
#include "support/SqlRows.h"

#include "entries/EntryTables.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "results/FormRes.h"
#include "results/ResultsCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

using namespace results;
using testing_support::choose;
using testing_support::FormResTest;

namespace {

const QString kManual100 = "T-Mayores-M-100-Manual-Final_A";

class FormResKeyboardTest : public FormResTest {
protected:
    // Typed on the keyboard: to the widget that has the focus.
    static void keys(const QString& text) { QTest::keyClicks(nullptr, text); }
    static void key(Qt::Key k) { QTest::keyClick(static_cast<QWidget*>(nullptr), k); }

    static QString stored(const QString& column, const QString& athlete,
                          const QString& table = "velocidad_medio_fondo_fondo_tor_atl")
    {
        const auto v = platform::scalar(
            QString("SELECT %1 FROM %2 WHERE id_atl = ?").arg(column, table), {athlete});
        return !v ? QString("<no row>") : v->isNull() ? QString("<null>") : v->toString();
    }
    static QString cell(const FormRes& w, int row, const char* field)
    {
        const platform::Recordset& rs = w.Datos->recordset();
        return rs.valueAt(row, rs.fieldIndex(QString::fromLatin1(field))).toString();
    }
    static QModelIndex at(const FormRes& w, int row, int column)
    {
        return w.DatosModel->index(row, column);
    }
    // Shown and active, the grid's current cell at (row, column) with the focus.
    static void focusCell(FormRes& w, int row, int column)
    {
        if (!w.isActiveWindow()) {
            w.show();
            QApplication::setActiveWindow(&w);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        }
        testing_support::moveTo(w.Tabla, row, column);
        w.Tabla->setFocus();
        ASSERT_TRUE(testing_support::focusOn(w.Tabla));
    }
    // Ana, Bea and Carla in the hand-timed 100 of the seniors ("99.9"), without marks.
    void hundred()
    {
        athlete("A1", "Ana", "1990");
        athlete("A2", "Bea", "1991");
        athlete("A3", "Carla", "1992");
        event("velocidad_medio_fondo_fondo", kManual100, "100");
        for (const char* id : {"A1", "A2", "A3"})
            entry("velocidad_medio_fondo_fondo_tor_atl", kManual100, id);
    }
    // The window on that 100.
    void openOn100(FormRes& w)
    {
        hundred();
        ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\n")));
        ASSERT_EQ(w.Entrada->text(), "99.9");
        ASSERT_EQ(cell(w, 0, "nombre") + cell(w, 1, "nombre") + cell(w, 2, "nombre"),
                  "AnaBeaCarla");
    }
};

} // namespace

TEST_F(FormResKeyboardTest, EnterAfterAMarkGoesToTheNextRowsMarkAndALaneIsOneOfTheHeats)
{
    FormRes w;
    openOn100(w);
    focusCell(w, 0, 6);
    keys("105");
    key(Qt::Key_Return);
    EXPECT_EQ(w.Tabla->currentIndex(), at(w, 1, 6));
    EXPECT_EQ(stored("marca", "A1"), "10.5") << "the row left is written";
    keys("112");
    key(Qt::Key_Enter);
    EXPECT_EQ(w.Tabla->currentIndex(), at(w, 2, 6));
    EXPECT_EQ(stored("marca", "A2"), "11.2");
    keys("119");
    key(Qt::Key_Return);
    EXPECT_EQ(w.Tabla->currentIndex(), at(w, 2, 6)) << "the last row stays";
    EXPECT_EQ(cell(w, 2, "marca"), "11.9");
    EXPECT_EQ(stored("Andanivel", "A3"), "<null>");

    // Anywhere else Enter moves on as Tab does; a lane beyond the heat's is refused.
    focusCell(w, 0, 7);
    keys("11");
    answerNext();
    key(Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{shell::titleCase("El andarivel debe estar entre 1 y 8: 11")});
    EXPECT_EQ(w.Tabla->currentIndex(), at(w, 0, 7)) << "held for correcting, as a mark is";
    EXPECT_TRUE(testing_support::focusOn(w.Tabla->indexWidget(at(w, 0, 7))));
    key(Qt::Key_Escape);
    EXPECT_EQ(cell(w, 0, "Andanivel"), "") << "dropped by Escape";
    EXPECT_EQ(stored("marca", "A3"), "11.9");

    // The marks typed down the column are placed by "Orden y puesto".
    key(Qt::Key_Escape);
    w.CmdOrd->trigger();
    EXPECT_EQ(stored("puesto", "A1") + stored("puesto", "A2") + stored("puesto", "A3"), "010203");
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(FormResKeyboardTest, EveryMenuCommandAnswersF10TheArrowsEnterAndItsLetter)
{
    using testing_support::pressLetterOf;
    QStringList ran;
    for (const char* name : {"CmdRep", "CmdResRes", "FormSec1", "FormSec2"})
        registerResultsCommand(name, [&ran, name](FormRes&) { ran << name; });
    athlete("A1", "Ana", "1990");
    event("velocidad_medio_fondo_fondo", kManual100, "100");
    entry("velocidad_medio_fondo_fondo_tor_atl", kManual100, "A1");
    event("salto", "T-Mayores-M-Largo-Final_A", "Largo");
    entry("salto_tor_atl", "T-Mayores-M-Largo-Final_A", "A1");
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\nMAYORES-M-LARGO-\r\n")));
    focusCell(w, 0, 6);
    keys("105");
    key(Qt::Key_Return);
    EXPECT_EQ(testing_support::menuLetterFaults(w), QStringList());

    // "Orden y puesto" by its letter, "Planillas" by F10, the arrows and Enter, "Informes"
    // of the second row by its letter.
    pressLetterOf(w.CmdOrd);
    EXPECT_EQ(stored("puesto", "A1"), "01");
    key(Qt::Key_F10);
    ASSERT_TRUE(testing_support::lit());
    for (int i = 0; i < 16 && testing_support::litItem() != w.CmdRep; ++i)
        key(Qt::Key_Right);
    key(Qt::Key_Return);
    pressLetterOf(w.CmdResRes);
    EXPECT_EQ(ran, (QStringList{"CmdRep", "CmdResRes"}));

    // "Secuencias..": its letter opens it, Enter runs its first command.
    choose(w.List_pru, "Largo");
    w.Sec->setFocus();
    key(Qt::Key_Space);
    ASSERT_TRUE(w.CmdSec->isEnabled());
    pressLetterOf(w.dasdrff->menuAction());
    ASSERT_TRUE(testing_support::eventually([&w] { return w.dasdrff->isVisible(); },
                                            "the menu Secuencias.. open"));
    key(Qt::Key_Return);
    EXPECT_EQ(ran.last(), "FormSec2");
    w.close();
}

TEST_F(FormResKeyboardTest, EscapeDropsOnlyTheCellBeingTypedAndNeverClosesTheWindow)
{
    FormRes w;
    openOn100(w);
    focusCell(w, 0, 6);
    keys("105");
    key(Qt::Key_Tab); // the mark goes into the row, the lane's editor opens
    EXPECT_EQ(w.Tabla->currentIndex(), at(w, 0, 7));
    keys("3");
    key(Qt::Key_Escape);
    EXPECT_EQ(cell(w, 0, "marca"), "10.5") << "the mark typed a moment ago stays";
    EXPECT_EQ(cell(w, 0, "Andanivel"), "");
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(messages.isEmpty());
    testing_support::moveTo(w.Tabla, 1, 6);
    EXPECT_EQ(stored("marca", "A1"), "10.5");
    EXPECT_EQ(stored("Andanivel", "A1"), "<null>");
}

TEST_F(FormResKeyboardTest, ClosingWithARowTypedAsksWhetherToSaveIt)
{
    {
        FormRes w;
        openOn100(w);
        focusCell(w, 1, 6);
        keys("112"); // the editor still open
        answerNext(false);
        EXPECT_TRUE(w.close());
        EXPECT_EQ(messages, QStringList{shell::titleCase(
                                QString::fromUtf8("¿ Desea guardar los cambios de la fila ?"))});
        EXPECT_EQ(stored("marca", "A2"), "<null>") << "dropped as the user said";
    }
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\n")));
    focusCell(w, 1, 6);
    keys("112");
    key(Qt::Key_Tab);
    answerNext(true);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(stored("marca", "A2"), "11.2");
    EXPECT_EQ(messages.size(), 2);
    // Nothing typed: no question.
    FormRes again;
    ASSERT_TRUE(again.load(copa("MAYORES-M-100-MANUAL-\r\n")));
    focusCell(again, 0, 6);
    EXPECT_TRUE(again.close());
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(FormResKeyboardTest, AClickGoesToTheMarkOfEveryLayoutAndABibIsCheckedAsOnEntry)
{
    roadRaceWomen("40.00", "39.10");
    exec("UPDATE marathon_tor_atl SET numero = '115' WHERE id_atl = 'W1'");
    FormRes w;
    ASSERT_TRUE(w.load(roadRaceCopa()));
    ASSERT_EQ(cell(w, 0, "nombre") + cell(w, 1, "nombre"), "XenaWanda");
    focusCell(w, 0, 12);
    emit w.Tabla->clicked(at(w, 0, 12));
    EXPECT_EQ(w.Tabla->currentIndex(), at(w, 0, 5)) << "the mark, not the bib";
    keys("3952");
    EXPECT_EQ(testing_support::openEditor(w.Tabla)->text(), "39.52");

    // Another runner's bib is refused, the cell keeping its value; a free one is taken.
    testing_support::typeInto(w.Tabla, 0, 6, "115");
    answerNext();
    testing_support::moveTo(w.Tabla, 0, 5);
    EXPECT_EQ(messages, QStringList{shell::titleCase(
                            "El Numero de Competidor Pertenece a Otro Atleta. Numero: 115")});
    EXPECT_EQ(cell(w, 0, "numero"), "");
    testing_support::typeInto(w.Tabla, 0, 6, "116");
    testing_support::moveTo(w.Tabla, 1, 5);
    EXPECT_EQ(stored("numero", "W2", "marathon_tor_atl"), "116");
    EXPECT_EQ(stored("marca", "W2", "marathon_tor_atl"), "39.52");
}

TEST_F(FormResKeyboardTest, TheJumpsWindColumnPutsItsPointAndTakesOnlyAReading)
{
    athlete("A1", "Ana", "1990");
    const QString key = "T-Mayores-M-Largo-Final_A";
    event("salto", key, "Largo");
    entry("salto_tor_atl", key, "A1", "7.45");
    athlete("A2", "Bea", "1991");
    entry("salto_tor_atl", key, "A2");
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-LARGO-\r\n")));
    ASSERT_EQ(shell::FormMen().AuxTabla, "SALTO VIENTO");
    focusCell(w, 0, 7);
    keys("+15");
    EXPECT_EQ(testing_support::openEditor(w.Tabla)->text(), "+1.5");
    testing_support::moveTo(w.Tabla, 1, 7);
    EXPECT_EQ(stored("viento", "A1", "salto_tor_atl"), "+1.5");

    // A reading without its sign, typed or pasted, is refused with the wind boxes' notice.
    testing_support::typeInto(w.Tabla, 1, 7, "15");
    answerNext();
    testing_support::moveTo(w.Tabla, 0, 7);
    EXPECT_EQ(messages, QStringList{shell::titleCase(
                            "El viento debe tener el + o el - o 0 si no hubo viento")});
    EXPECT_EQ(stored("viento", "A2", "salto_tor_atl"), "<null>");
    // The row is not left: the wind's cell has the text back, which Escape drops.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.Tabla->indexWidget(at(w, 1, 7)) != nullptr; }));
    QTest::keyClick(w.Tabla->indexWidget(at(w, 1, 7)), Qt::Key_Escape);

    // A mark takes no more points than its format: "0.7." is never typed.
    focusCell(w, 1, 6);
    keys("07.");
    EXPECT_EQ(testing_support::openEditor(w.Tabla)->text(), "0.7");
}

TEST_F(FormResKeyboardTest, ConditionBoxesFilterEveryInsertedTextAndCutNoCharacter)
{
    FormRes w;
    openOn100(w);
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const auto commit = [](QLineEdit* box, const QString& text) {
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(box, &typed);
    };
    QLineEdit* temperature = w.Txt[2];
    temperature->setFocus();
    temperature->clear();
    commit(temperature, emoji);
    QTest::keyClicks(temperature, "1x");
    QApplication::clipboard()->setText(QString::fromUtf8("8 \xC2\xB0"
                                                         "C"));
    temperature->paste();
    EXPECT_EQ(temperature->text(), "18");

    QLineEdit* comment = w.Txt[1];
    comment->clear();
    QTest::keyClicks(comment, QString(48, u'a'));
    commit(comment, emoji);
    commit(comment, emoji);
    EXPECT_EQ(comment->text(), QString(48, u'a') + emoji) << "49 characters, none cut in two";

    ASSERT_TRUE(w.Rut_Act_Inf_Pru());
    const auto row = [](const char* column) {
        return platform::scalar(
                   QString("SELECT %1 FROM velocidad_medio_fondo_fondo WHERE id_pru = ?")
                       .arg(column),
                   {kManual100})
            ->toString();
    };
    EXPECT_EQ(row("temperatura"), "18");
    EXPECT_EQ(row("marca_planilla"), QString(48, u'a') + emoji);
    EXPECT_EQ(QString::fromUtf8(row("marca_planilla").toUtf8()), row("marca_planilla"));
}

TEST_F(FormResKeyboardTest, TheMarkColumnIsAsWideAsTheEventsFormat)
{
    const QString key = "T-Mayores-M-5000-Electronico-Final_A";
    athlete("A1", "Ana", "1990");
    event("velocidad_medio_fondo_fondo", key, "5000");
    entry("velocidad_medio_fondo_fondo_tor_atl", key, "A1");
    tournaments::Tournament t = copa("MAYORES-M-5000-ELECTRONICO-\r\n");
    t.controlpista = "Electronico";
    FormRes w;
    ASSERT_TRUE(w.load(t));
    ASSERT_EQ(w.Entrada->text(), "99.99.99");
    const QFontMetrics metrics(w.Tabla->font());
    EXPECT_GT(w.Tabla->columnWidth(6), metrics.horizontalAdvance("13.05.12"));
    EXPECT_GT(w.Tabla->columnWidth(19), metrics.horizontalAdvance("13.05.12"));
}

namespace {

// A combined event's sub-event typed by keyboard: its athletes' keys, the marks typed,
// the marks and points stored.
struct SubEventTyping {
    const char* sex;
    const char* combined;
    const char* sub;
    const char* table;
    const char* format;
    QStringList typed;
    QStringList marks;
    QStringList points;
};

class CombinedKeyboardTest : public FormResKeyboardTest {
protected:
    // Four athletes of `sex` in the combined event, entered in its sub-event `sub`
    // (electronic) without marks.
    void enterSubEvent(const SubEventTyping& s)
    {
        const QString combined = QString::fromLatin1(s.combined);
        const QString key = QString("T-Mayores-%1-%2-%3-Final_A").arg(s.sex, combined, s.sub);
        event(s.table, key, s.sub);
        exec(QString("UPDATE %1 SET crono = 'Electronico', combinada = ? WHERE id_pru = ?")
                 .arg(s.table),
             {combined, key});
        for (const QString& id : athletes(s.sex)) {
            if (!platform::scalar("SELECT 1 FROM atleta WHERE id_atl = ?", {id}))
                athlete(id, id, "1995", s.sex);
            entry(QString(s.table) + "_tor_atl", key, id);
            if (!platform::scalar("SELECT 1 FROM combinadas_tor_atl WHERE id_atl = ?", {id}))
                exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, nombre) VALUES "
                     "(?, ?, 'T', ?)",
                     {QString("T-Mayores-%1-%2").arg(s.sex, combined), id, combined});
        }
    }
    static QStringList athletes(const char* sex)
    {
        return {QString("%1%2").arg(sex).arg(1), QString("%1%2").arg(sex).arg(2),
                QString("%1%2").arg(sex).arg(3), QString("%1%2").arg(sex).arg(4)};
    }
    static QStringList storedRows(const SubEventTyping& s, const char* columns)
    {
        return testing_support::sqlRows(
            QString(
                "SELECT %1 FROM %2_tor_atl WHERE id_pru LIKE '%%-%3-%4-Final_A' ORDER BY id_atl")
                .arg(columns, s.table, s.combined, s.sub));
    }
    static tournaments::Tournament combinedCopa()
    {
        tournaments::Tournament t = copa("MAYORES-M-DECATHLON-\r\nMAYORES-F-HEPTATHLON-\r\n");
        t.juveniles = false;
        return t;
    }
};

const SubEventTyping kTyped[] = {
    {"M",
     "Decathlon",
     "100",
     "velocidad_medio_fondo_fondo",
     "99.99",
     {"1055", "1090", "1100", "1120"},
     {"10.55", "10.90", "11.00", "11.20"},
     {"963", "883", "861", "817"}},
    {"F",
     "Heptathlon",
     "800",
     "velocidad_medio_fondo_fondo",
     "9.99.99",
     {"20851", "21000", "22000", "20530"},
     {"2.08.51", "2.10.00", "2.20.00", "2.05.30"},
     {"987", "965", "824", "1035"}},
    {"F",
     "Heptathlon",
     "100 C/V",
     "obstaculo",
     "99.99",
     {"1350", "1402", "1385", "1350"},
     {"13.50", "14.02", "13.85", "13.50"},
     {"1050", "976", "1000", "1050"}},
};

} // namespace

TEST_F(CombinedKeyboardTest, MarksTypedDownTheColumnAreScoredHoweverTheRowIsLeftAndTotalled)
{
    for (const SubEventTyping& s : kTyped)
        enterSubEvent(s);
    for (const SubEventTyping& s : kTyped) {
        FormRes w;
        ASSERT_TRUE(w.load(combinedCopa()));
        choose(w.list_sex, s.sex);
        choose(w.List_pru, QString("%1-%2").arg(s.combined, s.sub));
        ASSERT_EQ(w.Entrada->text(), s.format) << s.sub;
        const int mark = w.Datos->recordset().fieldIndex(u"marca");
        // The first rows left by Enter, the third by an arrow, the last by closing.
        focusCell(w, 0, mark);
        keys(s.typed[0]);
        key(Qt::Key_Return);
        keys(s.typed[1]);
        key(Qt::Key_Return);
        EXPECT_EQ(w.Tabla->currentIndex(), at(w, 2, mark));
        keys(s.typed[2]);
        key(Qt::Key_Up);
        EXPECT_EQ(w.Tabla->currentIndex(), at(w, 1, mark));
        focusCell(w, 3, mark);
        keys(s.typed[3]);
        answerNext(true); // "¿ Desea guardar los cambios de la fila ?"
        EXPECT_TRUE(w.close());
        QStringList expected;
        for (int i = 0; i < 4; ++i)
            expected << QString("%1|%2").arg(s.marks[i], s.points[i]);
        EXPECT_EQ(storedRows(s, "marca, puntos"), expected) << s.combined << "-" << s.sub;
    }
    EXPECT_EQ(messages.size(), 3) << "only the questions on closing";

    // "Orden y puesto" of the whole events totals every sub-event typed.
    FormRes w;
    ASSERT_TRUE(w.load(combinedCopa()));
    for (const auto& [sex, combined] : {std::pair{"M", "Decathlon"}, {"F", "Heptathlon"}}) {
        choose(w.list_sex, sex);
        choose(w.List_pru, combined);
        w.CmdOrd->trigger();
    }
    QStringList totals;
    for (int i = 0; i < 4; ++i)
        totals << QString("F%1|%2").arg(i + 1).arg(
            kTyped[1].points[i].toInt() + kTyped[2].points[i].toInt(), 4, 10, QChar('0'));
    for (int i = 0; i < 4; ++i)
        totals << QString("M%1|%2").arg(i + 1).arg(kTyped[0].points[i].toInt(), 4, 10, QChar('0'));
    EXPECT_EQ(
        testing_support::sqlRows("SELECT id_atl, marca FROM combinadas_tor_atl ORDER BY id_atl"),
        totals);
    EXPECT_EQ(messages.size(), 3);
}

TEST_F(FormResKeyboardTest, AClickOnAJumpsWindEditsTheWindAndEnterThereGoesToTheNextMark)
{
    // The long jump of the men, and the heptathlon's of the women, whose points stand.
    const struct {
        const char* sex;
        const char* event;
        QString key;
        const char* programme;
    } jumps[] = {
        {"M", "Largo", "T-Mayores-M-Largo-Final_A", "MAYORES-M-LARGO-\r\n"},
        {"F", "Heptathlon-Largo", "T-Mayores-F-Heptathlon-Largo-Final_A",
         "MAYORES-F-HEPTATHLON-\r\n"},
    };
    for (const char* id : {"J1", "J2", "J3"}) {
        athlete(QString(id), QString("M") + id, "1990", "M");
        athlete(QString("F") + id, QString("F") + id, "1990", "F");
    }
    for (const auto& jump : jumps) {
        SCOPED_TRACE(jump.event);
        const QString prefix = jump.sex == QString("F") ? "F" : "";
        event("salto", jump.key, jump.event);
        for (const char* id : {"J1", "J2", "J3"})
            entry("salto_tor_atl", jump.key, prefix + id);
        exec("UPDATE salto_tor_atl SET marca = '6.10', numero = '110', puntos = '900' "
             "WHERE id_atl = ?",
             {prefix + "J1"});
        tournaments::Tournament t = copa(jump.programme);
        t.juveniles = false;
        FormRes w;
        ASSERT_TRUE(w.load(t));
        choose(w.list_sex, jump.sex);
        choose(w.List_pru, jump.event);
        ASSERT_EQ(shell::FormMen().AuxTabla, "SALTO VIENTO");
        ASSERT_EQ(cell(w, 0, "id_atl"), prefix + "J1");
        const QString second = cell(w, 1, "id_atl"), third = cell(w, 2, "id_atl");
        focusCell(w, 0, 0);
        const auto click = [&w](int row, int column) {
            QTest::mouseClick(w.Tabla->viewport(), Qt::LeftButton, Qt::NoModifier,
                              w.Tabla->visualRect(at(w, row, column)).center());
        };

        // A click on the wind edits the wind; Enter there goes to the next row's mark.
        click(0, 7);
        EXPECT_EQ(w.Tabla->currentIndex(), at(w, 0, 7));
        keys("+05");
        EXPECT_EQ(testing_support::openEditor(w.Tabla)->text(), "+0.5");
        key(Qt::Key_Return);
        EXPECT_EQ(w.Tabla->currentIndex(), at(w, 1, 6));
        EXPECT_EQ(testing_support::sqlRows("SELECT marca, viento, numero, puntos FROM "
                                           "salto_tor_atl WHERE id_atl = ?",
                                           {prefix + "J1"}),
                  QStringList{"6.10|+0.5|110|900"})
            << "the mark, the bib and the points stay";

        // The mark takes no sign; Tab to the wind, Enter down to the next mark, never the
        // bib.
        keys("+605");
        EXPECT_EQ(testing_support::openEditor(w.Tabla)->text(), "6.05");
        key(Qt::Key_Tab);
        keys("-03");
        key(Qt::Key_Return);
        EXPECT_EQ(w.Tabla->currentIndex(), at(w, 2, 6));
        keys("588");
        key(Qt::Key_Tab);
        keys("+1");
        key(Qt::Key_Enter);
        EXPECT_EQ(w.Tabla->currentIndex(), at(w, 2, 7)) << "the last row stays";
        // Any other click goes to the mark, the bib's included.
        click(1, 8);
        EXPECT_EQ(w.Tabla->currentIndex(), at(w, 1, 6));
        EXPECT_EQ(
            testing_support::sqlRows("SELECT id_atl, marca, viento, numero, puntos FROM "
                                     "salto_tor_atl WHERE id_pru = ? ORDER BY marca DESC",
                                     {jump.key}),
            (QStringList{prefix + "J1|6.10|+0.5|110|900",
                         second + "|6.05|-0.3|<null>|" + (prefix.isEmpty() ? "<null>" : "865"),
                         third + "|5.88|+1|<null>|" + (prefix.isEmpty() ? "<null>" : "813")}))
            << "a heptathlete's new marks scored, the wind leaving the points alone";
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }
}

TEST_F(FormResKeyboardTest, CtrlTabLeavesTheGridWithItsRowWrittenForTheStatusButtons)
{
    using testing_support::focusOn;
    FormRes w;
    openOn100(w);
    focusCell(w, 0, 6);
    keys("105");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(focusOn(w.cmd_ob[1])) << "DNS, the first status button";
    EXPECT_EQ(stored("marca", "A1"), "10.5") << "leaving writes the row";
    // Tab to "DQ", Space presses it: the code goes to the row left.
    key(Qt::Key_Tab);
    EXPECT_TRUE(focusOn(w.cmd_ob[2]));
    key(Qt::Key_Space);
    EXPECT_EQ(stored("observacion", "A1"), "DQ");
    // Back into the grid, on the row it left.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(focusOn(w.Tabla));
    EXPECT_EQ(w.Tabla->currentIndex().row(), 0);

    // From a cell being typed, Ctrl+Shift+Tab goes back to the control before the grid.
    focusCell(w, 1, 6);
    keys("112");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(testing_support::focusAwayFrom(w.Tabla));
    EXPECT_EQ(stored("marca", "A2"), "11.2");

    // So does a click on another control.
    focusCell(w, 1, 6);
    keys("113");
    QTest::mouseClick(w.Txt[2], Qt::LeftButton);
    EXPECT_EQ(stored("marca", "A2"), "11.3");

    // A row that cannot be written keeps the focus in the grid, its edit told and kept.
    focusCell(w, 2, 6);
    exec("CREATE TEMP TRIGGER lock_marks BEFORE UPDATE ON velocidad_medio_fondo_fondo_tor_atl "
         "BEGIN SELECT RAISE(ABORT, 'tabla bloqueada'); END");
    keys("119");
    answerNext();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("tabla bloqueada")) << messages[0].toStdString();
    EXPECT_TRUE(testing_support::focusWithin(w.Tabla));
    EXPECT_EQ(cell(w, 2, "marca"), "11.9");
    EXPECT_EQ(stored("marca", "A3"), "<null>");
}

TEST_F(FormResKeyboardTest, ABibTypedInTheGridGoesToEveryEntryOfItsAthleteOrToNone)
{
    // Ana runs the 100 (a heat and the final), jumps, throws in the decathlon and runs a
    // road race, and her relay team carries a bib of its own; she also jumped in another
    // tournament. Bea carries 115.
    hundred();
    const QString heat = "T-Mayores-M-100-Manual-Serie_1";
    event("velocidad_medio_fondo_fondo", heat, "100");
    entry("velocidad_medio_fondo_fondo_tor_atl", heat, "A1");
    entry("salto_tor_atl", "T-Mayores-M-Largo-Final_A", "A1");
    entry("lanzamiento_tor_atl", "T-Mayores-M-Decathlon-Jabalina-Final_A", "A1");
    exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES "
         "('T-Mayores-M-Decathlon', 'A1', 'T')");
    entry("prueba_de_calle_tor_atl", "T-Mayores-M-10 Km-Electronico-Final_A", "A1");
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, Nombre, numero) VALUES "
         "('T-Mayores-M-Posta 4x100-Manual-Final_A', 'T', 'A1', '/Ana', '900')");
    exec("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, numero) VALUES "
         "('T2-Mayores-M-Largo-Final_A', 'A1', 'T2', '5')");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET numero = '115' WHERE id_atl = 'A2'");
    const auto everyRow = [] {
        QStringList all;
        for (const QString& table : entries::athleteEntryTables() + QStringList{"posta_tor_atl"})
            all << table << testing_support::sqlRows("SELECT * FROM " + table + " ORDER BY rowid");
        return all;
    };
    const auto bibsOf = [](const QString& athlete) {
        QStringList bibs;
        for (const QString& table : entries::athleteEntryTables())
            bibs << testing_support::sqlRows("SELECT id_tor, numero FROM " + table +
                                                 " WHERE id_atl = ? ORDER BY rowid",
                                             {athlete});
        return bibs;
    };

    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\n")));
    ASSERT_EQ(cell(w, 0, "id_atl"), "A1");
    focusCell(w, 0, 8);
    keys("77");
    key(Qt::Key_Down);
    EXPECT_EQ(bibsOf("A1"), (QStringList{"T|77", "T|77", "T2|5", "T|77", "T|77", "T|77", "T|77"}))
        << "the jump of the other tournament keeps its bib";
    EXPECT_EQ(testing_support::sqlRows("SELECT numero FROM posta_tor_atl"), QStringList{"900"})
        << "a relay team keeps its own";
    EXPECT_EQ(stored("numero", "A2"), "115");

    // A failure in the middle of the carry (the jumps' table) leaves every table as it
    // was; the bib stays typed in the grid, and is written once the table takes it.
    exec("CREATE TEMP TRIGGER lock_jumps BEFORE UPDATE ON salto_tor_atl "
         "BEGIN SELECT RAISE(ABORT, 'tabla bloqueada'); END");
    const QStringList before = everyRow();
    focusCell(w, 0, 8);
    keys("88");
    answerNext();
    key(Qt::Key_Down);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("tabla bloqueada")) << messages[0].toStdString();
    EXPECT_EQ(everyRow(), before);
    EXPECT_EQ(w.Tabla->currentIndex().row(), 0);
    EXPECT_EQ(cell(w, 0, "numero"), "88");
    exec("DROP TRIGGER lock_jumps");
    key(Qt::Key_Down);
    EXPECT_EQ(bibsOf("A1"), (QStringList{"T|88", "T|88", "T2|5", "T|88", "T|88", "T|88", "T|88"}));

    // Bea's bib is refused for Ana, as on entry; nothing changes.
    const QStringList carried = everyRow();
    focusCell(w, 0, 8);
    keys("115");
    answerNext();
    key(Qt::Key_Down);
    EXPECT_EQ(
        messages.value(1),
        shell::messageText("El Numero de Competidor Pertenece a Otro Atleta. Numero: %1", {"115"}));
    EXPECT_EQ(w.Tabla->currentIndex(), at(w, 0, 8)) << "held for correcting, as a mark is";
    key(Qt::Key_Escape);
    EXPECT_EQ(cell(w, 0, "numero"), "88") << "dropped by Escape";
    EXPECT_EQ(everyRow(), carried);
}
