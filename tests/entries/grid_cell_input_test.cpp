// What the entries grid's bib and mark cells accept, key by key and whole.
#include "support/MarkNotices.h"

#include "entries/GridCellInput.h"
#include "entries/SeedMark.h"
#include "platform/text/EntryFormat.h"

#include <gtest/gtest.h>

using namespace entries;

TEST(GridCellInput, MarksTypedKeyByKey)
{
    const struct {
        const char* templ;
        const char* keys;
        const char* text;
    } cases[] = {
        {"99.99", "1052", "10.52"},      // the point comes before the third digit
        {"99.99", "12.", "12."},         // a typed point at that place is the point
        {"99.99", "9.98", "9.98"},       // a point already typed: no second one
        {"99.99", "10.52", "10.52"},     // the point typed where it comes
        {"99.99", "1a0b", "10"},         // letters are refused
        {"99.99", "-1", "1"},            // a mark has no sign
        {"9.99", "+05", "0.5"},          // a wind typed into the mark cell is no mark
        {"9.99.99", "10532", "1.05.32"}, // every point of the template
        {"9.99.99.9", "105321", "1.05.32.1"},
        {"0.00", "150", "1.50"},
        {"9999", "5432", "5432"},
        {"", "12.345", "12.345"}, // no template yet: the characters only
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typedMark(c.keys, c.templ), c.text) << c.templ << " " << c.keys;
        EXPECT_TRUE(acceptsMark(c.text, c.templ)) << c.text;
    }
    EXPECT_EQ(markKey("10", 2, u'5', "99.99"), CellKey::PointThenAccepted);
    EXPECT_EQ(markKey("10", 1, u'5', "99.99"), CellKey::Accepted) << "not at the end: no point";
    EXPECT_EQ(markKey("10.52", 5, QChar(8), "99.99"), CellKey::Accepted) << "backspace";
    EXPECT_EQ(markKey("6.1", 3, u'+', "9.99"), CellKey::Refused);
    EXPECT_EQ(markKey("", 0, u'-', "9.99"), CellKey::Refused);
    // Whole texts that typing could not have produced are refused.
    for (const char* text : {"1052", "10,52", "1x", "10.523", "+.05", "-1"})
        EXPECT_FALSE(acceptsMark(text, "99.99")) << text;
    // A key typed at the end of a full text is taken, one past the template, which no mark
    // of it is; nothing past that, nor inside a full text.
    EXPECT_EQ(typedMark("105234", "99.99"), "10.523");
    EXPECT_EQ(typedMark("1053212", "9.99.99.9"), "1.05.32.12");
    EXPECT_EQ(typedMark("1052.", "99.99"), "10.52.");
    EXPECT_EQ(markKey("10.52", 2, u'3', "99.99"), CellKey::Refused);
    EXPECT_EQ(markKey("10.523", 6, u'4', "99.99"), CellKey::Refused);
}

// A group counted in sixties of 60 or more is refused with the format notice, as the
// event reads its groups: a road race's last group is its seconds, a sprint's a fraction.
// A race whose times pass its format's top names the shape to type, under its format.
TEST(GridCellInput, MarksWhoseSecondsReachSixtyAreRefused)
{
    const QString format = "La marca %1 no corresponde al formato %2";
    const struct {
        const char* event;
        const char* templ;
        const char* text;
        const QString* notice; // nothing: accepted
        QStringList values = {};
    } cases[] = {
        {"800", "9.99.99", "1.75.00", &format, {"1.75.00", "9.99.99"}},
        {"800", "9.99.99", "1.59.99", nullptr},
        {"800", "9.99.99", "1.75", nullptr}, // two groups: seconds and hundredths
        {"", "9.99.99", "1.75.00", &format, {"1.75.00", "9.99.99"}},
        {"100", "99.99", "10.75", nullptr},
        {"5 kms Marathon", "99.99", "15.75", &kMinutesShape, {"15.75", "99.99", "9:59:59"}},
        {"5 kms Marathon", "99.99", "15.35", nullptr},
        // 15 min 70 s, in the shape of an older installation's hand-timed box
        {"5 kms Marathon", "99.9", "15.7", &kMinutesShape, {"15.7", "99.99", "9:59:59"}},
        {"Marathon", "9.99.99", "2.60.30", &kHoursShape, {"2.60.30", "9.99.99", "99:59:59"}},
        {"Marathon", "9.99.99", "2.10.60", &kHoursShape, {"2.10.60", "9.99.99", "99:59:59"}},
        {"Marathon", "9.99.99", "2.10.30", nullptr},
        {"Campo a Traves 2 Km", "9.99", "6.61", &kShortMinutesShape, {"6.61", "9.99", "99:59"}},
        {"Ruta 21K", "99.99.99", "65.30.12", nullptr}, // the first group is not bounded
    };
    for (const auto& c : cases) {
        EXPECT_EQ(acceptsMark(c.text, c.templ, c.event), !c.notice) << c.event << " " << c.text;
        const auto refusal = markRefusal(c.text, c.templ, c.event);
        EXPECT_EQ(refusal.has_value(), c.notice != nullptr) << c.event << " " << c.text;
        if (refusal && c.notice) {
            EXPECT_EQ(refusal->key, *c.notice) << c.event << " " << c.text;
            EXPECT_EQ(refusal->values, c.values);
        }
    }
}

