// The results window's menu bars beside a mark being typed: a refused mark is held open
// for correcting, whether the menu was opened by the mouse or by the keyboard, and no
// command of the menus runs beside it; beside a mark the grid takes, or none, every command
// runs as it always did, the mark written first.
#include "FormResFixture.h"
#include "support/FocusWaits.h"
#include "support/GridEditing.h"
#include "support/Keys.h"
#include "support/MarkNotices.h"
#include "support/MenuBars.h"
#include "support/ModalNotice.h"
#include "support/SqlRows.h"

#include "platform/db/DataControl.h"
#include "results/FormRes.h"
#include "results/ResultsCommands.h"
#include "shell/Translation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QKeySequence>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace results;
using testing_support::FormResTest;
using testing_support::MenuWay;
using testing_support::OpenCell;

namespace {

const QString k1500 = "T-Mayores-M-1500-Manual-Final_A";
const QString kHigh = "T-Mayores-M-Alto-Final_A";

// An event of the table, and the marks typed into Ana's row there.
struct Event {
    const char* name;
    const char* programme;
    const char* table;
    const char* refusedKeys; // nothing: the refused text is pasted
    const char* refused;     // as the cell shows it
    const char* format;
    const char* refusal; // the notice's text
    const char* validKeys;
    const char* valid;
};

const Event k1500Event = {
    "1500",
    "MAYORES-M-1500-MANUAL-\r\n",
    "velocidad_medio_fondo_fondo_tor_atl",
    "352",
    "3.52",
    "9.99.9",
    "La marca 3.52 no corresponde al formato 9.99.9: escriba todos sus campos y "
    "también los ceros",
    "3491",
    "3.49.1"};
const Event kHighEvent = {"Alto",
                          "MAYORES-M-ALTO-\r\n",
                          "salto_tor_atl",
                          nullptr,
                          "1,85",
                          "0.00",
                          "La marca 1,85 no corresponde al formato 0.00",
                          "185",
                          "1.85"};

class FormResMenusTest : public FormResTest {
protected:
    // Ana (3.50.2) and Bea in the hand-timed 1500 of the seniors; both in the high jump,
    // whose attempts are kept, Ana over 1.80. A time typed "3.52" in the 1500 lacks a field;
    // "1,85" pasted into the high jump is no height.
    void events()
    {
        athlete("A1", "Ana", "1990");
        athlete("A2", "Bea", "1991");
        event("velocidad_medio_fondo_fondo", k1500, "1500");
        event("salto", kHigh, "Alto");
        exec("UPDATE salto SET secuencia = 'X'");
        enterBoth();
    }
    void enterBoth()
    {
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        exec("DELETE FROM salto_tor_atl");
        entry("velocidad_medio_fondo_fondo_tor_atl", k1500, "A1", "3.50.2");
        entry("velocidad_medio_fondo_fondo_tor_atl", k1500, "A2");
        entry("salto_tor_atl", kHigh, "A1", "1.80");
        entry("salto_tor_atl", kHigh, "A2");
    }
    static QStringList rowsOf(const Event& e)
    {
        return testing_support::sqlRows(
            QStringLiteral("SELECT id_atl, marca, puesto, observacion FROM %1 ORDER BY id_atl")
                .arg(QString::fromLatin1(e.table)));
    }
    static int column(const FormRes& w, const char* field)
    {
        return w.Datos->recordset().fieldIndex(QString::fromLatin1(field));
    }
    static int rowOf(const FormRes& w, const char* athlete)
    {
        const platform::Recordset& rs = w.Datos->recordset();
        for (int row = 0; row < rs.RecordCount(); ++row)
            if (rs.valueAt(row, column(w, "id_atl")).toString() == QLatin1String(athlete))
                return row;
        return -1;
    }
    static QLineEdit* openCellEditor(const FormRes& w, int row, int column)
    {
        auto* editor =
            qobject_cast<QLineEdit*>(w.Tabla->indexWidget(w.DatosModel->index(row, column)));
        return editor && editor->isVisible() ? editor : nullptr;
    }
    static bool heldOpen(const FormRes& w, int row, int column, const QString& text)
    {
        return QTest::qWaitFor([&w, row, column, text] {
            const QLineEdit* e = openCellEditor(w, row, column);
            return e && e->hasFocus() && e->text() == text && e->selectedText() == text;
        });
    }
    // The refused text into the cell that has the focus, typed or pasted.
    static void typeRefused(const Event& e)
    {
        if (e.refusedKeys) {
            testing_support::typeKeys(QString::fromLatin1(e.refusedKeys));
            return;
        }
        testing_support::key(Qt::Key_F2);
        QApplication::clipboard()->setText(QString::fromLatin1(e.refused));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        testing_support::key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(editor->text(), e.refused);
    }
    static QString refusalOf(const Event& e)
    {
        return shell::titleCase(QString::fromUtf8(e.refusal));
    }
    // The window on the event, shown and active.
    static void openOn(FormRes& w, const Event& e)
    {
        tournaments::Tournament t = copa(QString::fromLatin1(e.programme));
        t.juveniles = false;
        ASSERT_TRUE(w.load(t));
        testing_support::choose(w.List_pru, e.name);
        ASSERT_EQ(w.Entrada->text(), e.format);
        testing_support::showActive(w);
    }
};

} // namespace

