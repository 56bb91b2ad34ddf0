// The entries window's athlete row: the name search (prefix in any case, quotes, the
// licence gate against a local service), the choice by key, the rules of the team-code,
// distance and seed-mark boxes, and "Inscribir".
#include "FormInsFixture.h"
#include "support/MarkNotices.h"

#include "athletes/LicenceService.h"
#include "entries/EntryTables.h"
#include "entries/FormIns.h"
#include "entries/Register.h"
#include "platform/db/DataControl.h"
#include "platform/text/SeedBox.h"
#include "platform/text/TimesPastTheTop.h"
#include "shell/FormMenWindow.h"
#include "shell/Settings.h"
#include "support/LocalHttpServer.h"
#include "support/WindowLists.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace entries;
using testing_support::choose;
using testing_support::LocalHttpServer;
using testing_support::T;

namespace {

class AthleteRow : public testing_support::FormInsWindowTest {
protected:
    void SetUp() override
    {
        FormInsWindowTest::SetUp();
        registerEntryCommands();
        athletes::licenceHttpOptions() = {};
    }
    void TearDown() override
    {
        shell::setSetting("licencias/url", QString());
        FormInsWindowTest::TearDown();
    }
    static void person(const QString& key, const QString& name, const QVariant& country,
                       const QString& year = "1990", const QString& club = "CLU")
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\", pais, Num_dni, Club, "
             "asociacion, federacionpro, federacionnac) VALUES (?, ?, 'M', '5', '11', ?, ?, ?, ?, "
             "'ASO', 'FPR', 'FNA')",
             {key, name, year, country, key.section(u'-', 1), club});
    }
    // Types into the search box and lets the search (and its licence questions) run.
    static void searchFor(FormIns& w, const QString& text)
    {
        w.TxtNomBus->setText(text);
        emit w.TxtNomBus->textEdited(text);
        ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.nameSearchPending(); }, 10000));
    }
    static QStringList listed(const FormIns& w, int role = Qt::DisplayRole)
    {
        QStringList out;
        for (int i = 0; i < w.TxtNom->count(); ++i)
            out << w.TxtNom->itemData(i, role).toString();
        return out;
    }
    static void leave(QWidget* box)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }
    // Each entry's athlete and seed, of every entries table.
    static QStringList enteredSeeds()
    {
        QStringList all;
        for (const QString& table : entries::athleteEntryTables())
            all << rows(QStringLiteral("SELECT id_atl, mejor_marca FROM %1").arg(table));
        return all;
    }
    // `w` on `t`'s seniors' men's `event` (under `timing` when given), nobody entered yet,
    // shown and active, Perez Juan chosen from the search and the focus in the seed box.
    void openForPerez(FormIns& w, const tournaments::Tournament& t, const QString& event,
                      const QString& timing = {})
    {
        for (const QString& table : entries::athleteEntryTables())
            exec(QStringLiteral("DELETE FROM %1").arg(table));
        messages.clear();
        w.load(t);
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, "M");
        choose(w.List_pru, event);
        ASSERT_EQ(w.List_pru->currentText(), event);
        if (!timing.isEmpty())
            choose(w.List_Crono, timing);
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        searchFor(w, "pere");
        emit w.TxtNom->activated(0);
        w.TxTMej->setFocus();
    }
    // Keys typed into the seed box, which show `shown`: "Inscribir" refuses them telling
    // `notice`, nothing entered, the box keeping its text with the focus.
    void refusedSeed(FormIns& w, const char* keys, const QString& shown, const QString& notice)
    {
        w.TxTMej->selectAll();
        QTest::keyClicks(w.TxTMej, keys);
        ASSERT_EQ(w.TxTMej->text(), shown);
        answerNext();
        w.cmd_inscribir_boton->click();
        EXPECT_EQ(messages, QStringList{notice});
        EXPECT_EQ(enteredSeeds(), QStringList{});
        EXPECT_TRUE(QTest::qWaitFor([&w] { return w.TxTMej->hasFocus(); }));
        EXPECT_EQ(w.TxTMej->text(), shown);
        messages.clear();
    }
    // Keys typed into the seed box, which show `box`: "Inscribir" enters Perez Juan with the
    // seed `entered`, telling nothing.
    void enteredSeed(FormIns& w, const char* keys, const QString& box, const QString& entered)
    {
        w.TxTMej->selectAll();
        QTest::keyClicks(w.TxTMej, keys);
        ASSERT_EQ(w.TxTMej->text(), box);
        w.cmd_inscribir_boton->click();
        EXPECT_EQ(enteredSeeds(), QStringList{QStringLiteral("URU-1|") + entered});
        EXPECT_EQ(messages, QStringList{});
    }
    void openMen100(FormIns& w)
    {
        w.load(copa());
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, "M");
        choose(w.List_pru, "100");
    }
};

} // namespace

