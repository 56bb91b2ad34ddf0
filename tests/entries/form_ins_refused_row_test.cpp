// A row of the entries grid whose write the database refuses (another program holds the
// file) as the keyboard or the mouse leaves it: told once the key or the click is done, and
// then the highlight, the keyboard and the open cell are all on that row, its text kept; a
// bib typed next goes to the athlete highlighted, and to all his entries once written.
#include "RefusedCellFixture.h"

#include "athletes/FormAtle.h"
#include "entries/FormIns.h"
#include "entries/Register.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/text/Messages.h"
#include "support/AnotherTool.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/ModalNotice.h"
#include "support/RefusedRows.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

using namespace entries;
using testing_support::RowLeaving;
using testing_support::T;

namespace {

class RefusedEntryRowTest : public testing_support::RefusedCellTest {
protected:
    static inline const QString k800 = T + "-Mayores-M-800-Manual-Final_A";
    // Pablo and Bruno, in the 1500 with bibs 9 and 10, also run the 800.
    static void alsoIn800()
    {
        event("velocidad_medio_fondo_fondo", k800, "800");
        enter800();
    }
    static void enter800()
    {
        entry("velocidad_medio_fondo_fondo_tor_atl", k800, "P1", {}, "9");
        entry("velocidad_medio_fondo_fondo_tor_atl", k800, "P2", {}, "10");
    }
    // Each athlete's field in every event, as another program reads the file.
    static QStringList stored(const QString& field)
    {
        return rows(QString("SELECT id_atl, %1 FROM velocidad_medio_fondo_fondo_tor_atl ORDER "
                            "BY id_atl, id_pru")
                        .arg(field));
    }
};

} // namespace

// Another program holds the file: Pablo's bib (or seed) typed and his row left by a key or
// a click is refused, told by a real modal notice once the grid is done with it, beside his
// row highlighted; then his row is highlighted, his cell open holding what was typed,
// selected, with the keyboard, and the keys typed next, looking at the highlight, go to the
// athlete highlighted. Once the other program lets go, leaving the row writes it: every
// athlete holds what was typed in his highlighted row, or what he held; a bib in all his
// entries.
TEST_F(RefusedEntryRowTest, TheKeysGoToTheAthleteHighlightedAfterARefusedRow)
{
    handTimed1500();
    alsoIn800();
    const QString told = testing_support::rowRefusedWhileHeldWords();
    struct Column {
        int column;
        const char* field;
        const char *first, *second; // keys, as the cell shows them and as they are stored
        const char *shownFirst, *secondStored;
        QStringList written; // every row of both events, Pablo's written
    };
    const Column columns[] = {
        {kBib, "numero", "77", "78", "77", "78", {"P1|78", "P1|78", "P2|10", "P2|10"}},
        {kSeed,
         "mejor_marca",
         "3502",
         "3511",
         "3.50.2",
         "3.51.1",
         {"P1|3.51.1", "P1|<null>", "P2|<null>", "P2|<null>"}},
    };
    for (const Column& c : columns) {
        for (const RowLeaving way : {RowLeaving::Down, RowLeaving::ClickBelow, RowLeaving::Tab}) {
            SCOPED_TRACE(testing::Message()
                         << c.field << ", " << testing_support::leavingName(way));
            exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET mejor_marca = NULL, numero = "
                 "CASE id_atl WHEN 'P1' THEN '9' ELSE '10' END");
            const QStringList before = stored(c.field);
            FormIns w;
            openOn1500(w);
            const platform::Recordset& rs = w.Datos->recordset();
            testing_support::RefusedRowWatch walk(seams, w.Tabla, [&rs](int row) {
                return rs.valueAt(row, rs.fieldIndex(u"id_atl")).toString();
            });
            const QStringList& shown = walk.shown;
            const auto toTheCellTyped = [&] {
                testing_support::moveTo(w.Tabla, 0, c.column);
                w.Tabla->setFocus();
                ASSERT_TRUE(testing_support::focusOn(w.Tabla));
            };
            toTheCellTyped();
            {
                testing_support::FileHeldByAnotherProgram other(db.databaseFile());
                ASSERT_TRUE(other.held);
                walk.typed.type(c.first, c.shownFirst);
                testing_support::leaveRow(w.Tabla, way);
                ASSERT_TRUE(testing_support::toldAndClosed(shown, 1, w));
                EXPECT_EQ(shown, QStringList{told});
                EXPECT_TRUE(testing_support::cameBack(w.Tabla, walk.seen, 0, c.shownFirst));
                EXPECT_EQ(w.Tabla->currentIndex().column(), c.column);
                EXPECT_EQ(rs.currentRow(), 0);
                walk.typed.type(c.second, c.secondStored);
                testing_support::leaveRow(w.Tabla, way);
                ASSERT_TRUE(testing_support::toldAndClosed(shown, 2, w));
                EXPECT_EQ(shown, (QStringList{told, told}));
                EXPECT_TRUE(testing_support::cameBack(w.Tabla, walk.seen, 0));
                EXPECT_EQ(stored(c.field), before) << "nothing written while the file is held";
            }
            // The other program has let go: leaving the row writes it.
            testing_support::leaveRow(w.Tabla, way);
            EXPECT_TRUE(testing_support::eventually([&] { return stored(c.field) != before; },
                                                    "Pablo's row written"));
            const QStringList after = stored(c.field);
            EXPECT_TRUE(walk.typed.heldOrTypedInItsRow(before, after));
            EXPECT_EQ(after, c.written);
            EXPECT_EQ(shown.size(), 2) << "nothing more told";
            EXPECT_TRUE(w.close());
        }
    }
}

