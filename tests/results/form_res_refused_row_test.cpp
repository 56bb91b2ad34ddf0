// A row of the results grid whose write the database refuses (another program holds the
// file) as the keyboard or the mouse leaves it: told in a real modal notice once the key or
// the click is done, and then the highlight, the keyboard and the open cell are all on that
// row, its text kept; what is typed next goes to the athlete whose row is highlighted.
#include "FormResFixture.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/ModalNotice.h"
#include "support/RefusedRows.h"
#include "support/SqlRows.h"

#include "platform/db/DataControl.h"
#include "results/FormRes.h"
#include "results/GridLayout.h"
#include "results/ResultsCommands.h"
#include "shell/FormMenState.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace results;
using testing_support::FormResTest;
using testing_support::RowLeaving;

namespace {

const QString kHand100 = "T-Mayores-M-100-Manual-Final_A";

class RefusedRowTest : public FormResTest {
protected:
    // Ana, Bea and Carla in the seniors' hand-timed 100, in that order, nothing typed yet.
    void hundred()
    {
        event("velocidad_medio_fondo_fondo", kHand100, "100");
        for (const auto& [id, name] : {std::pair{"A1", "Ana"}, {"A2", "Bea"}, {"A3", "Carla"}}) {
            athlete(id, name, "1990");
            entry("velocidad_medio_fondo_fondo_tor_atl", kHand100, id);
        }
    }
    // The window on that 100.
    void openOn100(FormRes& w)
    {
        tournaments::Tournament t = copa("MAYORES-M-100-MANUAL-\r\n");
        t.juveniles = false;
        ASSERT_TRUE(w.load(t));
        testing_support::choose(w.List_pru, "100");
        ASSERT_EQ(w.Datos->recordset().RecordCount(), 3);
    }
    // Each row's athlete, as the grid of `w` shows them.
    static std::function<QString(int)> athleteOfRow(const FormRes& w)
    {
        return [&rs = w.Datos->recordset()](int row) {
            return rs.valueAt(row, rs.fieldIndex(u"id_atl")).toString();
        };
    }
    // The grid's current cell on the first row's mark, and another program holding the file
    // from then on.
    void holdFromFirstMark(FormRes& w,
                           std::optional<testing_support::FileHeldByAnotherProgram>& other)
    {
        focusCell(w, 0, resultsColumns(shell::FormMen().AuxTabla).mark);
        other.emplace(db.databaseFile());
        ASSERT_TRUE(other->held);
    }
    static QStringList rows(const QString& field,
                            const QString& table = "velocidad_medio_fondo_fondo_tor_atl")
    {
        return testing_support::sqlRows(
            QString("SELECT id_atl, %1 FROM %2 ORDER BY id_atl").arg(field, table));
    }
};

} // namespace

