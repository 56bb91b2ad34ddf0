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
#include "sheets/ReportData.h"
#include "signin/SignedIn.h"
#include "support/WindowLists.h"

#include <QPushButton>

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
            exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\", Num_dni, pais, "
                 "federacionnac) VALUES (?, ?, 'M', '01', '02', '2013', ?, 'ARG', 'ARG')",
                 {key, QStringLiteral("Runner %1").arg(key), QString(key).mid(1)});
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
        const auto root =
            sheets::readCommand(*sheets::reportCommand(commands.value(eventType)), key);
        EXPECT_TRUE(root);
        if (root)
            for (const auto& group : root->children())
                for (const auto& entrant : group.children())
                    names << entrant.value(u"NomAtl").toString().mid(7);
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
        {"Mayores", "10 kms Marathon", {"31.05", "33.40"}, {"31.0", "33.4"}},
        {"U14", "Pelota de Beisbol", {"45.50", "38.20"}, {"45.5", "38.2"}},
        {"Mayores", "400", {"0.47.90", "0.49.10"}, {"0.47.9", "0.49.1"}},
        {"Mayores", "15 kms Marathon", {"0.48.10", "0.52.30"}, {"0.48.1", "0.52.3"}},
        {"Mayores", "1500", {"3.45.10", "3.58.20"}, {"3.45.1", "3.58.2"}},
        {"Mayores", "Marathon", {"2.12.30", "2.20.10"}, {"2.12.3", "2.20.1"}},
        {"Mayores", "5000", {"14.05.30", "15.10.00"}, {"14.05.3", "15.10.0"}},
        {"Mayores", "Ruta 21K", {"01.05.30", "01.10.00"}, {"01.05.3", "01.10.0"}},
        {"Mayores", "Campo a Traves 10 Km", {"30.10.00", "32.00.00"}, {"30.10.0", "32.00.0"}},
        {"Mayores", "Marcha 20 Km", {"1.25.30.00", "1.30.00.00"}, {"1.25.30.0", "1.30.00.0"}},
        {"U14", "Campo a Traves 2 Km", {"6.45", "7.10"}, {"6.4", "7.1"}},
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
            entries::BibLoadOptions options;
            options.profile = "Administrador";
            ASSERT_TRUE(entries::loadBibNumbers(t, options).ok);
            QStringList bibs;
            for (const QString& runner : order)
                bibs << value(QStringLiteral("SELECT numero FROM %1 WHERE id_atl = ? AND id_tor "
                                             "= ? ORDER BY rowid LIMIT 1")
                                  .arg(table),
                              {runner, T})
                            .toString();
            EXPECT_EQ(bibs, (QStringList{"1", "2", "3"})) << "the bibs";

            // The sheets list the seeds going up, whichever way the event's marks improve.
            const QString key =
                value(QStringLiteral("SELECT id_pru FROM %1 WHERE id_atl = 'R1'").arg(table))
                    .toString();
            const QStringList ascending = higherIsBetter ? QStringList{"R3", "R2", "R1"} : order;
            EXPECT_EQ(sheetOrder(type, key), ascending) << "the sheet";
            // A timed final seeded by the declared mark (a combined event has no heats).
            if (type == entries::tipo::kCombinada)
                continue;
            heats::HeatEvent heat;
            heat.selection = w.selection();
            heat.eventType = type;
            const auto entrants = heats::heatEntrants(heat, key.section(u'-', -1));
            ASSERT_TRUE(entrants);
            heats::SeedingOptions seeding;
            seeding.rule = heats::SeedingRule::TimedFinal;
            seeding.direction = heat.direction();
            seeding.reader = heat.markReader();
            QStringList seeded;
            for (int i : heats::seedingOrder(*entrants, seeding))
                seeded << (*entrants)[size_t(i)].athleteKey;
            EXPECT_EQ(seeded, order) << "the heat seeding";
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
    const auto compose = [&w](const QString& name, const QString& member) {
        athletes::PickedTeam team;
        team.size = 4;
        team.names = name;
        for (int i = 0; i < 4; ++i) {
            team.members[size_t(i)] = member + QString::number(i + 1);
            shell::FormMen().Clave[i + 1] = team.members[size_t(i)];
        }
        w.entryPickerCaller().teamComposed(team);
    };
    compose("/Sin marca", "N");
    ASSERT_EQ(w.TxTMej->text(), "9.99.99");
    w.cmd_inscribir_boton->click();
    compose("/Sembrado", "S");
    ASSERT_EQ(w.TxTMej->text(), "9.99.99");
    w.TxTMej->setText("3.15.40");
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(rows("SELECT Nombre, mejor_marca FROM posta_tor_atl ORDER BY rowid"),
              (QStringList{"/Sin marca|9.99.99", "/Sembrado|3.15.40"}));
    EXPECT_EQ(column(w.Datos->recordset(), "Nombre"), (QStringList{"/Sembrado", "/Sin marca"}));
}

// A masked box emptied by hand shows only its points: refused as an empty box is, with
// nothing written; a typed starting text is the athlete without a mark too.
TEST_F(SeedsWithoutMark, AnEmptiedBoxIsRefusedAndATypedStartingTextEntered)
{
    FormIns w;
    w.load(roadAndTrack());
    choose(w.list_Cat, "Mayores");
    choose(w.list_sex, "M");
    choose(w.List_pru, "1500");
    pick(w, "R1");
    w.TxTMej->clear();
    ASSERT_EQ(w.TxTMej->text(), "..");
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages, QStringList{shown("Debe ingresar la mejor Marca")});
    EXPECT_EQ(rows("SELECT id_atl FROM velocidad_medio_fondo_fondo_tor_atl"), QStringList{});

    messages.clear();
    w.TxTMej->setText("9.99.99");
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(rows("SELECT id_atl, mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl"),
              QStringList{"R1|9.99.99"});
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
