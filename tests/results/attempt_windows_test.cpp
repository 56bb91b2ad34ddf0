// The windows the results window opens for field events and road races, driven through
// their real widgets from the results window's own launchers: the horizontal and vertical
// attempt sequences, the bar heights and the marks by bib.
#include "FormResFixture.h"
#include "support/MarkNotices.h"

#include "platform/db/DataControl.h"
#include "results/FormAlt.h"
#include "results/FormCarMara.h"
#include "results/FormRes.h"
#include "results/FormSec1.h"
#include "results/FormSec2.h"
#include "results/Register.h"
#include "shell/Translation.h"
#include "support/FocusWaits.h"
#include "support/SqlRows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace results;
using testing_support::focusOn;
using testing_support::FormResTest;

namespace {

class AttemptWindowsTest : public FormResTest {
protected:
    void SetUp() override
    {
        FormResTest::SetUp();
        registerWindows();
    }
    // The one row a statement gives, its columns "|"-joined.
    static QString row(const QString& sql)
    {
        return testing_support::sqlRows(sql).value(0, "<no row>");
    }
    static void showActive(QWidget& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    static QString focused()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString("<none>");
    }
    // Types `keys` where the focus is, then Enter.
    static void enter(const QString& keys = {})
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClicks(w, keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Replaces the text of the box that has the focus as the user does, then Enter.
    static void retype(const QString& keys)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->lineEdit()->selectAll();
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            line->selectAll();
        QTest::keyClick(w, Qt::Key_Backspace);
        enter(keys);
    }
    QString gridMark(FormRes& w, const QString& athlete)
    {
        platform::Recordset& rs = w.Datos->recordset();
        for (int r = 0; r < rs.RecordCount(); ++r)
            if (rs.valueAt(r, rs.fieldIndex(u"id_atl")).toString() == athlete)
                return rs.valueAt(r, rs.fieldIndex(u"marca")).toString();
        return "<no row>";
    }
    static QString notice(const char* text) { return shell::titleCase(QString::fromUtf8(text)); }
    // Ana in the men's long jump, whose attempts are kept.
    void longJumpWithSequence()
    {
        athlete("A1", "Ana", "1990");
        event("salto", "T-Mayores-M-Largo-Final_A", "Largo");
        exec("UPDATE salto SET secuencia = 'X'");
        entry("salto_tor_atl", "T-Mayores-M-Largo-Final_A", "A1");
    }
};

} // namespace

TEST_F(AttemptWindowsTest, LongJumpAttemptsInTheirOrderWithWindsAndTheFinalMarkStoredOnClosing)
{
    longJumpWithSequence();
    FormRes res;
    ASSERT_TRUE(res.load(copa("MAYORES-M-LARGO-\r\n")));
    ASSERT_TRUE(res.CmdSec->isEnabled());
    ASSERT_EQ(res.Entrada->text(), "0.00");

    QStringList order;
    seams.onNext<FormSec2>([&](FormSec2& w) {
        EXPECT_EQ(w.windowTitle(), "Secuencia de Ana");
        EXPECT_TRUE(w.Sal_Lan_Vie[0]->isVisibleTo(&w));
        showActive(w);
        const QStringList marks = {"x", "710", "695", "680", "x", "710"};
        const QStringList winds = {"", "+12", "-03", "+01", "", "+09"};
        for (int i = 0; i < 6; ++i) {
            order << focused();
            enter(marks[i]);
            order << focused();
            if (i < 5)
                enter(winds[i]);
            else
                QTest::keyClicks(QApplication::focusWidget(), winds[i]);
            if (i == 2) {
                EXPECT_EQ(w.Sal_Lan[3]->currentText(), "7.10") << "best partial at once";
                EXPECT_EQ(w.Sal_Lan_Vie[3]->text(), "+1.2");
            }
        }
        // A wind that is no reading is told and kept out.
        EXPECT_EQ(w.Sal_Lan_Vie[6]->text(), "+0.9");
        answerNext();
        retype("15");
        EXPECT_EQ(messages.value(0),
                  notice("El viento debe tener el + o el - o 0 si no hubo viento"));
        EXPECT_TRUE(focusOn(w.Sal_Lan_Vie[6]));
        w.Sal_Lan_Vie[6]->setText("+0.9");
        w.reject(); // closed while the last wind is being typed
        return QDialog::Rejected;
    });
    res.CmdSec->trigger();
    EXPECT_EQ(order, (QStringList{"Sal_Lan_0", "Sal_Lan_Vie_0", "Sal_Lan_1", "Sal_Lan_Vie_1",
                                  "Sal_Lan_2", "Sal_Lan_Vie_2", "Sal_Lan_4", "Sal_Lan_Vie_4",
                                  "Sal_Lan_5", "Sal_Lan_Vie_5", "Sal_Lan_6", "Sal_Lan_Vie_6"}));
    EXPECT_EQ(row("SELECT pri, seg, ter, cla, cua, qui, sex, marca FROM salto_tor_atl"),
              "X|7.10|6.95|7.10|6.80|X|7.10|7.10")
        << "on equal value the earlier attempt is the final mark";
    EXPECT_EQ(row("SELECT vie_pri, vie_seg, vie_ter, vie_cla, vie_cua, vie_qui, vie_sex, viento "
                  "FROM salto_tor_atl"),
              "<null>|+1.2|-0.3|+1.2|+0.1|<null>|+0.9|+1.2");
    EXPECT_EQ(gridMark(res, "A1"), "7.10") << "the grid is read again";
    EXPECT_EQ(seams.unexpectedModals, 0);
}

