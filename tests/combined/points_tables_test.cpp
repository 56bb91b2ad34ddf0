// Look-ups in the installation's points tables: marks compared by value, one small
// fixture table per kind of comparison.
#include "CombinedFixture.h"

#include "platform/db/Sql.h"
#include "support/TempDatabase.h"

#include <utility>

using namespace combined_test;

namespace {

using Rows = std::initializer_list<std::pair<const char*, int>>;

class PointsTablesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.ok()); }

    static void youth(const char* key, Rows rows)
    {
        load("PruebaCombinada", "Prueba", "punto", key, rows);
    }
    static void games(const char* key, Rows rows)
    {
        load("dudaz2018", "nombre", "puntos", key, rows);
    }

    static void check(std::span<const Worked> cases)
    {
        expectWorked(cases, combined::installedPointsTables());
    }

private:
    static void load(const char* table, const char* keyColumn, const char* pointsColumn,
                     const char* key, Rows rows)
    {
        for (const auto& [mark, points] : rows) {
            QString error;
            ASSERT_TRUE(
                platform::execSql(QStringLiteral("INSERT INTO %1 (%2, marca, %3) VALUES (?, ?, ?)")
                                      .arg(table, keyColumn, pointsColumn),
                                  {key, mark, points}, &error))
                << error.toStdString();
        }
    }

    testing_support::TempDatabase db;
};

} // namespace

TEST_F(PointsTablesTest, EqualMarksByValueWithKeysInAnyCase)
{
    youth("INFANTILES-M-LARGO", {{"5.40", 600}, {"5.43", 610}, {"5.50", 640}});
    youth("-800", {{"2.35.4", 700}});
    const Worked cases[] = {
        // The boys' "U16" key is spelt in small letters: the same table.
        {"Octathlon-Largo", "M", "U16", kE, "5.43", "610", nullptr, true},
        {"Octathlon-Largo", "M", "U16", kE, "5.4", "600", nullptr, true},
        // No row of that value: the blank stays over the formula's points.
        {"Octathlon-Largo", "M", "U16", kE, "5.44", " ", nullptr, true},
        // Outside the youth games the segment table decides.
        {"Octathlon-Largo", "M", "U16", kE, "5.43", "481"},
        {"Tetrathlon-Largo", "M", "U14", kE, "5.50", "640"},
        {"Exathlon-Largo", "M", "U18", kE, "5.50", "640", nullptr, true},
        // The "U18" girls of the youth games are looked up in the boys' table.
        {"Heptathlon-Largo", "F", "U18", kE, "5.43", "610", nullptr, true},
        {"Octathlon-800", "M", "U16", kE, "2.35.45", "700"},
        {"Octathlon-800", "M", "U16", kE, "2.35,45", "700"},
        {"Octathlon-800", "M", "U16", kH, "2.35.4", "700"},
        {"Octathlon-800", "M", "U16", kE, "2.36.00", " "},
    };
    check(cases);
}

TEST_F(PointsTablesTest, AtMostTakesTheBestRowNotAboveTheMark)
{
    // As texts "10.00" would come before "8.55".
    youth("Infantiles-M-Bala", {{"8.00", 450}, {"8.50", 500}, {"9.00", 560}, {"10.00", 620}});
    youth("INFANTILES-F-BALA", {{"8.00", 400}, {"8.50", 450}, {"10.00", 600}, {"7.00", 300}});
    games("BALA-F", {{"9.00", 700}, {"9.50", 720}, {"12.00", 800}});
    const Worked cases[] = {
        {"Octathlon-Bala", "M", "U16", kE, "08.55", "500", nullptr, true},
        {"Octathlon-Bala", "M", "U16", kE, "10,00", "620", nullptr, true},
        {"Octathlon-Bala", "M", "U16", kE, "7.99", " ", nullptr, true},
        {"Pentathlon-Bala", "F", "U14", kE, "08.50", "450"},
        {"Pentathlon-Bala", "F", "U14", kE, "9.05", "450"},
        {"Pentathlon-Bala", "F", "U14", kE, "6.99", " "},
        {"Heptathlon-Bala", "F", "U18", kE, "9,50", "720", nullptr, true},
        {"Heptathlon-Bala", "F", "U16", kE, "09.75", "720", nullptr, true},
    };
    check(cases);
}

TEST_F(PointsTablesTest, AtLeastTakesTheBestRowNotBelowTheMark)
{
    games("800-M-ELECTRONICO",
          {{"2.20.00", 700}, {"2.25.00", 650}, {"2.30.00", 600}, {"10.00.00", 1}});
    games("100 C/V-M", {{"13.94", 900}, {"14.10", 880}, {"9.90", 1100}});
    youth("INFANTILES-F-600", {{"1.50.0", 700}, {"1.46.0", 760}, {"1.45.5", 770}, {"2.10.0", 500}});
    const Worked cases[] = {
        {"Exathlon-800", "M", "U16", kE, "2.24.50", "650", nullptr, true},
        // A hand time is compared 0.24 s slower.
        {"Exathlon-800", "M", "U16", kH, "2.24.8", "600", nullptr, true},
        {"Exathlon-800", "M", "U16", kE, "2.31.00", "1", nullptr, true},
        // The boys' table: the lowest mark not below the time.
        {"Exathlon-100 C/V", "M", "U18", kH, "13.70", "900", nullptr, true},
        {"Exathlon-100 C/V", "M", "U18", kE, "13.70", "900", nullptr, true},
        {"Exathlon-100 C/V", "M", "U18", kE, "14.00", "880", nullptr, true},
        {"Exathlon-100 C/V", "M", "U18", kE, "14.00", " ", "26.41", true},
        // The women's rule takes the most points of those rows.
        {"Heptathlon-100 C/V", "F", "Mayores", kE, "9.00", "1100", nullptr, true},
        {"Heptathlon-100 C/V", "F", "Mayores", kE, "14.00", "880", nullptr, true},
        // A "U18" man of the outdoor heptathlon keeps the formula.
        {"Heptathlon-100 C/V", "M", "U18", kE, "14.00", "978", nullptr, true},
        {"Pentathlon-600", "F", "U14", kE, "01.45.2", "770"},
        {"Pentathlon-600", "F", "U14", kE, "2.10.1", " "},
    };
    check(cases);
}

