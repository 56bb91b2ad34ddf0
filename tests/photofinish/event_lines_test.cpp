// The pieces of the event files: numbers, codes, schedule choice, affiliation by team
// level, the text rules of the photo-finish files and the programme filter.
#include "entries/EventKey.h"
#include "photofinish/EventFileLines.h"
#include "photofinish/LynxText.h"
#include "photofinish/ProgrammeWalk.h"

#include <gtest/gtest.h>

using namespace photofinish;

TEST(EventFileLines, EventAndHeatNumbers)
{
    // The padding does not give a fixed width: numbers below 10 get two zeros in front, those from
    // 10 to 999 get one, and 1000 stands bare. So 9 gives "009" but 10 gives "0010", four
    // characters, and the pairs sit on both sides of each change.
    const std::pair<int, const char*> events[] = {{1, "001"},    {9, "009"},    {10, "0010"},
                                                  {99, "0099"},  {100, "0100"}, {999, "0999"},
                                                  {1000, "1000"}};
    for (const auto& [number, text] : events)
        EXPECT_EQ(eventNumberText(number), text) << number;
    // Heats count from 0, the position of the round in its list, so the first round is "00" and
    // not "01".
    const std::pair<int, const char*> heats[] = {{0, "00"}, {9, "09"}, {10, "10"}, {26, "26"}};
    for (const auto& [position, text] : heats)
        EXPECT_EQ(heatNumberText(position), text) << position;
}

TEST(EventFileLines, FieldEventCodeAndScheduleFile)
{
    // An empty code stands for an event without a field code, whether a race or "Pelota de
    // Beisbol".
    struct Case {
        const char* name;
        const char* code;
        bool fieldSchedule;
    };
    const Case cases[] = {
        {"Alto", "HJ1", true},      {"Decathlon-Alto", "HJ1", true},
        {" ALTO ", "HJ1", false}, // the code reads the name in capitals, the schedule as it is
        {"Largo", "LJ1", true},     {"Triple", "TJ1", true},
        {"Bala", "SP1", true},      {"Disco", "DT1", true},
        {"Jabalina", "JT1", true},  {"Martillo", "HT1", true},
        {"Garrocha", "PV1", true},  {"100", "", false},
        {"Posta 4x100", "", false}, {"Pelota de Beisbol", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fieldEventCode(c.name), c.code) << c.name;
        EXPECT_EQ(isFieldSchedule(c.name), c.fieldSchedule) << c.name;
    }
}

TEST(EventFileLines, EventAndScheduleLines)
{
    // The code brings its own comma: without one the line ends right after the name, with no empty
    // last field.
    EXPECT_EQ(eventLine(1, 0, "100 Ele Serie_1  May M", ""), "001,1,00,100 Ele Serie_1  May M\r\n");
    EXPECT_EQ(eventLine(12, 6, "ALTO  Final_A  May M", "HJ1"),
              "0012,1,06,ALTO  Final_A  May M,HJ1\r\n");
    // The number, the 1 and the heat are the same as in the event line, so both lines point to one
    // heat; only the name is left out.
    EXPECT_EQ(scheduleLine(1, 0, ""), "001,1,00\r\n");
    EXPECT_EQ(scheduleLine(12, 6, "HJ1"), "0012,1,06,HJ1\r\n");
}

TEST(EventFileLines, AffiliationBlanksTheCodesBelowTheTeamLevel)
{
    using sheets::TeamLevel;
    // The order is bib, lane, name, then the four codes from the club up to the country.
    const Entrant e{"7", "3", "Ana", "CLU", "ASO", "FPR", "ARG"};
    // A blanked code becomes one blank and keeps the separator after it, so each hidden level puts
    // two blanks in front: two for Asociacion, four for FederacionProvincial, six for
    // FederacionNacional. An empty code, checked further down, leaves the separator alone. Other
    // hides nothing.
    const std::pair<TeamLevel, const char*> cases[] = {
        {TeamLevel::Club, "CLU ASO FPR ARG"},
        {TeamLevel::Asociacion, "  ASO FPR ARG"},
        {TeamLevel::FederacionProvincial, "    FPR ARG"},
        {TeamLevel::FederacionNacional, "      ARG"},
        {TeamLevel::Other, "CLU ASO FPR ARG"},
    };
    for (const auto& [level, text] : cases)
        EXPECT_EQ(affiliation(e, level), text) << static_cast<int>(level);
    // The level comes from the stored Spanish team level.
    EXPECT_EQ(affiliation(e, sheets::teamLevel(QString::fromUtf8("Federación Nacional"))),
              "      ARG");
    // Empty codes leave their parts empty; a comma inside a code is a blank.
    EXPECT_EQ(affiliation({"7", "", "Ana", "", "A,B", "", ""}, TeamLevel::Club), " A B  ");
}

