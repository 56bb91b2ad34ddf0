// Deleting one entry, one relay team or every entry of an event, on a tournament with
// heats, relay teams stored with Null and with empty members 5 to 8, and two combined
// events whose names begin alike.
#include "EntriesFixture.h"
#include "entries/EntriesGrid.h"
#include "entries/EntryDeletion.h"
#include "entries/EventTypes.h"
#include "platform/db/DataControl.h"
#include "platform/db/EngineErrors.h"
#include "platform/text/Messages.h"
#include "shell/Translation.h"
#include "support/AnotherTool.h"
#include "support/FullEventLog.h"

#include <algorithm>
#include <sqlite3.h>

using namespace entries;
using testing_support::T;

namespace {

// Ends with a dash, so K + "Final_A" is a full key and K + "%" covers the rounds of this event
// without reaching a name that merely begins with 100.
const QString K = T + "-Mayores-F-100-Electronico-";
const QString RELAY = T + "-Mayores-F-Posta 4x100-Electronico-Final_A";
// This key is the beginning of PENTA_LAN, so a deletion that matched by prefix alone would also
// take the other combined event.
const QString PENTA = T + "-Mayores-F-Pentathlon";
const QString PENTA_LAN = T + "-Mayores-F-Pentathlon Lan.";

// Fixture whose SetUp stores one fixed tournament. The tests delete from it through remove, for
// one row, or wholeEvent, for the rows of a grid, and then compare tables, log lines and notices
// with what should be left.
class EntryDeletionTest : public testing_support::EntriesTest {
protected:
    void SetUp() override
    {
        EntriesTest::SetUp();
        // The final has a later date than the heats, which lets the notice test tell whose date is
        // used.
        for (const char* round : {"Final_A", "Serie_1", "Serie_2"})
            exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, ser_semi_final, nombre, fecha) "
                 "VALUES (?, ?, '100', ?)",
                 {K + round, QString::fromLatin1(round),
                  QString::fromLatin1(round) == kFinalA ? "02/03/2026" : "01/03/2026"});
        // The order fixes the rowids in this table: 1 and 2 are the final, 3 is A1's heat, 4 is
        // A2's heat, and the entry in the 200 further down becomes 5. The test of changed rows
        // names 4 and 5 directly, so a new entry has to go after these.
        for (const auto& [athlete, round] :
             {std::pair{"A1", "Final_A"}, {"A2", "Final_A"}, {"A1", "Serie_1"}, {"A2", "Serie_2"}})
            entry("velocidad_medio_fondo_fondo_tor_atl", K + round, athlete);
        // Another event the same day, one another day, one with heats only.
        exec("INSERT INTO salto (id_pru, nombre, fecha) VALUES (?, 'Largo', '02/03/2026')",
             {T + "-Mayores-F-Largo-Final_A"});
        entry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A1");
        exec("INSERT INTO lanzamiento (id_pru, nombre, fecha) VALUES (?, 'Bala', '03/03/2026')",
             {T + "-Mayores-F-Bala-Final_A"});
        entry("lanzamiento_tor_atl", T + "-Mayores-F-Bala-Final_A", "A1");
        exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, fecha) "
             "VALUES (?, '200', '05/03/2026')",
             {T + "-Mayores-F-200-Electronico-Serie_1"});
        entry("velocidad_medio_fondo_fondo_tor_atl", T + "-Mayores-F-200-Electronico-Serie_1",
              "A1");

        // Relay teams: members 5 to 8 Null, empty, and a team of other athletes.
        exec("INSERT INTO posta (id_pru, nombre, fecha) VALUES (?, 'Posta 4x100', '02/03/2026')",
             {RELAY});
        // This team and the next share members 1 to 4, so those four cannot identify a team.
        // Columns left out of the insert are Null, while the next team has a fifth member and
        // empty strings.
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
             "Nombre) VALUES (?, ?, 'A1', 'A2', 'A3', 'A4', 'Equipo Nulo')",
             {RELAY, T});
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
             "id_atl_5, id_atl_6, id_atl_7, id_atl_8, Nombre) "
             "VALUES (?, ?, 'A1', 'A2', 'A3', 'A4', 'A5', '', '', '', 'Equipo Seis')",
             {RELAY, T});
        // Its first member is A2, not A1, which decides the events listed in this team's notice.
        // As the third team it has rowid 3, which a later test relies on.
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
             "Nombre) VALUES (?, ?, 'A2', 'A3', 'A4', 'A5', 'Equipo Otro')",
             {RELAY, T});

        // Two combined events whose names begin alike, with their sub-events.
        for (const char* athlete : {"A1", "A2"})
            exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, nombre) "
                 "VALUES (?, ?, ?, 'Pentathlon')",
                 {PENTA, QString::fromLatin1(athlete), T});
        exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, nombre) "
             "VALUES (?, 'A1', ?, 'Pentathlon Lan.')",
             {PENTA_LAN, T});
        // A sub-event's key is the combined event's key followed by its own name and round, and
        // its combinada column names the event it belongs to.
        exec("INSERT INTO obstaculo (id_pru, nombre, combinada) "
             "VALUES (?, '100 C/V', 'Pentathlon')",
             {PENTA + "-100 C/V-Final_A"});
        exec("INSERT INTO salto (id_pru, nombre, combinada) VALUES (?, 'Largo', 'Pentathlon')",
             {PENTA + "-Largo-Final_A"});
        exec("INSERT INTO lanzamiento (id_pru, nombre, combinada) "
             "VALUES (?, 'Bala', 'Pentathlon')",
             {PENTA_LAN + "-Bala-Final_A"});
        // Both athletes are in both sub-events, so removing one of them must leave the event rows
        // standing for the other.
        for (const char* athlete : {"A1", "A2"}) {
            entry("obstaculo_tor_atl", PENTA + "-100 C/V-Final_A", athlete);
            entry("salto_tor_atl", PENTA + "-Largo-Final_A", athlete);
        }
        entry("lanzamiento_tor_atl", PENTA_LAN + "-Bala-Final_A", "A1");
    }

    // Stores an entry with its keys alone, without a mark.
    static void entry(const QString& table, const QString& key, const QString& athlete)
    {
        exec(QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor) VALUES (?, ?, ?)").arg(table),
             {key, athlete, T});
    }

    // The rowid of a stored row.
    static qint64 rowid(const QString& table, const QString& where, const QVariantList& params)
    {
        return value(QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(table, where), params)
            .toLongLong();
    }

    // Deletes by event name and rowid. It passes neither the key read by a grid nor the name shown
    // there; the test of changed rows builds its request itself to give both.
    static DeletionOutcome remove(const QString& event, qint64 row, bool notices = false)
    {
        return Rut_Eliminar_Atleta({{event, row}, T, "Copa Provincial", notices});
    }

    // What "Eliminar Prueba Actual" hands over: every row the entries grid shows of the
    // women's event.
    static EventDeletionRequest wholeEvent(const QString& event, const QString& timing = {},
                                           int context = kContextEntries,
                                           const QString& round = kFinalA)
    {
        // As in a grid request, the timing flag follows from whether a timing was given.
        const EventSelection shown{T, "Mayores", "F", event, timing, !timing.isEmpty()};
        platform::DataControl grid;
        QString error;
        EXPECT_TRUE(loadEntriesGrid(
            grid, {shown, context, round, eventTypeOfName(event).value_or(""), "01/03/2026"}, false,
            &error))
            << error.toStdString();
        // Takes the rowid and key of every row as the grid shows them at this moment. What happens
        // to the tables afterwards does not alter the request, so a test can change them between
        // reading and deleting.
        return {event, gridRows(grid.recordset()), "Copa Provincial"};
    }
};

} // namespace

