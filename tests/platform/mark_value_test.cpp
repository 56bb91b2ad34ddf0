// Marks compared by value in the event's direction.
#include "platform/db/Sql.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/Jet.h"
#include "platform/text/MarkValue.h"
#include "platform/text/SeedBox.h"
#include "support/SqlRows.h"
#include "support/TempDatabase.h"

#include <QRandomGenerator>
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
    // Groups counted in sixties, between the first and the fraction, stay below 60; the
    // first group and the fraction are not bounded.
    {"1.75.00", "", std::nullopt},
    {"1.75.00", "9.99.99", std::nullopt},
    {"1.59.99", "9.99.99", 119.99},
    {"1.02.60.4", "", std::nullopt},
    {"75.30", "", 75.30},
    {"130.30.46", "99.99.99", 7830.46},
    {"1.05.75", "9.99.99", 65.75},
    {"0.62.45", "9.99.99", 62.45}, // no minute before it: a count of seconds
};

// Every shape of the events read by their own groups and the events beside them: the
// value in seconds for a time, whether it is a time.
const struct {
    const char* event;
    const char* format;
    const char* mark;
    std::optional<double> value;
} kEventMarks[] = {
    // A 5 km road race keeps minutes and seconds; the photo-finish fraction is one group
    // more; over the hour the minutes go on.
    {"5 kms Marathon", "99.99", "15.35", 935},
    {"5 kms Marathon", "99.99", "15.10", 910},
    {"5 kms Marathon", "99.99", "15.10.12", 910.12},
    {"5 kms Marathon", "99.99", "09.58", 598},
    {"5 kms Marathon", "99.99", "65.30", 3930},
    {"5 kms Marathon", "99.99", "65.30.12", 3930.12},
    {"5 kms Marathon", "99.99", "15.3", 930}, // two places of seconds, as always compared
    {"5 kms Marathon", "99.99", "15.305", 930.5},
    {"5 kms Marathon", "99.99", "15", 900},
    {"5 kms Marathon", "99.99", "15.75", std::nullopt},
    {"5 kms Marathon", "99.99", "15.7", std::nullopt},
    {"5 kms Marathon", "99.99", "15.60.12", std::nullopt},
    {"5 kms Marathon", "99.99", "1.15.10.12", std::nullopt},
    {"5 kms Marathon", "99.9", "15.3", 930},
    {"5 kms Marathon", "99.9", "15.10.12", 910.12},
    {"5 kms Marathon", "99.99", "", std::nullopt},
    {"5 kms Marathon", "99.99", "0", std::nullopt},
    {"5 kms Marathon", "99.99", "00.00", std::nullopt},
    {"5 kms Marathon", "99.99", "DNF", std::nullopt},
    {"Carrera Montaña 12 km", "99.99", "75.02.5", 4502.5},
    // A marathon keeps hours, minutes and seconds.
    {"Marathon", "9.99.99", "2.10.30", 7830},
    {"Marathon", "9.99.99", "2.10.30.46", 7830.46},
    {"Marathon", "9.99.99", "0.58.30", 3510},
    {"Marathon", "9.99.99", "58.30", 3510},
    {"Marathon", "9.99.99", "0.58.30.12", 3510.12},
    {"Marathon", "9.99.99", "1.06.00", 3960},
    {"Media Marathon", "9.99.99", "1.05.30.12", 3930.12},
    {"42 kms Marathon", "9.99.9", "2.10.3", 7830},
    {"42 kms Marathon", "9.99.99", "2.10.3", 7830}, // the former hand-timed shape, today's format
    {"2 kms Marathon", "9.99.99", "0.06.30", 390},
    {"Marathon", "9.99.99", "2.75.30", std::nullopt},
    {"Marathon", "9.99.99", "2.10.75", std::nullopt},
    {"Marathon", "9.99.99", "2.10.30.46.1", std::nullopt},
    // The short cross-country keeps minutes and seconds, the others, the road races and
    // the road runs hours, minutes and seconds.
    {"Campo a Traves 2 Km", "9.99", "6.45", 405},
    {"Campo a Traves 2 Km", "9.99", "6.45.12", 405.12},
    {"Campo a Traves 2 Km", "9.99", "10.30", 630},
    {"Campo a Traves 4 Km", "99.99.99", "00.14.05", 845},
    {"Campo a Traves 4 Km", "99.99.99", "00.14.05.3", 845.3},
    {"Pruebas Calle", "99.99.99", "00.50.44", 3044},
    {"Ruta 21K", "99.99.99", "01.05.30", 3930},
    {"Ruta 21K", "99.99.99", "01.05.30.12", 3930.12},
    {"Ruta 42K", "99.99.9", "02.10.3", 7830},
    {"Long trail", "9.99.99", "3.10.30.4", 11430.4},
    {"Ruta 21K", "99.99.99", "01.05.30.12.5", std::nullopt},
    // A walk keeps its fraction: over the hour in minutes or in its hours group.
    {"Marcha 15 Km", "99.99.99", "65.30.12", 3930.12},
    {"Marcha 20 Km", "9.99.99.99", "1.25.30.00", 5130},
    // Every other event as markValue reads it.
    {"100", "99.99", "10.52", 10.52},
    {"100", "99.99", "15.10.12", std::nullopt},
    {"800", "9.99.99", "1.58.32", 118.32},
    {"800", "9.99.99", "1.75.00", std::nullopt},
    {"400", "9.99.99", "0.62.45", 62.45}, // how earlier imports stored a 400 m past the minute
    {"400", "9.99.99", "1.62.45", std::nullopt},
    {"Largo", "0.00", "7.45", 7.45},
    {"Decathlon", "0000", "7234", 7234},
    {"Festithlon", "0000", "11.20", std::nullopt}, // the event's name alone reads it
    {"1Hs en Pista", "99.999", "16.345", 16.345},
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
    // With the event's name, as the event reads its marks.
    for (const auto& c : kEventMarks) {
        const std::optional<QVariant> sql = platform::scalar(
            "SELECT mark_value(?, ?, ?)", {c.mark, c.format, QString::fromUtf8(c.event)});
        ASSERT_TRUE(sql.has_value()) << c.mark;
        ASSERT_EQ(!sql->isNull(), c.value.has_value()) << c.event << " " << c.mark;
        if (c.value) {
            EXPECT_NEAR(sql->toDouble(), *c.value, 1e-9) << c.mark;
        }
    }
    EXPECT_DOUBLE_EQ(platform::scalar("SELECT mark_value('15.35', '99.99', NULL)")->toDouble(),
                     15.35);
    // A Null mark or format, and a number stored as such.
    EXPECT_TRUE(platform::scalar("SELECT mark_value(NULL)")->isNull());
    EXPECT_DOUBLE_EQ(platform::scalar("SELECT mark_value('10.52', NULL)")->toDouble(), 10.52);
    EXPECT_DOUBLE_EQ(platform::scalar("SELECT mark_value(7234)")->toDouble(), 7234);
}

