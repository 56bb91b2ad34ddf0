// Road times on the entries side: the seed mark the look-up proposes is the best as the
// event reads its marks, "Inscribir" takes it in the shape it was stored, and the entries
// grid, the bibs "Cargar Números" gives in the grid's order and the event's sheet follow
// the event's order. Track events keep the order they always had.
#include "FormInsFixture.h"
#include "support/MarkNotices.h"

#include "entries/BestMarks.h"
#include "entries/BibNumbers.h"
#include "entries/EntriesGrid.h"
#include "entries/EntryService.h"
#include "entries/EventTypes.h"
#include "entries/FormIns.h"
#include "entries/GridCellInput.h"
#include "entries/MarkMask.h"
#include "entries/Register.h"
#include "entries/SeedMark.h"
#include "platform/db/DataControl.h"
#include "sheets/ReportData.h"
#include "signin/SignedIn.h"
#include "support/WindowLists.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace entries;
using testing_support::choose;
using testing_support::T;
using testing_support::T2;

namespace {

// Runner "R1" to "R7", named in the order of their keys, so that the sheets, which order
// equal marks by name, agree with the grid, which keeps them in the order stored.
const char* const kNames[] = {"Abel Ruta",  "Bruno Ruta", "Ciro Ruta", "Dario Ruta",
                              "Elias Ruta", "Fabio Ruta", "Gael Ruta"};

class RoadSeedMarks : public testing_support::FormInsWindowTest {
protected:
    void SetUp() override
    {
        FormInsWindowTest::SetUp();
        for (int i = 0; i < 7; ++i)
            athlete(QString("R%1").arg(i + 1), kNames[i], "1990");
    }

    static tournaments::Tournament copaWithU16()
    {
        tournaments::Tournament t = copa();
        t.cadetes = true;
        return t;
    }

    static void clearEvents()
    {
        for (const char* table : {"velocidad_medio_fondo_fondo", "marathon", "Campo_a_Traves"}) {
            exec(QString("DELETE FROM %1").arg(table));
            exec(QString("DELETE FROM %1_tor_atl").arg(table));
        }
        exec("UPDATE torneo SET Prueba_del_Torneo = 'PRUEBAS DEL TORNEO \r\n'");
    }

    // An event row of the tournament `tournament`, held on `date`.
    static QString eventRow(const QString& table, const QString& tournament,
                            const EventSelection& s, const QString& round, const QString& date)
    {
        EventSelection of = s;
        of.tournament = tournament;
        const QString key = eventKeyWithoutRound(of) + u'-' + round;
        exec(
            QString("INSERT INTO %1 (id_pru, nombre, crono, fecha) VALUES (?, ?, ?, ?)").arg(table),
            {key, s.event, s.timing, date});
        return key;
    }

    // The athletes of `rows` in their order.
    static QStringList athletes(const platform::Recordset& rows)
    {
        QStringList keys;
        const int field = rows.fieldIndex(u"id_atl");
        for (int r = 0; r < rows.RecordCount(); ++r)
            keys << rows.valueAt(r, field).toString();
        return keys;
    }

    // The entrants of the event's sheet, by name, in the order they print.
    static QStringList sheetNames(const char* command, const QString& key)
    {
        QStringList names;
        const std::optional<platform::report::DataRow> root =
            sheets::readCommand(*sheets::reportCommand(QString::fromLatin1(command)), key);
        EXPECT_TRUE(root);
        if (root)
            for (const auto& group : root->children())
                for (const auto& entrant : group.children())
                    names << entrant.value(u"NomAtl").toString();
        return names;
    }

    static QString bibOf(const QString& athlete, const QString& key)
    {
        return value("SELECT numero FROM (SELECT id_atl, id_pru, numero FROM "
                     "velocidad_medio_fondo_fondo_tor_atl UNION ALL SELECT id_atl, id_pru, numero "
                     "FROM marathon_tor_atl UNION ALL SELECT id_atl, id_pru, numero FROM "
                     "Campo_a_Traves_tor_atl) WHERE id_atl = ? AND id_pru = ?",
                     {athlete, key})
            .toString();
    }
};

} // namespace

