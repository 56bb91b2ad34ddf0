// Qualification to the next round: who goes on, what "Final_A" keeps, and the limits
// of lanes.
#include "HeatsFixture.h"
#include "heats/Advance.h"
#include "platform/db/EngineErrors.h"
#include "results/OrderAndPlace.h"
#include "shell/ModuleState.h"
#include "support/FullEventLog.h"

#include <sqlite3.h>

using namespace heats;

namespace {

class AdvanceTest : public testing_support::HeatsTest {
protected:
    void SetUp() override
    {
        HeatsTest::SetUp();
        women(18);
    }
    // Heats of the 100: each row "Wnn mark place".
    static void results(const HeatEvent& e, const QString& round, const QStringList& rows)
    {
        for (const QString& row : rows) {
            const QStringList f = row.split(u' ');
            enter(e, round, f[0], "12.00", f.value(1), f.value(2));
        }
    }
    void threeHeats()
    {
        results(hundred(), "Serie_1",
                {"W01 11.80 02", "W02 11.60 01", "W03 12.10 03", "W04 12.50 04", "W05 DNS 99"});
        results(hundred(), "Serie_2",
                {"W06 11.95 03", "W07 11.70 01", "W08 11.72 02", "W09 11.90 04"});
        results(hundred(), "Serie_3",
                {"W10 12.30 01", "W11 12.40 02", "W12 11.99 05", "W13 11.85 03", "W14 11.97 04"});
        // The event's entries stand in the final, whose conditions were already typed.
        for (int i = 1; i <= 14; ++i)
            enter(hundred(), "Final_A", QString("W%1").arg(i, 2, 10, QChar('0')), "12.00");
        exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, temperatura, viento) "
             "VALUES (?, '100', '25', '+1.2')",
             {hundred().key("Final_A")});
        exec("DELETE FROM Visor");
    }
    static AdvancePlan plan(const HeatEvent& e, int places, int marks, std::optional<int> lanes,
                            Round from = Round::Preliminary)
    {
        return planAdvance({e, from, {places, marks}, lanes});
    }
    // "Orden y puesto" on a heat whose event row is written.
    static void placeRound(const HeatEvent& e, const QString& round)
    {
        ASSERT_EQ(results::placeHeat(heatSelection(e, round)).result,
                  results::PlacingOutcome::Result::Placed);
    }
    static void remark(const HeatEvent& e, const QString& round, const QString& athlete,
                       const QString& code)
    {
        exec(QStringLiteral("UPDATE %1 SET observacion = ? WHERE id_pru = ? AND id_atl = ?")
                 .arg(e.entryTable()),
             {code, e.key(round), athlete});
    }
    // The advance refused until `round` is placed again; nothing written.
    static void refusedUntilPlaced(const HeatEvent& e, const QString& round)
    {
        const QStringList before = state();
        const AdvancePlan stale = plan(e, 2, 2, 8);
        EXPECT_EQ(stale.refusal.spanish(),
                  QString::fromUtf8("Ordene los puestos de %1 (Orden y puesto) "
                                    "antes de pasar a la siguiente ronda")
                      .arg(round));
        EXPECT_EQ(applyAdvance(stale).result, HeatOutcome::Result::Refused);
        EXPECT_EQ(state(), before) << "no heat is rewritten";
    }
    static QStringList namesOf(const AdvancePlan& p)
    {
        QStringList names;
        for (const Qualifier& q : p.qualifiers)
            names << q.entrant.athleteKey + (q.byPlace ? " Q" : " q");
        return names;
    }
};

} // namespace

TEST_F(AdvanceTest, FirstByPlaceInEveryHeatThenTheBestByMark)
{
    threeHeats();
    const AdvancePlan p = plan(hundred(), 2, 2, 8);
    EXPECT_EQ(p.refusal.spanish(), "");
    EXPECT_EQ(p.finalMarks, QStringList{});
    ASSERT_TRUE(applyAdvance(p).done());
    // Q keep their heat place; q (W13 11.85 and W09 11.90) come in with "99".
    EXPECT_EQ(heat(hundred(), "Final_A", "id_atl, mejor_marca, puesto"),
              (QStringList{"W02|11.60|01", "W01|11.80|02", "W07|11.70|01", "W08|11.72|02",
                           "W10|12.30|01", "W11|12.40|02", "W13|11.85|99", "W09|11.90|99"}));
    EXPECT_EQ(rows("SELECT temperatura, viento FROM velocidad_medio_fondo_fondo WHERE id_pru = ?",
                   {hundred().key("Final_A")}),
              QStringList{"25|+1.2"})
        << "the final keeps its event row";
    EXPECT_EQ(heat(hundred(), "Serie_2", "id_atl, marca, puesto"),
              (QStringList{"W06|11.95|03", "W07|11.70|01", "W08|11.72|02", "W09|11.90|04"}));
    EXPECT_EQ(logRows().size(), 14 + 8);

    // Again, now that the final holds a mark: the caller is told who would lose it.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '11.55' WHERE id_pru = ? AND "
         "id_atl = 'W02'",
         {hundred().key("Final_A")});
    EXPECT_EQ(plan(hundred(), 2, 2, 8).finalMarks, QStringList{"W02"});
}

