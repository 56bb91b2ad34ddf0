// Moving an athlete or a relay team to another heat: which mark he carries, whether he
// leaves the heat he came from, and what a refusal leaves behind.
#include "HeatsFixture.h"
#include "entries/HeatMove.h"
#include "heats/HeatMoves.h"
#include "shell/Translation.h"

using namespace heats;
using testing_support::T;

namespace {

class MoveTest : public testing_support::HeatsTest {
protected:
    // A1 as the results grid shows him in `round`.
    static Entrant a1(const QString& round)
    {
        // Reads the entrant through heatEntrants, so the move gets the values stored in that heat
        // and not ones built by hand.
        const auto all = heatEntrants(hundred(), round);
        for (const Entrant& e : all.value())
            if (e.athleteKey == "A1")
                return e;
        // ASSERT macros need a function that returns void, so this records the failure and hands
        // back an empty entrant.
        ADD_FAILURE() << "A1 is not in " << round.toStdString();
        return {};
    }
};

} // namespace

TEST_F(MoveTest, SeedMarkAndOldRowFollowTheSourceAndTargetHeats)
{
    // 11.80 is the mejor_marca of the source row and 11.42 its marca. Going forward, from a Serie
    // to a Semi or a Final or from a Semi to a Final, the athlete carries 11.42 and his old row
    // stays. From a Serie or a Semi to a Serie he keeps 11.80 and the old row goes. Out of a Final
    // he keeps 11.80 and the old row stays, whatever the target.
    const struct {
        const char* source;
        const char* target;
        const char* seedMark;
        bool oldRowStays;
    } moves[] = {
        {"Serie_1", "Serie_3", "11.80", false}, {"Semi_1", "Serie_2", "11.80", false},
        {"Serie_2", "Semi_1", "11.42", true},   {"Semi_2", "Final_A", "11.42", true},
        {"Serie_1", "Final_B", "11.42", true},  {"Final_A", "Serie_4", "11.80", true},
        {"Final_B", "Semi_1", "11.80", true},   {"Final_A", "Final_B", "11.80", true},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(std::string(m.source) + " -> " + m.target);
        // Both tables are emptied for each pair, because rows left by an earlier pair would spoil
        // the exact lists and the event row count below.
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        exec("DELETE FROM velocidad_medio_fondo_fondo");
        // A2 first: the athlete moved is found by his key, not by his row.
        enter(hundred(), m.source, "A2", "12.10", "12.00", "01");
        enter(hundred(), m.source, "A1", "11.80", "11.42", "02");

        const entries::EntryOutcome out = moveEntrant(hundred(), a1(m.source), m.source, m.target);
        EXPECT_TRUE(out.written()) << shell::spanishTexts(out.notices).join(" / ").toStdString();
        // The place, the number and the club come along unchanged; the mark alone depends on the
        // pair of heats.
        EXPECT_EQ(heat(hundred(), m.target, "id_atl, mejor_marca, puesto, numero, Club"),
                  QStringList{QString("A1|%1|02|1|CLU").arg(m.seedMark)});
        // A2 was entered first and must remain in either case, which shows that only the row of A1
        // is ever removed.
        const QStringList left = m.oldRowStays ? QStringList{"A2", "A1"} : QStringList{"A2"};
        EXPECT_EQ(heat(hundred(), m.source), left);
        // The target heat got its event row.
        const QVariantList target{hundred().key(m.target)};
        EXPECT_EQ(count("velocidad_medio_fondo_fondo", "id_pru = ?", target), 1);
    }
}

TEST_F(MoveTest, TheOldRowGoesWhenTheAthleteStandsInTheTargetAlready)
{
    enter(hundred(), "Serie_1", "A1", "11.80", "11.42", "02");
    enter(hundred(), "Serie_2", "A1", "11.90");
    // Clears what entering the athletes may have logged, so the log checked below holds the move
    // alone.
    exec("DELETE FROM Visor");
    const entries::EntryOutcome out = moveEntrant(hundred(), a1("Serie_1"), "Serie_1", "Serie_2");
    EXPECT_TRUE(entries::standsInTarget(out));
    EXPECT_TRUE(out.notices.isEmpty()) << "no notice of the athlete already entered";
    EXPECT_EQ(heat(hundred(), "Serie_1"), QStringList{});
    // The row already in the target keeps its own 11.90; the 11.80 of the source does not
    // overwrite it.
    EXPECT_EQ(heat(hundred(), "Serie_2", "id_atl, mejor_marca"), QStringList{"A1|11.90"});
    // The single line is the deletion from Serie_1; no entry is logged, since none was made.
    EXPECT_EQ(logRows(), QStringList{"Elimina al atleta Ana Perez - Copa Provincial"});
}