// A statement reads many rows in one go, each by its own format and event (the reader of
// the last pair is kept) or by its event alone (event_mark_value), and each row's date by itself
// (the last date is kept): rows of one event in a run and rows that change event, format or date at
// every row, short ASCII marks, marks past any short length and marks with other letters.
TEST(MarkValue, OneStatementReadsEveryRowByItsOwnFormatEventAndDate)
{
    testing_support::TempDatabase db;
    ASSERT_TRUE(execSql("CREATE TEMP TABLE leidas (n INTEGER PRIMARY KEY, mark TEXT, format "
                        "TEXT, event TEXT, fecha TEXT)"));
    struct Row {
        QString mark, format, event, date;
    };
    QList<Row> rows;
    const QString dates[] = {"14/03/2025", "1/2/1999", "", "31/02/2025", "2024-12-31"};
    for (const auto& c : kEventMarks)
        rows.append({c.mark, c.format, QString::fromUtf8(c.event), dates[rows.size() % 5]});
    for (const auto& c : kMarks) // in a run, then with the event of a road race between
        for (const QString& event : {QString(), QString(), QStringLiteral("5 kms Marathon")})
            rows.append({c.mark, c.format, event, dates[rows.size() / 3 % 5]});
    for (const QString& mark : {QString(40, u' ') + "10.52", "10.52" + QString(40, u' '),
                                QStringLiteral("\uFF11\uFF10.52"), QStringLiteral("10.5\u00B2"),
                                QStringLiteral("\u00A010.52")})
        rows.append({mark, "99.99", "100", "14/03/2025"});
    for (int n = 0; n < rows.size(); ++n)
        ASSERT_TRUE(execSql("INSERT INTO leidas VALUES (?, ?, ?, ?, ?)",
                            {n, rows[n].mark, rows[n].format,
                             rows[n].event.isEmpty() ? QVariant() : rows[n].event, rows[n].date}));
    // event_mark_value reads each row under its event's own entry format.
    const auto shown = [](std::optional<double> value) {
        return value ? QString::number(*value, 'g', 12) : QStringLiteral("<null>");
    };
    QStringList expected;
    for (const Row& r : rows) {
        const std::optional<int> year = jetYear(r.date);
        expected << QStringLiteral("%1|%2|%3")
                        .arg(shown(MarkReader(r.event, r.format).value(r.mark)),
                             year ? QString::number(*year) : QStringLiteral("<null>"),
                             shown(eventMarkReader(r.event).value(r.mark)));
    }
    const auto cell = [](const QString& text) {
        return text == "<null>" ? text : QString::number(text.toDouble(), 'g', 12);
    };
    QStringList read;
    for (const QString& row : testing_support::sqlRows(
             "SELECT round(mark_value(mark, format, event), 9), Year(fecha), "
             "round(event_mark_value(mark, event), 9) FROM leidas ORDER BY n")) {
        const QStringList cells = row.split(u'|');
        read << QStringLiteral("%1|%2|%3").arg(cell(cells[0]), cells[1], cell(cells[2]));
    }
    EXPECT_EQ(read, expected);
    const auto withoutValue =
        std::count_if(expected.begin(), expected.end(),
                      [](const QString& row) { return row.startsWith(QStringLiteral("<null>|")); });
    EXPECT_GT(withoutValue, 0);
    EXPECT_LT(withoutValue, expected.size() / 2);
}