TEST_F(AdvanceTest, StatusCodesKeepTheirRowsOutFromOrderAndPlaceToTheFinal)
{
    const HeatEvent e = hundred();
    // The fastest of the first heat was disqualified, W04 retired after the line, W05 did
    // not start; W08's time stands in the grid although he did not finish.
    results(e, "Serie_1", {"W01 11.50", "W02 11.60", "W03 11.70", "W04 11.80", "W05"});
    results(e, "Serie_2", {"W06 11.55", "W07 11.65", "W08 11.40", "W09 11.85"});
    const char* const remarks[][2] = {{"W01", "DQ"}, {"W04", "R"}, {"W05", "DNS"}, {"W08", "dnf"}};
    for (const auto& [athlete, remark] : remarks)
        exec(QStringLiteral("UPDATE %1 SET observacion = ? WHERE id_atl = ?").arg(e.entryTable()),
             {remark, athlete});
    for (const char* round : {"Serie_1", "Serie_2"}) {
        eventRow(e, round);
        placeRound(e, round);
    }
    EXPECT_EQ(heat(e, "Serie_1", "id_atl, puesto"),
              (QStringList{"W01|99", "W02|01", "W03|02", "W04|03", "W05|99"}));
    EXPECT_EQ(heat(e, "Serie_2", "id_atl, puesto"),
              (QStringList{"W06|01", "W07|02", "W08|99", "W09|03"}));

    // Two by place and two by mark: neither the disqualified 11.50 nor the 11.40 of a
    // runner who did not finish goes on; the retired W04 keeps his time.
    const AdvancePlan p = plan(e, 2, 2, 8);
    ASSERT_EQ(p.refusal.spanish(), "");
    ASSERT_TRUE(applyAdvance(p).done());
    EXPECT_EQ(heat(e, "Final_A", "id_atl, mejor_marca"),
              (QStringList{"W02|11.60", "W03|11.70", "W06|11.55", "W07|11.65", "W04|11.80",
                           "W09|11.85"}));

    // Disqualified after the places were given: his heat's places are to be given again
    // before anybody goes on, and nothing is written.
    remark(e, "Serie_2", "W06", "DQ");
    refusedUntilPlaced(e, "Serie_2");
    // Placed again, W09 is second of his heat and goes on by place.
    placeRound(e, "Serie_2");
    EXPECT_EQ(heat(e, "Serie_2", "id_atl, puesto"),
              (QStringList{"W06|99", "W07|01", "W08|99", "W09|02"}));
    EXPECT_EQ(namesOf(plan(e, 2, 2, 8)),
              (QStringList{"W02 Q", "W03 Q", "W07 Q", "W09 Q", "W04 q"}));
}