TEST_F(PointsTablesTest, TopOneWithoutOrderTakesTheFirstStoredRow)
{
    youth("Pre Infantiles-M-60", {{"10.5", 300}, {"10.0", 350}, {"9.5", 400}, {"11.0", 250}});
    const Worked cases[] = {
        // Electronic 10.20 is looked up as 10.0: the first stored row not below it.
        {"Pentathlon-60", "M", "U12", kE, "10.20", "300"},
        {"Pentathlon-60", "M", "U12", kH, "9.5", "400"},
        {"Pentathlon-60", "M", "U12", kH, "9.6", " "},
        {"Pentathlon-60", "F", "U12", kE, "9.45", "300"},
        {"Pentathlon-60", "F", "U14", kH, "9.50", "400"},
    };
    check(cases);
}

TEST_F(PointsTablesTest, ValueRangeFindsEqualValues)
{
    youth("Pre Infantiles-M-60 C/V", {{"9.50", 500}, {"9.60", 480}});
    youth("Pre Infantiles-M-Pelota de Beisbol", {{"45.00", 600}});
    const Worked cases[] = {
        {"Pentathlon-64 C/V", "M", "U12", kE, "9.5", "500"},
        {"Pentathlon-64 C/V", "M", "U12", kE, "9.50", "500"},
        {"Pentathlon-64 C/V", "M", "U12", kE, "09.5", "500"},
        {"Pentathlon-64 C/V", "M", "U12", kE, "9.7", " "},
        {"Triathlon-Pelota de Beisbol", "M", "U12", kE, "45", "600"},
    };
    check(cases);
}

TEST_F(PointsTablesTest, HurdlesTablesAndTheRulesThatReplaceThem)
{
    youth("Infantiles-M-80 C/V", {{"12.5", 500}, {"12.3", 520}, {"12.0", 560}});
    youth("Infantiles-F-80 C/V", {{"17.0", 900}});
    youth("INFANTILES-M-BALA", {{"8.50", 700}});
    const Worked cases[] = {
        {"Tetrathlon-80 C/V", "M", "U16", kE, "12.78", "500"},
        // Youth games: the youth-games tenths replace the first look-up.
        {"Tetrathlon-80 C/V", "M", "U16", kE, "12.34", "520", nullptr, true},
        {"Heptathlon-80 C/V", "M", "Mayores", kE, "12.5", "500"},
        // The segment table replaces a found row for a "U16" girl.
        {"Pentathlon-80 C/V", "F", "U14", kE, "17.23", "900"},
        {"Pentathlon-80 C/V", "F", "U16", kE, "17.23", "22"},
        // A leading zero is dropped; a mark that is no number is not looked up at all.
        {"Tetrathlon-Bala", "M", "U14", kE, "08.50", "700"},
        {"Tetrathlon-Bala", "M", "U14", kE, "X8.50", " "},
    };
    check(cases);
}

TEST_F(PointsTablesTest, NoRowsLeaveTheBlank)
{
    const Worked cases[] = {
        {"Octathlon-Jabalina", "M", "U16", kE, "30.00", " ", nullptr, true},
        {"Octathlon-Jabalina", "M", "U16", kE, "30.00", " ", "0", true},
        {"Octathlon-Alto", "M", "U16", kE, "1.60", " ", nullptr, true},
        {"Heptathlon-Alto", "F", "U16", kE, "1.60", " ", nullptr, true},
    };
    check(cases);
}

TEST(PickPoints, ChoosesAmongQualifyingRows)
{
    using namespace combined;
    const QList<PointsRow> rows{{"10.5", 300}, {"10.0", 350}, {"9.5", 400},
                                {"9.5", 410},  {"X", 999},    {"", 998}};
    const struct {
        double mark;
        MarkComparison comparison;
        RowChoice choice;
        std::optional<int> points;
    } cases[] = {
        {9.5, MarkComparison::Equal, RowChoice::FirstStored, 400},
        {9.5, MarkComparison::Equal, RowChoice::MostPoints, 410},
        {10.0, MarkComparison::AtLeast, RowChoice::FirstStored, 300},
        {10.0, MarkComparison::AtLeast, RowChoice::LowestMark, 350},
        {10.0, MarkComparison::AtMost, RowChoice::HighestMark, 350},
        {10.0, MarkComparison::AtMost, RowChoice::LowestMark, 400},
        {9.0, MarkComparison::AtMost, RowChoice::MostPoints, std::nullopt},
        {11.0, MarkComparison::AtLeast, RowChoice::MostPoints, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QVariant> got = pickPoints(rows, c.mark, c.comparison, c.choice);
        ASSERT_EQ(got.has_value(), c.points.has_value()) << c.mark;
        if (got) {
            EXPECT_EQ(got->toInt(), *c.points) << c.mark;
        }
    }
    EXPECT_FALSE(pickPoints(rows, std::nullopt, MarkComparison::AtLeast, RowChoice::FirstStored));
}
