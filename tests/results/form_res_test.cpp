// The results window driven through its real widgets: opening, choices, key, title,
// grid, set-up per event, captions in Spanish and English, and its registration.
#include "FormResFixture.h"

#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "results/FormRes.h"
#include "results/Register.h"
#include "results/ResultsState.h"
#include "shell/ModuleState.h"
#include "support/FocusWaits.h"
#include "support/WindowLists.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"
#include "tournaments/Register.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace results;
using testing_support::choose;
using testing_support::FormResTest;
using testing_support::items;
using testing_support::shownHeaders;

TEST_F(FormResTest, OpensOnTheLastCategoryAndLoadsItsFirstEvent)
{
    seniors100();
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\nU20-M-ALTO-\r\n")));
    EXPECT_EQ(items(w.list_Cat), (QStringList{"Mayores", "U20"}));
    EXPECT_EQ(w.list_Cat->currentText(), "U20");
    EXPECT_EQ(w.List_pru->currentText(), "Alto");
    EXPECT_EQ(FormResVars().ClavePru, "T-U20-M-Alto-Final_A");
    EXPECT_EQ(w.TitRes->text(), " U20-M-Alto-Final_A");
    EXPECT_FALSE(w.List_Crono->isVisibleTo(&w));
    EXPECT_EQ(items(w.List_Ser), (QStringList{"Serie_1", "Serie_2", "Serie_3", "Serie_4", "Serie_5",
                                              "Serie_6", "Final_A"}));
    EXPECT_EQ(w.List_Ser->currentText(), "Final_A");
    EXPECT_TRUE(w.Sec->isVisibleTo(&w));
    EXPECT_TRUE(w.CmdAlt->isVisible());
    EXPECT_EQ(FormResVars().AuxAutomatico, "NO");
    EXPECT_EQ(shell::FormMen().AuxSerPan, 0);
    EXPECT_EQ(shell::FormMen().AuxVisTxt, "VISTXT");
    EXPECT_EQ(shell::FormMen().AuxTabla, "SALTO");
    EXPECT_TRUE(w.eventLoaded());
    EXPECT_EQ(w.windowTitle(), "Resultados Copa") << "no athlete: the title alone";
    EXPECT_EQ(items(w.List_Fec), (QStringList{"10/03/2026", "11/03/2026", "12/03/2026"}));
    EXPECT_EQ(w.List_Fec->currentText(), "10/03/2026");
    EXPECT_EQ(shell::FormMen().FechaR, "10/03/2026");

    // The seniors' 100: timed, heats, the tournament's timing in the key.
    choose(w.list_Cat, "Mayores");
    EXPECT_EQ(w.List_pru->currentText(), "100");
    EXPECT_TRUE(w.List_Crono->isVisibleTo(&w));
    EXPECT_EQ(items(w.List_Crono), (QStringList{"Electronico", "Manual"}));
    EXPECT_EQ(w.List_Crono->currentText(), "Manual");
    EXPECT_EQ(w.List_Ser->count(), 28);
    EXPECT_EQ(FormResVars().ClavePru, "T-Mayores-M-100-Manual-Final_A");
    EXPECT_EQ(w.TitRes->text(), " Mayores-M-100-Manual-Final_A");
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 2);
    EXPECT_EQ(w.Datos->recordset().value(u"nombre").toString(), "Bea") << "place order";
    EXPECT_EQ(w.windowTitle(), "Resultados Copa  1/ 2");
    EXPECT_EQ(w.Tabla->toolTip(), "Bea");
    EXPECT_EQ(w.dato->toolTip(), "Buscar por: NOMBRE");
    EXPECT_TRUE(w.Txt[3]->isVisibleTo(&w)) << "the 100 has a wind";
    EXPECT_FALSE(w.Sec->isVisibleTo(&w));
    EXPECT_EQ(shownHeaders(w.Tabla),
              (QStringList{"puesto", "marca", "Andanivel", "numero", "nombre", "Dia", "Mes",
                           QString::fromUtf8("Año"), "Edad", "Club", "asociacion", "federacionpro",
                           "federacionnac", "observacion", "Mejor Marca"}));
    EXPECT_TRUE(w.DatosModel->flags(w.DatosModel->index(0, 6)) & Qt::ItemIsEditable);
    EXPECT_FALSE(w.DatosModel->flags(w.DatosModel->index(0, 9)) & Qt::ItemIsEditable);

    // Another round: no athletes there.
    choose(w.List_Ser, "Serie_3");
    EXPECT_EQ(FormResVars().ClavePru, "T-Mayores-M-100-Manual-Serie_3");
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 0);
    EXPECT_EQ(w.windowTitle(), "Resultados Copa");
    EXPECT_EQ(w.Tabla->toolTip(), "");

    // The reload follows the lists; the row position shows in the caption.
    w.List_Ser->setEditText("Final_A");
    ASSERT_TRUE(w.Rut_CmdReLo());
    EXPECT_EQ(w.TitRes->text(), " Mayores-M-100-Manual-Serie_3") << "the title stays";
    w.Datos->recordset().MoveNext();
    w.Movi_Reg();
    EXPECT_EQ(w.windowTitle(), "Resultados Copa  2/ 2");
    EXPECT_EQ(w.Tabla->toolTip(), "Ana");
}

