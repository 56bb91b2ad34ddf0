// The entries window and the athletes window as its picker: an athlete and a relay team
// handed into the entry boxes, an entry's bib and codes carried on confirm, a stored
// team's members replaced in one visit, and the replacement service itself.
#include "FormInsFixture.h"

#include "athletes/FormAtle.h"
#include "entries/FormIns.h"
#include "entries/Register.h"
#include "entries/TeamMemberReplacement.h"
#include "platform/db/DataControl.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/WindowLists.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace entries;
using athletes::FormAtle;
using testing_support::choose;
using testing_support::T;

namespace {

// Each test follows one pattern: queue a handler with seams.onNext, then click the button of
// FormIns that opens FormAtle. The handler plays the user inside the picker and returns its
// result, and the checks after the click read what came back into the entry boxes, the relay keys
// of FormMen and the tables. A prompt expected on the way needs an answerNext() queued before the
// action that raises it.
class PickerHandBack : public testing_support::FormInsWindowTest {
protected:
    void SetUp() override
    {
        FormInsWindowTest::SetUp();
        registerEntryCommands();
        athlete("F6", "Fabiana Luna", "1995", "F");
        athlete("F7", "Gala Mora", "1996", "F");
        athlete("P1", "Pablo Diaz", "1990");
        athlete("P2", "Bruno Sosa", "1992");
        // There is no WHERE, so the athletes the base fixture put in get these codes too. Club and
        // association are built from the id, as P1 gives CP1 and ASP1, so an expectation shows
        // whose codes were copied; the two federation codes are the same for everybody.
        exec("UPDATE atleta SET pais = 'URU', Club = 'C' || id_atl, asociacion = 'AS' || id_atl, "
             "federacionpro = 'FP', federacionnac = 'FN'");
    }
    // The window on the seniors' event `name` of sex `sex`.
    void open(FormIns& w, const QString& sex, const QString& name)
    {
        w.load(copa());
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, sex);
        choose(w.List_pru, name);
    }
    // In the shown athletes window: finds the athlete by name and picks him.
    static void pick(FormAtle& w, const QString& name)
    {
        w.txtBus->setText(name);
        w.CmdBus_Click();
        // A failed ASSERT leaves only this helper, not the calling test. It stops the click below
        // from handing back whichever athlete the search happened to show.
        ASSERT_EQ(w.boxText(athletes::BoxName), name);
        w.CmdEle1->click();
    }
    static QStringList relayKeys()
    {
        QStringList keys;
        // Clave counts from 1, and the four slots read here are those of a 4x400 team. Larger
        // teams use slots up to 8, which this list does not show.
        for (int k = 1; k <= 4; ++k)
            keys << shell::FormMen().Clave[k];
        return keys;
    }
    static QStringList athleteBoxes(const FormIns& w)
    {
        // The expected lists depend on this order: key, name, birth date, age, sex, club,
        // association, the two federation codes and, last, the bib.
        return {w.TxtClave->text(), w.TxtNom->currentText(), w.fechanac->text(),
                w.Edad->text(),     w.LSexo->text(),         w.TxtClub->text(),
                w.TxtAso->text(),   w.TxtFedPro->text(),     w.TxtFedNac->text(),
                w.TxtNum->text()};
    }
    // A relay team of the women's 4x400 with its declared mark.
    static void team(const QString& key, const QStringList& members, const QString& mark)
    {
        // The name is stored as 'x', which no rebuilt name can equal, so a test can tell an
        // untouched row from one whose name was composed again. The caller must give four members.
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
             "Nombre, mejor_marca) VALUES (?, ?, ?, ?, ?, ?, 'x', ?)",
             {key, T, members[0], members[1], members[2], members[3], mark});
    }
};

} // namespace

