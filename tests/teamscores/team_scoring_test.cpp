// The rules of team scoring without a database: the tournament's scale, the points of
// tied places, doubling, medals and the headings of the finals.
#include "TeamSheets.h"

#include "teamscores/TeamScoring.h"

#include <gtest/gtest.h>

using namespace teamscores;
using sheets::TeamLevel;

namespace scoring_cases {

// Tables of cases drive the pure scoring functions, with no sheet or window involved. A
// tournament's team level, level, name and country choose a scale. That scale, the text of a
// place, the number tied and the doubling flag then give the points of one result. Doubling,
// medals and headings are checked apart, so a failure points at one rule. The scales named here
// serve the first two tests.
const PointsScale kClub{9, 7, 6, 5, 4, 3, 2, 1};
const PointsScale kUruguay{12, 9, 7, 5, 4, 3, 2, 1};
const PointsScale kPeru{10, 8, 6, 5, 4, 3, 2, 1};
// The zeros in places 7 and 8 are scores: such a place yields 0, not an empty result.
const PointsScale kSouthAmerican{10, 6, 4, 3, 2, 1, 0, 0};
const PointsScale kNoScale{};

} // namespace scoring_cases

using namespace scoring_cases;

// The cases pin the order of the rules as well as their outcome. A local club cup gets the club
// scale, the same cup with "dUdAz" in its name moves to 12, 9, 7..., and a Sudamericano overrides
// the team level.
TEST(TeamScoring, ScaleOfTheTournament)
{
    // The scale is held by value because the provincial row spells out its own; the cases of the
    // next test refer to the named constants instead.
    const struct {
        TeamLevel team;
        const char* level;
        const char* name;
        const char* country;
        PointsScale scale;
    } cases[] = {
        {TeamLevel::Club, "Local", "Copa Norte", "ARG", kClub},
        // A later test that holds overrides an earlier one.
        {TeamLevel::Club, "Local", "Juegos dUdAz", "ARG", kUruguay},
        {TeamLevel::FederacionProvincial, "Nacional", "Campeonato", "PER", kPeru},
        // Places 7 and 8 of the provincial scale score nothing.
        {TeamLevel::FederacionProvincial,
         "Provincial",
         "Campeonato",
         "ARG",
         {13, 8, 5, 3, 2, 1, 0, 0}},
        // "Trasandino" as written only; "RUROZ2017" in any letter case.
        {TeamLevel::Club, "Local", "Copa Trasandino", "ARG", kPeru},
        {TeamLevel::Club, "Local", "COPA TRASANDINO", "ARG", kClub},
        {TeamLevel::Asociacion, "Local", "Copa ruroz2017", "CHI", kPeru},
        // "URU" in any letter case; "PER" as written only.
        {TeamLevel::Asociacion, "Nacional", "Campeonato", "uru", kUruguay},
        {TeamLevel::FederacionNacional, "Nacional", "Campeonato", "per", kNoScale},
        {TeamLevel::Club, "Sudamericano", "Campeonato", "ARG", kSouthAmerican},
        {TeamLevel::FederacionNacional, "IBEROAMERICANO", "Campeonato", "ESP", kSouthAmerican},
        {TeamLevel::Asociacion, "Binacionales", "Campeonato", "ARG", kUruguay},
        // No test holds: every place scores 0.
        {TeamLevel::FederacionNacional, "Mundial", "Campeonato", "ARG", kNoScale},
        {TeamLevel::Asociacion, "caydelcaribe", "", "", kNoScale},
    };
    // The cases carry no title, so name, level and country are printed to tell which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(pointsScale({c.team, c.level, QString::fromUtf8(c.name), c.country}), c.scale)
            << c.name << " / " << c.level << " / " << c.country;
}