TEST_F(FormResTest, ATournamentWithoutCategoriesIsNotShown)
{
    FormRes w;
    tournaments::Tournament t = copa("");
    EXPECT_FALSE(w.load(t));
    EXPECT_EQ(tournaments::FormTorVars().AuxCrear, 1);
    t.cargarTodasLasPruebas = true;
    FormRes again;
    EXPECT_TRUE(again.load(t));
    EXPECT_EQ(tournaments::FormTorVars().AuxCrear, 0);
    EXPECT_EQ(items(again.list_Cat), (QStringList{"Mayores", "U20"}));
}

TEST_F(FormResTest, CommandsOfLaterWorkStayDisabledUntilRegistered)
{
    seniors100();
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\n")));
    for (QAction* a :
         {w.CmdIns, w.CmdRep, w.planiblanco, w.CmdFin, w.CmdRecRTF, w.CmdRecAut, w.CmdPPLEVTSCH,
          w.CmdPun, w.CmdMed, w.CmdMar, w.CmdSec, w.CmdAlt, w.CmdResRes})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(w.CmdBusCom->isEnabled()) << "the record look-up waits for the marks browser";
    // The window's own commands need nothing registered.
    for (QAction* a : {w.CmdRelo, w.Ayuda, w.CmdOrd, w.CmdConv})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    for (QPushButton* b :
         {w.CmdBusCat, w.CmdBusPru, w.CmdBusSer, w.CmdBus, w.cmd_ob[1], w.cmd_ob[5]})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    int moved = 0;
    registerResultsCommand("CmdFin", [&moved](FormRes&) { ++moved; });
    FormRes registered;
    ASSERT_TRUE(registered.load(copa("MAYORES-M-100-MANUAL-\r\nMAYORES-M-MARCHA-\r\n")));
    EXPECT_TRUE(registered.CmdFin->isEnabled()) << "a track event may move athletes";
    registered.CmdFin->trigger();
    EXPECT_EQ(moved, 1);
    // A walk has one round: nothing to move; a new choice starts at the final.
    registered.List_Ser->setEditText("Serie_9");
    choose(registered.List_pru, "Marcha");
    EXPECT_FALSE(registered.CmdFin->isEnabled());
    EXPECT_EQ(registered.List_Ser->currentText(), "Final_A");
    EXPECT_FALSE(registered.cmd_ob[1]->isEnabled()) << "no athlete in the walk";
}

