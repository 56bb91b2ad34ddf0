// Lanes: the fixed orders by lane count and event, the draw, and their writing.
#include "HeatsFixture.h"
#include "heats/Lanes.h"
#include "shell/Translation.h"

#include <algorithm>

using namespace heats;

TEST(LaneOrderTest, FixedOrdersForFourToTenLanes)
{
    // Each order is read by seed: the first number is the lane of the best seed. With 4 lanes, {2,
    // 3, 4, 1} puts the best in lane 2 and the fourth in lane 1. The event changes the order in
    // the rows for 8 lanes, and an empty order means that the lane count has no fixed one.
    const struct {
        int lanes;
        const char* event;
        std::vector<int> order;
    } orders[] = {
        {4, "100", {2, 3, 4, 1}},
        {5, "100", {2, 3, 4, 1, 5}},
        {6, "400", {3, 4, 2, 5, 1, 6}},
        {7, "200", {3, 4, 2, 5, 1, 6, 7}},
        {8, "110 C/V", {4, 5, 3, 6, 8, 7, 1, 2}},
        {8, "Posta 4x100", {4, 5, 3, 6, 8, 7, 1, 2}},
        {8, "1000", {4, 5, 3, 6, 8, 7, 1, 2}},
        {8, "100", {3, 4, 5, 6, 2, 7, 8, 1}},
        {8, "Decathlon-100", {3, 4, 5, 6, 2, 7, 8, 1}},
        {8, "200", {5, 6, 7, 4, 3, 8, 2, 1}},
        {8, "Heptathlon-200", {5, 6, 7, 4, 3, 8, 2, 1}},
        {8, "400", {4, 5, 6, 7, 3, 8, 1, 2}},
        {8, "800", {4, 5, 6, 7, 3, 8, 1, 2}},
        {8, "Decathlon-400", {4, 5, 6, 7, 3, 8, 1, 2}},
        {8, "Heptathlon-800", {4, 5, 6, 7, 3, 8, 1, 2}},
        {9, "100", {4, 5, 3, 6, 2, 7, 1, 8, 9}},
        {10, "100", {5, 6, 4, 7, 3, 8, 2, 9, 1, 10}},
        {3, "100", {}},
        {11, "100", {}},
        {12, "100", {}},
    };
    for (const auto& o : orders)
        EXPECT_EQ(laneOrder(o.lanes, o.event), o.order) << o.lanes << " " << o.event;
}

namespace {

class LanesTest : public testing_support::HeatsTest {
protected:
    void SetUp() override
    {
        HeatsTest::SetUp();
        women(12);
    }
    // `count` women in "Serie_1" of `e`, seeded from the last row to the first: W01 has the
    // weakest mark, W(count) the best.
    static void heatOf(const HeatEvent& e, int count)
    {
        // The last three marks start with 9 and the earlier ones with 12, so every heat of four or
        // more mixes both lengths. For a count of 5 the marks are 12.89, 12.88, 9.87, 9.86 and
        // 9.85.
        for (int i = 1; i <= count; ++i)
            enter(e, "Serie_1", QString("W%1").arg(i, 2, 10, QChar('0')),
                  QString("%1.%2").arg(i < count - 2 ? 12 : 9).arg(90 - i));
    }
    // Takes draw before byPlace, while the request takes them the other way round; keep the swap
    // in mind when adding a flag.
    static HeatOutcome lay(const HeatEvent& e, std::optional<int> lanes, bool draw = false,
                           bool byPlace = false)
    {
        return assignLanes({e, "Serie_1", lanes, byPlace, draw});
    }
    static QStringList lanesOf(const HeatEvent& e)
    {
        return heat(e, "Serie_1", "id_atl, Andanivel");
    }
};

} // namespace

TEST_F(LanesTest, SeedsTakeTheLanesOfTheirOrder)
{
    const HeatEvent e = event("200", "VELOCIDAD", "Electronico");
    heatOf(e, 8); // marks 12.89 .. 12.85, then 9.84 .. 9.82: text order would seed them first
    ASSERT_TRUE(lay(e, 8).done());
    // The order for the 200 is 5, 6, 7, 4, 3, 8, 2, 1: W08 has the best mark, 9.82, and gets lane
    // 5, W07 gets 6, and so on down to W01 in lane 1.
    EXPECT_EQ(lanesOf(e), (QStringList{"W01|1", "W02|2", "W03|8", "W04|3", "W05|4", "W06|7",
                                       "W07|6", "W08|5"}));

    // Five in the general order: lanes 1, 2 and 7 stay free.
    exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
    const HeatEvent general = event("1000", "VELOCIDAD", "Electronico");
    heatOf(general, 5);
    ASSERT_TRUE(lay(general, 8).done());
    EXPECT_EQ(lanesOf(general), (QStringList{"W01|8", "W02|6", "W03|3", "W04|5", "W05|4"}));

    // A full heat of 5 gives its fifth seed the outside lane.
    ASSERT_TRUE(lay(general, 5).done());
    // The second run replaces the lanes of the first. The order 2, 3, 4, 1, 5 gives W05 lane 2 and
    // leaves lane 5 to W01.
    EXPECT_EQ(lanesOf(general), (QStringList{"W01|5", "W02|1", "W03|4", "W04|3", "W05|2"}));
}