// Tied teams pool the points of the places they fill and share them equally; doubling comes on
// top. Two tied at "03" on the Uruguay scale pool 7 + 5 = 12, 6 each, or 12 each when doubled.
// Seven tied at "02" on the club scale fill places 2 to 8 and pool 28, 4 each.
TEST(TeamScoring, PointsOfPlacesAndTies)
{
    // An empty result means the place or the tie count is not accepted, which differs from an
    // accepted place worth 0.
    const struct {
        const PointsScale& scale;
        const char* place;
        int tie;
        bool doubled;
        std::optional<double> points;
    } cases[] = {
        {kClub, "01", 1, false, 9},
        {kClub, "01", 2, false, 8},
        {kClub, "01", 3, false, 22.0 / 3},
        {kClub, "07", 3, false, 1}, // (2 + 1) / 3: place 9 scores nothing
        {kClub, "03", 2, false, 5.5},
        {kClub, "08", 8, false, 1.0 / 8},
        {kClub, "02", 7, false, 28.0 / 7},
        // A relay shared at "03" by associations of Uruguay, and by clubs.
        {kUruguay, "03", 2, true, 12},
        {kUruguay, "03", 2, false, 6},
        // Relays of Peru: alone at "08", two tied winners, one winner.
        {kPeru, "08", 1, true, 2},
        {kPeru, "01", 2, true, 18},
        {kPeru, "01", 1, true, 20},
        {kSouthAmerican, "07", 1, false, 0},
        // Nine tied, or a count that cannot be, score nothing.
        {kClub, "01", 9, false, std::nullopt},
        {kClub, "04", 0, false, std::nullopt},
        // Only the exact texts "01" to "08" score.
        {kClub, "1", 1, false, std::nullopt},
        {kClub, " 01", 1, false, std::nullopt},
        {kClub, "01 ", 1, false, std::nullopt},
        {kClub, "001", 1, false, std::nullopt},
        {kClub, "09", 1, false, std::nullopt},
        {kClub, "00", 1, false, std::nullopt},
        {kClub, "99", 1, false, std::nullopt},
        {kClub, "", 1, false, std::nullopt},
        {kClub, "0", 1, false, std::nullopt},
        {kClub, "DNF", 1, false, std::nullopt},
        {kClub, "DQ", 1, false, std::nullopt},
    };
    // Presence is compared first, since reading an empty optional is undefined. The points are
    // compared with a tolerance for rounding because shares such as 22/3 have no exact binary
    // value.
    for (const auto& c : cases) {
        const std::optional<double> points = placePoints(c.scale, c.place, c.tie, c.doubled);
        ASSERT_EQ(points.has_value(), c.points.has_value()) << c.place << " x" << c.tie;
        if (points) {
            EXPECT_DOUBLE_EQ(*points, *c.points) << c.place << " x" << c.tie;
        }
    }
}

// Two conditions must hold together: a relay or a whole combined event, and teams above club
// level. One part of a combined event, such as "Decathlon-100", counts once.
TEST(TeamScoring, RelaysAndWholeCombinedEventsCountDoubleAboveClubs)
{
    const struct {
        const char* event;
        TeamLevel team;
        bool doubled;
    } cases[] = {
        {"Posta 4x100", TeamLevel::Asociacion, true},
        {"Posta 4x100", TeamLevel::Club, false},
        {"Decathlon", TeamLevel::FederacionNacional, true},
        {"Pentathlon Lan.", TeamLevel::FederacionProvincial, true},
        {"Heptathlon", TeamLevel::Club, false},
        {"Decathlon-100", TeamLevel::Asociacion, false},
        {"Pentathlon Lan.-Disco", TeamLevel::Asociacion, false},
        {"posta 4x400", TeamLevel::Asociacion, false}, // capitals count
        {"100", TeamLevel::Asociacion, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doublesPoints(c.event, c.team), c.doubled) << c.event;
}

// The place is compared as text, not as a number, so "1" and "001" win nothing although both read
// as one.
TEST(TeamScoring, MedalsByExactPlace)
{
    const std::pair<const char*, std::optional<Medal>> cases[] = {
        {"01", Medal::Gold}, {"02", Medal::Silver}, {"03", Medal::Bronze}, {"04", std::nullopt},
        {"1", std::nullopt}, {"001", std::nullopt}, {" 01", std::nullopt}, {"", std::nullopt},
        {"0", std::nullopt}, {"DNF", std::nullopt}, {"99", std::nullopt},
    };
    for (const auto& [place, medal] : cases)
        EXPECT_EQ(medalOf(place), medal) << place;
    // Each letter brings its own trailing blank, so several medals can be joined in one cell: two
    // golds read "O O ".
    EXPECT_EQ(medalLetter(Medal::Gold) + medalLetter(Medal::Silver) + medalLetter(Medal::Bronze),
              "O P B ");
}

TEST(TeamScoring, HeadingsOfFinals)
{
    // The helper takes the timing before the round, as the heading shows them, while finalOf takes
    // the round first; swapping them would still compile.
    const auto heading = [](const char* sex, const char* event, const char* timing,
                            const char* round) {
        return finalHeading(testing_support::finalOf(sex, event, round, timing));
    };
    // Blanks around a part are dropped, but the separators stay when a part is empty. An event
    // without timing has two blanks before its round, and one without both ends in two blanks.
    EXPECT_EQ(heading("M", "100", "Electronico", "Final_A"), "M-100 Electronico Final_A");
    EXPECT_EQ(heading("M", "Alto", "", "Final_A"), "M-Alto  Final_A");
    EXPECT_EQ(heading("M", "Decathlon", "", ""), "M-Decathlon  ");
    EXPECT_EQ(heading("F", " Posta 4x100 ", " Manual", "Final_B "), "F-Posta 4x100 Manual Final_B");
}
