// The entries window driven through its real widgets: opening in both contexts, the list
// chain, the mark mask, title and caption in Spanish and English, the grid's layout,
// cell rules, saving and its failures, sorting, search, deletions, the list search box,
// the commands of later work, and the tournament window's "Inscripciones" and "Crear".
#include "FormInsFixture.h"
#include "support/MarkNotices.h"

#include "entries/EntriesCommands.h"
#include "entries/EntriesGrid.h"
#include "entries/FormIns.h"
#include "entries/Register.h"
#include "entries/ResultsLink.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/text/SeedBox.h"
#include "shell/FormBusCom.h"
#include "signin/SignedIn.h"
#include "support/FocusWaits.h"
#include "support/GridEditing.h"
#include "support/Keys.h"
#include "support/ModalNotice.h"
#include "support/WindowLists.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace entries;
using testing_support::choose;
using testing_support::items;
using testing_support::shownHeaders;
using testing_support::T;

namespace {

const QString K100 = T + "-Mayores-M-100-Electronico-";

class FormInsTest : public testing_support::FormInsWindowTest {
protected:
    // Two men in the seniors' 100, in heat 1 and the final; one other round of another
    // tournament's key shape.
    static void seniors100()
    {
        athlete("P1", "Pablo Diaz", "1990");
        athlete("P2", "Bruno Sosa", "1992");
        event("velocidad_medio_fondo_fondo", K100 + "Final_A", "100");
        event("velocidad_medio_fondo_fondo", K100 + "Serie_1", "100");
        entry("velocidad_medio_fondo_fondo_tor_atl", K100 + "Final_A", "P1", "10.52", "9");
        entry("velocidad_medio_fondo_fondo_tor_atl", K100 + "Serie_1", "P2", "10.31", "10");
    }
    static QStringList column(const FormIns& w, int field)
    {
        QStringList values;
        const platform::Recordset& rs = w.Datos->recordset();
        for (int r = 0; r < rs.RecordCount(); ++r)
            values << rs.valueAt(r, field).toString();
        return values;
    }
    // The window on the seniors' 100 of seniors100().
    static void openOnSeniors100(FormIns& w)
    {
        seniors100();
        w.load(copa());
        choose(w.list_Cat, "Mayores");
    }
    static QString stored(const QString& column, const QString& athlete)
    {
        return value(QString("SELECT %1 FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = ?")
                         .arg(column),
                     {athlete})
            .toString();
    }
    static QLineEdit* openEditor(const FormIns& w) { return testing_support::openEditor(w.Tabla); }
    // The open editor of one cell, nothing while it is closed.
    static QLineEdit* openCellEditor(const FormIns& w, int row, int column)
    {
        auto* editor =
            qobject_cast<QLineEdit*>(w.Tabla->indexWidget(w.DatosModel->index(row, column)));
        return editor && editor->isVisible() ? editor : nullptr;
    }
    static void moveTo(FormIns& w, int row, int column)
    {
        testing_support::moveTo(w.Tabla, row, column);
    }
    static QLineEdit* typeInto(FormIns& w, int row, int column, const QString& keys)
    {
        return testing_support::typeInto(w.Tabla, row, column, keys);
    }
};

} // namespace

TEST_F(FormInsTest, EntriesContextOffersTheTournamentsCategoriesAndShowsTheLastGroup)
{
    tournaments::Tournament t = copa();
    t.mayores = false;
    t.wma = true;
    t.preInfantiles = true;
    t.pais = "VEN";
    FormIns w;
    w.load(t);
    EXPECT_EQ(items(w.list_Cat), (QStringList{"30-34", "35-39", "40-44", "45-49", "50-54", "55-59",
                                              "60-64", "65-69", "70-74", "75-79", "80-84", "85-89",
                                              "90-94", "95-99", "100+", "U20", "U12 A", "U12 B"}));
    EXPECT_EQ(w.list_Cat->currentText(), "U12 A");
    EXPECT_EQ(items(w.list_sex), (QStringList{"M", "F"}));
    EXPECT_TRUE(w.CmdRecIns->isVisible());
    const shell::FormMenState& men = shell::FormMen();
    EXPECT_EQ(men.AuxSer, "Final_A");
    EXPECT_EQ(men.AuxNoMensaje, 0);
    EXPECT_EQ(men.AuxVisTxt, "VISTXT");
    EXPECT_EQ(men.sigla_torneo_actual, "CBA");
    EXPECT_EQ(w.Titu, "Inscripciones Copa");

    t.pais = "ven";
    FormIns other;
    other.load(t);
    EXPECT_EQ(items(other.list_Cat).mid(15), (QStringList{"U20", "U12"}));
    EXPECT_EQ(other.list_Cat->currentText(), "U12");
}

TEST_F(FormInsTest, RoadRaceCategoriesDecideTheSexOnlyForThemselves)
{
    writeFile("CBA.txt", "M-16-19\r\nM-30>\r\n");
    tournaments::Tournament t = copa();
    t.juveniles = false;
    t.otr = true;
    FormIns w;
    w.load(t);
    EXPECT_EQ(items(w.list_Cat),
              (QStringList{"Mayores", "M-General", "M-Especial", "M-16-19", "M-30>"}));
    EXPECT_EQ(w.list_Cat->currentText(), "M-General") << "a men-only file shows the men's general";
    EXPECT_EQ(items(w.list_sex), QStringList{"M"});
    EXPECT_FALSE(w.list_sex->isEnabled());
    EXPECT_EQ(w.List_pru->currentText(), "2 kms Marathon");

    choose(w.list_Cat, "Mayores");
    EXPECT_EQ(items(w.list_sex), (QStringList{"M", "F"})) << "an ordinary category keeps both";
    EXPECT_TRUE(w.list_sex->isEnabled());
    choose(w.list_sex, "F");
    choose(w.list_Cat, "M-30>");
    EXPECT_EQ(items(w.list_sex), QStringList{"M"});
    EXPECT_EQ(w.ClavePru, T + "-M-30>-M-2 kms Marathon-Electronico");
}

