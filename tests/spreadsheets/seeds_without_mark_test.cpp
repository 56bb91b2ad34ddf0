// An athlete without a mark is entered with the text the seed-mark box shows for his event
// and timing: "Inscribir" takes it, and the grid, "Asignar Numeros", the heat seeding and
// the event's sheet put him after every athlete with a seed. A box emptied by hand is no
// mark given. Workbooks: rows with an empty seed cell enter as the box proposes, the
// photo-finish program's road times enter as they stand, and the entries workbook the
// program writes of such seeds, and of team codes longer than the boxes take typed, is
// received whole.
#include "ImportFixture.h"

#include "entries/BibNumbers.h"
#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "entries/MarkMask.h"
#include "heats/Entrants.h"
#include "heats/Seeding.h"
#include "photofinish/EventFiles.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/SeedBox.h"
#include "shell/FormMenState.h"
#include "signin/SignedIn.h"
#include "support/SheetNames.h"
#include "support/WindowLists.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace spreadsheets_test;
using entries::FormIns;
using testing_support::choose;

namespace {

// The three runners of every case: R1 has no mark, R2 and R3 are seeded, R2 the better.
const char* const kRunners[] = {"R1", "R2", "R3"};

class SeedsWithoutMark : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        signin::recordSignedIn("ADMINISTRADOR", "Administrador"); // every event listed
        for (const char* key : kRunners)
            runner(key, "M", "2013", QString(key).mid(1));
    }

    // A registered athlete "Runner <key>" with his document.
    static void runner(const QString& key, const QString& sex, const QString& year,
                       const QString& document)
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\", Num_dni, pais, "
             "federacionnac) VALUES (?, ?, ?, '01', '02', ?, ?, 'ARG', 'ARG')",
             {key, QStringLiteral("Runner %1").arg(key), sex, year, document});
    }

    // The seniors and U14 of a tournament whose road races are listed too.
    static tournaments::Tournament roadAndTrack()
    {
        tournaments::Tournament t = meeting();
        t.otr = true;
        return t;
    }

    static void clearEntries()
    {
        for (const QString& table : entries::athleteEntryTables())
            exec(QStringLiteral("DELETE FROM %1").arg(table));
        exec("DELETE FROM posta_tor_atl");
        exec("UPDATE torneo SET Prueba_del_Torneo = 'PRUEBAS DEL TORNEO \r\n'");
    }

    // The relay team `name` of four members keyed `member` and 1 to 4 composed for the
    // entry, as the athletes window hands it over.
    static void composeTeam(FormIns& w, const QString& name, const QString& member)
    {
        athletes::PickedTeam team;
        team.size = 4;
        team.names = name;
        for (int i = 0; i < 4; ++i) {
            team.members[size_t(i)] = member + QString::number(i + 1);
            shell::FormMen().Clave[i + 1] = team.members[size_t(i)];
        }
        w.entryPickerCaller().teamComposed(team);
    }

    // The athlete picked for the entry, as the athletes window hands him over.
    static void pick(FormIns& w, const QString& key)
    {
        w.entryPickerCaller().athleteChosen(*entries::storedAthlete(key));
    }

    static QStringList column(const platform::Recordset& rows, const char* field)
    {
        QStringList values;
        for (int r = 0; r < rows.RecordCount(); ++r)
            values << rows.valueAt(r, rows.fieldIndex(QString::fromLatin1(field))).toString();
        return values;
    }

    // The bibs "Asignar Numeros" gives `athletes` in the entry table `table`.
    static QStringList bibsGiven(const tournaments::Tournament& t, const QString& table,
                                 const QStringList& athletes)
    {
        entries::BibLoadOptions options;
        options.profile = "Administrador";
        EXPECT_TRUE(entries::loadBibNumbers(t, options).ok);
        QStringList bibs;
        for (const QString& athlete : athletes)
            bibs << value(QStringLiteral("SELECT numero FROM %1 WHERE id_atl = ? AND id_tor = ? "
                                         "ORDER BY rowid LIMIT 1")
                              .arg(table),
                          {athlete, T})
                        .toString();
        return bibs;
    }

    // The entrants of the round `key` of the window's event, by key, in the order the heats'
    // `rule` seeds them.
    static QStringList heatSeeding(const FormIns& w, const QString& eventType, const QString& key,
                                   heats::SeedingRule rule)
    {
        heats::HeatEvent heat;
        heat.selection = w.selection();
        heat.eventType = eventType;
        const QString round = key.section(u'-', -1);
        const auto entrants = heats::heatEntrants(heat, round);
        EXPECT_TRUE(entrants);
        if (!entrants)
            return {};
        auto reader = heats::roundSeedReader(heat, round, *entrants);
        EXPECT_TRUE(reader);
        if (!reader)
            return {};
        heats::SeedingOptions seeding;
        seeding.rule = rule;
        seeding.direction = heat.direction();
        seeding.reader = std::move(*reader);
        QStringList order;
        for (int i : heats::seedingOrder(*entrants, seeding))
            order << (*entrants)[size_t(i)].athleteKey;
        return order;
    }

    // The entrants of the event's sheet, by key, in the order they print.
    static QStringList sheetOrder(const QString& eventType, const QString& key)
    {
        static const QHash<QString, QString> commands{
            {entries::tipo::kVelocidad, "Dat_Vel_x_Tor_Pru"},
            {entries::tipo::kSalto, "Dat_Sal_x_Tor_Pru"},
            {entries::tipo::kLanzamiento, "Dat_Lan_x_Tor_Pru"},
            {entries::tipo::kMarcha, "Dat_Mar_x_Tor_Pru"},
            {entries::tipo::kCombinada, "Dat_Com_x_Tor_Pru"},
            {entries::tipo::kMarathon, "Dat_Mara_x_Tor_Pru"},
            {entries::tipo::kCampoATraves, "Dat_Cro_Cou_x_Tor_Pru"}};
        QStringList names;
        for (const QString& name : testing_support::sheetNames(commands.value(eventType), key))
            names << name.mid(7);
        return names;
    }
};

} // namespace