// The seed-mark box at "Inscribir" takes, beside what typing gives, the look-up's proposal
// in every shape of digits and points that its event reads as a value; a mark typed,
// pasted or imported into the box keeps the typing rules and their notice.
TEST(GridCellInput, TheSeedMarkBoxTakesTheProposalsItsEventReads)
{
    constexpr SeedSource P = SeedSource::Proposal;
    constexpr SeedSource B = SeedSource::Box;
    const struct {
        const char* event;
        const char* templ;
        const char* text;
        SeedSource source;
        bool accepted;
    } cases[] = {
        // Photo-finish fractions of the road events, one group more than the format.
        {"Marathon", "9.99.99", "2.10.30.46", P, true},
        {"Marathon", "9.99.99", "0.58.30", P, true},
        {"5 kms Marathon", "99.99", "15.10.12", P, true},
        {"Ruta 21K", "99.99.99", "01.05.30.12", P, true},
        {"Campo a Traves 2 Km", "9.99", "6.45.12", P, true},
        {"Marathon", "9.99.99", "2.10.30.46.1", P, false}, // two groups more
        {"Marathon", "9.99.99", "2.75.30", P, false},
        {"Marathon", "9.99.99", "2:10:30", P, false}, // digits and points only
        // Track events: the shapes they store.
        {"400", "9.99.99", "48.43", P, true},
        {"400", "9.99.99", "0.62.45", P, true},
        {"100", "99.99", "9.98", P, true},
        {"100", "99.99", "1.02.3", P, false}, // a group more than a sprint has
        {"10000", "99.99.99", "61.05.12", P, true},
        // A combined event's points, and a festival's seed that its first sheet row gave.
        {"Heptathlon", "0000", "5120", P, true},
        {"Festithlon", "", "11.20", P, true},
        // Put into the box: the format's groups and lengths, as typing gives them.
        {"Marathon", "9.99.99", "2.10.30", B, true},
        {"Marathon", "9.99.99", "2.10.30.46", B, false},
        {"5 kms Marathon", "99.99", "15.10.12", B, false},
        {"400", "9.99.99", "0.48.43", B, true},
        {"400", "9.99.99", "48.43", B, false},
        {"100", "99.99", "10.52", B, true},
        {"100", "99.99", "10.523", B, false}, // a workbook's thousandths
        // No mark: empty and zero as typing always took them, codes refused.
        {"Marathon", "9.99.99", "", P, true},
        {"Marathon", "9.99.99", "0", P, true},
        {"100", "99.99", "00.00", B, true},
        {"Marathon", "9.99.99", "DNF", P, false},
        {"100", "99.99", "DQ", B, false},
    };
    for (const auto& c : cases) {
        const auto refusal = seedMarkRefusal(c.text, c.templ, c.event, c.source);
        EXPECT_EQ(!refusal, c.accepted)
            << c.event << " " << c.text << (c.source == P ? " proposed" : " put in the box");
        if (refusal) {
            // The races past their format's top add the top to the words.
            EXPECT_EQ(refusal->values.mid(0, 2), QStringList({c.text, c.templ}));
        }
    }
}

