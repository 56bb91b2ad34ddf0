// The results window at the keyboard, as a secretary types a heat: keys go to whatever
// has the focus. Enter down the mark column, Escape over one cell, closing with a row
// typed, clicks that go to the mark, the bib and lane checks, the jump's wind column,
// the condition boxes and the width of the mark column.
#include "FormResFixture.h"
#include "support/GridEditing.h"

#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "results/FormRes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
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
        ASSERT_TRUE(QTest::qWaitFor([&w] { return w.Tabla->hasFocus(); }));
    }
    // Ana, Bea and Carla in the hand-timed 100 of the seniors ("99.9"), without marks.
    void openOn100(FormRes& w)
    {
        athlete("A1", "Ana", "1990");
        athlete("A2", "Bea", "1991");
        athlete("A3", "Carla", "1992");
        event("velocidad_medio_fondo_fondo", kManual100, "100");
        for (const char* id : {"A1", "A2", "A3"})
            entry("velocidad_medio_fondo_fondo_tor_atl", kManual100, id);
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
    EXPECT_EQ(w.Tabla->currentIndex(), at(w, 0, 8));
    EXPECT_EQ(cell(w, 0, "Andanivel"), "");
    EXPECT_EQ(stored("marca", "A3"), "11.9");

    // The marks typed down the column are placed by "Orden y puesto".
    key(Qt::Key_Escape);
    w.CmdOrd->trigger();
    EXPECT_EQ(stored("puesto", "A1") + stored("puesto", "A2") + stored("puesto", "A3"), "010203");
    EXPECT_EQ(messages.size(), 1);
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