TEST_F(FormInsTest, ResultsContextCopiesTheResultsSelectionThroughItsLink)
{
    seniors100();
    event("velocidad_medio_fondo_fondo", K100 + "Serie_10", "100");
    entry("velocidad_medio_fondo_fondo_tor_atl", K100 + "Serie_10", "P1", "10.40");
    ResultsSelection shown{"Mayores", "M", "100", QString("Electronico"), std::nullopt, "Serie_1"};
    int reloads = 0;
    bool heatOptions = false;
    registerResultsLink({[&shown] { return shown; },
                         [] { return QString("Serie_2"); },
                         [&heatOptions] { return heatOptions; },
                         [&reloads] { ++reloads; },
                         {},
                         {}});
    shell::FormMen().AuxPos = kContextResults;
    shell::FormMen().AuxTabla = "VELOCIDAD";

    {
        FormIns w;
        w.load(copa());
        EXPECT_EQ(items(w.list_Cat), QStringList{"Mayores"});
        EXPECT_EQ(items(w.list_sex), QStringList{"M"});
        EXPECT_EQ(items(w.List_pru), QStringList{"100"});
        EXPECT_EQ(items(w.List_Crono), QStringList{"Electronico"});
        for (QComboBox* list : {w.list_Cat, w.list_sex, w.List_pru, w.List_Crono})
            EXPECT_FALSE(list->isEnabled()) << list->objectName().toStdString();
        EXPECT_FALSE(w.CmdRecIns->isVisible());
        EXPECT_EQ(shell::FormMen().AuxNoMensaje, 1);
        EXPECT_EQ(shell::FormMen().AuxSer, "Serie_1");
        EXPECT_EQ(w.ClavePru, K100 + "Serie_1");
        EXPECT_EQ(column(w, 6), QStringList{"Bruno Sosa"}) << "exactly the round, not Serie_10";
        EXPECT_EQ(w.TitIns->text(), " Mayores-M-100-Electronico");
        EXPECT_TRUE(w.close());
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(shell::FormMen().AuxTabla, "");
    }
    // A heat move enters into the move dialog's heat; the category list then runs the
    // prepared step. With the heat-options window open, closing reloads nothing.
    shell::FormMen().AuxSerPan = 1;
    heatOptions = true;
    shown.timing.reset();
    {
        FormIns w;
        w.load(copa());
        EXPECT_EQ(shell::FormMen().AuxSer, "Serie_2");
        EXPECT_TRUE(w.list_Cat->isEnabled());
        EXPECT_FALSE(w.List_Crono->isVisibleTo(&w));
        EXPECT_EQ(w.List_Crono->currentText(), "");
        EXPECT_EQ(w.ClavePru, T + "-Mayores-M-100-Serie_2") << "no timing list in the results";
        EXPECT_TRUE(w.close());
        EXPECT_EQ(reloads, 1);
    }
    shell::FormMen().AuxSerPan = 0;

    // The results side's opening: grid loaded, "Informes" disabled even when registered.
    registerEntriesCommand("CmdResIns", [](FormIns&) {});
    shown.timing = "Electronico";
    seams.onNext<FormIns>([](FormIns& w) {
        EXPECT_EQ(w.context(), kContextResults);
        EXPECT_FALSE(w.CmdResIns->isEnabled());
        EXPECT_EQ(w.CmdAtlPru->text(), "Modificar atleta");
        return int(QDialog::Rejected);
    });
    openEntriesFromResults();
    EXPECT_EQ(shell::FormMen().AuxPos, kContextResults);
}

TEST_F(FormInsTest, AChoiceReloadsTheGridOnceAndEndsWithTheBestMarkProposal)
{
    seniors100();
    // Pablo ran the 100 this year, electronic and hand timed.
    exec("UPDATE velocidad_medio_fondo_fondo SET fecha = '02/03/2026', crono = 'Electronico'");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '10.40' WHERE id_atl = 'P1'");
    event("velocidad_medio_fondo_fondo", T + "-Mayores-M-100-Manual-Final_A", "100");
    exec("UPDATE velocidad_medio_fondo_fondo SET fecha = '02/03/2026', crono = 'Manual' WHERE "
         "id_pru LIKE '%Manual%'");
    entry("velocidad_medio_fondo_fondo_tor_atl", T + "-Mayores-M-100-Manual-Final_A", "P1");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '10.6' WHERE id_pru LIKE "
         "'%Manual%'");

    FormIns w;
    w.load(copa());
    ASSERT_EQ(w.list_Cat->currentText(), "U20");
    w.TxtClave->setText("P1");
    int loads = w.gridLoads();

    choose(w.list_Cat, "Mayores");
    EXPECT_EQ(w.gridLoads(), ++loads);
    EXPECT_EQ(w.List_pru->currentText(), "100");
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 2);
    EXPECT_EQ(w.TxTMej->text(), "10.40") << "proposed after the reload";
    EXPECT_EQ(w.TxTMej->toolTip(), "CBA 01/03/2026 - 01/03/2026");

    // A timing change: the event's mask, no proposal (Pablo's hand time would be one).
    choose(w.List_Crono, "Manual");
    EXPECT_EQ(w.gridLoads(), ++loads);
    EXPECT_EQ(w.TxTMej->inputMask(), "##.#");
    EXPECT_EQ(w.TxTMej->text(), "99.9");
    EXPECT_EQ(w.ClavePru, T + "-Mayores-M-100-Manual");

    choose(w.list_sex, "F");
    EXPECT_EQ(w.gridLoads(), ++loads);
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 0);
    choose(w.List_pru, "Largo");
    EXPECT_EQ(w.gridLoads(), ++loads);
    EXPECT_FALSE(w.List_Crono->isVisibleTo(&w));
    EXPECT_EQ(w.TxTMej->text(), "0.00");
    EXPECT_EQ(w.TitIns->text(), " Mayores-F-Largo");
    EXPECT_EQ(w.ClavePru, T + "-Mayores-F-Largo");
}

// An earlier version named the men's 50 km walk made from the results window as its list
// spells it, "Marcha 50 Km", a row of the seed box's table, where the entries list offers
// "Marcha 50 km", of none. The name stays, and the seeds are read as those of a row the
// entries list named: the "99.99" a sprint's box left there is no seed, after the
// 3.40.00.00 in the grid, and never proposed as the athlete's best mark.
TEST_F(FormInsTest, ARowNamedAsTheResultsListSpellsItReadsSeedsAsTheEntriesListsName)
{
    const QString key = T + "-Mayores-M-Marcha 50 Km-Electronico-Final_A";
    athlete("P1", "Pablo Diaz", "1990");
    athlete("P2", "Bruno Sosa", "1992");
    exec("INSERT INTO marcha (id_pru, nombre, categoria, crono, fecha) VALUES (?, 'Marcha 50 Km', "
         "'Mayores', 'Electronico', '02/03/2026')",
         {key});
    entry("marcha_tor_atl", key, "P1", "99.99", "7");
    entry("marcha_tor_atl", key, "P2", "3.40.00.00", "8");

    FormIns w;
    w.load(copa());
    w.TxtClave->setText("P1");
    choose(w.list_Cat, "Mayores");
    choose(w.list_sex, "M");
    choose(w.List_pru, "Marcha 50 km");
    ASSERT_EQ(w.List_Crono->currentText(), "Electronico");
    EXPECT_EQ(column(w, w.Datos->recordset().fieldIndex(u"nombre")),
              (QStringList{"Bruno Sosa", "Pablo Diaz"}));
    EXPECT_EQ(w.TxTMej->text(), platform::seedBoxFormat("Marcha 50 km", "Electronico")->text)
        << "nothing proposed";
    EXPECT_TRUE(w.TxTMej->toolTip().isEmpty());
}