TEST(MarkValue, EventsReadTheirOwnGroupsInSeconds)
{
    for (const auto& c : kEventMarks) {
        const QString event = QString::fromUtf8(c.event);
        const EventMark read = eventMarkValue(c.mark, event, QString::fromUtf8(c.format));
        ASSERT_EQ(read.value.has_value(), c.value.has_value()) << c.event << " " << c.mark;
        if (read.value) {
            EXPECT_NEAR(*read.value, *c.value, 1e-9) << c.event << " " << c.mark;
        }
        EXPECT_EQ(read.time, markDirection(event) == MarkDirection::LowerIsBetter) << c.event;
        EXPECT_EQ(MarkReader({event, QString::fromUtf8(c.format)}).value(c.mark), read.value);
    }
    EXPECT_TRUE(eventMarkValue("15.35", "5 kms Marathon", u"99.99").time);
    EXPECT_FALSE(eventMarkValue("7.45", "Largo", u"0.00").time);
    EXPECT_FALSE(eventMarkValue("7234", "Decathlon", u"0000").time);
    EXPECT_FALSE(eventMarkValue("16.345", "1Hs en Pista", u"99.999").time) << "a distance";
    for (const char* event : {"5 kms Marathon", "Media Marathon", "Marathon", "2 kms Marathon",
                              "Carrera Montaña 4 km", "Campo a Traves 2 Km", "Campo a Traves",
                              "Pruebas Calle 15 Km", "Ruta 42K", "Km Vertical", "Long trail"})
        EXPECT_TRUE(wholeSecondTimes(QString::fromUtf8(event))) << event;
    for (const char* event : {"10000", "800", "Marcha", "Marcha 20 Km", "Decathlon-1500", ""})
        EXPECT_FALSE(wholeSecondTimes(QString::fromUtf8(event))) << event;
}

// A combined event's own marks, by its name alone, read as plain numbers as its points are
// added up, also a festival's seed that its sheet's first sub-event gave; its sub-events
// are read as the events they are. The SQL reading agrees.
TEST(MarkValue, ACombinedEventsOwnMarksReadAsPlainNumbers)
{
    const struct {
        const char* event;
        const char* mark;
        std::optional<double> value;
    } cases[] = {
        {"Festithlon", "11.20", 11.2},
        {"Festithlon", "2500", 2500},
        {"Decathlon", "7234", 7234},
        {"Pentathlon Lan.", "3100", 3100},
        {"4-Triathlon", "1.30", 1.3},
        {"Heptathlon", "5.12.3", 312.3},
        {"Festithlon", "", std::nullopt},
        {"Festithlon", "0", std::nullopt},
        {"Decathlon", "DNF", std::nullopt},
        {"Pentathlon-80", "11.20", 11.2},
        {"Decathlon-100", "1.02.3", std::nullopt},
        {"Heptathlon-800", "2.15.30", 135.3},
        {"Pentathlon Lan.-Bala", "9.50", 9.5},
        {"Pentathlon Lan.-Bala", "9.50.1", std::nullopt},
    };
    testing_support::TempDatabase db;
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        const std::optional<double> read = eventMarkReader(event).value(c.mark);
        ASSERT_EQ(read.has_value(), c.value.has_value()) << c.event << " " << c.mark;
        if (read) {
            EXPECT_NEAR(*read, *c.value, 1e-9) << c.event << " " << c.mark;
        }
        const QStringList sql = testing_support::sqlRows(
            "SELECT ifnull(round(event_mark_value(?, ?), 9), '<null>')", {c.mark, event});
        ASSERT_EQ(sql.size(), 1);
        EXPECT_EQ(sql[0] == "<null>" ? sql[0] : QString::number(sql[0].toDouble(), 'g', 12),
                  read ? QString::number(*read, 'g', 12) : QStringLiteral("<null>"))
            << c.event << " " << c.mark;
    }
}

