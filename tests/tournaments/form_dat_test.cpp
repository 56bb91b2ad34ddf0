// The reference-table window as editor and picker, its typing rules and the team-code
// replacement; the road-race category window.
#include "TournamentFixture.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/RecordsetModel.h"
#include "platform/db/Schema.h"
#include "platform/text/Messages.h"
#include "shell/FormMenWindow.h"
#include "shell/Translation.h"
#include "support/AnotherTool.h"
#include "support/GridEditing.h"
#include "support/ModalNotice.h"
#include "support/RefusedRows.h"
#include "tournaments/FormCat.h"
#include "tournaments/FormDat.h"
#include "tournaments/Register.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <optional>

using namespace tournaments;

namespace {

class FormDatTest : public testing_support::TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CLU1', 'Club Uno'), "
             "('CLU2', 'Club 100% Dos'), ('CLU3', 'Club 10 x Tres')");
    }
    // Three clubs, Club Charlie stored last: the next club stored takes its rowid once it
    // is gone.
    static void threeClubs()
    {
        exec("DELETE FROM Club");
        exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CLA', 'Club Alfa'), ('CLB', 'Club Beta'), "
             "('CLC', 'Club Charlie')");
    }
    // Every club's code and name, as another program reads them.
    static QStringList clubNames()
    {
        QStringList out;
        QSqlQuery q(platform::Database::connection());
        q.exec("SELECT Id_Clu, nombre FROM Club ORDER BY Id_Clu");
        while (q.next())
            out << q.value(0).toString() + '|' + q.value(1).toString();
        return out;
    }
    // Types into cell (row, column) of the window's grid and returns the editor's text;
    // the cell is then left with Tab, or (`leave` false) its editor stays open.
    static QString typeInto(FormDat& d, int row, int column, const QString& keys, bool leave = true)
    {
        const QModelIndex cell = d.model->index(row, column);
        d.Tabla->setCurrentIndex(cell);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // earlier editors
        d.Tabla->edit(cell);
        auto* editor = d.Tabla->findChild<QLineEdit*>();
        if (!editor)
            return "<no editor>";
        editor->selectAll();
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
        }
        const QString typed = editor->text();
        if (leave)
            QTest::keyClick(editor, Qt::Key_Tab);
        return typed;
    }
};

// The clubs' grid open for modifying, shown and active, walked as the user walks it: every
// notice shown in a real modal loop, closed by Escape and recorded, each row known by its code.
struct ClubsGrid {
    explicit ClubsGrid(testing_support::ScriptedSeams& seams)
        : walk(seams, d.Tabla, [this](int row) { return rs.valueAt(row, 0).toString(); })
    {
        d.modificar();
        testing_support::showActive(d);
    }
    // The grid's current cell moved to (`row`, `column`), the keys going there.
    ::testing::AssertionResult focusCell(int row, int column)
    {
        testing_support::moveTo(d.Tabla, row, column);
        d.Tabla->setFocus();
        return testing_support::focusOn(d.Tabla);
    }

    FormDat d{16};
    const platform::Recordset& rs = d.Datos->recordset();
    testing_support::RefusedRowWatch walk;
};

} // namespace