TEST_F(AttemptWindowsTest, AClickOnAWindOfTheSequenceEditsItWithItsSign)
{
    longJumpWithSequence();
    exec("UPDATE salto_tor_atl SET pri = '7.05', vie_pri = '+0.2'");
    FormRes res;
    ASSERT_TRUE(res.load(copa("MAYORES-M-LARGO-\r\n")));
    seams.onNext<FormSec2>([&](FormSec2& w) {
        showActive(w);
        QTest::mouseClick(w.Sal_Lan_Vie[0], Qt::LeftButton);
        QCoreApplication::processEvents(); // the click's caret, then the whole reading selected
        EXPECT_TRUE(focusOn(w.Sal_Lan_Vie[0]));
        QTest::keyClicks(QApplication::focusWidget(), "-05");
        EXPECT_EQ(w.Sal_Lan_Vie[0]->text(), "-0.5") << "the sign and the point of a reading";
        // The attempt box takes a mark: no sign.
        QTest::mouseClick(w.Sal_Lan[1]->lineEdit(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), "+710");
        EXPECT_EQ(w.Sal_Lan[1]->currentText(), "7.10");
        w.reject();
        return QDialog::Rejected;
    });
    res.CmdSec->trigger();
    EXPECT_EQ(row("SELECT pri, vie_pri, seg, marca, viento FROM salto_tor_atl"),
              "7.05|-0.5|7.10|7.10|");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(AttemptWindowsTest, ThrowAttemptEmptiedIsClearedOnlyWhenTheUserSaysSo)
{
    athlete("A1", "Ana", "1990");
    const QString key = "T-Mayores-M-Decathlon-Bala-Final_A";
    event("lanzamiento", key, "Bala");
    exec("UPDATE lanzamiento SET secuencia = 'X'");
    entry("lanzamiento_tor_atl", key, "A1", "14.20");
    exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES "
         "('T-Mayores-M-Decathlon', 'A1', 'T')");
    // Written elsewhere in the system: left alone while its box is not typed into.
    exec("UPDATE lanzamiento_tor_atl SET pri = '14.20', seg = '*', cla = '14.20', "
         "puntos = '730'");
    FormRes res;
    tournaments::Tournament t = copa("");
    t.cargarTodasLasPruebas = true;
    t.juveniles = false;
    ASSERT_TRUE(res.load(t));
    testing_support::choose(res.List_pru, "Decathlon-Bala");
    ASSERT_TRUE(res.CmdSec->isEnabled());

    seams.onNext<FormSec2>([&](FormSec2& w) {
        EXPECT_FALSE(w.Sal_Lan_Vie[0]->isVisibleTo(&w)) << "a throw has no winds";
        showActive(w);
        EXPECT_TRUE(focusOn(w.Sal_Lan[2])) << "the first attempt not yet recorded";
        w.Sal_Lan[0]->setFocus();
        answerNext(false);
        retype("");
        EXPECT_EQ(messages.value(0).left(20), notice("Se borrará la marca ").left(20));
        EXPECT_EQ(w.Sal_Lan[0]->currentText(), "14.20") << "the box shows the stored mark again";
        EXPECT_EQ(row("SELECT pri, cla, marca, puntos FROM lanzamiento_tor_atl"),
                  "14.20|14.20|14.20|730");
        w.Sal_Lan[0]->setFocus();
        answerNext(true);
        retype("");
        EXPECT_EQ(row("SELECT pri, cla, marca, puntos FROM lanzamiento_tor_atl"), " ||| ")
            << "the cleared sub-event mark is scored again";
        exec("UPDATE lanzamiento_tor_atl SET puntos = '730'");
        // A code picked from the list counts at once.
        w.Sal_Lan[2]->setFocus();
        w.Sal_Lan[2]->setCurrentIndex(w.Sal_Lan[2]->findText("R"));
        emit w.Sal_Lan[2]->activated(w.Sal_Lan[2]->currentIndex());
        EXPECT_EQ(row("SELECT pri, seg, ter, cla, marca, puntos FROM lanzamiento_tor_atl"),
                  " |*|R|||730")
            << "no valid attempt: empty marks, never a code; the same mark keeps its points";
        w.Sal_Lan[4]->setFocus();
        enter("1502");
        EXPECT_EQ(w.Sal_Lan[kFinalBox]->currentText(), "15.02");
        w.reject();
        return QDialog::Rejected;
    });
    res.CmdSec->trigger();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(row("SELECT pri, seg, cla, cua, marca, puntos FROM lanzamiento_tor_atl"),
              " |*||15.02|15.02| ")
        << "a new sub-event mark is scored again";
}