// Keys typed while the program tries Pablo's row (his bib typed, Down, Bruno's bib typed at
// once) reach the grid before the refusal is told, and the other program may let go before
// it is. Whatever came first, once it is all over the highlight, the record set's row, the
// open cell and the keyboard are on one athlete's row: Bruno's (or Ciro's, after a Down) with
// what was typed there when the file was free before the keys came (Pablo's row written,
// nothing told), Pablo's with his bib otherwise (told once; the keys meant for a row the grid
// never reached go nowhere). "Modificar atleta" and "Eliminar atleta" then act on the athlete
// highlighted; while the file is still held they are refused with words and change nothing.
TEST_F(RefusedEntryRowTest, KeysTypedBeforeTheRefusalIsToldAndTheRowCommandsStayOnOneAthlete)
{
    registerEntryCommands();
    handTimed1500();
    alsoIn800();
    athlete("P3", "Ciro Paz", "1991");
    entry("velocidad_medio_fondo_fondo_tor_atl", k1500Manual, "P3", {}, "11");
    const QString told = testing_support::rowRefusedWhileHeldWords();
    constexpr QKeyCombination kLetGo = testing_support::kOtherProgramLetsGo;
    // Alt and the letter of the menu "Archivos .XLS..", which would open it.
    constexpr QKeyCombination kMenusLetter{Qt::AltModifier, Qt::Key_unknown};
    struct Case {
        const char* name;
        std::vector<QKeyCombination> meanwhile; // typed, or let go, before it is told
        const char* athleteAfter;               // whose row it is all on then
        const char* openAfter;                  // the open cell's text then
        QStringList bibsAfter; // every entry's bib once the row commands wrote the grid
    };
    const QStringList pabloWritten{"P1|77", "P1|77", "P2|10", "P2|10", "P3|11"};
    const QStringList bothWritten{"P1|77", "P1|77", "P2|78", "P2|78", "P3|11"};
    const Case cases[] = {
        {"let go, 78", {kLetGo, Qt::Key_7, Qt::Key_8}, "P2", "78", bothWritten},
        {"let go, 78, Down", {kLetGo, Qt::Key_7, Qt::Key_8, Qt::Key_Down}, "P3", "", bothWritten},
        {"let go", {kLetGo}, "P2", "", pabloWritten},
        {"78, let go", {Qt::Key_7, Qt::Key_8, kLetGo}, "P1", "77", pabloWritten},
        {"78, still held", {Qt::Key_7, Qt::Key_8}, "P1", "77", pabloWritten},
        {"a menu's letter, still held", {kMenusLetter}, "P1", "77", pabloWritten},
        {"let go, a menu's letter", {kLetGo, kMenusLetter}, "P2", "", pabloWritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter1500();
        enter800();
        entry("velocidad_medio_fondo_fondo_tor_atl", k1500Manual, "P3", {}, "11");
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = NULL");
        const QStringList before = stored("numero");
        FormIns w;
        openOn1500(w);
        const platform::Recordset& rs = w.Datos->recordset();
        const auto athleteOf = [&rs](int row) {
            return rs.valueAt(row, rs.fieldIndex(u"id_atl")).toString();
        };
        std::optional<testing_support::FileHeldByAnotherProgram> other;
        std::vector<QKeyCombination> keys = c.meanwhile;
        for (QKeyCombination& k : keys)
            if (k == kMenusLetter)
                k = QKeyCombination(Qt::AltModifier,
                                    Qt::Key(testing_support::keyOfLetter(
                                        platform::mnemonicLetter(w.ArchXLS->title()))));
        testing_support::WhileTheSaveIsTried meanwhile(
            testing_support::keysTypedAndLetGo(w, other, keys));
        // The notice is answered once all typed before it came has arrived.
        testing_support::RefusedRowWatch walk(seams, w.Tabla, athleteOf, meanwhile.allDone());
        // The athletes window, as "Modificar atleta" opens it: whose bib it shows.
        QStringList modified;
        seams.answerApart = [answer = seams.answerApart, &modified](QDialog& modal) {
            if (auto* a = dynamic_cast<athletes::FormAtle*>(&modal)) {
                modified << a->NumComp->text();
                return std::optional<int>(QDialog::Rejected);
            }
            return answer(modal);
        };
        testing_support::moveTo(w.Tabla, rowOf(w, "P1"), kBib);
        w.Tabla->setFocus();
        ASSERT_TRUE(testing_support::focusOn(w.Tabla));
        other.emplace(db.databaseFile());
        ASSERT_TRUE(other->held);
        const bool toldOnce = c.athleteAfter == QLatin1String("P1");
        {
            meanwhile.arm();
            testing_support::typeKeys("77");
            testing_support::key(Qt::Key_Down);
            ASSERT_TRUE(meanwhile.began());
            ASSERT_TRUE(testing_support::settled(walk.shown, toldOnce ? 1 : 0, w));
        }
        EXPECT_EQ(walk.shown, toldOnce ? QStringList{told} : QStringList());
        if (QApplication::activePopupWidget()) {
            // The menu the letter opened once nothing was refused any more: Escape out of it
            // and its bar, back to the grid.
            EXPECT_FALSE(toldOnce) << "a menu opened over a refused row";
            testing_support::key(Qt::Key_Escape);
            testing_support::key(Qt::Key_Escape);
            EXPECT_TRUE(testing_support::focusOn(w.Tabla));
        }
        const testing_support::GridSight sight = testing_support::gridSight(w.Tabla);
        EXPECT_TRUE(testing_support::allOnRow(sight, rs.currentRow()))
            << "the record set on row " << rs.currentRow();
        EXPECT_EQ(athleteOf(sight.current), c.athleteAfter);
        EXPECT_EQ(sight.open, c.openAfter);
        if (other) {
            EXPECT_EQ(stored("numero"), before) << "nothing written while the file is held";
            // Still held: the row commands are refused with words and change nothing.
            w.CmdAtlPru->trigger();
            w.cmdEli->trigger();
            EXPECT_TRUE(testing_support::toldAndClosed(walk.shown, 3, w));
            EXPECT_EQ(walk.shown, (QStringList{told, told, told}));
            EXPECT_EQ(modified, QStringList());
            EXPECT_EQ(stored("numero"), before) << "nothing written, no one deleted";
            other.reset();
        }
        const int toldBefore = walk.shown.size();
        const auto bibOf = [this](const QString& athlete) {
            return value("SELECT numero FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = ? "
                         "AND id_pru = ?",
                         {athlete, k1500Manual})
                .toString();
        };
        w.CmdAtlPru->trigger();
        EXPECT_EQ(modified, QStringList{bibOf(c.athleteAfter)})
            << "the athletes window on the athlete highlighted";
        EXPECT_EQ(stored("numero"), c.bibsAfter);
        // The athletes window closed, the grid is read again: "Eliminar atleta" deletes whoever
        // it highlights then.
        const QString highlighted = athleteOf(w.Tabla->currentIndex().row());
        EXPECT_EQ(rs.currentRow(), w.Tabla->currentIndex().row());
        w.cmdEli->trigger();
        EXPECT_EQ(walk.shown.size(), toldBefore) << walk.shown.join('\n').toStdString();
        EXPECT_FALSE(rows("SELECT id_atl FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ?",
                          {k1500Manual})
                         .contains(highlighted))
            << highlighted.toStdString() << " highlighted";
        EXPECT_EQ(rows("SELECT count(*) FROM velocidad_medio_fondo_fondo_tor_atl"),
                  QStringList{"4"})
            << "one entry deleted";
        EXPECT_TRUE(w.close());
    }
}

// Another program deletes Pablo's 1500 entry while the grid shows it, and a bib is typed in
// his row: it can never be written. Leaving the row, the event list, "Eliminar atleta" or
// closing the window tells it once, naming Pablo and the bib dropped; the grid is read again
// without him, Bruno's bib written before kept, and the window goes on: Down reaches the row
// it went to, the list its event, the command runs on no one, nothing more is told, and a bib
// typed next is written.
TEST_F(RefusedEntryRowTest, ABibTypedInARowAnotherProgramDeletedIsDroppedOnceTold)
{
    registerEntryCommands();
    handTimed1500();
    alsoIn800();
    athlete("P3", "Ciro Paz", "1991");
    const QString told = testing_support::rowGoneWords("Pablo Diaz", "77");
    const QString save =
        shell::titleCase(QString::fromUtf8("¿ Desea guardar los cambios de la fila ?"));
    enum class Way { Down, EventList, Command, Close };
    for (const Way way : {Way::Down, Way::EventList, Way::Command, Way::Close}) {
        SCOPED_TRACE(way == Way::Down        ? "Down"
                     : way == Way::EventList ? "the event list"
                     : way == Way::Command   ? "Eliminar atleta"
                                             : "closing");
        enter1500();
        enter800();
        entry("velocidad_medio_fondo_fondo_tor_atl", k1500Manual, "P3", {}, "11");
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = NULL");
        FormIns w;
        openOn1500(w);
        const platform::Recordset& rs = w.Datos->recordset();
        testing_support::RefusedRowWatch walk(seams, w.Tabla, [&rs](int row) {
            return rs.valueAt(row, rs.fieldIndex(u"id_atl")).toString();
        });
        // Closing asks first whether to save the row: yes.
        testing_support::answerYesTo(seams, walk.shown, save);
        // Bruno's bib, written as his row is left.
        typeIntoCell(w, rowOf(w, "P2"), kBib, "78");
        testing_support::key(Qt::Key_Up);
        ASSERT_TRUE(testing_support::settled(walk.shown, 0, w));
        ASSERT_EQ(stored("numero"), (QStringList{"P1|9", "P1|9", "P2|78", "P2|78", "P3|11"}));
        ASSERT_TRUE(testing_support::runAsAnotherTool(
            db.databaseFile(),
            "DELETE FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = 'P1' AND id_pru "
            "LIKE '%1500%'"));
        const int pablo = rowOf(w, "P1");
        ASSERT_GE(pablo, 0) << "still shown";
        const QString below = rs.valueAt(pablo + 1, rs.fieldIndex(u"id_atl")).toString();
        typeIntoCell(w, pablo, kBib, "77");
        switch (way) {
        case Way::Down:
            testing_support::key(Qt::Key_Down);
            break;
        case Way::EventList:
            testing_support::choose(w.List_pru, "800");
            break;
        case Way::Command:
            w.cmdEli->trigger();
            break;
        case Way::Close:
            w.close();
            break;
        }
        ASSERT_TRUE(testing_support::settledOrClosed(walk.shown, 1, w, way == Way::Close));
        EXPECT_EQ(walk.shown, way == Way::Close ? (QStringList{save, told}) : QStringList{told});
        EXPECT_EQ(stored("numero"), (QStringList{"P1|9", "P2|78", "P2|78", "P3|11"}))
            << "Pablo's 800 as it was, Bruno's bib kept, no one deleted";
        if (way == Way::Close)
            continue;
        EXPECT_FALSE(rs.isEditing()) << "the edit dropped";
        EXPECT_EQ(rowOf(w, "P1"), way == Way::EventList ? 0 : -1) << "read again";
        EXPECT_EQ(w.List_pru->currentText(), way == Way::EventList ? "800" : "1500");
        const testing_support::GridSight sight = testing_support::gridSight(w.Tabla);
        EXPECT_TRUE(testing_support::allOnRow(sight, rs.currentRow()));
        if (way == Way::Down) {
            EXPECT_EQ(rs.value(u"id_atl").toString(), below) << "on the row gone to";
        }
        // The window goes on: a bib typed and left is written, nothing more told.
        const int row = rs.currentRow();
        const QString athlete = rs.value(u"id_atl").toString();
        typeIntoCell(w, row, kBib, "55");
        testing_support::key(row == 0 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_TRUE(testing_support::settled(walk.shown, 1, w));
        EXPECT_TRUE(stored("numero").contains(athlete + "|55"))
            << stored("numero").join(' ').toStdString();
        EXPECT_EQ(walk.shown.size(), 1) << walk.shown.join('\n').toStdString();
        EXPECT_TRUE(w.close());
    }
}

// The engine gives a deleted entry's rowid to the next entry stored: another program deletes
// Bruno's 1500 entry (the last stored) and enters Ciro in the 800, his entry taking Bruno's
// rowid; or it gives Bruno's entry to Ciro in place. "Eliminar atleta" on Bruno's row,
// highlighted still, tells it, naming Bruno, and deletes no one: Ciro's entry stays.
TEST_F(RefusedEntryRowTest, EliminarAtletaOnARowWhoseRowidOrAthleteChangedDeletesNoOne)
{
    registerEntryCommands();
    handTimed1500();
    event("velocidad_medio_fondo_fondo", k800, "800");
    athlete("P3", "Ciro Paz", "1991");
    const QString told =
        shell::FilledText(QStringLiteral("Error: %1"),
                          {platform::messageFilled(QString::fromUtf8("la fila de %1 se cambió o "
                                                                     "se borró desde que se leyó"),
                                                   {"Bruno Sosa"})})
            .shown();
    struct Case {
        const char* name;
        QString byAnother;
        QStringList after; // every entry as stored then: rowid, athlete, bib
    };
    const Case cases[] = {
        {"his rowid taken by Ciro's 800 entry",
         "DELETE FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = 'P2'; INSERT INTO "
         "velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, numero) VALUES ('" +
             k800 + "', 'P3', '" + T + "', '11')",
         {"1|P1|9", "2|P3|11"}},
        {"his entry given to Ciro in place",
         "UPDATE velocidad_medio_fondo_fondo_tor_atl SET id_atl = 'P3' WHERE id_atl = 'P2'",
         {"1|P1|9", "2|P3|10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter1500();
        ASSERT_EQ(rows("SELECT rowid, id_atl, numero FROM velocidad_medio_fondo_fondo_tor_atl "
                       "ORDER BY rowid"),
                  (QStringList{"1|P1|9", "2|P2|10"}));
        FormIns w;
        openOn1500(w);
        testing_support::moveTo(w.Tabla, rowOf(w, "P2"), kBib);
        QStringList shown;
        testing_support::closeEveryModalByEscape(seams, shown);
        ASSERT_TRUE(
            testing_support::runAsAnotherTool(db.databaseFile(), c.byAnother.toUtf8().constData()));
        w.cmdEli->trigger();
        ASSERT_TRUE(testing_support::settled(shown, 1, w));
        EXPECT_EQ(shown, QStringList{told});
        EXPECT_EQ(rows("SELECT rowid, id_atl, numero FROM velocidad_medio_fondo_fondo_tor_atl "
                       "ORDER BY rowid"),
                  c.after)
            << "no one deleted";
        EXPECT_EQ(rows("SELECT count(*) FROM Visor WHERE Nombre LIKE 'Elimina%'"),
                  QStringList{"0"});
        EXPECT_TRUE(w.close());
    }
}

// Another program holds the file: Pablo's bib 9 typed over as 77 and his row left by Down is
// refused, told and held, the cell open holding "77". Escape then gives back 9 and leaves
// nothing pending, whether the other program lets go before or after: Down writes nothing,
// closing asks nothing.
TEST_F(RefusedEntryRowTest, EscapeOnARefusedRowGivesBackTheStoredValueAndLeavesNothingPending)
{
    handTimed1500();
    const QString told = testing_support::rowRefusedWhileHeldWords();
    for (const bool letGoFirst : {false, true}) {
        SCOPED_TRACE(letGoFirst ? "let go, Escape" : "Escape, let go");
        enter1500();
        FormIns w;
        openOn1500(w);
        const platform::Recordset& rs = w.Datos->recordset();
        testing_support::RefusedRowWatch walk(seams, w.Tabla, [&rs](int row) {
            return rs.valueAt(row, rs.fieldIndex(u"id_atl")).toString();
        });
        std::optional<testing_support::FileHeldByAnotherProgram> other(std::in_place,
                                                                       db.databaseFile());
        ASSERT_TRUE(other->held);
        typeIntoCell(w, 0, kBib, "77");
        testing_support::key(Qt::Key_Down);
        ASSERT_TRUE(testing_support::toldAndClosed(walk.shown, 1, w));
        EXPECT_EQ(walk.shown, QStringList{told});
        EXPECT_TRUE(testing_support::cameBack(w.Tabla, walk.seen, 0, "77"));
        if (letGoFirst)
            other.reset();
        testing_support::key(Qt::Key_Escape);
        other.reset();
        const testing_support::GridSight sight = testing_support::gridSight(w.Tabla);
        EXPECT_TRUE(testing_support::allOnRow(sight, 0));
        EXPECT_EQ(sight.open, "") << "no cell open";
        EXPECT_FALSE(rs.isEditing()) << "nothing pending";
        EXPECT_EQ(rs.valueAt(0, kBib).toString(), "9") << "the stored bib shown";
        testing_support::key(Qt::Key_Down);
        ASSERT_TRUE(testing_support::settled(walk.shown, 1, w));
        EXPECT_EQ(stored("numero"), (QStringList{"P1|9", "P2|10"})) << "nothing written";
        EXPECT_TRUE(w.close()) << "closing asks nothing";
        EXPECT_EQ(walk.shown, QStringList{told});
    }
}
