// The tournament window driven headless: load, listings, navigation, search, editing,
// saving with its checks, key cascade, deletion, repair, launchers and look-ups.
#include "TournamentFixture.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/text/Mnemonics.h"
#include "platform/ui/MenuBarKeys.h"
#include "shell/FormMenWindow.h"
#include "shell/MailLink.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormCat.h"
#include "tournaments/FormDat.h"
#include "tournaments/FormTor.h"
#include "tournaments/Register.h"
#include "tournaments/TournamentSettings.h"
#include "tournaments/ValueCombo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace tournaments;

namespace {

// The key is text built from the tournament's own fields: country, place code, start, end, level,
// team type, then nine flags of the form "- 1" or "- 0". The first two flags are set because
// fillNew ticks Sub_23 and may. A change to fillNew or to insertTournament's defaults that touches
// one of these fields must be matched here, or the look-ups by key stop finding their row.
const QString K = "ARG-CBA-01/03/2024-03/03/2024-Nacional-Club- 1- 1- 0- 0- 0- 0- 0- 0- 0";
// Differs from K in country, place and dates but has the same level, team type and flags, so a
// test can turn it into K by retyping only those boxes.
const QString K2 = "BRA-SAO-05/04/2024-06/04/2024-Nacional-Club- 1- 1- 0- 0- 0- 0- 0- 0- 0";

// Shared data and steps for driving a FormTor without a user. Message boxes and modal windows are
// answered in advance: a test queues each answer with answerNext() or seams.onNext before the
// action that opens the box, in the order the boxes appear. The notices collect in messages over
// the whole test, which is why some checks look only at last() or at mid(n).
class FormTorTest : public testing_support::TournamentTest {
protected:
    // K and K2, newest (K2) first in a level listing; K has an event and an entry.
    void twoTournaments()
    {
        // The place codes CBA and SAO are the ones inside the two keys, so a row and its key agree
        // until a test changes one of them.
        insertTournament(K, "Copa", "Nacional", "01/03/2024", "CBA");
        insertTournament(K2, "Trofeo", "Nacional", "05/04/2024", "SAO");
        // The key of an event starts with the key of its tournament. The stored crono is 'Manual'
        // although the event key says Electronico; the repair test relies on this disagreement to
        // see the column corrected from the key.
        exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, crono) VALUES (?, 'Manual')",
             {K + "-Mayores-M-100-Electronico-Final_A"});
        // The entry refers to its tournament twice, through id_tor and through the start of
        // id_pru. A rename or a deletion has to reach both.
        exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor) "
             "VALUES (?, 'A1', ?)",
             {K + "-Mayores-M-100-Electronico-Final_A", K});
    }
    // Lists the national tournaments and moves to the one named `name`.
    void showTournament(FormTor& w, const QString& name)
    {
        // The click reads the list again and puts the window on its first row, so the walk starts
        // at the top wherever the window stood. Tournaments of other levels cannot be reached this
        // way.
        w.cmdnacional->click();
        // The walk ends at the name or when the forward command switches itself off at the last
        // row, so a missing name cannot loop for ever.
        while (w.text[1]->text() != name && w.CmdSiguiente->isEnabled())
            w.CmdSiguiente->trigger();
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with whatever row is shown.
        ASSERT_EQ(w.text[1]->text(), name);
    }
    // The fields of a new tournament that yield K.
    static void fillNew(FormTor& w)
    {
        // Setting text from code sends no key presses and does not leave the box, so the typing
        // rules and leaveField play no part here; what the window holds is exactly these strings.
        w.text[1]->setText("Copa Primavera");
        w.text[2]->setText("CBA");
        w.text[3]->setText("ARG");
        w.text[4]->setText("01/03/2024");
        w.text[5]->setText("03/03/2024");
        w.text[6]->setText("Org");
        w.text[7]->setText("Fis");
        // The lists are set through the stored Spanish value and not the visible text, so the same
        // helper works when the window is shown in another language.
        w.List_Niv->setCurrentIndex(w.List_Niv->findData("Nacional"));
        w.List_Equ->setCurrentIndex(w.List_Equ->findData("Club"));
        w.List_Crono->setCurrentIndex(w.List_Crono->findData("Electronico"));
        // These two ticks give the key its leading "- 1- 1". At least one category is needed,
        // since a save without one is refused.
        w.Sub_23->setChecked(true);
        w.may->setChecked(true);
    }
    static QString visorText()
    {
        // The inner SELECT fixes the order by id before the names are joined; without it the order
        // of the joined text would be left to the database. Two log rows read "a|b", and an empty
        // log gives NULL, which becomes an empty string.
        return value("SELECT group_concat(Nombre, '|') FROM (SELECT Nombre FROM Visor ORDER BY id)")
            .toString();
    }
};

} // namespace