// Per row of the seed box's table, under both timings where the row has two: R2 and R3
// entered with typed seeds, then R1 picked: the box shows its starting text, which
// "Inscribir" stores as it stands, and every later step puts him after them.
TEST_F(SeedsWithoutMark, TheProposedTextIsEnteredAndComesAfterEverySeed)
{
    const struct {
        const char* category;
        const char* event;
        const char* seeds[2]; // R2's and R3's, under the electronic timing and the manual
        const char* manual[2];
    } cases[] = {
        {"Mayores", "100", {"10.40", "10.90"}, {"10.4", "10.9"}},
        {"Mayores", "10 kms Marathon", {"31.05", "33.40"}, {"31.05", "33.40"}},
        {"U14", "Pelota de Beisbol", {"45.50", "38.20"}, {"45.5", "38.2"}},
        {"Mayores", "400", {"0.47.90", "0.49.10"}, {"0.47.9", "0.49.1"}},
        {"Mayores", "15 kms Marathon", {"0.48.10", "0.52.30"}, {"0.48.10", "0.52.30"}},
        {"Mayores", "1500", {"3.45.10", "3.58.20"}, {"3.45.1", "3.58.2"}},
        {"Mayores", "Marathon", {"2.12.30", "2.20.10"}, {"2.12.30", "2.20.10"}},
        {"Mayores", "5000", {"14.05.30", "15.10.00"}, {"14.05.3", "15.10.0"}},
        {"Mayores", "Ruta 21K", {"01.05.30", "01.10.00"}, {"01.05.30", "01.10.00"}},
        {"Mayores", "Campo a Traves 10 Km", {"30.10.00", "32.00.00"}, {"30.10.00", "32.00.00"}},
        {"Mayores", "Marcha 20 Km", {"1.25.30.00", "1.30.00.00"}, {"1.25.30.0", "1.30.00.0"}},
        {"U14", "Campo a Traves 2 Km", {"6.45", "7.10"}, {"6.45", "7.10"}},
        {"Mayores", "Bala", {"17.20", "15.05"}, {}},
        {"Mayores", "Alto", {"2.10", "1.95"}, {}},
        {"Mayores", "Decathlon", {"7800", "6900"}, {}},
        {"U14", "1-Triathlon", {"1850", "1600"}, {}},
        {"Mayores", "1Hs en Pista", {"18.245", "17.100"}, {}},
    };
    const tournaments::Tournament t = roadAndTrack();
    for (const auto& c : cases) {
        for (const char* timing : {"Electronico", "Manual"}) {
            SCOPED_TRACE(std::string(c.event) + " " + timing);
            clearEntries();
            FormIns w;
            w.load(t);
            choose(w.list_Cat, c.category);
            choose(w.list_sex, "M");
            choose(w.List_pru, c.event);
            // An event without a timing list ("Pelota de Beisbol") has the manual pair.
            const bool timed = w.List_Crono->count() > 0;
            const bool manual = timed ? QByteArray(timing) == "Manual" : c.manual[0] != nullptr;
            if ((manual && !c.manual[0]) || (!timed && QByteArray(timing) == "Manual"))
                continue;
            if (timed)
                choose(w.List_Crono, timing);
            const QString fill = entries::Rut_Formato(c.event, w.List_Crono->currentText())->text;
            for (int i = 0; i < 2; ++i) {
                pick(w, kRunners[i + 1]);
                w.TxTMej->setText(manual ? c.manual[i] : c.seeds[i]);
                w.cmd_inscribir_boton->click();
            }
            pick(w, "R1");
            ASSERT_EQ(w.TxTMej->text(), fill);
            w.cmd_inscribir_boton->click();
            ASSERT_EQ(messages, QStringList{});

            const QString type = *entries::eventTypeOfName(c.event);
            const QString table = entries::tablesOfType(type).entries;
            EXPECT_EQ(rows(QStringLiteral("SELECT id_atl, mejor_marca FROM %1 WHERE id_tor = ? "
                                          "AND id_atl = 'R1'")
                               .arg(table),
                           {T}),
                      QStringList{"R1|" + fill});
            const QStringList order{"R2", "R3", "R1"};
            const bool higherIsBetter =
                entries::markDirection(c.event) == entries::MarkDirection::HigherIsBetter;
            EXPECT_EQ(column(w.Datos->recordset(), "id_atl"), order) << "the grid";

            // "Asignar Numeros" gives the numbers in the grid's order.
            EXPECT_EQ(bibsGiven(t, table, order), (QStringList{"1", "2", "3"})) << "the bibs";

            // The sheets list the seeds going up, whichever way the event's marks improve,
            // the unseeded at the weak end: first on a field or combined sheet.
            const QString key =
                value(QStringLiteral("SELECT id_pru FROM %1 WHERE id_atl = 'R1'").arg(table))
                    .toString();
            const bool fieldSheet = type == entries::tipo::kSalto ||
                                    type == entries::tipo::kLanzamiento ||
                                    type == entries::tipo::kCombinada;
            const QStringList ascending = fieldSheet       ? QStringList{"R1", "R3", "R2"}
                                          : higherIsBetter ? QStringList{"R3", "R2", "R1"}
                                                           : order;
            EXPECT_EQ(sheetOrder(type, key), ascending) << "the sheet";
            // A timed final seeded by the declared mark (a combined event has no heats).
            if (type == entries::tipo::kCombinada)
                continue;
            EXPECT_EQ(heatSeeding(w, type, key, heats::SeedingRule::TimedFinal), order)
                << "the heat seeding";
        }
    }
}

