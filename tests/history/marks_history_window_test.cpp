// The marks history window, opened from the athletes window and driven as a secretary
// drives it: types, events, year, search, code descriptions, sort, deletion, report.
#include "HistoryFixture.h"
#include "history/FormDetAtl.h"
#include "history/MarksHistory.h"
#include "platform/db/RecordsetModel.h"
#include "reports/FormRep.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/MenuBars.h"
#include "support/ModalNotice.h"
#include "support/SqlRows.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

using namespace history;
using history_test::kAthlete;
using testing_support::sqlRows;

namespace {

const QString kTitle = QStringLiteral("Detalles de Marcas ANA PEREZ");

class MarksHistoryWindowTest : public history_test::HistoryTest {
protected:
    // Opens the history from the athletes window's menu and runs `steps` on it.
    void withHistory(const std::function<void(FormDetAtl&)>& steps)
    {
        athletes::FormAtle& atle = showAthlete();
        bool shown = false;
        seams.onNext<FormDetAtl>([&](FormDetAtl& w) {
            shown = true;
            steps(w);
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(atle.CmdDet->isEnabled());
        atle.CmdDet->trigger();
        EXPECT_TRUE(shown);
    }
    static QStringList items(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    static QStringList marksShown(FormDetAtl& w)
    {
        return columnOf(w.Datos->recordset(), column::kMark);
    }
    static void choose(QComboBox* box, const QString& text)
    {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    static void click(FormDetAtl& w, int row, int column)
    {
        const QModelIndex index = w.DatosModel->index(row, column);
        w.Tabla->setCurrentIndex(index);
        emit w.Tabla->clicked(index);
    }
    // The year box left for the next control, as Tab leaves it.
    static void leaveYear(FormDetAtl& w)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w.TxtAnio, &out);
    }
};

TEST_F(MarksHistoryWindowTest, OpensOnTheLastFlatEventOfTheYearAndFollowsTypeEventAndYear)
{
    withHistory([&](FormDetAtl& w) {
        EXPECT_EQ(w.List_pru->currentText(), "Velocidad-  Medio Fondo Fondo");
        EXPECT_EQ(items(w.List_pru).size(), 10);
        EXPECT_EQ(w.TxtAnio->text(), "2026");
        EXPECT_EQ(items(w.List_Pru_Det), (QStringList{"100", "200", "400"}));
        EXPECT_EQ(w.List_Pru_Det->currentText(), "400");
        EXPECT_TRUE(marksShown(w).isEmpty()); // his 400 m was run in 2025
        EXPECT_EQ(w.windowTitle(), kTitle);
        EXPECT_EQ(w.dato->toolTip(), "Buscar por: NOMBRE");

        choose(w.List_Pru_Det, "100");
        EXPECT_EQ(marksShown(w), (QStringList{"9.98", "DNF"}));
        EXPECT_EQ(w.windowTitle(), kTitle + " 1/2");
        // Every year: the chosen event stays.
        w.TxtAnio->clear();
        leaveYear(w);
        EXPECT_EQ(w.List_Pru_Det->currentText(), "100");
        EXPECT_EQ(marksShown(w), (QStringList{"9.98", "10.52", "DNF"}));
        EXPECT_EQ(w.Tabla->isColumnHidden(column::kEvent), true);
        EXPECT_EQ(w.Tabla->isColumnHidden(8), true);
        EXPECT_EQ(w.Tabla->isColumnHidden(9), false);

        // Typed letters do not change the type; choosing one rebuilds the event list.
        w.List_pru->setFocus();
        QTest::keyClicks(w.List_pru, "Salto");
        EXPECT_EQ(w.List_pru->currentText(), "Velocidad-  Medio Fondo Fondo");
        choose(w.List_pru, "Posta");
        EXPECT_EQ(items(w.List_Pru_Det), QStringList{"Posta 4x100"});
        EXPECT_EQ(marksShown(w), QStringList{"39.80"});
        EXPECT_EQ(w.Tabla->isColumnHidden(2), true);
    });
}

TEST_F(MarksHistoryWindowTest, EnterMovesOnFromTheYearBoxAndSearchesFromTheSearchBox)
{
    withHistory([&](FormDetAtl& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.TxtAnio->setFocus();
        w.TxtAnio->clear();
        QTest::keyClick(w.TxtAnio, Qt::Key_Return);
        EXPECT_TRUE(testing_support::focusOn(w.dato));
        EXPECT_EQ(marksShown(w), QStringList{"48.43"}); // the 400 m of every year
        w.Tabla->horizontalHeader()->sectionClicked(column::kTournamentPlace);
        QTest::keyClicks(w.dato, "ros");
        QTest::keyClick(w.dato, Qt::Key_Return);
        EXPECT_TRUE(testing_support::focusOn(w.dato));
        EXPECT_TRUE(marksShown(w).isEmpty());
        QTest::keyClick(w.dato, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
}

TEST_F(MarksHistoryWindowTest, InEnglishTheTypesAreTranslatedAndStillChooseTheirHistory)
{
    shell::mod().Idioma_Actual = "Ingles";
    ASSERT_TRUE(testing_support::writeTranslations(
        "Velocidad-  Medio Fondo Fondo,Sprints and distance\r\nCombinadas,Combined events\r\n"
        "Detalles de Marcas,Marks history\r\nDecathlon,Decathlon (10)\r\n"));
    withHistory([&](FormDetAtl& w) {
        EXPECT_EQ(items(w.List_pru).first(), "Sprints and distance");
        EXPECT_EQ(items(w.List_pru).at(6), "Combined events");
        EXPECT_EQ(w.List_pru->currentText(), "Sprints and distance");
        w.TxtAnio->setText("2025");
        choose(w.List_pru, "Combined events");
        EXPECT_EQ(w.typeKey(), "Combinadas");
        EXPECT_EQ(items(w.List_Pru_Det), QStringList{"Decathlon (10)"});
        EXPECT_EQ(marksShown(w), QStringList{"7234"});
        EXPECT_EQ(w.windowTitle(), "Marks history ANA PEREZ 1/1");
    });
}

TEST_F(MarksHistoryWindowTest, CaptionDescriptionsSortAndSearch)
{
    for (int n = 1; n <= 12; ++n) {
        const QString key = QStringLiteral("T26-800-Serie_%1").arg(n);
        event("velocidad_medio_fondo_fondo", key, "800", "10/02/2026");
        entry("velocidad_medio_fondo_fondo", key, "T26", kAthlete,
              QStringLiteral("1.5%1.00").arg(n % 10),
              {{"Club", n == 2   ? "ZZ"
                        : n == 3 ? ""
                                 : "C1"}});
    }
    withHistory([&](FormDetAtl& w) {
        ASSERT_EQ(w.List_Pru_Det->currentText(), "800");
        click(w, 2, column::kMark);
        EXPECT_EQ(w.windowTitle(), kTitle + " 3/12");
        EXPECT_EQ(w.Tabla->toolTip(), "");

        const auto clubOf = [&](int row) {
            return w.Datos->recordset().valueAt(row, column::kClub).toString();
        };
        const auto rowOfClub = [&](const QString& club) {
            for (int r = 0; r < w.Datos->recordset().RecordCount(); ++r)
                if (clubOf(r) == club)
                    return r;
            return -1;
        };
        click(w, rowOfClub("C1"), column::kClub);
        EXPECT_EQ(w.Tabla->toolTip(), "Club Uno");
        for (const QString& missing : {QString("ZZ"), QString()}) {
            click(w, rowOfClub(missing), column::kClub);
            EXPECT_EQ(w.Tabla->toolTip(), "No se encontro la descripcion de la sigla");
        }
        click(w, 0, column::kTournamentPlace);
        EXPECT_EQ(w.Tabla->toolTip(), "Rosario");
        click(w, 0, column::kDate);
        EXPECT_EQ(w.Tabla->toolTip(), "");

        // A header sorts and names the column searched next.
        w.Tabla->horizontalHeader()->sectionClicked(column::kClub);
        EXPECT_EQ(w.dato->toolTip(), "Club");
        EXPECT_EQ(clubOf(0), "");
        EXPECT_EQ(clubOf(1), "C1");
        EXPECT_EQ(clubOf(11), "ZZ");
        w.dato->setText("zz");
        w.CmdBus->click();
        EXPECT_EQ(w.Datos->recordset().RecordCount(), 1);
        EXPECT_EQ(w.windowTitle(), kTitle + " 1/1");
        w.dato->setText("'");
        w.CmdBus->click();
        EXPECT_EQ(w.Datos->recordset().RecordCount(), 0);
        EXPECT_EQ(w.windowTitle(), kTitle);
        w.dato->clear();
        w.CmdBus->click();
        EXPECT_EQ(w.Datos->recordset().RecordCount(), 12);
        // Best first: the sort by the header is gone with the search.
        EXPECT_EQ(marksShown(w).first(), "1.50.00");

        // From the sixth key on, each key searches with the text before it.
        w.dato->setFocus();
        QTest::keyClicks(w.dato, "C1xxx");
        EXPECT_EQ(w.Datos->recordset().RecordCount(), 12);
        QTest::keyClicks(w.dato, "y");
        EXPECT_EQ(w.dato->text(), "C1xxxy");
        EXPECT_EQ(w.Datos->recordset().RecordCount(), 0);
    });
}

TEST_F(MarksHistoryWindowTest, DeletingAMarkAsksAndTheEventWithoutMarksLeavesTheList)
{
    withHistory([&](FormDetAtl& w) {
        // Nothing shown: nothing asked.
        ASSERT_TRUE(marksShown(w).isEmpty());
        w.CmdEli->trigger();
        EXPECT_TRUE(messages.isEmpty());

        w.TxtAnio->clear();
        leaveYear(w);
        ASSERT_EQ(marksShown(w), QStringList{"48.43"});
        answerNext(false);
        w.CmdEli->trigger();
        EXPECT_EQ(messages, QStringList{shown("¿ Desea eliminar la marca seleccionada ?")});
        EXPECT_EQ(marksShown(w), QStringList{"48.43"});

        answerNext(true);
        w.CmdEli->trigger();
        EXPECT_EQ(items(w.List_Pru_Det), (QStringList{"100", "200"}));
        EXPECT_EQ(w.List_Pru_Det->currentText(), "200");
        EXPECT_EQ(marksShown(w), QStringList{"20.50"});
        EXPECT_EQ(sqlRows("SELECT count(*) FROM velocidad_medio_fondo_fondo WHERE id_pru = "
                          "'T25-400-Final_A'"),
                  QStringList{"1"});

        // A deletion the database refuses is told, and the mark stays shown.
        exec("CREATE TEMP TRIGGER refuse BEFORE DELETE ON velocidad_medio_fondo_fondo_tor_atl "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        messages.clear();
        answerNext(true);
        answerNext(false);
        w.CmdEli->trigger();
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[1].startsWith("No Se Pudo Eliminar La Marca: refused"))
            << messages[1].toStdString();
        EXPECT_EQ(marksShown(w), QStringList{"20.50"});
    });
}

TEST_F(MarksHistoryWindowTest, InformesOpensTheReportWindowOnTheHistory)
{
    withHistory([&](FormDetAtl& w) {
        QString caption;
        seams.onNext<reports::FormRep>([&](reports::FormRep& rep) {
            caption = rep.windowTitle();
            return int(QDialog::Rejected);
        });
        w.CmdRep->trigger();
        EXPECT_EQ(caption, kTitle);
        EXPECT_EQ(shell::FormMen().AuxPos, 3);
        EXPECT_EQ(w.List_Pru_Det->currentText(), "400"); // as the report left it
    });
}

// A year typed and left for the menu bar (F10, Alt alone) is not read on the bar's way in,
// where a notice would run inside the bar's own key handling: nothing is told, and Escape
// gives the box back. A command chosen there (by its letter, F10 and Return, the mouse) reads
// it first, in a real modal loop: a year whose marks cannot be read is told once and the
// command does not run, the box keeping the focus; readable, the command runs on that year's
// marks. Before, the bar taking the focus read the year and told its failure there.
TEST_F(MarksHistoryWindowTest, AYearLeftForTheMenuBarIsReadByTheCommandChosenThere)
{
    using testing_support::MenuWay;
    withHistory([&](FormDetAtl& w) {
        QStringList shown;
        testing_support::closeEveryModalByEscape(seams, shown);
        testing_support::showActive(w);
        w.TxtAnio->setFocus();
        ASSERT_TRUE(testing_support::focusOn(w.TxtAnio));
        w.TxtAnio->setText("2025");
        // The year's marks cannot be read for now.
        exec("ALTER TABLE velocidad_medio_fondo_fondo_tor_atl RENAME TO apartada");
        const auto backInTheBox = [&w] {
            return testing_support::eventually(
                [&w] { return w.TxtAnio->hasFocus() && w.TxtAnio->text() == "2025"; },
                "the year box with the focus, holding 2025");
        };
        for (const MenuWay way : {MenuWay::F10, MenuWay::Alt, MenuWay::F10}) {
            SCOPED_TRACE(testing_support::wayName(way));
            testing_support::openBarItemOf(w.CmdAyu, way);
            EXPECT_EQ(shown, QStringList()) << "nothing told on the way in";
            testing_support::key(Qt::Key_Escape);
            EXPECT_TRUE(backInTheBox());
            EXPECT_EQ(shown, QStringList()) << "nothing told on the way out";
        }
        for (const MenuWay way : {MenuWay::Letter, MenuWay::F10, MenuWay::Alt, MenuWay::Mouse}) {
            SCOPED_TRACE(testing_support::wayName(way));
            shown.clear();
            testing_support::chooseMenuItem(w.CmdAyu, way);
            EXPECT_TRUE(testing_support::eventually([&shown] { return !shown.isEmpty(); },
                                                    "the failure told"));
            ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
            EXPECT_TRUE(shown[0].startsWith("No Se Pudo Cargar El Historial De Marcas"))
                << shown[0].toStdString();
            EXPECT_TRUE(backInTheBox());
        }
        exec("ALTER TABLE apartada RENAME TO velocidad_medio_fondo_fondo_tor_atl");
        shown.clear();
        testing_support::chooseMenuItem(w.CmdAyu, MenuWay::Letter);
        EXPECT_TRUE(
            testing_support::eventually([&shown] { return !shown.isEmpty(); }, "the help shown"));
        EXPECT_EQ(shown, QStringList{"shell::FormAyu"}) << "the command alone, run once";
        EXPECT_EQ(marksShown(w), QStringList{"48.43"}) << "the 400 m of 2025";
    });
}

// Every item of the bar stands whole with a letter of its own, which Alt runs it by. No
// other caption here begins with an A, so "[Ayuda]" takes it (where "Aceptar" or "Agregar"
// has it, "[Ayuda]" gets the y).
TEST_F(MarksHistoryWindowTest, EachMenuItemStandsWholeWithALetterOfItsOwn)
{
    withHistory([&](FormDetAtl& w) {
        QStringList shown;
        testing_support::closeEveryModalByEscape(seams, shown);
        testing_support::showActive(w);
        EXPECT_EQ(testing_support::menuItemsOutOfSight(w), QStringList());
        EXPECT_EQ(testing_support::menuLetterFaults(w), QStringList());
        EXPECT_EQ((QStringList{w.CmdEli->text(), w.CmdRep->text(), w.CmdAyu->text()}),
                  (QStringList{"&Eliminar marca", "&Informes", "[&Ayuda]"}));
        testing_support::key(Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(
            testing_support::eventually([&shown] { return !shown.isEmpty(); }, "the help shown"));
        EXPECT_EQ(shown, QStringList{"shell::FormAyu"});
    });
}

} // namespace