// Another program holds the file: Ana's mark (or bib, or lane) typed and her row left by a
// key or a click is refused, told by a real modal notice closed with Escape once the grid is
// done with that key or click, beside her row highlighted. The grid then shows Ana's row
// highlighted, her cell open holding what was typed, selected, with the keyboard; the keys
// the user types next, looking at the highlight, go to the athlete highlighted. Left again,
// refused again. Once the other program lets go, leaving the row writes it: every athlete
// holds what was typed in his highlighted row, or nothing.
TEST_F(RefusedRowTest, TheKeysGoToTheAthleteHighlightedAfterARefusedRow)
{
    hundred();
    const QString told = testing_support::rowRefusedWhileHeldWords();
    struct Column {
        int ResultsColumns::*role;
        const char *first, *second; // keys
        const char *shownFirst, *storedFirst, *storedSecond;
    };
    const Column columns[] = {
        {&ResultsColumns::mark, "113", "114", "11.3", "11.3", "11.4"},
        {&ResultsColumns::bib, "77", "78", "77", "77", "78"},
        {&ResultsColumns::lane, "3", "4", "3", "3", "4"},
    };
    for (const Column& c : columns) {
        for (const RowLeaving way : {RowLeaving::Down, RowLeaving::Return, RowLeaving::ClickBelow,
                                     RowLeaving::TabAtTheEnd}) {
            if (way == RowLeaving::Return && c.role != &ResultsColumns::mark)
                continue; // Return goes down from a mark only
            exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = NULL, numero = NULL");
            FormRes w;
            openOn100(w);
            const int column = resultsColumns(shell::FormMen().AuxTabla).*c.role;
            ASSERT_GE(column, 0);
            const platform::Recordset& rs = w.Datos->recordset();
            const QString field = rs.fieldName(column);
            SCOPED_TRACE(testing::Message()
                         << field.toStdString() << ", " << testing_support::leavingName(way));
            exec(QString("UPDATE velocidad_medio_fondo_fondo_tor_atl SET %1 = NULL").arg(field));
            const QStringList before = rows(field);
            testing_support::RefusedRowWatch walk(seams, w.Tabla, [&rs](int row) {
                return rs.valueAt(row, rs.fieldIndex(u"id_atl")).toString();
            });
            const QStringList& shown = walk.shown;
            // Tab at the row's end leaves the row from its last cell, which comes back open:
            // the user goes back to the cell he typed (Escape there would give back the row's
            // stored values).
            const auto backToTheCellTyped = [&] {
                if (way == RowLeaving::TabAtTheEnd)
                    focusCell(w, 0, column);
            };
            focusCell(w, 0, column);
            {
                testing_support::FileHeldByAnotherProgram other(db.databaseFile());
                ASSERT_TRUE(other.held);
                walk.typed.type(c.first, c.storedFirst);
                testing_support::leaveRow(w.Tabla, way);
                ASSERT_TRUE(testing_support::toldAndClosed(shown, 1, w));
                EXPECT_EQ(shown, QStringList{told});
                // From the row's end, its last cell comes back, as it was.
                EXPECT_TRUE(testing_support::cameBack(
                    w.Tabla, walk.seen, 0,
                    way == RowLeaving::TabAtTheEnd ? QString() : c.shownFirst));
                if (way != RowLeaving::TabAtTheEnd) {
                    EXPECT_EQ(w.Tabla->currentIndex().column(), column);
                }
                EXPECT_EQ(rs.currentRow(), 0);
                backToTheCellTyped();
                walk.typed.type(c.second, c.storedSecond);
                testing_support::leaveRow(w.Tabla, way);
                ASSERT_TRUE(testing_support::toldAndClosed(shown, 2, w));
                EXPECT_EQ(shown, (QStringList{told, told}));
                EXPECT_TRUE(testing_support::cameBack(w.Tabla, walk.seen, 0));
                EXPECT_EQ(rows(field), before) << "nothing written while the file is held";
            }
            // The other program has let go: leaving the row writes it.
            backToTheCellTyped();
            testing_support::leaveRow(w.Tabla, way);
            QCoreApplication::processEvents();
            EXPECT_EQ(shown.size(), 2) << "nothing more told";
            const QStringList stored = rows(field);
            EXPECT_TRUE(walk.typed.heldOrTypedInItsRow(before, stored));
            EXPECT_EQ(stored.value(0), QString("A1|") + c.storedSecond) << "Ana's row written";
            EXPECT_TRUE(w.close());
        }
    }
}

