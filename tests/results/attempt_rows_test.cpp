// The stored side of the attempt sequences and bar heights: what is read, what is written,
// and the bar-height change that sets the heat's final marks in one transaction.
#include "ResultsFixture.h"

#include "results/AttemptRows.h"
#include "support/SqlRows.h"

using namespace results;
using testing_support::ResultsTest;
using testing_support::sqlRows;

namespace {

// The two keys differ in kind as well as in event: `kAlto` is the high jump on its own,
// `kGarrocha` a jump inside the decathlon. The tests pass `false` as the last argument of the
// store functions with the first and `true` with the second.
const QString kAlto = "T-Mayores-M-Alto-Final_A";
const QString kGarrocha = "T-Mayores-M-Decathlon-Garrocha-Final_A";

class AttemptRowsTest : public ResultsTest {
protected:
    // A high jump whose first heights are 1.50, 1.55, 1.60, 1.65, with athletes:
    // A1 cleared 1.50 and 1.60; A2 cleared 1.50, failed 1.55 three times; A3 has no
    // sequence and a mark typed in the grid; A4 failed everything.
    void highJump(const QString& key)
    {
        athlete("A1", "Ana", "1990");
        athlete("A2", "Bea", "1991");
        athlete("A3", "Cris", "1992");
        athlete("A4", "Dora", "1993");
        event("salto", key, "Alto");
        // No WHERE is needed because the fresh database holds this one event. Heights from Alt_5
        // on are not set here.
        exec("UPDATE salto SET Alt_1 = '1.50', Alt_2 = '1.55', Alt_3 = '1.60', Alt_4 = '1.65'");
        entry("salto_tor_atl", key, "A1", "1.60");
        entry("salto_tor_atl", key, "A2", "1.50");
        entry("salto_tor_atl", key, "A3", "1.70");
        // The empty literal is not a null QString, so `entry` stores empty text here instead of
        // Null.
        entry("salto_tor_atl", key, "A4", "");
        // Every row starts with the same points, so a store that resets them shows up in
        // `marks()`.
        exec("UPDATE salto_tor_atl SET puntos = '700'");
        // The columns are named Alt_height_try: A1 clears the third height, 1.60, at the second
        // try after passing 1.55.
        exec("UPDATE salto_tor_atl SET Alt_1_1 = 'O', Alt_2_1 = '-', Alt_3_1 = 'X', "
             "Alt_3_2 = 'O' WHERE id_atl = 'A1'");
        exec("UPDATE salto_tor_atl SET Alt_1_1 = 'O', Alt_2_1 = 'X', Alt_2_2 = 'X', "
             "Alt_2_3 = 'X' WHERE id_atl = 'A2'");
        exec("UPDATE salto_tor_atl SET Alt_1_1 = 'X', Alt_1_2 = 'X', Alt_1_3 = 'X' "
             "WHERE id_atl = 'A4'");
    }
    static BarHeights storedHeights(const QString& key)
    {
        // An unknown event gives default heights here, so callers use keys that `highJump` has
        // just written.
        return readBarHeights(key).value_or(BarHeights{});
    }
    QStringList marks() const
    {
        return sqlRows("SELECT id_atl, marca, puntos FROM salto_tor_atl ORDER BY id_atl");
    }
};

} // namespace

TEST_F(AttemptRowsTest, ChangedBarHeightSetsTheHeatsFinalMarksTogether)
{
    highJump(kAlto);
    BarHeights heights = storedHeights(kAlto);
    // Index 2 is the third height, Alt_3, so 1.60 becomes 1.62.
    heights[2] = "1.62";
    const std::optional<std::vector<MarkChange>> changes = barHeightMarkChanges(kAlto, heights);
    ASSERT_TRUE(changes);
    // Each change holds the id, name, old mark and new mark. Only A1 cleared the third height;
    // A2's best is still 1.50, and A3 and A4 have no cleared attempt to derive a mark from.
    EXPECT_EQ(*changes, (std::vector<MarkChange>{{"A1", "Ana", "1.60", "1.62"}}));
    QString error;
    ASSERT_TRUE(storeBarHeights(kAlto, heights, false, &error)) << error.toStdString();
    EXPECT_EQ(marks(), (QStringList{"A1|1.62|700", "A2|1.50|700", "A3|1.70|700", "A4||700"}))
        << "rows without a cleared attempt keep their mark";
    EXPECT_EQ(sqlRows("SELECT Alt_1, Alt_2, Alt_3, Alt_4, Alt_5, Alt_18 FROM salto"),
              QStringList{"1.50|1.55|1.62|1.65||"})
        << "unused heights are empty text, not Null";

    // A height that loses its value takes the marks cleared under it away.
    heights[0] = "";
    // A1 still has 1.62 from the third height, so nothing changes there. A2 cleared only the first
    // height and is left with no mark. This call only works out the changes; nothing is stored.
    EXPECT_EQ(*barHeightMarkChanges(kAlto, heights),
              (std::vector<MarkChange>{{"A2", "Bea", "1.50", ""}}));
}