TEST_F(EntryDeletionTest, AHeatRowGoesAloneAndItsRoundWithItsLastEntry)
{
    // A1 is the only entry of Serie_1, so the round's own row has to go as well. Her entry in the
    // final has another rowid and stays, though event and athlete are the same.
    const DeletionOutcome out =
        remove("100", rowid("velocidad_medio_fondo_fondo_tor_atl", "id_pru = ? AND id_atl = 'A1'",
                            {K + "Serie_1"}));
    EXPECT_TRUE(out.deleted());
    EXPECT_TRUE(out.notices.isEmpty());
    EXPECT_EQ(rows("SELECT id_pru, id_atl FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_pru "
                   "LIKE ? ORDER BY rowid",
                   {K + "%"}),
              (QStringList{K + "Final_A|A1", K + "Final_A|A2", K + "Serie_2|A2"}));
    EXPECT_EQ(rows("SELECT id_pru FROM velocidad_medio_fondo_fondo WHERE id_pru LIKE ? "
                   "ORDER BY rowid",
                   {K + "%"}),
              (QStringList{K + "Final_A", K + "Serie_2"}));
    EXPECT_EQ(logRows(), QStringList{"Elimina al atleta Ana Perez - Copa Provincial"});

    // Final_A loses its row only with its last entry; the heats keep theirs.
    for (const char* athlete : {"A1", "A2"})
        remove("100", rowid("velocidad_medio_fondo_fondo_tor_atl", "id_pru = ? AND id_atl = ?",
                            {K + "Final_A", QString::fromLatin1(athlete)}));
    // The final's row is gone after its second deletion. Serie_2 still has A2's entry, so its row
    // is the one left.
    EXPECT_EQ(rows("SELECT id_pru FROM velocidad_medio_fondo_fondo WHERE id_pru LIKE ?", {K + "%"}),
              QStringList{K + "Serie_2"});
}