// Per format of the road events (and three track events read as they always were): R1 ran
// the event this season in a whole-second and in a photo-finish time; R2 to R7 are already
// entered, with whole-second and photo-finish seeds, an empty one, zero and a code.
TEST_F(RoadSeedMarks, TheProposalIsTakenAndTheGridBibsAndSheetFollowTheEventsOrder)
{
    struct Case {
        const char* event;
        const char* category;
        const char* table;
        const char* sheet;
        const char* whole; // R1's two times this season
        const char* photo;
        const char* proposed;
        const char* seeds[6]; // R2 to R7
        QStringList order;    // the runners in the event's order
    };
    const Case cases[] = {
        {"Marathon",
         "Mayores",
         "marathon",
         "Dat_Mara_x_Tor_Pru",
         "2.11.00",
         "2.10.30.46",
         "2.10.30.46",
         {"2.10.30", "2.10.31", "2.11.05.50", "", "0", "DQ"},
         {"R2", "R1", "R3", "R4", "R5", "R6", "R7"}},
        {"Carrera Montaña 12 km",
         "Mayores",
         "marathon",
         "Dat_Mara_x_Tor_Pru",
         "55.11",
         "55.10.12",
         "55.10.12",
         {"55.10", "55.10.50", "55.12", "", "0", "DNF"},
         {"R2", "R1", "R3", "R4", "R5", "R6", "R7"}},
        {"Ruta 21K",
         "Mayores",
         "velocidad_medio_fondo_fondo",
         "Dat_Vel_x_Tor_Pru",
         "01.06.00",
         "01.05.30.46",
         "01.05.30.46",
         {"01.05.30", "01.05.31", "01.06.10.20", "", "0", "DQ"},
         {"R2", "R1", "R3", "R4", "R5", "R6", "R7"}},
        {"Campo a Traves 2 Km",
         "U16",
         "Campo_a_Traves",
         "Dat_Cro_Cou_x_Tor_Pru",
         "6.46",
         "6.45.12",
         "6.45.12",
         {"6.45", "6.45.50", "6.47", "", "0", "DNF"},
         {"R2", "R1", "R3", "R4", "R5", "R6", "R7"}},
        // Track events: hundredths, a 400 m holding a legacy "0.62.45", a 10,000 m.
        {"100",
         "Mayores",
         "velocidad_medio_fondo_fondo",
         "Dat_Vel_x_Tor_Pru",
         "10.45",
         "10.40",
         "10.40",
         {"10.31", "10.52", "9.98", "", "0", "DQ"},
         {"R4", "R2", "R1", "R3", "R5", "R6", "R7"}},
        {"400",
         "Mayores",
         "velocidad_medio_fondo_fondo",
         "Dat_Vel_x_Tor_Pru",
         "1.03.00",
         "0.62.45",
         "0.62.45",
         {"48.50", "1.02.10", "0.62.90", "", "0", "DNF"},
         {"R2", "R3", "R1", "R4", "R5", "R6", "R7"}},
        {"10000",
         "Mayores",
         "velocidad_medio_fondo_fondo",
         "Dat_Vel_x_Tor_Pru",
         "29.10.00",
         "28.59.50",
         "28.59.50",
         {"28.30.12", "29.00.00", "27.59.99", "", "0", "DQ"},
         {"R4", "R2", "R1", "R3", "R5", "R6", "R7"}},
    };
    registerEntryCommands();
    const tournaments::Tournament tournament = copaWithU16();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        clearEvents();
        const EventSelection event{T, c.category, "M", c.event, "Electronico", true};
        const QString table = QString::fromLatin1(c.table);
        // R1's season in another tournament: this year and last.
        exec(QString("INSERT INTO %1_tor_atl (id_pru, id_atl, id_tor, marca) VALUES (?, 'R1', ?, "
                     "?), (?, 'R1', ?, ?)")
                 .arg(table),
             {eventRow(table, T2, event, "Final_A", "02/02/2026"), T2, c.whole,
              eventRow(table, T2, event, "Final_B", "10/05/2025"), T2, c.photo});
        const QString key = eventRow(table, T, event, "Final_A", "01/03/2026");
        for (int i = 0; i < 6; ++i)
            entry(table + "_tor_atl", key, QString("R%1").arg(i + 2), c.seeds[i]);

        // The proposal, and "Inscribir" takes it.
        const std::optional<MarkProposal> proposal =
            Rut_Com_Res(Bus_Mej_Mar({c.event, "Electronico", c.category, "M", "R1", {}}));
        ASSERT_TRUE(proposal);
        EXPECT_EQ(proposal->text, c.proposed);
        const QString format = Rut_Formato(c.event, "Electronico")->text;
        EXPECT_FALSE(seedMarkRefusal(proposal->text, format, c.event, SeedSource::Proposal))
            << format.toStdString();
        EntryRequest r = request(c.event, "Electronico");
        r.event = event;
        r.athleteKey = "R1";
        r.name = kNames[0];
        r.sex = "M";
        r.bib.clear();
        r.age.clear();
        r.profile = "Administrador";
        r.mark = proposal->text;
        ASSERT_TRUE(Rut_CmdAgr(r).written());
        EXPECT_EQ(bibOf("R1", key).isEmpty(), true);
        EXPECT_EQ(value(QString("SELECT mejor_marca FROM %1_tor_atl WHERE id_atl = 'R1' AND "
                                "id_pru = ?")
                            .arg(table),
                        {key})
                      .toString(),
                  c.proposed);

        // The grid's order, the bibs given in it and the sheet.
        platform::DataControl grid;
        ASSERT_TRUE(loadEntriesGrid(
            grid, {event, kContextEntries, kFinalA, *eventTypeOfName(c.event), "01/03/2026", false},
            false));
        EXPECT_EQ(athletes(grid.recordset()), c.order);
        BibLoadOptions options;
        options.profile = "Administrador";
        const BibLoadResult bibs = loadBibNumbers(tournament, options);
        ASSERT_TRUE(bibs.ok) << bibs.error.toStdString();
        QStringList numbered;
        for (int i = 0; i < c.order.size(); ++i)
            numbered << c.order[i] + u':' + bibOf(c.order[i], key);
        QStringList expected;
        for (int i = 0; i < c.order.size(); ++i)
            expected << c.order[i] + u':' + QString::number(i + 1);
        EXPECT_EQ(numbered, expected);
        QStringList names;
        for (const QString& runner : c.order)
            names << kNames[runner.mid(1).toInt() - 1];
        EXPECT_EQ(sheetNames(c.sheet, key), names);
    }
}