TEST_F(AthleteRow, SearchListsNamesBeginningWithTheTextInAnyCaseQuotesIncluded)
{
    person("URU-1", "O'Brien Ana", "URU");
    person("URU-2", "o'brien beto", "URU");
    person("URU-3", "OBrien Carlos", "URU");
    person("URU-4", "Dario O'Brien", "URU");
    person("URU-5", "O'Brien Sinpais", "");
    person("URU-6", "O'Brien Nulo", QVariant());
    person("URU-7", QString::fromUtf8("Ñandú Pedro"), "URU");
    FormIns w;
    openMen100(w);

    QTest::keyClicks(w.TxtNomBus, "o'BR");
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.nameSearchPending(); }, 10000));
    EXPECT_EQ(listed(w), (QStringList{"O'Brien Ana", "o'brien beto"}));
    EXPECT_EQ(listed(w, Qt::UserRole), (QStringList{"URU-1", "URU-2"}));
    EXPECT_EQ(w.TxtNom->currentText(), "") << "the user chooses: nothing is taken yet";

    emit w.TxtNom->activated(0);
    EXPECT_EQ(w.TxtClave->text(), "URU-1");
    QTest::keyClick(w.TxtNomBus, Qt::Key_Backspace);
    QTest::keyClick(w.TxtNomBus, Qt::Key_Backspace);
    EXPECT_EQ(w.TxtClave->text(), "") << "too short: the boxes are emptied";
    EXPECT_EQ(listed(w).size(), 2) << "the names found stay listed";

    searchFor(w, QString::fromUtf8("ñANDú"));
    EXPECT_EQ(listed(w), QStringList{QString::fromUtf8("Ñandú Pedro")});
    searchFor(w, "zzzz");
    EXPECT_EQ(listed(w), QStringList{});
}

TEST_F(AthleteRow, AKeyboardWithoutTheEnyeFindsItsNamesAndNobodyFoundIsNobodyToEnter)
{
    person("URU-1", QString::fromUtf8("Núñez Rosa"), "URU");
    person("URU-2", QString::fromUtf8("Peña Luis"), "URU");
    person("URU-3", "Nunes Ada", "URU");
    FormIns w;
    openMen100(w);
    const struct {
        const char* typed;
        QStringList found;
    } searches[] = {
        {"nune", {"Nunes Ada", QString::fromUtf8("Núñez Rosa")}},
        {"NUÑE", {"Nunes Ada", QString::fromUtf8("Núñez Rosa")}},
        {"pena", {QString::fromUtf8("Peña Luis")}},
    };
    for (const auto& s : searches) {
        w.TxtNomBus->clear();
        QTest::keyClicks(w.TxtNomBus, QString::fromUtf8(s.typed));
        ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.nameSearchPending(); }, 10000));
        EXPECT_EQ(listed(w), s.found) << s.typed;
    }

    // Nobody found: "Inscribir" says that no athlete is chosen, not that his sex is wrong.
    w.TxtNomBus->clear();
    QTest::keyClicks(w.TxtNomBus, "zzzz");
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.nameSearchPending(); }, 10000));
    ASSERT_EQ(listed(w), QStringList{});
    w.TxTMej->setText("10.50");
    answerNext();
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages,
              QStringList{shown("No ha seleccionado ningún atleta para Inscribir a la prueba")});
    EXPECT_EQ(rows("SELECT count(*) FROM velocidad_medio_fondo_fondo_tor_atl"), QStringList{"0"});
}