TEST_F(EntryDeletionTest, NoticeListsTheEventsOfTheDateOfTheFinal)
{
    // The entry deleted is in a heat of 01/03/2026, but the notice looks at 02/03/2026, the date
    // of the final.
    const qint64 heat = rowid("velocidad_medio_fondo_fondo_tor_atl", "id_pru = ? AND id_atl = 'A1'",
                              {K + "Serie_1"});
    // A1 still has the final of the 100 and the Largo on that date. Bala and the 200 are on other
    // days, and her relay team of the same date is not listed.
    EXPECT_EQ(shell::spanishTexts(remove("100", heat, true).notices),
              QStringList{"Ana Perez participa en las pruebas: Largo/100/ que se realizan "});

    // No "Final_A" row: no notice; notices off: none either.
    EXPECT_TRUE(remove("200",
                       rowid("velocidad_medio_fondo_fondo_tor_atl", "id_pru = ?",
                             {T + "-Mayores-F-200-Electronico-Serie_1"}),
                       true)
                    .notices.isEmpty());
    // Bala does have a final with a date, so it is the switched-off notices that keep this one
    // empty.
    EXPECT_TRUE(remove("Bala",
                       rowid("lanzamiento_tor_atl", "id_pru = ?", {T + "-Mayores-F-Bala-Final_A"}),
                       false)
                    .notices.isEmpty());
    // A relay team: the events of its first member.
    EXPECT_EQ(shell::spanishTexts(
                  remove("Posta 4x100", rowid("posta_tor_atl", "Nombre = 'Equipo Otro'", {}), true)
                      .notices),
              QStringList{"Equipo Otro participa en las pruebas: 100/ que se realizan "});
}

TEST_F(EntryDeletionTest, RelayTeamsGoExactlyWhateverTheirMembersFiveToEight)
{
    EXPECT_TRUE(
        remove("Posta 4x100", rowid("posta_tor_atl", "Nombre = 'Equipo Nulo'", {})).deleted());
    // The team with the same first four members is still there: only the row asked for has gone,
    // even though its members 5 to 8 are Null, which equals nothing in an SQL comparison.
    EXPECT_EQ(rows("SELECT Nombre FROM posta_tor_atl ORDER BY rowid"),
              (QStringList{"Equipo Seis", "Equipo Otro"}));
    EXPECT_TRUE(
        remove("Posta 4x100", rowid("posta_tor_atl", "Nombre = 'Equipo Seis'", {})).deleted());
    EXPECT_EQ(rows("SELECT Nombre FROM posta_tor_atl"), QStringList{"Equipo Otro"});
    // The relay's event row stays while one team is left and goes with the last one, checked
    // below.
    EXPECT_EQ(count("posta"), 1);
    EXPECT_TRUE(
        remove("Posta 4x100", rowid("posta_tor_atl", "Nombre = 'Equipo Otro'", {})).deleted());
    EXPECT_EQ(count("posta"), 0);
    // Relay teams are logged with the wording used for athletes, the team's name standing in the
    // athlete's place.
    EXPECT_EQ(logRows(), (QStringList{"Elimina al atleta Equipo Nulo - Copa Provincial",
                                      "Elimina al atleta Equipo Seis - Copa Provincial",
                                      "Elimina al atleta Equipo Otro - Copa Provincial"}));
}

