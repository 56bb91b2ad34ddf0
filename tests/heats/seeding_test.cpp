// Spreading entrants over heats: the order of each seeding rule, the heat of each seed,
// and the distribution written in one transaction.
#include "HeatsFixture.h"
#include "heats/Distribution.h"
#include "platform/db/EngineErrors.h"
#include "shell/Translation.h"
#include "support/FullEventLog.h"

#include <sqlite3.h>

using namespace heats;
using entries::MarkDirection;

namespace {

std::vector<Entrant>
entrants(const std::vector<std::tuple<const char*, const char*, const char*>>& rows)
{
    std::vector<Entrant> all;
    for (const auto& [name, best, place] : rows) {
        Entrant e;
        e.name = name;
        e.bestMark = best;
        if (*place)
            e.place = place;
        e.club = QString(name).left(1);
        all.push_back(e);
    }
    return all;
}

QStringList names(const std::vector<Entrant>& all, const std::vector<int>& order)
{
    QStringList out;
    for (int i : order)
        out << all[i].name;
    return out;
}

} // namespace

TEST(SeedingTest, OrderOfEachRuleByValueWithTheMarklessLast)
{
    // Text order would put "9.98" after "12.00" and the empty mark first.
    const auto track = entrants({{"a", "11.50", "02"},
                                 {"b", "", "01"},
                                 {"c", "10.90", "10"},
                                 {"d", "9.98", ""},
                                 {"e", "12.00", "01"},
                                 {"f", "10.05", "9"}});
    const auto order = [&](SeedingRule rule, MarkDirection direction, bool reverse = false,
                           const QString& level = "Club") {
        return names(track, seedingOrder(track, {rule, direction, reverse, level, {}}));
    };
    using enum SeedingRule;
    const auto lower = MarkDirection::LowerIsBetter;
    EXPECT_EQ(order(DeclaredMark, lower), (QStringList{"b", "e", "a", "c", "f", "d"}));
    EXPECT_EQ(order(TimedFinal, lower), (QStringList{"d", "f", "c", "a", "e", "b"}));
    EXPECT_EQ(order(TimedFinal, lower, true), (QStringList{"b", "e", "a", "c", "f", "d"}));
    // Places by number ("9" before "10"), then the declared mark; no place last.
    EXPECT_EQ(order(PlaceObtained, lower), (QStringList{"e", "b", "a", "f", "c", "d"}));
    // Distances: the greater mark is the better one.
    EXPECT_EQ(order(TimedFinal, MarkDirection::HigherIsBetter),
              (QStringList{"e", "a", "c", "f", "d", "b"}));

    // By team at the tournament's level, best mark first within the team; a level the
    // system does not know keeps the rows' order.
    const auto teams = entrants({{"B1", "12.00", ""},
                                 {"A1", "11.00", ""},
                                 {"B2", "10.00", ""},
                                 {"A2", "", ""},
                                 {"A3", "10.50", ""}});
    EXPECT_EQ(names(teams, seedingOrder(teams, {Team, lower, false, "Club", {}})),
              (QStringList{"A3", "A1", "A2", "B2", "B1"}));
    EXPECT_EQ(names(teams, seedingOrder(teams, {Team, lower, false, "Liga", {}})),
              (QStringList{"B1", "A1", "B2", "A2", "A3"}));
}