TEST_F(AthleteRow, ChoosingANameFillsTheBoxesOfThatVeryAthlete)
{
    person("URU-1", "Perez Juan", "URU", "1990", "UNO");
    person("URU-2", "Perez Juan", "URU", "90", "DOS");
    const QString k100 = T + "-Mayores-M-100-Electronico-Final_A";
    event("velocidad_medio_fondo_fondo", k100, "100");
    entry("velocidad_medio_fondo_fondo_tor_atl", k100, "URU-2", "10.90", "44");
    FormIns w;
    openMen100(w);
    searchFor(w, "pere");
    ASSERT_EQ(listed(w, Qt::UserRole), (QStringList{"URU-1", "URU-2"}));

    emit w.TxtNom->activated(1);
    EXPECT_EQ((QStringList{w.TxtClave->text(), w.TxtClub->text(), w.fechanac->text(),
                           w.Edad->text(), w.LSexo->text(), w.TxtNum->text()}),
              (QStringList{"URU-2", "DOS", "5/11/90", "", "M", "44"}))
        << "a two-digit year gives no age";
    emit w.TxtNom->activated(0);
    EXPECT_EQ(
        (QStringList{w.TxtClave->text(), w.TxtClub->text(), w.Edad->text(), w.TxtNum->text()}),
        (QStringList{"URU-1", "UNO", "36", ""}));

    exec("DELETE FROM atleta WHERE id_atl = 'URU-2'");
    emit w.TxtNom->activated(1);
    EXPECT_EQ((QStringList{w.TxtClave->text(), w.TxtClub->text(), w.LSexo->text(),
                           w.TxtNom->currentText()}),
              QStringList(4))
        << "gone meanwhile: the boxes are emptied";
}

TEST_F(AthleteRow, TheLicenceServiceDecidesWhichArgentiniansAreListed)
{
    person("ARG-11", "Gomez Ana", "ARG");
    person("URU-12", "Gomez Berta", "URU");
    person("ARG-13", "Gomez Carla", "ARG");
    person("ARG-14", "Gomez Dora", "ARG");
    person("arg-15", "Gomez Eva", "arg"); // only "ARG" is checked
    LocalHttpServer service([](const QByteArray& target) {
        QThread::msleep(target.contains("dni=11") ? 150 : 0); // answers come late
        return LocalHttpServer::Reply{200, target.contains("dni=13") ? "falla|Licencia vencida"
                                                                     : QByteArray("ok")};
    });
    shell::FormMenWindow men;
    men.load();
    FormIns w;
    openMen100(w);

    // Without an address the gate is off: everyone, and one word that nobody was checked.
    searchFor(w, "gomez");
    EXPECT_EQ(listed(w),
              (QStringList{"Gomez Ana", "Gomez Berta", "Gomez Carla", "Gomez Dora", "Gomez Eva"}));
    EXPECT_EQ(men.men2(), shell::titleCase(athletes::kNotChecked));
    EXPECT_TRUE(service.targets().isEmpty());

    shell::setSetting("licencias/url", service.baseUrl());
    searchFor(w, "gomez");
    EXPECT_EQ(listed(w), (QStringList{"Gomez Ana", "Gomez Berta", "Gomez Dora", "Gomez Eva"}))
        << "each in its place in name order, whenever its answer came";
    EXPECT_EQ(men.men2(), "Licencia Vencida");
    EXPECT_EQ(service.targets().size(), 3) << "one question per athlete of the search";
    EXPECT_TRUE(service.targets()[0].contains("dni=11"));

    shell::setSetting("licencias/url",
                      QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort()));
    searchFor(w, "gomez");
    EXPECT_EQ(listed(w), (QStringList{"Gomez Berta", "Gomez Eva"}));
    EXPECT_EQ(men.men2(), shell::titleCase(athletes::kNoConnection));
}

TEST_F(AthleteRow, ANewSearchDropsTheQuestionsOfTheOneBefore)
{
    person("ARG-21", "Lopez Ana", "ARG");
    person("ARG-22", "Luna Beto", "ARG");
    LocalHttpServer service([](const QByteArray& target) {
        QThread::msleep(target.contains("dni=21") ? 400 : 0);
        return LocalHttpServer::Reply{200, "ok"};
    });
    shell::setSetting("licencias/url", service.baseUrl());
    FormIns w;
    openMen100(w);
    QTest::keyClicks(w.TxtNomBus, "lope");
    ASSERT_TRUE(QTest::qWaitFor([&service] { return !service.targets().isEmpty(); }, 5000));
    searchFor(w, "luna");
    QTest::qWait(600); // the first answer has come by now, and is dropped
    EXPECT_EQ(listed(w), QStringList{"Luna Beto"});
}