TEST_F(FormInsTest, TitleCaptionAndLayoutInSpanishAndEnglish)
{
    seniors100();
    {
        FormIns w;
        w.load(copa());
        choose(w.list_Cat, "Mayores");
        EXPECT_EQ(w.TitIns->text(), " Mayores-M-100-Electronico");
        EXPECT_EQ(w.windowTitle(), "Inscripciones Copa  1/ 2");
        EXPECT_EQ(w.Tabla->toolTip(), "Bruno Sosa") << "the best declared mark first";
        EXPECT_EQ(w.dato->toolTip(), "Buscar por: NOMBRE");
        EXPECT_FALSE(w.List_Cat_Trad->isVisibleTo(&w));
        EXPECT_EQ(shownHeaders(w.Tabla),
                  (QStringList{"numero", "Serie", "nombre", "Dia", "Mes", QString::fromUtf8("Año"),
                               "Edad", "Club", "asociacion", "federacionpro", "federacionnac",
                               "Mejor Marca", "marca"}));
        const int editable[] = {4, 15, 16};
        for (int c = 0; c < w.DatosModel->columnCount(); ++c)
            EXPECT_EQ(bool(w.DatosModel->flags(w.DatosModel->index(0, c)) & Qt::ItemIsEditable),
                      std::find(std::begin(editable), std::end(editable), c) != std::end(editable))
                << c;
        EXPECT_EQ(column(w, 10), (QStringList{"34", "36"})) << "ages in the start's year";
        choose(w.List_pru, "200");
        EXPECT_EQ(w.windowTitle(), "Inscripciones Copa") << "no row: the title alone";
        EXPECT_EQ(w.Tabla->toolTip(), "");
    }
    ASSERT_TRUE(testing_support::writeTranslations(
        "Inscripciones,Entries,,\r\nCategoria,Category,,\r\nMayores,Seniors,,\r\n"
        "Electronico,Electronic,,\r\nManual,Hand,,\r\nnombre,Name,,\r\nBuscar por:,Search by:,,\r\n"
        "Buscar en Lista,Search the list,,\r\nEliminar atleta,Delete athlete,,\r\n"
        "Archivos .XLS..,Workbooks..,,\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    FormIns w;
    w.load(copa());
    choose(w.List_Cat_Trad, "Seniors");
    EXPECT_EQ(w.list_Cat->currentText(), "Mayores") << "a twin's choice is its list's";
    EXPECT_EQ(w.windowTitle(), "Entries Copa  1/ 2");
    EXPECT_EQ(w.l[0]->text(), "Category");
    EXPECT_EQ(w.cmdEli->text(), "Delete athlete");
    EXPECT_EQ(w.ArchXLS->title(), "Workbooks..");
    EXPECT_EQ(w.CmdRecRes->text(), "Recibir Resultados .XLS") << "never translated";
    EXPECT_EQ(w.CmdBusCat->toolTip(), "Search the list");
    EXPECT_TRUE(w.List_Cat_Trad->isVisibleTo(&w));
    EXPECT_EQ(items(w.List_Crono_Trad), (QStringList{"Electronic", "Hand"}));
    EXPECT_EQ(w.List_Crono_Trad->currentText(), "Electronic");
    EXPECT_EQ(w.TitIns->text(), " Mayores-M-100-Electronico") << "the lists' keys";
    EXPECT_EQ(w.dato->toolTip(), "Search by: NOMBRE");
    EXPECT_EQ(shownHeaders(w.Tabla)[2], "Name");
    w.List_Crono_Trad->setCurrentIndex(1);
    EXPECT_EQ(w.ClavePru, T + "-Mayores-M-100-Manual");
}

TEST_F(FormInsTest, TypedCharactersNeverChangeAListAndTheSearchBoxDrivesIt)
{
    FormIns w;
    w.load(copa());
    w.show();
    const int index = w.list_Cat->currentIndex();
    QTest::keyClicks(w.list_Cat, "Mm");
    EXPECT_EQ(w.list_Cat->currentIndex(), index);
    QTest::keyClick(w.list_Cat, Qt::Key_Up);
    EXPECT_EQ(w.list_Cat->currentText(), "Mayores") << "arrows still choose";
    // Enter moves on like Tab.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.dato->setFocus();
    QTest::keyClick(w.dato, Qt::Key_Return);
    EXPECT_TRUE(testing_support::focusAwayFrom(w.dato));

    seams.onNext<shell::FormBusCom>([&w](shell::FormBusCom& box) {
        EXPECT_EQ(box.drivenList(), w.List_pru);
        box.Buscar->setText("lar");
        return int(QDialog::Accepted);
    });
    w.CmdBusPru->click();
    EXPECT_EQ(w.List_pru->currentText(), "Largo");
    EXPECT_EQ(w.ClavePru, T + "-Mayores-M-Largo");

    shell::mod().Idioma_Actual = "Ingles";
    seams.onNext<shell::FormBusCom>([&w](shell::FormBusCom& box) {
        EXPECT_EQ(box.drivenList(), w.List_Cat_Trad) << "the twin outside Spanish";
        return int(QDialog::Accepted);
    });
    w.CmdBusCat->click();
    w.close();
}

TEST_F(FormInsTest, AfterTheEventChangesTheFocusGoesToTheAthleteSearchBox)
{
    FormIns w;
    w.load(copa());
    testing_support::showActive(w);
    using testing_support::key;
    const auto type = testing_support::typeKeys;
    const auto onEventList = [&w] {
        w.List_pru->setFocus();
        w.TxtNomBus->clear();
    };

    // Chosen from the opened list: the next digits go into the search box.
    onEventList();
    QString event = w.List_pru->currentText();
    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(testing_support::eventually([&w] { return w.List_pru->view()->isVisible(); },
                                            "the event list open"));
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_NE(w.List_pru->currentText(), event);
    EXPECT_TRUE(testing_support::focusOn(w.TxtNomBus));
    QCoreApplication::processEvents(); // what the list posted as it closed, as between two keys
    type("12");
    EXPECT_EQ(w.TxtNomBus->text(), "12");

    // The arrows step through the closed list; the first other key leaves it: a
    // character goes on into the search box, Enter goes there.
    onEventList();
    event = w.List_pru->currentText();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_NE(w.List_pru->currentText(), event);
    EXPECT_TRUE(testing_support::focusOn(w.List_pru));
    type("3");
    EXPECT_TRUE(testing_support::focusOn(w.TxtNomBus));
    EXPECT_EQ(w.TxtNomBus->text(), "3");
    onEventList();
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    EXPECT_TRUE(testing_support::focusOn(w.TxtNomBus));
    // Without a new event Enter moves on as everywhere in the window.
    onEventList();
    key(Qt::Key_Return);
    EXPECT_TRUE(testing_support::focusAwayFrom(w.List_pru));
    EXPECT_TRUE(testing_support::focusAwayFrom(w.TxtNomBus));

    // Chosen through the list search box.
    seams.onNext<shell::FormBusCom>([](shell::FormBusCom& box) {
        box.Buscar->setText("lar");
        return int(QDialog::Accepted);
    });
    w.CmdBusPru->setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(w.List_pru->currentText(), "Largo");
    EXPECT_TRUE(testing_support::focusOn(w.TxtNomBus));
    w.close();
}

TEST_F(FormInsTest, TheNameTypedAfterTheEventChangesReplacesTheLastSearch)
{
    FormIns w;
    w.load(copa());
    testing_support::showActive(w);
    using testing_support::key;
    const auto focusOn = [](QWidget* box) {
        return QTest::qWaitFor([box] { return box->hasFocus(); });
    };

    // Each way of changing the event from its list, the focus on the list; a character
    // typed after the arrows goes on into the search box.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"opened list",
         [&w] {
             key(Qt::Key_Down, Qt::AltModifier);
             ASSERT_TRUE(QTest::qWaitFor([&w] { return w.List_pru->view()->isVisible(); }));
             key(Qt::Key_Down);
             key(Qt::Key_Return);
             QCoreApplication::processEvents(); // what the list posted as it closed
         }},
        {"arrows and Enter",
         [] {
             key(Qt::Key_Down);
             key(Qt::Key_Return);
         }},
        {"arrows and the name", [] { key(Qt::Key_Down); }},
        {"list search box",
         [this, &w] {
             seams.onNext<shell::FormBusCom>([](shell::FormBusCom& box) {
                 box.Buscar->setText("lar");
                 return int(QDialog::Accepted);
             });
             w.CmdBusPru->setFocus();
             ASSERT_TRUE(QTest::qWaitFor([&w] { return w.CmdBusPru->hasFocus(); }));
             key(Qt::Key_Space);
         }},
    };
    for (const auto& [way, changeEvent] : ways) {
        SCOPED_TRACE(way);
        w.List_pru->setCurrentIndex(0);
        w.TxtNomBus->setText("Sosa"); // the last search
        w.List_pru->setFocus();
        ASSERT_TRUE(focusOn(w.List_pru));
        const QString event = w.List_pru->currentText();
        changeEvent();
        EXPECT_NE(w.List_pru->currentText(), event);
        testing_support::typeKeys("Dia");
        ASSERT_TRUE(focusOn(w.TxtNomBus));
        EXPECT_EQ(w.TxtNomBus->text(), "Dia");
    }
    w.close();
}