TEST_F(FormDatTest, MainMenuOpensAnEditorWithoutSeleccionar)
{
    registerWindows();
    seams.onNext<FormDat>([](FormDat& d) {
        EXPECT_FALSE(d.CmdAce->isVisible());
        EXPECT_FALSE(d.Lr->isHidden()) << "team tables offer the code replacement";
        EXPECT_EQ(d.windowTitle(), "Clubes  1/ 3");
        EXPECT_EQ(d.model->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Código"))
            << "a code column by what it holds";
        return int(QDialog::Rejected);
    });
    shell::referenceTableEditor()(16);
    EXPECT_EQ(shell::FormMen().AuxDat, 16);
    seams.onNext<FormDat>([](FormDat& d) {
        EXPECT_TRUE(d.Lr->isHidden());
        EXPECT_EQ(d.windowTitle(), "Organizadores-Fiscalizadores");
        return int(QDialog::Rejected);
    });
    shell::referenceTableEditor()(29);
}

TEST_F(FormDatTest, PickerHandsBackTheChosenRowsCodeOrName)
{
    exec("INSERT INTO localidad (Id_Loc, Nombre) VALUES ('L1', 'Rosario'), ('L2', 'Funes')");
    const auto pickRow = [&](int code, int row) {
        seams.onNext<FormDat>([row](FormDat& d) {
            EXPECT_TRUE(d.CmdAce->isVisible());
            if (row >= 0)
                d.Tabla->setCurrentIndex(d.model->index(row, 0));
            d.CmdAce->trigger();
            return d.result();
        });
        return pickReferenceValue(code);
    };
    EXPECT_EQ(pickRow(16, 1), "CLU2");
    EXPECT_EQ(pickRow(35, 2), "CLU3");
    EXPECT_EQ(pickRow(12, 1), "Funes") << "localities hand back their name";
    EXPECT_EQ(pickRow(28, 1), "L2");
    EXPECT_EQ(pickRow(1, 0), "") << "an empty table hands back an empty text";
    EXPECT_EQ(FormDat::Clave, "");

    seams.onNext<FormDat>([](FormDat&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(pickReferenceValue(16)) << "closed without a choice";
    EXPECT_FALSE(pickReferenceValue(99)) << "a code no opener uses opens nothing";
}

TEST_F(FormDatTest, SearchSortAndCaption)
{
    FormDat d(16);
    const auto search = [&](const QString& text) {
        d.dato->setText(text);
        d.CmdBus->click();
        return d.Datos->recordset().RecordCount();
    };
    EXPECT_EQ(d.dato->toolTip(), "Buscar por: nombre");
    EXPECT_EQ(search("uno"), 1);
    EXPECT_EQ(d.windowTitle(), "Clubes  1/ 1");
    EXPECT_EQ(search("0% D"), 1) << "\"%\" is no wildcard";
    EXPECT_EQ(search("O'B"), 0);
    EXPECT_EQ(search(""), 3);
    EXPECT_EQ(d.windowTitle(), "Clubes  1/ 3");

    d.headerClicked(1);
    EXPECT_EQ(d.Datos->recordset().valueAt(0, 0).toString(), "CLU3"); // "Club 10 x Tres" first
    d.headerClicked(0);
    EXPECT_EQ(d.ColBus, 0);
    EXPECT_EQ(d.dato->toolTip(), "Id_Clu");
    EXPECT_EQ(search("lu3"), 1);

    // From the sixth key on each key searches with the text before it.
    d.dato->clear();
    QTest::keyClicks(d.dato, "CLU20");
    EXPECT_EQ(d.Datos->recordset().RecordCount(), 1);
    QTest::keyClick(d.dato, 'x');
    EXPECT_EQ(d.Datos->recordset().RecordCount(), 0);
}

TEST_F(FormDatTest, GridTypingRulesAddAndDelete)
{
    {
        FormDat d(16);
        d.modificar();
        // Capitals forced; five characters at most, counted before each key even over a selection.
        EXPECT_EQ(typeInto(d, 0, 0, "abcdefg"), "ABCDE");
        d.Tabla->setCurrentIndex(d.model->index(1, 0));
        EXPECT_EQ(count("Club", "Id_Clu = 'ABCDE' AND nombre = 'Club Uno'"), 1);
        EXPECT_EQ(typeInto(d, 1, 1, QString::fromUtf8("ñandú córdoba")),
                  QString::fromUtf8("ÑANDÚ CÓRDOBA"));
        // Pasted text gets its capitals when the cell is left.
        d.Tabla->setCurrentIndex(d.model->index(2, 1));
        d.Tabla->edit(d.model->index(2, 1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* editor = d.Tabla->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromUtf8("república"));
        QTest::keyClick(editor, Qt::Key_Tab);
        d.Tabla->setCurrentIndex(d.model->index(0, 0));
        EXPECT_EQ(value("SELECT nombre FROM Club WHERE Id_Clu = 'CLU3'").toString(),
                  QString::fromUtf8("REPÚBLICA"));

        // A new row is stored once typed into; one left empty is not.
        d.agregar();
        const int added = d.Datos->recordset().currentRow();
        EXPECT_EQ(added, 3);
        typeInto(d, added, 0, "clu7");
        d.Tabla->setCurrentIndex(d.model->index(0, 0));
        EXPECT_EQ(count("Club", "Id_Clu = 'CLU7'"), 1);
        d.agregar();
        d.Tabla->setCurrentIndex(d.model->index(0, 0));
        EXPECT_EQ(count("Club"), 4);

        d.Tabla->setCurrentIndex(d.model->index(0, 0));
        d.eliminar();
        EXPECT_EQ(count("Club"), 3);
        EXPECT_EQ(count("Club", "Id_Clu = 'ABCDE'"), 0);
    }
    exec("INSERT INTO Entrenador (nombre, descripcion) VALUES ('Ana', 'x')");
    FormDat coaches(33);
    coaches.modificar();
    EXPECT_EQ(typeInto(coaches, 0, 0, "ana"), "ana") << "coach names keep their letter case";
}

TEST_F(FormDatTest, ReplacesATeamCodeAfterAsking)
{
    exec("INSERT INTO atleta (id_atl, nombre, Club) VALUES ('A1', 'Ana', 'CLU1')");
    exec(
        "INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, Club) VALUES ('P', 'A1', 'T', 'CLU1')");
    shell::FormMenWindow men;
    men.load();
    FormDat d(16);
    d.TxtRen->setText("CLU9");
    answerNext(false);
    d.CmdCan->click();
    EXPECT_EQ(count("Club", "Id_Clu = 'CLU1'"), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith("clu1(1)/clu9(2)", Qt::CaseInsensitive))
        << messages[0].toStdString();

    answerNext(true);
    d.CmdCan->click();
    EXPECT_EQ(count("Club", "Id_Clu = 'CLU9'"), 1);
    EXPECT_EQ(value("SELECT Club FROM atleta").toString(), "CLU9");
    EXPECT_EQ(value("SELECT Club FROM salto_tor_atl").toString(), "CLU9");
    EXPECT_EQ(seams.pausedMilliseconds, 3000);
    EXPECT_EQ(men.men2(), "");
    EXPECT_EQ(d.Datos->recordset().value(0).toString(), "CLU2") << "the table is read again";

    // A code that another club holds: refused, reported, nothing changed.
    d.Tabla->setCurrentIndex(d.model->index(0, 0));
    d.TxtRen->setText("CLU3");
    answerNext(true);
    answerNext();
    d.CmdCan->click();
    EXPECT_TRUE(messages.last().startsWith("Error: ")) << messages.last().toStdString();
    EXPECT_EQ(count("Club", "Id_Clu = 'CLU2'"), 1);
    EXPECT_EQ(men.men2(), "");
}

TEST_F(FormDatTest, MailModeGathersTheMarkedAddresses)
{
    exec("INSERT INTO email (nombre, seleccion, direccion) VALUES ('Ana', 'X', 'ana@x.org'), "
         "('Bea', 'X', 'bea@x.org'), ('Ceci', NULL, 'ceci@x.org')");
    seams.onNext<FormDat>([](FormDat& d) {
        EXPECT_EQ(d.CmdAce->text(), "Enviar");
        d.CmdAce->trigger();
        return d.result();
    });
    EXPECT_EQ(pickReferenceValue(25), "ana@x.org;bea@x.org;");
}

TEST_F(FormDatTest, CategoryFileRoundTrip)
{
    const QString path = shell::mod().Ruta_Base + "CBA.txt";
    {
        FormCat c(path);
        EXPECT_EQ(c.ArcCat->toPlainText(), "") << "a place without file starts empty";
        c.ArcCat->setPlainText("");
        c.CmdGua->click();
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(QFile(path).size(), 0);
    }
    writeFile("CBA.txt", "F-15-20\r\nF-21>\r\nM-15>");
    {
        FormCat c(path);
        EXPECT_EQ(c.ArcCat->toPlainText(), "F-15-20\nF-21>\nM-15>");
        c.ArcCat->setPlainText("F-15-20\nM-15>\n");
    }
    QFile unchanged(path);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), "F-15-20\r\nF-21>\r\nM-15>") << "closed without saving";
    unchanged.close();
    answerNext();
    openCategoryFile("../CBA");
    EXPECT_EQ(messages.size(), 1);

    // A file its owner made read-only is refused, naming it and why, and left as it was.
    ASSERT_TRUE(
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        FormCat c(path);
        c.ArcCat->setPlainText("M-15>\n");
        messages.clear();
        answerNext();
        c.CmdGua->click();
    }
    EXPECT_EQ(messages,
              QStringList{"No Se Pudo Guardar El Archivo " + path +
                          QString::fromUtf8(": El Archivo Está Protegido Contra Escritura")});
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), "F-15-20\r\nF-21>\r\nM-15>");
}