TEST_F(AthleteRow, BoxesKeepTheirRulesAndInscribirEntersTheAthlete)
{
    person("URU-1", "Perez Juan", "URU");
    FormIns w;
    openMen100(w);
    searchFor(w, "pere");
    emit w.TxtNom->activated(0);
    w.TxtClub->setText("rio-2");
    leave(w.TxtClub);
    EXPECT_EQ(w.TxtClub->text(), "RIO-2");
    w.TxtNum->setText("7");
    w.TxTMej->setText("10.5"); // a hand time for an electronic event
    leave(w.TxTMej);
    EXPECT_EQ(w.TxTMej->text(), "10.74");

    w.cmd_inscribir_boton->click();
    EXPECT_EQ(rows("SELECT id_atl, numero, mejor_marca, Club, asociacion FROM "
                   "velocidad_medio_fondo_fondo_tor_atl"),
              QStringList{"URU-1|7|10.74|RIO-2|ASO"});
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 1) << "the grid shows the entry";

    // Refusals come through the message window and write nothing.
    w.TxtClave->clear();
    answerNext();
    w.CmdAgr->trigger();
    EXPECT_EQ(messages,
              QStringList{shown("No ha seleccionado ningún atleta para Inscribir a la prueba")});
}

// A 400 m seed typed as the clock shows it, "48.90", gets the mask's point after its first
// digit ("4.8.90", 4 min 8.90 s): "Inscribir" refuses it naming the format, nothing entered,
// the box keeping what was typed with the focus; "0.48.90" is entered.
TEST_F(AthleteRow, ASeedTypedWithAShortFieldBetweenTwoPointsIsRefused)
{
    person("URU-1", "Perez Juan", "URU");
    FormIns w;
    w.load(copa());
    choose(w.list_Cat, "Mayores");
    choose(w.list_sex, "M");
    choose(w.List_pru, "400");
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    searchFor(w, "pere");
    emit w.TxtNom->activated(0);
    ASSERT_EQ(w.TxTMej->text(), "9.99.99");
    w.TxTMej->setFocus();
    w.TxTMej->selectAll();
    QTest::keyClicks(w.TxTMej, "48.90");
    ASSERT_EQ(w.TxTMej->text(), "4.8.90");
    answerNext();
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages, QStringList{shown("La marca 4.8.90 no corresponde al formato 9.99.99: cada "
                                          "campo entre dos puntos lleva todas sus cifras")});
    EXPECT_EQ(rows("SELECT count(*) FROM velocidad_medio_fondo_fondo_tor_atl"), QStringList{"0"});
    EXPECT_TRUE(QTest::qWaitFor([&w] { return w.TxTMej->hasFocus(); }));
    EXPECT_EQ(w.TxTMej->text(), "4.8.90");
    w.TxTMej->selectAll();
    QTest::keyClicks(w.TxTMej, "04890");
    ASSERT_EQ(w.TxTMej->text(), "0.48.90");
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(rows("SELECT id_atl, mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl"),
              QStringList{"URU-1|0.48.90"});
    EXPECT_EQ(messages.size(), 1);
}