TEST_F(PickerHandBack, APickedAthleteFillsTheEntryBoxesWithHisBibAndAge)
{
    const QString k100 = T + "-Mayores-M-100-Electronico-Final_A";
    event("velocidad_medio_fondo_fondo", k100, "100");
    // The bib 9 is stored only with the 100, while the window is opened on the 200. Finding it in
    // the box therefore shows that it was looked up across the events of the athlete.
    entry("velocidad_medio_fondo_fondo_tor_atl", k100, "P1", "10.52", "9");
    FormIns w;
    open(w, "M", "200");
    // Opening the window and choosing the event may load the grid already, so the count is taken
    // after that and compared for growth, not for an exact number.
    const int loads = w.gridLoads();
    // The handler has to be queued before the click, because it runs while the click is still
    // being handled. Once click() returns, the picker is done and the boxes can be read.
    seams.onNext<FormAtle>([](FormAtle& a) {
        EXPECT_EQ(shell::FormMen().AuxAtl, 1);
        EXPECT_EQ(a.Ficha->currentIndex(), 1) << "on the search";
        pick(a, "Pablo Diaz");
        return a.result();
    });
    w.cmd_atletas_boton->click();
    EXPECT_EQ(athleteBoxes(w), (QStringList{"P1", "Pablo Diaz", "01/02/1990", "36", "M", "CP1",
                                            "ASP1", "FP", "FN", "9"}));
    EXPECT_EQ(w.Id_Atl_Num, "P1");
    EXPECT_GT(w.gridLoads(), loads) << "the grid is reloaded after the picker";
    EXPECT_TRUE(athletes::isFormAtleLoaded()) << "a pick only hides the picker";

    // The new-athlete button opens the picker on a new record.
    seams.onNext<FormAtle>([](FormAtle& a) {
        EXPECT_TRUE(a.list().isAdding());
        EXPECT_EQ(a.Ficha->currentIndex(), 0);
        // The new record is cancelled before the window is closed, so no answer has to be queued.
        // Closing while an athlete is being modified asks whether to save him.
        a.CmdCan_Click();
        a.reject();
        return a.result();
    });
    w.CmdAgratl->click();
    EXPECT_EQ(w.NuevoAtl, 1);
    EXPECT_FALSE(athletes::isFormAtleLoaded());
    EXPECT_EQ(w.TxtNum->text(), "9") << "the close looked up the bib of the athlete picked last";
}

TEST_F(PickerHandBack, ThePickerOpensForTypingInItsSearchBoxOrTheFirstBoxOfItsTab)
{
    // Shown, the focus in the search box: the first letters and the blank go into it.
    const auto typedIntoTheSearch = [](FormAtle& a, const QString& keys) {
        a.show();
        // Keys reach a box only in the active window, so the window is activated and waited for
        // before the focus is checked.
        QApplication::setActiveWindow(&a);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
        EXPECT_EQ(a.Ficha->currentIndex(), 1);
        EXPECT_TRUE(testing_support::focusOn(a.txtBus));
        testing_support::typeKeys(keys);
        EXPECT_EQ(a.txtBus->text(), keys);
    };
    FormIns w;
    open(w, "M", "200");
    seams.onNext<FormAtle>([&](FormAtle& a) {
        typedIntoTheSearch(a, "Pablo D");
        // The focus is moved to the pick button before the window hides. Otherwise the next
        // opening could find the search box focused merely because it had been left so.
        a.CmdEle1->setFocus();
        pick(a, "Pablo Diaz");
        return a.result();
    });
    w.cmd_atletas_boton->click();
    // The second visit must meet the same window, hidden by the pick. Had it been unloaded, the
    // next opening would only repeat the case of a new window.
    ASSERT_TRUE(athletes::isFormAtleLoaded());
    // The window a pick hid opens on its search box again.
    seams.onNext<FormAtle>([&](FormAtle& a) {
        typedIntoTheSearch(a, "Bruno S");
        a.reject();
        return a.result();
    });
    w.cmd_atletas_boton->click();
    // A relay's "Atletas" the same.
    choose(w.list_sex, "F");
    choose(w.List_pru, "Posta 4x400");
    seams.onNext<FormAtle>([&](FormAtle& a) {
        typedIntoTheSearch(a, "Ana P");
        a.reject();
        return a.result();
    });
    w.cmd_atletas_boton->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // A new athlete is typed from the first box of the personal data.
    choose(w.list_sex, "M");
    choose(w.List_pru, "200");
    seams.onNext<FormAtle>([&](FormAtle& a) {
        a.show();
        QApplication::setActiveWindow(&a);
        // This is an EXPECT because the handler returns a value, and the ASSERT macros compile
        // only in functions returning void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&a));
        EXPECT_EQ(a.Ficha->currentIndex(), 0);
        EXPECT_TRUE(testing_support::focusOn(a.text[athletes::BoxDocument]));
        a.CmdCan_Click();
        a.reject();
        return a.result();
    });
    w.CmdAgratl->click();
}