TEST_F(EntryDeletionTest, CombinedEventTakesItsOwnSubEventsOnly)
{
    // The table name is filled in for each check; the key pattern is bound.
    const QString subEvents = "SELECT id_pru, id_atl FROM %1 WHERE id_pru LIKE ? ORDER BY rowid";
    EXPECT_TRUE(
        remove("Pentathlon", rowid("combinadas_tor_atl", "id_pru = ? AND id_atl = 'A1'", {PENTA}))
            .deleted());
    // A1's entry in each sub-event went together with her combined entry, while A2's remain.
    EXPECT_EQ(rows(subEvents.arg("obstaculo_tor_atl"), {PENTA + "%"}),
              QStringList{PENTA + "-100 C/V-Final_A|A2"});
    EXPECT_EQ(rows(subEvents.arg("salto_tor_atl"), {PENTA + "%"}),
              QStringList{PENTA + "-Largo-Final_A|A2"});
    // Sub-event rows outlive the first deletion because A2 is still entered in them.
    EXPECT_EQ(count("obstaculo"), 1);
    EXPECT_EQ(count("salto", "id_pru = ?", {PENTA + "-Largo-Final_A"}), 1);
    // The combined event whose name begins the same keeps everything.
    EXPECT_EQ(rows("SELECT id_pru, id_atl FROM combinadas_tor_atl ORDER BY rowid"),
              (QStringList{PENTA + "|A2", PENTA_LAN + "|A1"}));
    EXPECT_EQ(rows(subEvents.arg("lanzamiento_tor_atl"), {PENTA_LAN + "%"}),
              QStringList{PENTA_LAN + "-Bala-Final_A|A1"});
    // The athlete's ordinary entries stay.
    EXPECT_EQ(count("salto_tor_atl", "id_pru = ?", {T + "-Mayores-F-Largo-Final_A"}), 1);

    // The last athlete takes the sub-event rows with him.
    remove("Pentathlon", rowid("combinadas_tor_atl", "id_pru = ? AND id_atl = 'A2'", {PENTA}));
    // No entries remain in either sub-event, so their event rows are gone too. The salto table
    // still has the ordinary Largo, hence the check by key and not by a count of the whole table.
    EXPECT_EQ(count("obstaculo"), 0);
    EXPECT_EQ(count("salto", "id_pru = ?", {PENTA + "-Largo-Final_A"}), 0);
    EXPECT_EQ(count("lanzamiento", "id_pru = ?", {PENTA_LAN + "-Bala-Final_A"}), 1);
    // One line for each athlete removed from the combined event; her sub-event entries add none.
    EXPECT_EQ(logRows(), (QStringList{"Elimina al atleta Ana Perez - Copa Provincial",
                                      "Elimina al atleta Berta Gomez - Copa Provincial"}));
}

TEST_F(EntryDeletionTest, ARowNoLongerThereDeletesAndLogsNothing)
{
    const QStringList before = state();
    // There is no row with this rowid. Nothing to delete is a result of its own, different from
    // Failed.
    EXPECT_EQ(remove("100", 99999).result, DeletionOutcome::Result::NothingDeleted);
    // This name has no event type, so there is no table to look in, whatever the rowid.
    EXPECT_EQ(remove("Carrera Sin Tipo", 1).result, DeletionOutcome::Result::NothingDeleted);
    EXPECT_EQ(state(), before);
}