// Team codes are stored as long as the register's: the boxes take an athlete's, or a
// relay team's last member's, whole, and the entry gets them as he carries them; typing
// stops at the boxes' own limits.
TEST_F(AthleteRow, TheEntryGetsTheAthletesTeamCodesWhole)
{
    const QStringList codes{"CLUBROSARIO", "ATLBA0012", "FEDSANTA", "ARGENTINA"};
    for (const char* key : {"ARG-1", "ARG-2", "ARG-3", "ARG-4"})
        exec("INSERT INTO atleta (id_atl, nombre, sexo, \"Año\", Club, asociacion, "
             "federacionpro, federacionnac) VALUES (?, ?, 'M', '1990', ?, ?, ?, ?)",
             QVariantList{key, QString("Atleta %1").arg(key)} +
                 QVariantList(codes.begin(), codes.end()));
    const auto picked = [](const char* key) {
        athletes::PickedAthlete a;
        a.key = key;
        a.name = QString("Atleta %1").arg(key);
        a.year = "1990";
        a.sex = "M";
        a.club = "CLUBROSARIO";
        a.asociacion = "ATLBA0012";
        a.federacionpro = "FEDSANTA";
        a.federacionnac = "ARGENTINA";
        return a;
    };
    FormIns w;
    openMen100(w);
    w.entryPickerCaller().athleteChosen(picked("ARG-1"));
    const QList<QLineEdit*> boxes{w.TxtClub, w.TxtAso, w.TxtFedPro, w.TxtFedNac};
    QStringList shown;
    for (QLineEdit* box : boxes) {
        leave(box); // leaving a box puts its text in capitals, whole
        shown << box->text();
    }
    EXPECT_EQ(shown, codes);
    w.TxTMej->setText("10.52");
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(rows("SELECT Club, asociacion, federacionpro, federacionnac FROM "
                   "velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = 'ARG-1'"),
              QStringList{codes.join(u'|')});

    // A relay team takes the codes of its last member.
    choose(w.List_pru, "Posta 4x100");
    athletes::PickedTeam team;
    team.size = 4;
    team.names = "/Atleta ARG-1/Atleta ARG-2/Atleta ARG-3/Atleta ARG-4";
    for (int i = 0; i < 4; ++i) {
        team.members[size_t(i)] = QString("ARG-%1").arg(i + 1);
        shell::FormMen().Clave[i + 1] = team.members[size_t(i)];
    }
    team.last = picked("ARG-4");
    w.entryPickerCaller().teamComposed(team);
    w.TxTMej->setText("41.20");
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(rows("SELECT id_atl_4, Club, asociacion, federacionpro, federacionnac FROM "
                   "posta_tor_atl"),
              QStringList{"ARG-4|" + codes.join(u'|')});

    // Typed into an empty box, each stops at its limit.
    for (QLineEdit* box : boxes) {
        box->setText(QString());
        QTest::keyClicks(box, "ABCDEFGHIJ");
        EXPECT_EQ(box->text(), "ABCDEFG") << box->objectName().toStdString();
    }
}

TEST_F(AthleteRow, TheDistanceBoxWritesTheEventRowAndTheTitle)
{
    signin::recordSignedIn("admin", "Administrador"); // the plain "Marcha" is theirs
    FormIns w;
    w.load(copa());
    choose(w.list_Cat, "Mayores");
    choose(w.list_sex, "M");
    choose(w.List_pru, "Marcha");
    const QString key = w.ClavePru + "-Final_A";
    w.show();
    ASSERT_TRUE(w.TxtDis->isVisible());

    QTest::keyClicks(w.TxtDis, "5a0k0");
    EXPECT_EQ(w.TxtDis->text(), "500") << "digits only";
    leave(w.TxtDis);
    EXPECT_EQ(value("SELECT count(*) FROM Marcha").toInt(), 0) << "no event row: nothing written";

    event("Marcha", key, "Marcha");
    choose(w.List_P_C, "C");
    leave(w.TxtDis);
    EXPECT_EQ(rows("SELECT distancia, pista_calle FROM Marcha"), QStringList{"500|C"});
    EXPECT_EQ(w.TitIns->text(), " Mayores-M-Marcha-500");

    w.TxtDis->clear();
    answerNext();
    leave(w.TxtDis);
    EXPECT_EQ(messages, QStringList{shown("Debe ingresar una distancia")});
    EXPECT_EQ(rows("SELECT distancia FROM Marcha"), QStringList{"500"});
}

