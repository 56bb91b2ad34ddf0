// The rules of the result import without a database: the parser and what makes a file
// malformed, the track marks, the attempts and tries of field events, the normalisation
// and the wind rule.
#include "RoadRaceFile.h"
#include "photofinish/MarkNormalisation.h"
#include "photofinish/ResultFile.h"
#include "photofinish/ResultLine.h"
#include "platform/text/MarkValue.h"
#include "results/EventConditions.h"
#include "shell/Translation.h"

#include <gtest/gtest.h>

using namespace photofinish;

namespace {

LineValues line(const char* text, const ImportEvent& event,
                const std::array<QString, kBarHeights>& heights = {})
{
    return readAthleteLine(lineFields(QString::fromUtf8(text)), event, heights);
}

const ImportEvent kLongJump{"Largo", "SALTO VIENTO", "99.99"};
const ImportEvent kDiscus{"Disco", "LANZAMIENTO", "99.99"};
const ImportEvent kShotPut{"Bala", "LANZAMIENTO", "99.99"};
const ImportEvent kHighJump{"Alto", "SALTO", "9.99"};

} // namespace

TEST(ResultFileParser, LinesFieldsAndLayout)
{
    const ParsedResultFile p = parseResultFile(
        "1,1,1,100 Ele Serie_1  May M,+1.2\r\n1,101,3,Paz,Ana,CLA,10.52\r\n\r\n2,102,4\r\n   \r\n",
        ResultLayout::Track);
    ASSERT_TRUE(p.file);
    EXPECT_EQ(p.file->header, "1,1,1,100 Ele Serie_1  May M,+1.2");
    ASSERT_EQ(p.file->athletes.size(), 2u);
    EXPECT_EQ(p.file->athletes[0].number, 2);
    EXPECT_EQ(p.file->athletes[1].number, 4);
    EXPECT_EQ(p.file->athletes[1].fields, QStringList({"2", "102", "4"}));
    EXPECT_EQ(fieldAt(p.file->athletes[1].fields, 7), "");

    const std::tuple<const char*, const char*, ResultLayout> layouts[] = {
        {"100", "VELOCIDAD", ResultLayout::Track},
        {"Posta 4x400", "Posta", ResultLayout::Track},
        {"Bala", "LANZAMIENTO", ResultLayout::Throw},
        {"Largo", "SALTO VIENTO", ResultLayout::HorizontalJump},
        {"Decathlon-Largo", "SALTO VIENTO", ResultLayout::HorizontalJump},
        {"Garrocha", "SALTO", ResultLayout::VerticalJump},
        {"Heptathlon-Alto", "SALTO", ResultLayout::VerticalJump},
    };
    for (const auto& [name, type, layout] : layouts)
        EXPECT_EQ(resultLayout(name, type), layout) << name;
}