// A relay team without a mark: the 4x400's starting text is entered, and the team listed
// after one entered later with a seed.
TEST_F(SeedsWithoutMark, ARelayTeamWithoutAMarkIsEnteredAfterTheSeededTeams)
{
    FormIns w;
    w.load(roadAndTrack());
    choose(w.list_Cat, "Mayores");
    choose(w.list_sex, "M");
    choose(w.List_pru, "Posta 4x400");
    composeTeam(w, "/Sin marca", "N");
    ASSERT_EQ(w.TxTMej->text(), "9.99.99");
    w.cmd_inscribir_boton->click();
    composeTeam(w, "/Sembrado", "S");
    ASSERT_EQ(w.TxTMej->text(), "9.99.99");
    w.TxTMej->setText("3.15.40");
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(rows("SELECT Nombre, mejor_marca FROM posta_tor_atl ORDER BY rowid"),
              (QStringList{"/Sin marca|9.99.99", "/Sembrado|3.15.40"}));
    EXPECT_EQ(column(w.Datos->recordset(), "Nombre"), (QStringList{"/Sembrado", "/Sin marca"}));
}

// A masters' "Posta 4x1500": the box shows "99.99.99" (it showed the 1500 m's "9.99.99",
// where no time of the relay fits), keys 1 5 2 3 4 1 enter 15:23.41 and a team without a mark
// the new starting text. Teams entered before keep what they were: the former starting text
// is still no mark, a seed of the former shape ("9.58.30") keeps its value; the grid lists the
// seeds going up, then the teams without one.
TEST_F(SeedsWithoutMark, AMastersRelayOfFourTimes1500TypesItsSeedAndKeepsTheFormerNoMark)
{
    tournaments::Tournament t = roadAndTrack();
    t.wma = true;
    const auto open = [&t](FormIns& w) {
        w.load(t);
        choose(w.list_Cat, "35-39");
        choose(w.list_sex, "M");
        choose(w.List_pru, "Posta 4x1500");
        choose(w.List_Crono, "Electronico");
    };
    {
        // Entered by an earlier version, whose box held the 1500 m's text.
        FormIns before;
        open(before);
        for (const char* name : {"/Antes", "/Vieja sin marca"}) {
            composeTeam(before, name, QString(name).mid(1, 1));
            before.cmd_inscribir_boton->click();
        }
        exec("UPDATE posta_tor_atl SET mejor_marca = '9.58.30' WHERE Nombre = '/Antes'");
        exec("UPDATE posta_tor_atl SET mejor_marca = '9.99.99' WHERE Nombre = '/Vieja sin marca'");
    }
    FormIns w;
    open(w);
    composeTeam(w, "/Sin marca", "N");
    ASSERT_EQ(w.TxTMej->inputMask(), "##.##.##");
    ASSERT_EQ(w.TxTMej->text(), "99.99.99");
    w.cmd_inscribir_boton->click();
    composeTeam(w, "/Sembrado", "S");
    w.TxTMej->setFocus();
    w.TxTMej->selectAll();
    QTest::keyClicks(w.TxTMej, "152341");
    ASSERT_EQ(w.TxTMej->text(), "15.23.41");
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(rows("SELECT Nombre, mejor_marca FROM posta_tor_atl ORDER BY rowid"),
              (QStringList{"/Antes|9.58.30", "/Vieja sin marca|9.99.99", "/Sin marca|99.99.99",
                           "/Sembrado|15.23.41"}));
    EXPECT_EQ(column(w.Datos->recordset(), "Nombre"),
              (QStringList{"/Antes", "/Sembrado", "/Vieja sin marca", "/Sin marca"}));
}

