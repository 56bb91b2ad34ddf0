// The rules of the attempt sequences, bar heights and marks by bib, without windows:
// the final marks, what the mark boxes take, and the bib search.
#include "results/AttemptRules.h"
#include "results/BibSearch.h"

#include <gtest/gtest.h>

using namespace results;

namespace {

// What a box holds after `keys` are typed into it one by one, each at the end.
QString typed(const QString& keys, const QString& format, const QStringList& codes = {})
{
    // Under "0.00" the keys 755 give "7", then "7.5" with the point put in before the second
    // digit, then "7.55". A refused key is dropped and typing goes on, as in a real box.
    QString text;
    for (QChar key : keys) {
        switch (markBoxKey(text, static_cast<int>(text.size()), key, format, codes)) {
        case entries::CellKey::Refused:
            break;
        case entries::CellKey::PointThenAccepted:
            text += u'.';
            text += key;
            break;
        case entries::CellKey::Accepted:
            text += key;
            break;
        case entries::CellKey::Relaid: // only the races read in whole seconds relay
            break;
        }
    }
    return text;
}

// 18 heights, "1.50" rising by five centimetres, with the given ones replaced.
BarHeights heights(std::initializer_list<std::pair<int, QString>> changed = {})
{
    BarHeights all;
    // Height h, counted from 1, is 1.45 + 0.05 * h metres: height 5 is 1.70, height 8 is 1.85 and
    // height 18 is 2.35. The expected marks below rest on this.
    for (int h = 0; h < kHeights; ++h)
        all[h] = QString::number(1.50 + 0.05 * h, 'f', 2);
    for (const auto& [h, text] : changed)
        all[h - 1] = text;
    return all;
}

// Attempts given as {height, try, code}, counted from 1; every other attempt blank.
VerticalAttempts attempts(std::initializer_list<std::tuple<int, int, const char*>> tries)
{
    // Blank is a single space, the same text that a Null attempt reads as from the database.
    VerticalAttempts all;
    all.fill(QStringLiteral(" "));
    // The attempts lie flat, three to a height, so {8, 1} lands at index 21 and {18, 3} at 53, the
    // last one.
    for (const auto& [h, k, code] : tries)
        all[3 * (h - 1) + (k - 1)] = QString::fromLatin1(code);
    return all;
}

} // namespace

