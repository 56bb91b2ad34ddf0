// The entries window's grid beside its lists: a cell is judged under the event and timing
// whose rows the grid holds, whatever the lists show meanwhile; a refused text is dropped
// when the focus leaves the grid for another control and held while the grid keeps it; a
// list's choice undone shows again, in every list the user sees, the event the grid holds.
#include "RefusedCellFixture.h"

#include "entries/FormIns.h"
#include "entries/Register.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "shell/Translation.h"
#include "signin/SignedIn.h"
#include "support/FocusWaits.h"
#include "support/GridEditing.h"
#include "support/Keys.h"
#include "support/ModalNotice.h"
#include "support/MarkNotices.h"
#include "support/ShellState.h"
#include "support/WindowLists.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace entries;
using testing_support::T;

namespace {

class RefusedChoiceTest : public testing_support::RefusedCellTest {
protected:
    static void inEnglish()
    {
        ASSERT_TRUE(testing_support::writeTranslations(
            "Electronico,Electronic,,\r\nManual,Hand,,\r\nMayores,Seniors,,\r\n"));
        shell::mod().Idioma_Actual = "Ingles";
    }
    // The list of the event (or of the timing) that the user sees: a twin in English.
    static QComboBox* shownEventList(const FormIns& w, bool spanish)
    {
        return spanish ? w.List_pru : w.List_Pru_Trad;
    }
    static QComboBox* shownTimingList(const FormIns& w, bool spanish)
    {
        return spanish ? w.List_Crono : w.List_Crono_Trad;
    }
    // A click on `list`, which opens it, and the choice of `item` in it by the keyboard.
    static void clickAndChoose(QComboBox* list, const QString& item)
    {
        QTest::mouseClick(list, Qt::LeftButton);
        ASSERT_TRUE(testing_support::eventually([list] { return list->view()->isVisible(); },
                                                "the list open"));
        const int index = list->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        list->view()->setCurrentIndex(list->model()->index(index, 0));
        testing_support::key(Qt::Key_Return);
        ASSERT_TRUE(testing_support::eventually([list] { return !list->view()->isVisible(); },
                                                "the list closed"));
    }
};

} // namespace

// A hand-timed 1500's "3.52" is refused in its seed or result cell. The event or the timing
// list is clicked: the refusal is told once and the text dropped, the cell keeping what it
// held; the choice made in the list then goes on whole, the grid and the list the user sees
// on it, and nothing of the 1500 is changed. Judged under the lists' new event, "3.52"
// was a 100's time and went into the 1500's row.
TEST_F(RefusedChoiceTest, AListChosenBesideARefusedCellMovesTheWindowAndStoresNothing)
{
    struct Case {
        const char* what;
        int column;
        bool timingList;
        const char* spanishItem;
        const char* englishItem;
        const char* key; // the grid's event key afterwards
    };
    const Case cases[] = {
        {"seed, event list", kSeed, false, "100", "100", "-Mayores-M-100-Manual"},
        {"result, event list", kResult, false, "100", "100", "-Mayores-M-100-Manual"},
        {"seed, timing list", kSeed, true, "Electronico", "Electronic",
         "-Mayores-M-1500-Electronico"},
        {"result, timing list", kResult, true, "Electronico", "Electronic",
         "-Mayores-M-1500-Electronico"},
    };
    handTimed1500();
    const QStringList before = entryRows();
    for (const bool spanish : {true, false}) {
        if (!spanish)
            inEnglish();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (spanish ? "Spanish, " : "English, ") << c.what);
            messages.clear();
            FormIns w;
            openOn1500(w);
            typeIntoCell(w, 0, c.column, "352");
            ASSERT_NE(openCellEditor(w, 0, c.column), nullptr);
            ASSERT_EQ(openCellEditor(w, 0, c.column)->text(), "3.52");
            QComboBox* list =
                c.timingList ? shownTimingList(w, spanish) : shownEventList(w, spanish);
            const QString item = QString::fromUtf8(spanish ? c.spanishItem : c.englishItem);
            testing_support::answerNextAsAModal(seams, messages, w);
            clickAndChoose(list, item);
            EXPECT_EQ(messages, QStringList{lackingFields("3.52", "9.99.9")}) << "told once";
            EXPECT_EQ(entryRows(), before) << "nothing of the 1500 changed";
            EXPECT_EQ(w.ClavePru, T + QString::fromLatin1(c.key)) << "the grid on the choice";
            EXPECT_EQ(list->currentText(), item) << "the list the user sees on it";
            EXPECT_EQ(openCellEditor(w, 0, c.column), nullptr);
            EXPECT_TRUE(w.close());
        }
    }
}

