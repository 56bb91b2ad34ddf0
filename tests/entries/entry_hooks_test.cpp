// What other windows ask of the entries: heat moves, codes and bibs carried into the
// entries, the bib an athlete carries, relay team names and the programme rebuild.
#include "EntriesFixture.h"
#include "entries/AthleteEntries.h"
#include "entries/EntryCarry.h"
#include "entries/EntryService.h"
#include "entries/HeatMove.h"
#include "entries/ProgrammeRebuild.h"
#include "entries/RelayTeams.h"
#include "shell/Translation.h"

using namespace entries;
using testing_support::T;
using testing_support::T2;

namespace {

// The key stops at the dash before the round, so K + "Serie_1" is the full key of that heat.
const QString K = T + "-Mayores-F-100-Electronico-";

class EntryHooksTest : public testing_support::EntriesTest {
protected:
    // Writes the row past the entry service: no event row, log line or programme line comes with
    // it. The table name is spliced in because SQL cannot bind one. Every row starts with the club
    // 'OLD', so a carried club shows up at once.
    static void entry(const QString& table, const QString& key, const QString& athlete,
                      const QVariant& bib = {}, const QString& tournament = T)
    {
        exec(QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor, numero, Club) "
                            "VALUES (?, ?, ?, ?, 'OLD')")
                 .arg(table),
             {key, athlete, tournament, bib});
    }

    // The entry of A1 into heat `round` of the women's 100, as a heat window asks it.
    static EntryRequest heatEntry(const QString& round)
    {
        EntryRequest r = request("100", "Electronico");
        // The round and place below belong to an entry asked from the results side.
        r.context = kContextResults;
        r.round = round;
        r.place = "02";
        r.notices = false;
        return r;
    }

    // A move names the row to delete by its rowid, so it is read before the move while A1 still
    // stands in that heat.
    static qint64 heatRow(const QString& round)
    {
        return value("SELECT rowid FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ? AND "
                     "id_atl = 'A1'",
                     {K + round})
            .toLongLong();
    }
};

} // namespace

TEST_F(EntryHooksTest, HeatMoveDeletesTheOldRowOnlyWhenTheNewOneIsWritten)
{
    ASSERT_TRUE(Rut_CmdAgr(heatEntry("Serie_1")).written());
    // Clears the log line of the first entry, so the log check at the end sees the move alone.
    exec("DELETE FROM Visor");
    const QStringList before = state();

    // Refused entries leave the athlete in his heat.
    EntryRequest refused = heatEntry("Serie_2");
    refused.mark.clear();
    EXPECT_EQ(moveToHeat(refused, {"100", heatRow("Serie_1")}).refusal, EntryRefusal::Mark);
    // A move into the heat he is already in is refused as a second entry. The refusal comes before
    // any deletion, otherwise the athlete would lose his only row.
    EXPECT_EQ(moveToHeat(heatEntry("Serie_1"), {"100", heatRow("Serie_1")}).refusal,
              EntryRefusal::AlreadyEntered);
    EXPECT_EQ(state(), before);

    // A failing deletion takes the new entry back with it.
    lockChanges("velocidad_medio_fondo_fondo_tor_atl", "DELETE");
    // The new row is written first and the old one deleted second, so this failure comes when
    // Serie_2 already has its entry. The equal state shows both steps share one transaction.
    EXPECT_EQ(moveToHeat(heatEntry("Serie_2"), {"100", heatRow("Serie_1")}).result,
              EntryOutcome::Result::Failed);
    EXPECT_EQ(state(), before);
    unlockChanges("velocidad_medio_fondo_fondo_tor_atl", "DELETE");

    EXPECT_TRUE(moveToHeat(heatEntry("Serie_2"), {"100", heatRow("Serie_1")}).written());
    EXPECT_EQ(rows("SELECT id_pru, id_atl, puesto FROM velocidad_medio_fondo_fondo_tor_atl"),
              QStringList{K + "Serie_2|A1|02"});
    // The event row of Serie_1 went with its last entry, and the move created the one for Serie_2.
    EXPECT_EQ(rows("SELECT id_pru FROM velocidad_medio_fondo_fondo"), QStringList{K + "Serie_2"});
    // The order of the log follows the order of the work: enter first, delete afterwards.
    EXPECT_EQ(logRows(), (QStringList{"Inscribe al atleta Ana Perez - Copa Provincial",
                                      "Elimina al atleta Ana Perez - Copa Provincial"}));
}