// A masked box emptied by hand shows only its points: refused as an empty box is, with
// nothing written; a typed starting text is the athlete without a mark too.
TEST_F(SeedsWithoutMark, AnEmptiedBoxIsRefusedAndATypedStartingTextEntered)
{
    // A row of the box's table, and an event of none, whose box has its entry format's.
    const struct {
        const char* event;
        const char* table;
        const char* emptied;
        const char* fill;
    } cases[] = {
        {"1500", "velocidad_medio_fondo_fondo_tor_atl", "..", "9.99.99"},
        {"Marcha 50 km", "marcha_tor_atl", "...", "9.99.99.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        messages.clear();
        const QString entries = QStringLiteral("SELECT id_atl, mejor_marca FROM %1").arg(c.table);
        FormIns w;
        w.load(roadAndTrack());
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, "M");
        choose(w.List_pru, c.event);
        pick(w, "R1");
        w.TxTMej->clear();
        ASSERT_EQ(w.TxTMej->text(), c.emptied);
        w.cmd_inscribir_boton->click();
        EXPECT_EQ(messages, QStringList{shown("Debe ingresar la mejor Marca")});
        EXPECT_EQ(rows(entries), QStringList{});

        messages.clear();
        w.TxTMej->setText(c.fill);
        w.cmd_inscribir_boton->click();
        EXPECT_EQ(messages, QStringList{});
        EXPECT_EQ(rows(entries), QStringList{QStringLiteral("R1|") + c.fill});
    }
}

// "Recibir Inscripciones .XLS": rows without a seed enter with the box's starting text,
// the photo-finish program's road times (one group past the format) as they stand; the
// entries workbook "Crear .XLS de inscripciones" writes of them is received whole by
// another tournament, row 2 included.
TEST_F(SeedsWithoutMark, WorkbookSeedsEnterAndTheProgramsOwnWorkbookIsReceivedWhole)
{
    const auto row = [](const char* event, const char* runner, const char* seed) {
        return sheetRow("Mayores", "M", event, QStringLiteral("Runner %1").arg(runner),
                        QString(runner).mid(1), "2013", seed);
    };
    FormIns w;
    w.load(roadAndTrack());
    receive(w.CmdRecIns, workbook({
                             row("10 kms Marathon", "R1", ""),
                             row("10 kms Marathon", "R2", "31.05.12"),
                             row("10 kms Marathon", "R3", "105.10.46"), // past 99 minutes
                             row("1500", "R2", "3.45.10"),
                             row("1500", "R3", ""),
                             row("Marathon", "R3", "2.10.30.46"),
                             row("Ruta 21K", "R1", "01.05.30.12"),
                             row("Ruta 5K", "R2", "00.15.10.12"),
                             row("5 kms Marathon", "R3", "15.10.12"),
                         }));
    EXPECT_EQ(messages, QStringList{closing(9, 0)});
    const auto seeds = [](const QString& tournament) {
        QStringList all;
        for (const QString& table : entries::athleteEntryTables())
            all << rows(QStringLiteral("SELECT substr(id_pru, length(?) + 2), id_atl, "
                                       "mejor_marca FROM %1 WHERE id_tor = ? ORDER BY rowid")
                            .arg(table),
                        {tournament, tournament});
        all.sort(); // the workbook lists them by athlete
        return all;
    };
    const QStringList entered = seeds(T);
    EXPECT_EQ(entered, (QStringList{"Mayores-M-10 kms Marathon-Electronico-Final_A|R1|99.99",
                                    "Mayores-M-10 kms Marathon-Electronico-Final_A|R2|31.05.12",
                                    "Mayores-M-10 kms Marathon-Electronico-Final_A|R3|105.10.46",
                                    "Mayores-M-1500-Electronico-Final_A|R2|3.45.10",
                                    "Mayores-M-1500-Electronico-Final_A|R3|9.99.99",
                                    "Mayores-M-5 kms Marathon-Electronico-Final_A|R3|15.10.12",
                                    "Mayores-M-Marathon-Electronico-Final_A|R3|2.10.30.46",
                                    "Mayores-M-Ruta 21K-Electronico-Final_A|R1|01.05.30.12",
                                    "Mayores-M-Ruta 5K-Electronico-Final_A|R2|00.15.10.12"}));

    // The workbook writes the register's team codes, as long as it holds them.
    exec("UPDATE atleta SET Club = 'CLUBROSARIO', asociacion = 'ATLBA0012' WHERE id_atl = 'R1'");
    messages.clear();
    const QString exported = exportedEntries(w);
    FormIns other;
    other.load(trofeo(roadAndTrack()));
    acceptQuestions = true;
    receive(other.CmdRecIns, exported);
    EXPECT_EQ(questions.size(), 1) << "row 2 is an entry";
    questions.clear();
    EXPECT_EQ(messages.back(), closing(9, 0)) << messages.join('\n').toStdString();
    EXPECT_EQ(seeds(testing_support::T2), entered);
    EXPECT_EQ(rows("SELECT DISTINCT Club, asociacion FROM velocidad_medio_fondo_fondo_tor_atl "
                   "WHERE id_tor = ? AND id_atl = 'R1'",
                   {testing_support::T2}),
              QStringList{"CLUBROSARIO|ATLBA0012"});
}