TEST_F(PickerHandBack, AComposedRelayTeamArrivesInTheEntryBoxesAndGoesWithItsEntry)
{
    FormIns w;
    open(w, "F", "Posta 4x400");
    seams.onNext<FormAtle>([](FormAtle& a) {
        // Picks fill the slots in the order they are made, so after three the fourth is still
        // empty. The fourth pick completes the team.
        for (const char* name : {"Ana Perez", "Berta Gomez", "Carla Diaz"})
            pick(a, name);
        EXPECT_EQ(relayKeys(), (QStringList{"A1", "A2", "A3", ""}));
        pick(a, "Fabiana Luna");
        return a.result();
    });
    w.cmd_atletas_boton->click();
    // A team has no single key, birth date or bib, so those boxes are empty and the age is 0. The
    // name joins the members with a slash before each, and the club and association are those of
    // the last one picked, F6.
    EXPECT_EQ(athleteBoxes(w), (QStringList{"", "/Ana Perez/Berta Gomez/Carla Diaz/Fabiana Luna",
                                            "", "0", "F", "CF6", "ASF6", "FP", "FN", ""}));
    EXPECT_EQ(relayKeys(), (QStringList{"A1", "A2", "A3", "F6"}));
    EXPECT_EQ(w.Id_Atl_Num, "F6");

    // Entered, the team is discarded: another timing and "Inscribir" enter no second row.
    w.TxTMej->setText("3.40.50");
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(rows("SELECT id_pru, id_atl_1, id_atl_2, id_atl_3, id_atl_4, Nombre FROM "
                   "posta_tor_atl"),
              QStringList{T + "-Mayores-F-Posta 4x400-Electronico-Final_A|A1|A2|A3|F6|/Ana "
                              "Perez/Berta Gomez/Carla Diaz/Fabiana Luna"});
    // Four default strings, which compare equal to the empty text of a cleared slot.
    EXPECT_EQ(relayKeys(), QStringList(4));
    EXPECT_EQ(w.TxtNom->currentText(), "");
    EXPECT_EQ(w.TxtClave->text(), "");
    // The timing is part of the event key, so a second row under "Manual" would not clash with the
    // first one. Only the emptied team can stop it. The mark loses a decimal to suit manual
    // timing.
    choose(w.List_Crono, "Manual");
    w.TxTMej->setText("3.40.5");
    answerNext();
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages,
              QStringList{shown("No ha seleccionado ningun equipo para Inscribir a la prueba")});
    EXPECT_EQ(count("posta_tor_atl"), 1);

    // The switch of relay mode discards every member of the largest teams too.
    for (int k = 1; k <= 8; ++k)
        shell::FormMen().Clave[k] = "A1";
    w.Rut_Posta();
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(shell::FormMen().Clave[k], "") << k;
}