TEST_F(FormResTest, CombinedEventsSubEventsAndTheirTiming)
{
    athlete("A1", "Ana", "1990");
    const QString sub = "T-Mayores-M-Decathlon-100-Final_A";
    event("velocidad_medio_fondo_fondo", sub, "100");
    entry("velocidad_medio_fondo_fondo_tor_atl", sub, "A1", "11.02");
    exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, marca, marca_planilla) "
         "VALUES ('T-Mayores-M-Decathlon', 'A1', 'T', '7500', 'nota')");
    FormRes w;
    tournaments::Tournament t = copa("MAYORES-M-DECATHLON-\r\n");
    t.juveniles = false;
    ASSERT_TRUE(w.load(t));
    EXPECT_EQ(w.List_pru->currentText(), "Decathlon");
    EXPECT_EQ(FormResVars().ClavePru, "T-Mayores-M-Decathlon");
    EXPECT_EQ(w.TitRes->text(), " Mayores-M-Decathlon");
    EXPECT_FALSE(w.List_Ser->isVisibleTo(&w));
    EXPECT_FALSE(w.Label4->isVisibleTo(&w));
    EXPECT_FALSE(w.CmdFin->isEnabled());
    EXPECT_EQ(shell::FormMen().AuxTabla, "Combinada");
    EXPECT_EQ(w.Inf_Pru->recordset().value(0).toString(), "nota");
    EXPECT_FALSE(w.List_Fec->isVisibleTo(&w));
    EXPECT_TRUE(w.Txt[1]->isVisibleTo(&w));
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 1);

    // A sub-event with nothing stored shows the tournament's timing and stores nothing.
    choose(w.List_pru, "Decathlon-100");
    EXPECT_EQ(FormResVars().ClavePru, sub);
    EXPECT_TRUE(w.List_Cron_Com->isVisibleTo(&w));
    EXPECT_FALSE(w.List_Crono->isVisibleTo(&w));
    EXPECT_EQ(items(w.List_Cron_Com), (QStringList{"Manual", "Electronico"}));
    EXPECT_EQ(w.List_Cron_Com->currentText(), "Manual");
    EXPECT_EQ(w.Cronol->text(), "Cambiar cronometro");
    EXPECT_TRUE(platform::scalar("SELECT crono FROM velocidad_medio_fondo_fondo")->isNull());
    EXPECT_EQ(items(w.List_Ser), QStringList{"Final_A"});
    EXPECT_FALSE(w.Tabla->isColumnHidden(0)) << "a sub-event shows its points";
    EXPECT_TRUE(w.DatosModel->flags(w.DatosModel->index(0, 0)) & Qt::ItemIsEditable);

    // A stored timing shows as stored.
    exec("UPDATE velocidad_medio_fondo_fondo SET crono = 'Electronico'");
    ASSERT_TRUE(w.Rut_Tabla());
    EXPECT_EQ(w.List_Cron_Com->currentText(), "Electronico");

    // A jump sub-event: no timing list, its sequence box.
    choose(w.List_pru, "Decathlon-Alto");
    EXPECT_FALSE(w.List_Cron_Com->isVisibleTo(&w));
    EXPECT_EQ(w.Cronol->text(), "Cronometro");
    EXPECT_TRUE(w.Sec->isVisibleTo(&w));
    EXPECT_TRUE(w.Tabla->isVisibleTo(&w));
}

TEST_F(FormResTest, BadTournamentDatesGiveNoDaysAndNoAgeAndTheWindowStillWorks)
{
    seniors100();
    tournaments::Tournament t = copa("MAYORES-M-100-MANUAL-\r\n");
    t.inicio = "10/3/26";
    FormRes w;
    ASSERT_TRUE(w.load(t));
    EXPECT_EQ(w.List_Fec->count(), 0);
    EXPECT_EQ(w.List_Fec->currentText(), "");
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 2);
    EXPECT_TRUE(w.Datos->recordset().value(u"Edad").isNull());
    // An end before the start lists nothing but shows the start.
    t.inicio = "12/03/2026";
    t.fin = "11/03/2026";
    FormRes reversed;
    ASSERT_TRUE(reversed.load(t));
    EXPECT_EQ(reversed.List_Fec->count(), 0);
    EXPECT_EQ(reversed.List_Fec->currentText(), "12/03/2026");
}