TEST_F(FormInsTest, CellsTakeWhatTheirTypingRulesAllow)
{
    FormIns w;
    openOnSeniors100(w);
    w.show();
    ASSERT_EQ(w.TxTMej->text(), "99.99");

    // Typed, the boxes take what the entry tables' columns take; a text the program puts
    // there goes in whole.
    QStringList typed;
    for (QLineEdit* box : {w.TxtNum, w.TxtClub, w.TxtAso, w.TxtFedPro, w.TxtFedNac, w.TxtObser}) {
        box->clear();
        QTest::keyClicks(box, "123456789");
        typed << box->text();
        box->setText("1234567890");
        EXPECT_EQ(box->text(), "1234567890") << box->objectName().toStdString();
        box->clear();
    }
    EXPECT_EQ(typed, (QStringList{"1234", "1234567", "1234567", "1234567", "1234567", "1234567"}));

    QLineEdit* bib = typeInto(w, 0, 4, "7a2345");
    ASSERT_TRUE(bib);
    EXPECT_EQ(bib->text(), "7234");
    QLineEdit* mark = typeInto(w, 0, 15, "1052");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->text(), "10.52");
    ASSERT_TRUE(w.savePendingEdit());
    EXPECT_EQ(stored("numero", "P2"), "7234");
    EXPECT_EQ(stored("mejor_marca", "P2"), "10.52");
    mark = typeInto(w, 0, 16, "12.");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->text(), "12.");
    // One whole field and its point is that field: taken, and stored without the point.
    ASSERT_TRUE(w.savePendingEdit());
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(stored("marca", "P2"), "12");

    // Text handed over whole obeys the same rules: refused with a notice.
    w.Tabla->edit(w.DatosModel->index(0, 15));
    QLineEdit* editor = openEditor(w);
    ASSERT_TRUE(editor);
    editor->setText("1052");
    answerNext();
    EXPECT_FALSE(w.savePendingEdit());
    EXPECT_EQ(messages, QStringList{shown("La marca 1052 no corresponde al formato 99.99")});
    EXPECT_EQ(stored("mejor_marca", "P2"), "10.52") << "the cell kept its value";
    QLineEdit* reopened = openEditor(w);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->text(), "1052");
    QTest::keyClick(reopened, Qt::Key_Escape);
    w.close();
}

TEST_F(FormInsTest, LeavingARowSavesItAndTheReloadStaysOnTheRowMovedTo)
{
    FormIns w;
    openOnSeniors100(w);
    ASSERT_EQ(column(w, 6), (QStringList{"Bruno Sosa", "Pablo Diaz"}));
    const qint64 pablo = w.Datos->recordset().valueAt(1, 17).toLongLong();
    int loads = w.gridLoads();

    // Nothing pending: a move reloads nothing.
    moveTo(w, 1, 4);
    EXPECT_EQ(w.gridLoads(), loads);
    EXPECT_EQ(w.windowTitle(), "Inscripciones Copa  2/ 2");
    moveTo(w, 0, 15);

    // Bruno's declared mark becomes worse than Pablo's: saved on leaving the row, and the
    // reload reorders the rows and stays on Pablo.
    ASSERT_TRUE(w.DatosModel->setData(w.DatosModel->index(0, 15), "10.99"));
    moveTo(w, 1, 16);
    EXPECT_EQ(stored("mejor_marca", "P2"), "10.99");
    EXPECT_EQ(w.gridLoads(), ++loads);
    EXPECT_EQ(column(w, 6), (QStringList{"Pablo Diaz", "Bruno Sosa"}));
    EXPECT_EQ(w.currentRowId(), pablo);
    EXPECT_EQ(w.Tabla->currentIndex(), w.DatosModel->index(0, 16));
    EXPECT_EQ(w.windowTitle(), "Inscripciones Copa  1/ 2");
}