// The engine gives a deleted entry's rowid to the next entry stored, and another program may
// give an entry to another athlete, or a team another member, in place: "Eliminar atleta"
// and "Eliminar Prueba Actual" delete a grid's row only while it holds the key the grid read
// there. The entry that holds its rowid or its place now stays; the single deletion says so,
// naming the row as the grid shows it, and deletes nothing.
TEST_F(EntryDeletionTest, ARowWhoseRowidOrKeyChangedSinceTheGridReadItIsNotDeleted)
{
    // One change made between reading the grid and deleting. rowid names the row the grid showed,
    // and standing describes what occupies that rowid afterwards.
    struct Case {
        const char* name;
        const char* event;
        qint64 rowid; // of the grid's row
        QString byAnother;
        const char* table;
        const char* standing; // the row that holds that rowid now, which stays
    };
    const QString sprints = "velocidad_medio_fondo_fondo_tor_atl";
    // In the first case, rowid 5 is the highest of the table; once it is deleted, the engine gives
    // the next insert the highest remaining rowid plus one, 4 + 1 = 5, so the new entry lands on
    // it. The other two change a key in place and leave the rowid alone. The cases run one after
    // another on the same database, so the second also finds the entry that the first one added.
    const Case cases[] = {
        {"the 200's rowid taken by Carla's 100", "200", 5,
         "DELETE FROM " + sprints + " WHERE rowid = 5; INSERT INTO " + sprints +
             " (id_pru, id_atl, id_tor) VALUES ('" + K + "Final_A', 'A3', '" + T + "')",
         "velocidad_medio_fondo_fondo_tor_atl", "rowid = 5 AND id_atl = 'A3'"},
        {"Berta's heat entry given to Dora", "100", 4,
         "UPDATE " + sprints + " SET id_atl = 'A4' WHERE rowid = 4",
         "velocidad_medio_fondo_fondo_tor_atl", "rowid = 4 AND id_atl = 'A4'"},
        {"a team's first member replaced", "Posta 4x100", 3,
         "UPDATE posta_tor_atl SET id_atl_1 = 'M1' WHERE rowid = 3", "posta_tor_atl",
         "rowid = 3 AND id_atl_1 = 'M1'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The grid must be read before the other program writes, so that the request holds the old
        // key.
        const EventDeletionRequest whole = wholeEvent(c.event, "Electronico");
        const auto shown =
            std::find_if(whole.rows.begin(), whole.rows.end(),
                         [&c](const platform::RowAsRead& r) { return r.rowid == c.rowid; });
        // Stops the test before shown is dereferenced below.
        ASSERT_NE(shown, whole.rows.end());
        ASSERT_TRUE(
            testing_support::runAsAnotherTool(db.databaseFile(), c.byAnother.toUtf8().constData()));
        const QString standing =
            QString("SELECT count(*) FROM %1 WHERE %2").arg(c.table, c.standing);
        // Confirms that the outside change really took effect; without it, a row that never
        // changed could not show anything about the protection.
        ASSERT_EQ(value(standing).toInt(), 1);
        // Read after the outside change and before the deletion, so the comparison below covers
        // the deletion alone.
        const QStringList log = logRows();

        // Unlike remove, this passes the key as read and the name to show. The rowid still exists,
        // so the key is the only thing that reveals the change.
        const DeletionOutcome one = Rut_Eliminar_Atleta(
            {{c.event, shown->rowid, shown->key}, T, "Copa Provincial", false, "Quien Era"});
        EXPECT_EQ(one.result, DeletionOutcome::Result::NothingDeleted);
        // The notice uses the name handed over in the request, not the name of whoever holds the
        // row now.
        EXPECT_EQ(shell::spanishTexts(one.notices),
                  QStringList{"Error: " + platform::messageFilled(
                                              QString::fromUtf8("la fila de %1 se cambió o se "
                                                                "borró desde que se leyó"),
                                              {"Quien Era"})});
        EXPECT_EQ(logRows(), log);
        // The result is not compared, because the event's unchanged rows may still go, as in the
        // heat case. What counts is that the changed row survives the whole-event deletion too.
        Rut_Eli_Pru_Act(whole);
        EXPECT_EQ(value(standing).toInt(), 1);
    }
}

TEST_F(EntryDeletionTest, WholeEventOnlyAfterAceptarAndEveryRoundGoes)
{
    const QStringList before = state();
    // Messages are switched on and a "yes" is left over, so that a stale answer would delete
    // everything if the question did not replace it.
    shell::FormMen().AuxNoMensaje = 0;
    shell::FormMen().AuxMenSen = 1; // an answer left from an earlier question
    answerNext(false);
    EXPECT_EQ(Eliminar_Prueba_Actual(wholeEvent("100", "Electronico")).result,
              DeletionOutcome::Result::NothingDeleted);
    // Closed by its title bar.
    seams.onNext<shell::FormAten>([](shell::FormAten& box) {
        box.reject();
        return box.result();
    });
    // Closing the box counts as a refusal, just like the "no" before it.
    EXPECT_EQ(Eliminar_Prueba_Actual(wholeEvent("100", "Electronico")).result,
              DeletionOutcome::Result::NothingDeleted);
    EXPECT_EQ(state(), before);
    // The question is recorded once although it was asked twice: the second box went to the
    // handler above, which records nothing.
    EXPECT_EQ(messages, QStringList{shown(
                            QString::fromUtf8("¿ Desea eliminar a todos los atletas inscriptos en "
                                              "esta prueba ?"))});

    answerNext(true);
    EXPECT_TRUE(Eliminar_Prueba_Actual(wholeEvent("100", "Electronico")).deleted());
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "id_pru LIKE ?", {K + "%"}), 0);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo", "id_pru LIKE ?", {K + "%"}), 0);
    // Four entries give four lines, in rowid order: both athletes of the final, then one for each
    // heat. An athlete entered in two rounds is logged twice.
    EXPECT_EQ(logRows(), (QStringList{"Elimina al atleta Ana Perez - Copa Provincial",
                                      "Elimina al atleta Berta Gomez - Copa Provincial",
                                      "Elimina al atleta Ana Perez - Copa Provincial",
                                      "Elimina al atleta Berta Gomez - Copa Provincial"}));
    // The deletion must leave the message switch as it found it, since the form's state is shared.
    EXPECT_EQ(shell::FormMen().AuxNoMensaje, 0);
    // Nothing left: the walk ends at once.
    EXPECT_EQ(Rut_Eli_Pru_Act(wholeEvent("100", "Electronico")).result,
              DeletionOutcome::Result::NothingDeleted);
}