TEST(AttemptRules, VerticalFinalMarkIsTheGreatestClearedHeight)
{
    struct Case {
        const char* what;
        BarHeights heights;
        VerticalAttempts attempts;
        QString expected;
    };
    // The result is the text of the height as stored, while the comparison is by number: 10.05
    // beats 9.98 although it sorts lower as text. Failures above or below a clearance don't
    // matter, and a height that isn't a number, such as "Sin", is skipped even when cleared.
    const Case cases[] = {
        {"no attempt cleared", heights(), attempts({{1, 1, "X"}, {1, 2, "-"}, {2, 1, "X"}}), ""},
        {"cleared 3 and 5, failed 6", heights(),
         attempts({{3, 1, "O"}, {5, 2, "O"}, {6, 1, "X"}, {6, 2, "X"}, {6, 3, "X"}}), "1.70"},
        {"only the first try at height 8", heights(), attempts({{8, 1, "O"}}), "1.85"},
        {"three failures at 4, then cleared 6", heights(),
         attempts({{4, 1, "X"}, {4, 2, "X"}, {4, 3, "X"}, {6, 3, "O"}}), "1.75"},
        {"last try at height 18", heights(), attempts({{2, 1, "O"}, {18, 3, "O"}}), "2.35"},
        {"heights out of order: the greatest by value, not the last", heights({{3, "1.45"}}),
         attempts({{2, 1, "O"}, {3, 1, "O"}}), "1.55"},
        {"a height under ten centimetres of text order", heights({{1, "9.98"}, {2, "10.05"}}),
         attempts({{1, 1, "O"}, {2, 1, "O"}}), "10.05"},
        {"equal heights: the earliest text", heights({{2, "1.6"}, {4, "1.60"}}),
         attempts({{2, 1, "O"}, {4, 1, "O"}}), "1.6"},
        {"a height without value never counts", heights({{5, ""}, {6, "Sin"}}),
         attempts({{4, 1, "O"}, {5, 1, "O"}, {6, 1, "O"}}), "1.65"},
        {"only exactly O is cleared", heights(), attempts({{2, 1, "o"}, {3, 1, "OX"}}), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verticalFinalMark(c.heights, c.attempts), c.expected) << c.what;
    // `clearedAny` looks at the attempts alone and needs no heights.
    EXPECT_TRUE(clearedAny(attempts({{9, 2, "O"}})));
    EXPECT_FALSE(clearedAny(attempts({{9, 2, "X"}})));
}

TEST(AttemptRules, NothingIsRecordedAfterThreeConsecutiveFailures)
{
    using Failures = std::optional<std::array<int, 3>>;
    // The expected value holds the flat indexes of the three failures, or nothing when the
    // sequence is in order. A pass neither breaks the run nor counts in it: in the second case the
    // failures are 3, 6 and 7 with a pass at 4 between them. A pass does count as a later attempt,
    // since the one at index 9 is what makes that case report. Blanks do not.
    const struct {
        const char* what;
        VerticalAttempts attempts;
        Failures failures;
    } cases[] = {
        {"three failures at one height, a clearance above",
         attempts({{2, 1, "X"}, {2, 2, "X"}, {2, 3, "X"}, {8, 1, "O"}}), Failures{{3, 4, 5}}},
        {"across heights, a pass between them",
         attempts({{1, 1, "O"}, {2, 1, "X"}, {2, 2, "-"}, {3, 1, "X"}, {3, 2, "X"}, {4, 1, "-"}}),
         Failures{{3, 6, 7}}},
        {"a failure after them", attempts({{1, 1, "X"}, {1, 2, "X"}, {1, 3, "X"}, {2, 1, "X"}}),
         Failures{{0, 1, 2}}},
        {"three failures and nothing after", attempts({{5, 1, "X"}, {5, 2, "X"}, {5, 3, "X"}}),
         std::nullopt},
        {"blanks after them", attempts({{5, 1, "X"}, {5, 2, "X"}, {5, 3, "X"}, {6, 1, " "}}),
         std::nullopt},
        {"a clearance breaks the run",
         attempts({{1, 1, "X"}, {1, 2, "X"}, {1, 3, "O"}, {2, 1, "X"}, {2, 2, "X"}, {3, 1, "O"}}),
         std::nullopt},
        {"only exactly X fails", attempts({{1, 1, "x"}, {1, 2, "X"}, {1, 3, "X"}, {2, 1, "O"}}),
         std::nullopt},
        {"nothing recorded", attempts({}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failuresBeforeLaterAttempt(c.attempts), c.failures) << c.what;
}

TEST(AttemptRules, HorizontalBestPartialAndFinalMarkTakeTheirAttemptsWind)
{
    struct Case {
        const char* what;
        HorizontalSequence attempts; // boxes 3 and 7 as they stood
        HorizontalSequence expected;
    };
    // Marks and winds are given in box order: three attempts, best partial, three attempts, final
    // mark.
    const auto seq = [](std::array<const char*, 8> marks, std::array<const char*, 8> winds) {
        HorizontalSequence s;
        for (int i = 0; i < 8; ++i) {
            s.marks[i] = QString::fromUtf8(marks[i]);
            s.winds[i] = QString::fromUtf8(winds[i]);
        }
        return s;
    };
    // Box 3 is worked out from boxes 0 to 2, and box 7 from all six attempts. What stood in 3 and
    // 7 is overwritten, never compared: the old 7.00 in the third case disappears. On equal marks
    // the earlier attempt wins, so in the first case 7.10 keeps the wind +1.2 and not the +0.9 of
    // the last attempt. The winning text is copied as typed, as with 08.50.
    const Case cases[] = {
        {"best of the first three, then the best partial again at equal value",
         seq({"X", "7.10", "6.95", "", "6.80", "X", "7.10", ""},
             {"+0.4", "+1.2", "-0.3", "", "+0.1", "+2.2", "+0.9", ""}),
         seq({"X", "7.10", "6.95", "7.10", "6.80", "X", "7.10", "7.10"},
             {"+0.4", "+1.2", "-0.3", "+1.2", "+0.1", "+2.2", "+0.9", "+1.2"})},
        {"a better last attempt is the final mark",
         seq({"7.01", "X", "7.05", "7.05", "-", "7.22", " ", "7.05"},
             {"+0.1", "", "+1.0", "+1.0", "", "-0.5", "", "+1.0"}),
         seq({"7.01", "X", "7.05", "7.05", "-", "7.22", " ", "7.22"},
             {"+0.1", "", "+1.0", "+1.0", "", "-0.5", "", "-0.5"})},
        {"no valid attempt: empty text, never a code or blank",
         seq({"X", "-", "R", "X", " ", "X", "R", "7.00"}, {"+1", "", "", "+1", "", "", "", "+2"}),
         seq({"X", "-", "R", "", " ", "X", "R", ""}, {"+1", "", "", "", "", "", "", ""})},
        {"values, not texts: 08.50 beats 8.49, 10.05 beats 9.98",
         seq({"8.49", "08.50", "X", "", "9.98", "10.05", "0.00", ""},
             {"", "", "", "", "", "", "", ""}),
         seq({"8.49", "08.50", "X", "08.50", "9.98", "10.05", "0.00", "10.05"},
             {"", "", "", "", "", "", "", ""})},
        {"only the last three hold marks",
         seq({"X", "X", "X", "", "15.02", "15.40", "X", ""},
             {"", "", "", "", "+0.2", "+0.8", "", ""}),
         seq({"X", "X", "X", "", "15.02", "15.40", "X", "15.40"},
             {"", "", "", "", "+0.2", "+0.8", "", "+0.8"})},
    };
    for (const Case& c : cases) {
        const HorizontalSequence result = withBestMarks(c.attempts);
        EXPECT_EQ(result.marks, c.expected.marks) << c.what;
        EXPECT_EQ(result.winds, c.expected.winds) << c.what;
    }
}

TEST(AttemptRules, MarkBoxesTakeDigitsOnePointAndTheCodes)
{
    struct Case {
        const char* keys;
        const char* format;
        bool withCodes;
        const char* expected;
    };
    // A point is put in only where the format needs one: 1523 becomes 15.23 under "00.00", while a
    // point typed early, as in 8.50, is kept. A code must stand alone, so X5 stays X and 5X stays
    // 5. Typing lets one digit more through than the format has, as 7555 giving 7.555 shows; the
    // check of the whole text further down refuses that.
    const Case cases[] = {
        {"755", "0.00", true, "7.55"},    {"7555", "0.00", true, "7.555"},
        {"1523", "00.00", true, "15.23"}, {"0850", "00.00", true, "08.50"},
        {"8.50", "00.00", true, "8.50"},  {"8..5", "00.00", true, "8.5"},
        {"X", "00.00", true, "X"},        {"x", "00.00", true, "x"},
        {"X5", "00.00", true, "X"},       {"5X", "00.00", true, "5"},
        {"-", "0.00", true, "-"},         {"+12", "0.00", true, "1.2"},
        {"R.", "0.00", true, "R"},        {"abc7", "0.00", true, "7"},
        {"185", "0.00", false, "1.85"},   {"2355", "0.00", false, "2.355"},
        {"X-185", "0.00", false, "1.85"}, {"1234567", "9.99.99.99", false, "1.23.45.67"},
        {"12.3", "99.99", false, "12.3"}, {"1...", "9.99.99", false, "1.."},
    };
    // Without codes the list is empty, so the X and the dash of "X-185" are refused and the digits
    // still give 1.85.
    for (const Case& c : cases)
        EXPECT_EQ(typed(c.keys, c.format, c.withCodes ? kHorizontalCodes : QStringList{}),
                  c.expected)
            << c.keys << " under " << c.format;

    // Whole texts, as a box holds them when it is left.
    EXPECT_TRUE(acceptsMarkBox("", "00.00", kHorizontalCodes));
    // Codes are accepted in either case here; `storedMarkBoxText` turns them into capitals for
    // storing.
    EXPECT_TRUE(acceptsMarkBox("r", "00.00", kHorizontalCodes));
    EXPECT_TRUE(acceptsMarkBox("08.50", "00.00", kHorizontalCodes));
    EXPECT_TRUE(acceptsMarkBox("8.50", "00.00", kHorizontalCodes));
    EXPECT_FALSE(acceptsMarkBox("8..5", "00.00", kHorizontalCodes));
    EXPECT_FALSE(acceptsMarkBox("8,50", "00.00", kHorizontalCodes));
    // The check does not put the point in. That happens only key by key, so a text that arrives
    // whole has to carry it.
    EXPECT_FALSE(acceptsMarkBox("1523", "00.00", kHorizontalCodes)) << "the point is missing";
    EXPECT_FALSE(acceptsMarkBox("-7.10", "0.00", kHorizontalCodes));
    EXPECT_FALSE(acceptsMarkBox("XX", "00.00", kHorizontalCodes));
    EXPECT_FALSE(acceptsMarkBox("O", "00.00", kHorizontalCodes)) << "not a code of this list";
    EXPECT_FALSE(acceptsMarkBox("7.555", "0.00", kHorizontalCodes)) << "a key past the full box";
    EXPECT_EQ(storedMarkBoxText("x"), "X");
    EXPECT_EQ(storedMarkBoxText("7.10"), "7.10");

    // Exactly three digits without a point are read as centimetres, 185 giving 1.85. Other texts
    // come back unchanged.
    EXPECT_EQ(typedHeight("185"), "1.85");
    EXPECT_EQ(typedHeight("2"), "2");
    EXPECT_EQ(typedHeight("1.9"), "1.9");
    EXPECT_EQ(typedHeight("1850"), "1850") << "too long to be a height: refused as it is";
}

TEST(AttemptRules, ClearingAndWhereTheFocusStarts)
{
    // The arguments are the old text and the new one. It is true only when something, a code
    // included, gives way to a blank or empty text; blank to empty clears nothing, and neither
    // does replacing a mark with a code.
    EXPECT_TRUE(clearsMark("7.10", ""));
    EXPECT_TRUE(clearsMark("7.10", " "));
    EXPECT_TRUE(clearsMark("X", ""));
    EXPECT_FALSE(clearsMark(" ", ""));
    EXPECT_FALSE(clearsMark("", "7.10"));
    EXPECT_FALSE(clearsMark("7.10", "X"));

    // The focus goes to the box after the last one filled, not to the first gap: with index 3
    // filled the answer is 4, although 0 and 2 are blank.
    EXPECT_EQ(firstOpenAttempt({" ", "X", " ", "7.10", " ", " "}), 4);
    EXPECT_EQ(firstOpenAttempt({" ", "", " "}), 0);
    // With every box filled there is none after the last, so the answer stays on the last index,
    // 2. A pass counts as filled.
    EXPECT_EQ(firstOpenAttempt({"X", "7.00", "-"}), 2);
}

TEST(BibSearch, FindsTheOneRowOfTheBibComparedAsANumber)
{
    // The expected result pairs the outcome with a row counted from 0; the row is -1 for each
    // outcome other than Found.
    struct Case {
        const char* what;
        const char* typed;
        QStringList bibs;
        BibSearch expected;
    };
    // A bib with exactly the typed text is preferred to one equal only as a number, so 7 finds row
    // 2 and not the 007 in row 1. If two rows tie at the same level the result is Several, not the
    // first of them. The typed text must be digits alone: "7a" is turned down even though a row
    // holds that very text. An empty bib in the grid matches nothing.
    const Case cases[] = {
        {"7 finds 007", "7", {"12", "007", "40"}, {BibOutcome::Found, 1}},
        {"the last row", "40", {"12", "007", "40"}, {BibOutcome::Found, 2}},
        {"a bib stored as typed comes first", "7", {"12", "007", "7"}, {BibOutcome::Found, 2}},
        {"two rows equal as numbers", "005", {"5", "05"}, {BibOutcome::Several, -1}},
        {"the same bib twice", "8", {"8", "3", "8"}, {BibOutcome::Several, -1}},
        {"no such bib", "3", {"1", "2", ""}, {BibOutcome::NotFound, -1}},
        {"an empty grid", "3", {}, {BibOutcome::NotFound, -1}},
        {"letters", "7a", {"7a", "7"}, {BibOutcome::NotDigits, -1}},
        {"blanks", " 7", {"7"}, {BibOutcome::NotDigits, -1}},
        {"nothing typed", "", {"7"}, {BibOutcome::NotDigits, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findBib(QString::fromLatin1(c.typed), c.bibs), c.expected) << c.what;
}