// Among the shapes a whole-second event always stored (its format's groups or fewer, any
// digits below 60 after the first group) the event's reading keeps the order the plain
// reading gave them, so rankings and records list them as before.
TEST(MarkValue, AWholeSecondEventKeepsTheOrderOfItsStoredShapes)
{
    QRandomGenerator random(20260314);
    // A group below 60, mostly of two digits; a last group of one digit is its tens, so
    // below 6 (a "7" there is the 70 seconds no mark may hold).
    const auto group = [&random](bool last) {
        if (random.bounded(4) == 0)
            return QString::number(random.bounded(last ? 6 : 60));
        return QStringLiteral("%1").arg(random.bounded(60), 2, 10, QChar('0'));
    };
    for (const auto& [event, format] : {std::pair{"5 kms Marathon", "99.99"},
                                        {"Marathon", "9.99.99"},
                                        {"Campo a Traves 2 Km", "9.99"},
                                        {"Pruebas Calle", "99.99.99"}}) {
        const qsizetype groups = QString(format).count(u'.') + 1;
        QStringList marks;
        for (int i = 0; i < 400; ++i) {
            const qsizetype count = 1 + random.bounded(static_cast<int>(groups));
            QStringList parts{QString::number(random.bounded(100))};
            for (qsizetype g = 1; g < count; ++g)
                parts << group(g == count - 1);
            marks << parts.join(u'.');
        }
        for (const QString& a : marks)
            for (const QString& b : marks.mid(0, 40)) {
                const int plain = compareMarks(a, b, MarkDirection::LowerIsBetter);
                const MarkReader reader{QString::fromUtf8(event), QString::fromUtf8(format)};
                const int read = compareMarkValues(reader.value(a), reader.value(b),
                                                   MarkDirection::LowerIsBetter);
                ASSERT_EQ(plain, read)
                    << event << ": " << a.toStdString() << " and " << b.toStdString();
            }
    }
}

