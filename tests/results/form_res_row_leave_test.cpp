// The row of the results grid as the keyboard leaves it: Enter on the last row writes it
// as on every other row; a jump's wind that is no reading keeps its row until corrected,
// and leaving the grid writes the row with the wind it held; a remark takes a judge's
// note up to the bound of a stored text.
#include "FormResFixture.h"
#include "support/FocusWaits.h"
#include "support/GridEditing.h"
#include "support/Keys.h"
#include "support/ModalNotice.h"
#include "support/SqlRows.h"

#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "results/FormRes.h"
#include "results/ResultsState.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace results;
using testing_support::choose;
using testing_support::FormResTest;

namespace {

const QString kJump = "T-Mayores-M-Largo-Final_A";

class RowLeaveTest : public FormResTest {
protected:
    // Keys where the keyboard sends them.
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        testing_support::key(k, modifiers);
    }
    static void typeKeys(const QString& text) { testing_support::typeKeys(text); }
    static QString cell(const FormRes& w, int row, const char* field)
    {
        const platform::Recordset& rs = w.Datos->recordset();
        return rs.valueAt(row, rs.fieldIndex(QString::fromLatin1(field))).toString();
    }
    static int column(const FormRes& w, const char* field)
    {
        return w.Datos->recordset().fieldIndex(QString::fromLatin1(field));
    }
    // The open editor of a cell that has the focus, nothing while there is none.
    static QLineEdit* focusedEditor(const FormRes& w, int row, int column)
    {
        auto* editor =
            qobject_cast<QLineEdit*>(w.Tabla->indexWidget(w.DatosModel->index(row, column)));
        return editor && editor->isVisible() && editor->hasFocus() ? editor : nullptr;
    }
    static int rowOf(const FormRes& w, const QString& athlete)
    {
        for (int row = 0; row < w.DatosModel->rowCount(); ++row)
            if (cell(w, row, "id_atl") == athlete)
                return row;
        ADD_FAILURE() << "no row of " << athlete.toStdString();
        return 0;
    }
    void answerNextAsAModal(QWidget& under)
    {
        testing_support::answerNextAsAModal(seams, messages, under);
    }
    static QStringList jumpRows()
    {
        return testing_support::sqlRows(
            "SELECT id_atl, marca, viento, observacion FROM salto_tor_atl ORDER BY rowid");
    }
    // J1 (6.10 with +0.5), J2 and J3 without a mark, and J4, last, in the men's long jump.
    void longJump()
    {
        event("salto", kJump, "Largo");
        for (const char* id : {"J1", "J2", "J3", "J4"}) {
            athlete(id, id, "1990");
            entry("salto_tor_atl", kJump, id);
        }
        exec("UPDATE salto_tor_atl SET marca = '6.10', viento = '+0.5' WHERE id_atl = 'J1'");
    }
    // The window on `event` of the seniors' tournament of `programme`.
    static void openOn(FormRes& w, const QString& programme, const QString& event)
    {
        tournaments::Tournament t = copa(programme);
        t.juveniles = false;
        ASSERT_TRUE(w.load(t));
        choose(w.List_pru, event);
        ASSERT_EQ(w.List_pru->currentText(), event);
    }
};

} // namespace

