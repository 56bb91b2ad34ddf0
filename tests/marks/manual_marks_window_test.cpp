// The manual marks register driven through its real widgets: set-up, the list the browser's
// filters let through, the boxes, the moves, the search, the typing rules and the states.
#include "ManualMarksFixture.h"
#include "support/MarkNotices.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "shell/ModuleState.h"
#include "support/FocusWaits.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace marks;
using testing_support::choose;
using testing_support::items;

namespace {

class ManualMarksWindowTest : public testing_support::ManualMarksTest {};

TEST_F(ManualMarksWindowTest, OpensOnTheHandEnteredMarksOfTheBrowsersSelection)
{
    const auto b = browser();
    const auto w = form(*b);
    // Only hand-entered marks of this year, outdoors, by name; the real 10.55 is not one.
    EXPECT_EQ(names(*w), (QStringList{"Alfa", "Medio", "Zeta"}));
    EXPECT_EQ(w->windowTitle(), "Actualizar-100-M-U23 1/3");
    EXPECT_EQ(w->Ficha->currentIndex(), 1);
    EXPECT_EQ(items(w->List_Crono), (QStringList{"ELECTRONICO", "MANUAL"}));
    EXPECT_EQ(w->List_Crono->currentIndex(), 0);
    // "100" shows the wind and the timing; no distance, weight or summary.
    EXPECT_FALSE(w->TxtVien->isHidden());
    EXPECT_FALSE(w->List_Crono->isHidden());
    EXPECT_TRUE(w->TxtDis->isHidden());
    EXPECT_TRUE(w->List_Aux->isHidden());
    EXPECT_TRUE(w->TxtRes->isHidden());
    // The first mark in the boxes, all of them disabled.
    EXPECT_EQ(w->TxtNom->text(), "Alfa");
    EXPECT_EQ(w->TxtMar->text(), "10.70");
    EXPECT_EQ(w->TxtVien->text(), "+0.5");
    EXPECT_EQ(w->TxtClav->text(), "A1");
    EXPECT_EQ(w->TxtFec->text(), "06/03/2026");
    EXPECT_FALSE(w->TxtMar->isEnabled());
    EXPECT_FALSE(w->CmdGua->isEnabled());
    EXPECT_FALSE(w->CmdCan->isEnabled());
    EXPECT_FALSE(w->Cmdatl1->isEnabled());
    EXPECT_TRUE(w->CmdAgr->isEnabled());
    EXPECT_TRUE(w->CmdEli->isEnabled());
    // Ten columns in sight: mark, name, four codes, place, date, wind, remark.
    EXPECT_EQ(testing_support::shownHeaders(w->Tabla).size(), 10);
}

TEST_F(ManualMarksWindowTest, TranslatedSetUpKeepsTheSpanishTimingKeys)
{
    ASSERT_TRUE(testing_support::writeTranslations(
        "Electronico,Electronic,,\r\nManual,Hand,,\r\nActualizar,Update,,\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    const auto b = browser();
    const auto w = form(*b);
    EXPECT_EQ(items(w->List_Crono), (QStringList{"Electronic", "Hand"}));
    // The shown mark puts its stored timing in by position.
    EXPECT_EQ(w->List_Crono->currentIndex(), 0);
    EXPECT_EQ(w->timingKey(), "Electronico");
    w->List_Crono->setCurrentIndex(1);
    EXPECT_EQ(w->timingKey(), "Manual");
}

TEST_F(ManualMarksWindowTest, MovesSearchAndHeader)
{
    const auto b = browser();
    const auto w = form(*b);
    w->CmdSiguiente->trigger();
    EXPECT_EQ(w->windowTitle(), "Actualizar-100-M-U23 2/3");
    EXPECT_EQ(w->TxtNom->text(), "Medio");
    EXPECT_TRUE(w->CmdSiguiente->isEnabled());
    w->CmdSiguiente->trigger();
    EXPECT_EQ(w->TxtNom->text(), "Zeta");
    EXPECT_FALSE(w->CmdSiguiente->isEnabled());
    EXPECT_FALSE(w->CmdUltimo->isEnabled());
    w->CmdAnterior->trigger();
    EXPECT_EQ(w->TxtNom->text(), "Medio");
    EXPECT_TRUE(w->CmdPrimero->isEnabled());
    w->CmdPrimero->trigger();
    EXPECT_EQ(w->TxtNom->text(), "Alfa");
    EXPECT_FALSE(w->CmdAnterior->isEnabled());

    // The search looks in the name column until a header is clicked.
    w->txtBus->setText("et");
    w->CmdBus->click();
    EXPECT_EQ(names(*w), QStringList{"Zeta"});
    EXPECT_EQ(w->windowTitle(), "Actualizar-100-M-U23 1/1");
    for (const char* whole : {"z", "nadie", "O'N"}) {
        w->txtBus->setText(whole);
        w->CmdBus->click();
        EXPECT_EQ(names(*w).size(), 3) << whole;
        EXPECT_EQ(w->TxtNom->text(), "Alfa") << whole;
    }
    // A header click sorts by its column and makes it the search column.
    w->Tabla->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(names(*w), (QStringList{"Medio", "Alfa", "Zeta"}));
    EXPECT_EQ(w->ColBus(), 0);
    EXPECT_EQ(w->txtBus->toolTip(), "marca");
    w->txtBus->setText("10.8");
    w->CmdBus->click();
    EXPECT_EQ(names(*w), QStringList{"Zeta"});
}

TEST_F(ManualMarksWindowTest, EditingLocksTheListAndCancelShowsTheFirstMark)
{
    const auto b = browser();
    const auto w = form(*b);
    w->CmdUltimo->trigger();
    w->CmdMod->trigger();
    EXPECT_EQ(w->AuxMod(), 1);
    EXPECT_EQ(w->Ficha->currentIndex(), 0);
    EXPECT_TRUE(w->TxtMar->isEnabled());
    EXPECT_TRUE(w->Cmdatl1->isEnabled());
    EXPECT_TRUE(w->CmdAtl->isEnabled());
    for (QAction* a : {w->CmdPrimero, w->CmdAnterior, w->CmdSiguiente, w->CmdUltimo, w->CmdMod,
                       w->CmdEli, w->CmdAgr})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(w->Tabla->isEnabled());
    EXPECT_FALSE(w->txtBus->isEnabled());
    EXPECT_FALSE(w->CmdBus->isEnabled());
    w->TxtMar->setText("9.99");
    w->CmdCan->trigger();
    EXPECT_EQ(w->TxtNom->text(), "Alfa");
    EXPECT_EQ(w->TxtMar->text(), "10.70");
    EXPECT_FALSE(w->TxtMar->isEnabled());
    EXPECT_FALSE(w->TxtClub->isEnabled());
    EXPECT_TRUE(w->Tabla->isEnabled());
    EXPECT_EQ(rows("SELECT marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = '4'"),
              QStringList{"10.60"});
}

TEST_F(ManualMarksWindowTest, AgregarProposesTheLastPlaceAndDate)
{
    const auto b = browser();
    const auto w = form(*b);
    w->CmdAgr->trigger();
    EXPECT_EQ(w->AuxMod(), 0);
    EXPECT_EQ(w->TxtLug->text(), "");
    EXPECT_EQ(w->TxtNom->text(), "");
    EXPECT_EQ(w->TxtMar->text(), "");
    w->CmdCan->trigger();
    marksState().AuxSigla = "MZA";
    marksState().AuxFecha = "01/03/2026";
    w->CmdAgr->trigger();
    EXPECT_EQ(w->TxtLug->text(), "MZA");
    EXPECT_EQ(w->TxtFec->text(), "01/03/2026");
}

TEST_F(ManualMarksWindowTest, TypingRulesOfTheBoxes)
{
    // A 9.98 is the browser's first mark: the mark box follows the 100's format, not it.
    athlete("R2", "Real Dos", "M", "2004");
    entry(testing_support::kRaceEntries, "T1-U23-M-100-Electronico-Final_A", "T1", "R2", "9.98");
    const auto b = browser();
    const auto w = form(*b);
    showActive(*w);
    w->CmdAgr->trigger();
    struct Case {
        const char* start;
        QString keys;
        const char* result;
    };
    // The shared date rule: the "/" comes before a digit typed after 2 or 5 characters.
    const Case dates[] = {
        {"", "01022026", "01/02/2026"},
        {"01", "\b", "0"},
        {"01/02", "\b", "01/0"},
        {"01", "a", "01"},
        {"01", "/", "01/"},
    };
    for (const Case& c : dates) {
        w->TxtFec->setText(c.start);
        w->TxtFec->setCursorPosition(w->TxtFec->text().size());
        w->TxtFec->deselect();
        for (QChar k : c.keys)
            if (k == u'\b')
                QTest::keyClick(w->TxtFec, Qt::Key_Backspace);
            else
                QTest::keyClicks(w->TxtFec, QString(k));
        EXPECT_EQ(w->TxtFec->text(), c.result) << c.start << "+" << c.keys.toStdString();
    }
    // The mark's point comes where the event's format has one: under electronic timing
    // "99.99", under manual timing "99.9"; a second point or a letter is dropped, and a key
    // past the format's length is taken, one, for the check on leaving to refuse.
    ASSERT_EQ(b->Datos->recordset().valueAt(0, 0).toString(), "9.98");
    const Case marks[] = {
        {"Electronico", "1055", "10.55"},   {"Electronico", "9.98", "9.98"},
        {"Electronico", "10.5.5", "10.55"}, {"Electronico", "105555", "10.555"},
        {"Electronico", "1a0", "10"},       {"Manual", "1055", "10.55"},
        {"Manual", "105", "10.5"},
    };
    for (const Case& c : marks) {
        w->List_Crono->setCurrentIndex(manual::timingIndex(c.start));
        w->TxtMar->clear();
        QTest::keyClicks(w->TxtMar, c.keys);
        EXPECT_EQ(w->TxtMar->text(), c.result) << c.start << "+" << c.keys.toStdString();
    }
    EXPECT_EQ(w->markFormat(), "99.9");
    w->TxtDis->show();
    QTest::keyClicks(w->TxtDis, "12x3");
    EXPECT_EQ(w->TxtDis->text(), "123");
    // Team codes are upper-cased on leaving.
    w->TxtClub->setFocus();
    QTest::keyClicks(w->TxtClub, "cbax");
    w->TxtAso->setFocus();
    EXPECT_EQ(w->TxtClub->text(), "CBAX");
}

TEST_F(ManualMarksWindowTest, ChecksOnLeavingKeepTheFocus)
{
    const auto b = browser();
    const auto w = form(*b);
    showActive(*w);
    w->CmdAgr->trigger();
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* notice; // "" passes
    };
    const Case cases[] = {
        {w->TxtFec, "01/01/1000", ""},
        {w->TxtFec, "31/12/0999", "No ha ingresado una fecha válida -Mayor que 01/01/1000"},
        {w->TxtFec, "31/02/2026", "El formato de la fecha no es válida"},
        {w->TxtFec, "", "El formato de la fecha no es válida"},
        {w->TxtMar, "10_5", "Debe Ingresar una Marca"},
        {w->TxtMar, "", ""},
        {w->TxtMar, "1.0.55", "La marca 1.0.55 no corresponde al formato 99.99"},
        {w->TxtMar, "DNF", "La marca DNF no corresponde al formato 99.99"},
        {w->TxtVien, "+1.5", ""},
        {w->TxtVien, "0", ""},
        {w->TxtVien, "00", "El viento debe tener el + o el - o 0 si no hubo viento"},
        {w->TxtVien, "", "El viento debe tener el + o el - o 0 si no hubo viento"},
    };
    for (const Case& c : cases) {
        c.box->setFocus();
        QApplication::processEvents();
        said.clear();
        c.box->setText(QString::fromUtf8(c.text));
        w->TxtObs->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QString notice = QString::fromUtf8(c.notice).toLower();
        QStringList shown;
        for (const QString& text : said)
            shown << text.toLower();
        EXPECT_EQ(shown, notice.isEmpty() ? QStringList{} : QStringList{notice})
            << c.box->objectName().toStdString() << " " << c.text;
        EXPECT_TRUE(testing_support::focusOn(notice.isEmpty() ? w->TxtObs : c.box)) << c.text;
        // A text that passes, to leave the box again for the next case.
        c.box->setText(c.box == w->TxtFec ? "01/01/2026" : c.box == w->TxtMar ? "10.00" : "0");
        w->TxtObs->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
}

TEST_F(ManualMarksWindowTest, RelayAndCombinedLists)
{
    // A women's U20 relay and a heptathlon, both hand-entered.
    tournament("7", "05/03/2026", "-", "CBA", "-");
    eventRow("posta", "7-U20-F-", "Posta 4x100", "05/03/2026",
             {{"crono", "Electronico"}, {"ser_semi_final", "-"}});
    insert("posta_tor_atl",
           {"id_pru", "id_tor", "id_atl_1", "id_atl_2", "id_atl_3", "id_atl_4", "Nombre", "marca",
            "federacionnac"},
           {"7-U20-F-", "7", "P1", "P2", "P3", "P4", "/Ana/Bea/Cla/Dora", "46.10", "ARG"});
    tournament("8", "04/03/2026", "-", "CBA", "-");
    athlete("H1", "Hepta Una", "F", "2000");
    insert(
        "combinadas_tor_atl",
        {"id_pru", "id_tor", "id_atl", "nombre", "marca", "resumen", "federacionnac", "categoria"},
        {"8", "8", "H1", "Heptathlon", "5800", "100 C/V:13.5", "ARG", "Mayores"});

    auto b = browser("100", "MARCAS");
    choose(b->list_Cat, "U20");
    choose(b->list_sex, "F");
    choose(b->List_pru, "Posta 4x100");
    auto w = form(*b);
    EXPECT_EQ(names(*w), QStringList{"/Ana/Bea/Cla/Dora"});
    EXPECT_EQ(w->TxtClav->text(), "");
    EXPECT_EQ(w->members(), (std::array<QString, 4>{"P1", "P2", "P3", "P4"}));
    w->CmdMod->trigger();
    EXPECT_FALSE(w->Cmdatl1->isEnabled());
    EXPECT_FALSE(w->CmdAtl->isEnabled());
    w->CmdCan->trigger();
    // The men's relay list does not hold it.
    choose(b->list_sex, "M");
    choose(b->List_pru, "Posta 4x100");
    EXPECT_EQ(names(*form(*b)), QStringList{});

    b = browser("100", "MARCAS");
    choose(b->list_Cat, "Mayores");
    choose(b->list_sex, "F");
    choose(b->List_pru, "Heptathlon");
    w = form(*b);
    EXPECT_EQ(names(*w), QStringList{"Hepta Una"});
    EXPECT_EQ(w->TxtRes->text(), "100 C/V:13.5");
    EXPECT_EQ(w->TxtFec->text(), "04/03/2026");
    EXPECT_FALSE(w->TxtRes->isHidden());
}

// A road run's hand-entered times list by name and then by time, and sort at the mark's
// header, as the event reads them: "01.05.30.46" before "01.06.00", which a plain reading
// took for 66 s; a code last.
TEST_F(ManualMarksWindowTest, ARoadRunsTimesListAndSortAsTheEventReadsThem)
{
    const auto hand = [](const char* number, const char* key, const char* mark) {
        tournament(number, "05/03/2026", "-", "CBA", "-");
        eventRow(testing_support::kRaces, number, "Ruta 21K", "05/03/2026",
                 {{"crono", "Electronico"}, {"ser_semi_final", "-"}});
        entry(testing_support::kRaceEntries, number, number, key, mark);
    };
    athlete("K1", "Ana Fondo", "M", "2004");
    athlete("K2", "Beto Fondo", "M", "2004");
    athlete("K3", "Ciro Fondo", "M", "2004");
    hand("11", "K1", "01.06.00");
    hand("12", "K2", "01.05.31");
    hand("13", "K1", "01.05.30.46");
    hand("14", "K3", "DNF");
    const auto b = browser("Ruta 21K");
    const auto w = form(*b);
    const auto marks = [&w] {
        const platform::Recordset& rs = w->Datos->recordset();
        QStringList values;
        for (int r = 0; r < rs.RecordCount(); ++r)
            values << rs.valueAt(r, 1).toString() + ' ' + rs.valueAt(r, 0).toString();
        return values;
    };
    EXPECT_EQ(marks(), (QStringList{"Ana Fondo 01.05.30.46", "Ana Fondo 01.06.00",
                                    "Beto Fondo 01.05.31", "Ciro Fondo DNF"}));
    w->Tabla->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(marks(), (QStringList{"Ana Fondo 01.05.30.46", "Beto Fondo 01.05.31",
                                    "Ana Fondo 01.06.00", "Ciro Fondo DNF"}));
}

TEST_F(ManualMarksWindowTest, AnEmptyListDisablesWhatNeedsAMark)
{
    const auto b = browser("200");
    const auto w = form(*b);
    EXPECT_EQ(names(*w), QStringList{});
    EXPECT_EQ(w->windowTitle(), "Actualizar-200-M-U23");
    for (QAction* a :
         {w->CmdPrimero, w->CmdAnterior, w->CmdSiguiente, w->CmdUltimo, w->CmdMod, w->CmdEli})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(w->CmdBus->isEnabled());
    EXPECT_TRUE(w->CmdAgr->isEnabled());
    EXPECT_EQ(w->Ficha->currentIndex(), 1);
}

} // namespace

// Real keys into the register's mark box, told on leaving it: a key past the full box is
// taken and its text refused naming the shape; keys laid to 84 minutes in a 3000 m, one short
// or filling the box, are told the zero they left out, while typed with its points the same
// time passes, as the text the notice proposes does.
TEST_F(ManualMarksWindowTest, AKeyPastTheFullMarkBoxAndKeysLaidToAnHourAreTold)
{
    tournament("7", "05/03/2026", "-", "CBA", "-");
    eventRow(testing_support::kRaces, "7", "3000", "05/03/2026",
             {{"crono", "Electronico"}, {"ser_semi_final", "-"}});
    athlete("F1", "Fondo", "M", "2004");
    entry(testing_support::kRaceEntries, "7", "7", "F1", "08.45.32");
    const auto b = browser("3000");
    const auto w = form(*b);
    showActive(*w);
    w->CmdAgr->trigger();
    ASSERT_EQ(w->markFormat(), "99.99.99");
    const struct {
        const char *keys, *shown;
        const QString* notice; // nothing: passes
        QStringList values;
    } cases[] = {
        {"0845321", "08.45.321", &kTwoDigitMinutesShape, {"08.45.321", "99.99.99"}},
        {"84532", "84.53.2", &kZeroLeftOutOrPoints,
         {"84.53.2", "99.99.99", "08.45.32", "8:45.32", "84.53.20", "84:53.20"}},
        {"845320", "84.53.20", &kZeroLeftOutOrPoints,
         {"84.53.20", "99.99.99", "08.45.32", "8:45.32", "84.53.20", "84:53.20"}},
        {"084532", "08.45.32", nullptr, {}},
        {"84.53.20", "84.53.20", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        w->TxtMar->setFocus();
        QApplication::processEvents();
        said.clear();
        w->TxtMar->selectAll();
        QTest::keyClicks(w->TxtMar, c.keys);
        ASSERT_EQ(w->TxtMar->text(), c.shown);
        w->TxtObs->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QStringList shown;
        for (const QString& text : said)
            shown << text.toLower();
        EXPECT_EQ(shown, c.notice ? QStringList{shell::messageText(*c.notice, c.values).toLower()}
                                  : QStringList{});
        EXPECT_TRUE(testing_support::focusOn(c.notice ? w->TxtMar : w->TxtObs));
    }
}