// A list that changes while the cell is open and the grid keeps the focus (as the program
// moves a list): the cell is judged under the 1500 its grid holds, never under the 100 the
// list shows by then. Refused, it is held and the choice undone in every list shown.
TEST_F(RefusedChoiceTest, TheGridJudgesItsCellsUnderTheEventItHoldsWhateverTheListsShow)
{
    handTimed1500();
    const QStringList before = entryRows();
    for (const bool spanish : {true, false}) {
        SCOPED_TRACE(spanish ? "Spanish" : "English");
        if (!spanish)
            inEnglish();
        messages.clear();
        FormIns w;
        openOn1500(w);
        typeIntoCell(w, 0, kSeed, "352");
        testing_support::answerNextAsAModal(seams, messages, w);
        testing_support::choose(shownEventList(w, spanish), "100");
        EXPECT_EQ(messages, QStringList{lackingFields("3.52", "9.99.9")});
        EXPECT_EQ(entryRows(), before);
        EXPECT_TRUE(heldOpen(w, 0, kSeed, "3.52"));
        EXPECT_EQ(w.ClavePru, T + "-Mayores-M-1500-Manual");
        EXPECT_EQ(w.List_pru->currentText(), "1500");
        EXPECT_EQ(shownEventList(w, spanish)->currentText(), "1500");
        testing_support::key(Qt::Key_Escape);
        EXPECT_TRUE(w.close());
        EXPECT_EQ(messages.size(), 1);
    }
}

// The row cannot be written (a full disk, a lock): the list's choice is undone, told once.
// Every list the user sees shows again the event the grid holds, the twin of an English
// interface too, and the focus is back on the row's cell, never in the athlete search box;
// "Inscribir" enters into the event shown.
TEST_F(RefusedChoiceTest, AChoiceUndoneShowsTheGridsEventInEveryListAndInscribirEntersThere)
{
    handTimed1500();
    athlete("P3", "Luis Vera", "1991");
    registerEntryCommands();
    for (const bool spanish : {true, false}) {
        SCOPED_TRACE(spanish ? "Spanish" : "English");
        if (!spanish)
            inEnglish();
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = 'P3'");
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET numero = '10' WHERE id_atl = 'P2'");
        messages.clear();
        FormIns w;
        openOn1500(w);
        const int bruno = rowOf(w, "P2");
        typeIntoCell(w, bruno, kBib, "77");
        lockChanges("velocidad_medio_fondo_fondo_tor_atl", "UPDATE");
        answerNext();
        clickAndChoose(shownEventList(w, spanish), "100");
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("tabla bloqueada")) << messages[0].toStdString();
        EXPECT_EQ(w.List_pru->currentText(), "1500");
        EXPECT_EQ(shownEventList(w, spanish)->currentText(), "1500") << "the list the user sees";
        EXPECT_EQ(w.ClavePru, T + "-Mayores-M-1500-Manual");
        // The window's focus, whatever window the closing list leaves active.
        const auto focusInGrid = [&w] {
            const QWidget* focus = w.focusWidget();
            return focus && (focus == w.Tabla || w.Tabla->isAncestorOf(focus));
        };
        EXPECT_TRUE(focusInGrid());
        EXPECT_EQ(w.Tabla->currentIndex().row(), bruno);
        QCoreApplication::processEvents();
        EXPECT_TRUE(focusInGrid())
            << "after the list has closed, on " << testing_support::described(w.focusWidget());
        EXPECT_EQ(messages.size(), 1);

        unlockChanges("velocidad_medio_fondo_fondo_tor_atl", "UPDATE");
        w.TxtClave->setText("P3");
        w.TxtNom->setEditText("Luis Vera");
        w.LSexo->setText("M");
        w.TxTMej->setText("4.05.3");
        w.cmd_inscribir_boton->click();
        EXPECT_EQ(rows("SELECT id_pru, numero FROM velocidad_medio_fondo_fondo_tor_atl WHERE "
                       "id_atl IN ('P2', 'P3') ORDER BY id_atl"),
                  (QStringList{k1500Manual + "|77", k1500Manual + "|"}))
            << "entered into the 1500 the lists show";
        EXPECT_TRUE(w.close());
    }
}