TEST_F(FormInsTest, AFailedSaveTellsWhyAndKeepsTheEdit)
{
    FormIns w;
    openOnSeniors100(w);
    lockChanges("velocidad_medio_fondo_fondo_tor_atl", "UPDATE");
    ASSERT_TRUE(w.DatosModel->setData(w.DatosModel->index(0, 4), "77"));
    int loads = w.gridLoads();

    answerNext();
    moveTo(w, 1, 4);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("tabla bloqueada")) << messages[0].toStdString();
    EXPECT_EQ(w.Tabla->currentIndex().row(), 0) << "back on the edited row";
    EXPECT_EQ(w.Datos->recordset().valueAt(0, 4).toString(), "77");
    EXPECT_EQ(stored("numero", "P2"), "10");

    // No reload drops it: a new choice is undone, the grid stays.
    answerNext();
    choose(w.list_Cat, "U20");
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(w.list_Cat->currentText(), "Mayores");
    EXPECT_EQ(w.gridLoads(), loads);
    EXPECT_EQ(w.Datos->recordset().valueAt(0, 4).toString(), "77");

    // Closing asks whether to save; the save refused, whether to close without it:
    // "Cancelar" keeps the window and the edit.
    answerNext(true);
    answerNext(false);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(messages.size(), 4);

    unlockChanges("velocidad_medio_fondo_fondo_tor_atl", "UPDATE");
    moveTo(w, 1, 4);
    EXPECT_EQ(stored("numero", "P2"), "77");
    EXPECT_TRUE(w.close());
}

TEST_F(FormInsTest, DestroyedWithTheFocusInItsGridItRunsNothingOnItself)
{
    auto w = std::make_unique<FormIns>();
    openOnSeniors100(*w);
    moveTo(*w, 0, 15);
    ASSERT_TRUE(w->DatosModel->setData(w->DatosModel->index(0, 15), "10.99"));
    QTableView* grid = w->Tabla;
    testing_support::destroyWithFocusIn(std::move(w), grid);
    EXPECT_EQ(messages, QStringList{});
}

TEST_F(FormInsTest, HeadersSortByValueAndTheSearchNarrowsTheRows)
{
    seniors100();
    athlete("P3", "Ana Ruiz", "1985");
    entry("velocidad_medio_fondo_fondo_tor_atl", K100 + "Final_A", "P3", "", "100");
    FormIns w;
    w.load(copa());
    choose(w.list_Cat, "Mayores");
    ASSERT_EQ(column(w, 4), (QStringList{"10", "9", "100"}));

    w.dato->setText("sos");
    w.CmdBus->click();
    EXPECT_EQ(column(w, 6), QStringList{"Bruno Sosa"}) << "in the name column";
    EXPECT_EQ(w.windowTitle(), "Inscripciones Copa  1/ 1");
    w.dato->clear();
    w.CmdBus->click();
    EXPECT_EQ(column(w, 6).size(), 3);

    w.Tabla->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ(column(w, 4), (QStringList{"9", "10", "100"})) << "bibs by value";
    EXPECT_EQ(w.ColBus, 4);
    EXPECT_EQ(w.dato->toolTip(), "numero");
    w.Tabla->horizontalHeader()->sectionClicked(6);
    EXPECT_EQ(column(w, 6), (QStringList{"Ana Ruiz", "Bruno Sosa", "Pablo Diaz"}));
    w.Tabla->horizontalHeader()->sectionClicked(15);
    EXPECT_EQ(column(w, 15), (QStringList{"10.31", "10.52", ""})) << "marks by value";

    // The clicked column is the one searched, until a reload.
    w.dato->setText("10.5");
    w.CmdBus->click();
    EXPECT_EQ(column(w, 6), QStringList{"Pablo Diaz"});
    w.dato->clear();
    w.CmdBus->click();
    EXPECT_EQ(w.ColBus, 6) << "the reload restores the type's search column";
}

TEST_F(FormInsTest, TheSearchTakesTheTextAsTyped)
{
    seniors100();
    athlete("P3", QString::fromUtf8("Ana Ruíz_50%"), "1985");
    entry("velocidad_medio_fondo_fondo_tor_atl", K100 + "Final_A", "P3", "", "100");
    FormIns w;
    w.load(copa());
    choose(w.list_Cat, "Mayores");
    // "%" and "_" are no wildcards; accents and letter case do not count.
    const std::pair<const char*, QStringList> searches[] = {
        {"%", {QString::fromUtf8("Ana Ruíz_50%")}},
        {"z_5", {QString::fromUtf8("Ana Ruíz_50%")}},
        {"s_s", {}},
        {"b%a", {}},
        {"RUIZ", {QString::fromUtf8("Ana Ruíz_50%")}},
        {"sosa", {"Bruno Sosa"}},
    };
    for (const auto& [text, found] : searches) {
        w.dato->setText(QString::fromUtf8(text));
        w.CmdBus->click();
        EXPECT_EQ(column(w, 6), found) << text;
    }
}

TEST_F(FormInsTest, TeamCodeCellsNameTheirTeam)
{
    seniors100();
    exec("INSERT INTO club (id_clu, nombre) VALUES ('CLU', 'Club Atletico')");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET asociacion = 'ZZ'");
    FormIns w;
    w.load(copa());
    choose(w.list_Cat, "Mayores");
    w.Tabla->clicked(w.DatosModel->index(0, 11));
    EXPECT_EQ(w.Tabla->toolTip(), "Club Atletico");
    w.Tabla->clicked(w.DatosModel->index(0, 12));
    EXPECT_EQ(w.Tabla->toolTip(), "No se encontro la descripcion de la sigla ");
    w.Tabla->clicked(w.DatosModel->index(0, 6));
    EXPECT_EQ(w.Tabla->toolTip(), "Bruno Sosa");
}

TEST_F(FormInsTest, TheDeletionMenusDeleteThroughTheServices)
{
    registerEntryCommands();
    FormIns w;
    openOnSeniors100(w);
    moveTo(w, 1, 4);
    w.cmdEli->trigger();
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "id_atl = 'P1'"), 0);
    EXPECT_EQ(column(w, 6), QStringList{"Bruno Sosa"});
    EXPECT_EQ(logRows(), QStringList{"Elimina al atleta Pablo Diaz - Copa"});

    answerNext(true);
    w.cmdEliActpru->trigger();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl"), 0);
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 0);
    EXPECT_EQ(w.windowTitle(), "Inscripciones Copa");
    EXPECT_EQ(shell::FormMen().AuxNoMensaje, 0) << "the entries typed next tell again";

    // Pablo entered anew, then once more: the second time says why nothing happens.
    w.TxtClave->setText("P1");
    w.TxtNom->setEditText("Pablo Diaz");
    w.LSexo->setText("M");
    w.TxTMej->setText("10.52");
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "id_atl = 'P1'"), 1);
    answerNext();
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages.value(1), shown(QString::fromUtf8("Pablo Diaz ya está Inscripto en esta "
                                                         "prueba")));
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "id_atl = 'P1'"), 1);
}