TEST_F(FormDatTest, ARowBeingTypedIsSavedOrRefusedBeforeTheTableIsReadAgain)
{
    shell::FormMenWindow men;
    men.load();
    FormDat d(16);
    const auto typeNewClub = [&](const char* code, const char* name) {
        d.agregar();
        const int row = d.Datos->recordset().currentRow();
        typeInto(d, row, 0, code);
        typeInto(d, row, 1, name, false); // still in the cell when the command comes
    };
    // Letters typed into the grid are capitals.
    const auto stored = [&](const char* code, const char* name) {
        return count("Club", "Id_Clu = ? AND nombre = ?", {code, QString(name).toUpper()});
    };

    // "Agregar" for the next club keeps the first.
    typeNewClub("CLU7", "Club Siete");
    d.CmdAgr->trigger();
    EXPECT_EQ(stored("CLU7", "Club Siete"), 1);
    EXPECT_TRUE(d.Datos->recordset().isAdding()) << "a new row for the next club";
    d.Tabla->closePersistentEditor(d.Tabla->currentIndex());

    // "Recargar", the search and "Procesar" store it as well.
    typeNewClub("CLU8", "Club Ocho");
    d.CmdRec->trigger();
    EXPECT_EQ(stored("CLU8", "Club Ocho"), 1);
    d.modificar();
    typeInto(d, 0, 1, "Club Uno Bis", false);
    d.dato->setText("Ocho");
    d.CmdBus->click();
    EXPECT_EQ(stored("CLU1", "Club Uno Bis"), 1);
    EXPECT_EQ(d.Datos->recordset().RecordCount(), 1);
    d.dato->clear();
    d.CmdBus->click();
    typeNewClub("CLU9", "Club Nueve");
    d.TxtRen->setText("CLU6");
    answerNext(true);
    d.CmdCan->click();
    EXPECT_EQ(stored("CLU6", "Club Nueve"), 1) << "the code replaced is the one just typed";
    EXPECT_EQ(count("Club"), 6);
    EXPECT_TRUE(messages.last().endsWith("clu9(1)/clu6(2)", Qt::CaseInsensitive))
        << messages.last().toStdString();

    // A code that exists already: refused with its reason, the row still being edited and
    // nothing read again; closing asks before the row is given up.
    messages.clear();
    typeNewClub("CLU2", "Club Repetido");
    answerNext();
    d.CmdRec->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Error: ya existe una fila con el código CLU2") << "the code as typed";
    EXPECT_TRUE(d.Datos->recordset().isAdding());
    EXPECT_EQ(d.Datos->recordset().value(1).toString(), "CLUB REPETIDO");
    EXPECT_EQ(count("Club"), 6);
    answerNext();      // the refusal again
    answerNext(false); // "close without saving the row?" - no
    d.reject();
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
    EXPECT_TRUE(d.Datos->recordset().isAdding()) << "still open on the row";
    answerNext();
    answerNext(true);
    d.reject();
    EXPECT_FALSE(d.Datos->recordset().isAdding());
    EXPECT_EQ(count("Club"), 6);
}