TEST_F(AthleteRow, DuringAPhotoFinishImportTheBibMustBeAnEntryOfTheEvent)
{
    const QString k100 = T + "-Mayores-M-100-Electronico-Final_A";
    event("velocidad_medio_fondo_fondo", k100, "100");
    athlete("P1", "Pablo Diaz", "1990");
    athlete("P2", "Bruno Sosa", "1990");
    entry("velocidad_medio_fondo_fondo_tor_atl", k100, "P1", "10.50", "9");
    entry("velocidad_medio_fondo_fondo_tor_atl", k100, "P2", "10.40", "12");
    FormIns w;
    openMen100(w);
    w.TxtNum->setText("77");
    leave(w.TxtNum); // no import: nothing to check

    bool importing = true;
    ResultsLink link;
    link.photoFinishImporting = [&importing] { return importing; };
    registerResultsLink(link);
    w.TxtNum->setText("9");
    leave(w.TxtNum);
    EXPECT_EQ(w.Datos->recordset().value(u"id_atl").toString(), "P1") << "its entry is shown";

    w.TxtNum->setText("77");
    w.TxtNum->setToolTip("Juan Gomez");
    answerNext();
    leave(w.TxtNum);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith("77(1)/ Juan Gomez(2)")) << messages[0].toStdString();
    EXPECT_EQ(w.Datos->recordset().value(u"id_atl").toString(), "P1") << "the grid stays";
}
// A seed typed into the box is judged as a typed mark. A 1500 m seed typed without its
// hundredths, "435", is "4.35." in the box's mask: a last field left empty, no time at all;
// a hand-timed "2 kms Marathon" seed of 6:30 typed 0 6 3 0, as a time under the hour would
// be typed in a race of two-digit minutes, is "0.63.0": 63 minutes. "Inscribir" refuses
// either naming the format, nothing entered, the box keeping what was typed with the focus;
// typed with every field ("43500", "00630") the seed is entered and read as that time. A
// whole field the mask shows with its point ("10." in a 100 m, "6." in a long jump) is
// entered as that field.
TEST_F(AthleteRow, ASeedTypedWithoutItsLastFieldIsRefused)
{
    const QString lacking = "La marca %1 no corresponde al formato %2: escriba todos sus campos "
                            "y también los ceros";
    const struct {
        const char *event, *timing;
        const char *keys, *shown; // refused (nothing: no refusal tried)
        const QString* notice;
        const char* format;
        const char *keysWhole, *box, *entered; // entered
        double value;
    } cases[] = {
        {"1500", "Electronico", "435", "4.35.", &lacking, "9.99.99", "43500", "4.35.00", "4.35.00",
         275},
        {"2 kms Marathon", "Manual", "0630", "0.63.0", &kHoursShape, "9.99.99", "00630", "0.06.30",
         "0.06.30", 390},
        {"100", "Electronico", nullptr, nullptr, nullptr, nullptr, "10", "10.", "10", 10},
        {"Largo", "", nullptr, nullptr, nullptr, nullptr, "6", "6.", "6", 6},
    };
    person("URU-1", "Perez Juan", "URU");
    tournaments::Tournament t = copa();
    t.otr = true; // the marathon distances are listed
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        FormIns w;
        openForPerez(w, t, c.event, c.timing);
        if (c.keys) {
            // A marathon's words name its top as well.
            QStringList values{c.shown, c.format};
            if (c.notice == &kHoursShape)
                values << "99:59:59";
            refusedSeed(w, c.keys, c.shown, shell::messageText(*c.notice, values));
        }
        enteredSeed(w, c.keysWhole, c.box, c.entered);
        EXPECT_EQ(platform::seedMarkReader(c.event).value(QString::fromLatin1(c.entered)), c.value);
    }
}

// The seed box of a race whose times pass its format's top has no mask: it starts from its
// text ("99.99", "9.99.99") and types as the grids' cells do, a fifth key in a 10 km road
// race or a 15 km mountain race (no row of the box's table) making the clock's hours, a
// sixth in a long trail ten hours and more. "Inscribir" stores the time in the shape every
// reader reads; a time of no shape of the race is refused naming it, nothing entered.
TEST_F(AthleteRow, ASeedPastTheTopOfARaceReadInWholeSecondsIsTypedInTheBox)
{
    const struct {
        const char *event, *keys, *shown;
        const char* entered; // nothing: refused
        double value;
    } cases[] = {
        {"10 kms Marathon", "14510", "1.45.10", "105.10", 6310},
        {"10 kms Marathon", "105.10", "105.10", "105.10", 6310},
        {"10 kms Marathon", "4530", "45.30", "45.30", 2730},
        {"10 kms Marathon", "453", "45.3", nullptr, 0},
        {"Carrera Montaña 15 km", "10230", "1.02.30", "62.30", 3750},
        {"Long trail", "103000", "10.30.00", "10.30.00", 37800},
        {"Long trail", "10.30.00", "10.30.00", "10.30.00", 37800},
        {"Long trail", "1030000", "103.00.00", nullptr, 0},
    };
    person("URU-1", "Perez Juan", "URU");
    signin::recordSignedIn("admin", "Administrador"); // the 15 km mountain race is theirs
    tournaments::Tournament t = copa();
    t.otr = true; // the marathon distances are listed
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        SCOPED_TRACE(event.toStdString() + " " + c.keys);
        FormIns w;
        openForPerez(w, t, event);
        EXPECT_EQ(w.TxTMej->inputMask(), "");
        EXPECT_EQ(w.TxTMej->text(), platform::pastTheTopFormat(event));
        w.TxTMej->selectAll();
        QTest::keyClicks(w.TxTMej, c.keys);
        ASSERT_EQ(w.TxTMej->text(), c.shown);
        if (!c.entered)
            answerNext();
        w.cmd_inscribir_boton->click();
        if (!c.entered) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(": Escriba")) << messages[0].toStdString();
            EXPECT_EQ(enteredSeeds(), QStringList{});
            EXPECT_EQ(w.TxTMej->text(), c.shown);
            continue;
        }
        EXPECT_EQ(messages, QStringList{});
        EXPECT_EQ(enteredSeeds(), QStringList{QStringLiteral("URU-1|") + c.entered});
        EXPECT_EQ(platform::seedMarkReader(event).value(QString::fromLatin1(c.entered)), c.value);
    }
}