// Three heats of four, two by place and two by mark: the fastest of all wins the first
// heat and is disqualified afterwards. Once the heat is placed again the one behind him
// goes on by place and the final has its eight.
TEST_F(AdvanceTest, ALateDisqualificationPassesHisPlaceOnAndTheFinalHasEight)
{
    const HeatEvent e = hundred();
    results(e, "Serie_1", {"W01 10.90", "W02 11.10", "W03 11.20", "W04 11.40"});
    results(e, "Serie_2", {"W05 11.00", "W06 11.15", "W07 11.25", "W08 11.50"});
    results(e, "Serie_3", {"W09 11.05", "W10 11.12", "W11 11.30", "W12 11.35"});
    for (const char* round : {"Serie_1", "Serie_2", "Serie_3", "Final_A"})
        eventRow(e, round);
    for (const char* round : {"Serie_1", "Serie_2", "Serie_3"})
        placeRound(e, round);
    remark(e, "Serie_1", "W01", "DQ");
    refusedUntilPlaced(e, "Serie_1");

    placeRound(e, "Serie_1");
    EXPECT_EQ(heat(e, "Serie_1", "id_atl, puesto"),
              (QStringList{"W01|99", "W02|01", "W03|02", "W04|03"}));
    const AdvancePlan p = plan(e, 2, 2, 8);
    ASSERT_EQ(p.refusal.spanish(), "");
    EXPECT_EQ(namesOf(p), (QStringList{"W02 Q", "W03 Q", "W05 Q", "W06 Q", "W09 Q", "W10 Q",
                                       "W07 q", "W11 q"}));
    ASSERT_TRUE(applyAdvance(p).done());
    EXPECT_EQ(heat(e, "Final_A", "id_atl, puesto"),
              (QStringList{"W02|01", "W03|02", "W05|01", "W06|02", "W09|01", "W10|02", "W07|99",
                           "W11|99"}));
}

// A road race's grid keeps the code in the place: the runner is out as with a remark.
TEST_F(AdvanceTest, ACodeInThePlaceKeepsTheRowOut)
{
    const HeatEvent e = hundred();
    results(e, "Serie_1", {"W01 10.90 DQ", "W02 11.10 01", "W03 11.20 02"});
    results(e, "Serie_2", {"W04 11.00 dnf", "W05 11.15 01", "W06 11.25 02"});
    EXPECT_EQ(namesOf(plan(e, 1, 2, 8)), (QStringList{"W02 Q", "W05 Q", "W03 q", "W06 q"}));
}

TEST_F(AdvanceTest, TiesGoThroughTogetherWhenTheLanesHoldThem)
{
    threeHeats();
    // W12 runs 11.90 as W09 does: they tie for the last place by mark.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '11.90' WHERE id_atl = 'W12' "
         "AND id_pru LIKE '%Serie_3'");
    const AdvancePlan nine = plan(hundred(), 2, 2, 9);
    ASSERT_EQ(nine.refusal.spanish(), "");
    EXPECT_EQ(nine.qualifiers.size(), 9u);

    const QStringList before = state();
    const AdvancePlan eight = plan(hundred(), 2, 2, 8);
    EXPECT_EQ(eight.refusal.spanish(),
              QString::fromUtf8("Empate en el último lugar de clasificación: W09 (Serie_2), W12 "
                                "(Serie_3). Pasarían 9 atletas y hay 8 andariveles: desempate "
                                "y vuelva a generar"));
    EXPECT_EQ(applyAdvance(eight).result, HeatOutcome::Result::Refused);
    EXPECT_EQ(state(), before);

    // A tie for second place in a heat counts the same way.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puesto = '02' WHERE id_atl = 'W13' "
         "AND id_pru LIKE '%Serie_3'");
    EXPECT_EQ(plan(hundred(), 2, 2, 8).refusal.spanish(),
              QString::fromUtf8("Empate en el último lugar de clasificación: W11 (Serie_3), W13 "
                                "(Serie_3). Pasarían 9 atletas y hay 8 andariveles: desempate y "
                                "vuelva a generar"));

    // More asked for than the final has lanes.
    EXPECT_EQ(plan(hundred(), 3, 2, 8).refusal.spanish(),
              QString::fromUtf8("Pasarían 11 atletas (3 por puesto en 3 series y 2 por marca) y "
                                "hay 8 andariveles"));
}