// Another program holds the file: a club's name typed and its row left by a key or a click
// is refused, told by a real modal notice once the grid is done with that key or click,
// beside the row highlighted; then the highlight and the keys are on that row, which keeps
// its edit, and what is typed next goes to the club highlighted. Once the other program
// lets go, leaving the row writes it: every club holds what was typed in its highlighted
// row, or what it held.
TEST_F(FormDatTest, AfterARefusedRowTheKeysGoToTheRowHighlighted)
{
    using testing_support::RowLeaving;
    const QString told =
        shell::titleCase(QString::fromUtf8("Error: Otro programa está usando la base de datos"));
    for (const RowLeaving way :
         {RowLeaving::Down, RowLeaving::ClickBelow, RowLeaving::TabAtTheEnd}) {
        SCOPED_TRACE(testing_support::leavingName(way));
        exec("UPDATE Club SET nombre = 'Club Uno' WHERE Id_Clu = 'CLU1'");
        const QStringList before = clubNames();
        ClubsGrid grid(seams);
        FormDat& d = grid.d;
        const platform::Recordset& rs = grid.rs;
        testing_support::RefusedRowWatch& walk = grid.walk;
        const QStringList& shown = walk.shown;
        ASSERT_TRUE(grid.focusCell(0, 1));
        {
            testing_support::FileHeldByAnotherProgram other(db.databaseFile());
            ASSERT_TRUE(other.held);
            walk.typed.type("uno bis", "UNO BIS");
            testing_support::leaveRow(d.Tabla, way);
            ASSERT_TRUE(testing_support::toldAndClosed(shown, 1, d));
            EXPECT_EQ(shown, QStringList{told});
            EXPECT_TRUE(testing_support::cameBack(d.Tabla, walk.seen, 0));
            EXPECT_EQ(d.Tabla->currentIndex().column(), 1);
            EXPECT_EQ(rs.currentRow(), 0);
            EXPECT_EQ(d.model->index(0, 1).data().toString(), "UNO BIS") << "the edit kept";
            walk.typed.type("dos", "DOS");
            testing_support::leaveRow(d.Tabla, way);
            ASSERT_TRUE(testing_support::toldAndClosed(shown, 2, d));
            EXPECT_TRUE(testing_support::cameBack(d.Tabla, walk.seen, 0));
            EXPECT_EQ(clubNames(), before) << "nothing written while the file is held";
        }
        testing_support::leaveRow(d.Tabla, way);
        QCoreApplication::processEvents();
        const QStringList after = clubNames();
        EXPECT_TRUE(walk.typed.heldOrTypedInItsRow(before, after));
        EXPECT_EQ(after.value(0), "CLU1|DOS");
        EXPECT_EQ(shown.size(), 2) << "nothing more told";
    }
}

