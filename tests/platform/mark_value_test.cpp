// Marks compared by value in the event's direction.
#include "platform/db/Sql.h"
#include "platform/text/MarkValue.h"
#include "support/SqlRows.h"
#include "support/TempDatabase.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Every shape of stored mark, with and without the format of its event ("" sets no bound).
const struct {
    const char* mark;
    const char* format;
    std::optional<double> value;
} kMarks[] = {
    {"10.52", "", 10.52},
    {"9.98", "", 9.98},
    {" 09.5 ", "", 9.5},
    {"1.05.32", "", 65.32},
    {"2:01.4", "", 121.4},
    {"1.02.03.4", "", 3723.4},
    {"7.45", "", 7.45},
    {"7234", "", 7234},
    {"12.", "", std::nullopt},
    {"9.9.", "", std::nullopt},
    {"0.7.", "", std::nullopt},
    {"10.5.", "", std::nullopt},
    {".5", "", std::nullopt},
    {"10,52", "", 10.52},
    {"16.345", "", 16.345},
    {"", "", std::nullopt},
    {"   ", "", std::nullopt},
    {"0", "", std::nullopt},
    {"00.00", "", std::nullopt},
    {"DNF", "", std::nullopt},
    {"X", "", std::nullopt},
    {"-", "", std::nullopt},
    {"10.5w", "", std::nullopt},
    {"1..2", "", std::nullopt},
    {".", "", std::nullopt},
    {"-1.5", "", std::nullopt},
    // A mark with more groups than its event's format has does not fit the event; fewer
    // groups are a shorter mark of the same event.
    {"10.52", "99.99", 10.52},
    {"1.02.3", "99.99", std::nullopt},
    {"48.43", "9.99.99", 48.43},
    {"1.02.34", "9.99.99", 62.34},
    {"7.45", "0.00", 7.45},
    {"1.7.45", "0.00", std::nullopt},
    {"7234", "0000", 7234},
    {"0850", "0000", 850},
    {"7.234", "0000", std::nullopt},
    {"9.9.", "9.99.99", std::nullopt},
    {"", "99.99", std::nullopt},
    {"DNF", "99.99", std::nullopt},
    {"1.02.03.4", "", 3723.4},
};

} // namespace

TEST(MarkValue, ReadsEveryStoredShape)
{
    for (const auto& c : kMarks) {
        const QString format = QString::fromUtf8(c.format);
        const std::optional<double> value =
            *c.format ? markValue(c.mark, format) : markValue(QString::fromUtf8(c.mark));
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.mark << " in " << c.format;
        if (value) {
            EXPECT_NEAR(*value, *c.value, 1e-9) << c.mark;
        }
    }
}

// SQL orders and picks best marks by the same reading: mark_value on every connection.
TEST(MarkValue, SqlReadsMarksAsTheProgramDoes)
{
    testing_support::TempDatabase db;
    for (const auto& c : kMarks) {
        const std::optional<QVariant> sql =
            *c.format ? platform::scalar("SELECT mark_value(?, ?)", {c.mark, c.format})
                      : platform::scalar("SELECT mark_value(?)", {c.mark});
        ASSERT_TRUE(sql.has_value()) << c.mark;
        ASSERT_EQ(!sql->isNull(), c.value.has_value()) << c.mark << " in " << c.format;
        if (c.value) {
            EXPECT_NEAR(sql->toDouble(), *c.value, 1e-9) << c.mark;
        }
    }
    // A Null mark or format, and a number stored as such.
    EXPECT_TRUE(platform::scalar("SELECT mark_value(NULL)")->isNull());
    EXPECT_DOUBLE_EQ(platform::scalar("SELECT mark_value('10.52', NULL)")->toDouble(), 10.52);
    EXPECT_DOUBLE_EQ(platform::scalar("SELECT mark_value(7234)")->toDouble(), 7234);
}

