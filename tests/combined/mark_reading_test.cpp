// How typed marks are read: numbers with ".", minutes and seconds, and the texts the
// points tables are searched by.
#include "combined/MarkReading.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace combined;

namespace {

constexpr const char* kE = "Electronico";
constexpr const char* kH = "Manual";

} // namespace

TEST(MarkReading, NumbersAreWrittenWithAPointAndFifteenDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.78 - 0.24, "12.54"}, {10.0, "10"},          {0.45, "0.45"},       {-12, "-12"},
        {1234567, "1234567"},    {9.99 - 0.14, "9.85"}, {0.00001, "0.00001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value).toStdString(), c.text) << c.value;
}

TEST(MarkReading, MinutesAndSecondsOfMiddleDistances)
{
    const struct {
        const char* mark;
        const char* timing;
        double handSeconds;
        double seconds;
    } cases[] = {
        {"4.32.15", kE, 0, 272.15},
        {"4.32.1", kH, 0, 272.1},
        {"4.32.1", "", 0, 272.1}, // no timing chosen: read as a hand time
        {"0.50.00", kE, 0.14, 50},
        {"1.02.34", kE, 0.14, 62.34},
        {"1.02.3", kH, 0.14, 62.44},
        {"0.55.3", kH, 0.14, 55.44}, // under a minute, still adjusted
        {"1.45.23", kE, 0.14, 105.23},
        {"1.45.2", kH, 0.14, 105.34},
        // Every shape the import stores: seconds alone, two or three decimals.
        {"62.46", kE, 0.14, 62.46},
        {"48.423", kH, 0.14, 48.563},
        {"0.48.42", kE, 0.14, 48.42},
        {"4.32.16", kH, 0, 272.16}, // hundredths under a hand-timing format
        {"2.35,45", kE, 0, 155.45},
        // No value reads 0, hand time or not.
        {"x.45.23", kE, 0.14, 0},
        {"", kH, 0.14, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(minutesAndSeconds(c.mark, c.timing, c.handSeconds), c.seconds, 1e-9)
            << c.mark << " " << c.timing;
}

TEST(MarkReading, ClockTimesReadTheTwoDecimalsAsSeconds)
{
    const struct {
        const char* mark;
        const char* timing;
        double seconds;
    } cases[] = {
        {"3.45", kE, 225}, {"3.5", kE, 230},    {"3.07", kE, 187},    {"3.45.12", kE, 225},
        {"3", kE, 180},    {"22.45", kE, 1365}, {"3.45", kH, 225.24}, {"3.45", "", 225},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(clockSeconds(c.mark, c.timing, 0.24), c.seconds, 1e-9)
            << c.mark << " " << c.timing;
}

TEST(MarkReading, TextsThePointsTablesAreSearchedBy)
{
    const struct {
        const char* what;
        QString got;
        const char* expected;
    } cases[] = {
        // Tenths after an offset, boys' 80 m hurdles (0.24).
        {"80 C/V e 12.78", tenthsAfterOffset("12.78", kE, 0.24), "12.5"},
        {"80 C/V e 12.74", tenthsAfterOffset("12.74", kE, 0.24), "12.5"},
        {"80 C/V e 12.24", tenthsAfterOffset("12.24", kE, 0.24), "12.0"},
        {"80 C/V h 12.5", tenthsAfterOffset("12.5", kH, 0.24), "12.5"},
        {"80 C/V h 12", tenthsAfterOffset("12", kH, 0.24), "12.0"},
        {"80 C/V h 12.34", tenthsAfterOffset("12.34", kH, 0.24), "12.34"},
        {"80 C/V none 12.34", tenthsAfterOffset("12.34", "", 0.24), "12.34"},
        // Girls' 80 m hurdles (0.23).
        {"girls e 9.62", tenthsAfterOffset("9.62", kE, 0.23), "9.3"},
        {"girls e 12.45", tenthsAfterOffset("12.45", kE, 0.23), "12.2"},
        {"girls e 10.23", tenthsAfterOffset("10.23", kE, 0.23), "10.0"},
        {"girls e 13.00", tenthsAfterOffset("13.00", kE, 0.23), "12.7"},
        {"girls h 9.5", tenthsAfterOffset("9.5", kH, 0.23), "9.5"},
        {"girls h 13", tenthsAfterOffset("13", kH, 0.23), "13.0"},
        // Girls' 80 m (0.24).
        {"80 e 10.23", tenthsAfterOffset("10.23", kE, 0.24), "9.9"},
        {"80 e 11.24", tenthsAfterOffset("11.24", kE, 0.24), "11.0"},
        // Youth-games hurdles.
        {"games 12.34", youthGamesTenths("12.34"), "12.3"},
        {"games 12.3", youthGamesTenths("12.3"), "12.3"},
        {"games 12", youthGamesTenths("12"), "12.0"},
        {"games 9.87", youthGamesTenths("9.87"), "9.8"},
        {"games 9", youthGamesTenths("9"), "9"},
        // Leading zeros.
        {"08.50", withoutLeadingZero("08.50"), "8.50"},
        {"10.25", withoutLeadingZero("10.25"), "10.25"},
        {"9.05", withoutLeadingZero("9.05"), "9.05"},
        {"01.45.2", withoutLeadingZero("01.45.2"), "1.45.2"},
        {"X8.50 counts as zero", withoutLeadingZero("X8.50"), "8.50"},
        {"08.55", commaAndLeadingZero("08.55"), "8.55"},
        {"09,50", commaAndLeadingZero("09,50"), "9.50"},
        {"9,50", commaAndLeadingZero("9,50"), "9.50"},
        {"12.00", commaAndLeadingZero("12.00"), "12.00"},
        // The boys' 800 m.
        {"2.35.45", cutToSixCharacters("2.35.45"), "2.35.4"},
        {"2.35,45", cutToSixCharacters("2.35,45"), "2.35.4"},
        {"2.35.4", cutToSixCharacters("2.35.4"), "2.35.4"},
        // The youth 60 m.
        {"60 h 8.50", youthSixtyText("8.50", kH, 0.14), "8.5"},
        {"60 h 9.4", youthSixtyText("9.4", kH, 0.14), "9.4"},
        {"60 e 8.76", youthSixtyText("8.76", kE, 0.14), "8.62"},
        {"60 e 9.45", youthSixtyText("9.45", kE, 0.14), "9.31"},
        {"60 e 10.20", youthSixtyText("10.20", kE, 0.14), "10.0"},
        {"60 e 10.45", youthSixtyText("10.45", kE, 0.14), "10.3"},
        {"60 none 8.76", youthSixtyText("8.76", "", 0.14), "8.62"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got.toStdString(), c.expected) << c.what;
}

TEST(MarkReading, TheUsersNumberFormatChangesNothing)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(numberText(12.78 - 0.24), "12.54");
    EXPECT_EQ(tenthsAfterOffset("12.78", kE, 0.24), "12.5");
    EXPECT_EQ(clockSeconds("3.45", kE), 225);
    EXPECT_EQ(youthSixtyText("10.20", kE, 0.14), "10.0");
    QLocale::setDefault(before);
}