// Typing keeps no group counted in sixties at 60 or more, as the event reads its marks.
TEST(MarkValue, SixtiesFitAsTheEventReadsItsGroups)
{
    const struct {
        const char* event;
        const char* format;
        const char* mark;
        bool fits;
    } cases[] = {
        {"800", "9.99.99", "1.75.00", false},
        {"800", "9.99.99", "1.59.99", true},
        {"400", "9.99.99", "0.62.45", true},
        {"800", "9.99.99", "1.75", true},
        {"100", "99.99", "10.75", true},
        {"5 kms Marathon", "99.99", "15.75", false},
        {"5 kms Marathon", "99.99", "15.59", true},
        {"Marathon", "9.99.99", "2.60.00", false},
        {"Marathon", "9.99.99", "0.58.30", true},
        {"", "", "1.60.1", false},
        {"", "", "abc", true},
        {"", "", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sixtiesFit(c.mark, QString::fromUtf8(c.event), QString::fromUtf8(c.format)),
                  c.fits)
            << c.event << " " << c.mark;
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

// The text the entries window's seed box starts from for an event is how it holds an
// athlete without a mark: read as a declared seed, in code and in SQL, it is no mark, so
// that it orders after every real seed whichever way the event's marks improve ("9999" and
// "99.999" would otherwise be the best triathlon and the longest hour). Read as a result
// it is the value it is: a 100 m of "99.99" is 99.99 s. A row of the box's table per kind
// of format and names of no row (their entry format's text), under both timings; a real
// mark of each reads the same on both sides.
TEST(MarkValue, TheSeedBoxsStartingTextIsNoSeedButAResultsValue)
{
    const struct {
        const char* event;
        const char* mark; // a real mark of the event
    } cases[] = {
        {"100", "10.52"},
        {"10 kms Marathon", "31.05"},
        {"Pelota de Beisbol", "45.30"},
        {"Posta 4x100", "41.20"},
        {"400", "48.43"},
        {"15 kms Marathon", "0.48.12"},
        {"1500", "3.45.10"},
        {"Marathon", "2.10.30"},
        {"Posta 4x400", "3.15.40"},
        {"5000", "14.05.30"},
        {"Ruta 21K", "01.05.30"},
        {"Campo a Traves 4 Km", "12.30.00"},
        {"Marcha 20 Km", "1.25.30.00"},
        {"Campo a Traves 2 Km", "6.45"},
        {"Bala", "15.20"},
        {"Alto", "2.05"},
        {"Decathlon", "7234"},
        {"1-Triathlon", "1850"},
        {"1Hs en Pista", "18.245"},
        // No row of the box's table.
        {"500", "1.18.50"},
        {"Marcha 20 km", "1.35.10.00"},
        {"Marcha 4000 Mts", "00.18.30"},
        {"2 kms Marathon", "0.06.45"},
        {"5-Triathlon", "1850"},
        {"1 Hora", "18.245"},
        {"Festithlon", "11.20"},
        {"Posta 4x1500 Mixta", "16.30.00"},
        {"Posta 4x1500", "16.30.00"},
    };
    testing_support::TempDatabase db;
    const auto sqlValue = [](const char* function, const QString& mark, const QString& event) {
        const QStringList read = testing_support::sqlRows(
            QStringLiteral("SELECT ifnull(round(%1(?, ?), 9), '<null>')").arg(function),
            {mark, event});
        return read.value(0) == "<null>" ? std::nullopt
                                         : std::optional<double>(read.value(0).toDouble());
    };
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        const MarkReader seeds = seedMarkReader(event);
        const MarkReader results = eventMarkReader(event);
        ASSERT_TRUE(seeds.value(c.mark)) << c.event << " " << c.mark;
        EXPECT_EQ(seeds.value(c.mark), results.value(c.mark)) << c.event << " " << c.mark;
        for (const char* timing : {"Electronico", "Manual"}) {
            const QString fill = seedBoxFormat(event, timing)->text;
            const std::string shown = std::string(c.event) + " " + fill.toStdString();
            EXPECT_TRUE(isSeedBoxFill(fill, event)) << c.event << " " << timing;
            EXPECT_FALSE(seeds.value(fill)) << shown;
            EXPECT_FALSE(seeds.value(QStringLiteral(" ") + fill)) << shown;
            EXPECT_EQ(sqlValue("event_seed_value", fill, event), std::nullopt) << shown;
            // A result reads as markValue reads its groups ("9.99.99" is none for its 99
            // minutes), where the seconds end them as none (99 seconds).
            const std::optional<double> plain =
                wholeSecondTimes(event) ? std::nullopt : markValue(fill);
            EXPECT_EQ(results.value(fill), plain) << shown;
            EXPECT_EQ(eventMarkValue(fill, event, entryFormat(event, timing).value()).value, plain)
                << shown;
            EXPECT_EQ(sqlValue("event_mark_value", fill, event), plain) << shown;
            EXPECT_EQ(platform::scalar("SELECT mark_value(?, ?, ?)",
                                       {fill, *entryFormat(event, timing), event})
                          ->isNull(),
                      !plain)
                << shown;
        }
    }
    EXPECT_EQ(eventMarkReader("100").value(QStringLiteral("99.99")), 99.99);
    EXPECT_EQ(eventMarkReader("1-Triathlon").value(QStringLiteral("9999")), 9999);
    EXPECT_EQ(eventMarkReader("1 Hora").value(QStringLiteral("99.999")), 99.999);
    // Another event's starting text is read as any other seed.
    EXPECT_FALSE(isSeedBoxFill(u"9999", "Decathlon"));
    EXPECT_EQ(seedMarkReader("Decathlon").value(QStringLiteral("9999")), 9999);
    EXPECT_FALSE(isSeedBoxFill(u"99.99", "Posta 4x100 Mixta"));
    EXPECT_EQ(seedMarkReader("1Hs en Pista").value(QStringLiteral("99.998")), 99.998);
    EXPECT_FALSE(isSeedBoxFill(u"99.99", ""));
    // The hand-timed box of a race timed to the whole second held its text less the
    // seconds' last digit before it took the electronic shape: a seed stored or sent so is
    // still no mark, in code and in SQL; a seed of the former hand-timed shape keeps its
    // value; the other events' texts are no such text.
    const struct {
        const char *event, *former, *seed;
        double seconds;
    } formerBoxes[] = {
        {"Marathon", "9.99.9", "2.15.3", 8130},
        {"42 kms Marathon", "9.99.9", "2.15.3", 8130},
        {"2 kms Marathon", "9.99.9", "0.06.3", 390},
        {"Long trail", "9.99.9", "3.10.3", 11430},
        {"Ruta 21K", "99.99.9", "01.05.3", 3930},
        {"Pruebas Calle 100 Km", "99.99.9", "07.30.1", 27010},
        {"Campo a Traves", "99.99.9", "00.30.1", 1810},
        {"Campo a Traves 10 Km", "99.99.9", "00.30.1", 1810},
        {"10 kms Marathon", "99.9", "45.1", 2710},
        {"Carrera Montaña 12 km", "99.9", "58.0", 3480},
        {"Carrera Montaña 15 km", "99.9", "75.3", 4530}, // no row: its entry format's
        {"Campo a Traves 2 Km", "9.9", "6.3", 390},
        // The 1500 m's box "Posta 4x1500" had while it typed in one digit of minutes; a seed
        // or result stored in that shape keeps its value under the two digits it has now.
        {"Posta 4x1500", "9.99.99", "9.45.50", 585.5},
        {"Posta 4x1500", "9.99.9", "15.23.5", 923.5},
    };
    for (const auto& c : formerBoxes) {
        const QString event = QString::fromUtf8(c.event);
        const QString former = QString::fromLatin1(c.former);
        SCOPED_TRACE(c.event);
        EXPECT_TRUE(isSeedBoxFill(former, event));
        EXPECT_FALSE(seedMarkReader(event).value(former));
        EXPECT_EQ(sqlValue("event_seed_value", former, event), std::nullopt);
        EXPECT_EQ(seedMarkReader(event).value(QString::fromLatin1(c.seed)), c.seconds);
        EXPECT_EQ(eventMarkReader(event).value(QString::fromLatin1(c.seed)), c.seconds);
    }
    for (const char* event :
         {"1500", "5000", "100", "Pelota de Beisbol", "Marcha 20 Km", "Posta 4x1500 Mixta"})
        for (const char* text : {"9.99.9", "99.99.9", "99.9", "9.9", "9.99.99.9"}) {
            const QString mark = QString::fromLatin1(text);
            EXPECT_EQ(isSeedBoxFill(mark, event),
                      seedBoxFormat(event, "Manual")->text == mark ||
                          seedBoxFormat(event, "Electronico")->text == mark)
                << event << " " << text;
        }
}

// A seed an event of no row of the box's table holds with another event's nines, fewer
// fields than its own format ("99.99" in a 20 km walk or a 500, entered before such an
// event had a box of its own, or received from an installation whose box keeps the
// previous event's text), is no seed, in code and in SQL, and so is, in an hour race, a
// sprint's "99.99" or "99.9" (99 km); a result of that text is the value it is. Nines that
// are no text of the table, seeds that fill the format, an hour race's real distances and
// every seed of a row of the table read as before.
TEST(MarkValue, AnotherEventsNinesCarriedIntoAnEventOfNoRowAreNoSeed)
{
    const struct {
        const char* event;
        const char* seed;
        std::optional<double> value; // as a declared seed
    } cases[] = {
        {"Marcha 20 km", "99.99", std::nullopt},
        {"Marcha 20 km", "99.9", std::nullopt},
        {"Marcha 20 km", "9.99", std::nullopt},
        {"Marcha 20 km", " 99.99 ", std::nullopt},
        {"500", "99.99", std::nullopt},
        {"1 Hora", "9999", std::nullopt},
        {"Marcha 1 Hora", "9999", std::nullopt},
        // An hour race's kilometres: a sprint's nines read as 99 km.
        {"1 Hora", "99.99", std::nullopt},
        {"1 Hora", "99.9", std::nullopt},
        {"Marcha 1 Hora", "99.99", std::nullopt},
        {"Marcha 2 Hora", "99.9", std::nullopt},
        {"Posta 4x100 Mixta", "9.9", std::nullopt},
        // Read as before.
        {"Marcha 20 km", "1.29.45.00", 5385},
        {"Marcha 10 km", "45.30.00", 2730},
        {"2 kms Marathon", "9", 540},
        {"500", "99", 99},
        {"Festithlon", "11.20", 11.20},
        {"Marcha 20 Km", "99.99", 99.99},
        {"1Hs en Pista", "9999", 9999},
        {"1 Hora", "18.500", 18.5},
        {"1 Hora", "9.99", 9.99},
        {"Marcha 2 Hora", "9.9", 9.9},
        {"1Hs en Pista", "99.99", 99.99},
    };
    testing_support::TempDatabase db;
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        const QString seed = QString::fromUtf8(c.seed);
        SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(event, seed).toStdString());
        EXPECT_EQ(seedMarkReader(event).value(seed), c.value);
        const QString sql =
            testing_support::sqlRows("SELECT ifnull(round(event_seed_value(?, ?), 9), '<null>')",
                                     {seed, event})
                .value(0);
        EXPECT_EQ(sql == "<null>" ? std::nullopt : std::optional<double>(sql.toDouble()), c.value);
        EXPECT_TRUE(eventMarkReader(event).value(seed)) << "a result never loses its value";
        EXPECT_FALSE(isSeedBoxFill(seed.trimmed(), event)) << "no text of the event's own box";
    }
}

