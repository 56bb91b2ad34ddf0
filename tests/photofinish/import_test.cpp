// Result files read into a heat of the database: one fixture file per scenario (track heat
// with wind, did-not-start and disqualified, a 400 m over a minute, long jump with fouls and
// winds, high jump with heights and tries, a throw), a sub-event of a combined event scored
// afresh, and a failure in the middle that leaves everything as it was.
#include "PhotoFinishFixture.h"

#include "photofinish/ResultFile.h"
#include "photofinish/ResultImport.h"
#include "platform/db/Database.h"
#include "results/OrderAndPlace.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace photofinish;
using namespace photofinish_fixture;

namespace {

const QString kFourHundred = "T-Mayores-M-400-Electronico-Final_A";
const QString kHighJump = "T-Mayores-M-Alto-Final_A";

class ImportTest : public PhotoFinishTest {
protected:
    void SetUp() override
    {
        PhotoFinishTest::SetUp();
        fillSmallTournament();
        event("velocidad_medio_fondo_fondo", kFourHundred, "400");
        for (const auto& [id, bib, lane] :
             {std::tuple{"A21", "201", 1}, {"A22", "202", 2}, {"A23", "203", 3}})
            entry("velocidad_medio_fondo_fondo_tor_atl", kFourHundred, id, bib,
                  {"CLA", "ASA", "FPA", "ARG"}, nullptr, nullptr, lane);
        event("salto", kHighJump, "Alto");
        // Bar heights and tries of an earlier reading, to see what the import replaces.
        QStringList heights;
        for (int n = 1; n <= 18; ++n)
            heights << QString("Alt_%1 = '9.99'").arg(n);
        exec("UPDATE salto SET " + heights.join(", ") + " WHERE id_pru = ?", {kHighJump});
        for (const auto& [id, bib] : {std::pair{"A24", "131"}, {"A25", "132"}}) {
            entry("salto_tor_atl", kHighJump, id, bib, {"CLA", "ASA", "FPA", "ARG"});
            exec("UPDATE salto_tor_atl SET Alt_2_1 = 'Z', Alt_2_2 = 'Z', Alt_2_3 = 'Z', "
                 "Alt_18_1 = 'Z', Alt_18_2 = 'Z', Alt_18_3 = 'Z' WHERE numero = ?",
                 {bib});
        }
    }

    static ImportHeat heat(const QString& type, const QString& name, const QString& key,
                           const QString& format, const QString& sex = "M",
                           const QString& timing = {})
    {
        return {{type, name, key, kTor, "10/03/2026", false, "Mayores", sex, timing},
                format,
                "Copa Lynx",
                false};
    }

    bool import(const QString& file, const ImportHeat& h, ImportOutcome* outcome = nullptr,
                QString* error = nullptr)
    {
        const ParsedResultFile parsed =
            parseResultFile(fixtureFile("results/" + file),
                            resultLayout(h.selection.eventName, h.selection.eventType));
        EXPECT_TRUE(parsed.file) << parsed.malformed.reason.toStdString();
        return parsed.file && importResultFile(*parsed.file, h, outcome, error);
    }

    // `columns` of the entry rows of `key`, one text per row in bib order; Null as "~".
    static QStringList rows(const QString& table, const QString& key, const QString& columns)
    {
        QSqlQuery q(platform::Database::connection());
        q.prepare(QString("SELECT numero, %1 FROM %2 WHERE id_pru = ? ORDER BY numero")
                      .arg(columns, table));
        q.addBindValue(key);
        EXPECT_TRUE(q.exec());
        QStringList all;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.value(i).isNull() ? "~" : q.value(i).toString());
            all << values.join('|');
        }
        return all;
    }
    // A track result file read into the heat, then "Orden y puesto": every mark placed.
    static void importAndPlace(const QByteArray& file, const ImportHeat& h)
    {
        SCOPED_TRACE(h.selection.eventName.toStdString());
        const ParsedResultFile parsed = parseResultFile(file, ResultLayout::Track);
        ASSERT_TRUE(parsed.file);
        QString error;
        ASSERT_TRUE(importResultFile(*parsed.file, h, nullptr, &error)) << error.toStdString();
        const results::PlacingOutcome placed = results::placeHeat(h.selection);
        ASSERT_EQ(placed.result, results::PlacingOutcome::Result::Placed)
            << placed.error.toStdString();
        EXPECT_TRUE(placed.unreadable.isEmpty());
    }
    static QString tries(const QString& bib, int height)
    {
        const QString first = height == 8 ? "Atl_8_1" : QString("Alt_%1_1").arg(height);
        return rows("salto_tor_atl", kHighJump,
                    QString("%1 || Alt_%2_2 || Alt_%2_3").arg(first).arg(height))
            .filter(bib + "|")
            .value(0)
            .mid(bib.size() + 1);
    }
};

} // namespace