// Another program deletes a club while the grid shows it, and the user types a new name in
// its row: that name can never be written. Leaving the row, "Recargar" or closing the window
// tells it once, naming the club and the name dropped; the table is read again without that
// club, the name written on another row before kept, and the grid goes on from the row the
// user went to, nothing more told.
TEST_F(FormDatTest, AClubAnotherProgramDeletedDropsWhatWasTypedInItsRowOnceTold)
{
    const QString told = testing_support::rowGoneWords("CLU1", "UNO BIS");
    enum class Way { Down, Reload, Close };
    for (const Way way : {Way::Down, Way::Reload, Way::Close}) {
        SCOPED_TRACE(way == Way::Down ? "Down" : way == Way::Reload ? "Recargar" : "closing");
        exec("DELETE FROM Club");
        exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CLU1', 'Club Uno'), ('CLU2', 'Club "
             "Dos'), ('CLU3', 'Club Tres')");
        ClubsGrid grid(seams);
        FormDat& d = grid.d;
        const platform::Recordset& rs = grid.rs;
        testing_support::RefusedRowWatch& walk = grid.walk;
        // Club Dos renamed, and written as its row is left.
        ASSERT_TRUE(grid.focusCell(1, 1));
        walk.typed.type("dos bis", "DOS BIS");
        testing_support::key(Qt::Key_Up);
        ASSERT_TRUE(testing_support::settled(walk.shown, 0, d));
        ASSERT_EQ(clubNames().value(1), "CLU2|DOS BIS");
        ASSERT_TRUE(testing_support::runAsAnotherTool(db.databaseFile(),
                                                      "DELETE FROM Club WHERE Id_Clu = 'CLU1'"));
        ASSERT_EQ(rs.valueAt(0, 0).toString(), "CLU1") << "still shown";
        walk.typed.type("uno bis", "UNO BIS");
        switch (way) {
        case Way::Down:
            testing_support::key(Qt::Key_Down);
            break;
        case Way::Reload:
            d.CmdRec->trigger();
            break;
        case Way::Close:
            d.reject();
            break;
        }
        ASSERT_TRUE(testing_support::settledOrClosed(walk.shown, 1, d, way == Way::Close));
        EXPECT_EQ(walk.shown, QStringList{told});
        EXPECT_EQ(clubNames(), (QStringList{"CLU2|DOS BIS", "CLU3|Club Tres"}));
        if (way == Way::Close)
            continue;
        EXPECT_FALSE(rs.isEditing()) << "the edit dropped";
        ASSERT_EQ(rs.RecordCount(), 2) << "read again";
        EXPECT_EQ(rs.currentRow(), d.Tabla->currentIndex().row());
        if (way == Way::Down) {
            EXPECT_EQ(rs.value(0).toString(), "CLU2") << "on the row gone to";
            EXPECT_EQ(d.Tabla->currentIndex().column(), 1) << "in the column typed";
        }
        // The grid goes on: a row typed and left is written, nothing more told.
        testing_support::moveTo(d.Tabla, 1, 1);
        walk.typed.type("tres bis", "TRES BIS");
        testing_support::key(Qt::Key_Up);
        ASSERT_TRUE(testing_support::settled(walk.shown, 1, d));
        EXPECT_EQ(clubNames(), (QStringList{"CLU2|DOS BIS", "CLU3|TRES BIS"}));
        EXPECT_EQ(walk.shown.size(), 1) << walk.shown.join('\n').toStdString();
    }
}