TEST_F(PickerHandBack, AnEntrysBibAndCodesAreCarriedIntoHisEntriesOnConfirm)
{
    const QString k100 = T + "-Mayores-M-100-Electronico-";
    event("velocidad_medio_fondo_fondo", k100 + "Final_A", "100");
    event("velocidad_medio_fondo_fondo", k100 + "Serie_1", "100");
    // P1 has three rows with bib 9, two phases of the 100 and one in another table, and P2 holds
    // bib 10. So 10 is taken and 33 is free, and a change has to reach both tables.
    entry("velocidad_medio_fondo_fondo_tor_atl", k100 + "Final_A", "P1", "10.52", "9");
    entry("velocidad_medio_fondo_fondo_tor_atl", k100 + "Serie_1", "P1", "10.52", "9");
    entry("velocidad_medio_fondo_fondo_tor_atl", k100 + "Serie_1", "P2", "10.80", "10");
    exec("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, numero) VALUES ('x', 'P1', ?, '9')",
         {T});
    FormIns w;
    open(w, "M", "100");
    // The button acts on the current row of the grid, so that row must be P1's before the visit
    // starts.
    ASSERT_EQ(w.Datos->recordset().value(u"id_atl").toString(), "P1");
    seams.onNext<FormAtle>([this](FormAtle& a) {
        EXPECT_EQ(shell::FormMen().AuxAtl, 4);
        EXPECT_EQ(a.NumComp->text(), "9");
        EXPECT_TRUE(a.CmdGua->isEnabled()) << "the athlete is being modified";
        // Bib 10 belongs to P2 and is refused. Then 33 is accepted, and the double click on the
        // club box carries the code, typed in small letters and stored as NUE. Each step raises
        // one message, so each has its own answer queued.
        a.NumComp->setText("10");
        answerNext();
        a.CmdNumAtl->click();
        a.NumComp->setText("33");
        answerNext();
        a.CmdNumAtl->click();
        a.setBoxText(athletes::BoxClub, "nue");
        answerNext();
        QTest::mouseDClick(a.text[athletes::BoxClub], Qt::LeftButton);
        answerNext(); // "save the athlete?": no
        a.reject();
        return a.result();
    });
    w.CmdAtlPru->trigger();
    EXPECT_EQ(messages,
              (QStringList{shown("El Numero de Competidor Pertenece a Otro Atleta. Numero: 10"),
                           shown("La Actualización se ha realizado con exito"),
                           shown("La Actualización se ha realizado con exito"),
                           shown("¿ Desea guardar los datos del atleta ?")}));
    // UNION ALL keeps equal rows apart. A plain UNION would fold the three rows of P1 into one and
    // lose their number.
    EXPECT_EQ(rows("SELECT id_atl, numero, Club FROM velocidad_medio_fondo_fondo_tor_atl "
                   "UNION ALL SELECT id_atl, numero, Club FROM salto_tor_atl ORDER BY 1, 2"),
              (QStringList{"P1|33|NUE", "P1|33|NUE", "P1|33|NUE", "P2|10|CLU"}));
    EXPECT_EQ(value("SELECT Club FROM atleta WHERE id_atl = 'P1'").toString(), "CP1")
        << "the athlete's own record was not saved";
}