namespace {

// Two seeds going from the better to the worse, by the text the box starts from.
QStringList seedsUnder(const QString& fill)
{
    static const QHash<QString, QStringList> seeds{
        {"9.99.99.99", {"1.35.10.00", "1.40.00.00"}},
        {"9.99.99.9", {"1.35.10.0", "1.40.00.0"}},
        {"99.99.99", {"00.18.30", "00.19.00"}},
        {"99.99.9", {"00.18.3", "00.19.0"}},
        {"9.99.99", {"0.06.45", "0.07.10"}},
        {"9.99.9", {"0.06.4", "0.07.1"}},
        {"99.99", {"50.10", "55.00"}},
        {"99.9", {"50.1", "55.0"}},
        {"9999", {"1850", "1600"}},
        {"99.999", {"18.245", "17.100"}},
    };
    return seeds.value(fill);
}

} // namespace

// An event of no row of the seed box's table gets its entry format's mask and text, under
// the timing chosen: never the text the box held for the event before (a 100's "99.99"),
// nor the seed of an athlete shown before. An athlete without a mark is entered with that
// text and comes after the seeded ones, in the grid and in the bibs.
TEST_F(SeedsWithoutMark, AnEventOfNoRowGetsItsEntryFormatsTextNeverAnotherEventsOrSeed)
{
    for (const char* key : {"F1", "F2", "F3"})
        runner(key, "F", "2013", QStringLiteral("9%1").arg(key));
    const struct {
        const char* category;
        const char* sex;
        const char* event;
        const char* sprint; // the sprint of the category's list chosen before
    } cases[] = {
        {"Mayores", "F", "Marcha 20 km", "100"},   {"Mayores", "M", "Marcha 50 km", "100"},
        {"U20", "M", "Marcha 10 km", "100"},       {"U18", "F", "Marcha 5 km", "100"},
        {"U14", "M", "Marcha 4000 Mts", "80"},     {"U14", "F", "500", "80"},
        {"U14", "M", "5-Triathlon", "80"},         {"Mayores", "M", "2 kms Marathon", "100"},
        {"Mayores", "F", "4 kms Marathon", "100"}, {"Mayores", "M", "1 Hora", "100"},
        {"Mayores", "F", "20Km en Pista", "100"},  {"Mayores", "M", "Carrera Montaña 15 km", "100"},
    };
    enum class Before { Nothing, ASprint, ASeededAthlete };
    const tournaments::Tournament t = roadAndTrack();
    for (const auto& c : cases) {
        const QString runner = QString::fromLatin1(c.sex) == "F" ? "F" : "R";
        const QStringList order{runner + "2", runner + "3", runner + "1"};
        for (const char* timing : {"Electronico", "Manual"}) {
            for (const Before before : {Before::Nothing, Before::ASprint, Before::ASeededAthlete}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 after %5")
                                 .arg(c.category, c.sex, QString::fromUtf8(c.event), timing)
                                 .arg(int(before))
                                 .toStdString());
                clearEntries();
                FormIns w;
                w.load(t);
                choose(w.list_Cat, c.category);
                choose(w.list_sex, c.sex);
                if (before == Before::ASprint) {
                    choose(w.List_pru, c.sprint);
                    choose(w.List_Crono, timing);
                    pick(w, order.back());
                    ASSERT_EQ(w.TxTMej->text(), QString(timing) == "Manual" ? "99.9" : "99.99");
                }
                choose(w.List_pru, QString::fromUtf8(c.event));
                ASSERT_FALSE(HasFatalFailure());
                const bool timed = w.List_Crono->count() > 0;
                if (!timed && QByteArray(timing) == "Manual")
                    continue;
                if (timed)
                    choose(w.List_Crono, timing);
                const QString event = QString::fromUtf8(c.event);
                ASSERT_FALSE(platform::seedBoxRow(event));
                const QString fill = *platform::entryFormat(event, w.List_Crono->currentText());
                EXPECT_EQ(w.TxTMej->text(), fill);
                const QStringList seeds = seedsUnder(fill);
                ASSERT_EQ(seeds.size(), 2) << fill.toStdString();
                for (int i = 0; i < 2; ++i) {
                    pick(w, order[i]);
                    w.TxTMej->setText(seeds[i]);
                    w.cmd_inscribir_boton->click();
                }
                if (before == Before::ASeededAthlete) {
                    // The athlete shown again: the box proposes his seed (the look-up finds
                    // none in a race listed without a timing, such as the 500).
                    pick(w, order[0]);
                    if (timed) {
                        ASSERT_EQ(w.TxTMej->text(), seeds[0]);
                    }
                }
                pick(w, order.back());
                EXPECT_EQ(w.TxTMej->text(), fill);
                w.cmd_inscribir_boton->click();
                ASSERT_EQ(messages, QStringList{});

                const QString table =
                    entries::tablesOfType(*entries::eventTypeOfName(event)).entries;
                EXPECT_EQ(rows(QStringLiteral("SELECT id_atl, mejor_marca FROM %1 WHERE id_tor = "
                                              "? AND id_atl = ?")
                                   .arg(table),
                               {T, order.back()}),
                          QStringList{order.back() + "|" + fill});
                EXPECT_EQ(column(w.Datos->recordset(), "id_atl"), order) << "the grid";
                EXPECT_EQ(bibsGiven(t, table, order), (QStringList{"1", "2", "3"})) << "the bibs";
            }
        }
    }
}