TEST_F(ImportTest, TrackHeatWithWindDidNotStartAndDisqualified)
{
    ImportOutcome out;
    QString error;
    ASSERT_TRUE(import("track_heat.lif",
                       heat("VELOCIDAD", "100", kSprint + "Serie_1", "99.99", "M", "Electronico"),
                       &out, &error))
        << error.toStdString();
    // The codes of the place field go to the remark, as the status buttons write them: the
    // rows are placed as without a mark.
    EXPECT_EQ(rows("velocidad_medio_fondo_fondo_tor_atl", kSprint + "Serie_1",
                   "puesto, marca, Andanivel, observacion"),
              QStringList({"101|99||5|DNS", "102|99|10.53|3|DQ", "105|01|09.88|4|~"}));
    EXPECT_EQ(out.matchedLines, 3);
    EXPECT_EQ(out.lastBib, "999");
    EXPECT_EQ(out.heatWind, "+1.8");
    EXPECT_TRUE(out.windStored);
    EXPECT_EQ(platform::scalar("SELECT viento FROM velocidad_medio_fondo_fondo WHERE id_pru = ?",
                               {kSprint + "Serie_1"})
                  ->toString(),
              "+1.8");
    // The other heats keep their rows.
    EXPECT_EQ(rows("velocidad_medio_fondo_fondo_tor_atl", kSprint + "Final_A", "puesto, marca"),
              QStringList({"101|02|10.52", "106|01|10.31"}));
}

TEST_F(ImportTest, FourHundredMetresOverAMinuteInSeconds)
{
    ASSERT_TRUE(import("400m.lif", heat("VELOCIDAD", "400", kFourHundred, "9.99.99")));
    EXPECT_EQ(rows("velocidad_medio_fondo_fondo_tor_atl", kFourHundred, "puesto, marca"),
              QStringList({"201|01|0.47.23", "202|02|62.46", "203|03|65.13"}));
    // No wind in the header: the event row keeps none.
    EXPECT_TRUE(platform::scalar("SELECT viento FROM velocidad_medio_fondo_fondo WHERE id_pru = ?",
                                 {kFourHundred})
                    ->isNull());
}

// A file's time is no typing: a 400 m time with a short field between two points, which the
// results grid refuses typed, is stored as the file gives it, as it always was.
TEST_F(ImportTest, AFileTimeWithAShortFieldBetweenTwoPointsIsStoredAsItComes)
{
    const QByteArray file = "1,1,1,400 Ele Final_A May M,\r\n1,201,1,,,,4:8.90\r\n";
    const ParsedResultFile parsed = parseResultFile(file, ResultLayout::Track);
    ASSERT_TRUE(parsed.file);
    QString error;
    ASSERT_TRUE(importResultFile(*parsed.file, heat("VELOCIDAD", "400", kFourHundred, "9.99.99"),
                                 nullptr, &error))
        << error.toStdString();
    EXPECT_EQ(rows("velocidad_medio_fondo_fondo_tor_atl", kFourHundred, "puesto, marca").value(0),
              "201|01|4.8.90");
}