TEST_F(AttemptWindowsTest, TheMarksAnEmptiedAttemptWouldEraseAreNamedInTheInterfaceLanguage)
{
    longJumpWithSequence();
    exec("UPDATE salto_tor_atl SET pri = '7.05', vie_pri = '+0.2', cla = '7.05', vie_cla = '+0.2', "
         "marca = '7.05', viento = '+0.2'");
    for (const char* language : {"Español", "Ingles", "Portugues"}) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        FormRes res;
        ASSERT_TRUE(res.load(copa("MAYORES-M-LARGO-\r\n")));
        seams.onNext<FormSec2>([&](FormSec2& w) {
            showActive(w);
            w.Sal_Lan[0]->setFocus();
            answerNext(false);
            retype("");
            w.reject();
            return QDialog::Rejected;
        });
        res.CmdSec->trigger();
        const QString marks = shell::Rut_Traducir_Con(
            "%1 y %2", {shell::Rut_Traducir_Con("%1 del intento %2", {"7.05", "1"}),
                        shell::Rut_Traducir_Con("%1 de la marca final", {"7.05"})});
        EXPECT_EQ(messages,
                  QStringList{shell::messageText(
                      QString::fromUtf8("Se borrará la marca %1. ¿Continuar?"), {marks})});
        messages.clear();
        EXPECT_EQ(row("SELECT pri, cla, marca FROM salto_tor_atl"), "7.05|7.05|7.05");
    }
    EXPECT_EQ(shell::Rut_Traducir_Con("%1 del intento %2", {"7.05", "1"}), "7.05 da tentativa 1")
        << "each part a key of the shipped file";
}