// Real keys into the seed box at "Inscribir": a key past the full box is taken (past its
// mask, where it has one) and "Inscribir" refuses the text naming the shape, nothing entered,
// never a time short of the key; keys laid to 84 minutes in a 3000 m (one short or filling the
// box) are told the zero they left out, while typed with its points the same time is entered;
// a road race of hours has no mask and types as the grids do ("1.05.355" refused), its keys
// without their first zero told it. The text the words propose, typed, is entered.
TEST_F(AthleteRow, AKeyPastAFullSeedBoxIsToldAndNeverDropped)
{
    const struct {
        const char *event, *timing;
        const char *keys, *shown; // refused (nothing: no refusal tried)
        const QString* notice;
        QStringList values;
        const char *keysWhole, *box, *entered; // entered
    } cases[] = {
        {"1500", "Electronico", "034512", "0.34.512", &kMinutesHundredthsShape,
         {"0.34.512", "9.99.99"}, "34512", "3.45.12", "3.45.12"},
        {"400", "Manual", "04053", "0.40.53", &kHandTimedFourHundredShape,
         QStringList{"0.40.53", "9.99.9"} + kHandTimedFourHundredItems, "0405", "0.40.5", "0.40.5"},
        {"Marcha 20 Km", "Manual", "0125304", "0.12.53.04", &kWalkTenthsShape,
         {"0.12.53.04", "9.99.99.9"}, "125304", "1.25.30.4", "1.25.30.4"},
        {"Ruta 21K", "Manual", "1.05.355", "1.05.355", &kRoadHoursShape, {"1.05.355", "99.99.99"},
         "010535", "01.05.35", "01.05.35"},
        {"Ruta 21K", "Manual", "0105355", "01.05.355", &kRoadHoursShape,
         {"01.05.355", "99.99.99"}, "01.05.35", "01.05.35", "01.05.35"},
        {"Ruta 10K", "Electronico", "05809", "05.80.9", &kLeadingZero,
         {"05.80.9", "99.99.99", "00.58.09"}, "005809", "00.58.09", "00.58.09"},
        {"3000", "Electronico", "84532", "84.53.2", &kZeroLeftOutOrPoints,
         {"84.53.2", "99.99.99", "08.45.32", "8:45.32", "84.53.20", "84:53.20"}, "084532",
         "08.45.32", "08.45.32"},
        // The mask shows its point after the keys.
        {"3000", "Manual", "8453", "84.53.", &kZeroLeftOutOrPointsTenths,
         {"84.53.", "99.99.9", "08.45.3", "8:45.3", "84.53.0", "84:53.0"}, "08453", "08.45.3",
         "08.45.3"},
        // Every key of the box, laid to 30 minutes or more: the watch's last digit read up.
        {"3000", "Electronico", "845320", "84.53.20", &kZeroLeftOutOrPoints,
         {"84.53.20", "99.99.99", "08.45.32", "8:45.32", "84.53.20", "84:53.20"}, "084532",
         "08.45.32", "08.45.32"},
        {"3000", "Manual", "84532", "84.53.2", &kZeroLeftOutOrPointsTenths,
         {"84.53.2", "99.99.9", "08.45.4", "8:45.4", "84.53.2", "84:53.2"}, "08454", "08.45.4",
         "08.45.4"},
        // A masters' 3000 m of an hour and more, typed with its points.
        {"3000", "Electronico", nullptr, nullptr, nullptr, {}, "84.53.20", "84.53.20", "84.53.20"},
        {"3000", "Manual", nullptr, nullptr, nullptr, {}, "84.53.2", "84.53.2", "84.53.2"},
    };
    person("URU-1", "Perez Juan", "URU");
    signin::recordSignedIn("admin", "Administrador"); // the road races of hours are theirs
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        SCOPED_TRACE(std::string(c.event) + " " + c.timing + " " + (c.keys ? c.keys : c.keysWhole));
        FormIns w;
        openForPerez(w, copa(), event, c.timing);
        // The races read in whole seconds type as the grids do, with no mask.
        EXPECT_EQ(w.TxTMej->inputMask().isEmpty(), platform::wholeSecondTimes(event));
        if (c.keys)
            refusedSeed(w, c.keys, c.shown, shell::messageText(*c.notice, c.values));
        enteredSeed(w, c.keysWhole, c.box, c.entered);
    }
}

