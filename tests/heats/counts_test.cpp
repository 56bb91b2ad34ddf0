// Pure rules of a heat build: the number of heats, the proposal of qualifiers and the
// window's proposals by event.
#include "heats/HeatCount.h"
#include "heats/QualifierDefaults.h"
#include "heats/WindowRules.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace heats;

// With a lane count, the number of heats is the ceiling of entrants over lanes and the number
// asked for plays no part: 17 in 8 lanes need 3. Without one, the number asked for stands, unless
// the entrants are no more than the heats: 3 athletes for 3 heats go into 1, while 4 keep the 3.
TEST(HeatCountTest, HeatsFromLanesOrFromTheHeatsAskedFor)
{
    // An empty refusal means the build may go on. Too many heats still report the number needed
    // (21, or 7 in the semi-finals) beside the refusal, while a lane or heat number out of range
    // reports 1. The ceiling depends on the round: 20 heats in the preliminaries, 6 in the
    // semi-finals.
    const struct {
        int entrants;
        std::optional<int> lanes;
        int asked;
        Round round;
        int heats;
        const char* refusal;
    } cases[] = {
        {8, 8, 0, Round::Preliminary, 1, ""},
        {9, 8, 0, Round::Preliminary, 2, ""},
        {16, 8, 0, Round::Preliminary, 2, ""},
        {17, 8, 0, Round::Preliminary, 3, ""},
        {153, 8, 0, Round::Preliminary, 20, ""},
        {160, 8, 0, Round::Preliminary, 20, ""},
        // Never more athletes than lanes: 161 would need a 21st heat.
        {161, 8, 0, Round::Preliminary, 21,
         "161 atletas en 8 andariveles necesitan 21 series y se pueden armar hasta 20"},
        {48, 8, 0, Round::SemiFinal, 6, ""},
        {49, 8, 0, Round::SemiFinal, 7,
         "49 atletas en 8 andariveles necesitan 7 series y se pueden armar hasta 6"},
        {0, 8, 0, Round::Preliminary, 1, ""},
        {5, 0, 0, Round::Preliminary, 1, "El Nº de andariveles debe ser mayor que 0"},
        {3, std::nullopt, 3, Round::Preliminary, 1, ""},
        {4, std::nullopt, 3, Round::Preliminary, 3, ""},
        {40, std::nullopt, 20, Round::Preliminary, 20, ""},
        {40, std::nullopt, 0, Round::Preliminary, 1, "El nº de series debe estar entre 1 y 20"},
        {40, std::nullopt, 7, Round::SemiFinal, 1, "El nº de series debe estar entre 1 y 6"},
    };
    for (const auto& c : cases) {
        const HeatCount count = heatCount(c.entrants, c.lanes, c.asked, c.round);
        SCOPED_TRACE(c.entrants);
        // A refusal that was never set matches "" here, since Qt compares a null and an empty
        // QString as equal.
        EXPECT_EQ(count.refusal.spanish(), QString::fromUtf8(c.refusal));
        EXPECT_EQ(count.heats, c.heats);
    }
}

TEST(HeatCountTest, BlocksUseTheIntegerCeilingWhateverTheLocale)
{
    // This locale writes decimals with a comma, so a quotient that passed through localized text
    // would show up as a wrong size.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    // With lanes, a block is the lane count capped by the entrants: 20 athletes give 8, not the 7
    // of an even split over 3 heats.
    EXPECT_EQ(blockSize(20, 8, 0), 8);
    EXPECT_EQ(blockSize(5, 8, 0), 5);
    EXPECT_EQ(blockSize(20, std::nullopt, 3), 7);
    EXPECT_EQ(blockSize(21, std::nullopt, 3), 7);
    EXPECT_EQ(blockSize(15, std::nullopt, 2), 8);
    // 9 over 4 is 2.25, so rounding to the nearest would give 2 and leave one athlete without a
    // place.
    EXPECT_EQ(blockSize(9, std::nullopt, 4), 3);
    // Fewer athletes than heats form a single block of 3, in step with heatCount, which makes one
    // heat of them.
    EXPECT_EQ(blockSize(3, std::nullopt, 4), 3);
    EXPECT_EQ(blockSize(6, std::nullopt, 1), 6);
    // The default locale belongs to the whole process, so it is put back before other tests run.
    QLocale::setDefault(QLocale::c());

    // The leading zero does not make the text octal, and a box yields a number only when its whole
    // text is one.
    EXPECT_EQ(boxNumber("08"), 8);
    EXPECT_EQ(boxNumber(""), std::nullopt);
    EXPECT_EQ(boxNumber("1a"), std::nullopt);
    EXPECT_EQ(boxNumber("123"), std::nullopt);
}