TEST_F(FormTorTest, OpensOnTheSearchPageWithAnEmptyList)
{
    // One tournament is stored so that the count of 0 below shows that loading lists nothing by
    // itself, not that the table is empty.
    insertTournament(K, "Copa", "Nacional", "01/03/2024");
    FormTor w;
    w.load();
    EXPECT_EQ(w.windowTitle(), "Torneos");
    EXPECT_EQ(w.Ficha->currentIndex(), 1);
    EXPECT_EQ(w.Torneo->recordset().RecordCount(), 0);
    EXPECT_TRUE(w.CmdAgr->isEnabled());
    // With no current row there is nothing to delete, modify, save, cancel or walk through. The
    // detail menu is tested through its menuAction(), because that action is what carries the
    // enabled state in the menu bar.
    for (QAction* a : {w.CmdEli, w.CmdMod, w.CmdRep, w.CmdGua, w.CmdCan, w.CmdPrimero,
                       w.CmdAnterior, w.CmdSiguiente, w.CmdUltimo, w.CmdDet->menuAction()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(w.text[1]->isEnabled());
    EXPECT_FALSE(w.Cate->isEnabled());
    EXPECT_EQ(w.List_Niv->count(), 9);
    EXPECT_TRUE(w.wma->isHidden());
    // A fresh load hides this menu altogether, which differs from the commands above that stay
    // visible but disabled.
    EXPECT_FALSE(w.mencarres->menuAction()->isVisible());

    // The masters box shows for one login only, written exactly.
    shell::FormMen().usuario_login = mastersLogin();
    // The login is read by load(), so changing it has no effect on the box until the window is
    // loaded again.
    w.load();
    EXPECT_FALSE(w.wma->isHidden());
    // Lower-casing makes a different login only while mastersLogin() holds a capital letter; with
    // an all-lower-case login this check would fail.
    shell::FormMen().usuario_login = mastersLogin().toLower();
    w.load();
    EXPECT_TRUE(w.wma->isHidden());
}

TEST_F(FormTorTest, OtherLanguagesShowTranslatedListsButStoreSpanishValues)
{
    // Each line is the Spanish text, a comma and the translation. NACIONAL and LOCAL are written
    // in capitals while the list values are "Nacional" and "Local", so the look-up has to ignore
    // letter case. Some levels are left out on purpose to exercise the fallback.
    writeFile("Idioma.txt", "Torneos,Tournaments\r\nnombre,Name\r\nNACIONAL,National\r\n"
                            "LOCAL,Local\r\nCLUB,Club\r\nManual,Hand\r\nElectronico,Electronic\r\n"
                            "Buscar,Search\r\n");
    // The language must be set before load(), which fills the lists, the title and the column
    // headings.
    shell::mod().Idioma_Actual = "Ingles";
    insertTournament(K2, "Trofeo", "Nacional", "05/04/2024", "SAO");
    FormTor w;
    w.load();
    EXPECT_EQ(w.windowTitle(), "Tournaments");
    EXPECT_EQ(w.Ficha->tabText(1), "Search");
    // Every level, in every language: one without translation shows its Spanish text.
    const auto items = [](const QComboBox& c, int role) {
        QStringList out;
        for (int i = 0; i < c.count(); ++i)
            out << (role == Qt::DisplayRole ? c.itemText(i) : c.itemData(i).toString());
        return out;
    };
    EXPECT_EQ(items(*w.List_Niv, Qt::DisplayRole),
              (QStringList{"Local", "Provincial", "National", "South American", "Pan American",
                           "Ibero-American", "World", "caydelcaribe", "Binational"}))
        << "the file's own lines, and the shipped file's for the others";
    // The two lists run in parallel, item by item. If a translation ever reached this role, it
    // would be saved in the table and built into the key.
    EXPECT_EQ(items(*w.List_Niv, Qt::UserRole),
              (QStringList{"Local", "Provincial", "Nacional", "Sudamericano", "Panamericano",
                           "Iberoamericano", "Mundial", "caydelcaribe", "Binacionales"}));
    EXPECT_EQ(items(*w.List_Equ, Qt::DisplayRole),
              (QStringList{"Club", "Association", "Provincial Federation", "National Federation"}));
    EXPECT_EQ(items(*w.List_Crono, Qt::DisplayRole), (QStringList{"Hand", "Electronic"}));
    EXPECT_EQ(items(*w.List_Crono, Qt::UserRole), (QStringList{"Manual", "Electronico"}));
    EXPECT_EQ(w.TorneoModel->headerData(1, Qt::Horizontal).toString(), "Name");

    w.cmdnacional->click();
    EXPECT_EQ(w.List_Niv->currentText(), "National") << "the stored Spanish value, translated";
    w.CmdMod->trigger();
    // Chosen by visible text, as a user would; comboValue then has to give back the stored value
    // of that item.
    w.List_Niv->setCurrentIndex(w.List_Niv->findText("caydelcaribe"));
    EXPECT_EQ(comboValue(*w.List_Niv), "caydelcaribe") << "a level without translation";
    w.List_Niv->setCurrentIndex(w.List_Niv->findText("Binational"));
    EXPECT_EQ(comboValue(*w.List_Niv), "Binacionales");
    w.CmdCan->trigger();
    w.CmdAgr->trigger();
    fillNew(w);
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.size(), 1);
    // K contains "Nacional" and "Club", so finding the row by K also shows that the key was built
    // from the Spanish values while the window was in English.
    EXPECT_EQ(count("torneo",
                    "id_tor = ? AND tipo_nivel = 'Nacional' AND controlpista = "
                    "'Electronico'",
                    {K}),
              1);
}

TEST_F(FormTorTest, LevelListingsAreNewestFirstAndNavigationTracksTheEnds)
{
    // Twelve national tournaments, 40 days apart: text order of the dates is not date order.
    for (int i = 0; i < 12; ++i) {
        // Day and month order clash on purpose. Torneo 11 falls on 18/03/2024 and Torneo 9 on
        // 29/12/2023; compared as text, "29..." would come out as the newer, while the expected
        // first row is Torneo 11.
        const QString date = QDate(2023, 1, 3).addDays(i * 40).toString("dd/MM/yyyy");
        // The level alternates between two spellings, so the total of 12 is reached only if the
        // listing ignores letter case.
        insertTournament(QString("T%1").arg(i), QString("Torneo %1").arg(i),
                         i % 2 ? "NACIONAL" : "Nacional", date, QString("L%1").arg(i));
    }
    // The last argument "-" marks a row that is no real tournament. Its date is the latest of all,
    // so if it were listed it would be the first row and the total would be 13.
    insertTournament("P1", "Marca suelta", "Nacional", "01/01/2030", "L99", {}, "-");
    FormTor w;
    w.load();
    w.cmdnacional->click();
    EXPECT_EQ(w.windowTitle(), "Torneos  1/ 12");
    EXPECT_EQ(w.text[1]->text(), "Torneo 11");
    EXPECT_TRUE(w.Tabla->isEnabled());
    // On the first of several rows the forward commands are on and the two backward ones off.
    for (QAction* a : {w.CmdEli, w.CmdMod, w.CmdSiguiente, w.CmdUltimo, w.CmdDet->menuAction()})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(w.CmdPrimero->isEnabled());
    EXPECT_FALSE(w.CmdAnterior->isEnabled());
    EXPECT_FALSE(w.CmdRep->isEnabled()) << "no report window registered";

    w.CmdSiguiente->trigger();
    w.CmdSiguiente->trigger();
    // Two steps from Torneo 11 pass Torneo 10 and reach Torneo 9, the third row.
    EXPECT_EQ(w.windowTitle(), "Torneos  3/ 12");
    EXPECT_EQ(w.text[1]->text(), "Torneo 9");
    EXPECT_TRUE(w.CmdPrimero->isEnabled());
    w.CmdUltimo->trigger();
    EXPECT_EQ(w.windowTitle(), "Torneos  12/ 12");
    EXPECT_FALSE(w.CmdSiguiente->isEnabled());
    EXPECT_FALSE(w.CmdUltimo->isEnabled());
    w.CmdAnterior->trigger();
    EXPECT_EQ(w.windowTitle(), "Torneos  11/ 12");
    EXPECT_TRUE(w.CmdSiguiente->isEnabled());
    w.CmdSiguiente->trigger(); // onto the last row: both forward menus off at once
    EXPECT_FALSE(w.CmdSiguiente->isEnabled());
    EXPECT_FALSE(w.CmdUltimo->isEnabled());
    w.CmdPrimero->trigger();
    // On the first row this command is disabled, and Qt ignores a trigger on a disabled action. It
    // is switched on by hand so that the handler itself meets the start of the list.
    w.CmdAnterior->setEnabled(true);
    w.CmdAnterior->trigger(); // past the beginning: stays on the first row
    EXPECT_EQ(w.windowTitle(), "Torneos  1/ 12");
    EXPECT_FALSE(w.CmdAnterior->isEnabled());

    // A level without tournaments: only "Agregar" can act.
    w.cmdmundial->click();
    // Without rows the title loses its "n/ total" part, and the commands that were enabled for the
    // previous listing have to be switched off again.
    EXPECT_EQ(w.windowTitle(), "Torneos");
    EXPECT_FALSE(w.Tabla->isEnabled());
    for (QAction* a : {w.CmdEli, w.CmdMod, w.CmdSiguiente, w.CmdUltimo, w.CmdDet->menuAction()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(w.CmdAgr->isEnabled());
}

TEST_F(FormTorTest, OneRowListAndGridClick)
{
    insertTournament(K, "Copa", "Local", "01/03/2024");
    insertTournament(K2, "Trofeo", "Local", "05/04/2024", "SAO");
    FormTor w;
    w.load();
    w.CmdLocal->click();
    // Making a grid cell current moves the window to that row. K2 is newer and takes row 0, so row
    // 1 is Copa.
    w.Tabla->setCurrentIndex(w.TorneoModel->index(1, 1));
    EXPECT_EQ(w.windowTitle(), "Torneos  2/ 2");
    EXPECT_EQ(w.text[1]->text(), "Copa");

    // The row is removed behind the window's back; only the next click on the level button reads
    // the table again.
    exec("DELETE FROM torneo WHERE id_tor = ?", {K2});
    w.CmdLocal->click();
    w.CmdPrimero->trigger();
    // Going to the first row leaves the forward command on even when that row is the only one. The
    // end is noticed by trying to step: the position stays at 1 of 1 and both forward commands go
    // off.
    EXPECT_TRUE(w.CmdSiguiente->isEnabled());
    w.CmdSiguiente->trigger();
    EXPECT_EQ(w.windowTitle(), "Torneos  1/ 1");
    EXPECT_FALSE(w.CmdSiguiente->isEnabled());
    EXPECT_FALSE(w.CmdUltimo->isEnabled());
}

TEST_F(FormTorTest, SearchBindsItsTextAndFollowsTheChosenColumn)
{
    insertTournament("T1", "O'Higgins Open", "Local", "01/03/2024", "OHI");
    insertTournament("T2", "100% Atletismo", "Local", "02/03/2024", "CIE");
    // This row is the odd one in three ways the test uses: a level that has no button, the place
    // SAO, and an events text, which the other two rows are inserted without.
    insertTournament("T3", "10 x Atletismo", "caydelcaribe", "03/03/2024", "SAO", "MAYORES-M-100-");
    FormTor w;
    w.load();
    // Returns the number of rows listed after pressing the search button, so each check below
    // reads as text against hits.
    const auto search = [&](const QString& text) {
        w.txtBus->setText(text);
        w.CmdBus->click();
        return w.Torneo->recordset().RecordCount();
    };
    EXPECT_EQ(search("o'hig"), 1);
    EXPECT_EQ(w.text[1]->text(), "O'Higgins Open");
    // With "%" as a wildcard, "0% A" would also match "10 x Atletismo" (a 0, anything, then " A")
    // and give 2.
    EXPECT_EQ(search("0% A"), 1) << "a \"%\" in the text is no wildcard";
    EXPECT_EQ(w.text[1]->text(), "100% Atletismo");
    // The text is compared with the chosen column only. "caribe" occurs in T3's level but in no
    // name, so nothing is found.
    EXPECT_EQ(search("caribe"), 0);
    EXPECT_EQ(search("x Atl"), 1) << "a level without button is found by the search";
    // An empty text empties the list; it does not list everything.
    EXPECT_EQ(search(""), 0);

    // The header of "lugar" makes the search compare places.
    search("Atletismo");
    w.headerClicked(2);
    EXPECT_EQ(w.Col_Bus, 2);
    EXPECT_EQ(w.txtBus->toolTip(), "lugar");
    // "sao" finds the place SAO, so the comparison ignores case in this column too.
    EXPECT_EQ(search("sao"), 1);
    EXPECT_EQ(w.text[1]->text(), "10 x Atletismo");
    // Nothing found: empty list, search back on the name.
    EXPECT_EQ(search("zzz"), 0);
    EXPECT_EQ(w.Col_Bus, 1);
    EXPECT_EQ(w.txtBus->toolTip(), "nombre");
    EXPECT_FALSE(w.CmdMod->isEnabled());

    // From the sixth key on, each key searches with the text before it.
    w.txtBus->clear();
    // Five keys search nothing, so the 0 is still the result of the search for "zzz". The sixth
    // key searches with "Atlet", the five letters before it, and finds the two Atletismo rows.
    QTest::keyClicks(w.txtBus, "Atlet");
    EXPECT_EQ(w.Torneo->recordset().RecordCount(), 0);
    QTest::keyClick(w.txtBus, 'i');
    EXPECT_EQ(w.Torneo->recordset().RecordCount(), 2);

    // "Filtrar Resultados" acts from the next listing on.
    w.CheckFiltroRes->setChecked(true);
    // Ticking the box leaves the current list of 2 as it is. The same search run again keeps only
    // T3, the row that has an events text.
    EXPECT_EQ(w.Torneo->recordset().RecordCount(), 2);
    EXPECT_EQ(search("Atletismo"), 1);
    EXPECT_EQ(w.text[1]->text(), "10 x Atletismo");
}

TEST_F(FormTorTest, AddSaveAndBrowseTheNewTournament)
{
    insertTournament(K2, "Trofeo", "Nacional", "05/04/2024", "SAO");
    FormTor w;
    w.load();
    w.cmdnacional->click();
    // Ticked here so that the check below can show that adding a tournament clears the boxes left
    // over from the row shown before.
    w.Op_In->setChecked(true);
    w.CmdAgr->trigger();
    EXPECT_EQ(w.text[1]->text(), "-");
    EXPECT_EQ(w.text[4]->text(), "14/03/2026");
    EXPECT_EQ(w.text[5]->text(), "14/03/2026");
    EXPECT_EQ(w.text[8]->text(), "0");
    // The key box shows "-" until a save has built the real key.
    EXPECT_EQ(w.text[0]->text(), "-");
    // The row being added already counts: one stored tournament and the new one make 2 of 2,
    // although nothing has been written yet.
    EXPECT_EQ(w.windowTitle(), "Torneos  2/ 2");
    for (QCheckBox* c : {w.Sub_23, w.may, w.Op_In, w.Otr})
        EXPECT_FALSE(c->isChecked());
    EXPECT_FALSE(w.CmdCarCate->isVisibleTo(&w));
    // While adding, every way to another row or command is closed, so that the unsaved row can
    // only be saved or cancelled.
    for (QAction* a : {w.CmdAgr, w.CmdMod, w.CmdEli, w.CmdSiguiente, w.CmdDet->menuAction()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(w.CmdGua->isEnabled());
    EXPECT_FALSE(w.Tabla->isEnabled());
    EXPECT_FALSE(w.cmdnacional->isEnabled());
    EXPECT_FALSE(w.CmdBus->isEnabled());

    fillNew(w);
    // Op_In is stored in pista_cubierta but is no part of the key: with it ticked the tournament
    // still gets K exactly.
    w.Op_In->setChecked(true);
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages, QStringList{shown("Se han guardado con éxito")});
    EXPECT_EQ(w.text[0]->text(), K);
    // The row also carries values nobody typed: the totals at 0, an events text holding only its
    // heading line, '-' for a category not ticked, and 'X' in Automatico.
    EXPECT_EQ(count("torneo",
                    "id_tor = ? AND Automatico = 'X' AND pista_cubierta = 'X' AND mayores = 'X' "
                    "AND Sub_23 = 'X' AND juveniles = '-' AND total_masculino = 0 "
                    "AND Prueba_del_Torneo = ? AND nombre = 'Copa Primavera'",
                    {K, "PRUEBAS DEL TORNEO \r\n"}),
              1);
    EXPECT_EQ(visorText(), "Agrega el Torneo Copa Primavera");
    // After the save the list holds only the tournament just saved; K2 is still in the table but
    // no longer in the list.
    EXPECT_EQ(w.windowTitle(), "Torneos  1/ 1");
    EXPECT_FALSE(w.CmdGua->isEnabled());
    EXPECT_TRUE(w.CmdMod->isEnabled());
    EXPECT_FALSE(w.text[1]->isEnabled());
    EXPECT_EQ(w.current().id_tor, K);

    // A change of name keeps the key: no rename, logged as a modification.
    w.CmdMod->trigger();
    // The name is not among the fields that form the key, so the row keeps id_tor and is found by
    // K after the save.
    w.text[1]->setText("Copa Otoño");
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(value("SELECT nombre FROM torneo WHERE id_tor = ?", {K}).toString(),
              QString::fromUtf8("Copa Otoño"));
    // The log row carries the new name, added after the "Agrega" row of the first save.
    EXPECT_TRUE(visorText().endsWith(QString::fromUtf8("|Modifica el Torneo Copa Otoño")));
}

// A stored value longer than what its box takes typed (a received tournament's name, a
// code chosen from the reference lists) is shown whole and saved unchanged; typing still
// stops at the box's limit.
TEST_F(FormTorTest, StoredValuesLongerThanTheTypingLimitsStayWhole)
{
    // 47 characters, where typing stops at 40. A QLineEdit's own maxLength would cut text set from
    // code as well, so the loaded value would be shortened and then saved short.
    const QString name = "Campeonato Nacional De Mayores Y Juveniles 2024";
    insertTournament(K, name, "Nacional", "01/03/2024");
    exec("UPDATE torneo SET organiza = ? WHERE id_tor = ?",
         {"Federacion Atletica De La Provincia De Cordoba", K});
    FormTor w;
    w.load();
    showTournament(w, name);
    EXPECT_EQ(w.text[6]->text(), "Federacion Atletica De La Provincia De Cordoba");
    w.CmdMod->trigger();
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages, QStringList{shown("Se han guardado con éxito")});
    EXPECT_EQ(value("SELECT nombre || '|' || organiza FROM torneo WHERE id_tor = ?", {K}),
              name + "|Federacion Atletica De La Provincia De Cordoba");

    w.CmdMod->trigger();
    w.text[1]->setText(QString());
    QTest::keyClicks(w.text[1], name);
    // The typed text ends in "...Y Juvenil": the first 40 characters go in and the remaining seven
    // are ignored.
    EXPECT_EQ(w.text[1]->text(), name.left(40));
    w.CmdCan->trigger();
}

TEST_F(FormTorTest, ClosingWhileEditingAsksWhetherToSave)
{
    insertTournament(K, "Copa", "Nacional", "01/03/2024", "CBA");
    const QString question = shown("¿ Desea guardar los datos del torneo ?");
    // Reads the table directly, so it shows what was saved and not what the boxes hold. One row is
    // stored, hence no WHERE.
    const auto storedName = [] { return value("SELECT nombre FROM torneo").toString(); };
    FormTor w;
    w.load();
    w.show();
    showTournament(w, "Copa");

    // "Cancelar/Cerrar": the change is dropped and the window closes.
    w.CmdMod->trigger();
    w.text[1]->setText("Copa Nueva");
    // A single answer is queued because dropping the change must ask one question and give no
    // notice after it.
    answerNext(false);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(messages, QStringList{question});
    EXPECT_EQ(storedName(), "Copa");
    // The box is back on the stored name, so showing the window again does not bring the dropped
    // edit back.
    EXPECT_EQ(w.text[1]->text(), "Copa");
    EXPECT_FALSE(w.CmdGua->isEnabled());

    // "Aceptar": saved. A save the checks refuse keeps the window open on the edit.
    w.show();
    w.CmdMod->trigger();
    w.text[1]->setText("Copa Nueva");
    // An empty organiser is what makes the save fail its checks.
    w.text[6]->clear();
    // Two answers for one close(): the first accepts the question, the second dismisses the notice
    // of the refused save.
    answerNext(true);
    answerNext();
    EXPECT_FALSE(w.close());
    EXPECT_EQ(messages.mid(1), (QStringList{question, shown("Debe Completar el organizador")}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.CmdGua->isEnabled());
    EXPECT_EQ(w.text[1]->text(), "Copa Nueva");

    // Only the missing field is filled in; the new name is still there from the refused attempt,
    // since the window never left the edit.
    w.text[6]->setText("Org");
    answerNext(true);
    answerNext();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(messages.mid(3), (QStringList{question, shown("Se han guardado con éxito")}));
    EXPECT_EQ(storedName(), "Copa Nueva");
    // One log row for three attempts to close: neither the dropped change nor the refused save is
    // logged.
    EXPECT_EQ(visorText(), "Modifica el Torneo Copa Nueva");
}

TEST_F(FormTorTest, GuardarChecksPlaceCodeRequiredFieldsAndDates)
{
    insertTournament(K, "Copa", "Nacional", "01/03/2024", "CBA");
    insertTournament("77", "Marca suelta", "Nacional", "01/03/2024", "MDQ", {}, "-");
    FormTor w;
    w.show();
    // The checks below ask which box has the focus, and Qt gives a widget the focus only in an
    // active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.load();
    w.CmdAgr->trigger();
    fillNew(w);

    // Presses "Guardar" and expects exactly one notice. Comparing the whole list, and not only its
    // last entry, shows that the first failed check ends the save and later faults are not
    // reported.
    const auto guardarSays = [&](const char* notice) {
        messages.clear();
        answerNext();
        w.CmdGua->trigger();
        EXPECT_EQ(messages, QStringList{shown(QString::fromUtf8(notice))}) << notice;
    };
    // A place code of a real tournament in other letter case, before any other check.
    w.text[1]->setText("  ");
    w.text[2]->setText("cba");
    guardarSays("La Sigla-Lugar ingresada pertenece a otro torneo.");
    // A hand-entered mark's place does not count.
    w.text[2]->setText("MDQ");
    guardarSays("Debe Completar el Nombre");
    EXPECT_TRUE(testing_support::focusOn(w.text[1]));
    w.text[1]->setText("Copa Nueva");
    for (QCheckBox* c : {w.Sub_23, w.may})
        c->setChecked(false);
    // Op_In stands beside the categories but is none of them, so ticking it alone does not satisfy
    // the check.
    w.Op_In->setChecked(true);
    guardarSays("Debe Completar la Categoria");
    EXPECT_TRUE(testing_support::focusOn(w.Sub_23));
    w.may->setChecked(true);
    w.List_Crono->setCurrentIndex(-1);
    // The list is editable, so taking away the chosen item is not enough; the text has to be
    // emptied too for the field to count as missing.
    w.List_Crono->setEditText("");
    guardarSays("Debe Completar el Control de pista");
    w.List_Crono->setCurrentIndex(0);
    // The end is still 03/03/2024, one day before this start.
    w.text[4]->setText("04/03/2024");
    guardarSays("La fecha final debe ser posterior a la de comienzo");
    EXPECT_TRUE(testing_support::focusOn(w.text[5]));
    // Written in the right pattern, but February has no 30th: the date must exist, not just look
    // like one.
    w.text[4]->setText("30/02/2024");
    guardarSays("El formato de la fecha no es válida");
    EXPECT_EQ(count("torneo"), 2) << "nothing written";
    EXPECT_TRUE(w.CmdGua->isEnabled()) << "still adding";

    // "Total de Atletas por prueba" is an integer column: digits only, typed or pasted.
    w.text[4]->setText("01/03/2024");
    w.text[14]->clear();
    QTest::keyClicks(w.text[14], "1a2-");
    EXPECT_EQ(w.text[14]->text(), "12");
    // Text set from code passes by the key filter, as pasted text could, so the save has to check
    // the number again.
    w.text[14]->setText("3 o 4");
    guardarSays("El Total de Atletas por prueba debe ser un número entero");
    EXPECT_TRUE(testing_support::focusOn(w.text[14]));
    EXPECT_EQ(count("torneo"), 2);
    w.text[14]->setText("4");
    // The country box takes any length: a key longer than any writer stores is refused.
    const QString country = w.text[3]->text();
    // 250 letters already leave only 5 characters for the place, both dates, the level, the team
    // type and the flags, so the key is certain to pass 255.
    w.text[3]->setText(QString(250, u'A'));
    guardarSays("La clave del torneo pasaría de 255 caracteres: acorte el país o la sigla-lugar.");
    EXPECT_EQ(QApplication::focusWidget(), w.text[3]);
    EXPECT_EQ(count("torneo"), 2);
    w.text[3]->setText(country);
    answerNext();
    w.CmdGua->trigger();
    // Asks the database for the type of the stored value, since '4' kept as text would look the
    // same in a plain comparison.
    EXPECT_EQ(value("SELECT typeof(atletas_x_prueba) || ':' || atletas_x_prueba FROM torneo "
                    "WHERE nombre = 'Copa Nueva'")
                  .toString(),
              "integer:4");
}

TEST_F(FormTorTest, DuplicateKeysAreRefusedButACaseOnlyChangeIsSaved)
{
    // A tournament stored under K whose place has been changed since.
    insertTournament(K, "Copa", "Nacional", "01/03/2024", "OTRA");
    insertTournament(K2, "Trofeo", "Nacional", "05/04/2024", "SAO");
    exec("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor) VALUES (?, 'A1', ?)",
         {K2 + "-Mayores-M-Salto Alto-Final_A", K2});
    FormTor w;
    w.load();
    w.CmdAgr->trigger();
    fillNew(w);
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.last(), shown("La Clave del Nuevo Torneo ya Existe pertenece al  Copa"));
    w.CmdCan->trigger();
    EXPECT_EQ(count("torneo"), 2) << "\"Cancelar\" adds no row";

    // Modified into another tournament's key.
    showTournament(w, "Trofeo");
    w.CmdMod->trigger();
    // Country, place and both dates are the parts in which K2 differs from K; the rest already
    // agrees, so the new key is exactly K.
    w.text[3]->setText("ARG");
    w.text[2]->setText("CBA");
    w.text[4]->setText("01/03/2024");
    w.text[5]->setText("03/03/2024");
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.last(),
              shown("La Nueva Clave del Torneo Modificado ya Existe pertenece al  Copa"));
    EXPECT_TRUE(w.CmdGua->isEnabled());
    w.CmdCan->trigger();
    EXPECT_EQ(count("torneo", "id_tor = ? AND nombre = 'Trofeo'", {K2}), 1);

    // Only the letter case of the country: the tournament's own row is no duplicate.
    showTournament(w, "Trofeo");
    w.CmdMod->trigger();
    // "Bra" and "BRA" are equal when case is ignored, so the search for a duplicate finds the
    // tournament's own row. It has to be left out of the comparison, or such a correction could
    // not be saved.
    w.text[3]->setText("Bra");
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.last(), shown("Se han guardado con éxito"));
    // mid(3) drops "BRA" from K2 and keeps everything after it.
    const QString newKey = "Bra" + K2.mid(3);
    EXPECT_EQ(value("SELECT id_tor FROM torneo WHERE nombre = 'Trofeo'").toString(), newKey);
    // The new spelling has to reach the entry in both places, the tournament column and the start
    // of the event key.
    EXPECT_EQ(value("SELECT id_tor || '|' || id_pru FROM salto_tor_atl").toString(),
              newKey + "|" + newKey + "-Mayores-M-Salto Alto-Final_A");
}

TEST_F(FormTorTest, KeyChangeCarriesIntoEventsAndEntriesOrChangesNothing)
{
    twoTournaments();
    FormTor w;
    w.load();
    showTournament(w, "Copa");
    w.CmdMod->trigger();
    w.Juv->setChecked(true); // a category is part of the key
    // K ends in seven groups of "- 0", three characters each, 21 in all. They are cut off and put
    // back with the first as "- 1", which is the flag of Juv.
    const QString newKey = K.chopped(21) + "- 1- 0- 0- 0- 0- 0- 0";
    // Guards the cut above: if the number of flags in K changes, the test stops here and does not
    // go on with a malformed key.
    ASSERT_EQ(newKey.size(), K.size());
    answerNext();
    w.CmdGua->trigger();
    // One save renames the tournament, its event and its entry; the checks that follow look for
    // the new key in each table.
    EXPECT_EQ(messages.last(), shown("Se han guardado con éxito"));
    EXPECT_EQ(w.text[0]->text(), newKey);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo", "id_pru = ?",
                    {newKey + "-Mayores-M-100-Electronico-Final_A"}),
              1);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "id_tor = ? AND id_pru = ?",
                    {newKey, newKey + "-Mayores-M-100-Electronico-Final_A"}),
              1);

    // A table that refuses its change: reported, nothing saved, still modifying.
    lockTable("velocidad_medio_fondo_fondo");
    // Taken after the lock and before the edit, so the comparison afterwards covers every table
    // the snapshot holds, also those that could have been changed before the refusal.
    const QStringList before = snapshot();
    w.CmdMod->trigger();
    // Unticking Juv would turn the key back into K, so the save has to rename the event in the
    // locked table.
    w.Juv->setChecked(false);
    answerNext();
    w.CmdGua->trigger();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.last().startsWith("Error: ")) << messages.last().toStdString();
    EXPECT_EQ(snapshot(), before);
    // The window still holds the key that is in the table. Had it kept the key of the failed save,
    // the second try would look for a row that does not exist.
    EXPECT_EQ(w.text[0]->text(), newKey);
    EXPECT_TRUE(w.CmdGua->isEnabled());
    answerNext();
    w.CmdGua->trigger(); // a second try meets the same refusal, not a vanished row
    EXPECT_TRUE(messages.last().contains("bloqueada")) << messages.last().toStdString();
}