TEST_F(MoveTest, ARefusedMoveKeepsTheOldRow)
{
    enter(hundred(), "Serie_1", "A1", "", "", "03");
    enter(hundred(), "Serie_1", "A2", "12.00", "", "01");
    enter(hundred(), "Serie_2", "A3", "12.30");
    // Gives A2 the number that A3 has in Serie_2, so moving A2 there must clash.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET numero = '3' WHERE id_atl = 'A2'");
    exec("DELETE FROM Visor");
    const QStringList before = state();

    // Checks after each refusal that the data still equal the first snapshot, so no case can leave
    // a change for the next one.
    const auto refused = [&](const Entrant& e, const QString& from, const QString& to) {
        const entries::EntryOutcome out = moveEntrant(hundred(), e, from, to);
        EXPECT_FALSE(out.written());
        EXPECT_EQ(state(), before);
        return shell::spanishTexts(out.notices);
    };
    // A1 has neither mark, so there is nothing to carry into the new heat.
    EXPECT_EQ(refused(a1("Serie_1"), "Serie_1", "Serie_2"),
              QStringList{"Debe ingresar la mejor Marca"});
    // A2 carries the bib of A3.
    const auto a2 = heatEntrants(hundred(), "Serie_1").value().at(1);
    EXPECT_EQ(refused(a2, "Serie_1", "Serie_2"),
              QStringList{"El Numero de Competidor Pertenece a Otro Atleta. Numero: 3"});
    EXPECT_EQ(refused(a1("Serie_1"), "Serie_1", "Serie_1"),
              QStringList{QString::fromUtf8("El atleta ya está en la serie Serie_1")});
    Entrant gone = a1("Serie_1");
    // Only the key changes. No row of Serie_1 has A5, while the notice still takes the name from
    // the entrant passed in.
    gone.athleteKey = "A5";
    EXPECT_EQ(refused(gone, "Serie_1", "Serie_3"),
              QStringList{QString::fromUtf8("Error: Ana Perez ya no está en la serie Serie_1")});

    // A deletion that fails takes the new entry back.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET mejor_marca = '11.70' WHERE id_atl = "
         "'A1'");
    // A1 has a mark by now, so the move passes the check that refused him first and reaches the
    // deletion. The snapshot is taken again because that mark changed the data.
    const QStringList marked = state();
    // Only deletions are blocked: the entry in Serie_2 can be written before the removal from
    // Serie_1 fails, and it must then be undone.
    lockChanges("velocidad_medio_fondo_fondo_tor_atl", "DELETE");
    EXPECT_EQ(moveEntrant(hundred(), a1("Serie_1"), "Serie_1", "Serie_2").result,
              entries::EntryOutcome::Result::Failed);
    EXPECT_EQ(state(), marked);
}

TEST_F(MoveTest, AMoveSkipsTheAgeAndSexChecksAndTheEventsWarning)
{
    enter(hundred(), "Serie_1", "A1", "11.80");
    // The request is filled with values that the skipped checks would object to: age 40 in U18,
    // sex M in an event of F, and a limit of one event with notices switched on.
    entries::EntryRequest r = request("100", "Electronico");
    r.event.category = "U18"; // the key below is of the seniors: the age check alone sees it
    r.context = entries::kContextResults;
    r.round = "Serie_2";
    r.age = "40";
    r.sex = "M";
    r.eventsPerAthlete = "1";
    r.notices = true;
    // Puts the stored row under the U18 event, so that it agrees with the category set in the
    // request.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET id_pru = ?",
         {T + "-U18-F-100-Electronico-Serie_1"});
    // The table holds a single row, so the query needs no condition to find the one to move.
    const qint64 row = value("SELECT rowid FROM velocidad_medio_fondo_fondo_tor_atl").toLongLong();
    const entries::EntryOutcome out = entries::moveToHeat(r, {"100", row});
    EXPECT_TRUE(out.written());
    EXPECT_EQ(shell::spanishTexts(out.notices), QStringList{});
    // One row remains, under the key of Serie_2: the source row went even though the checks were
    // skipped.
    EXPECT_EQ(rows("SELECT id_pru FROM velocidad_medio_fondo_fondo_tor_atl"),
              QStringList{T + "-U18-F-100-Electronico-Serie_2"});
}

TEST_F(MoveTest, ARelayTeamIsFoundByItsMembers)
{
    const heats::HeatEvent relay = event("Posta 4x100", "Posta", "Electronico");
    // Two teams with the same first four: the second runs A5 as its fifth. Empty and Null
    // members 5 to 8 are one and the same.
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
         "id_atl_5, id_atl_6, id_atl_7, id_atl_8, Nombre, numero, mejor_marca, marca, puesto) "
         "VALUES (?, ?, 'A1', 'A2', 'A3', 'A4', 'A5', NULL, NULL, NULL, '/B', '8', '47.00', "
         "'46.50', '01'), "
         "(?, ?, 'A1', 'A2', 'A3', 'A4', NULL, '', NULL, NULL, '/A', '7', '46.00', '45.90', "
         "'02')",
         {relay.key("Serie_1"), T, relay.key("Serie_1"), T});
    Entrant team;
    // The four empty texts must match the stored NULL, '', NULL, NULL of the second row.
    team.members = {"A1", "A2", "A3", "A4", "", "", "", ""};
    team.name = "/A";
    team.bib = "7";
    team.bestMark = "46.00";
    team.place = "02";
    // Comparing the first four members alone would stop at row 1, the team /B; its fifth member A5
    // is what tells the two apart.
    ASSERT_EQ(findEntryRow(relay, "Serie_1", team), 2);

    EXPECT_TRUE(moveEntrant(relay, team, "Serie_1", "Serie_2").written());
    // /B stays as it was. /A carries its mejor_marca 46.00 and not its marca 45.90, as between any
    // two Series, and its empty fifth member is stored as Null.
    EXPECT_EQ(rows("SELECT id_pru, Nombre, numero, mejor_marca, puesto, id_atl_1, id_atl_4, "
                   "id_atl_5 FROM posta_tor_atl ORDER BY rowid"),
              (QStringList{relay.key("Serie_1") + "|/B|8|47.00|01|A1|A4|A5",
                           relay.key("Serie_2") + "|/A|7|46.00|02|A1|A4|<null>"}));
}