// Through the window: the marathon runner's photo-finish time is proposed and "Inscribir"
// stores it as proposed; a mark of no value pasted there, or the proposal changed there
// into another photo-finish shape, is still refused.
TEST_F(RoadSeedMarks, TheWindowEntersTheProposedPhotoFinishTime)
{
    const EventSelection event{T, "Mayores", "M", "Marathon", "Electronico", true};
    exec("INSERT INTO marathon_tor_atl (id_pru, id_atl, id_tor, marca) VALUES (?, 'R1', ?, "
         "'2.11.00'), (?, 'R1', ?, '2.10.30.46')",
         {eventRow("marathon", T2, event, "Final_A", "02/02/2026"), T2,
          eventRow("marathon", T2, event, "Final_B", "10/05/2025"), T2});
    registerEntryCommands();
    FormIns w;
    w.load(copa());
    choose(w.list_Cat, "Mayores");
    choose(w.List_pru, "Marathon");
    w.TxtClave->setText("R1");
    w.TxtNom->setEditText(kNames[0]);
    w.LSexo->setText("M");
    w.Bus_Mej_Mar();
    ASSERT_EQ(w.TxTMej->text(), "2.10.30.46");

    w.TxtClave->setText("R2");
    w.TxtNom->setEditText(kNames[1]);
    w.TxTMej->setText("2.75.30");
    answerNext();
    w.cmd_inscribir_boton->click();
    // A marathon's times are told with the shape to type.
    const QString minutesPast = shell::messageText(kHoursShape, {"2.75.30", "9.99.99", "99:59:59"});
    EXPECT_EQ(messages, QStringList{minutesPast});

    // The proposal changed in the box is a typed mark, held to the format's groups.
    w.TxtClave->setText("R1");
    w.TxtNom->setEditText(kNames[0]);
    w.Bus_Mej_Mar();
    w.TxTMej->setText("2.10.30.47");
    answerNext();
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages,
              (QStringList{minutesPast, shell::messageText(kHoursShape, {"2.10.30.47", "9.99.99",
                                                                         "99:59:59"})}));

    w.Bus_Mej_Mar();
    w.cmd_inscribir_boton->click();
    EXPECT_EQ(messages.size(), 2) << messages.join('\n').toStdString();
    EXPECT_EQ(rows("SELECT id_atl, mejor_marca FROM marathon_tor_atl WHERE id_tor = ?", {T}),
              QStringList{"R1|2.10.30.46"});
}