// "Recibir Inscripciones .XLS" in events of no row of the seed box's table: an empty seed
// cell enters the event's own text, a seed the event reads (stored before in a shape of
// its own) as it stands. The entries workbook the program writes of them under one timing
// is received whole under the other: either timing's no-mark text is no mark, entered as
// the receiving event's own, never converted into a time.
TEST_F(SeedsWithoutMark, MarklessSeedsComeBackFromTheOwnWorkbookUnderTheOtherTiming)
{
    for (const char* key : {"F1", "F2"})
        runner(key, "F", "2013", QStringLiteral("9%1").arg(key));
    const auto row = [](const char* category, const char* event, const char* runner,
                        const char* seed) {
        const QString key = QString::fromLatin1(runner);
        return sheetRow(category, key.startsWith(u'F') ? "F" : "M", event,
                        QStringLiteral("Runner %1").arg(key),
                        key.startsWith(u'F') ? "9" + key : key.mid(1), "2013", seed);
    };
    const QList<QStringList> sheet{
        row("Mayores", "Marcha 20 km", "F1", ""),
        row("Mayores", "Marcha 20 km", "F2", "1.35.10.0"),
        row("Mayores", "Marcha 50 km", "R1", ""),
        row("Mayores", "2 kms Marathon", "R2", ""),
        row("U20", "Marcha 10 km", "R3", "45.30.00"),
        row("Mayores", "100", "R1", ""),
        row("Mayores", "1500", "R2", ""),
        row("Mayores", "5000", "R3", ""),
    };
    // The seeds stored, by athlete and event, in the workbook's order of rows.
    const auto seeds = [](const QString& tournament) {
        QStringList all;
        for (const QString& table : entries::athleteEntryTables())
            all << rows(QStringLiteral("SELECT id_atl, substr(id_pru, length(?) + 2), "
                                       "mejor_marca FROM %1 WHERE id_tor = ?")
                            .arg(table),
                        {tournament, tournament});
        all.sort();
        return all;
    };
    const QStringList manual{
        "F1|Mayores-F-Marcha 20 km-Manual-Final_A|9.99.99.9",
        "F2|Mayores-F-Marcha 20 km-Manual-Final_A|1.35.10.0",
        "R1|Mayores-M-100-Manual-Final_A|99.9",
        "R1|Mayores-M-Marcha 50 km-Manual-Final_A|9.99.99.9",
        "R2|Mayores-M-1500-Manual-Final_A|9.99.9",
        "R2|Mayores-M-2 kms Marathon-Manual-Final_A|9.99.99",
        "R3|Mayores-M-5000-Manual-Final_A|99.99.9",
        "R3|U20-M-Marcha 10 km-Manual-Final_A|45.30.0",
    };
    const QStringList electronic{
        "F1|Mayores-F-Marcha 20 km-Electronico-Final_A|9.99.99.99",
        "F2|Mayores-F-Marcha 20 km-Electronico-Final_A|1.35.10.00",
        "R1|Mayores-M-100-Electronico-Final_A|99.99",
        "R1|Mayores-M-Marcha 50 km-Electronico-Final_A|9.99.99.99",
        "R2|Mayores-M-1500-Electronico-Final_A|9.99.99",
        "R2|Mayores-M-2 kms Marathon-Electronico-Final_A|9.99.99",
        "R3|Mayores-M-5000-Electronico-Final_A|99.99.99",
        "R3|U20-M-Marcha 10 km-Electronico-Final_A|45.30.00",
    };

    for (const bool manualFirst : {true, false}) {
        SCOPED_TRACE(manualFirst ? "Manual, then Electronico" : "Electronico, then Manual");
        clearEntries();
        tournaments::Tournament t = roadAndTrack();
        t.controlpista = manualFirst ? "Manual" : "Electronico";
        QList<QStringList> written = sheet;
        if (!manualFirst)
            written[1][9] = "1.35.10.00";
        messages.clear();
        FormIns w;
        w.load(t);
        receive(w.CmdRecIns, workbook(written));
        ASSERT_EQ(messages, QStringList{closing(8, 0)});
        const QStringList& first = manualFirst ? manual : electronic;
        EXPECT_EQ(seeds(T), first);

        messages.clear();
        QFile::remove(db.baseFolder() + "enviado.xlsx"); // the first round's
        const QString exported = exportedEntries(w);
        tournaments::Tournament other = trofeo(roadAndTrack());
        other.controlpista = manualFirst ? "Electronico" : "Manual";
        FormIns second;
        second.load(other);
        acceptQuestions = true;
        receive(second.CmdRecIns, exported);
        acceptQuestions = false;
        EXPECT_EQ(questions.size(), 1) << "row 2 is an entry";
        questions.clear();
        EXPECT_EQ(messages.back(), closing(8, 0)) << messages.join('\n').toStdString();
        // The other timing's markless seeds are its own; a real seed in tenths comes as it
        // stands, one in hundredths loses them to a hand-timed walk.
        QStringList expected = manualFirst ? electronic : manual;
        if (manualFirst)
            expected.replaceInStrings("|1.35.10.00", "|1.35.10.0")
                .replaceInStrings("|45.30.00", "|45.30.0");
        EXPECT_EQ(seeds(testing_support::T2), expected);
    }
}