// Another program holds the file: "club bravo" typed over Club Beta and its row left by Down
// is refused, told and held. Escape on the grid then gives back what the row stores and the
// window closes as Escape closes it, asking and storing nothing, whether the other program
// let go before or after; Escape in the cell opened again gives the row back and leaves the
// window open, nothing pending.
TEST_F(FormDatTest, EscapeOnARefusedRowGivesBackWhatItStoresAndClosingStoresNothing)
{
    const QString told =
        shell::titleCase(QString::fromUtf8("Error: Otro programa está usando la base de datos"));
    struct Case {
        const char* name;
        bool letGoFirst;
        bool inTheCell; // the cell opened again (F2) before Escape
    };
    const Case cases[] = {
        {"let go, Escape on the grid", true, false},
        {"Escape on the grid, let go", false, false},
        {"let go, Escape in the cell", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        threeClubs();
        const QStringList before = clubNames();
        ClubsGrid grid(seams);
        FormDat& d = grid.d;
        const platform::Recordset& rs = grid.rs;
        testing_support::RefusedRowWatch& walk = grid.walk;
        ASSERT_TRUE(grid.focusCell(1, 1));
        std::optional<testing_support::FileHeldByAnotherProgram> other(std::in_place,
                                                                       db.databaseFile());
        ASSERT_TRUE(other->held);
        testing_support::typeKeys("club bravo");
        testing_support::key(Qt::Key_Down);
        ASSERT_TRUE(testing_support::toldAndClosed(walk.shown, 1, d));
        EXPECT_EQ(walk.shown, QStringList{told});
        EXPECT_TRUE(testing_support::cameBack(d.Tabla, walk.seen, 1));
        ASSERT_EQ(rs.valueAt(1, 1).toString(), "CLUB BRAVO");
        if (c.letGoFirst)
            other.reset();
        if (c.inTheCell)
            testing_support::key(Qt::Key_F2);
        testing_support::key(Qt::Key_Escape);
        other.reset();
        if (c.inTheCell) {
            ASSERT_TRUE(testing_support::settled(walk.shown, 1, d));
            EXPECT_FALSE(rs.isEditing()) << "nothing pending";
            EXPECT_EQ(rs.valueAt(1, 1).toString(), "Club Beta") << "the stored name shown";
            EXPECT_EQ(testing_support::gridSight(d.Tabla).open, "") << "no cell open";
            testing_support::key(Qt::Key_Down);
            ASSERT_TRUE(testing_support::settled(walk.shown, 1, d));
            EXPECT_TRUE(d.close()) << "closing asks nothing";
        }
        EXPECT_TRUE(testing_support::eventually([&d] { return !d.isVisible(); }, "closed"));
        EXPECT_EQ(d.result(), int(QDialog::Rejected));
        EXPECT_EQ(walk.shown, QStringList{told}) << "nothing asked";
        EXPECT_EQ(clubNames(), before) << "nothing stored";
    }
}

// A new club whose row is refused as it is left (a code another club holds, or another
// program holding the file), its cell opened again (F2), then Escape: the cell closes and
// the window stays, the new row held with what was typed and nothing stored. Closing then
// tells the refusal again and asks before the row is given up (Escape: no), and the row
// corrected (another code typed, or the file let go) and left is stored.
TEST_F(FormDatTest, EscapeInTheCellOfARefusedNewRowClosesTheCellAndKeepsTheRow)
{
    const QString question = shell::messageText(
        QString::fromUtf8("¿ Desea cerrar sin guardar los cambios de la fila ?"));
    struct Case {
        const char* name;
        const char* code;      // typed in the new row's code cell
        const char* corrected; // typed over it afterwards; none: the other program lets go
        QString told;
    };
    const Case cases[] = {
        {"a code another club holds", "clb", "cln",
         QString::fromUtf8("Error: ya existe una fila con el código CLB")},
        {"another program holding the file", "cln", nullptr,
         shell::titleCase(QString::fromUtf8("Error: Otro programa está usando la base de datos"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        threeClubs();
        const QStringList before = clubNames();
        ClubsGrid grid(seams);
        FormDat& d = grid.d;
        const platform::Recordset& rs = grid.rs;
        testing_support::RefusedRowWatch& walk = grid.walk;
        d.CmdAgr->trigger();
        ASSERT_TRUE(rs.isAdding());
        const int row = rs.currentRow();
        ASSERT_EQ(row, 3);
        ASSERT_TRUE(testing_support::focusOn(d.Tabla));
        std::optional<testing_support::FileHeldByAnotherProgram> other;
        if (!c.corrected) {
            other.emplace(db.databaseFile());
            ASSERT_TRUE(other->held);
        }
        testing_support::typeKeys(c.code);
        testing_support::key(Qt::Key_Tab);
        testing_support::typeKeys("club nuevo");
        testing_support::key(Qt::Key_Up);
        ASSERT_TRUE(testing_support::toldAndClosed(walk.shown, 1, d));
        EXPECT_EQ(walk.shown, QStringList{c.told});
        EXPECT_TRUE(testing_support::cameBack(d.Tabla, walk.seen, row));

        testing_support::key(Qt::Key_F2);
        ASSERT_EQ(testing_support::gridSight(d.Tabla).open, "CLUB NUEVO") << "the cell open";
        testing_support::key(Qt::Key_Escape);
        if (!d.isVisible()) {
            ADD_FAILURE() << "the window closed" << (rs.isAdding() ? "" : ", the new row dropped");
            continue;
        }
        ASSERT_TRUE(testing_support::settled(walk.shown, 1, d));
        EXPECT_EQ(testing_support::gridSight(d.Tabla).open, "") << "the cell closed";
        EXPECT_TRUE(testing_support::allOnRow(testing_support::gridSight(d.Tabla), row));
        EXPECT_TRUE(rs.isAdding()) << "the new row held";
        EXPECT_EQ(rs.valueAt(row, 0).toString(), QString(c.code).toUpper());
        EXPECT_EQ(rs.valueAt(row, 1).toString(), "CLUB NUEVO");
        EXPECT_EQ(walk.shown, QStringList{c.told}) << "nothing asked";
        EXPECT_EQ(clubNames(), before) << "nothing stored";

        // Closing asks; Escape on the question keeps the window and the row.
        testing_support::key(Qt::Key_Escape);
        ASSERT_TRUE(testing_support::settled(walk.shown, 3, d));
        EXPECT_EQ(walk.shown, (QStringList{c.told, c.told, question}));
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(rs.isAdding());

        if (c.corrected) {
            testing_support::moveTo(d.Tabla, row, 0);
            ASSERT_TRUE(testing_support::focusOn(d.Tabla));
            testing_support::typeKeys(c.corrected);
        } else {
            other.reset();
        }
        testing_support::key(Qt::Key_Up);
        ASSERT_TRUE(testing_support::settled(walk.shown, 3, d));
        EXPECT_EQ(walk.shown.size(), 3) << "nothing more told";
        EXPECT_FALSE(rs.isAdding());
        EXPECT_EQ(clubNames(), before + QStringList{"CLN|CLUB NUEVO"});
        EXPECT_TRUE(d.close()) << "closing asks nothing";
    }
}

// Another program deletes Club Charlie and stores Club Delta, which takes its rowid, while
// the grid shows Club Charlie: what is typed on its row (its code too: the row is the club
// read there) is told as a row gone, naming the code read, and reaches no other club; nor
// does "Eliminar" on that row. The table is read again, Club Delta in it.
TEST_F(FormDatTest, ARowIsWrittenOrDeletedOnlyWhileItHoldsTheCodeItWasReadWith)
{
    struct Case {
        const char* name;
        const char* code; // typed over CLC, or nothing
        const char* clubName;
        QString told;
    };
    const Case cases[] = {
        {"a name typed", nullptr, "club charlie",
         testing_support::rowGoneWords("CLC", "CLUB CHARLIE")},
        {"a code and a name typed", "clx", "club charlie",
         testing_support::rowGoneWords("CLC", "CLX, CLUB CHARLIE")},
        {"Eliminar", nullptr, nullptr,
         shell::FilledText(QStringLiteral("Error: %1"),
                           {platform::messageFilled(QString::fromUtf8("la fila de %1 se cambió o "
                                                                      "se borró desde que se leyó"),
                                                    {"CLC"})})
             .shown()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        threeClubs();
        const QVariant charlie = value("SELECT rowid FROM Club WHERE Id_Clu = 'CLC'");
        ClubsGrid grid(seams);
        FormDat& d = grid.d;
        const platform::Recordset& rs = grid.rs;
        testing_support::RefusedRowWatch& walk = grid.walk;
        ASSERT_TRUE(testing_support::runAsAnotherTool(
            db.databaseFile(), "DELETE FROM Club WHERE Id_Clu = 'CLC'; INSERT INTO Club (Id_Clu, "
                               "nombre) VALUES ('CLD', 'Club Delta')"));
        ASSERT_EQ(value("SELECT rowid FROM Club WHERE Id_Clu = 'CLD'"), charlie);
        const QStringList before = clubNames();
        ASSERT_TRUE(grid.focusCell(2, c.code ? 0 : 1));
        if (c.clubName) {
            if (c.code) {
                testing_support::typeKeys(c.code);
                testing_support::key(Qt::Key_Tab);
            }
            testing_support::typeKeys(c.clubName);
            testing_support::key(Qt::Key_Up);
        } else {
            d.CmdEli->trigger();
        }
        ASSERT_TRUE(testing_support::settled(walk.shown, 1, d));
        EXPECT_EQ(walk.shown, QStringList{c.told});
        EXPECT_EQ(clubNames(), before) << "Club Delta as the other program stored it";
        EXPECT_FALSE(rs.isEditing());
        ASSERT_EQ(rs.RecordCount(), 3) << "read again";
        EXPECT_EQ(rs.valueAt(2, 0).toString(), "CLD");
        d.close();
    }
}

// The window's own changes of a code are no row gone: a code typed over and written, then
// the row's name; a new club, then its name again; "Procesar" replacing a code, then the
// names of the rows read again. Everything typed is stored, nothing told but the question.
TEST_F(FormDatTest, TheWindowsOwnChangesOfACodeAreNeverTakenForARowGone)
{
    threeClubs();
    ClubsGrid grid(seams);
    FormDat& d = grid.d;
    const platform::Recordset& rs = grid.rs;
    testing_support::RefusedRowWatch& walk = grid.walk;
    const QString question =
        shell::FilledText(QString::fromUtf8("¿ desea buscar(1) y reemplazar(2) ?%1(1)/%2(2)"),
                          {"CLB", "CLR"})
            .shown();
    testing_support::answerYesTo(seams, walk.shown, question);
    const auto typeAndLeave = [&](int row, int column, const char* keys) {
        testing_support::moveTo(d.Tabla, row, column);
        d.Tabla->setFocus();
        testing_support::typeKeys(keys);
        testing_support::key(row == 0 ? Qt::Key_Down : Qt::Key_Up);
        return testing_support::settled(walk.shown, walk.shown.size(), d);
    };
    ASSERT_TRUE(typeAndLeave(0, 0, "cly"));
    ASSERT_TRUE(typeAndLeave(0, 1, "alfa bis"));

    d.agregar();
    const int added = rs.currentRow();
    ASSERT_TRUE(typeAndLeave(added, 0, "clz"));
    ASSERT_TRUE(typeAndLeave(added, 1, "zeta bis"));

    d.CmdRec->trigger();
    ASSERT_EQ(rs.valueAt(0, 0).toString(), "CLB");
    testing_support::moveTo(d.Tabla, 0, 1);
    d.TxtRen->setText("clr");
    d.CmdCan->click();
    ASSERT_TRUE(testing_support::settled(walk.shown, 1, d));
    ASSERT_EQ(walk.shown, QStringList{question});
    int replaced = -1;
    for (int row = 0; row < rs.RecordCount(); ++row)
        if (rs.valueAt(row, 1) == "Club Beta")
            replaced = row;
    ASSERT_GE(replaced, 0);
    EXPECT_EQ(rs.valueAt(replaced, 0).toString(), "CLR") << "the grid read again";
    ASSERT_TRUE(typeAndLeave(replaced, 1, "beta bis"));
    EXPECT_EQ(clubNames(),
              (QStringList{"CLC|Club Charlie", "CLR|BETA BIS", "CLY|ALFA BIS", "CLZ|ZETA BIS"}));
    EXPECT_EQ(walk.shown, QStringList{question}) << "nothing told";
}

// Every table the window shows, read as its mode reads it: a row whose rowid another row
// took since (B deleted, C stored) is written to no one, its last column or, in a table of
// one column, its code.
TEST_F(FormDatTest, EveryModesRowIsWrittenOnlyWhileItHoldsItsCode)
{
    for (int code = 1; code <= 40; ++code) {
        const ReferenceMode* mode = referenceMode(code);
        if (!mode)
            continue;
        SCOPED_TRACE(mode->table.toStdString() + " in mode " + std::to_string(code));
        const auto* table = platform::schema::findTable(mode->table);
        ASSERT_NE(table, nullptr);
        const QString t = mode->table, key = table->columns.front().name;
        const QString isB = key + " = 'B'", isC = key + " = 'C'";
        exec("DELETE FROM " + t);
        exec(QString("INSERT INTO %1 (%2) VALUES ('A'), ('B')").arg(t, key));
        const QVariant rowid = value("SELECT rowid FROM " + t + " WHERE " + isB);
        platform::DataControl rows;
        ASSERT_TRUE(rows.query(mode->selectSql()));
        platform::Recordset& rs = rows.recordset();
        ASSERT_TRUE(rs.setAbsolutePosition(2));
        ASSERT_EQ(rs.value(0).toString(), "B");
        ASSERT_TRUE(testing_support::runAsAnotherTool(
            db.databaseFile(), QString("DELETE FROM %1 WHERE %2; INSERT INTO %1 (%3) VALUES ('C')")
                                   .arg(t, isB, key)
                                   .toUtf8()));
        ASSERT_EQ(value("SELECT rowid FROM " + t + " WHERE " + isC), rowid);
        const int last = rs.fieldCount() - 1;
        ASSERT_TRUE(rs.setValue(last, "x"));
        EXPECT_FALSE(rs.Update());
        EXPECT_EQ(rs.lastRefusal(), platform::Recordset::Refusal::RowGone);
        EXPECT_EQ(count(t, isC), 1) << "C as the other program stored it";
        EXPECT_EQ(count(t, rs.fieldName(last) + " = 'x'"), 0) << "written to no one";
    }
}