// Every command of both menu bars, its menus' included, chosen by the mouse and by the
// keyboard (Alt and a letter, F10 or Alt and the arrows, Enter), in a hand-timed 1500 and,
// for "Secuencias..", in a high jump. Beside a refused mark the refusal is told once and
// nothing else: the command does not run, nothing is stored, and the mark cell is open again
// with what was typed. Beside a mark the grid takes it is written and the command runs; with
// no cell open it runs. Before, a menu opened by keys dropped the typed mark at once as if
// the grid was left, and "[Ayuda]" opened beside the refused mark.
TEST_F(FormResMenusTest, EveryMenuCommandIsHeldBesideARefusedMarkAndRunsOtherwise)
{
    struct Command {
        const Event* event;
        const char* name;
        QAction* FormRes::*item;
    };
    const Command commands[] = {
        {&k1500Event, "CmdIns", &FormRes::CmdIns},
        {&k1500Event, "CmdRelo", &FormRes::CmdRelo},
        {&k1500Event, "CmdRep", &FormRes::CmdRep},
        {&k1500Event, "planiblanco", &FormRes::planiblanco},
        {&k1500Event, "CmdOrd", &FormRes::CmdOrd},
        {&k1500Event, "CmdFin", &FormRes::CmdFin},
        {&k1500Event, "CmdConv", &FormRes::CmdConv},
        {&k1500Event, "CmdRecRTF", &FormRes::CmdRecRTF},
        {&k1500Event, "CmdRecAut", &FormRes::CmdRecAut},
        {&k1500Event, "CmdPPLEVTSCH", &FormRes::CmdPPLEVTSCH},
        {&k1500Event, "CmdPun", &FormRes::CmdPun},
        {&k1500Event, "CmdMed", &FormRes::CmdMed},
        {&k1500Event, "CmdMar", &FormRes::CmdMar},
        {&k1500Event, "CmdResRes", &FormRes::CmdResRes},
        {&k1500Event, "Ayuda", &FormRes::Ayuda},
        {&kHighEvent, "FormSec1", &FormRes::CmdSec},
        {&kHighEvent, "FormAlt", &FormRes::CmdAlt},
    };
    const QString convert =
        shell::titleCase(QString::fromUtf8("¿ Desea convertir el cronometro a electronico ?"));
    QStringList shown;
    // What each command shows, or leaves, when it runs.
    const auto ran = [&](const Command& c, const FormRes& w) {
        const QString name = QString::fromLatin1(c.name);
        if (name == "CmdOrd")
            return rowsOf(*c.event).value(0).section('|', 2, 2) == "01";
        if (name == "CmdConv")
            return shown.contains(convert);
        if (name == "CmdRelo")
            return w.Datos->recordset().valueAt(rowOf(w, "A2"), column(w, "observacion")) == "Foto";
        if (name == "Ayuda")
            return shown.contains("shell::FormAyu");
        return shown.contains("ran " + name);
    };
    for (const Command& c : commands)
        registerResultsCommand(c.name, [&shown, name = QString::fromLatin1(c.name)](FormRes&) {
            shown << "ran " + name;
        });
    // "Secuencias.." is offered with both attempt windows; a high jump's opens the first.
    registerResultsCommand("FormSec2", [](FormRes&) { ADD_FAILURE() << "a long jump's window"; });
    events();
    int turn = 0;
    for (const Command& c : commands) {
        const Event& e = *c.event;
        for (const auto& [cell, way] : testing_support::menuTries(turn)) {
            SCOPED_TRACE(testing::Message() << c.name << ' ' << testing_support::wayName(way)
                                            << ", " << testing_support::openCellName(cell));
            enterBoth();
            shown.clear();
            FormRes w;
            openOn(w, e);
            testing_support::answerEveryModal(seams, shown, w);
            // A remark another desk writes meanwhile, which only a reload shows.
            exec(QStringLiteral("UPDATE %1 SET observacion = 'Foto' WHERE id_atl = 'A2'")
                     .arg(QString::fromLatin1(e.table)));
            const QStringList before = rowsOf(e);
            const int ana = rowOf(w, "A1"), mark = column(w, "marca");
            focusCell(w, ana, mark);
            if (cell == OpenCell::Taken)
                testing_support::typeKeys(QString::fromLatin1(e.validKeys));
            else if (cell == OpenCell::Refused)
                typeRefused(e);
            QAction* item = w.*c.item;
            ASSERT_TRUE(item->isEnabled() && item->isVisible());
            testing_support::chooseMenuItem(item, way);
            if (cell == OpenCell::Refused) {
                EXPECT_EQ(shown, QStringList{refusalOf(e)}) << "told once, nothing run";
                EXPECT_TRUE(heldOpen(w, rowOf(w, "A1"), mark, e.refused));
                EXPECT_EQ(rowsOf(e), before) << "nothing stored";
                testing_support::key(Qt::Key_Escape);
            } else {
                EXPECT_TRUE(
                    testing_support::eventually([&] { return ran(c, w); }, "the command run"));
                EXPECT_FALSE(shown.join('\n').contains(QLatin1String(e.refused)))
                    << shown.join('\n').toStdString();
                if (cell == OpenCell::Taken) {
                    EXPECT_EQ(rowsOf(e).value(0).section('|', 1, 1), e.valid) << "the mark written";
                }
            }
            EXPECT_TRUE(w.close());
            if (cell == OpenCell::Refused) {
                EXPECT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
            }
        }
    }
}