TEST_F(FormTorTest, DeletionAsksTwiceAndCanBeCancelledAtEachQuestion)
{
    twoTournaments();
    FormTor w;
    w.load();
    showTournament(w, "Copa");

    // A refusal at the first question ends the command, so only one answer is queued; the next
    // attempt needs two.
    answerNext(false);
    w.CmdEli->trigger();
    answerNext(true);
    answerNext(false);
    w.CmdEli->trigger();
    EXPECT_EQ(messages, (QStringList{shown("¿ Desea eliminar el registro Actual ?"),
                                     shown("¿ Desea eliminar el registro Actual ?"),
                                     shown("¿ Esta seguro de eliminar el torneo actual y todos "
                                           "sus registros ?")}));
    EXPECT_EQ(count("torneo"), 2);
    EXPECT_EQ(w.text[1]->text(), "Copa");

    answerNext(true);
    answerNext(true);
    // The third answer closes the notice of success, after the two questions.
    answerNext();
    w.CmdEli->trigger();
    EXPECT_EQ(messages.last(), shown("El registro ha sido eliminado con éxito"));
    EXPECT_EQ(count("torneo", "id_tor = ?", {K}), 0);
    // The event and the entry both belonged to Copa; rows left behind would keep a key that leads
    // to no tournament.
    EXPECT_EQ(count("velocidad_medio_fondo_fondo"), 0);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl"), 0);
    // The window moves on to the tournament that remains, with the count taken down from 2 to 1.
    EXPECT_EQ(w.windowTitle(), "Torneos  1/ 1");
    EXPECT_EQ(w.text[1]->text(), "Trofeo");
    EXPECT_EQ(count("Visor"), 0) << "deletion writes no log row";

    // The last tournament: the empty state.
    answerNext(true);
    answerNext(true);
    answerNext();
    w.CmdEli->trigger();
    EXPECT_EQ(count("torneo"), 0);
    EXPECT_EQ(w.windowTitle(), "Torneos");
    for (QAction* a : {w.CmdEli, w.CmdMod, w.CmdSiguiente, w.CmdDet->menuAction()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(w.CmdAgr->isEnabled());
}

TEST_F(FormTorTest, RepairOfOneAndOfAllListedTournaments)
{
    twoTournaments();
    // Of another level than the two others, to show that the repair of all tournaments does not
    // stop at the level listed in the window.
    insertTournament("URU-MVD", "Abierto", "Local", "01/01/2024", "MVD");
    // An entry in Copa's event that names a tournament, OTRO, which is not in the table. The
    // repair is expected to remove it and keep the entry of A1.
    exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor) "
         "VALUES (?, 'A9', 'OTRO')",
         {K + "-Mayores-M-100-Electronico-Final_A"});
    // The repair writes its progress to the status line of this main window, so it has to exist
    // before the first repair.
    shell::FormMenWindow men;
    men.load();
    FormTor w;
    w.load();
    showTournament(w, "Copa");
    w.CmdRepa->trigger();
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "id_tor = 'OTRO'"), 0);
    // Taken from the event's key, which says Electronico, in place of the 'Manual' that
    // twoTournaments stored.
    EXPECT_EQ(value("SELECT crono FROM velocidad_medio_fondo_fondo").toString(), "Electronico");
    EXPECT_EQ(visorText(), "Repara el Torneo Copa");
    EXPECT_EQ(men.men2(), "");
    // The pause is recorded by the test's seams, so its length can be checked.
    EXPECT_EQ(seams.pausedMilliseconds, 1000);
    EXPECT_EQ(w.text[1]->text(), "Copa") << "the current row stays";

    // The database repair: every real tournament, newest first, once each, the status line
    // telling which of how many; one pause after the last, not one after each.
    exec("DELETE FROM Visor");
    seams.pausedMilliseconds = 0;
    QStringList progress;
    // The callback notes the status line at the moment it is called, which shows that the count it
    // receives and the text on screen agree at each step. An empty result means that no repair
    // failed.
    EXPECT_TRUE(repairAllTournaments([&](int done, int total) {
                    progress << QStringLiteral("%1/%2 ").arg(done).arg(total) + men.men2();
                }).empty());
    EXPECT_EQ(progress, (QStringList{"1/3 Reparando Trofeo (1 De 3)", "2/3 Reparando Copa (2 De 3)",
                                     "3/3 Reparando Abierto (3 De 3)"}));
    EXPECT_EQ(visorText(),
              "Repara el Torneo Trofeo|Repara el Torneo Copa|Repara el Torneo Abierto");
    EXPECT_EQ(seams.pausedMilliseconds, 1000);
    EXPECT_EQ(men.men2(), "");
    unloadFormTor();
}