TEST(QualifierDefaultsTest, ProposalByEventAndRoundSize)
{
    using C = QualifierCounts;
    // The number in the round's name is the size of the round, and the counts are places per heat,
    // then athletes by mark. Three heats of the 100 with {2, 2} send 3 x 2 + 2 = 8 on; thirteen
    // with {3, 9} send 48, as do fourteen with {3, 6}. A round of one heat proposes nothing.
    const struct {
        const char* event;
        const char* round;
        bool final;
        std::optional<C> counts;
    } cases[] = {
        {"100", "Serie_3", true, C{2, 2}},
        {"400", "Serie_5", true, C{4, 4}},
        {"800", "Serie_5", true, C{2, 6}},
        {"Posta 4x400", "Serie_5", true, C{2, 6}},
        {"1500", "Serie_2", true, C{8, 0}},
        {"1500", "Serie_2", false, std::nullopt}, // middle distance only before the final
        {"5000", "Semi_2", true, C{6, 0}},
        {"110 C/V", "Semi_2", true, C{3, 2}},
        {"3000 C/Obst", "Semi_3", true, C{5, 0}},
        {"3000 C/Obst", "Serie_3", true, std::nullopt},
        {"Heptathlon-200", "Serie_2", true, C{3, 2}},
        {"100", "Serie_13", false, C{3, 9}},
        {"100", "Serie_14", true, C{3, 6}},
        {"100", "Serie_17", true, C{3, 6}},
        {"100", "Serie_20", true, C{3, 6}},
        {"Posta 4x100", "Semi_2", true, std::nullopt},
        {"100", "Serie_1", true, std::nullopt},
        {"100", "Semi_1", true, std::nullopt},
        {"100", "Final_A", true, std::nullopt},
        {"10000", "Serie_2", true, std::nullopt},
        {"Alto", "Serie_2", true, std::nullopt},
        {"Posta 4x100 Mixta", "Serie_2", true, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qualifierDefaults(c.event, c.round, c.final), c.counts)
            << c.event << " " << c.round;
}

TEST(WindowRulesTest, LanesAndProposedHeatsByEvent)
{
    for (const char* lanes : {"100", "Posta 4x100", "400 C/V", "800", "1 Milla", "Decathlon-400",
                              "60", "300", "150", "Heptathlon-80"})
        EXPECT_TRUE(offersLanes(lanes)) << lanes;
    // The 1500 has no lanes although the slightly longer mile does, so the rule cannot be reduced
    // to a distance limit.
    for (const char* none : {"1500", "3000", "10000", "Largo", "Bala", "Marcha"})
        EXPECT_FALSE(offersLanes(none)) << none;

    // The pairs sit near the edges of the bands: in the 5000, 19 athletes give one heat and 20
    // give two. No value means no proposal, either because the field is too large (80 in the 1500)
    // or because the event has no bands (Largo).
    const struct {
        const char* event;
        int entrants;
        std::optional<int> heats;
    } bands[] = {
        {"1500", 12, 1},
        {"1500", 20, 2},
        {"1500", 30, 3},
        {"1500", 72, 6},
        {"1500", 80, std::nullopt},
        {"5000", 19, 1},
        {"5000", 20, 2},
        {"3000", 31, 3},
        {"3000 C/Obst", 75, 5},
        {"10000", 28, 2},
        {"20Km en Pista", 108, 4},
        {"Largo", 40, std::nullopt},
    };
    for (const auto& b : bands)
        EXPECT_EQ(defaultHeatCount(b.event, b.entrants), b.heats) << b.event << " " << b.entrants;
}