// Road races, a marathon, a road run and the short cross-country each read one file that
// mixes whole-second and fractional times under and over the hour, and a runner who did
// not finish: every time is stored in the event's groups and "Orden y puesto" places them
// on one scale. A road-race tournament's marathon grid keeps the code in the place, whose
// remark holds the runner's class; the others take it into the remark.
TEST_F(ImportTest, CourseTimesOfEveryFormatArePlacedOnOneScale)
{
    const QByteArray file = "1,1,1,RUTA,\r\n1,501,,,,,58:30\r\n2,502,,,,,58:29.87\r\n"
                            "3,503,,,,,1:02:10.456\r\n4,504,,,,,1:02:11\r\nDNF,505,,,,,\r\n";
    const struct {
        const char* table;
        const char* type;
        const char* event;
        const char* format;
        bool roadRace;
        QStringList rows; // bib, place, mark, remark once placed
    } cases[] = {
        {"marathon",
         "Marathon",
         "5 kms Marathon",
         "99.99",
         true,
         {"501|002|58.30|General", "502|001|58.29.87|General", "503|003|62.10.46|General",
          "504|004|62.11|General", "505|DNF||General"}},
        {"marathon",
         "Marathon",
         "42 kms Marathon",
         "9.99.99",
         true,
         {"501|002|0.58.30|General", "502|001|0.58.29.87|General", "503|003|1.02.10.46|General",
          "504|004|1.02.11|General", "505|DNF||General"}},
        {"velocidad_medio_fondo_fondo",
         "VELOCIDAD",
         "Ruta 21K",
         "99.99.99",
         false,
         {"501|02|00.58.30|~", "502|01|00.58.29.87|~", "503|03|01.02.10.46|~", "504|04|01.02.11|~",
          "505|99||DNF"}},
        {"Campo_a_Traves",
         "Campo a Traves",
         "Campo a Traves 2 Km",
         "9.99",
         false,
         {"501|02|58.30|~", "502|01|58.29.87|~", "503|03|62.10.46|~", "504|04|62.11|~",
          "505|99||DNF"}},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.event);
        const QString key = c.roadRace ? "T-M-General-M-" + name + "-Electronico-Final_A"
                                       : "T-Mayores-M-" + name + "-Electronico-Final_A";
        const QString entries = QString(c.table) + "_tor_atl";
        event(c.table, key, name, {"Electronico"}, "crono");
        for (int i = 1; i <= 5; ++i) {
            entry(entries, key, QString("A%1").arg(i), QString::number(500 + i),
                  {"CLA", "ASA", "FPA", "ARG"});
            if (c.roadRace)
                exec("UPDATE marathon_tor_atl SET observacion = 'General' WHERE id_pru = ?", {key});
        }
        ImportHeat h = heat(c.type, name, key, c.format, "M", "Electronico");
        h.selection.roadRaceTournament = c.roadRace;
        h.selection.category = c.roadRace ? "M-General" : "Mayores";
        ASSERT_NO_FATAL_FAILURE(importAndPlace(file, h));
        EXPECT_EQ(rows(entries, key, "puesto, marca, observacion"), c.rows) << c.event;
    }
}

// A 10,000 m and a 15 km walk read the same file of times under and past the hour: each is
// stored in the event's groups, its hours in the minutes, and placed by value.
TEST_F(ImportTest, TrackAndWalkTimesPastTheHourArePlacedByValue)
{
    const QByteArray file = "1,1,1,FONDO,\r\n1,601,,,,,1:01:05.12\r\n2,602,,,,,1:05:30.12\r\n"
                            "3,603,,,,,61:05.13\r\n4,604,,,,,59:59.99\r\n5,605,,,,,1:00:30\r\n"
                            "DNF,606,,,,,\r\n";
    const struct {
        const char* table;
        const char* type;
        const char* event;
    } cases[] = {{"velocidad_medio_fondo_fondo", "VELOCIDAD", "10000"},
                 {"marcha", "Marcha", "Marcha 15 Km"}};
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.event);
        const QString key = "T-Mayores-M-" + name + "-Electronico-Final_A";
        const QString entries = QString(c.table) + "_tor_atl";
        event(c.table, key, name, {"Electronico"}, "crono");
        for (int i = 1; i <= 6; ++i)
            entry(entries, key, QString("A%1").arg(i), QString::number(600 + i),
                  {"CLA", "ASA", "FPA", "ARG"});
        const ImportHeat h = heat(c.type, name, key, "99.99.99", "M", "Electronico");
        ASSERT_NO_FATAL_FAILURE(importAndPlace(file, h));
        EXPECT_EQ(rows(entries, key, "puesto, marca, observacion"),
                  (QStringList{"601|03|61.05.12|~", "602|05|65.30.12|~", "603|04|61.05.13|~",
                               "604|01|59.59.99|~", "605|02|60.30.00|~", "606|99||DNF"}))
            << c.event;
    }
}