// An entries workbook written before the races timed to the whole second typed their
// seconds by hand holds, for an athlete without a mark, the hand-timed box's text of
// tenths ("99.99.9", "99.9", "9.9", "9.99.9"): received under either timing, it is still no
// mark, entered as the event's own text and placed after every seed; a seed in that former
// shape keeps its value ("01.05.3" is 1:05:30, "45.1" is 45:10).
TEST_F(SeedsWithoutMark, AnOlderWorkbooksHandTimedTextsOfNoMarkAreStillNoSeed)
{
    const auto row = [](const char* category, const char* event, const char* runner,
                        const char* seed) {
        return sheetRow(category, "M", QString::fromUtf8(event),
                        QStringLiteral("Runner %1").arg(runner), QString(runner).mid(1), "2013",
                        seed);
    };
    const QList<QStringList> sheet{
        row("Mayores", "Ruta 21K", "R1", "99.99.9"),
        row("Mayores", "Ruta 21K", "R2", "01.05.3"),
        row("Mayores", "Ruta 21K", "R3", "01.05.25"),
        row("Mayores", "10 kms Marathon", "R1", "99.9"),
        row("Mayores", "10 kms Marathon", "R2", "45.1"),
        row("Mayores", "Carrera Montaña 12 km", "R3", "99.9"),
        row("Mayores", "Marathon", "R3", "9.99.9"),
        row("U14", "Campo a Traves 2 Km", "R2", "9.9"),
    };
    for (const char* timing : {"Manual", "Electronico"}) {
        SCOPED_TRACE(timing);
        clearEntries();
        messages.clear();
        tournaments::Tournament t = roadAndTrack();
        t.controlpista = timing;
        FormIns w;
        w.load(t);
        receive(w.CmdRecIns, workbook(sheet));
        ASSERT_EQ(messages, QStringList{closing(8, 0)});
        const QString prefix = T + QStringLiteral("-%1-M-%2-") + timing + "-Final_A";
        const auto seeds = [&](const char* category, const char* event) {
            const QString name = QString::fromUtf8(event);
            const QString table = entries::tablesOfType(*entries::eventTypeOfName(name)).entries;
            return rows(QStringLiteral("SELECT id_atl, mejor_marca FROM %1 WHERE id_pru = ? "
                                       "ORDER BY id_atl")
                            .arg(table),
                        {prefix.arg(QString::fromLatin1(category), name)});
        };
        EXPECT_EQ(seeds("Mayores", "Ruta 21K"),
                  (QStringList{"R1|99.99.99", "R2|01.05.3", "R3|01.05.25"}));
        EXPECT_EQ(seeds("Mayores", "10 kms Marathon"), (QStringList{"R1|99.99", "R2|45.1"}));
        EXPECT_EQ(seeds("Mayores", "Carrera Montaña 12 km"), QStringList{"R3|99.99"});
        EXPECT_EQ(seeds("Mayores", "Marathon"), QStringList{"R3|9.99.99"});
        EXPECT_EQ(seeds("U14", "Campo a Traves 2 Km"), QStringList{"R2|9.99"});
        const platform::MarkReader road = platform::seedMarkReader("Ruta 21K");
        EXPECT_EQ(road.value(QStringLiteral("01.05.3")), 3930);
        EXPECT_EQ(road.value(QStringLiteral("01.05.25")), 3925);
        EXPECT_EQ(platform::seedMarkReader("10 kms Marathon").value(QStringLiteral("45.1")), 2710);

        // The entries grid of the road race: the seeds by value, the athlete without one last.
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, "M");
        choose(w.List_pru, "Ruta 21K");
        choose(w.List_Crono, timing);
        EXPECT_EQ(column(w.Datos->recordset(), "id_atl"), (QStringList{"R3", "R2", "R1"}));
    }
}