// A later round reads a seed the event reads as no seed but as a result by who holds it:
// the result she holds in a heat or semi-final of that text is the value it is; a declared
// seed of the same text, or the text held by another athlete, stays no mark.
TEST(MarkValue, ARoundReadsAResultHeldAsASeedByWhoHoldsIt)
{
    RoundSeedReader beisbol(QStringLiteral("Pelota de Beisbol"));
    EXPECT_TRUE(beisbol.mayBeResult(u"99.99"));
    EXPECT_TRUE(beisbol.mayBeResult(u"99.9"));
    EXPECT_FALSE(beisbol.mayBeResult(u"00.00")) << "no mark as a result either";
    EXPECT_FALSE(beisbol.mayBeResult(u"45.10"));
    EXPECT_FALSE(beisbol.mayBeResult(u""));
    EXPECT_FALSE(beisbol.mayBeResult(u"0"));
    EXPECT_FALSE(beisbol.mayBeResult(u"DNF"));
    EXPECT_FALSE(beisbol.holdsResults());
    EXPECT_EQ(beisbol.value(u"99.99", "W03"), std::nullopt);
    beisbol.holdResult("W03", u"99.99 ");
    EXPECT_TRUE(beisbol.holdsResults());
    EXPECT_EQ(beisbol.value(u"99.99", "W03"), 99.99);
    EXPECT_EQ(beisbol.value(u" 99.99", "W03"), 99.99);
    EXPECT_EQ(beisbol.value(u"99.9", "W03"), std::nullopt) << "another text";
    EXPECT_EQ(beisbol.value(u"99.99", "W07"), std::nullopt) << "a declared seed";
    EXPECT_EQ(beisbol.value(u"45.10", "W07"), 45.10);
    EXPECT_EQ(beisbol.value(u"", "W03"), std::nullopt);
    beisbol.holdResult("W03", u"DNF");
    EXPECT_EQ(beisbol.value(u"DNF", "W03"), std::nullopt);

    // A text another event's box left, held as a result.
    RoundSeedReader fiveHundred(QStringLiteral("500"));
    fiveHundred.holdResult("A1", u"99.99");
    EXPECT_EQ(fiveHundred.value(u"99.99", "A1"), 99.99);
    EXPECT_EQ(fiveHundred.value(u"99.99", "A2"), std::nullopt);
}