TEST_F(ImportTest, LongJumpWithFoulsAndWinds)
{
    ASSERT_TRUE(import("long_jump.lff", heat("SALTO VIENTO", "Largo", kLongJump, "99.99")));
    EXPECT_EQ(rows("salto_tor_atl", kLongJump,
                   "puesto, marca, viento, observacion, pri, seg, ter, cla, cua, qui, sex, "
                   "vie_pri, vie_seg, vie_ter, vie_Cla, vie_cua, vie_qui, vie_sex"),
              QStringList({"109|99|||NM||||||||||||||",
                           "110|01|07.45|-0.3||7.20|X|7.45|7.45||||+1.0||-0.3|-0.3|||"}));
}

TEST_F(ImportTest, HighJumpWithHeightsAndTries)
{
    ASSERT_TRUE(import("high_jump.lff", heat("SALTO", "Alto", kHighJump, "9.99")));
    EXPECT_EQ(rows("salto_tor_atl", kHighJump, "puesto, marca, observacion"),
              QStringList({"131|01|2.30|~", "132|99||DNS"}));
    // Every height the file gives, the first try at height 8 in its own column; the 18th
    // height is missing from this header and is stored empty.
    QStringList heights;
    for (int n = 1; n <= 18; ++n)
        heights << platform::scalar(QString("SELECT Alt_%1 FROM salto WHERE id_pru = ?").arg(n),
                                    {kHighJump})
                       ->toString();
    EXPECT_EQ(heights,
              QStringList({"1.50", "1.55", "1.60", "1.65", "1.70", "1.75", "1.80", "1.85", "1.90",
                           "1.95", "2.00", "2.05", "2.10", "2.15", "2.20", "2.25", "2.30", ""}));
    QStringList jumper;
    for (int n = 1; n <= 18; ++n)
        jumper << tries("131", n);
    EXPECT_EQ(jumper, QStringList({"O", "-", "-", "-", "-", "-", "-", "XO", "-", "-", "-", "-", "-",
                                   "-", "-", "-", "XXO", "XXX"}));
    // Did not start: empty tries at the first height, the later heights as they were.
    EXPECT_EQ(tries("132", 1), "");
    EXPECT_EQ(tries("132", 2), "ZZZ");
    EXPECT_EQ(tries("132", 18), "ZZZ");
}

TEST_F(ImportTest, ThrowWithFoulsAndARetirement)
{
    ASSERT_TRUE(import("throw.lff", heat("LANZAMIENTO", "Bala", kShotPut, "99.99", "F")));
    EXPECT_EQ(
        rows("lanzamiento_tor_atl", kShotPut,
             "puesto, marca, observacion, pri, seg, ter, cla, cua, qui, sex"),
        QStringList({"301|02|14.10||14.10|R||14.10|||", "302|01|15.35||15.20|X|15.35|15.35|||",
                     "303|03|09.85||9.85|X|X|9.85|||"}));
}

TEST_F(ImportTest, SubEventOfACombinedEventIsScoredAfresh)
{
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puntos = '500' WHERE id_pru = ?",
         {kSub100});
    const ParsedResultFile parsed = parseResultFile(
        "1,1,1,DECATHLON-100 Ele Final_A May M,+0.4\r\n1,120,2,,,,10.50\r\n", ResultLayout::Track);
    ASSERT_TRUE(parsed.file);
    ASSERT_TRUE(importResultFile(*parsed.file, heat("VELOCIDAD", "Decathlon-100", kSub100, "99.99"),
                                 nullptr));
    // The men's 100 m of the decathlon, hand-timed as its row keeps it (0.24 s added):
    // 25.4347 x (18 - 10.74)^1.81 points.
    EXPECT_EQ(rows("velocidad_medio_fondo_fondo_tor_atl", kSub100, "marca, puntos"),
              QStringList{"120|10.50|919"});
}