TEST_F(EntryHooksTest, CodesAndBibsAreCarriedIntoEveryEntryOfTheAthlete)
{
    // Five rows of A1 in this tournament, spread over four tables, are the ones to change. The A2
    // row and the T2 row after them are controls that must stay as they are.
    entry("velocidad_medio_fondo_fondo_tor_atl", K + "Final_A", "A1", "12");
    entry("velocidad_medio_fondo_fondo_tor_atl", K + "Serie_1", "A1", "12");
    entry("combinadas_tor_atl", T + "-Mayores-F-Heptathlon", "A1", "12");
    entry("obstaculo_tor_atl", T + "-Mayores-F-Heptathlon-100 C/V-Final_A", "A1", "12");
    entry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A1", "12");
    entry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A2", "33");
    entry("salto_tor_atl", T2 + "-Mayores-F-Largo-Final_A", "A1", "12", T2);
    // A relay row holds its athletes in id_atl_1 and the columns after it, not in id_atl, and is
    // left out of the carry.
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, numero, Club) "
         "VALUES (?, ?, 'A1', '44', 'OLD')",
         {T + "-Mayores-F-Posta 4x100-Electronico-Final_A", T});
    // One arg() call fills both places of %1, so each row starts with the name of its table.
    // Ordering by rowid gives the order of insertion.
    const QString everyRow = "SELECT '%1', numero, Club FROM %1 ORDER BY rowid";
    const auto all = [&] {
        QStringList out;
        for (const char* table : {"velocidad_medio_fondo_fondo_tor_atl", "combinadas_tor_atl",
                                  "obstaculo_tor_atl", "salto_tor_atl", "posta_tor_atl"})
            out << rows(everyRow.arg(table));
        return out;
    };

    // The leading number picks the value to carry: 31 the club, 10 the bib, 12 federacionpro,
    // while 14 carries nothing.
    CarryRequest club{31, "NEW", "A1", T, "Copa Provincial", true};
    const CarryOutcome carried = Cam_Sigl(club);
    EXPECT_EQ(carried.result, CarryOutcome::Result::Carried);
    EXPECT_EQ(shell::spanishTexts(carried.notices),
              QStringList{QString::fromUtf8("La Actualización se ha realizado con exito")});
    EXPECT_EQ(all(), (QStringList{"velocidad_medio_fondo_fondo_tor_atl|12|NEW",
                                  "velocidad_medio_fondo_fondo_tor_atl|12|NEW",
                                  "combinadas_tor_atl|12|NEW", "obstaculo_tor_atl|12|NEW",
                                  "salto_tor_atl|12|NEW", "salto_tor_atl|33|OLD",
                                  "salto_tor_atl|12|OLD", "posta_tor_atl|44|OLD"}));

    // The cases run one after another on the same rows, so each starts from the bib the last one
    // left: 12, then 12, 44 and finally 33. Bib 33 belongs to A2 and is refused in the first case,
    // but passes in the last because the tournament's name holds the tag that lets athletes share
    // bibs.
    const struct {
        const char* bib;
        const char* tournamentName;
        CarryOutcome::Result result;
        QStringList notices;
    } bibs[] = {
        {"33",
         "Copa Provincial",
         CarryOutcome::Result::Refused,
         {"El Numero de Competidor Pertenece a Otro Atleta. Numero: 33"}},
        {"12", "Copa Provincial", CarryOutcome::Result::Carried, {}}, // his own
        {"44", "Copa Provincial", CarryOutcome::Result::Carried, {}}, // a relay team's
        {"33", "Juegos DUDAZ", CarryOutcome::Result::Carried, {}},
    };
    for (const auto& b : bibs) {
        // The closing false leaves out the notice of success, but a refusal is still told.
        const CarryOutcome out = Cam_Sigl({10, b.bib, "A1", T, b.tournamentName, false});
        EXPECT_EQ(out.result, b.result) << b.bib;
        EXPECT_EQ(shell::spanishTexts(out.notices), b.notices) << b.bib;
    }
    // The obstacle table holds a single row, the one of A1, so this reads the bib of the last
    // case.
    EXPECT_EQ(value("SELECT numero FROM obstaculo_tor_atl").toString(), "33");
    EXPECT_EQ(Cam_Sigl({14, "X", "A1", T, "Copa Provincial", true}).result,
              CarryOutcome::Result::NothingToDo);

    // A table that fails after others were written: none keeps the new value.
    const QStringList before = all();
    // The obstacle row can take the new value before the long jump table fails, which is the
    // half-done state that must not remain.
    lockChanges("salto_tor_atl", "UPDATE");
    const CarryOutcome failed = Cam_Sigl({12, "FP2", "A1", T, "Copa Provincial", true});
    EXPECT_EQ(failed.result, CarryOutcome::Result::Failed);
    // This count is the real check of the rollback, since all() reads only the bib and the club
    // and would not show a changed federacionpro.
    EXPECT_EQ(count("obstaculo_tor_atl", "federacionpro = 'FP2'"), 0);
    EXPECT_EQ(all(), before);
}