TEST_F(FormTorTest, DetailCommandsOpenWhatOtherFoldersRegistered)
{
    // The inner block ends the first window before anything is registered; the second window is
    // then built with the actions in place, and the same commands come up enabled.
    twoTournaments();
    {
        FormTor w;
        w.load();
        w.cmdnacional->click();
        for (QAction* a : {w.CmdIns, w.CmdRes, w.CmdCre, w.CmdRep})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        for (QPushButton* b : {w.CmdCred, w.Cmdftp, w.cmd_update_datos_atletas})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(w.CmdRepa->isEnabled());
    }

    QStringList calls;
    int resultsCategories = 0;
    // Each action writes down the shared variables as it finds them, so the list at the end shows
    // what the window had set before each call.
    registerTournamentAction("CmdIns", [&] {
        calls << QString("Ins %1 %2 %3")
                     .arg(shell::FormMen().AuxPos)
                     .arg(FormTorVars().AuxRepPru)
                     .arg(shell::FormMen().AuxTabla);
    });
    registerTournamentAction("CmdCre", [&] {
        calls << QString("Cre %1 %2").arg(shell::FormMen().AuxPos).arg(FormTorVars().AuxRepPru);
    });
    registerTournamentAction("CmdRes", [&] {
        calls << QString("Res %1").arg(shell::FormMen().AuxPos);
        // This is how the results window answers the caller: the flag raised here makes the
        // tournament window show its notice once the action returns.
        if (resultsCategories == 0)
            FormTorVars().AuxCrear = 1; // the results window found nothing to offer
    });
    registerTournamentAction("CmdRep",
                             [&] { calls << QString("Rep %1").arg(shell::FormMen().AuxPos); });
    FormTor w;
    w.load();
    showTournament(w, "Copa");
    for (QAction* a : {w.CmdIns, w.CmdRes, w.CmdCre, w.CmdRep})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

    // A leftover value from another window. The recorded "Ins 2 0 " ends in nothing, so the
    // command has to empty AuxTabla before it calls the action.
    shell::FormMen().AuxTabla = "velocidad";
    w.CmdIns->trigger();
    w.CmdCre->trigger();
    // The value was 1 while the action ran, as "Cre 2 1" records, and has to be 0 again
    // afterwards, or the next command would find it set.
    EXPECT_EQ(FormTorVars().AuxRepPru, 0);
    answerNext();
    w.CmdRes->trigger();
    EXPECT_EQ(messages,
              QStringList{shown("Debe Crear el Torneo Antes de ingresar a los Resultados")});
    EXPECT_EQ(shell::FormMen().AuxPos, 1);
    EXPECT_EQ(FormTorVars().AuxCrear, 0);
    // The action holds this variable by reference, so from here on it no longer raises the flag.
    resultsCategories = 1;
    w.CmdRes->trigger(); // shown: no notice
    w.CmdRep->trigger();
    EXPECT_EQ(calls, (QStringList{"Ins 2 0 ", "Cre 2 1", "Res 1", "Res 1", "Rep 4"}));
    // Creating leaves a log row; the entries, results and report commands leave none.
    EXPECT_EQ(visorText(), "Crea el Copa");

    QString helpTopic;
    // The topic is read while the help window is open, because the command puts "XXXX" back as
    // soon as it closes.
    seams.onNextModal([&](QDialog& d) {
        helpTopic = shell::FormMen().AuxAyu;
        return d.result();
    });
    w.CmdAyu->trigger();
    EXPECT_EQ(helpTopic, "Torneos");
    EXPECT_EQ(shell::FormMen().AuxAyu, "XXXX");
    answerNext();
    w.CmdEnv->click();
    EXPECT_EQ(messages.last(), shown("No existe una dirección de correo"));
    // Only an empty box counts as having no address; two spaces are passed on as they are.
    w.text[10]->setText("  ");
    w.CmdEnv->click();
    ASSERT_EQ(seams.openedUrls.size(), 1);
    EXPECT_EQ(seams.openedUrls.first().scheme(), "mailto");
    EXPECT_EQ(seams.openedUrls.first().path(), "  ");
    // A stored address cannot add headers or attachments to the message.
    w.text[10]->setText("ana@x.org?attach=/etc/passwd&cc=b@y.org");
    w.CmdEnv->click();
    ASSERT_EQ(seams.openedUrls.size(), 2);
    EXPECT_EQ(seams.openedUrls.last(), shell::mailLink(w.text[10]->text()));
    EXPECT_FALSE(seams.openedUrls.last().hasQuery());
}