TEST(SeedingTest, HeatOfEachSeed)
{
    using enum SeedingRule;
    EXPECT_EQ(heatSequence(DeclaredMark, 7, 3, 0), (std::vector<int>{1, 2, 3, 3, 2, 1, 1}));
    EXPECT_EQ(heatSequence(DeclaredMark, 9, 2, 0), (std::vector<int>{1, 2, 2, 1, 1, 2, 2, 1, 1}));
    EXPECT_EQ(heatSequence(PlaceObtained, 7, 3, 0), (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(heatSequence(Team, 5, 2, 0), (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_EQ(heatSequence(TimedFinal, 20, 3, 8),
              (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3}));
    EXPECT_EQ(heatSequence(TimedFinal, 9, 4, 3), (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3}));
}

namespace {

class DistributionTest : public testing_support::HeatsTest {
protected:
    void SetUp() override
    {
        HeatsTest::SetUp();
        women(7);
        // W07 declared no mark: the weakest seed, placed all the same.
        const char* marks[] = {"12.10", "11.20", "12.40", "11.90", "11.50", "12.30", ""};
        for (int i = 0; i < 7; ++i)
            enter(hundred(), "Final_A", QString("W0%1").arg(i + 1), marks[i], {}, {},
                  i % 2 ? "AAA" : "BBB");
        exec("DELETE FROM Visor");
    }
    static DistributionRequest request(SeedingRule rule, int heats, int block = 1)
    {
        DistributionRequest r;
        r.event = hundred();
        r.seeding = {rule, MarkDirection::LowerIsBetter, false, "Club", {}};
        r.heats = heats;
        r.blockSize = block;
        return r;
    }
};

} // namespace

TEST_F(DistributionTest, EveryEntrantGoesToHisHeatAndStaysInTheFinal)
{
    // Weakest first: W07, W03, W06, W01, W04, W05, W02 -> heats 1 2 3 3 2 1 1.
    const HeatOutcome out = distributeIntoHeats(request(SeedingRule::DeclaredMark, 3));
    EXPECT_EQ(out.result, HeatOutcome::Result::Done);
    EXPECT_EQ(heat(hundred(), "Serie_1", "id_atl, mejor_marca, numero, Club"),
              (QStringList{"W07||07|BBB", "W05|11.50|05|BBB", "W02|11.20|02|AAA"}));
    EXPECT_EQ(heat(hundred(), "Serie_2"), (QStringList{"W03", "W04"}));
    EXPECT_EQ(heat(hundred(), "Serie_3"), (QStringList{"W06", "W01"}));
    EXPECT_EQ(heat(hundred(), "Final_A").size(), 7);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo", "ser_semi_final LIKE 'Serie_%'"), 3);
    EXPECT_EQ(logRows().size(), 7);
}

TEST_F(DistributionTest, SemiFinalsTeamsAndBlocks)
{
    auto semis = request(SeedingRule::Team, 2);
    semis.round = Round::SemiFinal;
    ASSERT_TRUE(distributeIntoHeats(semis).done());
    // Club AAA: W02, W04, W06; club BBB: W05, W01, W03, W07.
    EXPECT_EQ(heat(hundred(), "Semi_1"), (QStringList{"W02", "W06", "W01", "W07"}));
    EXPECT_EQ(heat(hundred(), "Semi_2"), (QStringList{"W04", "W05", "W03"}));

    auto blocks = request(SeedingRule::TimedFinal, 3, 3);
    ASSERT_TRUE(distributeIntoHeats(blocks).done());
    EXPECT_EQ(heat(hundred(), "Serie_1"), (QStringList{"W02", "W05", "W04"}));
    EXPECT_EQ(heat(hundred(), "Serie_2"), (QStringList{"W01", "W06", "W03"}));
    EXPECT_EQ(heat(hundred(), "Serie_3"), (QStringList{"W07"}));
}

TEST_F(DistributionTest, HeatsThatHoldAthletesAreNotFilledAgain)
{
    enter(hundred(), "Serie_2", "A1", "11.00");
    enter(hundred(), "Serie_2", "A2", "11.00");
    const QStringList before = state();
    const HeatOutcome out = distributeIntoHeats(request(SeedingRule::PlaceObtained, 3));
    EXPECT_EQ(out.result, HeatOutcome::Result::Refused);
    EXPECT_EQ(shell::spanishTexts(out.notices),
              QStringList{
                  QString::fromUtf8("Estas series ya tienen atletas: Serie_2 (2). Elimínelos antes "
                                    "de armar las series de nuevo")});
    EXPECT_EQ(state(), before);
}

TEST_F(DistributionTest, AFailureHalfWayLeavesNoHeat)
{
    const QStringList before = state();
    exec("CREATE TEMP TRIGGER fail BEFORE INSERT ON velocidad_medio_fondo_fondo_tor_atl "
         "WHEN NEW.id_pru LIKE '%Serie_3' BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    const HeatOutcome out = distributeIntoHeats(request(SeedingRule::PlaceObtained, 3));
    EXPECT_EQ(out.result, HeatOutcome::Result::Failed);
    ASSERT_EQ(out.notices.size(), 1);
    EXPECT_TRUE(out.notices[0].spanish().startsWith("Error: disco lleno"))
        << out.notices[0].spanish().toStdString();
    EXPECT_EQ(state(), before);
}

// The event log's line of the first athlete placed finds the file full: the engine undoes
// the whole transaction, and the other athletes are never placed on their own. No heat is
// written, and the one notice says why.
TEST_F(DistributionTest, AFullFileAtTheLogsLineWritesNoHeatAndSaysWhyOnce)
{
    const testing_support::FullEventLog full;
    const QStringList before = state();
    const HeatOutcome out = distributeIntoHeats(request(SeedingRule::PlaceObtained, 3));
    EXPECT_EQ(out.result, HeatOutcome::Result::Failed);
    EXPECT_EQ(shell::spanishTexts(out.notices),
              QStringList{"Error: " + platform::engineRefusal(SQLITE_FULL, {})});
    EXPECT_EQ(state(), before);
}

// A road run's declared times are seeded as the event reads them: the photo-finish
// "01.05.30.46" is the fastest, before the typed "01.05.31", which a plain reading took for
// 65.31 s; an empty mark and a code are the weakest, in the order of their rows.
TEST_F(DistributionTest, ARoadRunIsSeededAsItReadsItsTimes)
{
    exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
    const heats::HeatEvent road = event("Ruta 21K", "VELOCIDAD", "Electronico");
    const char* marks[] = {"01.06.00", "01.05.30.46", "01.05.31", "", "DQ"};
    for (int i = 0; i < 5; ++i)
        enter(road, "Final_A", QString("W0%1").arg(i + 1), marks[i]);
    DistributionRequest r = request(SeedingRule::TimedFinal, 2, 3);
    r.event = road;
    ASSERT_TRUE(distributeIntoHeats(r).done());
    EXPECT_EQ(heat(road, "Serie_1"), (QStringList{"W02", "W03", "W01"}));
    EXPECT_EQ(heat(road, "Serie_2"), (QStringList{"W04", "W05"}));
}