TEST_F(EntryHooksTest, BibOfThePickedAthleteComesFromTheFirstTableHoldingHim)
{
    // The long jump row goes in before the 100 row, yet the answer for A1 is "12": the fixed order
    // of the tables decides, not the order of insertion.
    entry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A1", "15");
    entry("velocidad_medio_fondo_fondo_tor_atl", K + "Final_A", "A1", "12");
    entry("salto_tor_atl", T + "-Mayores-F-Largo-Final_A", "A2", "21");
    // The walk table is looked at before the jumps, so this row without a bib hides the 21 of A2.
    entry("marcha_tor_atl", T + "-Mayores-F-Marcha 20 km-Electronico-Final_A", "A2", {});
    // A3 is known only as a relay member, and relay rows are not searched for an athlete's bib.
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, numero) VALUES ('x', ?, 'A3', '9')",
         {T});
    EXPECT_EQ(Rut_Bus_Num_Atl("A1", T), "12");
    EXPECT_EQ(Rut_Bus_Num_Atl("A2", T), ""); // the walk decides, without a bib
    EXPECT_EQ(Rut_Bus_Num_Atl("A3", T), "");
    EXPECT_EQ(Rut_Bus_Num_Atl("A1", T2), "");
}

TEST_F(EntryHooksTest, TeamNamesAreRewrittenFromTheMembersCurrentNames)
{
    // The second team has an unknown key, X9, which becomes "Sin atleta" in its place, while empty
    // and Null members are skipped without leaving a gap. The third row belongs to another relay
    // and must keep its old name.
    const QString relay = T + "-Mayores-F-Posta 4x100-Electronico-";
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
         "id_atl_5, id_atl_6, id_atl_7, id_atl_8, Nombre) VALUES "
         "(?, ?, 'A1', 'A2', 'A3', 'A4', NULL, NULL, NULL, NULL, 'viejo'), "
         "(?, ?, 'A1', 'A2', 'A3', 'X9', '', 'M1', NULL, '', 'viejo'), "
         "(?, ?, 'A1', 'A2', 'A3', 'A4', NULL, NULL, NULL, NULL, 'viejo')",
         {relay + "Final_A", T, relay + "Serie_1", T,
          T + "-Mayores-F-Posta 4x400-Electronico-Final_A", T});
    const EventSelection event{T, "Mayores", "F", "Posta 4x100", "Electronico", true};
    // The round given is Final_A, yet the Serie_1 team is renamed too: the rewrite covers every
    // stored round of the event.
    ASSERT_TRUE(rewriteTeamNames(event, kContextEntries, kFinalA));
    EXPECT_EQ(rows("SELECT Nombre FROM posta_tor_atl ORDER BY rowid"),
              (QStringList{"/Ana Perez/Berta Gomez/Carla Diaz/Dora Ruiz",
                           "/Ana Perez/Berta Gomez/Carla Diaz/Sin atleta/Mario Lopez", "viejo"}));

    // Nothing for an event that is no relay; all or nothing for a relay.
    exec("UPDATE posta_tor_atl SET Nombre = 'viejo'");
    // An event that is no relay answers true, so nothing to do counts as success for the caller.
    EXPECT_TRUE(rewriteTeamNames({T, "Mayores", "F", "100", "Electronico", true}, kContextEntries,
                                 kFinalA));
    // The trigger blocks the Serie_1 row alone. A rewrite without a transaction could leave the
    // Final_A team with its new name.
    exec("CREATE TEMP TRIGGER fail BEFORE UPDATE ON posta_tor_atl WHEN OLD.id_pru LIKE '%Serie_1' "
         "BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    EXPECT_FALSE(rewriteTeamNames(event, kContextEntries, kFinalA));
    // DISTINCT folds the three rows into one value, so a single renamed team would add a second
    // line here.
    EXPECT_EQ(rows("SELECT DISTINCT Nombre FROM posta_tor_atl"), QStringList{"viejo"});
}