TEST(EventFileLines, AthleteAndPeopleLines)
{
    // The comma in the name would start a new field, so it turns into a blank; with the blank
    // already after it, "Perez, Juan" comes out with two.
    const Entrant e{"101", "5", "Perez, Juan", "C", "A", "F", "N"};
    EXPECT_EQ(athleteLine(e, "C A F N"), ",101,5,.,Perez  Juan,C A F N\r\n");
    // CR and LF become a blank each, an empty lane keeps its empty field, and the affiliation is
    // written with its blanks untrimmed.
    EXPECT_EQ(athleteLine({"9", "", "Eva\r\nLima", "", "", "", ""}, "   "),
              ",9,,.,Eva  Lima,   \r\n");
    // A position given as third argument replaces the lane 5 and drops the "." field, so the name
    // moves one field to the left.
    EXPECT_EQ(athleteLine(e, "C A F N", 3), ",101,3,Perez  Juan,C A F N\r\n");
    // A people line starts with the bib itself, without the leading comma that marks an athlete
    // line in the event file.
    EXPECT_EQ(peopleLine(e, "C A F N"), "101,.,Perez  Juan,C A F N\r\n");
}

TEST(LynxText, Windows1252WithQuestionMarksForTheRest)
{
    // The emoji takes two QChars but must give a single question mark, and CR LF passes unchanged.
    // The expected literal is split because "\x801" would be read as one longer escape.
    EXPECT_EQ(lynxBytes(QString::fromUtf8("Muñoz €1 Łukasz 😀\r\n")), QByteArray("Mu\xF1oz \x80"
                                                                                "1 ?ukasz ?\r\n"));
    EXPECT_EQ(lynxField("a,b\rc\nd"), "a b c d");
}

TEST(ProgrammeFilter, EventLineAnywhereInTheProgramme)
{
    // Each programme line ends in a hyphen after its last part; the 100 carries its timing there,
    // which is why the manual 100 below is refused.
    const QString programme = "MAYORES-M-100-ELECTRONICO-\r\nU20-F-ALTO-\r\nU18-M-DECATHLON-\r\n";
    struct Case {
        entries::EventSelection event;
        bool in;
    };
    // The selections are in mixed case and the programme in capitals, so the comparison has to
    // ignore that. The Heptathlon case passes on the strength of "U18-M-DECATHLON-", although
    // category, sex and combined event all differ.
    const Case cases[] = {
        {{"T", "Mayores", "M", "100", "Electronico", true}, true},
        {{"T", "Mayores", "M", "100", "Manual", true}, false},
        {{"T", "U20", "F", "Alto", "", false}, true},
        {{"T", "U20", "M", "Alto", "", false}, false},
        // Every sub-event passes wherever a combined event is in the programme.
        {{"T", "Mayores", "F", "Heptathlon-Largo", "", false}, true},
        {{"T", "Mayores", "M", "xxxx", "", false}, false},
        {{"T", "Mayores", "M", "XXXX", "", false}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inProgramme(programme, c.event), c.in) << c.event.event.toStdString();
    // The same selection was refused above, so the programme text decides: this one, nothing but
    // capital X, lets "xxxx" in without naming a category or a sex.
    EXPECT_TRUE(inProgramme(QString(29, u'X'), {"T", "Mayores", "M", "xxxx", "", false}));
}