TEST_F(EntryDeletionTest, WholeEventOfTheResultsSideIsOneRound)
{
    // In the results context the grid holds just the round asked for, so the request carries one
    // row, A2's in Serie_2. The other rounds are never in the request and stay.
    EXPECT_TRUE(
        Rut_Eli_Pru_Act(wholeEvent("100", "Electronico", kContextResults, "Serie_2")).deleted());
    EXPECT_EQ(rows("SELECT id_pru, id_atl FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_pru "
                   "LIKE ? ORDER BY rowid",
                   {K + "%"}),
              (QStringList{K + "Final_A|A1", K + "Final_A|A2", K + "Serie_1|A1"}));

    // A whole combined event: every athlete, every sub-event, nothing of its namesake.
    EXPECT_TRUE(Rut_Eli_Pru_Act(wholeEvent("Pentathlon")).deleted());
    // The request came from a grid that matches a combined event by its exact key, so the
    // namesake's entry was not part of it.
    EXPECT_EQ(rows("SELECT id_pru FROM combinadas_tor_atl"), QStringList{PENTA_LAN});
    EXPECT_EQ(count("obstaculo"), 0);
    EXPECT_EQ(count("salto", "id_pru = ?", {PENTA + "-Largo-Final_A"}), 0);
    EXPECT_EQ(count("lanzamiento_tor_atl", "id_pru = ?", {PENTA_LAN + "-Bala-Final_A"}), 1);
}