// Whatever the event, the last row typed is written by Enter, a combined sub-event's
// points with it; a mark of one whole field and its point ("7." in a long jump) as the
// field, which the reader would give no value with its point.
TEST_F(RowLeaveTest, EnterOnTheLastRowWritesItAsOnEveryOtherRow)
{
    // A hand-timed 100 (Ana, Bea, Carla), the decathlon's 100 (Ana), the long jump.
    for (const auto& [id, name] : {std::pair{"A1", "Ana"}, {"A2", "Bea"}, {"A3", "Carla"}})
        athlete(id, name, "1990");
    event("velocidad_medio_fondo_fondo", "T-Mayores-M-100-Manual-Final_A", "100");
    for (const char* id : {"A1", "A2", "A3"})
        entry("velocidad_medio_fondo_fondo_tor_atl", "T-Mayores-M-100-Manual-Final_A", id);
    const QString sub = "T-Mayores-M-Decathlon-100-Final_A";
    event("velocidad_medio_fondo_fondo", sub, "100");
    exec("UPDATE velocidad_medio_fondo_fondo SET crono = 'Electronico' WHERE id_pru = ?", {sub});
    entry("velocidad_medio_fondo_fondo_tor_atl", sub, "A1");
    exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES "
         "('T-Mayores-M-Decathlon', 'A1', 'T')");
    longJump();
    const struct {
        const char* event;
        QStringList typed; // cell by cell from the mark, Tab between
        const char* table;
        const char* columns;
        QString stored; // the last row's
        const char* shownColumn;
        QString shown;
    } cases[] = {
        {"100", {"119"}, "velocidad_medio_fondo_fondo", "marca", "11.9", "marca", "11.9"},
        {"Decathlon-100",
         {"1100"},
         "velocidad_medio_fondo_fondo",
         "marca, puntos",
         "11.00|861",
         "puntos",
         "861"},
        {"Largo", {"605", "+1"}, "salto", "marca, viento", "6.05|+1", "viento", "+1"},
        // One whole field and its point is that field, stored without the point.
        {"100", {"11."}, "velocidad_medio_fondo_fondo", "marca", "11", "marca", "11"},
        {"Largo", {"7.", "+1"}, "salto", "marca, viento", "7|+1", "marca", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        FormRes w;
        openOn(w, "MAYORES-M-100-MANUAL-\r\nMAYORES-M-DECATHLON-\r\nMAYORES-M-LARGO-\r\n", c.event);
        const int last = w.DatosModel->rowCount() - 1;
        const QString id = cell(w, last, "id_atl");
        focusCell(w, last, column(w, "marca"));
        for (int i = 0; i < c.typed.size(); ++i) {
            if (i > 0)
                key(Qt::Key_Tab);
            typeKeys(c.typed[i]);
        }
        key(Qt::Key_Return);
        EXPECT_EQ(testing_support::sqlRows(QString("SELECT %1 FROM %2_tor_atl WHERE id_pru = ? "
                                                   "AND id_atl = ?")
                                               .arg(c.columns, c.table),
                                           {w.Datos->recordset().value(u"id_pru"), id}),
                  QStringList{c.stored});
        EXPECT_EQ(cell(w, last, c.shownColumn), c.shown) << "shown in the grid";
        EXPECT_EQ(w.Tabla->currentIndex().row(), last);
        EXPECT_TRUE(w.close()) << "nothing left to ask about";
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

namespace {

// How the user tries to leave a wind the grid refuses.
enum class Leave { Enter, Tab, Down, ClickOtherRow, CtrlTab, Close, ClickOtherControl, Both };

struct WindCase {
    const char* athlete;
    const char* typedColumn; // typed before the wind (nothing: the wind alone)
    const char* typed;
    QString kept;      // the row as stored while the wind is refused
    QString written;   // the row after leaving the grid: the wind it held before
    QString corrected; // the row after the wind is corrected to "-0.2"
};

// A mark typed over a stored one with its wind, no mark, and a code in the remark.
const WindCase kWindRows[] = {
    {"J1", "marca", "620", "J1|6.10|+0.5|<null>", "J1|6.20|+0.5|<null>", "J1|6.20|-0.2|<null>"},
    {"J2", nullptr, "", "J2|<null>|<null>|<null>", "J2|<null>|<null>|<null>",
     "J2|<null>|-0.2|<null>"},
    {"J3", "observacion", "DQ", "J3|<null>|<null>|<null>", "J3|<null>|<null>|DQ",
     "J3|<null>|-0.2|DQ"},
};

} // namespace

// "0.0" is no reading: the notice, then the wind cell has the focus back with the text
// typed selected; no way of moving on leaves the row until the wind is corrected. Leaving
// the grid writes the row with its last accepted wind, the notice shown again.
TEST_F(RowLeaveTest, ARefusedWindKeepsItsRowUntilCorrectedOrTheGridIsLeft)
{
    longJump();
    const QString notice =
        shell::titleCase("El viento debe tener el + o el - o 0 si no hubo viento");
    const Leave leaves[] = {Leave::Enter,
                            Leave::Tab,
                            Leave::Down,
                            Leave::ClickOtherRow,
                            Leave::CtrlTab,
                            Leave::Close,
                            Leave::ClickOtherControl,
                            Leave::Both};
    for (const Leave leave : leaves) {
        for (const WindCase& c : kWindRows) {
            SCOPED_TRACE(testing::Message() << "leave " << int(leave) << ", " << c.athlete);
            exec("UPDATE salto_tor_atl SET marca = NULL, viento = NULL, observacion = NULL "
                 "WHERE id_atl <> 'J1'");
            exec("UPDATE salto_tor_atl SET marca = '6.10', viento = '+0.5', observacion = NULL "
                 "WHERE id_atl = 'J1'");
            messages.clear();
            FormRes w;
            openOn(w, "MAYORES-M-LARGO-\r\n", "Largo");
            ASSERT_EQ(shell::FormMen().AuxTabla, "SALTO VIENTO");
            const int row = rowOf(w, c.athlete);
            const bool last = row + 1 == w.DatosModel->rowCount();
            const int stored = c.athlete[1] - '1'; // in the order the rows were entered
            const int wind = column(w, "viento"), mark = column(w, "marca");
            const QString before = jumpRows().join('\n');
            if (c.typedColumn) {
                focusCell(w, row, column(w, c.typedColumn));
                typeKeys(c.typed);
            }
            focusCell(w, row, wind);
            typeKeys("0.0");
            answerNextAsAModal(w);
            const auto clickCell = [&w](int r, int col) {
                QTest::mouseClick(w.Tabla->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  w.Tabla->visualRect(w.DatosModel->index(r, col)).center());
            };
            const auto backInTheCell = [&] {
                return QTest::qWaitFor([&] {
                    const QLineEdit* e = focusedEditor(w, row, wind);
                    return e && e->text() == "0.0" && e->selectedText() == "0.0";
                });
            };
            switch (leave) {
            case Leave::Enter:
            case Leave::Both:
                key(Qt::Key_Return);
                break;
            case Leave::Tab:
                key(Qt::Key_Tab);
                break;
            case Leave::Down:
                key(last ? Qt::Key_Up : Qt::Key_Down);
                break;
            case Leave::ClickOtherRow:
                clickCell(row == 0 ? 1 : 0, mark);
                break;
            case Leave::CtrlTab:
                key(Qt::Key_Tab, Qt::ControlModifier);
                break;
            case Leave::Close:
                EXPECT_FALSE(w.close());
                break;
            case Leave::ClickOtherControl:
                QTest::mouseClick(w.Txt[2], Qt::LeftButton);
                break;
            }
            EXPECT_EQ(messages, QStringList{notice});
            if (leave == Leave::Both) {
                ASSERT_TRUE(backInTheCell());
                answerNextAsAModal(w);
                QTest::mouseClick(w.Txt[2], Qt::LeftButton);
                EXPECT_EQ(messages, (QStringList{notice, notice})) << "told again";
            }
            if (leave == Leave::ClickOtherControl || leave == Leave::Both) {
                // The row is written with the wind it held; the focus goes where it was sent.
                EXPECT_TRUE(QTest::qWaitFor([&w] { return w.Txt[2]->hasFocus(); }));
                EXPECT_EQ(jumpRows()[stored], c.written);
                EXPECT_EQ(cell(w, row, "viento"), stored == 0 ? "+0.5" : "");
                continue;
            }
            // Kept: the cell has the focus back, the typed wind selected; the keys typed
            // next correct it, and Enter goes on.
            ASSERT_TRUE(backInTheCell());
            EXPECT_EQ(jumpRows()[stored], c.kept) << "nothing written";
            EXPECT_EQ(jumpRows().join('\n'), before) << "no other row either";
            EXPECT_EQ(w.Datos->recordset().currentRow(), row);
            typeKeys("-02");
            EXPECT_EQ(focusedEditor(w, row, wind)->text(), "-0.2");
            key(Qt::Key_Return);
            EXPECT_EQ(w.Tabla->currentIndex(),
                      last ? w.DatosModel->index(row, wind) : w.DatosModel->index(row + 1, mark));
            EXPECT_EQ(jumpRows()[stored], c.corrected);
            EXPECT_EQ(messages.size(), 1);
            EXPECT_TRUE(w.close());
        }
    }
}

// Escape drops the refused wind the user no longer wants: the cell shows the wind it held
// and the row goes on with it, as he chose.
TEST_F(RowLeaveTest, EscapeOverARefusedWindLeavesTheWindTheRowHeld)
{
    longJump();
    FormRes w;
    openOn(w, "MAYORES-M-LARGO-\r\n", "Largo");
    const int wind = column(w, "viento"), mark = column(w, "marca");
    focusCell(w, 0, mark);
    typeKeys("620");
    key(Qt::Key_Tab);
    typeKeys("0.0");
    answerNext();
    key(Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedEditor(w, 0, wind); }));
    key(Qt::Key_Escape);
    EXPECT_EQ(cell(w, 0, "viento"), "+0.5");
    key(Qt::Key_Down);
    EXPECT_EQ(jumpRows()[0], "J1|6.20|+0.5|<null>");
    EXPECT_EQ(messages.size(), 1);
}