TEST_F(EntryHooksTest, ProgrammeIsRebuiltFromTheEventsWithEntries)
{
    tournaments::Tournament t;
    t.id_tor = T;
    t.nombre = "Copa Provincial";
    t.pais = "ARG";
    t.lugar = "CBA";
    // This is the only category set on the tournament, which is why the U20 entry below gives no
    // line.
    t.mayores = true;
    entry("salto_tor_atl", T + "-Mayores-M-Largo-Final_A", "M1");
    // A heat is enough for an event to be listed, even without a row in its final.
    entry("velocidad_medio_fondo_fondo_tor_atl", K + "Serie_2", "A1"); // heats only
    entry("velocidad_medio_fondo_fondo_tor_atl", T + "-Mayores-F-100-Manual-Final_A", "A2");
    entry("combinadas_tor_atl", T + "-Mayores-F-Heptathlon", "A1");
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1) VALUES (?, ?, 'A1')",
         {T + "-Mayores-F-Posta 4x100-Electronico-Final_A", T});
    entry("marcha_tor_atl", T + "-Mayores-F-Marcha-Electronico-Final_A", "A3");
    // Another category's entries and another tournament's do not count.
    entry("salto_tor_atl", T + "-U20-F-Alto-Final_A", "A1");
    entry("salto_tor_atl", T2 + "-Mayores-F-Alto-Final_A", "A1", {}, T2);

    // The row of dashes has a fixed length: the same one stands under the shorter name "Trofeo"
    // below.
    const QString header = " PRUEBAS DEL Copa Provincial\r\n---------------------------\r\n";
    // The lines follow the order of the event lists, not of insertion: the relay comes before the
    // heptathlon although its row was stored after it.
    const QString common = "MAYORES-M-LARGO-\r\nMAYORES-F-100-ELECTRONICO-\r\n"
                           "MAYORES-F-100-MANUAL-\r\nMAYORES-F-POSTA 4X100-ELECTRONICO-\r\n"
                           "MAYORES-F-HEPTATHLON-\r\n";
    int looked = 0;
    // The callback runs for each event looked at, with or without entries, so it is called far
    // more often than the five lines written.
    const auto limited = Rut_Rep_Pru_Tor(t, "Limitado", [&](const EventSelection&) { ++looked; });
    // The result is optional, so it must hold a text before it is dereferenced below.
    ASSERT_TRUE(limited);
    EXPECT_EQ(*limited, header + common);
    EXPECT_EQ(value("SELECT Prueba_del_Torneo FROM torneo WHERE id_tor = ?", {T}).toString(),
              header + common);
    EXPECT_GT(looked, 50);

    // The administrator's lists hold the walk of free distance too.
    EXPECT_EQ(Rut_Rep_Pru_Tor(t, "Administrador").value_or(QString()),
              header + common + "MAYORES-F-MARCHA-ELECTRONICO-\r\n");

    // A tournament without entries keeps only the header.
    t.id_tor = T2;
    t.nombre = "Trofeo";
    // The high jump entry stored for T2 above has to go, or the programme would get a line for it.
    exec("DELETE FROM salto_tor_atl WHERE id_tor = ?", {T2});
    EXPECT_EQ(Rut_Rep_Pru_Tor(t, "Limitado").value_or(QString()),
              " PRUEBAS DEL Trofeo\r\n---------------------------\r\n");
}