// A refused text where the focus goes: another control of the window drops it, told once,
// the cell showing what it held and the row written with its other edits, and the control
// has the focus for what it was chosen for; a click on another cell or on a header, a menu
// command with the focus in the grid and closing keep the cell open with it, the command
// not run, the window open.
TEST_F(RefusedChoiceTest, ARefusedCellIsDroppedWhenTheGridIsLeftAndHeldOtherwise)
{
    enum class Leave { SearchBox, Down, OtherCell, Header, Command, Close };
    const Leave leaves[] = {Leave::SearchBox, Leave::Down,    Leave::OtherCell,
                            Leave::Header,    Leave::Command, Leave::Close};
    handTimed1500();
    for (const Leave leave : leaves) {
        SCOPED_TRACE(int(leave));
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET numero = '9', mejor_marca = NULL "
             "WHERE id_atl = 'P1'");
        messages.clear();
        FormIns w;
        openOn1500(w);
        testing_support::moveTo(w.Tabla, 0, kSeed);
        // A bib given to the row and not yet written; then the seed typed.
        ASSERT_TRUE(w.DatosModel->setData(w.DatosModel->index(0, kBib), "55"));
        typeIntoCell(w, 0, kSeed, "352");
        testing_support::answerNextAsAModal(seams, messages, w);
        const auto cellRect = [&w](int row, int column) {
            return w.Tabla->visualRect(w.DatosModel->index(row, column)).center();
        };
        switch (leave) {
        case Leave::SearchBox:
            QTest::mouseClick(w.dato, Qt::LeftButton);
            break;
        case Leave::Down:
            testing_support::key(Qt::Key_Down);
            break;
        case Leave::OtherCell:
            QTest::mouseClick(w.Tabla->viewport(), Qt::LeftButton, Qt::NoModifier,
                              cellRect(1, kSeed));
            break;
        case Leave::Header:
            QTest::mouseClick(w.Tabla->horizontalHeader()->viewport(), Qt::LeftButton,
                              Qt::NoModifier,
                              QPoint(w.Tabla->horizontalHeader()->sectionViewportPosition(kBib) + 5,
                                     w.Tabla->horizontalHeader()->height() / 2));
            break;
        case Leave::Command:
            w.cmdEli->trigger();
            break;
        case Leave::Close:
            EXPECT_FALSE(w.close());
            break;
        }
        EXPECT_EQ(messages, QStringList{lackingFields("3.52", "9.99.9")});
        const QString pablo = rows("SELECT numero, mejor_marca FROM "
                                   "velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = 'P1'")
                                  .value(0);
        if (leave == Leave::SearchBox) {
            EXPECT_TRUE(testing_support::focusOn(w.dato));
            EXPECT_TRUE(QTest::qWaitFor([] {
                return rows("SELECT numero FROM velocidad_medio_fondo_fondo_tor_atl WHERE "
                            "id_atl = 'P1'") == QStringList{"55"};
            })) << "the row's other edit written";
            EXPECT_EQ(rows("SELECT numero, mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl "
                           "WHERE id_atl = 'P1'"),
                      QStringList{"55|<null>"});
            EXPECT_EQ(openCellEditor(w, rowOf(w, "P1"), kSeed), nullptr);
            EXPECT_EQ(w.DatosModel->index(rowOf(w, "P1"), kSeed).data().toString(), "");
        } else {
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(heldOpen(w, 0, kSeed, "3.52")) << "the seed cell, open with the text";
            EXPECT_EQ(pablo, "9|<null>") << "nothing written";
            EXPECT_EQ(rowOf(w, "P1"), 0);
            EXPECT_EQ(entryRows().size(), 2) << "the command not run";
            testing_support::key(Qt::Key_Escape);
            EXPECT_EQ(messages.size(), 1);
            answerNext(); // whether to save the row's bib: no
        }
        EXPECT_TRUE(w.close());
    }
}

// A mouse click while a refused seed is open, the button let go of while the notice is
// open (a release that the window under a modal notice never receives). On "Inscribir" the
// press takes the focus from the cell and the refusal is told; the text is dropped, and
// once the notice is closed the click goes on: the athlete chosen in the box is entered.
// The press held the button down for good without the release it had lost. On another
// cell the grid keeps the focus: the refused cell opens again, as after any click there.
TEST_F(RefusedChoiceTest, AButtonClickedBesideARefusedCellActsOnceTheNoticeIsClosed)
{
    handTimed1500();
    athlete("P3", "Luis Vera", "1991");
    registerEntryCommands();
    const auto luis = [] {
        return rows("SELECT id_atl, mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE "
                    "id_atl = 'P3'");
    };
    for (const bool onButton : {false, true}) {
        SCOPED_TRACE(onButton ? "Inscribir" : "another cell");
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = 'P3'");
        messages.clear();
        FormIns w;
        openOn1500(w);
        w.TxtClave->setText("P3");
        w.TxtNom->setEditText("Luis Vera");
        w.LSexo->setText("M");
        w.TxTMej->setText("4.05.3");
        typeIntoCell(w, 0, kSeed, "352");
        const QPoint at =
            onButton ? w.cmd_inscribir_boton->mapTo(&w, w.cmd_inscribir_boton->rect().center())
                     : w.Tabla->viewport()->mapTo(
                           &w, w.Tabla->visualRect(w.DatosModel->index(1, kBib)).center());
        testing_support::answerNextLettingGoUnder(seams, messages, w, at);
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(messages, QStringList{lackingFields("3.52", "9.99.9")});
        if (onButton) {
            EXPECT_TRUE(QTest::qWaitFor([&luis] { return luis() == QStringList{"P3|4.05.3"}; }))
                << "entered";
            EXPECT_FALSE(w.cmd_inscribir_boton->isDown());
            EXPECT_EQ(openCellEditor(w, rowOf(w, "P1"), kSeed), nullptr);
        } else {
            EXPECT_TRUE(heldOpen(w, 0, kSeed, "3.52"));
            EXPECT_EQ(luis(), QStringList{});
            testing_support::key(Qt::Key_Escape);
        }
        EXPECT_EQ(rows("SELECT mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE "
                       "id_atl = 'P1'"),
                  QStringList{"<null>"});
        EXPECT_EQ(messages.size(), 1);
        EXPECT_TRUE(w.close());
    }
}