// A time typed as the clock shows it gets the automatic point after its first digit:
// "48.90" under "9.99.99" becomes "4.8.90", 4 min 8.90 s. Typed or pasted, a field between
// two points shorter than the format's field there (matched from the right) is refused
// naming the format; formats of one point or none have no such field. The seed box refuses
// it only as the user's own text: a workbook row's seed and the look-up's proposal of that
// shape are taken as they always were. "48.31" typed so becomes "4.83.1", no time at all:
// the notice says to type "0.48.31".
TEST(GridCellInput, ATypedTimeFillsEveryFieldBetweenTwoPoints)
{
    EXPECT_EQ(typedMark("48.90", "9.99.99"), "4.8.90");
    EXPECT_EQ(typedMark("04890", "9.99.99"), "0.48.90");
    const QString shortField =
        "La marca %1 no corresponde al formato %2: cada campo entre dos puntos lleva todas sus "
        "cifras";
    const QString format = "La marca %1 no corresponde al formato %2";
    const QString lacking = format + ": escriba todos sus campos y también los ceros";
    const struct {
        const char* templ;
        const char* text;
        const QString* notice; // nothing: accepted
    } cases[] = {
        {"9.99.99", "4.8.90", &shortField},
        {"9.99.99", "5.0.05", &shortField},
        {"9.99.99", "0.48.90", nullptr},
        {"9.99.99", "1.05.32", nullptr},
        {"9.99.99", "48.90", &format}, // pasted: typing would have put the point
        {"9.99.9", "4.8.9", &shortField},
        {"9.99.9", "0.48.9", nullptr},
        {"99.99.99", "28.5.30", &shortField},
        {"99.99.99", "1.5.30", &shortField},
        {"99.99.99", "5.30.12", nullptr},
        {"9.99.99.99", "1.5.10.00", &shortField},
        {"9.99.99.99", "1.35.1.00", &shortField},
        {"9.99.99.99", "1.35.10", &lacking}, // from the right it would be 1 min 35.10 s
        {"9.99.99.99", "1.5.10", &shortField},
        {"9.99.99.99", "1.35.10.00", nullptr},
        // No field between two points in the format.
        {"99.99", "9.98", nullptr},
        {"99.9", "9.9", nullptr},
        {"99.999", "18.5", nullptr},
        {"9.99", "6.4", nullptr},
        {"0.00", "1.5", nullptr},
        {"00.00", "8.5", nullptr},
        {"9999", "850", nullptr},
        {"0000", "0", nullptr},
        {"9.99.99", "", nullptr},
    };
    for (const auto& c : cases) {
        const auto refusal = typedMarkRefusal(c.text, c.templ, "400");
        EXPECT_EQ(refusal.has_value(), c.notice != nullptr) << c.templ << " " << c.text;
        if (refusal && c.notice) {
            EXPECT_EQ(refusal->key, *c.notice) << c.templ << " " << c.text;
            EXPECT_EQ(refusal->values, QStringList({c.text, c.templ}));
        }
        EXPECT_EQ(shortFieldRefusal(c.text, c.templ, "400").has_value(),
                  c.notice == &shortField || c.notice == &lacking)
            << c.templ << " " << c.text;
    }
    // Where the automatic point made a field counted in sixties of 60 or more out of a time
    // typed without its first digit, the notice says what to type: in an electronic 400 m of
    // every digit typed, the keys after a zero read up to the hundredth as the photo-finish
    // program's thousandths are; where the same keys after a zero give no time either, it says
    // no more.
    const QString leadingZero = format + ": escriba %3 (con el cero inicial)";
    const struct {
        const char *templ, *event, *text;
        const char* told; // nothing: the format's notice alone
    } sixties[] = {
        {"9.99.99", "400", "4.83.1", "0.48.31"},     // keys 4 8 3 1
        {"9.99.99", "400 C/V", "5.67.8", "0.56.78"}, // keys 5 6 7 8
        {"9.99.99", "400", "1.75.00", "0.17.50"},    // keys 1 7 5 0 0: 17.500
        {"9.99.99", "400", "4.83.12", "0.48.32"},    // keys 4 8 3 1 2: 48.312
        {"9.99.99", "800", "1.75.00", nullptr},      // every digit typed
        {"99.99.99", "10000", "29.65.3", nullptr},   // "02.96.53": 96 minutes no better
    };
    for (const auto& c : sixties) {
        const auto refusal = typedMarkRefusal(c.text, c.templ, c.event);
        ASSERT_TRUE(refusal) << c.event << " " << c.text;
        EXPECT_EQ(refusal->key, c.told ? leadingZero : format) << c.event << " " << c.text;
        EXPECT_EQ(refusal->values,
                  c.told ? QStringList({c.text, c.templ, c.told}) : QStringList({c.text, c.templ}));
        EXPECT_EQ(automaticPointRefusal(c.text, c.templ, c.event).has_value(), c.told != nullptr);
    }
    // A marathon's is told the shape of its times, a time past its top among them.
    EXPECT_EQ(typedMarkRefusal("2.75.30", "9.99.99", "Marathon")->key, kHoursShape);
    EXPECT_FALSE(automaticPointRefusal("2.75.30", "9.99.99", "Marathon"));
    // By hand a watch's hundredth is no hand time: "4.83.1" (48.31, 48.4 by hand) is told
    // the shape, never a time cut to its tenth.
    EXPECT_EQ(typedMarkRefusal("4.83.1", "9.99.9", "400")->key,
              kHandTimedFourHundredShape);
    // Not a typing the automatic point made: pasted with its own points.
    EXPECT_FALSE(automaticPointRefusal("48.31", "9.99.99", "400"));
    EXPECT_FALSE(automaticPointRefusal("4.8.31", "9.99.99", "400"));
    for (const char* text : {"", "0", "0.00", "DNF", "DQ"})
        EXPECT_FALSE(automaticPointRefusal(text, "9.99.99", "400")) << text;

    // The seed box: the user's text refused, a workbook's or the look-up's taken.
    EXPECT_EQ(seedMarkRefusal("4.8.90", "9.99.99", "400", SeedSource::Box)
                  .value_or(shell::FilledText())
                  .key,
              shortField);
    EXPECT_FALSE(seedMarkRefusal("4.8.90", "9.99.99", "400", SeedSource::WorkbookRow));
    EXPECT_FALSE(seedMarkRefusal("4.8.90", "9.99.99", "400", SeedSource::Proposal));
    EXPECT_FALSE(seedMarkRefusal("0.48.90", "9.99.99", "400", SeedSource::Box));
}