TEST_F(FormInsTest, EliminarPruebaActualDeletesExactlyTheRowsTheGridShows)
{
    // A road-race category shows its class and ages among the tournament's marathon
    // entries, whatever key they were entered under.
    writeFile("CBA.txt", "F-35-39\r\n");
    athlete("W2", "Xena Paz", "1988", "F"); // 38 in 2026: shown
    athlete("W3", "Yola Rey", "1970", "F"); // 56: entered under the category's key, hidden
    const QString general = T + "-F-General-F-10 kms Marathon-Electronico-Final_A";
    const QString band = T + "-F-35-39-F-10 kms Marathon-Electronico-Final_A";
    exec("INSERT INTO marathon (id_pru, nombre, crono) VALUES (?, '10 kms Marathon', "
         "'Electronico'), (?, '10 kms Marathon', 'Electronico')",
         {general, band});
    exec("INSERT INTO marathon_tor_atl (id_pru, id_atl, id_tor, observacion) VALUES "
         "(?, 'W2', ?, 'General'), (?, 'W3', ?, 'General')",
         {general, T, band, T});
    tournaments::Tournament t = copa();
    t.otr = true;
    FormIns w;
    w.load(t);
    choose(w.list_Cat, "F-35-39");
    choose(w.List_pru, "10 kms Marathon");
    ASSERT_EQ(column(w, 5), QStringList{"Xena Paz"});

    answerNext(true);
    w.cmdEliActpru->trigger();
    EXPECT_EQ(rows("SELECT id_pru, id_atl FROM marathon_tor_atl"), QStringList{band + "|W3"});
    EXPECT_EQ(logRows(), QStringList{"Elimina al atleta Xena Paz - Copa"});
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 0);
}

TEST_F(FormInsTest, AfterABestMarkProposalMarksAreTypedToTheEventsOwnMask)
{
    seniors100();
    // Pablo's best this year is shorter than the 100's mask.
    exec("UPDATE velocidad_medio_fondo_fondo SET fecha = '02/03/2026', crono = 'Electronico'");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '9.98' WHERE id_atl = 'P1'");
    registerEntryCommands();
    FormIns w;
    w.load(copa());
    w.TxtClave->setText("P1");
    choose(w.list_Cat, "Mayores");
    ASSERT_EQ(w.TxTMej->text(), "9.98") << "proposed";
    w.show();

    QLineEdit* mark = typeInto(w, 0, 15, "1020");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->text(), "10.20");
    ASSERT_TRUE(w.savePendingEdit());
    EXPECT_EQ(stored("mejor_marca", "P2"), "10.20");

    // The proposal stands in the box without a mask; what is pasted there is checked at
    // "Inscribir" as typing would have checked it.
    QApplication::clipboard()->setText("abc");
    w.TxTMej->selectAll();
    w.TxTMej->paste();
    ASSERT_EQ(w.TxTMej->text(), "abc");
    athlete("P3", "Luis Vera", "1991");
    w.TxtClave->setText("P3");
    w.TxtNom->setEditText("Luis Vera");
    w.LSexo->setText("M");
    const QStringList before = state();
    answerNext();
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages, QStringList{"La Marca abc No Corresponde Al Formato 99.99"})
        << "the mark as typed";
    EXPECT_EQ(state(), before);
    w.close();
}

TEST_F(FormInsTest, CommandsOfLaterWorkStayDisabledUntilRegisteredAndEveryItemShows)
{
    FormIns w;
    w.load(copa());
    for (QAction* a : {w.CmdAtl1, w.CmdAgr, w.CmdAtlPru, w.CmdCreXLS, w.CmdRecIns, w.CmdRecInsU14,
                       w.CmdRecRes, w.asig_num_atl, w.CmdResIns})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QPushButton* b :
         {w.cmd_atletas_boton, w.CmdAgratl, w.cmd_inscribir_boton, w.cmd_buscar_ultimo_numero})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QAction* a : {w.cmdEli, w.cmdEliActpru, w.CmdAyu})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

    int reports = 0;
    registerEntriesCommand("CmdResIns", [&reports](FormIns&) { ++reports; });
    FormIns registered;
    registered.load(copa());
    ASSERT_TRUE(registered.CmdResIns->isEnabled());
    registered.CmdResIns->trigger();
    EXPECT_EQ(reports, 1);

    registered.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&registered));
    for (QMenuBar* bar : {registered.menuBar, registered.menuBar2})
        for (QAction* a : bar->actions())
            EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(a)))
                << a->text().toStdString() << " is cut off";
    registered.close();
}

TEST_F(FormInsTest, TheTournamentWindowsCommandsOpenTheWindowAndCrearRebuildsTheProgramme)
{
    seniors100();
    exec("UPDATE torneo SET Prueba_del_Torneo = 'VIEJO', juveniles = 'X' WHERE id_tor = ?", {T});
    registerWindows();
    tournaments::FormTor& tor = tournaments::formTor();
    tor.levelListing("Nacional");
    for (int i = 0; i < 2 && tournaments::currentTournament().id_tor != T; ++i)
        tor.CmdSiguiente->trigger();
    ASSERT_EQ(tournaments::currentTournament().id_tor, T);

    seams.onNext<FormIns>([](FormIns& w) {
        EXPECT_EQ(w.context(), kContextEntries);
        EXPECT_EQ(w.list_Cat->currentText(), "U20");
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(tor.CmdIns->isEnabled());
    tor.CmdIns->trigger();

    // "Crear": the window shows, its category list takes the focus, and the programme is
    // made again from the entries; the window closes by itself after three seconds.
    QString title;
    seams.onNext<FormIns>([&title](FormIns& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); })) << "closed by the rebuild";
        title = w.TitIns->text();
        return w.result();
    });
    tor.CmdCre->trigger();
    EXPECT_EQ(title, QString::fromUtf8("EL TORNEO SE HA CREADO CON ÉXITO"));
    EXPECT_EQ(seams.pausedMilliseconds, 3000);
    EXPECT_EQ(tournaments::FormTorVars().AuxRepPru, 0);
    EXPECT_EQ(value("SELECT Prueba_del_Torneo FROM torneo WHERE id_tor = ?", {T}).toString(),
              " PRUEBAS DEL Copa Provincial\r\n---------------------------\r\n"
              "MAYORES-M-100-ELECTRONICO-\r\n");
    EXPECT_EQ(tournaments::currentTournament().Pruebas,
              " PRUEBAS DEL Copa Provincial\r\n---------------------------\r\n"
              "MAYORES-M-100-ELECTRONICO-\r\n");
}