// A ranking's best row of each athlete: the lowest order (marks where higher is better come
// negated), then the earliest date as DateKey reads it, an unreadable one last, then the
// lowest rowid; a group of Null orders has none.
TEST(MarkValue, BestEntryTakesTheEarlierDateThenTheEarlierRowAmongEqualOrders)
{
    testing_support::TempDatabase db;
    const QString padded = QStringLiteral("01/01/2024") + QString(40, u' ');
    const QStringList groups = testing_support::sqlRows(
        "WITH t(g, o, d, r) AS (VALUES "
        "('a', 10.5, '20/06/2023', 1), ('a', 10.5, '01/02/2023', 2), ('a', 10.6, '01/01/2020', 3), "
        "('b', 10.5, '15/03/2023', 5), ('b', 10.5, '15/03/2023', 4), "
        "('c', NULL, '01/01/2020', 6), ('c', 11.0, 'sin fecha', 7), ('c', 11.0, NULL, 8), "
        "('c', 11.0, '2023-01-05', 9), "
        "('d', NULL, '01/01/2020', 10), "
        "('e', 9.0, ?, 12), ('e', 9.0, '02/01/2024', 11), "
        "('f', 8.0, '05/05/2024', 13), ('f', 8.0, ?, 14), "
        "('g', -7.45, '01/01/2020', 15), ('g', -7.5, '01/01/2024', 16)) "
        "SELECT g || '=' || ifnull(best_entry(o, d, r), 'null') FROM t GROUP BY g ORDER BY g",
        {padded, padded});
    EXPECT_EQ(groups, (QStringList{"a=2", "b=4", "c=9", "d=null", "e=12", "f=14", "g=16"}));
}

TEST(MarkValue, DirectionFollowsTheEventName)
{
    const struct {
        const char* name;
        const char* type;
        MarkDirection direction;
    } cases[] = {
        {"100", "", MarkDirection::LowerIsBetter},
        {"110 C/V", "", MarkDirection::LowerIsBetter},
        {"Largo", "", MarkDirection::HigherIsBetter},
        {"Decathlon-Largo", "", MarkDirection::HigherIsBetter},
        {"Decathlon-100", "", MarkDirection::LowerIsBetter},
        {"Jabalina", "", MarkDirection::HigherIsBetter},
        {"Decathlon", "", MarkDirection::HigherIsBetter},
        {"1 Hora", "", MarkDirection::HigherIsBetter},
        {"1Hs en Pista", "", MarkDirection::HigherIsBetter},
        {"Marcha 1 Hora", "", MarkDirection::HigherIsBetter},
        {"Marcha 2 Hora", "", MarkDirection::HigherIsBetter},
        {"Marcha 20 Km", "", MarkDirection::LowerIsBetter},
        {"Posta 4x100", "", MarkDirection::LowerIsBetter},
        {"Nombre sin grupo", "SALTO VIENTO", MarkDirection::HigherIsBetter},
        {"Nombre sin grupo", "", MarkDirection::LowerIsBetter},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markDirection(QString::fromUtf8(c.name), c.type), c.direction) << c.name;
}

TEST(MarkValue, OrdersByValueWithMarklessLastAndTiesStable)
{
    QStringList times = {"10.52", "DNF", "9.98", "", "1.00.01", "10.5", "59.99", "10.50"};
    std::stable_sort(times.begin(), times.end(), [](const QString& a, const QString& b) {
        return markBefore(a, b, MarkDirection::LowerIsBetter);
    });
    EXPECT_EQ(times,
              QStringList({"9.98", "10.5", "10.50", "10.52", "59.99", "1.00.01", "DNF", ""}));

    QStringList jumps = {"7.05", "X", "7.5", "10.01", "7.50"};
    std::stable_sort(jumps.begin(), jumps.end(), [](const QString& a, const QString& b) {
        return markBefore(a, b, MarkDirection::HigherIsBetter);
    });
    EXPECT_EQ(jumps, QStringList({"10.01", "7.5", "7.50", "7.05", "X"}));
}