// The field and combined sheets list the seeds going up, as a field event is called: the
// athletes without a seed, the weakest, first, in the order the heats' "Marca declarada"
// seeding gives them, then 6.90, 7.10, 7.45. The seeding and the sheet made of the same
// seeds agree.
TEST_F(SeedsWithoutMark, TheFieldAndCombinedSheetsCallTheUnseededFirst)
{
    // Entered in this order; the sheet orders equal seeds by name from Z to A.
    const char* const athletes[] = {"S1", "N2", "S2", "N1", "S3"};
    for (const char* key : athletes)
        runner(key, "M", "2000", QStringLiteral("8%1").arg(key));
    const struct {
        const char* event;
        const char* seeds[3]; // of S1, S2, S3
        bool heats;
    } cases[] = {
        {"Largo", {"6.90", "7.45", "7.10"}, true},
        {"Decathlon", {"6900", "7450", "7100"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        clearEntries();
        FormIns w;
        w.load(roadAndTrack());
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, "M");
        choose(w.List_pru, c.event);
        int seeded = 0;
        for (const char* key : athletes) {
            pick(w, key);
            if (QByteArray(key).startsWith('S'))
                w.TxTMej->setText(c.seeds[seeded++]);
            w.cmd_inscribir_boton->click();
        }
        ASSERT_EQ(messages, QStringList{});
        const QStringList ascending{"N2", "N1", "S1", "S3", "S2"};
        const QString type = *entries::eventTypeOfName(c.event);
        const QString table = entries::tablesOfType(type).entries;
        const QString key =
            value(QStringLiteral("SELECT id_pru FROM %1 WHERE id_atl = 'S1'").arg(table))
                .toString();
        EXPECT_EQ(sheetOrder(type, key), ascending) << "the sheet";
        if (!c.heats)
            continue;
        EXPECT_EQ(heatSeeding(w, type, key, heats::SeedingRule::DeclaredMark), ascending)
            << "the heat seeding";
    }
}

// The women's 20 km walk is "Marcha 20 Km" in the results window's lists and "Marcha 20 km"
// in the entries list, and only the first is a row of the seed box's table: the "99.99" a
// received entries sheet naming "Marcha 20 km" enters is another event's box text there, no
// seed. Whether the walk's row was made by the sheet or by a first entry from the results
// window, and whichever window shows the walk, that seed comes after the 1.35.10.00 (the
// grid, its seed column's header, the sheet, the photo-finish event file) and the best-mark
// look-up never proposes it.
TEST_F(SeedsWithoutMark, AWalksCarriedNinesComeLastWhicheverWindowMadeOrShowsItsRow)
{
    for (const char* key : {"F1", "F2"})
        runner(key, "F", "1990", QStringLiteral("9%1").arg(key));
    const auto sheetOf = [](const char* runner, const char* seed) {
        return sheetRow("Mayores", "F", "Marcha 20 km", QStringLiteral("Runner %1").arg(runner),
                        QStringLiteral("9%1").arg(runner), "1990", seed);
    };
    const QStringList bySeed{"F2", "F1"};
    const tournaments::Tournament t = roadAndTrack();
    const entries::ResultsSelection shown{
        "Mayores", "F", "Marcha 20 Km", QString("Electronico"), std::nullopt, "Final_A"};
    entries::registerResultsLink({[&shown] { return shown; }, [] { return QString(); },
                                  [] { return false; }, [] {}, [](FormIns&) {},
                                  [] { return false; }});
    // The entries window as the results window's "Inscripciones" opens it on the walk.
    const auto fromResults = [&t](const std::function<void(FormIns&)>& then) {
        shell::FormMen().AuxPos = entries::kContextResults;
        shell::FormMen().AuxTabla = entries::tipo::kMarcha;
        {
            FormIns w;
            w.load(t);
            then(w);
        }
        shell::FormMen().AuxPos = entries::kContextEntries;
    };
    for (const bool madeFromResults : {false, true}) {
        SCOPED_TRACE(madeFromResults ? "the row made from the results window"
                                     : "the row made by the sheet");
        clearEntries();
        exec("DELETE FROM marcha");
        QList<QStringList> sheet{sheetOf("F1", "99.99")};
        if (madeFromResults)
            fromResults([this](FormIns& w) {
                pick(w, "F2");
                w.TxTMej->setText("1.35.10.00");
                w.cmd_inscribir_boton->click();
            });
        else
            sheet << sheetOf("F2", "1.35.10.00");
        ASSERT_EQ(messages, QStringList{});
        {
            FormIns w;
            w.load(t);
            receive(w.CmdRecIns, workbook(sheet));
            ASSERT_EQ(messages, QStringList{closing(int(sheet.size()), 0)});
            messages.clear();
            choose(w.list_Cat, "Mayores");
            choose(w.list_sex, "F");
            choose(w.List_pru, "Marcha 20 km");
            choose(w.List_Crono, "Electronico");
            EXPECT_EQ(column(w.Datos->recordset(), "id_atl"), bySeed) << "the entries grid";
        }
        EXPECT_EQ(value("SELECT group_concat(nombre) FROM marcha").toString(), "Marcha 20 km");
        const QString key = T + "-Mayores-F-Marcha 20 km-Electronico-Final_A";
        EXPECT_EQ(sheetOrder(entries::tipo::kMarcha, key), bySeed) << "the sheet";
        tournaments::Tournament programme = t;
        programme.Pruebas = "MAYORES-F-MARCHA 20 KM-ELECTRONICO-\r\n";
        QString error;
        const auto files = photofinish::buildEventFiles(programme, {}, &error);
        ASSERT_TRUE(files) << error.toStdString();
        QStringList fileOrder;
        for (const QString& line : files->events.split("\r\n"))
            if (line.startsWith(u','))
                fileOrder << line.split(u',').value(4);
        EXPECT_EQ(fileOrder, (QStringList{"Runner F2", "Runner F1"})) << "the event file";

        fromResults([&bySeed](FormIns& w) {
            const platform::Recordset& rs = w.Datos->recordset();
            EXPECT_EQ(column(rs, "id_atl"), bySeed) << "the grid opened from the results window";
            emit w.Tabla->horizontalHeader()->sectionClicked(rs.fieldIndex(u"Nombre"));
            ASSERT_EQ(column(rs, "id_atl"), (QStringList{"F1", "F2"}));
            emit w.Tabla->horizontalHeader()->sectionClicked(rs.fieldIndex(u"mejor_marca"));
            EXPECT_EQ(column(rs, "id_atl"), bySeed) << "its seed column's header";
            pick(w, "F1");
            EXPECT_EQ(w.TxTMej->text(), entries::Rut_Formato("Marcha 20 Km", "Electronico")->text)
                << "no proposal";
            EXPECT_EQ(w.TxTMej->toolTip(), "");
        });
        EXPECT_EQ(messages, QStringList{});
    }
}