// Keys the masked seed box would drop, or that a hand-timed sprint's conversion would read
// as an electronic time, are judged as typed, at "Inscribir": "10.52" typed past the mask
// "##.#" of a hand-timed 100 m is refused with the shape's words as the grids refuse it (it
// entered 10.2, the conversion reading it as hundredths), and so are "10.5." and "99.99"; a
// key after the last place of a box whose earlier place was left blank is taken past the
// mask ("9.855" was entered 9.85). Leaving the box tells nothing and changes nothing. A seed
// within its mask is converted as always: "10.5" in an electronic 100 m is 10.74.
TEST_F(AthleteRow, ASeedTypedPastItsMaskIsJudgedAsTypedBeforeAnyConversion)
{
    const struct {
        const char *event, *timing, *keys, *shown;
        const QString* notice; // nothing: entered as `entered`
        QStringList values;
        const char* entered;
    } cases[] = {
        {"100", "Manual", "1052", "10.52", &kSecondsTenthsShape, {"10.52", "99.9"}, nullptr},
        {"100", "Manual", "105.", "10.5.", &kSecondsTenthsShape, {"10.5.", "99.9"}, nullptr},
        {"100", "Manual", "9999", "99.99", &kSecondsTenthsShape, {"99.99", "99.9"}, nullptr},
        {"200", "Manual", "2124", "21.24", &kSecondsTenthsShape, {"21.24", "99.9"}, nullptr},
        {"100", "Manual", "105", "10.5", nullptr, {}, "10.5"},
        {"100", "Electronico", "105", "10.5", nullptr, {}, "10.74"},
        // A blank place before the key.
        {"100", "Electronico", "9.855", "9.855", nullptr, {}, "9.855"},
        {"100", "Manual", "9.98", "9.98", nullptr, {}, "9.98"},
        {"5000", "Electronico", "9.45.321", "9.45.321", nullptr, {}, "9.45.321"},
    };
    person("URU-1", "Perez Juan", "URU");
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        SCOPED_TRACE(std::string(c.event) + " " + c.timing + " " + c.keys);
        FormIns w;
        openForPerez(w, copa(), event, c.timing);
        ASSERT_FALSE(w.TxTMej->inputMask().isEmpty());
        w.TxTMej->selectAll();
        QTest::keyClicks(w.TxTMej, c.keys);
        ASSERT_EQ(w.TxTMej->text(), c.shown);
        leave(w.TxTMej);
        EXPECT_EQ(messages, QStringList{}) << "nothing told on leaving";
        if (c.notice) {
            EXPECT_EQ(w.TxTMej->text(), c.shown) << "not converted on leaving";
            answerNext();
        }
        w.cmd_inscribir_boton->click();
        if (c.notice) {
            EXPECT_EQ(messages, QStringList{shell::messageText(*c.notice, c.values)});
            EXPECT_EQ(enteredSeeds(), QStringList{});
            EXPECT_EQ(w.TxTMej->text(), c.shown);
        } else {
            EXPECT_EQ(messages, QStringList{});
            EXPECT_EQ(enteredSeeds(), QStringList{QStringLiteral("URU-1|") + c.entered});
        }
    }
}