TEST_F(EntryDeletionTest, AFailureInTheMiddleLeavesEverythingInPlace)
{
    // The tables as they were before the first case. Each case must come back to this same state,
    // which also lets the next one start from untouched data.
    const QStringList before = state();
    // RAISE(ABORT) undoes only the statement that fails and leaves the transaction open, so the
    // steps already done come back only if the deletion rolls them back itself. A TEMP trigger
    // belongs to the connection that created it, so this works because exec and the deletions use
    // the same one.
    const struct {
        const char* trigger; // makes one step fail
        // Kept as a function so that the rowid is looked up and the grid read when the case runs,
        // with its trigger already in place.
        std::function<DeletionOutcome()> run;
    } cases[] = {
        // The entry goes, then its round's event row cannot.
        {"CREATE TEMP TRIGGER fail BEFORE DELETE ON velocidad_medio_fondo_fondo "
         "BEGIN SELECT RAISE(ABORT, 'bloqueada'); END",
         [&] {
             return remove("100", rowid("velocidad_medio_fondo_fondo_tor_atl",
                                        "id_pru = ? AND id_atl = 'A1'", {K + "Serie_1"}));
         }},
        // The sub-event entries go, then the combined row cannot.
        {"CREATE TEMP TRIGGER fail BEFORE DELETE ON combinadas_tor_atl "
         "BEGIN SELECT RAISE(ABORT, 'bloqueada'); END",
         [&] {
             return remove("Pentathlon",
                           rowid("combinadas_tor_atl", "id_pru = ? AND id_atl = 'A1'", {PENTA}));
         }},
        // Three entries of the event go, then the fourth cannot.
        {"CREATE TEMP TRIGGER fail BEFORE DELETE ON velocidad_medio_fondo_fondo_tor_atl "
         "WHEN OLD.id_pru LIKE '%Serie_2' BEGIN SELECT RAISE(ABORT, 'bloqueada'); END",
         [&] { return Rut_Eli_Pru_Act(wholeEvent("100", "Electronico")); }},
    };
    for (const auto& c : cases) {
        exec(c.trigger);
        const DeletionOutcome out = c.run();
        EXPECT_EQ(out.result, DeletionOutcome::Result::Failed) << c.trigger;
        // An ASSERT, because the next check reads the first notice.
        ASSERT_EQ(out.notices.size(), 1);
        EXPECT_TRUE(out.notices[0].spanish().startsWith("Error: "))
            << out.notices[0].spanish().toStdString();
        EXPECT_EQ(state(), before) << c.trigger;
        // All cases use the same trigger name, so it has to be dropped before the next one is
        // created, and before it can block a step that is meant to succeed.
        exec("DROP TRIGGER fail");
    }
}

// The event log's line of the first deletion finds the file full: the engine undoes the
// whole transaction, and the deletions of the other rows never run on their own. Nothing is
// deleted, and the one notice says why.
TEST_F(EntryDeletionTest, AFullFileAtTheLogsLineDeletesNothingAndSaysWhyOnce)
{
    const EventDeletionRequest whole = wholeEvent("100", "Electronico");
    // There must be rows after the first: their deletions are the ones that could run and be kept
    // one by one once the engine has ended the transaction.
    ASSERT_GE(whole.rows.size(), 3u);
    // Has to live until the end of the test, as the log is meant to be full while the deletion
    // runs.
    const testing_support::FullEventLog full;
    // Taken with the log already full, so that filling it is not mistaken for an effect of the
    // deletion.
    const QStringList before = state();
    answerNext(true);
    const DeletionOutcome out = Eliminar_Prueba_Actual(whole);
    EXPECT_EQ(out.result, DeletionOutcome::Result::Failed);
    // One notice for the whole event, not one per row, and it gives the engine's reason for a full
    // file instead of a later error caused by the lost transaction.
    EXPECT_EQ(shell::spanishTexts(out.notices),
              QStringList{"Error: " + platform::engineRefusal(SQLITE_FULL, {})});
    EXPECT_EQ(state(), before);
}