TEST(ResultFileParser, MalformedFilesNameTheLineAndTheReason)
{
    struct Case {
        QByteArray bytes;
        ResultLayout layout;
        int line;
        const char* reason;
    };
    const QByteArray head = "1,1,1,D,+1.2\r\n";
    const Case cases[] = {
        {"", ResultLayout::Track, 1, "el archivo no tiene encabezado"},
        {"\r\n1,101,3\r\n", ResultLayout::Track, 1, "el archivo no tiene encabezado"},
        {"1,1,1,D,+1.234\r\n", ResultLayout::Track, 1, "el campo 5 tiene mas de 5 caracteres"},
        {head + "1,101,3\r\n123456,102,4\r\n", ResultLayout::Track, 3,
         "el campo 1 tiene mas de 5 caracteres"},
        {head + "1,10234,3\r\n", ResultLayout::Track, 2, "el campo 2 tiene mas de 4 caracteres"},
        {head + "1,102,123\r\n", ResultLayout::Track, 2, "el campo 3 tiene mas de 2 caracteres"},
        {head + "1,102,1,,,,1234567890.123456\r\n", ResultLayout::Track, 2,
         "el campo 7 tiene mas de 15 caracteres"},
        {head + "1,10\x01"
                "2,1\r\n",
         ResultLayout::Track, 2, "el campo 2 tiene un caracter de control"},
        {head + "1,102,1,,,,7.45,12345678901\r\n", ResultLayout::Throw, 2,
         "el campo 8 tiene mas de 10 caracteres"},
        {head + "1,102,1,,,,7.45,7.45,+1.234\r\n", ResultLayout::HorizontalJump, 2,
         "el campo 9 tiene mas de 5 caracteres"},
        {"1,1,1,D,,,1.80,1.855\r\n", ResultLayout::VerticalJump, 1,
         "el campo 8 tiene mas de 4 caracteres"},
        {"1,1,1,D\r\n1,102,1,,,,1.80,XXXO\r\n", ResultLayout::VerticalJump, 2,
         "el campo 8 tiene mas de 3 caracteres"},
        {"1,1,1,D\r\n1,102,1,,,,1.80" + QByteArray(18, ',') + "XXXO\r\n",
         ResultLayout::VerticalJump, 2, "el campo 25 tiene mas de 3 caracteres"},
        // No header: the first athlete's first name where the wind should be.
        {"1,105,4,Perez,Juan,CLA,9.874\r\n2,102,3,Diaz,Bruno,CLB,10.52\r\n", ResultLayout::Track, 1,
         "el archivo no tiene encabezado"},
        {"1,110,,Vera,Jose,CLB,,7.20,+1.0\r\n", ResultLayout::HorizontalJump, 1,
         "el archivo no tiene encabezado"},
        // One bib on two lines: neither may overwrite the other.
        {head + "1,105,4,,,,10.10\r\n2,102,3,,,,10.20\r\n3, 105 ,5,,,,10.30\r\n",
         ResultLayout::Track, 4, "el dorsal 105 tambien esta en la linea 2"},
        {head + "1,102,,,,,7.45\r\r2,102,,,,,7.40\r", ResultLayout::Throw, 4,
         "el dorsal 102 tambien esta en la linea 2"},
    };
    for (const Case& c : cases) {
        const ParsedResultFile p = parseResultFile(c.bytes, c.layout);
        EXPECT_FALSE(p.file) << c.bytes.toStdString();
        EXPECT_EQ(p.malformed.number, c.line) << c.bytes.toStdString();
        EXPECT_EQ(shell::filled(p.malformed.reason, p.malformed.values), c.reason)
            << c.bytes.toStdString();
    }
    // Fields the layout does not read are not held to a column: a track file's field 8 and
    // its field 9 (a throw's attempt winds).
    EXPECT_TRUE(
        parseResultFile(head + "1,102,1,,,,10.52,ABCDEFGHIJKLMNOP\r\n", ResultLayout::Track).file);
    EXPECT_TRUE(
        parseResultFile(head + "1,102,1,,,,52.10,52.10,+12.345\r\n", ResultLayout::Throw).file);
    // Lines without a bib match no athlete and may repeat.
    EXPECT_TRUE(
        parseResultFile(head + "1,,1,,,,10.1\r\n2,,2,,,,10.2\r\n", ResultLayout::Track).file);
}