TEST_F(FormTorTest, LookUpsFillTheBoxFromTheReferenceWindow)
{
    twoTournaments();
    exec("INSERT INTO Federacion_Nacional (Id_Fed, nombre) VALUES ('ARG', 'Argentina'), "
         "('BRA', 'Brasil')");
    exec("INSERT INTO lugar (nombre, Informacion) VALUES ('CBA', 'Córdoba'), ('ROS', 'Rosario')");
    FormTor w;
    w.load();
    showTournament(w, "Copa");
    EXPECT_FALSE(w.CmdPai->isEnabled());
    w.CmdMod->trigger();
    // The look-up buttons follow the edit state: while browsing, a choice would change a box that
    // cannot be saved.
    EXPECT_TRUE(w.CmdPai->isEnabled());

    // Queues what the next reference window will do: go to the given row, accept, and hand back
    // the result. It has to be called before each click that opens one, and row is copied because
    // the handler runs after choose() has returned.
    const auto choose = [&](int row) {
        seams.onNext<FormDat>([row](FormDat& d) {
            d.Tabla->setCurrentIndex(d.model->index(row, 0));
            d.CmdAce->trigger();
            return d.result();
        });
    };
    choose(1);
    w.CmdPai->click();
    EXPECT_EQ(w.text[3]->text(), "BRA");
    choose(1);
    w.CmdLug->click();
    EXPECT_EQ(w.text[2]->text(), "ROS");
    // The title shows that the window opens on the first of the two places and not on the ROS
    // chosen the time before.
    seams.onNext<FormDat>([](FormDat& d) {
        EXPECT_EQ(d.windowTitle(), "Siglas-Lugares  1/ 2");
        return int(QDialog::Rejected);
    });
    w.CmdLug->click();
    EXPECT_EQ(w.text[2]->text(), "ROS") << "closed without a choice";
    EXPECT_EQ(shell::FormMen().AuxDat, 4);
}