// A remark takes any text up to what a stored text column holds, characters counted as a
// reader counts them; typing and pasting stop there. In every layout with a free remark.
TEST_F(RowLeaveTest, ARemarkStopsAtTheBoundOfAStoredText)
{
    for (const auto& [id, name] : {std::pair{"A1", "Ana"}, {"A2", "Bea"}})
        athlete(id, name, "1990");
    const struct {
        const char* event;
        QString table, key;
    } events[] = {{"100", "velocidad_medio_fondo_fondo", "T-Mayores-M-100-Manual-Final_A"},
                  {"Bala", "lanzamiento", "T-Mayores-M-Bala-Final_A"}};
    for (const auto& e : events) {
        event(e.table, e.key, e.event);
        for (const char* id : {"A1", "A2"})
            entry(e.table + "_tor_atl", e.key, id);
    }
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString full = QString(254, u'a') + emoji; // 255 characters, 256 code units
    for (const auto& e : events) {
        SCOPED_TRACE(e.event);
        FormRes w;
        openOn(w, "MAYORES-M-100-MANUAL-\r\nMAYORES-M-BALA-\r\n", e.event);
        const int remark = column(w, "observacion");
        ASSERT_EQ(remark, e.event == QString("100") ? 18 : 17);
        // Typed: "Descalificado" whole; then 255 characters, the 256th not taken.
        focusCell(w, 0, remark);
        typeKeys("Descalificado");
        key(Qt::Key_Down);
        focusCell(w, 1, remark);
        typeKeys(QString(254, u'a'));
        QLineEdit* editor = focusedEditor(w, 1, remark);
        ASSERT_TRUE(editor);
        QInputMethodEvent typed;
        typed.setCommitString(emoji);
        QApplication::sendEvent(editor, &typed);
        typeKeys("b");
        EXPECT_EQ(editor->text(), full);
        key(Qt::Key_Up);
        // The remarks stored, in the grid's order.
        const auto remarks = [&w, &e] {
            QStringList stored;
            for (int row = 0; row < 2; ++row)
                stored << testing_support::sqlRows(
                    QString("SELECT observacion FROM %1_tor_atl WHERE id_atl = ?").arg(e.table),
                    {cell(w, row, "id_atl")});
            return stored;
        };
        EXPECT_EQ(remarks(), (QStringList{"Descalificado", full}));

        // Pasted: cut at the bound.
        focusCell(w, 0, remark);
        key(Qt::Key_F2);
        editor = focusedEditor(w, 0, remark);
        ASSERT_TRUE(editor);
        editor->selectAll();
        QApplication::clipboard()->setText(QString(300, u'z'));
        editor->paste();
        EXPECT_EQ(editor->text(), QString(255, u'z'));
        key(Qt::Key_Down);
        EXPECT_EQ(remarks(), (QStringList{QString(255, u'z'), full}));
        EXPECT_TRUE(w.close());
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A decathlon's 400 m typed as the clock shows it, "48.90", gets the automatic point after
// its first digit ("4.8.90", 4 min 8.90 s): refused naming the format, whichever key
// commits it, the cell back in editing with what was typed and nothing written; Escape
// drops it; "0.48.90" is written and scored. A mark of that shape that a file stored, left
// as it was while its row is edited, is never refused.
TEST_F(RowLeaveTest, ATimeWithAShortFieldBetweenTwoPointsIsRefusedAndKeptForCorrecting)
{
    const QString sub = "T-Mayores-M-Decathlon-400-Final_A";
    event("velocidad_medio_fondo_fondo", sub, "400");
    exec("UPDATE velocidad_medio_fondo_fondo SET crono = 'Electronico'");
    athlete("A1", "Ana", "1990");
    athlete("A2", "Bea", "1990");
    entry("velocidad_medio_fondo_fondo_tor_atl", sub, "A1");
    entry("velocidad_medio_fondo_fondo_tor_atl", sub, "A2", "4.8.90");
    exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES "
         "('T-Mayores-M-Decathlon', 'A1', 'T'), ('T-Mayores-M-Decathlon', 'A2', 'T')");
    const auto rowOfAthlete = [](const char* id) {
        return testing_support::sqlRows("SELECT marca, puntos, observacion FROM "
                                        "velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = ?",
                                        {QString::fromLatin1(id)});
    };
    const QString notice = shell::titleCase("La marca 4.8.90 no corresponde al formato 9.99.99: "
                                            "cada campo entre dos puntos lleva todas sus cifras");
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape}) {
        SCOPED_TRACE(int(leave));
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = NULL, puntos = NULL "
             "WHERE id_atl = 'A1'");
        messages.clear();
        FormRes w;
        openOn(w, "MAYORES-M-DECATHLON-\r\n", "Decathlon-400");
        ASSERT_EQ(w.Entrada->text(), "9.99.99");
        const int ana = rowOf(w, "A1"), mark = column(w, "marca");
        focusCell(w, ana, mark);
        typeKeys("48.90");
        ASSERT_EQ(focusedEditor(w, ana, mark)->text(), "4.8.90");
        answerNextAsAModal(w);
        key(leave == Qt::Key_Escape ? Qt::Key_Return : leave);
        EXPECT_EQ(messages, QStringList{notice});
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QLineEdit* e = focusedEditor(w, ana, mark);
            return e && e->text() == "4.8.90" && e->selectedText() == "4.8.90";
        })) << "editing what was typed";
        EXPECT_EQ(rowOfAthlete("A1"), QStringList{"<null>|<null>|<null>"}) << "nothing written";
        if (leave == Qt::Key_Escape) {
            key(Qt::Key_Escape);
            EXPECT_EQ(cell(w, ana, "marca"), "");
            EXPECT_TRUE(w.close());
            EXPECT_EQ(rowOfAthlete("A1"), QStringList{"<null>|<null>|<null>"});
            continue;
        }
        typeKeys("04890");
        EXPECT_EQ(focusedEditor(w, ana, mark)->text(), "0.48.90");
        key(Qt::Key_Return);
        EXPECT_TRUE(w.close());
        EXPECT_EQ(rowOfAthlete("A1"), QStringList{"0.48.90|866|<null>"});
        EXPECT_EQ(messages.size(), 1);
    }

    // Bea's stored mark of that shape stays through an edit of her remark.
    messages.clear();
    FormRes w;
    openOn(w, "MAYORES-M-DECATHLON-\r\n", "Decathlon-400");
    const int bea = rowOf(w, "A2");
    focusCell(w, bea, column(w, "marca"));
    key(Qt::Key_F2);
    key(Qt::Key_Return); // the cell left as it was
    focusCell(w, bea, column(w, "observacion"));
    typeKeys("Foto");
    key(bea == 0 ? Qt::Key_Down : Qt::Key_Up); // the row left: written
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(rowOfAthlete("A2").value(0).section('|', 0, 0), "4.8.90");
    EXPECT_EQ(rowOfAthlete("A2").value(0).section('|', 2), "Foto");
}