TEST(ResultFileParser, TheLargestRoadRaceIsReadAndOneLineMoreIsNot)
{
    using photofinish_fixture::roadRaceFile;
    // Blank lines, however many, are no athletes.
    const QByteArray blanks = QByteArray(100'000, '\n') + QByteArray(20'000, ' ') + "\r\n";
    const QByteArray largest = roadRaceFile(kMaxResultLines) + blanks;
    const ParsedResultFile whole = parseResultFile(largest, ResultLayout::Track);
    ASSERT_TRUE(whole.file);
    EXPECT_FALSE(whole.tooManyLines);
    ASSERT_EQ(whole.file->athletes.size(), size_t(kMaxResultLines));
    EXPECT_EQ(whole.file->athletes.back().number, kMaxResultLines + 1);
    EXPECT_EQ(trimmedField(whole.file->athletes.back().fields, 1), "50000");

    struct Case {
        QByteArray bytes;
        bool tooMany;
        int line;
        const char* reason;
        QStringList values;
    };
    const QByteArray past = "50001,ZZZZ,,Apellido,Nombre,Club,16:00:00.00\r\n";
    // The line after the header, the runners and the blank lines.
    const int next = 1 + kMaxResultLines + 100'001 + 1;
    const Case cases[] = {
        {largest + past, true, next, "el archivo tiene mas de %1 atletas", {"50000"}},
        // A line past the bound is refused for it before its own faults are looked at...
        {largest + "50001,ZZZZZ\r\n", true, next, "el archivo tiene mas de %1 atletas", {"50000"}},
        // ...and a line before it for its own.
        {roadRaceFile(10) + "123456,ZZZZ\r\n" + roadRaceFile(kMaxResultLines, {}),
         false,
         12,
         "el campo %1 tiene mas de %2 caracteres",
         {"1", "5"}},
    };
    for (const Case& c : cases) {
        const ParsedResultFile p = parseResultFile(c.bytes, ResultLayout::Track);
        EXPECT_FALSE(p.file) << c.line;
        EXPECT_EQ(p.tooManyLines, c.tooMany) << c.line;
        EXPECT_EQ(p.malformed.number, c.line);
        EXPECT_EQ(p.malformed.reason, c.reason);
        EXPECT_EQ(p.malformed.values, c.values);
    }
}

TEST(ResultFileParser, FieldsPastTheLastReadOneStayWholeInOne)
{
    const QString commas(100'000, u',');
    const QString twentyFive = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,"
                                              "20,21,22,23,24,25");
    const struct {
        QString line;
        int fields;
        QString last;
    } cases[] = {
        {"", 1, ""},
        {"1,101,3,,,,10.52", 7, "10.52"},
        {twentyFive, 25, "25"},
        {twentyFive + ",", 26, ""},
        {twentyFive + ",26,27,,29", 26, "26,27,,29"},
        {commas, 26, commas.sliced(25)},
    };
    for (const auto& c : cases) {
        const QStringList fields = lineFields(c.line);
        ASSERT_EQ(fields.size(), c.fields) << c.line.left(40).toStdString();
        EXPECT_EQ(fields.last(), c.last);
        EXPECT_EQ(fields.join(u','), c.line);
    }
    EXPECT_EQ(fieldAt(lineFields(twentyFive + ",XXO"), 25), "25");
}

TEST(ResultFileParser, EveryLineEndAndEveryWindReading)
{
    // CR LF, LF and CR alone, mixed in one file, each end a line; the header's wind is its
    // own field, not the rest of the file.
    const ParsedResultFile p =
        parseResultFile("1,1,1,D,+1.8\r1,101,3,,,,10.52\n2,102,4,,,,10.60\r\n\r3,103,5,,,,10.70\r",
                        ResultLayout::Track);
    ASSERT_TRUE(p.file);
    EXPECT_EQ(p.file->header, "1,1,1,D,+1.8");
    EXPECT_EQ(trimmedField(p.file->headerFields, 5), "+1.8");
    std::vector<std::pair<int, QString>> athletes;
    for (const ResultLine& line : p.file->athletes)
        athletes.emplace_back(line.number, line.fields.join(u','));
    EXPECT_EQ(athletes,
              (std::vector<std::pair<int, QString>>{
                  {2, "1,101,3,,,,10.52"}, {3, "2,102,4,,,,10.60"}, {5, "3,103,5,,,,10.70"}}));

    // Whatever a wind reading looks like, the first line stays the header; whether the
    // wind may be stored is the wind rule's concern.
    for (const char* wind :
         {"", " ", "+1.8", "-0.3", "0", "1.2", "+1,5", " -2 ", ".5", "NWI", "nwi"})
        EXPECT_TRUE(
            parseResultFile(QByteArray("1,1,1,D,") + wind + "\r\n1,101\r\n", ResultLayout::Track)
                .file)
            << wind;
    for (const char* name : {"Juan", "Ana Maria", "+", "1.2.3", "-", "1e3", "+1.8m/s"})
        EXPECT_EQ(parseResultFile(QByteArray("1,101,3,Paz,") + name + ",CLA,10.52\r\n",
                                  ResultLayout::Track)
                      .malformed.reason,
                  "el archivo no tiene encabezado")
            << name;
}