// Under "Manual" the road, mountain and cross-country races type their seconds in the seed
// box as under "Electronico": in "Ruta 21K" keys 0 1 0 5 3 9 give "01.05.39" (1:05:39) and
// 0 1 0 5 3 5 "01.05.35", entered and placed after R3's seed of the former hand-timed
// shape "01.05.3" (1:05:30) and in their own order; "Carrera Montaña 12 km" takes "58.09"
// from 5 8 0 9, "Campo a Traves 2 Km" "6.35" from 6 3 5. The entries grid, the bibs and the
// sheet follow that order.
TEST_F(RoadSeedMarks, AHandTimedRaceTakesTheSecondsTypedInTheBox)
{
    struct Case {
        const char *event, *category, *table, *sheet;
        const char* former;  // R3's seed, stored in the former hand-timed shape
        const char* keys[2]; // R1's, then R2's
        const char* typed[2];
        double seconds[2];
    };
    const Case cases[] = {
        {"Ruta 21K",
         "Mayores",
         "velocidad_medio_fondo_fondo",
         "Dat_Vel_x_Tor_Pru",
         "01.05.3",
         {"010539", "010535"},
         {"01.05.39", "01.05.35"},
         {3939, 3935}},
        {"Carrera Montaña 12 km",
         "Mayores",
         "marathon",
         "Dat_Mara_x_Tor_Pru",
         "58.0",
         {"5809", "5801"},
         {"58.09", "58.01"},
         {3489, 3481}},
        {"Campo a Traves 2 Km",
         "U16",
         "Campo_a_Traves",
         "Dat_Cro_Cou_x_Tor_Pru",
         "6.3",
         {"635", "631"},
         {"6.35", "6.31"},
         {395, 391}},
    };
    exec("UPDATE atleta SET \"Año\" = '2011'");               // of every category listed
    signin::recordSignedIn("ADMINISTRADOR", "Administrador"); // every event listed
    registerEntryCommands();
    tournaments::Tournament tournament = copaWithU16();
    tournament.otr = true; // the road races are listed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        clearEvents();
        const EventSelection event{T, c.category, "M", c.event, "Manual", true};
        const QString table = QString::fromLatin1(c.table);
        const QString key = eventRow(table, T, event, "Final_A", "01/03/2026");
        entry(table + "_tor_atl", key, "R3", c.former);
        FormIns w;
        w.load(tournament);
        choose(w.list_Cat, c.category);
        choose(w.list_sex, "M");
        choose(w.List_pru, QString::fromUtf8(c.event));
        choose(w.List_Crono, "Manual");
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        for (int i = 0; i < 2; ++i) {
            w.TxtClave->setText(QString("R%1").arg(i + 1));
            w.TxtNom->setEditText(kNames[i]);
            w.LSexo->setText("M");
            w.TxTMej->setFocus();
            w.TxTMej->selectAll();
            QTest::keyClicks(w.TxTMej, c.keys[i]);
            EXPECT_EQ(w.TxTMej->text(), c.typed[i]);
            w.cmd_inscribir_boton->click();
            EXPECT_EQ(platform::seedMarkReader(c.event).value(QString::fromLatin1(c.typed[i])),
                      c.seconds[i]);
        }
        EXPECT_EQ(messages, QStringList{});
        EXPECT_EQ(rows(QString("SELECT id_atl, mejor_marca FROM %1_tor_atl WHERE id_pru = ? "
                               "ORDER BY id_atl")
                           .arg(table),
                       {key}),
                  (QStringList{QString("R1|") + c.typed[0], QString("R2|") + c.typed[1],
                               QString("R3|") + c.former}));
        const QStringList order{"R3", "R2", "R1"};
        EXPECT_EQ(athletes(w.Datos->recordset()), order) << "the grid";
        BibLoadOptions options;
        options.profile = "Administrador";
        ASSERT_TRUE(loadBibNumbers(tournament, options).ok);
        EXPECT_EQ((QStringList{bibOf("R3", key), bibOf("R2", key), bibOf("R1", key)}),
                  (QStringList{"1", "2", "3"}));
        EXPECT_EQ(sheetNames(c.sheet, key), (QStringList{kNames[2], kNames[1], kNames[0]}));
    }
}