// A decathlon's 1500 m of 4 min 35 s typed off the clock, "435", gets its points by the
// format ("4.35"), and a time of fewer fields is read from the right: 4.35 s, worth more
// than three thousand points. Its 400 m of 48.31 s typed so, "4831", gets a minute and 83.1
// seconds, which no time has: the notice says to type "0.48.31". Refused, nothing written;
// the time typed whole is written with its points.
TEST_F(RowLeaveTest, ATimeTypedWithoutItsLastFieldIsRefusedAndKeptForCorrecting)
{
    const struct {
        const char *event, *keys, *shown;
        QString notice;
        const char *keysWhole, *stored;
    } cases[] = {
        {"1500", "435", "4.35",
         "La marca 4.35 no corresponde al formato 9.99.99: escriba todos sus campos y también "
         "los ceros",
         "43500", "4.35.00|712"},
        {"400", "4831", "4.83.1",
         "La marca 4.83.1 no corresponde al formato 9.99.99: escriba 0.48.31 (con el cero "
         "inicial)",
         "04831", "0.48.31|894"},
    };
    athlete("A1", "Ana", "1990");
    exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES "
         "('T-Mayores-M-Decathlon', 'A1', 'T')");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        messages.clear();
        const QString sub = QStringLiteral("T-Mayores-M-Decathlon-%1-Final_A").arg(c.event);
        event("velocidad_medio_fondo_fondo", sub, c.event);
        exec("UPDATE velocidad_medio_fondo_fondo SET crono = 'Electronico'");
        entry("velocidad_medio_fondo_fondo_tor_atl", sub, "A1");
        const auto stored = [&sub] {
            return testing_support::sqlRows("SELECT marca, puntos FROM "
                                            "velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ?",
                                            {sub});
        };
        FormRes w;
        openOn(w, "MAYORES-M-DECATHLON-\r\n", QStringLiteral("Decathlon-%1").arg(c.event));
        ASSERT_EQ(w.Entrada->text(), "9.99.99");
        const int ana = rowOf(w, "A1"), mark = column(w, "marca");
        focusCell(w, ana, mark);
        typeKeys(c.keys);
        ASSERT_EQ(focusedEditor(w, ana, mark)->text(), c.shown);
        answerNextAsAModal(w);
        key(Qt::Key_Return);
        EXPECT_EQ(messages, QStringList{shell::titleCase(c.notice)});
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QLineEdit* e = focusedEditor(w, ana, mark);
            return e && e->text() == c.shown;
        })) << "editing what was typed";
        EXPECT_EQ(stored(), QStringList{"<null>|<null>"}) << "nothing written";
        typeKeys(c.keysWhole);
        key(Qt::Key_Return);
        EXPECT_TRUE(w.close());
        EXPECT_EQ(stored(), QStringList{c.stored});
        EXPECT_EQ(messages.size(), 1);
    }
}

