// A result the advance copies into the next round's seed is read as the result it is,
// though its text be the event's no-mark text: in the heats' seeding, on the sheets and in
// the results grid of the rounds that follow. A declared seed of that text stays no mark,
// and so does a text another event's box left in an event of no row.
#include "HeatsFixture.h"
#include "entries/BestMarks.h"
#include "heats/Advance.h"
#include "heats/Distribution.h"
#include "platform/db/DataControl.h"
#include "support/SheetNames.h"

using namespace heats;

namespace {

class CopiedSeedsTest : public testing_support::HeatsTest {
protected:
    void SetUp() override
    {
        HeatsTest::SetUp();
        women(8);
    }
    static HeatEvent beisbol() { return event("Pelota de Beisbol", "LANZAMIENTO"); }

    // Rows "Wnn seed mark place" of one round; "-" for an empty text.
    static void round(const HeatEvent& e, const QString& label, const QStringList& rows)
    {
        for (const QString& row : rows) {
            QStringList f = row.split(u' ');
            for (QString& text : f)
                if (text == "-")
                    text.clear();
            enter(e, label, f[0], f.value(1), f.value(2), f.value(3));
        }
    }
    static void clear(const HeatEvent& e)
    {
        exec(QStringLiteral("DELETE FROM %1").arg(e.entryTable()));
        exec(QStringLiteral("DELETE FROM %1").arg(entries::tablesOfType(e.eventType).events));
    }
    // The entrants of a round as "Marca declarada" seeds them, the weakest first.
    static QStringList declaredOrder(const HeatEvent& e, const QString& label)
    {
        DistributionRequest request{e, label, {}, 1, 1, Round::Preliminary};
        request.seeding.direction = e.direction();
        QString error;
        const auto placements = plannedPlacements(request, &error);
        EXPECT_TRUE(placements) << error.toStdString();
        QStringList order;
        for (const Placement& p : placements.value_or(std::vector<Placement>{}))
            order << p.entrant.athleteKey;
        return order;
    }
    // The athletes on the sheet of a round, in the order they print.
    static QStringList sheetOrder(const char* command, const HeatEvent& e, const QString& label)
    {
        return testing_support::sheetNames(QString::fromLatin1(command), e.key(label));
    }
    // The athletes of a round as the results grid lists them.
    static QStringList gridOrder(const HeatEvent& e, const QString& label)
    {
        platform::DataControl rows;
        QString error;
        EXPECT_TRUE(results::loadHeatRows(rows, heatSelection(e, label), false, &error))
            << error.toStdString();
        QStringList order;
        platform::Recordset& rs = rows.recordset();
        for (int row = 0; row < rs.RecordCount(); ++row)
            order << rs.valueAt(row, rs.fieldIndex(u"id_atl")).toString();
        return order;
    }
};

} // namespace

// Two groups of a baseball throw, the best of both 99.99 m, the box's no-mark text:
// advanced by place, she goes on as the best seed, exactly as an 88.00 would, into the
// final and on into the semi-finals the final is distributed into.
TEST_F(CopiedSeedsTest, AResultOfTheNoMarkTextGoesOnAsTheResultItIs)
{
    const HeatEvent e = beisbol();
    for (const QString best : {"99.99", "88.00", "99.9"}) {
        SCOPED_TRACE(best.toStdString());
        clear(e);
        round(e, "Serie_1",
              {"W01 45.00 50.20 02", "W02 40.00 40.00 03", "W03 99.99 " + best + " 01"});
        round(e, "Serie_2", {"W04 50.00 60.00 01", "W05 99.99 55.50 02", "W06 - 30.00 03"});
        round(e, "Final_A", {"W01 45.00", "W02 40.00", "W03 99.99", "W04 50.00", "W05 99.99"});
        ASSERT_TRUE(
            applyAdvance(planAdvance({e, Round::Preliminary, {2, 0}, std::nullopt})).done());
        EXPECT_EQ(heat(e, "Final_A", "id_atl, mejor_marca"),
                  (QStringList{"W03|" + best, "W01|50.20", "W04|60.00", "W05|55.50"}));

        const QStringList weakestFirst{"W01", "W05", "W04", "W03"};
        EXPECT_EQ(declaredOrder(e, "Final_A"), weakestFirst);
        EXPECT_EQ(sheetOrder("Dat_Lan_x_Tor_Pru", e, "Final_A"), weakestFirst);
        // The results grid lists the final by the places the advance carried; without them,
        // by seed, the best first.
        EXPECT_EQ(gridOrder(e, "Final_A"), (QStringList{"W03", "W04", "W01", "W05"}));
        exec("UPDATE lanzamiento_tor_atl SET puesto = NULL WHERE id_pru = ?", {e.key(kFinalA)});
        EXPECT_EQ(gridOrder(e, "Final_A"), (QStringList{"W03", "W04", "W05", "W01"}));

        // Distributed by seed into two semi-finals, serpentine from the weakest: she is
        // the last seed of the first, and its sheet prints her last.
        DistributionRequest semis{e, kFinalA, {}, 2, 1, Round::SemiFinal};
        semis.seeding.direction = e.direction();
        ASSERT_TRUE(distributeIntoHeats(semis).done());
        EXPECT_EQ(heat(e, "Semi_1"), (QStringList{"W01", "W03"}));
        EXPECT_EQ(heat(e, "Semi_2"), (QStringList{"W05", "W04"}));
        EXPECT_EQ(sheetOrder("Dat_Lan_x_Tor_Pru", e, "Semi_1"), (QStringList{"W01", "W03"}));
        EXPECT_EQ(declaredOrder(e, "Semi_1"), (QStringList{"W01", "W03"}));
    }
}