TEST(GridCellInput, BibsTakeFourDigits)
{
    QString bib;
    for (QChar key : QStringLiteral("1a2-34 5"))
        if (bibKey(bib, key) == CellKey::Accepted)
            bib += key;
    EXPECT_EQ(bib, "1234");
    EXPECT_EQ(bibKey("1234", QChar(8)), CellKey::Accepted);
    EXPECT_TRUE(acceptsBib("0042"));
    EXPECT_TRUE(acceptsBib(""));
    for (const char* text : {"12345", "12a", " 12", "-1"})
        EXPECT_FALSE(acceptsBib(text)) << text;
}

// A hand-timed 400 m of four minutes or more has no typed shape ("9.99.9" ends in a tenth):
// keys 4 0 5 3 give "4.05.3", refused naming both shapes with a fixed example, never the
// shape the text already has. The example is taken typed back and read as the time it names;
// a fifth key after it is taken by the full cell, and its text refused the same way.
TEST(GridCellInput, AHandTimedFourHundredOfFourMinutesIsToldBothShapes)
{
    for (const char* event : {"400", "400 C/V", "Decathlon-400"}) {
        SCOPED_TRACE(event);
        const QString typed = typedMark("4053", "9.99.9", event);
        ASSERT_EQ(typed, "4.05.3");
        const auto refusal = typedMarkRefusal(typed, "9.99.9", event);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->key, kHandTimedFourHundredShape);
        EXPECT_EQ(refusal->values,
                  QStringList({"4.05.3", "9.99.9"}) + kHandTimedFourHundredItems);
        EXPECT_EQ(typedMark("0405", "9.99.9", event), "0.40.5");
        EXPECT_FALSE(typedMarkRefusal("0.40.5", "9.99.9", event));
        EXPECT_EQ(platform::eventMarkReader(event).value(QStringLiteral("0.40.5")), 40.5);
        ASSERT_EQ(typedMark("04053", "9.99.9", event), "0.40.53");
        const auto pastFull = typedMarkRefusal("0.40.53", "9.99.9", event);
        ASSERT_TRUE(pastFull);
        EXPECT_EQ(pastFull->key, kHandTimedFourHundredShape);
        EXPECT_EQ(pastFull->values,
                  QStringList({"0.40.53", "9.99.9"}) + kHandTimedFourHundredItems);
    }
}