// A refused time in a hand-timed 1500's grid when the focus goes to another control of the
// window: "Datos a Buscar" takes it and what is typed there, or the event list opens and its
// choice loads the 100. The refusal is told once, the cell shows the time it held, the
// remark typed in the row is written with it, and nothing else of the row changes.
TEST_F(RowLeaveTest, ARefusedTimeIsDroppedWhenAnotherControlTakesTheFocus)
{
    const QString k1500 = "T-Mayores-M-1500-Manual-Final_A";
    event("velocidad_medio_fondo_fondo", k1500, "1500");
    event("velocidad_medio_fondo_fondo", "T-Mayores-M-100-Manual-Final_A", "100");
    athlete("A1", "Ana", "1990");
    entry("velocidad_medio_fondo_fondo_tor_atl", k1500, "A1");
    const auto ana = [] {
        return testing_support::sqlRows(
            "SELECT marca, observacion FROM velocidad_medio_fondo_fondo_tor_atl");
    };
    const QString notice =
        shell::titleCase("La marca 3.52 no corresponde al formato 9.99.9: escriba todos sus "
                         "campos y también los ceros");
    for (const bool list : {false, true}) {
        SCOPED_TRACE(list ? "the event list" : "Datos a Buscar");
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '3.50.2', observacion = "
             "NULL");
        messages.clear();
        FormRes w;
        openOn(w, "MAYORES-M-1500-MANUAL-\r\nMAYORES-M-100-MANUAL-\r\n", "1500");
        ASSERT_EQ(w.Entrada->text(), "9.99.9");
        const int mark = column(w, "marca");
        focusCell(w, 0, column(w, "observacion"));
        typeKeys("Foto");
        focusCell(w, 0, mark);
        typeKeys("352");
        ASSERT_EQ(focusedEditor(w, 0, mark)->text(), "3.52");
        answerNextAsAModal(w);
        if (list) {
            QTest::mouseClick(w.List_pru, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&w] { return w.List_pru->view()->isVisible(); }));
            w.List_pru->view()->setCurrentIndex(
                w.List_pru->model()->index(w.List_pru->findText("100"), 0));
            key(Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&w] { return w.List_pru->currentText() == "100"; }));
        } else {
            QTest::mouseClick(w.dato, Qt::LeftButton);
            // Typed once the window is active again after the notice, as a user types.
            ASSERT_TRUE(QTest::qWaitFor([&w] { return w.isActiveWindow() && w.dato->hasFocus(); }));
            QCoreApplication::processEvents();
            typeKeys("An");
            EXPECT_EQ(w.dato->text(), "An") << "the search box goes on with its typing";
            EXPECT_EQ(cell(w, 0, "marca"), "3.50.2") << "the time the cell held";
        }
        EXPECT_EQ(messages, QStringList{notice}) << "told once";
        EXPECT_TRUE(QTest::qWaitFor([&ana] { return ana() == QStringList{"3.50.2|Foto"}; }))
            << ana().join('\n').toStdString();
        EXPECT_TRUE(w.close());
    }
}

