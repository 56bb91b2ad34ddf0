/*
 * Checks the text a marks report prints, character by character and without a database. A grid row
 * goes through listRow or rankingRow, which bring both column orders to one row type, and
 * markLines then lays it out by layout, event and place kind. Relays and combined events get a
 * second line, and block titles and the list of place codes are built apart. Blanks matter
 * throughout, since they keep the columns aligned.
 */
#include "marks/MarksReportLines.h"
#include "reports/PlaceCodes.h"

#include <gtest/gtest.h>

using namespace marks;

namespace {

// A Null value, as opposed to an empty string; the cases below pass it to show which blanks take
// its place.
const QVariant null;

// A marks-list row in the statement's column order: mark, wind, name, day, month, year,
// club, association, provincial and national federation, place, date, heat, summary,
// remark, origin.
QVariantList listGridRow(const QVariant& wind = "+1.2", const QVariant& name = "ANA PEREZ",
                         const QVariant& club = "C1", const QVariant& remark = "")
{
    return {"10.52", wind,  name,  "01",    "02",      "1990", club,   "A1",
            "BA",    "ARG", "CBA", "03/05", "Final_A", "-",    remark, "X"};
}

} // namespace

TEST(MarkLinesTest, ListAndRankingLinesAreFixedWidthAndKeepTheirAlignment)
{
    MarkDetailsRow details;
    details.wind = "+1.2";
    details.club = "C1";
    details.association = "A1";
    details.provincialFederation = "BA";
    details.nationalFederation = "ARG";
    details.place = "CBA";
    details.date = "03/05";
    details.remark = "x";
    // A ranking row is shorter than a list row: mark, name, the three parts of the birth date and
    // a key. Wind, teams, place, date and remark have to come from the details.
    const QVariantList rankingGridRow{"10.52", "ANA PEREZ", "01", "02", " 1990 ", "ARG-100"};
    struct Case {
        const char* what;
        MarkLineRow row;
        MarkLayout layout;
        QString text;
    };
    // The name column is 35 wide plus one blank. The longest name here has 40 characters, so
    // everything after it moves five places to the right instead of the name being cut. Without
    // details a ranking row keeps the width of the missing columns, and its empty date still shows
    // both slashes.
    const Case cases[] = {
        {"a whole list row", listRow(listGridRow("+1.2", "ANA PEREZ", "C1", "obs")),
         MarkLayout::List,
         " 10.52       +1.2  ANA PEREZ                           01/02/1990 C1      A1      CBA"
         "            03/05 obs\r\n"},
        {"Null wind: five blanks", listRow(listGridRow(null)), MarkLayout::List,
         " 10.52             ANA PEREZ                           01/02/1990 C1      A1      CBA"
         "            03/05 \r\n"},
        {"Null club: seven blanks", listRow(listGridRow("+1.2", "ANA PEREZ", null)),
         MarkLayout::List,
         " 10.52       +1.2  ANA PEREZ                           01/02/1990         A1      CBA"
         "            03/05 \r\n"},
        {"a name over 35 written whole",
         listRow(listGridRow("+1.2", "MARIA DE LOS ANGELES FERNANDEZ GUTIERREZ")), MarkLayout::List,
         " 10.52       +1.2  MARIA DE LOS ANGELES FERNANDEZ GUTIERREZ 01/02/1990 C1      A1     "
         " CBA            03/05 \r\n"},
        {"ranking row without details", rankingRow(rankingGridRow, false, std::nullopt),
         MarkLayout::Ranking,
         " 10.52             ANA PEREZ                           01/02/1990                    "
         "               /  /     \r\n"},
        {"ranking row with details: place in 15, year trimmed",
         rankingRow(rankingGridRow, false, details), MarkLayout::Ranking,
         " 10.52       +1.2  ANA PEREZ                           01/02/1990 C1      A1      CBA"
         "             03/05 x\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markLines(c.row, c.layout, "100", "CLUB"), c.text) << c.what;

    // The list makes a short year up to four characters counted as stored; Null is 4 blanks.
    QVariantList shortYear = listGridRow();
    // The stored " 90" counts as three characters and so gets one blank; trimmed, it prints 90,
    // that blank and the column's separator, which makes two blanks before C1. The Null year gives
    // four blanks and the separator, five in all.
    shortYear[5] = " 90";
    EXPECT_TRUE(
        markLines(listRow(shortYear), MarkLayout::List, "100", "CLUB").contains(" 01/02/90  C1 "));
    shortYear[5] = null;
    EXPECT_TRUE(
        markLines(listRow(shortYear), MarkLayout::List, "100", "CLUB").contains(" 01/02/     C1 "));
}

TEST(MarkLinesTest, RelaysAndCombinedEventsAddTheirLines)
{
    // A relay leaves the name column of its first line blank and prints the team on a second line,
    // indented and in lower case.
    const QVariantList relayList{
        "39.80", "",    "ARG A (PEREZ-GOMEZ)", "00",      "00", "0000", "C1", "A1", "BA",
        "ARG",   "ROS", "12/02/2026",          "Final_A", "-",  "",     "X"};
    MarkDetailsRow details;
    details.wind = "";
    details.club = "C1";
    details.association = "A1";
    details.provincialFederation = "BA";
    details.nationalFederation = "ARG";
    details.place = "ROS";
    details.date = "12/02/2026";
    details.remark = "";
    QVariantList combined{
        "7234", "0",  "ANA PEREZ", "01",  "02",         "1990", "C1",
        "A1",   "BA", "ARG",       "MZA", "30/12/2025", "-",    "100:10.9 Largo:7.10",
        "",     "X"};
    // Only the summary, column 13, changes; the second line must still be printed for a Null, or
    // the report would lose a line.
    QVariantList combinedNull = combined;
    combinedNull[13] = null;
    struct Case {
        const char* what;
        MarkLineRow row;
        MarkLayout layout;
        QString event;
        QString text;
    };
    // The relay flag is true for a ranking row of just two columns, mark and team, so no birth
    // date is read from it and only the slashes print.
    const Case cases[] = {
        {"relay list", listRow(relayList), MarkLayout::List, "Posta 4x100",
         " 39.80                                                 00/00/0000 C1      A1      ROS"
         "            12/02/2026 \r\n        arg a (perez-gomez)\r\n"},
        {"relay ranking", rankingRow({"39.80", "ARG A (PEREZ-GOMEZ)"}, true, details),
         MarkLayout::Ranking, "Posta 4x100",
         " 39.80                 /  /     C1      A1      ROS             12/02/2026 \r\n"
         "        arg a (perez-gomez)\r\n"},
        {"combined with its summary", listRow(combined), MarkLayout::List, "Decathlon",
         " 7234        0     ANA PEREZ                           01/02/1990 C1      A1      MZA"
         "            30/12/2025 \r\n 100:10.9 Largo:7.10\r\n"},
        {"combined, Null summary: two blanks", listRow(combinedNull), MarkLayout::List,
         "Heptathlon Lan.",
         " 7234        0     ANA PEREZ                           01/02/1990 C1      A1      MZA"
         "            30/12/2025 \r\n  \r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markLines(c.row, c.layout, c.event, "CLUB"), c.text) << c.what;

    // Letter case counts: neither a relay nor a combined event.
    EXPECT_FALSE(isRelayEvent("posta 4x100"));
    EXPECT_FALSE(isCombinedEvent("DECATHLON"));
    // A single event of a decathlon is an ordinary event, so its marks take no summary line.
    EXPECT_FALSE(isCombinedEvent("Decathlon-100"));
}

TEST(MarkLinesTest, ThePlaceKindChoosesTheTeamColumns)
{
    const QString head = " 10.52       +1.2  ANA PEREZ                           01/02/1990 ";
    const QString tail = " CBA            03/05 \r\n";
    // The kind decides which team columns print and how many: PROVINCIA replaces the club by the
    // association and the province, NACIONAL prints three columns. An empty or lower-case kind
    // gives the same columns as CLUB.
    const struct {
        QString kind;
        QString teams;
    } cases[] = {
        {"CLUB", "C1      A1     "},      {"ASOCIACION", "C1      A1     "},
        {"PROVINCIA", "A1      BA     "}, {"NACIONAL", "C1      BA      ARG  "},
        {"", "C1      A1     "},          {"club", "C1      A1     "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markLines(listRow(listGridRow()), MarkLayout::List, "100", c.kind),
                  head + c.teams + tail)
            << c.kind.toStdString();
}

TEST(MarkLinesTest, BlockTitlesShowTimingAndImplementWhereTheListsAreShown)
{
    // A missing timing prints nothing at all, while an empty implement still leaves its separating
    // blank. That is why 100 Electronico and Largo have two blanks before the colon and Bala 7.260
    // Kg has one.
    const struct {
        QString event;
        std::optional<QString> timing;
        QString implement;
        QString text;
    } cases[] = {
        {"100", QString("Electronico"), "", "     100 Electronico  : U20-M\r\n"},
        {"Largo", std::nullopt, "", "     Largo  : U20-M\r\n"},
        {"Bala", std::nullopt, "7.260 Kg", "     Bala 7.260 Kg : U20-M\r\n"},
        {"110 C/V", QString("Manual"), "1.067 Mts", "     110 C/V Manual 1.067 Mts : U20-M\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markBlockTitle(c.event, c.timing, c.implement, "U20", "M"), c.text)
            << c.event.toStdString();
}

TEST(MarkLinesTest, PlaceCodeLinesAreTrimmedBetweenAsterisksAndSkipNulls)
{
    EXPECT_EQ(reports::placeCodeLines({}), "");
    // A Null code or a Null name drops the line, but an empty name does not: ROS prints with
    // nothing after it. The heading belongs to the lines, as an empty table gives empty text.
    EXPECT_EQ(reports::placeCodeLines(
                  {{" CBA ", " Cordoba "}, {null, "Sin sigla"}, {"MZA", null}, {"ROS", ""}}),
              "\r\n\r\n SIGLAS-LUGAR\r\n\r\n*CBA* Cordoba\r\n*ROS* \r\n");
}