TEST_F(ImportTest, FourHundredOfACombinedEventIsScoredInEveryShapeTheImportStores)
{
    // Thousandths, minutes, a time that rounds up to the minute, two decimals (which the
    // import writes with its minute), a did-not-finish, a zero time and the fastest time
    // of a runner disqualified after the line, which scores nothing.
    const QByteArray file = "1,1,1,DECATHLON-400 Ele Final_A May M,\r\n"
                            "1,401,1,,,,48.423\r\n2,402,2,,,,1:02.456\r\n3,403,3,,,,59.995\r\n"
                            "4,404,4,,,,48.42\r\nDNF,405,5,,,,\r\nDQ,406,6,,,,0.00.00\r\n"
                            "dq,407,7,,,,46.99\r\n";
    const struct {
        const char* sex;
        const char* timing;
        const char* format;
        QStringList rows; // bib, stored mark and points
    } cases[] = {
        {"M",
         "Electronico",
         "9.99.99",
         {"401|48.43|888", "402|62.46|333", "403|60.00|413", "404|0.48.42|889", "405|| ",
          "406|0.00.00| ", "407|0.46.99| "}},
        // A hand-timing format keeps three decimals of its own length; 0.14 s is added.
        {"M",
         "Manual",
         "9.99.9",
         {"401|48.423|882", "402|62.46|329", "403|59.995|409", "404|0.48.42|882", "405|| ",
          "406|0.00.00| ", "407|0.46.99| "}},
        // The women's 400 m reads minutes and seconds as the men's does.
        {"F",
         "Electronico",
         "9.99.99",
         {"401|48.43|888", "402|62.46|333", "403|60.00|413", "404|0.48.42|889", "405|| ",
          "406|0.00.00| ", "407|0.46.99| "}},
    };
    const QString table = "velocidad_medio_fondo_fondo_tor_atl";
    for (const auto& c : cases) {
        const QString key = QString("T-Mayores-%1-Decathlon-400-%2").arg(c.sex, c.timing);
        event("velocidad_medio_fondo_fondo", key, "400", {c.timing, "Decathlon"},
              "crono, combinada");
        for (int i = 1; i <= 7; ++i)
            entry(table, key, QString("A%1").arg(20 + i), QString::number(400 + i),
                  {"CLA", "ASA", "FPA", "ARG"}, nullptr, nullptr, i);
        const ParsedResultFile parsed = parseResultFile(file, ResultLayout::Track);
        ASSERT_TRUE(parsed.file);
        QString error;
        ASSERT_TRUE(importResultFile(*parsed.file,
                                     heat("VELOCIDAD", "Decathlon-400", key, c.format, c.sex),
                                     nullptr, &error))
            << error.toStdString();
        EXPECT_EQ(rows(table, key, "marca, puntos"), c.rows) << c.sex << " " << c.timing;
    }
}

TEST_F(ImportTest, OnlyTheFirstRowOfAnExactBibTakesTheLine)
{
    // A second entrant with bib 110, after the first in the grid's order (a shorter mark).
    entry("salto_tor_atl", kLongJump, "A26", "110", {"CLA", "ASA", "FPA", "ARG"}, nullptr, "6.00");
    const ParsedResultFile parsed = parseResultFile(
        "1,1,1,LARGO  Final_A  May M,\r\n1,110,,,,,,7.20,+1.0\r\n2,0109,,,,,,7.00,+0.1\r\n",
        ResultLayout::HorizontalJump);
    ASSERT_TRUE(parsed.file);
    ImportOutcome out;
    ASSERT_TRUE(
        importResultFile(*parsed.file, heat("SALTO VIENTO", "Largo", kLongJump, "99.99"), &out));
    EXPECT_EQ(out.matchedLines, 1);
    QSqlQuery q(platform::Database::connection());
    q.prepare("SELECT id_atl, numero, puesto, marca, pri, vie_pri FROM salto_tor_atl "
              "WHERE id_pru = ? ORDER BY id_atl");
    q.addBindValue(kLongJump);
    ASSERT_TRUE(q.exec());
    QStringList all;
    while (q.next())
        all << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString(), q.value(4).toString(), q.value(5).toString()}
                   .join('|');
    EXPECT_EQ(all,
              QStringList({"A10|110|01|07.20|7.20|+1.0", "A26|110||6.00||", "A9|109||7.05||"}));
}

TEST_F(ImportTest, FailureInTheMiddleChangesNothing)
{
    const auto state = [] {
        return rows("salto_tor_atl", kHighJump, "*") +
               QStringList{platform::scalar("SELECT Alt_1 || Alt_18 FROM salto WHERE id_pru = ?",
                                            {kHighJump})
                               ->toString()};
    };
    const QStringList before = state();
    // The second jumper's row is refused, after the heights and the first jumper.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON salto_tor_atl WHEN NEW.numero = '132' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ImportOutcome out;
    out.matchedLines = 7;
    QString error;
    EXPECT_FALSE(import("high_jump.lff", heat("SALTO", "Alto", kHighJump, "9.99"), &out, &error));
    EXPECT_TRUE(error.contains("refused")) << error.toStdString();
    EXPECT_EQ(out.matchedLines, 0);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(before.last(), "9.999.99");
}