TEST_F(PickerHandBack, ATeamsMembersAreReplacedOneAfterTheOtherInOneVisit)
{
    FormIns w;
    open(w, "F", "Posta 4x400");
    const QString key = w.ClavePru + "-Final_A";
    event("Posta", key, "Posta 4x400");
    team(key, {"A1", "A2", "A3", "A4"}, "3:30.00");
    // This team is set one member away from where the first one ends. Replacing positions 1 and 3
    // turns A1, A2, A3, A4 into A5, A2, F7, A4, so F6 in position 4 would make the two teams equal
    // and must be refused.
    team(key, {"A5", "A2", "F7", "F6"}, "3:40.00");
    // The event and its teams were stored after the window had opened on the relay, so the grid
    // must be loaded again to show them.
    w.Rut_Car_Dat();
    ASSERT_EQ(w.Datos->recordset().value(u"id_atl_1").toString(), "A1");

    seams.onNext<FormAtle>([this](FormAtle& a) {
        EXPECT_EQ(shell::FormMen().AuxAtl, 94);
        EXPECT_EQ(a.cmd_posta[3]->toolTip(), "Dora Ruiz");
        EXPECT_TRUE(a.cmd_posta[4]->isHidden());
        pick(a, "Eva Sosa"); // position 1 to begin with
        // The buttons count from 0 and the positions from 1, so cmd_posta[2] chooses the third
        // member, id_atl_3.
        a.cmd_posta[2]->click();
        pick(a, "Gala Mora");
        a.cmd_posta[1]->click();
        answerNext();
        pick(a, "Dora Ruiz"); // already in position 4
        a.cmd_posta[3]->click();
        answerNext();
        pick(a, "Fabiana Luna"); // would make it the other team
        EXPECT_EQ(a.cmd_posta[0]->toolTip(), "Eva Sosa");
        EXPECT_EQ(a.cmd_posta[3]->toolTip(), "Dora Ruiz");
        a.reject();
        return a.result();
    });
    w.CmdAtlPru->trigger();
    EXPECT_EQ(messages, (QStringList{shown("El atleta ya se encuentra en el equipo de Posta"),
                                     shown("El equipo ya está Inscripto en la posta")}));
    EXPECT_EQ(rows("SELECT id_atl_1, id_atl_2, id_atl_3, id_atl_4, Nombre FROM posta_tor_atl "
                   "ORDER BY rowid"),
              (QStringList{"A5|A2|F7|A4|/Eva Sosa/Berta Gomez/Gala Mora/Dora Ruiz",
                           "A5|A2|F7|F6|/Eva Sosa/Berta Gomez/Gala Mora/Fabiana Luna"}))
        << "the close rewrote every team's name";
    EXPECT_EQ(w.Datos->recordset().value(u"Nombre").toString(),
              "/Eva Sosa/Berta Gomez/Gala Mora/Dora Ruiz")
        << "the grid was reloaded";
}

TEST_F(PickerHandBack, AReplacementThatFailsChangesNothing)
{
    team("K", {"A1", "A2", "A3", "A4"}, "");
    const qint64 row = value("SELECT rowid FROM posta_tor_atl").toLongLong();
    // With updates of the table locked, the replacement fails in the database itself. The same
    // call is repeated after the unlocking, so the lock is the only difference between the two
    // results.
    lockChanges("posta_tor_atl", "UPDATE");
    const MemberReplacement failed = replaceTeamMember({row}, 2, "A5");
    EXPECT_EQ(failed.result, MemberReplacement::Result::Failed);
    // The reason is put in after the look-up of the notice.
    EXPECT_EQ(failed.notice.key, "No se pudo reemplazar al atleta del equipo. Error: %1");
    EXPECT_TRUE(failed.notice.values.value(0).contains("tabla bloqueada"))
        << failed.notice.spanish().toStdString();
    unlockChanges("posta_tor_atl", "UPDATE");
    // Both the member and the name must be as before, since a replacement changes the two
    // together.
    EXPECT_EQ(rows("SELECT id_atl_2, Nombre FROM posta_tor_atl"), QStringList{"A2|x"});

    const MemberReplacement done = replaceTeamMember({row}, 2, "A5");
    EXPECT_EQ(done.result, MemberReplacement::Result::Replaced);
    // The name is composed again from all four members in the order of their positions, not
    // patched in the stored 'x'.
    EXPECT_EQ(done.teamName, "/Ana Perez/Eva Sosa/Carla Diaz/Dora Ruiz");
    // The table has a single row, so the next rowid matches nothing. An SQL update that matches no
    // row is not an error, yet the service has to report this as a failure.
    EXPECT_EQ(replaceTeamMember({row + 1}, 2, "M1").result, MemberReplacement::Result::Failed)
        << "no such team";
}
