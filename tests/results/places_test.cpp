// "Orden y puesto": places from marks (ties, missing and unreadable marks, padding, big
// heats) and their one-transaction write over a heat's rows.
#include "ResultsFixture.h"
#include "support/AnotherTool.h"
#include "support/SqlRows.h"

#include "platform/db/DataControl.h"
#include "platform/text/Messages.h"
#include "results/EntryFormat.h"
#include "results/HeatRows.h"
#include "results/OrderAndPlace.h"
#include "results/Places.h"

using namespace results;
using entries::MarkDirection;

namespace {

QStringList placesOf(const QStringList& marks, MarkDirection direction, bool roadRace = false)
{
    return placeMarks(marks, direction, roadRace).places;
}

} // namespace

TEST(Places, TiesShareAPlaceAndTheNextMarkTakesItsOwnPosition)
{
    const struct {
        QStringList marks;
        MarkDirection direction;
        bool roadRace;
        QStringList places;
    } cases[] = {
        // A high jump: three share first place, the next height is fourth, not second.
        {{"2.05", "2.00", "2.05", "2.05"},
         MarkDirection::HigherIsBetter,
         false,
         {"01", "04", "01", "01"}},
        // Marks by value: 9.98 beats 10.05, and 10.5 equals 10.50; the next is fifth.
        {{"10.05", "9.98", "10.50", "10.5", "10.61"},
         MarkDirection::LowerIsBetter,
         false,
         {"02", "01", "03", "03", "05"}},
        // Two runners without a mark, one with a status typed as mark: 99, after all.
        {{"", "11.20", "DNF", "10.90", " "},
         MarkDirection::LowerIsBetter,
         false,
         {"99", "02", "99", "01", "99"}},
        // A road-race tournament pads to three digits and has "999" without a mark.
        {{"2.10.05", "", "2.09.59", "1.59.00.0"},
         MarkDirection::LowerIsBetter,
         true,
         {"002", "999", "001", "003"}},
        // Hour races are distances: the longest is first.
        {{"15020", "16100", "15020"},
         entries::markDirection("Marcha 1 Hora"),
         false,
         {"02", "01", "02"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placesOf(c.marks, c.direction, c.roadRace), c.places)
            << c.marks.join('|').toStdString();
}

TEST(Places, AWithdrawingStatusCodePlacesTheRowWithoutAMarkAndRetiredKeepsIt)
{
    const struct {
        QString remark;
        QString place;
    } cases[] = {{"", "01"},     {"DNS", "99"}, {"DQ", "99"}, {"DNF", "99"}, {"FP", "99"},
                 {" dq ", "99"}, {"R", "01"},   {"r", "01"},  {"NM", "01"},  {"General", "01"}};
    for (const auto& c : cases) {
        // The row with the remark ran the fastest; the others' places follow from it.
        const Placing placing =
            placeMarks({"11.02", "10.88", "11.02", ""}, MarkDirection::LowerIsBetter, false,
                       {"", c.remark, "", "DNS"});
        const bool out = c.place == "99";
        EXPECT_EQ(placing.places,
                  (QStringList{out ? "01" : "02", c.place, out ? "01" : "02", "99"}))
            << c.remark.toStdString();
        EXPECT_EQ(placing.order,
                  (out ? std::vector<int>{0, 2, 1, 3} : std::vector<int>{1, 0, 2, 3}))
            << c.remark.toStdString();
        EXPECT_TRUE(placing.unreadable.empty()) << c.remark.toStdString();
        // The same code in the place field, where a road race's grid keeps it: the row is
        // out alike and keeps its code as its place.
        const Placing inPlace =
            placeMarks({"11.02", "10.88", "11.02", ""}, MarkDirection::LowerIsBetter, false,
                       {"", "", "", "DNS"}, {}, {"07", c.remark, "", ""});
        EXPECT_EQ(inPlace.places, (QStringList{out ? "01" : "02", out ? c.remark : c.place,
                                               out ? "01" : "02", "99"}))
            << c.remark.toStdString();
        EXPECT_EQ(inPlace.order, placing.order) << c.remark.toStdString();
    }
    // A code typed as the mark of a row that carries the code is not named as unreadable.
    EXPECT_TRUE(
        placeMarks({"DQ", "0", "X"}, MarkDirection::HigherIsBetter, false, {"DQ", "DNS", "FP"})
            .unreadable.empty());
}

TEST(Places, OrderPutsEveryValidMarkBeforeTheBlankAndUnreadableOnesAndNamesTheUnreadable)
{
    const Placing placing = placeMarks({"", "12.1a", "11.00", "0", "10.80", "11.00"},
                                       MarkDirection::LowerIsBetter, false);
    EXPECT_EQ(placing.order, (std::vector<int>{4, 2, 5, 0, 1, 3}));
    EXPECT_EQ(placing.places, (QStringList{"99", "99", "02", "99", "01", "02"}));
    EXPECT_EQ(placing.unreadable, (std::vector<int>{1, 3}));
}

TEST(Places, AMarkThatDoesNotFitTheFormatIsPlacedLastAndNamed)
{
    // A point typed twice once read "9.9." as 549 s and "1.02.3" as 62.3 s in a 100 m; a
    // group of 75 seconds read "1.75.00" as 135 s in an 800 m.
    const Placing placing = placeMarks({"10.52", "9.9.", "10.31", "1.02.3", "10.5."},
                                       MarkDirection::LowerIsBetter, false, {}, {"100", "99.99"});
    EXPECT_EQ(placing.places, (QStringList{"02", "99", "01", "99", "99"}));
    EXPECT_EQ(placing.unreadable, (std::vector<int>{1, 3, 4}));
    const Placing jumps = placeMarks({"7.45", "0.7.", "10.5.", "7.50"},
                                     MarkDirection::HigherIsBetter, false, {}, {"Largo", "0.00"});
    EXPECT_EQ(jumps.places, (QStringList{"02", "99", "99", "01"}));
    const Placing eight = placeMarks({"1.75.00", "2.01.30", "1.59.99"},
                                     MarkDirection::LowerIsBetter, false, {}, {"800", "9.99.99"});
    EXPECT_EQ(eight.places, (QStringList{"99", "02", "01"}));
    EXPECT_EQ(eight.unreadable, std::vector<int>{0});
}

// A mark of more digits than a double holds is no mark: never the longest jump nor a time
// placed among the runners, but last and named, as a mark that cannot be read.
TEST(Places, AMarkPastWhatADoubleHoldsIsPlacedLastAndNamed)
{
    const QString huge(309, u'7');
    const Placing jumps = placeMarks({"7.45", huge, "7.50", huge + ".5"},
                                     MarkDirection::HigherIsBetter, false, {}, {"Largo", "0.00"});
    EXPECT_EQ(jumps.places, (QStringList{"02", "99", "01", "99"}));
    EXPECT_EQ(jumps.unreadable, (std::vector<int>{1, 3}));
    const Placing road = placeMarks({"105.10", QString(308, u'7') + ".10", "45.30"},
                                    MarkDirection::LowerIsBetter, false, {},
                                    eventMarkReader("10 kms Marathon"));
    EXPECT_EQ(road.places, (QStringList{"02", "99", "01"}))
        << "minutes that overflow counted in seconds; the time past the top as it always read";
    EXPECT_EQ(road.unreadable, std::vector<int>{1});
}

// A result equal to the seed box's starting text of its event is placed by its value: a
// 200 m of 99.99 s is last of the marks, a baseball throw of 99.9 m first; none unread.
TEST(Places, AResultOfTheSeedBoxsStartingTextIsPlacedByValue)
{
    const Placing run = placeMarks({"21.50", "99.99", "22.10", "99.9"},
                                   MarkDirection::LowerIsBetter, false, {}, eventMarkReader("200"));
    EXPECT_EQ(run.places, (QStringList{"01", "04", "02", "03"}));
    EXPECT_EQ(run.unreadable, std::vector<int>{});
    const Placing ball =
        placeMarks({"85.40", "99.9", "99.99"}, entries::markDirection("Pelota de Beisbol"), false,
                   {}, eventMarkReader("Pelota de Beisbol"));
    EXPECT_EQ(ball.places, (QStringList{"03", "02", "01"}));
    EXPECT_EQ(ball.unreadable, std::vector<int>{});
}

// Whole-second times typed or read in and the photo-finish program's fractions, under and
// over the hour, place on one scale in every event that keeps whole seconds.
TEST(Places, RoadTimesWithAndWithoutFractionsPlaceOnOneScale)
{
    const struct {
        const char* event;
        const char* format;
        QStringList marks;
        QStringList places;
    } cases[] = {
        {"5 kms Marathon",
         "99.99",
         {"15.35", "15.10.12", "15.10", "15.09.99", "DNF", "65.30.1", "15.75"},
         {"004", "003", "002", "001", "999", "005", "999"}},
        {"5 kms Marathon", "99.9", {"15.3", "15.29.99", "15.30.01"}, {"002", "001", "003"}},
        {"Marathon",
         "9.99.99",
         {"2.10.30", "2.10.30.46", "0.58.30", "1.06.00", "1.05.30.12", "0.58.29.5"},
         {"005", "006", "002", "004", "003", "001"}},
        {"Campo a Traves 2 Km",
         "9.99",
         {"6.45", "6.44.5", "10.30", "6.45.01"},
         {"002", "001", "004", "003"}},
        {"Ruta 21K",
         "99.99.99",
         {"01.05.30.12", "00.58.30", "00.59.59.99", "01.05.30.12.5", "01.05.30"},
         {"004", "001", "002", "999", "003"}},
    };
    for (const auto& c : cases) {
        const Placing placing =
            placeMarks(c.marks, MarkDirection::LowerIsBetter, true, {}, {c.event, c.format});
        EXPECT_EQ(placing.places, c.places) << c.event << " " << c.format;
    }
}

TEST(Places, AHundredAthletesRunPastNinetyNine)
{
    QStringList marks;
    QStringList expected;
    for (int i = 0; i < 100; ++i) {
        marks << QString("%1.%2").arg(20 + i / 100).arg(i % 100, 2, 10, QChar('0'));
        expected << QString("%1").arg(i + 1, 2, 10, QChar('0'));
    }
    expected.last() = "100";
    EXPECT_EQ(placesOf(marks, MarkDirection::LowerIsBetter), expected);
    expected.clear();
    for (int i = 0; i < 100; ++i)
        expected << QString("%1").arg(i + 1, 3, 10, QChar('0'));
    EXPECT_EQ(placesOf(marks, MarkDirection::LowerIsBetter, true), expected);
    EXPECT_EQ(placeText(1000, true), "1000");
}

TEST(Places, TheNoMarkCodeIsNeverARealPlaceInBigHeats)
{
    const struct {
        int placed; // distinct marks, best first
        int tiedLast;
        bool roadRace;
        QString largest;
        QString noMark;
    } cases[] = {
        {98, 0, false, "98", "99"},       {99, 0, false, "99", "999"},
        {123, 0, false, "123", "9999"},   {97, 3, false, "97", "999"},
        {998, 0, true, "998", "999"},     {999, 0, true, "999", "9999"},
        {1003, 0, true, "1003", "99999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placed);
        QStringList marks{"", "DNF"};
        for (int i = 0; i < c.placed; ++i)
            marks << QString("%1.%2").arg(100 + i / 100).arg(i % 100, 2, 10, QChar('0'));
        for (int i = 0; i < c.tiedLast; ++i)
            marks << marks.last();
        const QStringList places = placesOf(marks, MarkDirection::LowerIsBetter, c.roadRace);
        EXPECT_EQ(places.last(), c.largest);
        EXPECT_EQ(places.mid(0, 2), (QStringList{c.noMark, c.noMark}));
        // After every place, by number and as text.
        for (const QString& place : places.mid(2)) {
            ASSERT_LT(place.toInt(), c.noMark.toInt()) << place.toStdString();
            ASSERT_LT(place, c.noMark) << place.toStdString();
        }
    }
    EXPECT_EQ(noMarkPlace(false), "99");
    EXPECT_EQ(noMarkPlace(true), "999");
}

namespace {

class PlaceHeatTest : public testing_support::ResultsTest {
protected:
    const QString key = "T-Mayores-M-100-Electronico-Serie_1";
    static QString place(const QString& athlete,
                         const QString& table = "velocidad_medio_fondo_fondo_tor_atl")
    {
        const auto v = platform::scalar(
            QString("SELECT puesto FROM %1 WHERE id_atl = ?").arg(table), {athlete});
        return v ? (v->isNull() ? QString("<null>") : v->toString()) : QString("<none>");
    }
    HeatSelection heat(const QString& type = "VELOCIDAD", const QString& name = "100") const
    {
        HeatSelection h;
        h.eventType = type;
        h.eventName = name;
        h.key = key;
        h.tournament = "T";
        h.startDate = "10/03/2026";
        return h;
    }
    void sprint()
    {
        event("velocidad_medio_fondo_fondo", key, "100");
        const char* const marks[][2] = {
            {"A1", "10.52"}, {"A2", "10.31"}, {"A3", ""}, {"A4", "10.52"}, {"A5", "9.98"}};
        for (const auto& [id, mark] : marks) {
            athlete(id, QString("Atleta %1").arg(id), "1990");
            entry("velocidad_medio_fondo_fondo_tor_atl", key, id, mark);
        }
        // Another heat is left alone.
        athlete("B1", "Otra Serie", "1990");
        entry("velocidad_medio_fondo_fondo_tor_atl", "T-Mayores-M-100-Electronico-Serie_2", "B1",
              "10.00", "07");
    }
};

} // namespace

TEST_F(PlaceHeatTest, WritesEveryPlaceOfTheHeatAndOnlyOfTheHeat)
{
    sprint();
    const PlacingOutcome outcome = placeHeat(heat());
    ASSERT_EQ(outcome.result, PlacingOutcome::Result::Placed) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.unreadable.isEmpty());
    const QStringList places{place("A1"), place("A2"), place("A3"),
                             place("A4"), place("A5"), place("B1")};
    EXPECT_EQ(places, (QStringList{"03", "02", "99", "03", "01", "07"}));
    // Again: the same places.
    ASSERT_EQ(placeHeat(heat()).result, PlacingOutcome::Result::Placed);
    EXPECT_EQ((QStringList{place("A1"), place("A2"), place("A3"), place("A4"), place("A5")}),
              (QStringList{"03", "02", "99", "03", "01"}));

    // The grid shows them in place order, 100 after 99 (by number, not as text).
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puesto = '100' WHERE id_atl = 'A4'");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puesto = '10' WHERE id_atl = 'A1'");
    platform::DataControl rows;
    ASSERT_TRUE(loadHeatRows(rows, heat(), false));
    QStringList shown;
    for (int r = 0; r < rows.recordset().RecordCount(); ++r)
        shown << rows.recordset().valueAt(r, 5).toString();
    EXPECT_EQ(shown, (QStringList{"01", "02", "10", "99", "100"}));
}

TEST_F(PlaceHeatTest, AFailureInTheMiddleChangesNothingAndSaysWhy)
{
    sprint();
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puesto = '05' WHERE id_atl = 'A5'");
    // A2 is written after A5 (best first), and refused.
    exec("CREATE TEMP TRIGGER refuse_a2 BEFORE UPDATE ON velocidad_medio_fondo_fondo_tor_atl "
         "WHEN NEW.id_atl = 'A2' BEGIN SELECT RAISE(ABORT, 'fila bloqueada'); END");
    const PlacingOutcome outcome = placeHeat(heat());
    EXPECT_EQ(outcome.result, PlacingOutcome::Result::Failed);
    EXPECT_TRUE(outcome.error.contains("fila bloqueada")) << outcome.error.toStdString();
    EXPECT_EQ((QStringList{place("A1"), place("A2"), place("A3"), place("A4"), place("A5")}),
              (QStringList{"<null>", "<null>", "<null>", "<null>", "05"}));
}

// The heat's rows as read, then another program gives one of them to another athlete in
// place: the places go only to rows that still hold the key they were read with. Told in the
// program's words, naming the row, and none written.
TEST_F(PlaceHeatTest, ARowWhoseAthleteChangedSinceItWasReadTakesNoPlaceAndNoneIsWritten)
{
    sprint();
    platform::DataControl rows;
    ASSERT_TRUE(loadHeatRows(rows, heat(), false));
    ASSERT_TRUE(testing_support::runAsAnotherTool(
        db.databaseFile(),
        "UPDATE velocidad_medio_fondo_fondo_tor_atl SET id_atl = 'B1' WHERE id_atl = 'A2'"));
    const PlacingOutcome outcome = placeRows(rows.recordset(), "100", "VELOCIDAD", false);
    EXPECT_EQ(outcome.result, PlacingOutcome::Result::Failed);
    EXPECT_EQ(outcome.error, platform::messageFilled(QString::fromUtf8("la fila de %1 se cambió "
                                                                       "o se borró desde que se "
                                                                       "leyó"),
                                                     {"Atleta A2"}));
    EXPECT_EQ(
        testing_support::sqlRows("SELECT id_atl, puesto FROM "
                                 "velocidad_medio_fondo_fondo_tor_atl ORDER BY id_pru, id_atl"),
        (QStringList{"A1|<null>", "A3|<null>", "A4|<null>", "A5|<null>", "B1|<null>", "B1|07"}));
}

TEST_F(PlaceHeatTest, UnreadableMarksAreNamedAndEmptyHeatsAreNoRows)
{
    EXPECT_EQ(placeHeat(heat()).result, PlacingOutcome::Result::NoRows);
    sprint();
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '10,5x' WHERE id_atl = 'A1'");
    // Shapes a 100 m does not store: a point too many, a group too many.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '9.9.' WHERE id_atl = 'A2'");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '1.02.3' WHERE id_atl = 'A4'");
    const PlacingOutcome outcome = placeHeat(heat());
    ASSERT_EQ(outcome.result, PlacingOutcome::Result::Placed);
    EXPECT_EQ(outcome.unreadable,
              (QStringList{"Atleta A1 (10,5x)", "Atleta A2 (9.9.)", "Atleta A4 (1.02.3)"}));
    EXPECT_EQ((QStringList{place("A1"), place("A2"), place("A4"), place("A5")}),
              (QStringList{"99", "99", "99", "01"}));
}

TEST_F(PlaceHeatTest, ARoadRaceCategoryPlacesOnlyItsClassWithThreeDigits)
{
    const QString base = "T-M-General-M-10 kms Marathon-Electronico-Final_A";
    event("marathon", base, "10 kms Marathon");
    exec("UPDATE marathon SET crono = 'Electronico'");
    const struct {
        const char* id;
        const char* mark;
        const char* remark;
    } runners[] = {{"R1", "35.10", "General"},
                   {"R2", "34.50", "General"},
                   {"R3", "30.00", "Espe"},
                   {"R4", "", "General"}};
    for (const auto& r : runners) {
        athlete(r.id, r.id, "1990");
        entry("marathon_tor_atl", base, r.id, r.mark);
        exec("UPDATE marathon_tor_atl SET observacion = ? WHERE id_atl = ?", {r.remark, r.id});
    }
    HeatSelection h = heat("Marathon", "10 kms Marathon");
    h.key = base;
    h.roadRaceTournament = true;
    h.category = "M-General";
    h.sex = "M";
    h.timing = "Electronico";
    ASSERT_EQ(placeHeat(h).result, PlacingOutcome::Result::Placed);
    const QString table = "marathon_tor_atl";
    EXPECT_EQ((QStringList{place("R1", table), place("R2", table), place("R3", table),
                           place("R4", table)}),
              (QStringList{"002", "001", "<null>", "999"}))
        << "the special class is another category";
}

TEST_F(PlaceHeatTest, ACrossCountryOfAHundredAndTwentyThreeListsTheRunnersWithoutAMarkLast)
{
    const QString table = "Campo_a_Traves_tor_atl";
    const QString cross = "T-Mayores-M-8000 Cross-Final_A";
    event("Campo_a_Traves", cross, "8000 Cross");
    for (int i = 0; i < 123; ++i) {
        const QString id = QString("C%1").arg(i, 3, 10, QChar('0'));
        athlete(id, id, "1990");
        // Every tenth runner has no time or gave up; the fastest is disqualified.
        const QString mark = i % 10 == 3
                                 ? (i % 20 == 3 ? "" : "DNF")
                                 : QString("%1.%2").arg(24 + i / 60).arg(i % 60, 2, 10, QChar('0'));
        entry(table, cross, id, mark);
    }
    exec("UPDATE Campo_a_Traves_tor_atl SET observacion = 'DQ' WHERE id_atl = 'C000'");
    HeatSelection h = heat("Campo a Traves", "8000 Cross");
    h.key = cross;
    const PlacingOutcome outcome = placeHeat(h);
    ASSERT_EQ(outcome.result, PlacingOutcome::Result::Placed) << outcome.error.toStdString();
    // 123 runners, 12 without a time, the fastest disqualified: 110 places.
    EXPECT_EQ(place("C001", table), "01");
    EXPECT_EQ(place("C122", table), "110");
    for (const char* out : {"C000", "C003", "C013", "C023"})
        EXPECT_EQ(place(out, table), "9999") << out;

    // The grid, which orders places by number, and a reader that orders them as text.
    platform::DataControl rows;
    ASSERT_TRUE(loadHeatRows(rows, h, false));
    QStringList byNumber;
    const platform::Recordset& rs = rows.recordset();
    for (int r = 0; r < rs.RecordCount(); ++r)
        byNumber << rs.valueAt(r, rs.fieldIndex(u"puesto")).toString();
    const QStringList byText = testing_support::sqlRows(
        "SELECT puesto FROM Campo_a_Traves_tor_atl WHERE id_pru = ? ORDER BY puesto", {cross});
    for (const QStringList& order : {byNumber, byText}) {
        ASSERT_EQ(order.size(), 123);
        EXPECT_EQ(order.mid(110), QStringList(13, "9999"));
        EXPECT_FALSE(order.mid(0, 110).contains("9999"));
    }
}