TEST_F(FormResTest, RoadRaceTournamentOffersItsCategoriesAndFiltersTheRace)
{
    roadRaceWomen("40.00", "41.00");
    FormRes w;
    ASSERT_TRUE(w.load(roadRaceCopa()));
    EXPECT_EQ(w.list_Cat->count(), 12);
    EXPECT_EQ(w.list_Cat->currentText(), "F-General");
    EXPECT_EQ(items(w.list_sex), QStringList{"F"});
    EXPECT_FALSE(w.list_sex->isEnabled());
    EXPECT_TRUE(w.CmdCarMarMara->isVisibleTo(&w));
    EXPECT_EQ(w.List_pru->currentText(), "10 kms Marathon");
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 2);
    choose(w.list_Cat, "F-50-54");
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 1);
    EXPECT_EQ(w.Datos->recordset().value(u"nombre").toString(), "Xena");
    choose(w.list_Cat, "F-Unica");
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 2) << "the whole class, not an empty grid";
    EXPECT_EQ(shownHeaders(w.Tabla).size(), 14);
}

// The button of the marks by bib, shown in a road-race tournament, speaks the desk's
// language with its tool tip (the window it opens keeps its captions in Spanish), and shows
// its whole caption.
TEST_F(FormResTest, TheMarksByBibButtonSpeaksTheDesksLanguage)
{
    roadRaceWomen("40.00", "41.00");
    const struct {
        const char *language, *caption, *toolTip;
    } desks[] = {
        {"Español", "Cargar Marcas por Nº", "Cargar Marcas x Numeros"},
        {"Ingles", "Enter Marks by Bib", "Enter Marks x Bib Numbers"},
        {"Portugues", "Registrar Marcas por Nº", "Registrar Marcas x Números"},
    };
    for (const auto& desk : desks) {
        SCOPED_TRACE(desk.language);
        shell::mod().Idioma_Actual = QString::fromUtf8(desk.language);
        FormRes w;
        ASSERT_TRUE(w.load(roadRaceCopa()));
        EXPECT_EQ(w.CmdCarMarMara->text(), QString::fromUtf8(desk.caption));
        EXPECT_EQ(w.CmdCarMarMara->toolTip(), QString::fromUtf8(desk.toolTip));
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_TRUE(w.CmdCarMarMara->isVisible());
        EXPECT_GE(w.CmdCarMarMara->width(), w.CmdCarMarMara->sizeHint().width())
            << "the caption whole";
        w.close();
    }
}