TEST_F(FormTorTest, InputRulesOfTheBoxesAndLists)
{
    FormTor w;
    w.load();
    w.CmdAgr->trigger();
    QLineEdit* start = w.text[4];
    start->clear();
    // Eight digits become ten characters: the slashes come with the third and the fifth digit.
    QTest::keyClicks(start, "12032024");
    EXPECT_EQ(start->text(), "12/03/2024");
    // The slash follows a digit typed at the end; every other key works as in any box.
    start->setText("12");
    QTest::keyClick(start, 'a');
    EXPECT_EQ(start->text(), "12") << "a letter is refused and brings no slash";
    QTest::keyClick(start, '/');
    EXPECT_EQ(start->text(), "12/") << "a slash typed by hand is not doubled";
    start->setText("13/12");
    // Erasing passes back over the slash. If it were put in again whenever two digits remain, the
    // text could never get shorter than "13/".
    for (const char* left : {"13/1", "13/", "13", "1", ""}) {
        QTest::keyClick(start, Qt::Key_Backspace);
        EXPECT_EQ(start->text(), left);
    }
    start->setText("12/03/2024");
    QTest::keyClick(start, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(start->selectedText(), "12/03/2024");
    QTest::keyClicks(start, "05");
    // "05" ends without a slash, which appears only when a third digit follows.
    EXPECT_EQ(start->text(), "05") << "typing replaces the selection";
    QTest::keyClick(start, Qt::Key_Home);
    QTest::keyClick(start, Qt::Key_Delete);
    EXPECT_EQ(start->text(), "5");
    start->setText("1203");
    start->setCursorPosition(2);
    QTest::keyClick(start, '9');
    EXPECT_EQ(start->text(), "12903") << "no slash in the middle of the text";

    answerNext();
    start->setText("31/02/2024");
    EXPECT_FALSE(w.leaveField(4));
    // A date without leading zeros is accepted and written out in full when the box is left.
    start->setText("1/3/2024");
    EXPECT_TRUE(w.leaveField(4));
    EXPECT_EQ(start->text(), "01/03/2024");
    answerNext();
    w.text[5]->setText("29/02/2024");
    EXPECT_FALSE(w.leaveField(5));
    // The same day as the start is allowed; only an earlier end is refused.
    w.text[5]->setText("01/03/2024");
    EXPECT_TRUE(w.leaveField(5));
    EXPECT_EQ(messages, (QStringList{shown("El formato de la fecha no es válida"),
                                     shown("La fecha final debe ser posterior a la de comienzo")}));

    // Each word gets a capital and the rest goes to small letters; the double space is kept.
    w.text[1]->setText("copa  del SUR");
    w.leaveField(1);
    EXPECT_EQ(w.text[1]->text(), "Copa  Del Sur");
    w.text[3]->clear();
    // The digit is not taken and the letters end up in capitals.
    QTest::keyClicks(w.text[3], "ar1g");
    w.leaveField(3);
    EXPECT_EQ(w.text[3]->text(), "ARG");

    // A typed letter chooses the next item that begins with it; the text takes none.
    w.List_Niv->setCurrentIndex(2);
    QTest::keyClick(w.List_Niv, 'p');
    EXPECT_EQ(comboValue(*w.List_Niv), "Panamericano");
    QTest::keyClick(w.List_Niv, 'p');
    EXPECT_EQ(comboValue(*w.List_Niv), "Provincial") << "round to the first";
    // The letters count as one word. Taken one at a time, the "c" would have moved the choice on
    // to caydelcaribe.
    QTest::keyClicks(w.List_Niv, "Loc");
    EXPECT_EQ(comboValue(*w.List_Niv), "Local") << "letters typed in quick succession";
    QTest::keyClick(w.List_Niv, 'z');
    EXPECT_EQ(comboValue(*w.List_Niv), "Local") << "a letter that begins no item";

    // The marathon box shows the categories button; it can be pressed only while modifying.
    w.Otr->setChecked(true);
    EXPECT_TRUE(w.CmdCarCate->isVisibleTo(&w));
    EXPECT_FALSE(w.CmdCarCate->isEnabled());
    w.CmdCan->trigger();
}

// "Procesar" of the web site's frame reads in the desk's language, as its tool tip does, and
// Alt with the letter it shows builds the web copy, also once the window is loaded again.
TEST_F(FormTorTest, TheWebCopysProcesarReadsInTheDesksLanguage)
{
    int published = 0;
    registerTournamentAction("baseRes", [&published] { ++published; });
    twoTournaments();
    const std::pair<const char*, const char*> languages[] = {{"Ingles", "Process"},
                                                             {"Portugues", "Processar"}};
    for (const auto& [language, caption] : languages) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromLatin1(language);
        // The count starts anew for each language, so it can be compared with the number of loads.
        published = 0;
        FormTor w;
        w.load();
        testing_support::showActive(w);
        // The second pass loads the same window again. One press per pass must give a total equal
        // to load: a lost letter would leave it short, a handler connected twice would push it
        // over.
        for (int load = 1; load <= 2; ++load) {
            SCOPED_TRACE(load == 1 ? "loaded" : "loaded again");
            if (load == 2)
                w.load();
            EXPECT_EQ(platform::withoutMnemonic(w.baseRes->text()), QString::fromLatin1(caption));
            EXPECT_EQ(w.baseRes->toolTip(), QString::fromLatin1(caption));
            w.Ficha->setCurrentIndex(0); // the page it is on
            testing_support::pressLetterOf(w.baseRes);
            EXPECT_TRUE(testing_support::eventually(
                [&published, load] { return published == load; }, "pressed by its letter"));
        }
    }
}