// A remark typed in a row that cannot be written (a lock, a full disk), then another item
// chosen by a click in a list: the event or the timing list of a hand-timed 1500, or the
// own timing list of a decathlon's 100. The choice is undone, told once: every list the
// user sees, the English twin too, shows again what the grid holds, the grid keeps the row
// and its remark, nothing is stored, and the focus is back on the row's cell.
TEST_F(RowLeaveTest, AChoiceUndoneShowsTheLoadedEventInEveryListAndFocusesTheRow)
{
    const QString k1500 = "T-Mayores-M-1500-Manual-Final_A";
    const QString k100 = "T-Mayores-M-Decathlon-100-Final_A";
    event("velocidad_medio_fondo_fondo", k1500, "1500");
    event("velocidad_medio_fondo_fondo", "T-Mayores-M-100-Manual-Final_A", "100");
    event("velocidad_medio_fondo_fondo", k100, "100");
    exec("UPDATE velocidad_medio_fondo_fondo SET crono = 'Manual' WHERE id_pru = ?", {k100});
    for (const char* id : {"A1", "A2"}) {
        athlete(id, id, "1990");
        entry("velocidad_medio_fondo_fondo_tor_atl", k1500, id);
        entry("velocidad_medio_fondo_fondo_tor_atl", k100, id);
        exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES "
             "('T-Mayores-M-Decathlon', ?, 'T')",
             {id});
    }
    const auto stored = [] {
        return testing_support::sqlRows(
                   "SELECT id_pru, crono FROM velocidad_medio_fondo_fondo ORDER BY id_pru") +
               testing_support::sqlRows("SELECT id_pru, id_atl, observacion FROM "
                                        "velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid");
    };
    const QStringList before = stored();
    enum class Chosen { Event, Timing, SubEventTiming };
    struct Case {
        const char* what;
        const char* event;
        QString key;
        Chosen list;
        const char* spanishItem;
        const char* englishItem;
        const char* timing; // the timing list, which a sub-event leaves empty
    };
    const Case cases[] = {
        {"event list", "1500", k1500, Chosen::Event, "100", "100", "Manual"},
        {"timing list", "1500", k1500, Chosen::Timing, "Electronico", "Electronic", "Manual"},
        {"sub-event's timing list", "Decathlon-100", k100, Chosen::SubEventTiming, "Electronico",
         "Electronic", ""},
    };
    for (const bool spanish : {true, false}) {
        if (!spanish) {
            ASSERT_TRUE(testing_support::writeTranslations(
                "Electronico,Electronic,,\r\nManual,Hand,,\r\nMayores,Seniors,,\r\n"));
            shell::mod().Idioma_Actual = "Ingles";
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (spanish ? "Spanish, " : "English, ") << c.what);
            messages.clear();
            FormRes w;
            openOn(w, "MAYORES-M-1500-MANUAL-\r\nMAYORES-M-100-MANUAL-\r\nMAYORES-M-DECATHLON-\r\n",
                   QString::fromLatin1(c.event));
            QComboBox* list = c.list == Chosen::SubEventTiming ? w.List_Cron_Com
                              : c.list == Chosen::Timing
                                  ? (spanish ? w.List_Crono : w.List_Crono_Trad)
                                  : (spanish ? w.List_pru : w.List_Pru_Trad);
            const QString shown = list->currentText();
            const int remark = column(w, "observacion");
            focusCell(w, 1, remark);
            typeKeys("Foto");
            exec("CREATE TEMP TRIGGER lock_rows BEFORE UPDATE ON "
                 "velocidad_medio_fondo_fondo_tor_atl BEGIN SELECT RAISE(ABORT, 'tabla "
                 "bloqueada'); END");
            answerNext();
            QTest::mouseClick(list, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }));
            const QString item = QString::fromUtf8(spanish ? c.spanishItem : c.englishItem);
            ASSERT_GE(list->findText(item), 0);
            list->view()->setCurrentIndex(list->model()->index(list->findText(item), 0));
            key(Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); }));
            QCoreApplication::processEvents();
            ASSERT_EQ(messages.size(), 1) << "told once";
            EXPECT_TRUE(messages[0].contains("tabla bloqueada")) << messages[0].toStdString();
            EXPECT_EQ(list->currentText(), shown) << "the list the user sees";
            EXPECT_EQ(w.List_pru->currentText(), QString::fromLatin1(c.event));
            EXPECT_EQ(w.List_Crono->currentText(), QString::fromLatin1(c.timing));
            EXPECT_EQ(FormResVars().ClavePru, c.key);
            EXPECT_EQ(cell(w, 1, "observacion"), "Foto") << "the edit kept";
            EXPECT_EQ(stored(), before);
            const QWidget* focus = w.focusWidget();
            EXPECT_TRUE(focus && (focus == w.Tabla || w.Tabla->isAncestorOf(focus)))
                << "the focus on " << testing_support::described(focus);
            EXPECT_EQ(w.Tabla->currentIndex(), w.DatosModel->index(1, remark));
            exec("DROP TRIGGER lock_rows");
            answerNext(); // whether to save the row's changes: no
            EXPECT_TRUE(w.close());
        }
    }
}