TEST_F(FormInsTest, EscapeDropsOnlyTheCellBeingTypedAndABibIsCheckedAsOnEntry)
{
    FormIns w;
    openOnSeniors100(w);
    ASSERT_EQ(column(w, 6), (QStringList{"Bruno Sosa", "Pablo Diaz"}));
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    moveTo(w, 0, 15);
    w.Tabla->setFocus();
    ASSERT_TRUE(testing_support::focusOn(w.Tabla));
    // Keys go where the keyboard sends them: to the focus.
    const auto keys = [](const QString& text) { QTest::keyClicks(nullptr, text); };
    const auto key = [](Qt::Key k) { QTest::keyClick(static_cast<QWidget*>(nullptr), k); };
    keys("1032");
    key(Qt::Key_Tab); // the declared mark goes into the row, the mark's editor opens
    keys("105");
    key(Qt::Key_Escape);
    EXPECT_EQ(w.Datos->recordset().valueAt(0, 15).toString(), "10.32");
    EXPECT_EQ(w.Datos->recordset().valueAt(0, 16).toString(), "");
    key(Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible()) << "Escape never closes the window";

    // Pablo's bib typed into Bruno's row is refused, as an entry would be: the cell opens
    // again with what was typed, and Escape gives it its stored bib back.
    typeInto(w, 0, 4, "9");
    answerNext();
    moveTo(w, 0, 15);
    EXPECT_EQ(messages, QStringList{shown("El Numero de Competidor Pertenece a Otro Atleta. "
                                          "Numero: 9")});
    ASSERT_TRUE(QTest::qWaitFor([&w] {
        const QLineEdit* e = openCellEditor(w, 0, 4);
        return e && e->text() == "9" && e->hasFocus();
    }));
    key(Qt::Key_Escape);
    EXPECT_EQ(openCellEditor(w, 0, 4), nullptr);
    EXPECT_EQ(w.DatosModel->index(0, 4).data().toString(), "10");
    moveTo(w, 1, 15);
    EXPECT_EQ(stored("mejor_marca", "P2"), "10.32");
    EXPECT_EQ(stored("marca", "P2"), "");
    EXPECT_EQ(stored("numero", "P2"), "10");
    w.close();
}

// A 1500 m seed read off a sheet, "3.48", is refused naming the format. Whether Enter or
// Tab committed it, the same cell opens again holding what was typed, selected, and no
// other cell changes: the correction typed next is the seed, never the result. A refused
// result is kept open the same way, the seed untouched; Escape gives back the stored value.
TEST_F(FormInsTest, ARefusedCellOpensAgainWithItsTextAndNothingElseChanges)
{
    using testing_support::key;
    const QString k1500 = T + "-Mayores-M-1500-Electronico-Final_A";
    athlete("P1", "Pablo Diaz", "1990");
    event("velocidad_medio_fondo_fondo", k1500, "1500");
    entry("velocidad_medio_fondo_fondo_tor_atl", k1500, "P1", {}, "9");
    const auto stored = [] {
        return rows("SELECT numero, mejor_marca, marca FROM velocidad_medio_fondo_fondo_tor_atl");
    };
    const QString refusal = "La marca 3.48 no corresponde al formato 9.99.99: escriba todos sus "
                            "campos y también los ceros";
    const int seed = 15, result = 16;
    for (const Qt::Key commit : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(commit == Qt::Key_Return ? "Return" : "Tab");
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET mejor_marca = NULL, marca = NULL");
        messages.clear();
        FormIns w;
        w.load(copa());
        choose(w.list_Cat, "Mayores");
        choose(w.List_pru, "1500");
        testing_support::showActive(w);
        const auto openWith = [&w](int column, const QString& text) {
            return QTest::qWaitFor([&w, column, text] {
                const QLineEdit* e = openCellEditor(w, 0, column);
                return e && e->hasFocus() && e->text() == text && e->selectedText() == text &&
                       w.Tabla->currentIndex() == w.DatosModel->index(0, column);
            });
        };

        moveTo(w, 0, seed);
        w.Tabla->setFocus();
        ASSERT_TRUE(testing_support::focusOn(w.Tabla));
        testing_support::typeKeys("348");
        testing_support::answerNextAsAModal(seams, messages, w);
        key(commit);
        EXPECT_EQ(messages, QStringList{shown(refusal)});
        EXPECT_TRUE(openWith(seed, "3.48")) << "the seed cell, open with what was typed";
        EXPECT_EQ(stored(), QStringList{"9|<null>|<null>"});

        testing_support::typeKeys("34850");
        key(commit);
        ASSERT_TRUE(QTest::qWaitFor(
            [&w, result] { return w.Tabla->currentIndex() == w.DatosModel->index(0, result); }));
        EXPECT_EQ(stored(), QStringList{"9|3.48.50|<null>"});

        // The result refused the same way, the seed as it was.
        w.Tabla->setFocus();
        testing_support::typeKeys("348");
        testing_support::answerNextAsAModal(seams, messages, w);
        key(commit);
        EXPECT_EQ(messages, (QStringList{shown(refusal), shown(refusal)}));
        EXPECT_TRUE(openWith(result, "3.48")) << "the result cell, open with what was typed";
        key(Qt::Key_Escape);
        EXPECT_EQ(openCellEditor(w, 0, result), nullptr);
        EXPECT_EQ(w.DatosModel->index(0, result).data().toString(), "");
        EXPECT_EQ(w.DatosModel->index(0, seed).data().toString(), "3.48.50");
        EXPECT_TRUE(w.close());
        EXPECT_EQ(stored(), QStringList{"9|3.48.50|<null>"});
        EXPECT_EQ(messages.size(), 2);
    }
}