TEST_F(FormTorTest, EveryCommandAndBoxIsReachedFromTheKeyboardAndNoStrayKeyPublishes)
{
    int published = 0;
    registerTournamentAction("baseRes", [&published] { ++published; });
    twoTournaments();
    FormTor w;
    w.load();
    testing_support::showActive(w);
    using testing_support::key;
    using testing_support::pressLetterOf;
    // Space presses the focused button, so the list is filled without the mouse; Trofeo is the
    // newer of the two.
    w.cmdnacional->setFocus();
    key(Qt::Key_Space);
    ASSERT_EQ(w.text[1]->text(), "Trofeo");
    key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(w.Ficha->currentIndex(), 0);

    // Browsing: however many Tabs and Enters, nothing builds the web copy; Alt and the
    // letter of "Procesar" do.
    ASSERT_TRUE(w.baseRes->isEnabled());
    EXPECT_EQ(platform::withoutMnemonic(w.baseRes->text()), "Procesar");
    // Forty rounds try Enter from each stop that Tab reaches, and the focus must not rest on the
    // publishing button at any of them.
    for (int i = 0; i < 40; ++i) {
        key(Qt::Key_Tab);
        EXPECT_TRUE(testing_support::focusAwayFrom(w.baseRes));
        key(Qt::Key_Return);
    }
    EXPECT_EQ(published, 0);
    pressLetterOf(w.baseRes);
    EXPECT_TRUE(testing_support::eventually([&published] { return published == 1; },
                                            "Procesar pressed once"));

    // "Modificar" by F10, the arrows and Enter.
    key(Qt::Key_F10);
    ASSERT_TRUE(testing_support::focusOn(w.menuBar));
    ASSERT_TRUE(testing_support::lit());
    // The limit of 12 steps ends the search if the item never lights up; the ASSERT after it then
    // reports this.
    for (int i = 0; i < 12 && testing_support::litItem() != w.CmdMod; ++i)
        key(Qt::Key_Right);
    ASSERT_TRUE(testing_support::lit(w.CmdMod));
    key(Qt::Key_Return);
    ASSERT_TRUE(w.CmdGua->isEnabled());

    // While modifying, no key loads another tournament or opens what is disabled.
    for (QAction* item : {w.CmdPrimero, w.CmdSiguiente, w.CmdDet->menuAction()}) {
        // The state is asserted before the key is sent, so that a key without effect is explained
        // by the disabled item.
        ASSERT_FALSE(item->isEnabled());
        pressLetterOf(item);
    }
    EXPECT_FALSE(w.CmdDet->isVisible());
    EXPECT_EQ(w.text[1]->text(), "Trofeo");
    EXPECT_TRUE(w.CmdGua->isEnabled());

    // Tab walks the page as it reads and reaches every box, the categories and "Pista
    // cubierta" among them; the lists take typed letters.
    w.text[1]->setFocus();
    // Records each stop in the order Tab reaches it. The walk ends when it comes back to the name
    // box or leaves the page; 80 steps are only a limit against an endless round.
    QList<QWidget*> walk{w.text[1]};
    for (int i = 0; i < 80; ++i) {
        key(Qt::Key_Tab);
        ASSERT_TRUE(testing_support::focusAwayFrom(walk.last()));
        QWidget* now = QApplication::focusWidget();
        if (now == w.text[1] || !w.Ficha->widget(0)->isAncestorOf(now))
            break;
        walk << now;
    }
    // The expected order, written as the page is read. A box added to the page has to be added
    // here in its place, as the two lists are compared whole.
    QList<QWidget*> reading{
        w.text[1],  w.text[2],    w.CmdLug,   w.text[3], w.CmdPai,   w.text[4],    w.text[5],
        w.text[8],  w.text[9],    w.text[6],  w.CmdOrg,  w.text[7],  w.CmdFis,     w.List_Niv,
        w.List_Equ, w.List_Crono, w.Sub_23,   w.may,     w.Juv,      w.Men,        w.Cad,
        w.Inf,      w.Pre_Inf,    w.Otr,      w.Op_In,   w.text[12], w.CmdBusArch, w.text[10],
        w.CmdEnv,   w.text[11],   w.text[14], w.text[0]};
    // These must be enabled, or the line below would take them out of the expected list and the
    // test would no longer show that Tab reaches them.
    for (QWidget* box : {static_cast<QWidget*>(w.Sub_23), static_cast<QWidget*>(w.Otr),
                         static_cast<QWidget*>(w.Op_In), static_cast<QWidget*>(w.List_Crono)})
        ASSERT_TRUE(box->isEnabled());
    // Commands that only other folders register stay disabled here and are passed by.
    reading.removeIf([](QWidget* c) { return !c->isEnabled(); });
    EXPECT_EQ(walk, reading);
    w.List_Niv->setFocus();
    key(Qt::Key_L);
    EXPECT_EQ(comboValue(*w.List_Niv), "Local");

    // "Guardar" by Alt and its letter.
    answerNext();
    pressLetterOf(w.CmdGua);
    EXPECT_FALSE(w.CmdGua->isEnabled());
    EXPECT_EQ(value("SELECT tipo_nivel FROM torneo WHERE nombre = 'Trofeo'").toString(), "Local");
    EXPECT_EQ(messages, QStringList{shown("Se han guardado con éxito")});
    w.close();
}