TEST_F(FormResTest, CaptionsInSpanishAndEnglish)
{
    seniors100();
    ASSERT_TRUE(testing_support::writeTranslations(
        "Inscripciones,Entries,,Inscricoes\r\nResultados,Results,,\r\nCategoria,Category,,\r\n"
        "Mayores,Seniors,,\r\nElectronico,Electronic,,\r\nManual,Hand,,\r\npuesto,Place,,\r\n"
        "Buscar por:,Search by:,,\r\nCrear Medallero,Medal table,,\r\nParciales,Splits,,\r\n"
        "Buscar en Lista,Search the list,,\r\n"));
    {
        FormRes spanish;
        ASSERT_TRUE(spanish.load(copa("MAYORES-M-100-MANUAL-\r\n")));
        EXPECT_EQ(spanish.CmdIns->text(), "Inscripciones");
        EXPECT_EQ(spanish.Label1[4]->text(), "Categoria");
        EXPECT_FALSE(spanish.List_Cat_Trad->isVisibleTo(&spanish));
        EXPECT_EQ(shownHeaders(spanish.Tabla).first(), "puesto");
    }
    shell::mod().Idioma_Actual = "Ingles";
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\n")));
    EXPECT_EQ(w.CmdIns->text(), "Entries");
    EXPECT_EQ(w.CmdRelo->text(), "Reload") << "no line of the file's own: the shipped file's";
    EXPECT_EQ(w.CmdMed->text(), "Crear Medallero") << "never translated";
    EXPECT_EQ(w.Label[1]->text(), "Parciales") << "never translated";
    EXPECT_EQ(w.Label1[4]->text(), "Category");
    EXPECT_EQ(w.CmdBusCat->toolTip(), "Search the list");
    EXPECT_EQ(w.windowTitle(), "Results Copa  1/ 2");
    EXPECT_EQ(w.dato->toolTip(), "Search by: NOMBRE");
    EXPECT_EQ(items(w.List_Cat_Trad), QStringList{"Seniors"});
    EXPECT_EQ(items(w.List_Crono_Trad), (QStringList{"Electronic", "Hand"}));
    EXPECT_EQ(w.List_Crono_Trad->currentText(), "Hand");
    EXPECT_EQ(w.TitRes->text(), " Seniors-M-100-Hand-Final_A");
    EXPECT_EQ(FormResVars().ClavePru, "T-Mayores-M-100-Manual-Final_A") << "keys stay Spanish";
    EXPECT_EQ(shownHeaders(w.Tabla).first(), "Place");
    // The twins lie over their lists.
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(w.List_Cat_Trad->isVisible());
    EXPECT_EQ(w.List_Cat_Trad->geometry(), w.list_Cat->geometry());
    EXPECT_EQ(w.List_Pru_Trad->geometry(), w.List_pru->geometry());
    EXPECT_EQ(w.List_Crono_Trad->geometry(), w.List_Crono->geometry());
    // A choice in a twin is its list's choice.
    w.List_Crono_Trad->setCurrentIndex(0);
    EXPECT_EQ(w.List_Crono->currentText(), "Electronico");
    EXPECT_EQ(FormResVars().ClavePru, "T-Mayores-M-100-Electronico-Final_A");
    // Enter moves on like Tab.
    w.Txt[0]->setFocus();
    QTest::keyClick(w.Txt[0], Qt::Key_Return);
    EXPECT_TRUE(testing_support::focusAwayFrom(w.Txt[0]));
    w.close();
}

TEST_F(FormResTest, TheTournamentWindowsResultadosOpensTheWindowOnTheCurrentTournament)
{
    exec("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, fin, mayores, tipo_nivel, "
         "tipo_equipo, Automatico, pista_cubierta, Prueba_del_Torneo, controlpista, otr) VALUES "
         "('T', 'Copa', 'CBA', 'ARG', '10/03/2026', '10/03/2026', 'X', 'Nacional', 'Club', "
         "'X', '-', 'MAYORES-M-100-MANUAL-', 'Manual', '-')");
    seniors100();
    results::registerWindows();
    ASSERT_TRUE(tournaments::tournamentAction("CmdRes"));
    bool shown = false;
    seams.onNext<tournaments::FormTor>([&](tournaments::FormTor& tor) {
        tor.cmdnacional->click();
        tor.CmdSiguiente->trigger();
        EXPECT_TRUE(tor.CmdRes->isEnabled());
        seams.onNext<FormRes>([&](FormRes& w) {
            shown = true;
            EXPECT_EQ(openFormRes(), &w);
            EXPECT_EQ(w.Datos->recordset().RecordCount(), 2);
            EXPECT_EQ(w.List_Fec->currentText(), "10/03/2026");
            return int(QDialog::Rejected);
        });
        tor.CmdRes->trigger();
        return int(QDialog::Rejected);
    });
    tournaments::openTournamentWindow();
    EXPECT_TRUE(shown);
    EXPECT_EQ(openFormRes(), nullptr);
    EXPECT_EQ(FormResVars().ClavePru, "T-Mayores-M-100-Manual-Final_A") << "kept after closing";
    tournaments::unloadFormTor();
}