// A relay team holds its heat's result as its seed in the final by its members: the team
// that ran 99.99 s is seeded so, a team declared with the box's text stays unseeded.
TEST_F(CopiedSeedsTest, ARelayTeamHoldsItsResultByItsMembers)
{
    const HeatEvent relay = event("Posta 5x80", "Posta", "Electronico");
    eventRow(relay, "Final_A");
    const auto team = [&](const QString& round, const char* name, const char* first,
                          const char* seed, const char* mark) {
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, "
             "id_atl_4, Nombre, mejor_marca, marca, puesto) VALUES (?, ?, ?, 'A2', 'A3', 'A4', "
             "?, ?, ?, '01')",
             {relay.key(round), testing_support::T, first, name, seed, mark});
    };
    team("Serie_1", "Zonda", "W01", "60.00", "99.99");
    team("Serie_2", "Andes", "W02", "99.99", "58.00");
    team("Final_A", "Zonda", "W01", "99.99", "");
    team("Final_A", "Andes", "W02", "99.99", "");
    team("Final_A", "Maipu", "W03", "50.00", "");
    EXPECT_EQ(testing_support::sheetNames("Dat_Pos_x_Tor_Pru", relay.key("Final_A")),
              (QStringList{"Maipu", "Zonda", "Andes"}));
    QStringList weakestFirst;
    DistributionRequest request{relay, kFinalA, {}, 1, 1, Round::Preliminary};
    for (const Placement& p : plannedPlacements(request).value_or(std::vector<Placement>{}))
        weakestFirst << p.entrant.name;
    EXPECT_EQ(weakestFirst, (QStringList{"Andes", "Zonda", "Maipu"}));
}

// The event's entries stand in "Final_A" with their declared seeds: an athlete entered with
// the no-mark text is unseeded when they are distributed into the first round, and stays so
// in her heat after she has thrown that very distance there. Another athlete's result of
// that text makes no declared seed of it a mark.
TEST_F(CopiedSeedsTest, ADeclaredNoMarkSeedStaysNoMark)
{
    const HeatEvent e = beisbol();
    eventRow(e, "Final_A");
    round(e, "Final_A", {"W01 45.00", "W02 99.99", "W03 50.00", "W04 99.9"});
    DistributionRequest heats{e, kFinalA, {}, 2, 1, Round::Preliminary};
    heats.seeding.direction = e.direction();
    ASSERT_TRUE(distributeIntoHeats(heats).done());
    EXPECT_EQ(heat(e, "Serie_1", "id_atl, mejor_marca"), (QStringList{"W02|99.99", "W03|50.00"}));
    EXPECT_EQ(heat(e, "Serie_2", "id_atl, mejor_marca"), (QStringList{"W04|99.9", "W01|45.00"}));

    exec("UPDATE lanzamiento_tor_atl SET marca = '99.99' WHERE id_pru = ? AND id_atl = 'W02'",
         {e.key("Serie_1")});
    exec("UPDATE lanzamiento_tor_atl SET marca = '99.9' WHERE id_pru = ? AND id_atl = 'W01'",
         {e.key("Serie_2")});
    EXPECT_EQ(declaredOrder(e, "Serie_1"), (QStringList{"W02", "W03"}));
    EXPECT_EQ(sheetOrder("Dat_Lan_x_Tor_Pru", e, "Serie_1"), (QStringList{"W02", "W03"}));
    // In the final W04's declared "99.9" is not W01's result: she is still unseeded.
    EXPECT_EQ(sheetOrder("Dat_Lan_x_Tor_Pru", e, "Final_A").value(0), "W04");
}