TEST(TrackMarks, ColonsLeadingZeroAndFourHundredMetres)
{
    struct Case {
        const char* event;
        const char* format;
        const char* field;
        const char* mark;
    };
    const Case cases[] = {
        {"10000", "99.99.99", "10:02.45", "10.02.45"},
        {"100", "99.99", "9.87", "09.87"},
        {"100", "99.99", "10.52", "10.52"},
        {"800", "9.99.99", "1:58.32", "1.58.32"},
        {"400", "9.99.99", "01.02.45", "62.45"},
        {"400", "9.99.99", "01:12.345", "72.345"},
        {"400", "9.99.99", "02.05.30", "125.30"},
        {"400", "9.99.99", "03.00.10", "180.10"},
        {"400", "9.99.99", "47.23", "0.47.23"},
        {"400", "9.99.99", "00.47.23", "00.47.23"},
        {"400", "9.99.99", "1.02.345", "1.02.345"},
        {"Decathlon-400", "9.99.99", "01.02.45", "62.45"},
        {"400 C/V", "9.99.99", "52.30", "0.52.30"},
        {"Posta 4x400", "9.99.99", "03.10.25", "03.10.25"},
        // A track time past the hour in the format's groups, its hours in the minutes.
        {"10000", "99.99.99", "1:01:05.12", "61.05.12"},
        {"10000", "99.99.99", "1:00:30", "60.30.00"},
        {"10000", "99.99.9", "1:01:05.1", "61.05.1"},
        {"10000", "99.99.99", "61:05.13", "61.05.13"},
        {"10000", "99.99.99", "1:61:05.12", "01.61.05.12"}, // no time: the rules as before
        {"3000 C/Obst", "99.99.99", "1:00:02.5", "60.02.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trackMark(c.field, {c.event, "VELOCIDAD", c.format}), c.mark)
            << c.event << " " << c.field;
}

// The road races, long road distances, walks and cross-country: each time of the file in
// the groups of the event's format, so that the event reads it as that time.
TEST(TrackMarks, CourseTimesInTheGroupsOfTheirFormat)
{
    struct Case {
        const char* event;
        const char* type;
        const char* format;
        const char* field;
        const char* mark;
        double seconds; // as the event reads the mark once normalised
    };
    const Case cases[] = {
        // Minutes and seconds; the fraction one group more; past the hour in minutes.
        {"5 kms Marathon", "Marathon", "99.99", "15:10.12", "15.10.12", 910.12},
        {"5 kms Marathon", "Marathon", "99.99", "15:35", "15.35", 935},
        {"5 kms Marathon", "Marathon", "99.99", "9:58.4", "09.58.4", 598.4},
        {"10 kms Marathon", "Marathon", "99.99", "1:05:30.12", "65.30.12", 3930.12},
        {"10 kms Marathon", "Marathon", "99.9", "1:05:30", "65.30", 3930},
        {"Carrera Montaña 12 km", "Marathon", "99.99", "1:15:02.5", "75.02.5", 4502.5},
        // Hours, minutes and seconds.
        {"42 kms Marathon", "Marathon", "9.99.99", "2:10:30.456", "2.10.30.456", 7830.46},
        {"Marathon", "Marathon", "9.99.99", "2:10:30", "2.10.30", 7830},
        {"Media Marathon", "Marathon", "9.99.99", "58:30.12", "0.58.30.12", 3510.12},
        {"21 kms Marathon", "Marathon", "9.99.99", "58:30", "0.58.30", 3510},
        // Road runs and road races, hours of two digits.
        {"Ruta 21K", "VELOCIDAD", "99.99.99", "1:05:30.12", "01.05.30.12", 3930.12},
        {"Ruta 42K", "VELOCIDAD", "99.99.99", "2:10:30.456", "02.10.30.456", 7830.46},
        {"Ruta 21K", "VELOCIDAD", "99.99.99", "58:30", "00.58.30", 3510},
        {"Ruta 10K", "VELOCIDAD", "99.99.9", "31:05", "00.31.05", 1865},
        {"Pruebas Calle 15 Km", "Prueba Calle", "99.99.99", "48:02.3", "00.48.02.3", 2882.3},
        {"Long trail", "VELOCIDAD", "9.99.99", "3:10:30.4", "3.10.30.4", 11430.4},
        // Walks keep their fraction: hours into minutes where no group holds them, zeros
        // for a whole second.
        {"Marcha 20 Km", "Marcha", "9.99.99.99", "1:25:30", "1.25.30.00", 5130},
        {"Marcha 20 Km", "Marcha", "9.99.99.99", "58:30.12", "0.58.30.12", 3510.12},
        {"Marcha 15 Km", "Marcha", "99.99.99", "1:05:30.12", "65.30.12", 3930.12},
        {"Marcha 15 Km", "Marcha", "99.99.9", "58:30", "58.30.0", 3510},
        // Cross-country: minutes and seconds over 2 km, hours too over the others.
        {"Campo a Traves 2 Km", "Campo a Traves", "9.99", "6:45.12", "6.45.12", 405.12},
        {"Campo a Traves 2 Km", "Campo a Traves", "9.99", "10:30", "10.30", 630},
        {"Campo a Traves 8 Km", "Campo a Traves", "99.99.99", "25:12.345", "00.25.12.345", 1512.35},
        // What is no time of the program is read by the track rules.
        {"5 kms Marathon", "Marathon", "99.99", "15.10.12", "15.10.12", 910.12},
        {"Marathon", "Marathon", "9.99.99", "2:75:30", "2.75.30", -1},
        {"5 kms Marathon", "Marathon", "99.99", "DNF", "DNF", -1},
        {"5 kms Marathon", "Marathon", "99.99", "", "", -1},
    };
    for (const Case& c : cases) {
        const ImportEvent event{c.event, c.type, c.format};
        const QString mark = trackMark(c.field, event);
        EXPECT_EQ(mark, c.mark) << c.event << " " << c.field;
        const std::optional<double> read =
            platform::eventMarkValue(normalisedMark(mark, c.format, c.event), c.event,
                                     QString(c.format))
                .value;
        ASSERT_EQ(read.has_value(), c.seconds >= 0) << c.event << " " << c.field;
        if (read) {
            EXPECT_NEAR(*read, c.seconds, 1e-9) << c.event << " " << c.field;
        }
    }
    // Hour races are distances; a 10000 m keeps the track rules.
    EXPECT_FALSE(courseTimes({"Marcha 1 Hora", "Marcha", "99.999"}));
    EXPECT_FALSE(courseTimes({"10000", "VELOCIDAD", "99.99.99"}));
    EXPECT_EQ(trackMark("16:345", {"Marcha 1 Hora", "Marcha", "99.999"}), "16.345");
}

TEST(AthleteLines, PlaceBibLaneAndMark)
{
    const ImportEvent sprint{"100", "VELOCIDAD", "99.99"};
    const LineValues v = line(" 1 , 101 , 3 ,Paz,Ana,CLA, 9.87 ", sprint);
    EXPECT_EQ(QStringList({v.bib, v.place, v.lane, v.mark}),
              QStringList({"101", "01", "3", "09.87"}));
    EXPECT_FALSE(v.attempts);
    EXPECT_FALSE(v.remark);
    EXPECT_EQ(line("12,102,4", sprint).place, "12");
    EXPECT_FALSE(line("12,102,4", sprint).placeCode);
    // The codes the status buttons write, in any case, are named as such; the import
    // decides where they go.
    for (const char* code : {"DNS", "DQ", "dnf", "Fp", "R", "r"}) {
        const LineValues v = line(QByteArray(code).append(",104,5,,,,11.20").constData(), sprint);
        EXPECT_EQ(v.place, code);
        EXPECT_EQ(v.placeCode, QString(code).toUpper());
        EXPECT_EQ(v.mark, "11.20");
    }
    for (const char* place : {"Q", "NM", "1", "DQ1"})
        EXPECT_FALSE(line(QByteArray(place).append(",104").constData(), sprint).placeCode) << place;
}

// One place width a tournament, as "Orden y puesto" writes places: two digits, three in a
// road-race tournament ("[Marathon]"), for a track line, a field line's own place and the
// place of a field athlete without a mark alike.
TEST(AthleteLines, PlacesTakeTheTournamentsWidth)
{
    const struct {
        const char* field;
        const char* ordinary;
        const char* roadRace;
    } places[] = {
        {"1", "01", "001"},  {" 9 ", "09", "009"},  {"12", "12", "012"},   {"99", "99", "099"},
        {"01", "01", "001"}, {"100", "100", "100"}, {"001", "001", "001"}, {"1000", "1000", "1000"},
        {"", "", ""},        {"X", "0X", "0X"},     {"1=", "1=", "1="},    {"Q", "0Q", "0Q"},
    };
    for (const auto& p : places) {
        EXPECT_EQ(filePlace(QString(p.field).trimmed(), false), p.ordinary) << p.field;
        EXPECT_EQ(filePlace(QString(p.field).trimmed(), true), p.roadRace) << p.field;
        const QByteArray text = QByteArray(p.field) + ",101,3,,,,10.10";
        for (const bool roadRace : {false, true}) {
            const ImportEvent sprint{"100", "VELOCIDAD", "99.99", roadRace};
            EXPECT_EQ(line(text.constData(), sprint).place, roadRace ? p.roadRace : p.ordinary)
                << p.field;
        }
    }
    const char* const noMark[] = {"9,301,1,,,,,DNS", "7,109,1,,,,,F,,F,,F,,F,,F,,F,"};
    for (const bool roadRace : {false, true}) {
        const ImportEvent discus{"Disco", "LANZAMIENTO", "99.99", roadRace};
        const ImportEvent longJump{"Largo", "SALTO VIENTO", "99.99", roadRace};
        const ImportEvent highJump{"Alto", "SALTO", "9.99", roadRace};
        const QString nines = roadRace ? "999" : "99";
        EXPECT_EQ(line(noMark[0], discus).place, nines);
        EXPECT_EQ(line(noMark[1], longJump).place, nines);
        EXPECT_EQ(line("5,120,1,,,,1.70,DNS,O", highJump).place, nines);
        EXPECT_EQ(line("3,109,1,,,,,7.20,+1.0", longJump).place, roadRace ? "003" : "03");
    }
}

TEST(AthleteLines, ThrowsAndHorizontalJumps)
{
    using Six = QStringList;
    struct Case {
        const ImportEvent* event;
        const char* text;
        const char* place;
        const char* mark;
        const char* wind; // "-": the event keeps none
        const char* remark;
        Six attempts; // stored attempts, then the best of the first three
        Six winds;    // stored winds, then the wind of the best of the first three
    };
    const Six none{"", "", "", "", "", "", ""};
    const Case cases[] = {
        {&kLongJump,
         "3,109,1,,,,,7.20,+1.0,F,+0.5,7.45,-0.3,,,,,,",
         "03",
         "07.45",
         "-0.3",
         "",
         {"7.20", "X", "7.45", "", "", "", "7.45"},
         {"+1.0", "", "-0.3", "", "", "", "-0.3"}},
        // Equal distances keep the earlier attempt and its wind.
        {&kLongJump,
         "1,109,1,,,,,7.45,+1.0,7.20,+0.5,7.30,0.0,7.10,-1.0,7.45,+2.0,7.00,0.1",
         "01",
         "07.45",
         "+1.0",
         "",
         {"7.45", "7.20", "7.30", "7.10", "7.45", "7.00", "7.45"},
         {"+1.0", "+0.5", "0.0", "-1.0", "+2.0", "0.1", "+1.0"}},
        {&kLongJump,
         "2,109,1,,,,,F,+1.0,6.90,+0.2",
         "02",
         "06.90",
         "+0.2",
         "",
         {"X", "6.90", "", "", "", "", "6.90"},
         {"", "+0.2", "", "", "", "", "+0.2"}},
        {&kLongJump, "7,109,1,,,,,F,,F,,F,,F,,F,,F,", "99", "", "", "NM", none, none},
        // Three fouls and nothing more: no remark, the file's place.
        {&kLongJump,
         "8,109,1,,,,,F,,F,,F,",
         "08",
         "",
         "",
         "",
         {"X", "X", "X", "", "", "", "X"},
         none},
        // A jump's did-not-start is "DNS" exactly: "dns" is kept as its mark.
        {&kLongJump,
         "8,109,1,,,,,dns",
         "08",
         "dns",
         "",
         "",
         {"dns", "", "", "", "", "", "DNS"},
         none},
        {&kLongJump, "8,109,1,,,,,DNS,+1.0", "99", "", "+1.0", "DNS", none, none},
        {&kDiscus, "9,301,1,,,,,dns", "99", "", "-", "DNS", none, none},
        // A retirement gives way to the empty attempts that follow it ...
        {&kDiscus,
         "4,301,1,,,,,R,,,,,,,,,,",
         "04",
         "",
         "-",
         "",
         {"R", "", "", "", "", "", ""},
         none},
        // ... but is the mark of a line that ends after it.
        {&kDiscus, "4,301,1,,,,,r", "04", "", "-", "R", {"R", "", "", "", "", "", "R"}, none},
        // A throw keeps no winds; only the shot put pads a four-character mark.
        {&kDiscus,
         "1,301,1,,,,,52.10,+1,F,,50.00",
         "01",
         "52.10",
         "-",
         "",
         {"52.10", "X", "50.00", "", "", "", "52.10"},
         none},
        {&kDiscus,
         "1,301,1,,,,,9.85",
         "01",
         "9.85",
         "-",
         "",
         {"9.85", "", "", "", "", "", "9.85"},
         none},
        {&kShotPut,
         "1,301,1,,,,,9.85",
         "01",
         "09.85",
         "-",
         "",
         {"9.85", "", "", "", "", "", "9.85"},
         none},
        {&kShotPut,
         "1,301,1,,,,,9.85,,10.20",
         "01",
         "10.20",
         "-",
         "",
         {"9.85", "10.20", "", "", "", "", "10.20"},
         none},
    };
    for (const Case& c : cases) {
        const LineValues v = line(c.text, *c.event);
        EXPECT_EQ(v.place, c.place) << c.text;
        EXPECT_EQ(v.mark, c.mark) << c.text;
        EXPECT_EQ(v.wind.value_or("-"), c.wind) << c.text;
        EXPECT_EQ(v.remark.value_or("<none>"), c.remark) << c.text;
        ASSERT_TRUE(v.attempts) << c.text;
        Six attempts(v.attempts->attempts.begin(), v.attempts->attempts.end());
        Six winds(v.attempts->winds.begin(), v.attempts->winds.end());
        EXPECT_EQ(attempts << v.attempts->bestOfThree, c.attempts) << c.text;
        EXPECT_EQ(winds << v.attempts->bestOfThreeWind, c.winds) << c.text;
    }
    // An attempt of more digits than a double holds is no distance, as for every reader of
    // marks: it beats no real attempt, the first or a later one.
    for (const QString& at : {"7.20,+1.0,%1,+0.5,7.45,-0.3", "%1,+0.5,7.20,+1.0,7.45,-0.3"}) {
        const QString text = "3,109,1,,,,," + at.arg(QString(400, u'7'));
        const LineValues v = line(text.toUtf8().constData(), kLongJump);
        EXPECT_EQ(v.mark, "07.45") << at.toStdString();
        EXPECT_EQ(v.wind.value_or("-"), "-0.3") << at.toStdString();
    }
}

TEST(AthleteLines, VerticalJumpTriesAndHeights)
{
    std::array<QString, kBarHeights> heights;
    for (int n = 0; n < kBarHeights; ++n)
        heights[n] = QString::number(1.50 + 0.05 * n, 'f', 2);
    const auto tries = [](const LineValues& v) {
        QStringList all;
        for (const auto& t : v.tries)
            all << t[0] + t[1] + t[2];
        return all;
    };
    LineValues v = line("3,120,1,,,,,O,XO,XXO,XXX", kHighJump, heights);
    EXPECT_EQ(v.mark, "1.60");
    EXPECT_EQ(v.place, "03");
    EXPECT_FALSE(v.remark);
    EXPECT_EQ(tries(v), QStringList({"O", "XO", "XXO", "XXX", "", "", "", "", "", "", "", "", "",
                                     "", "", "", "", ""}));
    // Every height the file gives counts, the 17th and 18th included; a small "o" does not.
    v = line("1,120,1,,,,,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,XO,o", kHighJump, heights);
    EXPECT_EQ(v.mark, "2.30");
    EXPECT_EQ(tries(v).mid(15), QStringList({"-", "XO", "o"}));
    // Tries are taken as they stand, blanks included.
    v = line("1,120,1,,,,, XO", kHighJump, heights);
    EXPECT_EQ(v.tries[0], (std::array<QString, 3>{" ", "X", "O"}));
    EXPECT_EQ(v.mark, "1.50");
    // Did not start: the remark, place 99, empty tries at the first height only.
    v = line("5,120,1,,,,1.70,DNS,O", kHighJump, heights);
    EXPECT_EQ(QStringList({v.place, v.mark, v.remark.value_or("<none>")}),
              QStringList({"99", "", "DNS"}));
    EXPECT_EQ(tries(v), QStringList{""});
    // No height given: a cleared height gives an empty mark.
    EXPECT_EQ(line("1,120,1,,,,,O", kHighJump, {}).mark, "");
}

TEST(MarkNormalisation, HundredthsRoundedUpWithCarry)
{
    struct Case {
        const char* event;
        const char* format;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"100", "99.99", "10.123", "10.13"},
        {"100", "99.99", "10.120", "10.12"},
        {"100", "99.99", "10.005", "10.01"},
        {"100", "99.99", "10.1234", "10.13"},
        {"100", "99.99", "10.1200", "10.12"},
        {"100", "99.99", "10.1201", "10.13"},
        {"100", "99.99", "10.0010", "10.01"},
        {"100", "99.99", "10.12", "10.12"},
        {"100", "99.99", "99.99", "99.99"},
        {"800", "9.99.99", "1.59.123", "1.59.13"},
        {"400", "9.99.99", "1.02.345", "62.35"},
        {"Decathlon-400", "9.99.99", "2.05.100", "125.10"},
        {"400 C/V", "9.99.99", "1.05.001", "65.01"},
        {"Posta 4x400", "9.99.99", "3.10.251", "3.10.26"},
        // Rounding carries into the seconds and the minutes.
        {"100", "99.99", "10.995", "11.00"},
        {"100", "99.99", "9.9951", "10.00"},
        {"800", "9.99.99", "1.59.999", "2.00.00"},
        {"10000", "99.99.99", "29.59.9991", "30.00.00"},
        {"400", "9.99.99", "1.59.995", "120.00"},
        {"100", "99.99", "99999999999.999", "100000000000.00"}, // beyond an int
        {"100", "99.99", "99999999999999999999.999", "99999999999999999999.999"},
        // A whole-second time: only a fraction beyond its seconds is cut, with its carry.
        {"5 kms Marathon", "99.99", "15.10.123", "15.10.13"},
        {"Marathon", "9.99.99", "2.10.59.995", "2.11.00.00"},
        {"Marathon", "9.99.99", "2.10.305", "2.10.305"},
        {"5 kms Marathon", "99.9", "15.305", "15.305"},
        // Shapes the rules do not know stay as they are.
        {"100", "99.99", "9.87", "9.87"},
        {"100", "9.99.99", "10.1", "10.1"},
        {"100", "99.99", "DNF", "DNF"},
        {"100", "99.99", "10.12345", "10.12345"},
        {"100", "99.99", "1O.123", "1O.123"},
        {"100", "99.99", "", ""},
        {"100", "99.99", "   ", "   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalisedMark(c.before, c.format, c.event), c.after)
            << c.event << " " << c.before;
}

// The header's heat wind is stored only when the wind box would take it.
TEST(WindRule, HeaderWindFollowsTheWindBoxRule)
{
    for (const char* accepted : {"+1.2", "-0.4", "0"})
        EXPECT_TRUE(results::windAccepted(accepted)) << accepted;
    for (const char* refused : {"1.2", " ", "0.0", " +1.2", "+", "-x"})
        EXPECT_FALSE(results::windAccepted(refused)) << refused;
}