namespace {

// `count` sevens: a whole of that many digits.
QString sevens(int count)
{
    return QString(count, u'7');
}

// A mark read by every reader of the program: markValue with and without its format, the
// event's reader with the format and without it (eventMarkReader), the seed readers, and SQL
// with one, two and three arguments and by the event's name, each as a seed too. Nothing
// when any two of them differ on whether it is a mark or on its value.
std::optional<std::optional<double>> readEverywhere(const QString& mark, const QString& event,
                                                    const QString& format, std::string& why)
{
    const auto sql = [&](const char* statement, const QVariantList& values) {
        const QVariant v = platform::scalar(statement, values).value_or(QVariant());
        return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
    };
    RoundSeedReader round(event);
    round.holdResult("A1", mark);
    const std::pair<const char*, std::optional<double>> event_readers[] = {
        {"MarkReader", MarkReader(event, format).value(mark)},
        {"eventMarkValue", eventMarkValue(mark, event, format).value},
        {"eventMarkReader", eventMarkReader(event).value(mark)},
        {"seedMarkReader", seedMarkReader(event).value(mark)},
        {"RoundSeedReader", round.value(mark, "A1")},
        {"mark_value/3", sql("SELECT mark_value(?, ?, ?)", {mark, format, event})},
        {"event_mark_value", sql("SELECT event_mark_value(?, ?)", {mark, event})},
        {"event_seed_value", sql("SELECT event_seed_value(?, ?)", {mark, event})},
    };
    const std::optional<double> value = event_readers[0].second;
    for (const auto& [name, read] : event_readers)
        if (read.has_value() != value.has_value() || (read && std::abs(*read - *value) > 1e-6 *
                                                                  std::max(1.0, *value))) {
            why = name;
            return std::nullopt;
        }
    // The plain readings, with the format and without: a mark of the event's or none.
    const std::optional<double> plain[] = {
        markValue(mark, format), markValue(mark),
        sql("SELECT mark_value(?, ?)", {mark, format}), sql("SELECT mark_value(?)", {mark})};
    for (const std::optional<double>& read : plain)
        if (read && !std::isfinite(*read)) {
            why = "a plain reading";
            return std::nullopt;
        }
    // Sorted, a mark without a value goes last.
    const double key = markOrder(eventMarkReader(event), markDirection(event))(mark);
    if (std::isinf(key) != !value.has_value()) {
        why = "markOrder";
        return std::nullopt;
    }
    return value;
}

} // namespace