// "DNF" clicked with the mouse while a refused time is open in a hand-timed 1500, the
// button let go of while the notice is open (a release that the window under a modal
// notice never receives). The refusal is told once and the time dropped; once the notice
// is closed the click goes on and the code goes to the row, which keeps its time.
TEST_F(RowLeaveTest, AStatusButtonClickedBesideARefusedTimeActsOnceTheNoticeIsClosed)
{
    const QString k1500 = "T-Mayores-M-1500-Manual-Final_A";
    event("velocidad_medio_fondo_fondo", k1500, "1500");
    athlete("A1", "Ana", "1990");
    entry("velocidad_medio_fondo_fondo_tor_atl", k1500, "A1", "3.50.2");
    FormRes w;
    openOn(w, "MAYORES-M-1500-MANUAL-\r\n", "1500");
    focusCell(w, 0, column(w, "marca"));
    typeKeys("352");
    QPushButton* dnf = w.cmd_ob[4];
    ASSERT_EQ(dnf->text(), "DNF");
    ASSERT_TRUE(dnf->isEnabled());
    const QPoint at = dnf->mapTo(&w, dnf->rect().center());
    testing_support::answerNextLettingGoUnder(seams, messages, w, at);
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(messages, QStringList{shell::titleCase("La marca 3.52 no corresponde al formato "
                                                     "9.99.9: escriba todos sus campos y también "
                                                     "los ceros")});
    EXPECT_TRUE(QTest::qWaitFor([] {
        return testing_support::sqlRows(
                   "SELECT marca, observacion FROM velocidad_medio_fondo_fondo_tor_atl") ==
               QStringList{"3.50.2|DNF"};
    })) << "the code written, the time kept";
    EXPECT_FALSE(dnf->isDown());
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(w.close());
}