// A menu opened by the keyboard beside a refused mark opens as by the mouse: nothing is
// told, and Escape out of the menu and its bar gives the focus back to the cell, still
// holding what was typed, which Return then judges as ever. Before, the bar taking the
// focus told the refusal and dropped the time.
TEST_F(FormResMenusTest, EscapeOutOfAMenuOpenedBesideARefusedMarkReturnsToTheCell)
{
    events();
    const QStringList before = rowsOf(k1500Event);
    QStringList shown;
    for (const MenuWay way : {MenuWay::Mouse, MenuWay::Letter, MenuWay::F10, MenuWay::Alt}) {
        SCOPED_TRACE(testing_support::wayName(way));
        shown.clear();
        FormRes w;
        openOn(w, k1500Event);
        testing_support::answerEveryModal(seams, shown, w);
        const int ana = rowOf(w, "A1"), mark = column(w, "marca");
        focusCell(w, ana, mark);
        testing_support::typeKeys("352");
        testing_support::openBarItemOf(w.CmdPun, way);
        EXPECT_TRUE(w.da->isVisible()) << "the menu open";
        testing_support::key(Qt::Key_Escape);
        EXPECT_FALSE(w.da->isVisible());
        testing_support::key(Qt::Key_Escape);
        EXPECT_TRUE(testing_support::eventually(
            [&w, ana, mark] {
                const QLineEdit* e = openCellEditor(w, ana, mark);
                return e && e->hasFocus() && e->text() == "3.52";
            },
            "the mark cell open with 3.52 and the focus"));
        EXPECT_EQ(shown, QStringList()) << "nothing told";
        testing_support::key(Qt::Key_Return);
        EXPECT_EQ(shown, QStringList{refusalOf(k1500Event)});
        EXPECT_TRUE(heldOpen(w, ana, mark, "3.52"));
        testing_support::key(Qt::Key_Escape);
        EXPECT_TRUE(w.close());
        EXPECT_EQ(rowsOf(k1500Event), before);
        EXPECT_EQ(shown.size(), 1);
    }
}