// A relay team's codes are its own: typed into their cells by the keyboard, they go into its
// row in capitals with what else the row was given, as long as the entry's code boxes take
// them. An athlete's codes stay locked: they follow the athlete.
TEST_F(FormInsTest, ARelayTeamsCodesAreTypedInTheGridAndStoredWithItsRow)
{
    const QString relay = T + "-Mayores-F-Posta 4x100-Electronico-Final_A";
    event("posta", relay, "Posta 4x100");
    exec(
        "INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
        "Nombre, Club, mejor_marca) VALUES (?, ?, 'A1', 'A2', 'A3', 'A4', '/Uno', 'CLU', '45.10'), "
        "(?, ?, 'A5', 'A6', 'A7', 'A8', '/Dos', 'CLU', '46.00')",
        {relay, T, relay, T});
    FormIns w;
    w.load(copa());
    choose(w.list_Cat, "Mayores");
    choose(w.list_sex, "F");
    choose(w.List_pru, "Posta 4x100");
    ASSERT_EQ(column(w, 8), (QStringList{"/Uno", "/Dos"}));
    for (int c = 0; c < 15; ++c)
        if (!w.Tabla->isColumnHidden(c)) {
            EXPECT_EQ(bool(w.DatosModel->flags(w.DatosModel->index(0, c)) & Qt::ItemIsEditable),
                      c == 6 || (c >= 9 && c <= 14))
                << c;
        }
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    moveTo(w, 0, 9);
    w.Tabla->setFocus();
    ASSERT_TRUE(testing_support::focusOn(w.Tabla));
    testing_support::typeKeys("riv");
    testing_support::key(Qt::Key_Tab); // the club goes into the row, the association is next
    testing_support::typeKeys("asociacion1");
    testing_support::key(Qt::Key_Return);
    // Pasted, the same: cut where typing stops, in capitals.
    QApplication::clipboard()->setText("fpcordoba1");
    moveTo(w, 0, 11);
    testing_support::key(Qt::Key_F2);
    testing_support::key(Qt::Key_V, Qt::ControlModifier);
    testing_support::key(Qt::Key_Return);
    moveTo(w, 0, 13);
    testing_support::typeKeys("4490");
    testing_support::key(Qt::Key_Return);
    moveTo(w, 1, 9); // leaving the row writes it
    EXPECT_EQ(rows("SELECT Nombre, Club, asociacion, federacionpro, mejor_marca FROM posta_tor_atl "
                   "ORDER BY rowid"),
              (QStringList{"/Uno|RIV|ASOCIAC|FPCORDO|44.90", "/Dos|CLU|<null>|<null>|46.00"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    w.close();
}

TEST_F(FormInsTest, ABibTypedInTheGridGoesToAllTheAthletesEntriesOfTheTournament)
{
    seniors100();
    entry("salto_tor_atl", T + "-Mayores-M-Largo-Final_A", "P2", "7.10", "10");
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, Nombre, numero) VALUES (?, ?, "
         "'P2', '/Bruno', '500')",
         {K100.chopped(1).replace("-100-", "-Posta 4x100-") + "-Final_A", T});
    const auto bibs = [] {
        return testing_support::sqlRows(
            "SELECT id_atl, numero FROM velocidad_medio_fondo_fondo_tor_atl UNION ALL "
            "SELECT id_atl, numero FROM salto_tor_atl UNION ALL "
            "SELECT 'team', numero FROM posta_tor_atl");
    };
    for (const char* name : {"Copa", "Copa Dudaz"}) {
        SCOPED_TRACE(name);
        FormIns w;
        tournaments::Tournament t = copa();
        t.nombre = QString::fromLatin1(name);
        w.load(t);
        choose(w.list_Cat, "Mayores");
        ASSERT_EQ(column(w, 6), (QStringList{"Bruno Sosa", "Pablo Diaz"}));
        // Bruno's new bib: his heat and his jump, not his relay team.
        typeInto(w, 0, 4, "44");
        moveTo(w, 1, 15);
        EXPECT_EQ(bibs(), (QStringList{"P1|9", "P2|44", "P2|44", "team|500"}));
        // Pablo's bib for Bruno: refused, unless the tournament lets athletes share bibs.
        const bool shared = t.nombre.contains("Dudaz");
        if (!shared)
            answerNext();
        typeInto(w, 0, 4, "9");
        moveTo(w, 1, 15);
        EXPECT_EQ(bibs(), (QStringList{"P1|9", shared ? "P2|9" : "P2|44", shared ? "P2|9" : "P2|44",
                                       "team|500"}));
        EXPECT_EQ(messages.size(), 1);
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET numero = '10' WHERE id_atl = 'P2'");
        exec("UPDATE salto_tor_atl SET numero = '10'");
    }
}

// Real keys into the entries grid's seed and result cells: a key past the full cell is taken
// and its text refused naming the shape, the cell kept as it was (3:45.12 typed with a zero
// too many was stored "0.34.51", the fastest seed); keys laid to 84 minutes in a 3000 m are
// told the zero they left out, while typed with its points the time is stored, as is the
// text the notice proposes.
TEST_F(FormInsTest, AKeyPastAFullSeedOrResultCellIsToldNeverDropped)
{
    const int seed = 15, result = 16;
    const struct {
        const char *event, *keys, *shown;
        int column;
        const QString* notice; // nothing: stored as shown
        QStringList values;
    } cases[] = {
        {"1500", "034512", "0.34.512", seed, &kMinutesHundredthsShape, {"0.34.512", "9.99.99"}},
        {"1500", "034512", "0.34.512", result, &kMinutesHundredthsShape, {"0.34.512", "9.99.99"}},
        {"1500", "34512", "3.45.12", seed, nullptr, {}},
        {"3000", "84532", "84.53.2", seed, &kZeroLeftOutOrPoints,
         {"84.53.2", "99.99.99", "08.45.32", "8:45.32", "84.53.20", "84:53.20"}},
        {"3000", "84532", "84.53.2", result, &kZeroLeftOutOrPoints,
         {"84.53.2", "99.99.99", "08.45.32", "8:45.32", "84.53.20", "84:53.20"}},
        {"3000", "845320", "84.53.20", seed, &kZeroLeftOutOrPoints,
         {"84.53.20", "99.99.99", "08.45.32", "8:45.32", "84.53.20", "84:53.20"}},
        {"3000", "845320", "84.53.20", result, &kZeroLeftOutOrPoints,
         {"84.53.20", "99.99.99", "08.45.32", "8:45.32", "84.53.20", "84:53.20"}},
        {"3000", "084532", "08.45.32", seed, nullptr, {}},
        {"3000", "84.53.20", "84.53.20", result, nullptr, {}},
    };
    athlete("P1", "Pablo Diaz", "1990");
    signin::recordSignedIn("admin", "Administrador"); // the 3000 m is theirs
    for (const char* race : {"1500", "3000"}) {
        const QString key = T + QString("-Mayores-M-%1-Electronico-Final_A").arg(race);
        event("velocidad_medio_fondo_fondo", key, race);
        entry("velocidad_medio_fondo_fondo_tor_atl", key, "P1", {}, "9");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.keys + (c.column == seed ? " seed" : " result"));
        const QString column = c.column == seed ? "mejor_marca" : "marca";
        const QString key = T + QString("-Mayores-M-%1-Electronico-Final_A").arg(c.event);
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET mejor_marca = NULL, marca = NULL");
        const auto stored = [&] {
            return value(QString("SELECT %1 FROM velocidad_medio_fondo_fondo_tor_atl WHERE "
                                 "id_pru = ?")
                             .arg(column),
                         {key})
                .toString();
        };
        messages.clear();
        FormIns w;
        w.load(copa());
        choose(w.list_Cat, "Mayores");
        choose(w.List_pru, c.event);
        w.show();
        QLineEdit* editor = typeInto(w, 0, c.column, c.keys);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->text(), c.shown);
        if (c.notice)
            answerNext();
        EXPECT_EQ(w.savePendingEdit(), c.notice == nullptr);
        if (c.notice) {
            EXPECT_EQ(messages, QStringList{shell::messageText(*c.notice, c.values)});
            EXPECT_EQ(stored(), "") << "the cell kept its value";
            QLineEdit* reopened = openEditor(w);
            ASSERT_TRUE(reopened);
            EXPECT_EQ(reopened->text(), c.shown);
            QTest::keyClick(reopened, Qt::Key_Escape);
        } else {
            EXPECT_EQ(messages, QStringList{});
            EXPECT_EQ(stored(), c.shown);
        }
        w.close();
    }
}