// Seeds of an event of no row of the box's table: another event's nines with fewer fields
// than its own are no seed, on the sheet, in the seeding and for the best-mark look-up,
// but the same text a heat result the advance copied reads as that result; nines that are
// no text of the box's table, and seeds of the event's own shape, read as they always did.
TEST_F(CopiedSeedsTest, AnotherEventsNinesAreNoSeedUnlessTheAdvanceCopiedThem)
{
    // A 20 km walk: "99.99" after a real 1.29.45.00 on the sheet, and never proposed.
    const HeatEvent walk = event("Marcha 20 km", "Marcha", "Electronico");
    exec("INSERT INTO marcha (id_pru, nombre, crono, fecha) VALUES (?, ?, 'Electronico', "
         "'02/03/2026')",
         {walk.key("Final_A"), walk.name()});
    round(walk, "Final_A", {"W01 99.99", "W02 1.29.45.00"});
    EXPECT_EQ(sheetOrder("Dat_Mar_x_Tor_Pru", walk, "Final_A"), (QStringList{"W02", "W01"}));
    const entries::BestMarks found =
        entries::Bus_Mej_Mar({walk.name(), "Electronico", "Mayores", "F", "W01", {}});
    EXPECT_TRUE(found.searched);
    EXPECT_EQ(found.declared.mark, "0");
    EXPECT_EQ(entries::Rut_Com_Res(found), std::nullopt);
    EXPECT_EQ(
        entries::Bus_Mej_Mar({walk.name(), "Electronico", "Mayores", "F", "W02", {}}).declared.mark,
        "1.29.45.00");

    // A 500: "99.99" declared is unseeded; the same text a heat result, copied by the
    // advance, is 99.99 s, faster than 1.45.00.
    const HeatEvent fiveHundred = event("500", "VELOCIDAD", "Electronico");
    round(fiveHundred, "Final_A", {"W04 1.14.00", "W05 99.99", "W06 1.45.00"});
    EXPECT_EQ(declaredOrder(fiveHundred, "Final_A"), (QStringList{"W05", "W06", "W04"}));
    round(fiveHundred, "Serie_1",
          {"W01 1.14.00 1.15.20 01", "W02 99.99 99.99 02", "W03 1.40.00 1.45.00 03"});
    ASSERT_TRUE(applyAdvance(planAdvance({fiveHundred, Round::Preliminary, {3, 0}, 8})).done());
    EXPECT_EQ(heat(fiveHundred, "Final_A", "id_atl, mejor_marca"),
              (QStringList{"W01|1.15.20", "W02|99.99", "W03|1.45.00"}));
    EXPECT_EQ(declaredOrder(fiveHundred, "Final_A"), (QStringList{"W03", "W02", "W01"}));

    // Read as before: minutes of a road race, a walk's seed of its own shape.
    const HeatEvent road = event("2 kms Marathon", "Marathon", "Electronico");
    exec("INSERT INTO marathon (id_pru, nombre) VALUES (?, ?)", {road.key("Final_A"), road.name()});
    round(road, "Final_A", {"W01 -", "W02 9", "W03 8.30"});
    EXPECT_EQ(sheetOrder("Dat_Mara_x_Tor_Pru", road, "Final_A"),
              (QStringList{"W03", "W02", "W01"}));
    const HeatEvent tenKm = event("Marcha 10 km", "Marcha", "Electronico");
    eventRow(tenKm, "Final_A");
    round(tenKm, "Final_A", {"W01 99.99", "W02 47.00.00", "W03 45.30.00"});
    EXPECT_EQ(sheetOrder("Dat_Mar_x_Tor_Pru", tenKm, "Final_A"),
              (QStringList{"W03", "W02", "W01"}));
}

// "Armar Series" of the relay the results lists name "Posta combinada", whose row the
// entries list named "Posta Combinada" (a row of the seed box's table): the seeds are read
// under the name the row stores, as the relay's sheet reads them. A "99.99" is the 99.99 s
// it reads as there, the best seed on the sheet and in the seeding alike, where the list's
// name, of no row, took it for a sprint box's text and seeded the team as the weakest.
TEST_F(CopiedSeedsTest, ArmarSeriesReadsSeedsUnderTheNameTheEventRowStores)
{
    const HeatEvent relay = event("Posta combinada", "Posta", "Electronico");
    exec("INSERT INTO posta (id_pru, nombre) VALUES (?, 'Posta Combinada')",
         {relay.key("Final_A")});
    const auto team = [&](const char* name, const char* first, const QVariant& seed) {
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, "
             "id_atl_4, Nombre, mejor_marca) VALUES (?, ?, ?, 'A2', 'A3', 'A4', ?, ?)",
             {relay.key("Final_A"), testing_support::T, first, name, seed});
    };
    team("Zonda", "W01", "99.99");
    team("Andes", "W02", QVariant());
    team("Maipu", "W03", "2.05.30");
    EXPECT_EQ(testing_support::sheetNames("Dat_Pos_x_Tor_Pru", relay.key("Final_A")),
              (QStringList{"Zonda", "Maipu", "Andes"}));
    QStringList weakestFirst;
    DistributionRequest request{relay, kFinalA, {}, 1, 1, Round::Preliminary};
    QString error;
    const auto placements = plannedPlacements(request, &error);
    ASSERT_TRUE(placements) << error.toStdString();
    for (const Placement& p : *placements)
        weakestFirst << p.entrant.name;
    EXPECT_EQ(weakestFirst, (QStringList{"Andes", "Maipu", "Zonda"}));
}