TEST_F(AttemptRowsTest, RefusedMarkLeavesHeightsAndMarksAsTheyWere)
{
    highJump(kAlto);
    // The trigger must come after `highJump`, whose own updates would set it off. ABORT undoes
    // just the failing statement, so the heights row and A1's mark go back only if the store rolls
    // its whole transaction back.
    exec("CREATE TEMP TRIGGER refuse_a2 BEFORE UPDATE ON salto_tor_atl WHEN NEW.id_atl = 'A2' "
         "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    BarHeights heights = storedHeights(kAlto);
    heights[0] = "1.52"; // changes A2's mark, after the heights row and with A1's unchanged
    heights[2] = "1.61"; // changes A1's mark, written before A2's
    QString error;
    EXPECT_FALSE(storeBarHeights(kAlto, heights, false, &error));
    EXPECT_TRUE(error.contains("disco lleno")) << error.toStdString();
    EXPECT_EQ(sqlRows("SELECT Alt_1, Alt_3 FROM salto"), QStringList{"1.50|1.60"});
    EXPECT_EQ(marks(), (QStringList{"A1|1.60|700", "A2|1.50|700", "A3|1.70|700", "A4||700"}));
}

TEST_F(AttemptRowsTest, SubEventMarksWrittenHereAreScoredAgain)
{
    highJump(kGarrocha);
    BarHeights heights = storedHeights(kGarrocha);
    heights[2] = "1.62";
    // With `true`, a changed mark sets its points to a single blank. A1 goes from 1.60 to 1.62 and
    // loses the 700; the rows whose mark stays the same keep theirs.
    ASSERT_TRUE(storeBarHeights(kGarrocha, heights, true));
    EXPECT_EQ(marks(), (QStringList{"A1|1.62| ", "A2|1.50|700", "A3|1.70|700", "A4||700"}));

    const EntryRowKey a2{kGarrocha, "A2", "T"};
    // The same mark again leaves the points; a new one sets them back to " ".
    ASSERT_TRUE(storeVerticalAttempt(a2, 4, "O", "1.50", true)); // 1.55, second try
    EXPECT_EQ(sqlRows("SELECT Alt_2_2, marca, puntos FROM salto_tor_atl WHERE id_atl = 'A2'"),
              QStringList{"O|1.50|700"});
    // Index 21 is 3 * (8 - 1) + 0. The column of this try is spelled Atl_8_1, unlike Alt_2_2
    // above, and queries have to use that spelling.
    ASSERT_TRUE(storeVerticalAttempt(a2, 21, "O", "1.85", true)); // 8th height, first try
    EXPECT_EQ(sqlRows("SELECT Atl_8_1, marca, puntos FROM salto_tor_atl WHERE id_atl = 'A2'"),
              QStringList{"O|1.85| "});
    const std::optional<VerticalEntry> read = readVerticalEntry(a2);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->attempts[21], "O");
    EXPECT_EQ(read->attempts[20], " ") << "a Null attempt reads as the blank";
    EXPECT_EQ(read->marca, "1.85");
    EXPECT_FALSE(readVerticalEntry({kGarrocha, "A9", "T"}));
    EXPECT_FALSE(readBarHeights("T-Mayores-M-Alto-Serie_1"));
}

TEST_F(AttemptRowsTest, HorizontalSequenceWritesOnlyWhatChanged)
{
    athlete("A1", "Ana", "1990");
    const QString key = "T-Mayores-M-Decathlon-Largo-Final_A";
    event("salto", key, "Largo");
    entry("salto_tor_atl", key, "A1", "6.90");
    exec("UPDATE salto_tor_atl SET puntos = '780', pri = '6.90', vie_pri = '+1.1', cla = '6.90', "
         "vie_cla = '+1.1', viento = '+1.1'");
    const EntryRowKey a1{key, "A1", "T"};
    // Both flags are true for this jump in `salto` and false for the throw in `lanzamiento`
    // further down.
    const std::optional<HorizontalSequence> before = readHorizontalSequence(a1, true, true);
    ASSERT_TRUE(before);
    // Boxes 0 to 2 are the first three attempts, 3 the best partial, 4 to 6 the last three and 7
    // the final mark. A Null mark reads as a blank, a Null wind as empty text.
    EXPECT_EQ(before->marks,
              (std::array<QString, 8>{"6.90", " ", " ", "6.90", " ", " ", " ", "6.90"}));
    EXPECT_EQ(before->winds, (std::array<QString, 8>{"+1.1", "", "", "+1.1", "", "", "", "+1.1"}));

    HorizontalSequence after = *before;
    after.marks[1] = "7.05";
    after.winds[1] = "-0.2";
    after = withBestMarks(after);
    // The store compares `before` with `after`, so ter and cua stay Null although they were read
    // as blanks. The second attempt becomes both best partial and final mark, each with its wind
    // of -0.2, and the new mark resets the points.
    ASSERT_TRUE(storeHorizontalSequence(a1, true, true, *before, after, true));
    EXPECT_EQ(sqlRows("SELECT pri, seg, ter, cla, cua, marca, vie_seg, vie_ter, vie_cla, viento, "
                      "puntos FROM salto_tor_atl"),
              QStringList{"6.90|7.05|<null>|7.05|<null>|7.05|-0.2|<null>|-0.2|-0.2| "});

    // A throw: no winds.
    const QString bala = "T-Mayores-M-Bala-Final_A";
    event("lanzamiento", bala, "Bala");
    entry("lanzamiento_tor_atl", bala, "A1");
    const EntryRowKey thrower{bala, "A1", "T"};
    // The entry was inserted just above, so the optional holds a value.
    const HorizontalSequence none = *readHorizontalSequence(thrower, false, false);
    HorizontalSequence thrown = none;
    thrown.marks[0] = "X";
    thrown.marks[4] = "14.20";
    thrown = withBestMarks(thrown);
    // The best partial was read as a blank and is now empty text. That counts as a change, so cla
    // goes from Null to empty text.
    ASSERT_TRUE(storeHorizontalSequence(thrower, false, false, none, thrown, false));
    EXPECT_EQ(sqlRows("SELECT pri, cla, cua, marca FROM lanzamiento_tor_atl"),
              QStringList{"X||14.20|14.20"})
        << "a best partial without a valid attempt is empty text";
}