// Keys typed as the clock shows 8:41.10 in an electronic 3000 m lay "84.11.0", 84 minutes,
// in the seed or the result cell: refused and held, and refused again however the held cell
// is committed (Return, Return again, Tab, Down), as its keys were; End, Backspace and 5 read
// on from them ("84.11.5", told the same way), and so does a 0 more that fills the cell
// ("84.11.50", still laid to 84 minutes). A click on the event list then drops it:
// nothing of it is ever stored. Before, the held cell's second commit stored "84.11.0".
TEST_F(RefusedChoiceTest, KeysLaidToTensOfMinutesStayRefusedHoweverTheHeldCellIsCommitted)
{
    const QString k3000 = T + "-Mayores-M-3000-Electronico-Final_A";
    athlete("P1", "Pablo Diaz", "1990");
    athlete("P2", "Bruno Sosa", "1992");
    event("velocidad_medio_fondo_fondo", k3000, "3000");
    entry("velocidad_medio_fondo_fondo_tor_atl", k3000, "P1", {}, "9");
    entry("velocidad_medio_fondo_fondo_tor_atl", k3000, "P2", {}, "10");
    signin::recordSignedIn("admin", "Administrador"); // the 3000 m is theirs
    const QStringList before = entryRows();
    const QString first = shell::FilledText(kZeroLeftOutOrPoints, kLaid84110).shown();
    const QString corrected = shell::FilledText(kZeroLeftOutOrPoints, kLaid84115).shown();
    const QString filled = shell::FilledText(kZeroLeftOutOrPoints, kLaid841150).shown();
    for (const int column : {kSeed, kResult}) {
        SCOPED_TRACE(column == kSeed ? "seed" : "result");
        messages.clear();
        FormIns w;
        w.load(copa());
        choose(w.list_Cat, "Mayores");
        choose(w.List_pru, "3000");
        ASSERT_EQ(w.ClavePru, T + "-Mayores-M-3000-Electronico");
        testing_support::showActive(w);
        const int pablo = rowOf(w, "P1");
        typeIntoCell(w, pablo, column, "84110");
        ASSERT_EQ(openCellEditor(w, pablo, column)->text(), "84.11.0");
        // Each key commits the held cell: refused again, told `words`, held on `text`.
        const auto heldThrough = [&](std::initializer_list<Qt::Key> keys, const QString& text,
                                     const QString& words) {
            for (const Qt::Key key : keys) {
                SCOPED_TRACE(QKeySequence(key).toString().toStdString());
                messages.clear();
                testing_support::answerNextAsAModal(seams, messages, w);
                testing_support::key(key);
                EXPECT_EQ(messages, QStringList{words});
                ASSERT_TRUE(heldOpen(w, pablo, column, text));
            }
        };
        ASSERT_NO_FATAL_FAILURE(heldThrough(
            {Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down}, "84.11.0", first));
        testing_support::key(Qt::Key_End);
        testing_support::key(Qt::Key_Backspace);
        testing_support::typeKeys("5");
        ASSERT_EQ(openCellEditor(w, pablo, column)->text(), "84.11.5");
        ASSERT_NO_FATAL_FAILURE(heldThrough({Qt::Key_Return}, "84.11.5", corrected));
        // A key more fills the cell, its keys still laid to 84 minutes.
        testing_support::key(Qt::Key_End);
        testing_support::typeKeys("0");
        ASSERT_NO_FATAL_FAILURE(heldThrough({Qt::Key_Return, Qt::Key_Tab}, "84.11.50", filled));
        messages.clear();
        testing_support::answerNextAsAModal(seams, messages, w);
        clickAndChoose(w.List_pru, "1500");
        EXPECT_EQ(messages, QStringList{filled});
        EXPECT_EQ(entryRows(), before) << "nothing of the 3000 stored";
        EXPECT_TRUE(w.close());
    }
}