// A menu opened again and again beside a refused mark, bib or lane, however the cell was
// opened (the keys typed, F2, a double-click, the mark's cursor where the first click sent
// it), in real modal loops: Alt+H, an arrow down, Escape, Escape, three times over and once
// by the mouse; then Alt+H, an arrow down, Return, three times over; then "Orden y puesto"
// by its letter. The menu opens and its arrow moves every time, nothing is told on the way
// in, each chosen command is told the refusal once and does not run, and the cell comes
// back holding what was typed. Corrected, the cell is written when a command is chosen by
// the keyboard, and the command runs once. Before, the third Alt+H beside a mark told the
// refusal from inside the menu bar's own key handling and closing it ended the program; a
// refused bib or lane was dropped and the command beside it run; a bib or lane opened by a
// double-click was told its refusal as Alt+H took the focus, the menu did not open, and
// the bib was dropped, so that "Orden y puesto" then ran.
TEST_F(FormResMenusTest, AMenuOpenedAgainAndAgainBesideARefusedCellOpensAndHoldsIt)
{
    using testing_support::CellOpening;
    QStringList ran;
    for (const char* name : {"CmdPPLEVTSCH", "CmdPun", "CmdMed"})
        registerResultsCommand(name, [&ran, name = QString::fromLatin1(name)](FormRes&) {
            ran << name;
            shell::noticeMade(name);
        });
    events();
    struct Cell {
        const char* field;
        const char* refusedKeys; // typed as the cell shows them
        const char* refused;
        const char* validKeys;
        const char* valid;
    };
    const Cell cells[] = {{"marca", "352", "3.52", "3491", "3.49.1"},
                          {"numero", "10", "10", "11", "11"},
                          {"Andanivel", "99", "99", "3", "3"}};
    const auto stored = [] {
        return testing_support::sqlRows("SELECT id_atl, numero, Andanivel, marca, puesto FROM "
                                        "velocidad_medio_fondo_fondo_tor_atl ORDER BY id_atl");
    };
    for (const Cell& cell : cells)
        for (const CellOpening opening :
             {CellOpening::Keys, CellOpening::F2, CellOpening::DoubleClick}) {
            SCOPED_TRACE(testing::Message() << cell.field << ' ' << openingName(opening));
            enterBoth();
            exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET numero = CASE id_atl WHEN 'A1' "
                 "THEN '9' ELSE '10' END, Andanivel = CASE id_atl WHEN 'A1' THEN '4' ELSE '5' END");
            const QStringList before = stored();
            QStringList shown;
            ran.clear();
            testing_support::closeEveryModalByEscape(seams, shown);
            FormRes w;
            openOn(w, k1500Event);
            const int ana = rowOf(w, "A1"), at = column(w, cell.field), mark = column(w, "marca");
            ASSERT_GE(at, 0);
            // The cursor where a secretary has it: on the cell, or, for the mouse, on the mark.
            focusCell(w, ana, opening == CellOpening::DoubleClick ? mark : at);
            testing_support::openCell(w.Tabla, ana, at, opening);
            if (opening != CellOpening::Keys) {
                const QLineEdit* e = openCellEditor(w, ana, at);
                ASSERT_NE(e, nullptr) << "the cell open";
                EXPECT_TRUE(e->hasFocus());
                EXPECT_EQ(e->selectedText(), e->text()) << "its text selected";
                EXPECT_EQ(e->text(), w.DatosModel->index(ana, at).data().toString());
            }
            testing_support::typeKeys(QString::fromLatin1(cell.refusedKeys));
            ASSERT_TRUE(openCellEditor(w, ana, at));
            ASSERT_EQ(openCellEditor(w, ana, at)->text(), cell.refused);
            const auto openAndGoDown = [&w](MenuWay way) {
                testing_support::openBarItemOf(w.CmdPun, way);
                ASSERT_TRUE(w.da->isVisible());
                ASSERT_EQ(w.da->activeAction(), way == MenuWay::Mouse ? nullptr : w.CmdPPLEVTSCH);
                testing_support::key(Qt::Key_Down);
                ASSERT_EQ(w.da->activeAction(), way == MenuWay::Mouse ? w.CmdPPLEVTSCH : w.CmdPun);
            };
            for (const MenuWay way :
                 {MenuWay::Letter, MenuWay::Letter, MenuWay::Letter, MenuWay::Mouse}) {
                SCOPED_TRACE(testing_support::wayName(way));
                openAndGoDown(way);
                testing_support::key(Qt::Key_Escape);
                testing_support::key(Qt::Key_Escape);
                EXPECT_TRUE(testing_support::eventually(
                    [&] {
                        const QLineEdit* e = openCellEditor(w, ana, at);
                        return e && e->hasFocus() && e->text() == cell.refused;
                    },
                    "the cell open with what was typed and the focus"));
                EXPECT_EQ(shown, QStringList()) << "nothing told on the way in or out";
            }
            for (int round = 1; round <= 4; ++round) {
                SCOPED_TRACE(testing::Message() << "a command chosen, round " << round);
                shown.clear();
                if (round < 4) {
                    openAndGoDown(MenuWay::Letter);
                    testing_support::key(Qt::Key_Return);
                } else {
                    testing_support::pressLetterOf(w.CmdOrd);
                }
                EXPECT_TRUE(testing_support::eventually([&shown] { return !shown.isEmpty(); },
                                                        "the refusal told"));
                ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
                EXPECT_TRUE(shown[0].contains(QLatin1String(cell.refused)))
                    << shown[0].toStdString();
                EXPECT_TRUE(heldOpen(w, ana, at, cell.refused));
                EXPECT_EQ(ran, QStringList()) << "nothing run";
                EXPECT_EQ(stored(), before) << "nothing stored, no place given";
            }
            shown.clear();
            testing_support::typeKeys(QString::fromLatin1(cell.validKeys));
            openAndGoDown(MenuWay::Letter);
            testing_support::key(Qt::Key_Return);
            EXPECT_TRUE(
                testing_support::eventually([&ran] { return !ran.isEmpty(); }, "the command run"));
            EXPECT_EQ(ran, QStringList{"CmdPun"}) << "run once";
            ASSERT_EQ(shown.size(), 1) << "its own notice alone";
            EXPECT_EQ(shown[0].compare("CmdPun", Qt::CaseInsensitive), 0) << shown[0].toStdString();
            EXPECT_TRUE(stored().value(0).split('|').contains(QLatin1String(cell.valid)))
                << "the corrected cell written: " << stored().value(0).toStdString();
            EXPECT_TRUE(w.close());
        }
}