TEST_F(LanesTest, ByPlaceThenDeclaredMark)
{
    const HeatEvent e = hundred();
    enter(e, "Serie_1", "W01", "10.90", {}, "01");
    enter(e, "Serie_1", "W02", "10.50", {}, "02");
    enter(e, "Serie_1", "W03", "10.70", {}, "01");
    enter(e, "Serie_1", "W04", "", {}, "99");
    ASSERT_TRUE(lay(e, 4, false, true).done());
    // The place counts first and the mark only separates equal places. W03 and W01 share place 01,
    // so 10.70 goes ahead of 10.90; W02 has the best mark of all but comes third with place 02.
    // The order 2, 3, 4, 1 then gives lanes 2, 3 and 4, and W04 takes lane 1.
    EXPECT_EQ(lanesOf(e), (QStringList{"W01|3", "W02|4", "W03|2", "W04|1"}));
}

TEST_F(LanesTest, TheDrawGivesEachOfTheFirstLanesOnce)
{
    for (int n : {1, 3, 8, 11}) {
        std::vector<int> lanes = drawnLanes(n);
        std::sort(lanes.begin(), lanes.end());
        std::vector<int> all(n);
        std::iota(all.begin(), all.end(), 1);
        // Once sorted, the draw must equal 1 to n, which rules out both a repeated lane and a
        // missing one.
        EXPECT_EQ(lanes, all) << n;
    }
    // The draw comes from the random seam.
    seams.randomAnswers = {0, 0};
    // The result matches exchanging from the end with the answered index: 1, 2, 3 becomes 3, 2, 1
    // and then 2, 3, 1.
    EXPECT_EQ(drawnLanes(3), (std::vector<int>{2, 3, 1}));

    const HeatEvent e = hundred();
    heatOf(e, 3);
    seams.randomAnswers = {1, 0};
    ASSERT_TRUE(lay(e, 3, true).done()) << "a draw needs no fixed order";
    EXPECT_EQ(lanesOf(e), (QStringList{"W01|2", "W02|1", "W03|3"}));
}

TEST_F(LanesTest, RefusalsAndNothingToDo)
{
    const HeatEvent e = hundred();
    heatOf(e, 9);
    const QStringList before = state();
    const HeatOutcome crowded = lay(e, 8);
    EXPECT_EQ(crowded.result, HeatOutcome::Result::Refused);
    EXPECT_EQ(shell::spanishTexts(crowded.notices),
              QStringList{"Serie_1 tiene 9 atletas y hay 8 andariveles: no se colocan"});
    // The draw does not lift the limit: nine athletes still do not fit in eight lanes.
    EXPECT_EQ(lay(e, 8, true).result, HeatOutcome::Result::Refused);
    // Nine athletes fit in twelve lanes, so this refusal comes from the missing fixed order alone.
    const HeatOutcome twelve = lay(e, 12);
    EXPECT_EQ(twelve.result, HeatOutcome::Result::Refused);
    EXPECT_EQ(shell::spanishTexts(twelve.notices),
              QStringList{QString::fromUtf8("Los andariveles se colocan por orden para 4 a 10 "
                                            "andariveles; con 12 use el sorteo")});
    EXPECT_EQ(lay(e, std::nullopt).result, HeatOutcome::Result::NothingToDo);
    EXPECT_EQ(lay(event("Largo", "SALTO"), 8).result, HeatOutcome::Result::NothingToDo);
    // One comparison covers the five calls above: neither a refusal nor a call with nothing to do
    // may change the data.
    EXPECT_EQ(state(), before);

    // A write that fails half-way leaves every lane as it was.
    exec("CREATE TEMP TRIGGER fail BEFORE UPDATE ON velocidad_medio_fondo_fondo_tor_atl "
         "WHEN NEW.id_atl = 'W02' BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    // Ten lanes have a fixed order and hold all nine, so the run gets as far as writing and fails
    // at W02.
    EXPECT_EQ(lay(e, 10).result, HeatOutcome::Result::Failed);
    EXPECT_EQ(state(), before);
}