TEST_F(AdvanceTest, EventsWithoutLanesAndGreaterMarks)
{
    // The triple jump: the greater mark goes on, whatever its text ("9.80" < "13.10").
    const HeatEvent triple = event("Triple", "SALTO");
    results(triple, "Serie_1", {"W01 13.10 01", "W02 12.95 02", "W03 9.80 03"});
    results(triple, "Serie_2", {"W04 13.40 01", "W05 12.99 02", "W06 X 99"});
    const AdvancePlan p = plan(triple, 0, 3, std::nullopt);
    ASSERT_EQ(p.refusal.spanish(), "");
    ASSERT_TRUE(applyAdvance(p).done());
    EXPECT_EQ(heat(triple, "Final_A", "id_atl, mejor_marca, puesto"),
              (QStringList{"W04|13.40|99", "W01|13.10|99", "W05|12.99|99"}));

    // The 1500: places only, as many as every heat gives.
    const HeatEvent fifteen = event("1500", "VELOCIDAD", "Electronico");
    results(fifteen, "Serie_1", {"W01 4.20.5 01", "W02 4.21.0 02", "W03 4.30.1 03"});
    results(fifteen, "Serie_2", {"W04 4.18.0 01", "W05 4.40.0 02", "W06 4.19.9 03"});
    ASSERT_TRUE(applyAdvance(plan(fifteen, 2, 0, std::nullopt)).done());
    EXPECT_EQ(heat(fifteen, "Final_A"), (QStringList{"W01", "W02", "W04", "W05"}));

    // Places are needed to pass by place.
    results(fifteen, "Serie_3", {"W07 4.25.0", "W08 4.26.0"});
    EXPECT_EQ(plan(fifteen, 2, 0, std::nullopt).refusal.spanish(),
              QString::fromUtf8("Ordene los puestos de Serie_3 (Orden y puesto) antes de pasar "
                                "a la siguiente ronda"));
    // The command is named as its menu shows it, in every language.
    shell::mod().Idioma_Actual = "Ingles";
    EXPECT_EQ(plan(fifteen, 2, 0, std::nullopt).refusal.shown(),
              "Order The Places Of Serie_3 (Order and place) Before Going On To The Next Round");
    shell::mod().Idioma_Actual = QString::fromUtf8("Español");
    EXPECT_EQ(plan(fifteen, 0, 0, std::nullopt).refusal.spanish(),
              QString::fromUtf8("Indique cuántos atletas pasan por puesto o por marca a la "
                                "siguiente ronda"));
    EXPECT_EQ(plan(fifteen, 1, 1, std::nullopt, Round::SemiFinal).refusal.spanish(),
              "No hay atletas en las series de esta ronda");
}

TEST_F(AdvanceTest, RelayTeamsBeyondTheQuotaStayOut)
{
    const HeatEvent relay = event("Posta 4x100", "Posta", "Electronico");
    const auto team = [&](const QString& round, const char* first, const char* mark,
                          const char* place) {
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, "
             "id_atl_4, Nombre, mejor_marca, marca, puesto) VALUES (?, ?, ?, 'A2', 'A3', 'A4', "
             "?, '48.00', ?, ?)",
             {relay.key(round), testing_support::T, first, QString("/") + first, mark, place});
    };
    team("Serie_1", "W01", "46.10", "01");
    team("Serie_1", "W02", "46.90", "02");
    team("Serie_1", "W03", "47.50", "03");
    team("Serie_2", "W04", "46.50", "01");
    team("Serie_2", "W05", "46.80", "02");
    team("Final_A", "W06", "", "");
    ASSERT_TRUE(applyAdvance(plan(relay, 1, 2, 8)).done());
    EXPECT_EQ(rows("SELECT id_atl_1, mejor_marca, puesto FROM posta_tor_atl WHERE id_pru = ? "
                   "ORDER BY rowid",
                   {relay.key("Final_A")}),
              (QStringList{"W01|46.10|01", "W04|46.50|01", "W05|46.80|99", "W02|46.90|99"}));
}

TEST_F(AdvanceTest, AFailureHalfWayKeepsTheFinalAsItWas)
{
    threeHeats();
    const AdvancePlan p = plan(hundred(), 2, 2, 8);
    const QStringList before = state();
    exec("CREATE TEMP TRIGGER fail BEFORE INSERT ON velocidad_medio_fondo_fondo_tor_atl "
         "WHEN NEW.id_atl = 'W10' BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    EXPECT_EQ(applyAdvance(p).result, HeatOutcome::Result::Failed);
    EXPECT_EQ(state(), before);
}

// The final emptied, the event log's line of its first athlete finds the file full: the
// engine undoes the whole transaction, and the qualifiers are never copied on their own. The
// final keeps its athletes, and the one notice says why.
TEST_F(AdvanceTest, AFullFileAtTheLogsLineKeepsTheFinalAndSaysWhyOnce)
{
    threeHeats();
    const AdvancePlan p = plan(hundred(), 2, 2, 8);
    const testing_support::FullEventLog full;
    const QStringList before = state();
    const HeatOutcome out = applyAdvance(p);
    EXPECT_EQ(out.result, HeatOutcome::Result::Failed);
    EXPECT_EQ(shell::spanishTexts(out.notices),
              QStringList{"Error: " + platform::engineRefusal(SQLITE_FULL, {})});
    EXPECT_EQ(state(), before);
}