// Keys typed as the clock shows 8:41.10 in an electronic steeplechase lay "84.11.0", 84
// minutes, in the mark cell: refused and held, and refused again however the held cell is
// committed, in real modal loops (Return, Return again, Tab, Down, "Orden y puesto" by its
// letter), as its keys were; End, Backspace and 5 read on from them ("84.11.5", told the same
// way), and so does a 0 more that fills the cell ("84.11.50", still laid to 84 minutes). A
// click on the event list then drops it: no mark stored, no place given. Before, the held
// cell's second commit stored "84.11.0", placed last, and the filled cell was stored at once.
TEST_F(FormResMenusTest, KeysLaidToTensOfMinutesStayRefusedHoweverTheHeldCellIsCommitted)
{
    const QString key = "T-Mayores-M-3000 C/Obst-Electronico-Final_A";
    const QString table = "obstaculo_tor_atl";
    athlete("A1", "Ana", "1990");
    athlete("A2", "Bea", "1991");
    exec("INSERT INTO obstaculo (id_pru, nombre, crono) VALUES (?, '3000 C/Obst', "
         "'Electronico')",
         {key});
    entry(table, key, "A1");
    entry(table, key, "A2", "09.02.15");
    event("velocidad_medio_fondo_fondo", "T-Mayores-M-3000-Electronico-Final_A", "3000");
    const auto stored = [&table] {
        return testing_support::sqlRows(
            QString("SELECT id_atl, marca, puesto FROM %1 ORDER BY id_atl").arg(table));
    };
    const QStringList before = stored();
    const QString first = shell::FilledText(kZeroLeftOutOrPoints, kLaid84110).shown();
    const QString corrected = shell::FilledText(kZeroLeftOutOrPoints, kLaid84115).shown();
    const QString filled = shell::FilledText(kZeroLeftOutOrPoints, kLaid841150).shown();
    QStringList shown;
    testing_support::closeEveryModalByEscape(seams, shown);
    tournaments::Tournament t = copa("MAYORES-M-3000 C/OBST-ELECTRONICO-\r\n"
                                     "MAYORES-M-3000-ELECTRONICO-\r\n");
    t.juveniles = false;
    t.controlpista = "Electronico";
    FormRes w;
    ASSERT_TRUE(w.load(t));
    testing_support::choose(w.List_pru, "3000 C/Obst");
    ASSERT_EQ(w.Entrada->text(), "99.99.99");
    testing_support::showActive(w);
    const int ana = rowOf(w, "A1"), mark = column(w, "marca");
    focusCell(w, ana, mark);
    testing_support::typeKeys("84110");
    const auto commit = [&](const std::function<void()>& how, const QString& text,
                            const QString& words) {
        shown.clear();
        how();
        EXPECT_TRUE(testing_support::eventually([&shown] { return !shown.isEmpty(); },
                                                "the refusal told"));
        EXPECT_EQ(shown, QStringList{words});
        EXPECT_TRUE(heldOpen(w, ana, mark, text));
        EXPECT_EQ(stored(), before) << "nothing stored, no place given";
    };
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down}) {
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        commit([k] { testing_support::key(k); }, "84.11.0", first);
    }
    {
        SCOPED_TRACE("Orden y puesto");
        commit([&w] { testing_support::pressLetterOf(w.CmdOrd); }, "84.11.0", first);
    }
    testing_support::key(Qt::Key_End);
    testing_support::key(Qt::Key_Backspace);
    testing_support::typeKeys("5");
    commit([] { testing_support::key(Qt::Key_Return); }, "84.11.5", corrected);
    // A key more fills the cell, its keys still laid to 84 minutes.
    testing_support::key(Qt::Key_End);
    testing_support::typeKeys("0");
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down}) {
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        commit([k] { testing_support::key(k); }, "84.11.50", filled);
    }
    {
        SCOPED_TRACE("Orden y puesto, filled");
        commit([&w] { testing_support::pressLetterOf(w.CmdOrd); }, "84.11.50", filled);
    }
    // The event list: told once, the text dropped, the list's choice made.
    shown.clear();
    QTest::mouseClick(w.List_pru, Qt::LeftButton);
    EXPECT_TRUE(testing_support::eventually([&shown] { return !shown.isEmpty(); },
                                            "the refusal told"));
    EXPECT_EQ(shown, QStringList{filled});
    EXPECT_EQ(stored(), before) << "nothing stored, no place given";
    EXPECT_EQ(openCellEditor(w, ana, mark), nullptr) << "the text dropped";
    EXPECT_TRUE(w.close());
    EXPECT_EQ(stored(), before);
}