// A mark whose number a double cannot hold (a whole of 309 digits and more, or one whose
// minutes or hours overflow counted in seconds) is no mark in every reader: neither the
// best nor the last of the marks. A whole of 308 digits still reads, and no format's top
// bounds a mark: the times stored past it read as they always did. An empty mark, zero, a
// code and every stored shape beside them, under formats with fields and without.
TEST(MarkValue, AMarkPastWhatADoubleHoldsIsNoMarkInEveryReader)
{
    testing_support::TempDatabase db;
    const double whole308 = sevens(308).toDouble();
    const struct {
        const char* event;
        const char* format; // the event's entry format
        QString mark;
        std::optional<double> value;
    } cases[] = {
        // Empty, zero, a code, the shapes stored.
        {"100", "99.99", "", std::nullopt},
        {"100", "99.99", "0", std::nullopt},
        {"100", "99.99", "00.00", std::nullopt},
        {"100", "99.99", "DNF", std::nullopt},
        {"100", "99.99", "10.52", 10.52},
        {"800", "9.99.99", "1.58.32", 118.32},
        {"Marcha 20 Km", "9.99.99.99", "1.25.30.00", 5130},
        {"Largo", "0.00", "7.45", 7.45},
        {"Decathlon", "0000", "7234", 7234},
        {"Decathlon", "0000", "DNF", std::nullopt},
        {"1 Hora", "99.999", "16.345", 16.345},
        // Times past their format's top, in the shapes stored: minutes and seconds, hours.
        {"10 kms Marathon", "99.99", "105.10", 6310},
        {"10 kms Marathon", "99.99", "599.59", 35999},
        {"10 kms Marathon", "99.99", "65.00", 3900},
        {"10 kms Marathon", "99.99", "31.05", 1865},
        {"Campo a Traves 2 Km", "9.99", "10.05", 605},
        {"Long trail", "9.99.99", "10.30.00", 37800},
        {"Long trail", "9.99.99", "99.59.59", 359999},
        {"Marathon", "9.99.99", "2.10.30.46", 7830.46},
        // 308 digits: a number a double holds, however absurd.
        {"100", "99.99", sevens(308), whole308},
        {"100", "99.99", sevens(308) + ".77", whole308},
        {"Largo", "0.00", sevens(308) + ".5", whole308},
        {"Decathlon", "0000", sevens(308), whole308},
        {"", "", sevens(308), whole308},
        {"100", "99.99", "1." + sevens(400), 1 + 7.0 / 9}, // a fraction of 400 digits
        // 309 and 400 digits, with and without a point, under a format of fields and of none.
        {"100", "99.99", sevens(309), std::nullopt},
        {"100", "99.99", sevens(309) + ".77", std::nullopt},
        {"100", "99.99", sevens(400), std::nullopt},
        {"100", "99.99", sevens(400) + ".12", std::nullopt},
        {"Largo", "0.00", sevens(309) + ".5", std::nullopt},
        {"Decathlon", "0000", sevens(309), std::nullopt},
        {"Decathlon", "0000", sevens(400), std::nullopt},
        {"", "", sevens(309), std::nullopt},
        {"", "", sevens(354), std::nullopt},
        {"", "", sevens(400) + ".1", std::nullopt},
        {"", "0", sevens(354), std::nullopt},
        {"10 kms Marathon", "99.99", sevens(309) + ".10", std::nullopt},
        {"Long trail", "9.99.99", sevens(400) + ".30.00", std::nullopt},
        // 308 digits that overflow once counted in seconds: minutes, hours.
        {"800", "9.99.99", sevens(308) + ".00.00", std::nullopt},
        {"10 kms Marathon", "99.99", sevens(308), std::nullopt},
        {"10 kms Marathon", "99.99", sevens(308) + ".10", std::nullopt},
        {"Long trail", "9.99.99", sevens(308) + ".30.00", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        const std::string shown =
            (event + " [" + c.format + "] " + c.mark.left(12) + "… (" +
             QString::number(c.mark.size()) + " characters)")
                .toStdString();
        std::string why;
        const auto read = readEverywhere(c.mark, event, QString::fromUtf8(c.format), why);
        ASSERT_TRUE(read.has_value()) << shown << ": " << why << " reads it otherwise";
        ASSERT_EQ(read->has_value(), c.value.has_value()) << shown;
        if (*read) {
            EXPECT_NEAR(**read, *c.value, 1e-9 * std::max(1.0, *c.value)) << shown;
        }
    }
    // The fuzz target's input: the mark bound as text, the format and the event as the
    // number 0.
    EXPECT_EQ(testing_support::sqlRows("SELECT mark_value(?, 0), event_mark_value(?, 0), "
                                       "event_seed_value(?, 0)",
                                       {sevens(354), sevens(354), sevens(354)}),
              QStringList{"<null>|<null>|<null>"});
}