TEST_F(AttemptWindowsTest, VerticalAttemptsGiveTheGreatestClearedHeight)
{
    athlete("A1", "Ana", "1990");
    const QString key = "T-Mayores-M-Alto-Final_A";
    event("salto", key, "Alto");
    exec("UPDATE salto SET secuencia = 'X', Alt_1 = '1.50', Alt_2 = '1.55', Alt_3 = '', "
         "Alt_8 = '1.85'");
    entry("salto_tor_atl", key, "A1");
    FormRes res;
    ASSERT_TRUE(res.load(copa("MAYORES-M-ALTO-\r\n")));

    seams.onNext<FormSec1>([&](FormSec1& w) {
        EXPECT_EQ(w.Alt[0]->text(), "1.50");
        EXPECT_EQ(w.Alt[7]->text(), "1.85");
        showActive(w);
        EXPECT_TRUE(focusOn(w.Alt_Int[0]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(focusOn(w.Alt_Int[1])) << "Enter moves on through the attempts";
        const auto choose = [&w](int p, const char* code) {
            w.Alt_Int[p]->setCurrentIndex(w.Alt_Int[p]->findText(QString::fromLatin1(code)));
        };
        answerNext();
        choose(6, "O"); // height 3 has no value
        EXPECT_EQ(messages.value(0).left(15), notice("La altura 3 no tiene valor").left(15));
        EXPECT_EQ(w.Alt_Int[6]->currentText(), " ");
        choose(0, "O");
        EXPECT_EQ(w.MarFin->text(), "1.50");
        choose(21, "O"); // height 8, first try: column Atl_8_1
        EXPECT_EQ(w.MarFin->text(), "1.85");
        choose(3, "X");
        choose(4, "X");
        answerNext();
        choose(5, "X");
        EXPECT_EQ(
            messages.value(1),
            QString::fromUtf8("Tres Nulos Seguidos (1.55 intento 1, 1.55 intento 2, 1.55 "
                              "intento 3): El Atleta Quedó Eliminado Y No Tiene Más Intentos"))
            << "the clearance at 1.85 would follow three failures";
        EXPECT_EQ(w.Alt_Int[5]->currentText(), " ");
        EXPECT_EQ(row("SELECT Alt_1_1, Alt_2_1, Alt_2_2, Alt_2_3, Alt_3_1, Atl_8_1, marca "
                      "FROM salto_tor_atl"),
                  "O|X|X|<null>|<null>|O|1.85");
        choose(21, " ");
        EXPECT_EQ(w.MarFin->text(), "1.50");
        choose(5, "X");
        answerNext();
        choose(21, "O");
        EXPECT_EQ(messages.size(), 3) << "nothing after the third failure";
        EXPECT_EQ(w.Alt_Int[21]->currentText(), " ");
        EXPECT_EQ(row("SELECT Alt_2_3, Atl_8_1, marca FROM salto_tor_atl"), "X| |1.50");
        // A sequence stored with an attempt after three failures can be mended.
        exec("UPDATE salto_tor_atl SET Alt_3_1 = 'O'");
        w.load();
        choose(6, " ");
        EXPECT_EQ(row("SELECT Alt_3_1, marca FROM salto_tor_atl"), " |1.50");
        answerNext(false);
        choose(0, "X");
        EXPECT_EQ(w.Alt_Int[0]->currentText(), "O") << "refused: the mark would be lost";
        EXPECT_EQ(row("SELECT Alt_1_1, marca FROM salto_tor_atl"), "O|1.50");
        return QDialog::Rejected;
    });
    res.CmdSec->trigger();
    EXPECT_EQ(messages.size(), 4);
    EXPECT_EQ(gridMark(res, "A1"), "1.50");
}

TEST_F(AttemptWindowsTest, BarHeightsTypedWithTheirPointChangeTheHeatsMarks)
{
    athlete("A1", "Ana", "1990");
    athlete("A2", "Bea", "1991");
    const QString key = "T-Mayores-M-Alto-Final_A";
    event("salto", key, "Alto");
    exec("UPDATE salto SET secuencia = 'X', Alt_1 = '1.50', Alt_2 = '1.55', Alt_3 = '1.60', "
         "Alt_5 = '1,9'");
    entry("salto_tor_atl", key, "A1", "1.60");
    entry("salto_tor_atl", key, "A2", "1.50");
    exec("UPDATE salto_tor_atl SET Alt_1_1 = 'O', Alt_3_2 = 'O' WHERE id_atl = 'A1'");
    exec("UPDATE salto_tor_atl SET Alt_1_1 = 'O' WHERE id_atl = 'A2'");
    FormRes res;
    ASSERT_TRUE(res.load(copa("MAYORES-M-ALTO-\r\n")));
    ASSERT_TRUE(res.CmdAlt->isEnabled());

    seams.onNext<FormAlt>([&](FormAlt& w) {
        EXPECT_EQ(w.Alt[2]->text(), "1.60");
        EXPECT_EQ(w.Alt[3]->text(), "") << "a Null height shows empty";
        showActive(w);
        EXPECT_TRUE(focusOn(w.Alt[0]));
        w.Alt[3]->setFocus();
        enter("185");
        EXPECT_EQ(w.Alt[3]->text(), "1.85");
        EXPECT_TRUE(focusOn(w.Alt[4]));
        EXPECT_EQ(row("SELECT Alt_3, Alt_4, Alt_5, Alt_6 FROM salto"), "1.60|1.85|1,9|");
        // Emptying the only height A2 cleared asks first.
        w.Alt[0]->setFocus();
        answerNext(false);
        retype("");
        EXPECT_EQ(messages.value(0).left(24), notice("Con el cambio de la altura 1").left(24));
        EXPECT_EQ(w.Alt[0]->text(), "1.50");
        // Closing saves the box being typed into.
        w.Alt[2]->setFocus();
        w.Alt[2]->selectAll();
        QTest::keyClicks(w.Alt[2], "162");
        w.reject();
        return QDialog::Rejected;
    });
    res.CmdAlt->trigger();
    EXPECT_EQ(row("SELECT Alt_1, Alt_3, Alt_4, Alt_5 FROM salto"), "1.50|1.62|1.85|1,9")
        << "a box left as it was keeps even what the typing would refuse";
    EXPECT_EQ(row("SELECT group_concat(id_atl || '=' || marca, ' ') FROM salto_tor_atl"),
              "A1=1.62 A2=1.50");
    EXPECT_EQ(gridMark(res, "A1"), "1.62") << "the grid shows the new marks";
}

TEST_F(AttemptWindowsTest, MarksByBibFindTheRunnerAnywhereAndNeverClearSilently)
{
    athlete("W1", "Wanda", "1990", "F");
    athlete("W2", "Xena", "1974", "F");
    athlete("W3", "Yola", "1980", "F");
    const QString key = "T-F-General-F-15 kms Marathon-Electronico-Final_A";
    exec("INSERT INTO marathon (id_pru, nombre, crono) VALUES (?, '15 kms Marathon', "
         "'Electronico')",
         {key});
    exec("INSERT INTO marathon_tor_atl (id_pru, id_atl, id_tor, observacion, numero, marca) "
         "VALUES (?, 'W1', 'T', 'General', '007', ''), (?, 'W2', 'T', 'General', '12', "
         "'1.02.10'), (?, 'W3', 'T', 'General', '40', '')",
         {key, key, key});
    tournaments::Tournament t = copa("F-GENERAL-F-15 KMS MARATHON-ELECTRONICO-\r\n");
    t.mayores = t.juveniles = false;
    t.otr = true;
    t.controlpista = "Electronico";
    FormRes res;
    ASSERT_TRUE(res.load(t));
    ASSERT_TRUE(res.CmdCarMarMara->isEnabled());
    ASSERT_EQ(res.Entrada->text(), "9.99.99");
    platform::Recordset& rs = res.Datos->recordset();
    ASSERT_EQ(rs.RecordCount(), 3);
    rs.MoveLast(); // the search covers every row, not only those below the current one

    seams.onNext<FormCarMara>([&](FormCarMara& w) {
        showActive(w);
        EXPECT_TRUE(focusOn(w.num));
        enter("7");
        EXPECT_TRUE(focusOn(w.marca));
        EXPECT_EQ(rs.value(u"id_atl").toString(), "W1") << "7 finds 007";
        EXPECT_EQ(w.Atleta->text(), "Wanda");
        enter("10456");
        EXPECT_TRUE(focusOn(w.num));
        EXPECT_EQ(w.marca->text(), "");

        // An empty mark box asks before clearing a stored mark.
        enter("12");
        answerNext(false);
        enter("");
        EXPECT_EQ(messages.value(0).left(20), notice("El Atleta Xena tiene la marca").left(20));

        // Not found, not digits: told, nothing written, the focus back on the bib.
        answerNext();
        retype("99");
        EXPECT_EQ(messages.value(1), notice("No se ha encontrado el Atleta"));
        EXPECT_TRUE(focusOn(w.num));
        w.num->setText("4O");
        answerNext();
        enter();
        EXPECT_EQ(messages.value(2).left(20), notice("El Numero del Atleta lleva").left(20));
        EXPECT_TRUE(focusOn(w.num));

        // A time whose minutes were typed with one digit ("1.5.30" for 1:05:30) is refused
        // naming the format, the box keeping it for correcting.
        const QString hours = "La marca %1 no corresponde al formato 9.99.99 (horas.minutos."
                              "segundos; hasta 99:59:59): escriba 0.06.30 para 6:30; 1.05.00 "
                              "para 65 minutos y 10.30.00 para 10:30:00";
        retype("40");
        EXPECT_TRUE(focusOn(w.marca));
        answerNext();
        enter("1.5.30");
        EXPECT_EQ(messages.value(3),
                  notice("La marca 1.5.30 no corresponde al formato 9.99.99: cada campo entre "
                         "dos puntos lleva todas sus cifras"));
        EXPECT_TRUE(focusOn(w.marca));
        EXPECT_EQ(w.marca->text(), "1.5.30");
        // 48:31 typed as the clock shows it gets 83 minutes from the automatic point, and
        // 6:30 typed 0 6 3 0 is 63 minutes: each told what to type.
        answerNext();
        retype("4831");
        EXPECT_EQ(w.marca->text(), "4.83.1");
        EXPECT_EQ(messages.value(4), notice("La marca 4.83.1 no corresponde al formato 9.99.99: "
                                            "escriba 0.48.31 (con el cero inicial)"));
        answerNext();
        retype("0630");
        EXPECT_EQ(messages.value(5), notice(hours.arg("0.63.0").toUtf8().constData()));
        EXPECT_TRUE(focusOn(w.marca));
        retype("10530");
        EXPECT_TRUE(focusOn(w.num));
        return QDialog::Rejected;
    });
    res.CmdCarMarMara->click();
    EXPECT_EQ(messages.size(), 6);
    EXPECT_EQ(row("SELECT group_concat(numero || '=' || marca, ' ') FROM (SELECT * FROM "
                  "marathon_tor_atl ORDER BY numero)"),
              "007=1.04.56 12=1.02.10 40=1.05.30");
}

// Real keys into "Cargar Marcas Por Numeros": a key past the full mark box is taken and its
// text refused naming the shape; keys laid to 84 minutes in a 3000 m are told the zero they
// left out, nothing written; the text the notice proposes is written, and so is the same
// time typed with its points (a masters' 3000 m of an hour and more).
TEST_F(AttemptWindowsTest, MarksByBibTellAKeyPastTheFullBoxAndTheZeroLeftOut)
{
    athlete("W1", "Wanda", "1990", "F");
    athlete("W2", "Xena", "1950", "F");
    const QString key = "T-Mayores-F-3000-Electronico-Final_A";
    event("velocidad_medio_fondo_fondo", key, "3000");
    exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, numero, "
         "marca) VALUES (?, 'W1', 'T', '7', ''), (?, 'W2', 'T', '8', '')",
         {key, key});
    tournaments::Tournament t = copa("MAYORES-F-3000-ELECTRONICO-\r\n");
    t.juveniles = false;
    t.otr = true;
    t.controlpista = "Electronico";
    FormRes res;
    ASSERT_TRUE(res.load(t));
    testing_support::choose(res.list_sex, "F");
    testing_support::choose(res.List_pru, "3000");
    ASSERT_EQ(res.Entrada->text(), "99.99.99");

    seams.onNext<FormCarMara>([&](FormCarMara& w) {
        showActive(w);
        EXPECT_TRUE(focusOn(w.num));
        enter("7");
        EXPECT_TRUE(focusOn(w.marca));
        answerNext();
        enter("0845321");
        EXPECT_EQ(w.marca->text(), "08.45.321");
        EXPECT_EQ(messages.value(0), shell::messageText(kTwoDigitMinutesShape,
                                                        {"08.45.321", "99.99.99"}));
        EXPECT_TRUE(focusOn(w.marca));
        answerNext();
        retype("84532");
        EXPECT_EQ(w.marca->text(), "84.53.2");
        EXPECT_EQ(messages.value(1),
                  shell::messageText(kZeroLeftOutOrPoints, {"84.53.2", "99.99.99", "08.45.32",
                                                            "8:45.32", "84.53.20", "84:53.20"}));
        EXPECT_TRUE(focusOn(w.marca));
        retype("084532");
        EXPECT_TRUE(focusOn(w.num));
        enter("8");
        EXPECT_TRUE(focusOn(w.marca));
        enter("84.53.20");
        EXPECT_TRUE(focusOn(w.num));
        return QDialog::Rejected;
    });
    res.CmdCarMarMara->click();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(row("SELECT group_concat(numero || '=' || marca, ' ') FROM (SELECT * FROM "
                  "velocidad_medio_fondo_fondo_tor_atl ORDER BY numero)"),
              "7=08.45.32 8=84.53.20");
}
