// The report of one athlete's marks: its line, the round of an event key and the walk
// over every event of every type through the history service.
#include "HistoryFixture.h"
#include "credentials/AthleteMarksReport.h"

using namespace credentials;
using credentials_test::kAthlete;

namespace {

const QVariant null;

// A history row of fifteen columns: place, mark, wind or weight, club, association,
// provincial and national federation, event, distance or height, timing, place code, date,
// remark, origin, event key.
QVariantList historyRow(const QVariant& place, const QVariant& timing, const QVariant& wind,
                        const QVariant& national, const QVariant& distance, const QString& key,
                        const QVariant& remark)
{
    return {place,    "9.98", wind,  "C1",         "A1",   "BA", national, "100",
            distance, timing, "ROS", "10/02/2026", remark, "X",  key};
}

} // namespace

TEST(AthleteMarkLineTest, EachPieceHasItsWidthAndItsNullForm)
{
    const struct {
        const char* what;
        QVariantList row;
        QString line;
    } cases[] = {
        {"every value present",
         historyRow("1", "Electronico", "-0.5", "ARG", "-", "T26-100-Final_A", "obs"),
         " 1    Electronico 9.98        -0.5         C1      A1      BA      ARG   -            "
         "ROS            10/02/2026 Final_A obs\r\n"},
        {"Null place, timing, wind, national code, distance and remark",
         historyRow(null, null, null, null, null, "T26-100-Final_A", null),
         "                9.98             C1      A1      BA                ROS            "
         "10/02/2026 Final_A \r\n"},
        {"empty texts are padded like any value",
         historyRow("", "Electronico", "", "ARG", "-", "T26-Posta 4x100-Semi_1", ""),
         "      Electronico 9.98                     C1      A1      BA      ARG   -            "
         "ROS            10/02/2026 -Semi_1 \r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(athleteMarkLine(c.row), c.line) << c.what;

    const struct {
        QString key, round;
    } rounds[] = {
        {"T26-100-Final_A", "Final_A"},  {"T26-100-Semi_1", "-Semi_1"},
        {"T26-100-Serie_20", "erie_20"}, {"MAN-1-1234567", "       "},
        {"MAN-1-   12.5", "       "},    {"A-1", "A-1    "},
    };
    for (const auto& r : rounds)
        EXPECT_EQ(roundOfEventKey(r.key), r.round) << r.key.toStdString();
}

class AthleteMarksReportTest : public credentials_test::HistoryTest {};

// Every event of every year gets its name and separator; only the chosen year's entries
// get lines and the empty line after them. The relay where she ran fourth is listed once;
// the one where she was a reserve is not hers.
TEST_F(AthleteMarksReportTest, TheWalkWritesEveryEventOfEveryTypeInTheHistorysOrder)
{
    const QString sep = QString(" ") + QString(103, u'_') + "\r\n";
    QStringList progress;
    const AthleteMarksReport report =
        athleteMarksReport(kAthlete, "2025", [&](const QString& t) { progress << t; });
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.text,
              "     100\r\n" + sep +
                  "      Electronico 10.52       +1.2         C1      A1      BA      ARG   -  "
                  "          CBA            03/05/2025 Final_A \r\n\r\n"
                  "     200\r\n" +
                  sep + "     400\r\n" + sep +
                  "      Manual      48.43            C1      A1      BA      ARG   -  "
                  "          CBA            04/05/2025 Final_A \r\n\r\n"
                  "     110 C/V\r\n" +
                  sep + "     Largo\r\n" + sep + "     Bala\r\n" + sep +
                  "      -           15.20       7.260        C1      A1      BA      ARG   -  "
                  "          CBA            03/05/2025 Final_A \r\n\r\n"
                  "     Decathlon\r\n" +
                  sep +
                  "      -           7234        -            C1      A1      BA      ARG   -  "
                  "          MZA            30/12/2025 cathlon \r\n\r\n"
                  "     Posta 4x100\r\n" +
                  sep);
    // The type of each event, as the status line shows it.
    EXPECT_EQ(progress,
              QStringList({"Velocidad-  Medio Fondo Fondo", "Velocidad-  Medio Fondo Fondo",
                           "Velocidad-  Medio Fondo Fondo", "Obstaculo", "Salto", "Lanzamiento",
                           "Combinadas", "Posta"}));

    const QString relays = athleteMarksReport(kAthlete, "").text;
    EXPECT_EQ(relays.mid(relays.indexOf("     Posta 4x100")),
              "     Posta 4x100\r\n" + sep +
                  " 1    Electronico 39.80                    C1      A1      BA      ARG   -    "
                  "        ROS            12/02/2026 Final_A \r\n\r\n");

    // An athlete without entries: nothing at all.
    EXPECT_EQ(athleteMarksReport("ARG-999", "").text, "");
}