TEST_F(FormTorTest, CancelKeepsTheStoredFlagsAndTheCategoryFileOpensFromTheWindow)
{
    insertTournament(K, "Copa", "Nacional", "01/03/2024", "CBA");
    // The small 'x' is a value the window does not tick. It serves as a marker: any writing of the
    // boxes back to the table would replace it.
    exec("UPDATE torneo SET otr = 'X', pista_cubierta = 'X', cadetes = 'x'");
    FormTor w;
    w.load();
    w.cmdnacional->click();
    EXPECT_TRUE(w.Otr->isChecked());
    EXPECT_FALSE(w.Cad->isChecked()) << "only a capital X ticks";
    w.CmdMod->trigger();
    EXPECT_TRUE(w.CmdCarCate->isEnabled());
    w.may->setChecked(false);
    w.Cad->setChecked(true);
    w.CmdCan->trigger();
    // "XxX" is mayores, cadetes and otr as stored at the start. Both changes made in the boxes are
    // gone and the small x is still there.
    EXPECT_EQ(value("SELECT mayores || cadetes || otr FROM torneo").toString(), "XxX");
    EXPECT_TRUE(w.may->isChecked());

    w.CmdMod->trigger();
    // Stands in for the user in the category window: types two lines and saves; the window is then
    // closed without a further choice.
    seams.onNext<FormCat>([](FormCat& c) {
        c.ArcCat->setPlainText("F-15-20\nM-15>\n");
        c.CmdGua->click();
        return int(QDialog::Rejected);
    });
    w.CmdCarCate->click();
    // The file is named after the tournament's place code. The text was typed with plain line
    // feeds and is stored with a carriage return before each.
    QFile file(shell::mod().Ruta_Base + "CBA.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "F-15-20\r\nM-15>\r\n");
    w.text[2]->setText("../CBA");
    answerNext();
    w.CmdCarCate->click();
    EXPECT_EQ(messages.size(), 1) << "a place code that is no plain file name is refused";
    w.CmdCan->trigger();
}

TEST_F(FormTorTest, RegisteredMenuOpensTheOneWindowWhoseTournamentOthersRead)
{
    twoTournaments();
    registerWindows();
    ASSERT_TRUE(shell::menuAction("tor"));
    ASSERT_TRUE(shell::referenceTableEditor());
    // Before the window has been opened there is no current tournament, and exists is the field to
    // ask before reading the others.
    EXPECT_FALSE(currentTournament().exists);

    seams.onNext<FormTor>([](FormTor& w) {
        EXPECT_EQ(w.Torneo->recordset().RecordCount(), 0);
        w.cmdnacional->click();
        // K2 comes first, so one step forward leaves the window on Copa, the row the code below
        // expects to read.
        w.CmdSiguiente->trigger();
        return int(QDialog::Rejected);
    });
    shell::menuAction("tor")();
    // Read after the modal window has closed: it keeps its row, and that is what the other windows
    // are given.
    const Tournament t = currentTournament();
    EXPECT_TRUE(t.exists);
    EXPECT_EQ(t.id_tor, K);
    EXPECT_EQ(t.nombre, "Copa");
    EXPECT_EQ(t.tipo_nivel, "Nacional");
    EXPECT_TRUE(t.mayores);
    EXPECT_FALSE(t.juveniles);

    // The entries window's rebuild of the programme saves the tournament.
    ASSERT_TRUE(saveProgramme(" PRUEBAS DEL Copa\r\nMAYORES-M-100-ELECTRONICO-\r\n"));
    EXPECT_EQ(value("SELECT Prueba_del_Torneo FROM torneo WHERE id_tor = ?", {K}).toString(),
              " PRUEBAS DEL Copa\r\nMAYORES-M-100-ELECTRONICO-\r\n");
    EXPECT_EQ(currentTournament().Pruebas, " PRUEBAS DEL Copa\r\nMAYORES-M-100-ELECTRONICO-\r\n");

    // Opening again starts from an empty list; a restart forgets the window.
    seams.onNext<FormTor>([](FormTor& w) {
        EXPECT_EQ(w.Torneo->recordset().RecordCount(), 0);
        return int(QDialog::Rejected);
    });
    shell::menuAction("tor")();
    shell::unloadWindow("FormTor");
    EXPECT_FALSE(currentTournament().exists);
}

TEST_F(FormTorTest, OneTournamentThatCannotBeRepairedStopsNoOther)
{
    twoTournaments();
    insertTournament("URU-MVD", "Abierto", "Local", "01/01/2024", "MVD");
    // Copa holds one athlete's entry twice, once without a tournament: its repair would
    // give both the same key.
    exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor) "
         "VALUES (?, 'A1', NULL)",
         {K + "-Mayores-M-100-Electronico-Final_A"});
    // Both events say Manual in their key and Electronico in the column. They work as indicators:
    // a finished repair turns the column to Manual, a failed one must leave it alone.
    exec("INSERT INTO marcha (id_pru, crono) VALUES (?, 'Electronico'), ('URU-MVD-Mayores-M-"
         "Marcha-Manual', 'Electronico')",
         {K + "-Mayores-M-Marcha-Manual"});
    shell::FormMenWindow men;
    men.load();

    const std::vector<RepairFailure> failures = repairAllTournaments();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].name, "Copa");
    EXPECT_EQ(failures[0].reason,
              QString::fromUtf8("el atleta A1 está inscripto dos veces en la prueba ") + K +
                  "-Mayores-M-100-Electronico-Final_A (una de las inscripciones no tiene torneo)");
    EXPECT_EQ(value("SELECT crono FROM marcha WHERE id_pru LIKE 'URU%'").toString(), "Manual")
        << "the tournament after the failing one is repaired";
    // Copa's repair fails on the entries, yet this event of another table is unchanged too, so the
    // repair of one tournament counts as a whole or not at all.
    EXPECT_EQ(value("SELECT crono FROM marcha WHERE id_pru LIKE 'ARG%'").toString(), "Electronico")
        << "the failing tournament is left as it was";
    // Copa is in the log although its repair failed: a row there tells that a repair was tried,
    // not that it succeeded.
    EXPECT_EQ(visorText(),
              "Repara el Torneo Trofeo|Repara el Torneo Copa|Repara el Torneo Abierto");
    EXPECT_EQ(repairFailuresNotice(failures).spanish(),
              "No se pudieron reparar estos torneos: Copa: " + failures[0].reason);
    EXPECT_EQ(men.men2(), "");

    // Its own "Reparar" says why in words, never with the database's text.
    FormTor& w = formTor();
    showTournament(w, "Copa");
    answerNext();
    w.CmdRepa->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("No Se Pudo Reparar El Torneo Copa: el atleta A1"))
        << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains("Constraint", Qt::CaseInsensitive));
    unloadFormTor();
}

TEST_F(FormTorTest, DetailKeysActOnlyWhereTheirMenuIsEnabled)
{
    twoTournaments();
    int created = 0;
    registerTournamentAction("CmdCre", [&] { ++created; });
    FormTor w;
    w.load();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The keys go to the grid, the widget a user would have in focus while browsing.
    const auto press = [&](Qt::Key key) { QTest::keyClick(w.Tabla, key); };

    // An empty list: nothing to repair or to create.
    press(Qt::Key_F3);
    // F4 is the key of the repair. It would leave a "Repara" row, so the empty log shows that it
    // did nothing.
    press(Qt::Key_F4);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(visorText(), "");

    showTournament(w, "Copa");
    press(Qt::Key_F3);
    EXPECT_EQ(created, 1) << "the keys work in the browse state";

    // While a tournament is added or modified the keys act on nothing.
    for (QAction* edit : {w.CmdAgr, w.CmdMod}) {
        edit->trigger();
        // Empties the log after entering the edit state, since the creation by F3 has already
        // written a row; whatever appears next comes from the keys below.
        exec("DELETE FROM Visor");
        for (QAction* a : {w.CmdIns, w.CmdRes, w.CmdCre, w.CmdRepa})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        press(Qt::Key_F3);
        press(Qt::Key_F4);
        EXPECT_EQ(created, 1);
        EXPECT_EQ(visorText(), "") << "no repair of the row being edited";
        // Back to browsing, so that the next command of the loop is enabled and its trigger takes
        // effect.
        w.CmdCan->trigger();
    }
}