// The other ways a row being typed is written while another program holds the file: a
// click on a column's header (which sorts), or a status button ("DNF"), beside Bea's row.
// The refusal is told once, the sort or the code not done, and the grid is then on Bea's
// row, nothing stored; once the other program lets go, leaving the row writes it on Bea
// alone.
TEST_F(RefusedRowTest, AHeaderClickOrAStatusButtonTellsTheRefusalOnceAndKeepsTheRow)
{
    hundred();
    const QString told = testing_support::rowRefusedWhileHeldWords();
    for (const bool header : {true, false}) {
        SCOPED_TRACE(header ? "a header click" : "DNF");
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = NULL, observacion = NULL");
        FormRes w;
        openOn100(w);
        const int mark = resultsColumns(shell::FormMen().AuxTabla).mark;
        QStringList shown;
        testing_support::closeEveryModalByEscape(seams, shown);
        const int bea = 1;
        focusCell(w, bea, mark);
        {
            testing_support::FileHeldByAnotherProgram other(db.databaseFile());
            ASSERT_TRUE(other.held);
            testing_support::typeKeys("114");
            if (header) {
                QHeaderView* top = w.Tabla->horizontalHeader();
                QTest::mouseClick(
                    top->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(top->sectionViewportPosition(mark) + 5, top->height() / 2));
            } else {
                ASSERT_TRUE(w.cmd_ob[4]->isEnabled());
                QTest::mouseClick(w.cmd_ob[4], Qt::LeftButton);
            }
            ASSERT_TRUE(testing_support::eventually(
                [&] { return !shown.isEmpty() && !QApplication::activeModalWidget(); },
                "the notice told and closed"));
            QCoreApplication::processEvents();
            EXPECT_EQ(shown, QStringList{told}) << "told once";
            const testing_support::GridSight sight = testing_support::gridSight(w.Tabla);
            EXPECT_EQ(sight.current, bea);
            EXPECT_EQ(sight.highlighted, QList<int>{bea});
            if (header) {
                EXPECT_EQ(sight.keys, bea) << "the keys on Bea's row";
            }
            EXPECT_EQ(w.Datos->recordset().currentRow(), bea);
            EXPECT_EQ(rows("marca"), (QStringList{"A1|<null>", "A2|<null>", "A3|<null>"}));
        }
        w.Tabla->setFocus();
        testing_support::key(Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_EQ(rows("marca"), (QStringList{"A1|<null>", "A2|11.4", "A3|<null>"}));
        EXPECT_EQ(rows("observacion"), (QStringList{"A1|<null>", "A2|<null>", "A3|<null>"}))
            << "the command refused with its row does not run";
        EXPECT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
        EXPECT_TRUE(w.close());
    }
}

// Keys typed while the program tries Ana's row in a long jump (her mark typed, Down, Bea's
// mark typed at once) reach the grid before the refusal is told, and the other program may
// let go before it is. Whatever came first, once it is all over the highlight, the record
// set's row, the open cell and the keyboard are on one athlete's row: Bea's with what was
// typed there when the file was free before the keys came (Ana's row written, nothing told),
// Ana's with her mark otherwise (told once; the keys meant for a row the grid never reached
// go nowhere). "Cargar secuencias" and a status button then act on the athlete highlighted;
// while the file is still held they are refused with words and change nothing.
TEST_F(RefusedRowTest, KeysTypedBeforeTheRefusalIsToldAndTheRowCommandsStayOnOneAthlete)
{
    const QString longJump = "T-Mayores-M-Largo-Final_A";
    event("salto", longJump, "Largo");
    exec("UPDATE salto SET secuencia = 'X'");
    for (const auto& [id, name] : {std::pair{"A1", "Ana"}, {"A2", "Bea"}, {"A3", "Carla"}}) {
        athlete(id, name, "1990");
        entry("salto_tor_atl", longJump, id);
    }
    QStringList sequences; // whose attempts "Cargar secuencias" opened
    for (const char* window : {"FormSec1", "FormSec2"})
        registerResultsCommand(window, [&sequences](FormRes& w) {
            sequences << w.Datos->recordset().value(u"id_atl").toString();
        });
    const QString told = testing_support::rowRefusedWhileHeldWords();
    constexpr QKeyCombination kLetGo = testing_support::kOtherProgramLetsGo;
    struct Case {
        const char* name;
        std::vector<QKeyCombination> meanwhile; // typed, or let go, before it is told
        int rowAfter;            // whose row it is all on then: the first or the second
        const char* openAfter;   // the open cell's text then
        const char* secondsMark; // the second's mark once the row commands wrote the grid
    };
    const Case cases[] = {
        {"let go, 660", {kLetGo, Qt::Key_6, Qt::Key_6, Qt::Key_0}, 1, "6.60", "6.60"},
        {"let go", {kLetGo}, 1, "", "<null>"},
        {"660, let go", {Qt::Key_6, Qt::Key_6, Qt::Key_0, kLetGo}, 0, "6.50", "<null>"},
        {"660, still held", {Qt::Key_6, Qt::Key_6, Qt::Key_0}, 0, "6.50", "<null>"},
    };
    const auto stored = [](const QString& field, const QString& athlete) {
        return testing_support::sqlRows(
                   QString("SELECT %1 FROM salto_tor_atl WHERE id_atl = ?").arg(field), {athlete})
            .value(0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE salto_tor_atl SET marca = NULL, observacion = NULL");
        sequences.clear();
        FormRes w;
        tournaments::Tournament t = copa("MAYORES-M-LARGO-\r\n");
        t.juveniles = false;
        ASSERT_TRUE(w.load(t));
        testing_support::choose(w.List_pru, "Largo");
        ASSERT_TRUE(w.Sec->isChecked());
        const platform::Recordset& rs = w.Datos->recordset();
        const auto athleteOf = athleteOfRow(w);
        const QString first = athleteOf(0), second = athleteOf(1), after = athleteOf(c.rowAfter);
        std::optional<testing_support::FileHeldByAnotherProgram> other;
        testing_support::WhileTheSaveIsTried meanwhile(
            testing_support::keysTypedAndLetGo(w, other, c.meanwhile));
        // The notice is answered once all typed before it came has arrived.
        testing_support::RefusedRowWatch walk(seams, w.Tabla, athleteOf, meanwhile.allDone());
        ASSERT_NO_FATAL_FAILURE(holdFromFirstMark(w, other));
        const bool toldOnce = c.rowAfter == 0;
        {
            meanwhile.arm();
            testing_support::typeKeys("650");
            testing_support::key(Qt::Key_Down);
            ASSERT_TRUE(meanwhile.began());
            ASSERT_TRUE(testing_support::settled(walk.shown, toldOnce ? 1 : 0, w));
        }
        EXPECT_EQ(walk.shown, toldOnce ? QStringList{told} : QStringList());
        const testing_support::GridSight sight = testing_support::gridSight(w.Tabla);
        EXPECT_TRUE(testing_support::allOnRow(sight, rs.currentRow()))
            << "the record set on row " << rs.currentRow();
        EXPECT_EQ(athleteOf(sight.current), after);
        EXPECT_EQ(sight.open, c.openAfter);
        if (other) {
            // Still held: the row commands are refused with words and change nothing.
            w.CmdSec->trigger();
            QTest::mouseClick(w.cmd_ob[4], Qt::LeftButton);
            EXPECT_TRUE(testing_support::toldAndClosed(walk.shown, 3, w));
            EXPECT_EQ(walk.shown, (QStringList{told, told, told}));
            EXPECT_EQ(sequences, QStringList());
            EXPECT_EQ(rows("marca", "salto_tor_atl"),
                      (QStringList{"A1|<null>", "A2|<null>", "A3|<null>"}));
            EXPECT_EQ(rows("observacion", "salto_tor_atl"),
                      (QStringList{"A1|<null>", "A2|<null>", "A3|<null>"}));
            other.reset();
        }
        const int toldBefore = walk.shown.size();
        w.CmdSec->trigger();
        EXPECT_EQ(sequences, QStringList{after}) << "the attempts of the athlete highlighted";
        EXPECT_EQ(stored("marca", first), "6.50");
        EXPECT_EQ(stored("marca", second), c.secondsMark);
        // The grid read again after the attempts: the code goes to whoever it highlights then.
        const QString highlighted = athleteOf(w.Tabla->currentIndex().row());
        EXPECT_EQ(rs.currentRow(), w.Tabla->currentIndex().row());
        QTest::mouseClick(w.cmd_ob[4], Qt::LeftButton);
        EXPECT_EQ(walk.shown.size(), toldBefore) << walk.shown.join('\n').toStdString();
        EXPECT_EQ(
            testing_support::sqlRows("SELECT id_atl FROM salto_tor_atl WHERE observacion = 'DNF'"),
            QStringList{highlighted});
        EXPECT_TRUE(w.close());
    }
}

// Another program deletes Ana's entry while the grid shows her row, and a mark is typed
// there: it can never be written. Leaving the row, "Recargar", a status button or closing
// the window (saving the row) tells it once, naming Ana and the mark dropped; the grid is
// read again without her, Bea's mark written before kept, and the window goes on: Down
// reaches the row it went to, the status code goes to no one, nothing more is told, and a
// mark typed next is written.
TEST_F(RefusedRowTest, AMarkTypedInARowAnotherProgramDeletedIsDroppedOnceTold)
{
    hundred();
    const QString told = testing_support::rowGoneWords("Ana", "11.3");
    const QString save =
        shell::titleCase(QString::fromUtf8("¿ Desea guardar los cambios de la fila ?"));
    enum class Way { Down, Reload, StatusCode, Close };
    for (const Way way : {Way::Down, Way::Reload, Way::StatusCode, Way::Close}) {
        SCOPED_TRACE(way == Way::Down         ? "Down"
                     : way == Way::Reload     ? "Recargar"
                     : way == Way::StatusCode ? "DNF"
                                              : "closing");
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        for (const char* id : {"A1", "A2", "A3"})
            entry("velocidad_medio_fondo_fondo_tor_atl", kHand100, id);
        FormRes w;
        openOn100(w);
        const platform::Recordset& rs = w.Datos->recordset();
        const auto rowOf = [&rs](const QString& athlete) {
            for (int row = 0; row < rs.RecordCount(); ++row)
                if (rs.valueAt(row, rs.fieldIndex(u"id_atl")).toString() == athlete)
                    return row;
            return -1;
        };
        testing_support::RefusedRowWatch walk(seams, w.Tabla, [&rs](int row) {
            return rs.valueAt(row, rs.fieldIndex(u"id_atl")).toString();
        });
        // Closing asks first whether to save the row: yes.
        testing_support::answerYesTo(seams, walk.shown, save);
        const int mark = resultsColumns(shell::FormMen().AuxTabla).mark;
        // Bea's mark, written as her row is left.
        focusCell(w, rowOf("A2"), mark);
        testing_support::typeKeys("114");
        testing_support::key(Qt::Key_Up);
        ASSERT_TRUE(testing_support::settled(walk.shown, 0, w));
        ASSERT_EQ(rows("marca"), (QStringList{"A1|<null>", "A2|11.4", "A3|<null>"}));
        ASSERT_TRUE(testing_support::runAsAnotherTool(
            db.databaseFile(),
            "DELETE FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = 'A1'"));
        const int ana = rowOf("A1");
        ASSERT_GE(ana, 0) << "still shown";
        const QString below = rs.valueAt(ana + 1, rs.fieldIndex(u"id_atl")).toString();
        focusCell(w, ana, mark);
        testing_support::typeKeys("113");
        switch (way) {
        case Way::Down:
            testing_support::key(Qt::Key_Down);
            break;
        case Way::Reload:
            w.CmdRelo->trigger();
            break;
        case Way::StatusCode:
            QTest::mouseClick(w.cmd_ob[4], Qt::LeftButton);
            break;
        case Way::Close:
            w.reject();
            break;
        }
        ASSERT_TRUE(testing_support::settledOrClosed(walk.shown, 1, w, way == Way::Close));
        EXPECT_EQ(walk.shown, way == Way::Close ? (QStringList{save, told}) : QStringList{told});
        EXPECT_EQ(rows("marca"), (QStringList{"A2|11.4", "A3|<null>"})) << "Bea's mark kept";
        EXPECT_EQ(rows("observacion"), (QStringList{"A2|<null>", "A3|<null>"})) << "no status code";
        if (way == Way::Close)
            continue;
        EXPECT_FALSE(rs.isEditing()) << "the edit dropped";
        EXPECT_EQ(rowOf("A1"), -1) << "read again";
        const testing_support::GridSight sight = testing_support::gridSight(w.Tabla);
        if (way == Way::StatusCode) { // the button clicked keeps the keyboard
            EXPECT_EQ(sight.current, rs.currentRow());
            EXPECT_EQ(sight.highlighted, QList<int>{rs.currentRow()});
        } else {
            EXPECT_TRUE(testing_support::allOnRow(sight, rs.currentRow()));
        }
        if (way == Way::Down) {
            EXPECT_EQ(rs.value(u"id_atl").toString(), below) << "on the row gone to";
        }
        // The window goes on: a mark typed and left is written, nothing more told.
        const int row = rs.currentRow();
        const QString athlete = rs.value(u"id_atl").toString();
        focusCell(w, row, mark);
        testing_support::typeKeys("120");
        testing_support::key(row == 0 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_TRUE(testing_support::settled(walk.shown, 1, w));
        EXPECT_TRUE(rows("marca").contains(athlete + "|12.0"))
            << rows("marca").join(' ').toStdString();
        EXPECT_EQ(walk.shown.size(), 1) << walk.shown.join('\n').toStdString();
        EXPECT_TRUE(w.close());
    }
}

// The engine gives a deleted entry's rowid to the next entry stored: another program deletes
// Abel's 1500 entry (the last stored, the grid's first row) and enters Bruno in the 800, his
// entry taking Abel's rowid; or it changes the athlete of Abel's entry in place. The mark
// typed in Abel's row meanwhile is then his no more: Down tells it once, as for a row
// deleted, and writes it to no one; the entry that holds his rowid now keeps what it held.
TEST_F(RefusedRowTest, AMarkTypedInARowWhoseRowidOrAthleteChangedIsWrittenToNoOne)
{
    const QString k1500 = "T-Mayores-M-1500-Manual-Final_A";
    const QString k800 = "T-Mayores-M-800-Manual-Final_A";
    event("velocidad_medio_fondo_fondo", k1500, "1500");
    event("velocidad_medio_fondo_fondo", k800, "800");
    athlete("B9", "Bruno", "1990");
    for (const auto& [id, name] : {std::pair{"A1", "Ana"}, {"A2", "Bea"}, {"A3", "Abel"}})
        athlete(id, name, "1990");
    struct Case {
        const char* name;
        QString byAnother;
        const char* after; // every entry as stored then: rowid, event, athlete, mark
    };
    const Case cases[] = {
        {"his rowid taken by Bruno's 800 entry",
         "DELETE FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = 'A3'; INSERT INTO "
         "velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor) VALUES ('" +
             k800 + "', 'B9', 'T')",
         "1|1500|A1|<null> 2|1500|A2|<null> 3|800|B9|<null>"},
        {"his entry given to Bruno in place",
         "UPDATE velocidad_medio_fondo_fondo_tor_atl SET id_atl = 'B9' WHERE id_atl = 'A3'",
         "1|1500|A1|<null> 2|1500|A2|<null> 3|1500|B9|<null>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        for (const char* id : {"A1", "A2", "A3"})
            entry("velocidad_medio_fondo_fondo_tor_atl", k1500, id);
        const auto stored = [] {
            return testing_support::sqlRows(
                       "SELECT rowid, substr(id_pru, 13, instr(substr(id_pru, 13), '-') - 1), "
                       "id_atl, marca FROM velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid")
                .join(' ');
        };
        ASSERT_EQ(stored(), "1|1500|A1|<null> 2|1500|A2|<null> 3|1500|A3|<null>");
        FormRes w;
        tournaments::Tournament t = copa("MAYORES-M-1500-MANUAL-\r\n");
        t.juveniles = false;
        ASSERT_TRUE(w.load(t));
        testing_support::choose(w.List_pru, "1500");
        const platform::Recordset& rs = w.Datos->recordset();
        const auto athleteOf = athleteOfRow(w);
        ASSERT_EQ(athleteOf(0), "A3");
        testing_support::RefusedRowWatch walk(seams, w.Tabla, athleteOf);
        focusCell(w, 0, resultsColumns(shell::FormMen().AuxTabla).mark);
        testing_support::typeKeys("3351");
        ASSERT_TRUE(
            testing_support::runAsAnotherTool(db.databaseFile(), c.byAnother.toUtf8().constData()));
        testing_support::key(Qt::Key_Down);
        ASSERT_TRUE(testing_support::settled(walk.shown, 1, w));
        EXPECT_EQ(walk.shown, QStringList{testing_support::rowGoneWords("Abel", "3.35.1")});
        EXPECT_EQ(stored(), c.after) << "written to no one";
        EXPECT_FALSE(rs.isEditing()) << "the edit dropped";
        EXPECT_TRUE(
            testing_support::allOnRow(testing_support::gridSight(w.Tabla), rs.currentRow()));
        EXPECT_TRUE(w.close());
        EXPECT_EQ(walk.shown.size(), 1) << walk.shown.join('\n').toStdString();
    }
}

// Another program holds the file: Ana's stored 10.6 typed over as 10.7 and her row left by
// Down is refused, told, and held, her cell open holding "10.7". Escape, in the cell or on
// the grid, then gives back 10.6 and leaves nothing pending, whether the other program lets
// go before or after: Down writes nothing, closing asks nothing. An Escape given while the
// program waited for the file goes nowhere (the notice comes, the row held); when the other
// program had let go by then, the row was written as typed and the Escape finds nothing to
// give back.
TEST_F(RefusedRowTest, EscapeOnARefusedRowGivesBackTheStoredValueAndLeavesNothingPending)
{
    hundred();
    const QString told = testing_support::rowRefusedWhileHeldWords();
    constexpr QKeyCombination kLetGo = testing_support::kOtherProgramLetsGo;
    constexpr QKeyCombination kEscape{Qt::Key_Escape};
    struct Case {
        const char* name;
        std::vector<QKeyCombination> meanwhile; // typed, or let go, before it is told
        std::vector<QKeyCombination> after;     // once the notice is closed
        const char* anasMark;                   // stored at the end
    };
    const Case cases[] = {
        {"Escape, Escape, let go", {}, {kEscape, kEscape, kLetGo}, "10.6"},
        {"let go, Escape, Escape", {}, {kLetGo, kEscape, kEscape}, "10.6"},
        {"Escape before the notice, Escape after", {kEscape}, {kEscape, kLetGo}, "10.6"},
        {"let go and Escape before the notice", {kLetGo, kEscape}, {}, "10.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = CASE id_atl WHEN 'A1' THEN "
             "'10.6' END");
        FormRes w;
        openOn100(w);
        const platform::Recordset& rs = w.Datos->recordset();
        std::optional<testing_support::FileHeldByAnotherProgram> other;
        testing_support::WhileTheSaveIsTried meanwhile(
            testing_support::keysTypedAndLetGo(w, other, c.meanwhile));
        testing_support::RefusedRowWatch walk(seams, w.Tabla, athleteOfRow(w), meanwhile.allDone());
        ASSERT_NO_FATAL_FAILURE(holdFromFirstMark(w, other));
        const int mark = resultsColumns(shell::FormMen().AuxTabla).mark;
        const bool held = c.anasMark == QString("10.6");
        meanwhile.arm();
        testing_support::typeKeys("107");
        testing_support::key(Qt::Key_Down);
        ASSERT_TRUE(meanwhile.began());
        ASSERT_TRUE(testing_support::settled(walk.shown, held ? 1 : 0, w));
        EXPECT_EQ(walk.shown, held ? QStringList{told} : QStringList());
        if (held) {
            EXPECT_TRUE(testing_support::cameBack(w.Tabla, walk.seen, 0, "10.7"));
        }
        for (const QKeyCombination k : c.after) {
            if (k == kLetGo)
                other.reset();
            else
                testing_support::key(k.key());
        }
        const int row = held ? 0 : 1;
        const testing_support::GridSight sight = testing_support::gridSight(w.Tabla);
        EXPECT_TRUE(testing_support::allOnRow(sight, row));
        EXPECT_EQ(rs.currentRow(), row);
        EXPECT_EQ(sight.open, "") << "no cell open";
        EXPECT_FALSE(rs.isEditing()) << "nothing pending";
        EXPECT_EQ(rs.valueAt(0, mark).toString(), c.anasMark) << "the grid shows what is stored";
        other.reset();
        testing_support::key(Qt::Key_Down);
        ASSERT_TRUE(testing_support::settled(walk.shown, walk.shown.size(), w));
        EXPECT_EQ(rows("marca"),
                  (QStringList{QString("A1|") + c.anasMark, "A2|<null>", "A3|<null>"}));
        EXPECT_TRUE(w.close()) << "closing asks nothing";
        EXPECT_EQ(walk.shown.size(), held ? 1 : 0) << walk.shown.join('\n').toStdString();
    }
}
