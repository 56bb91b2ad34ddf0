// The report of one athlete's marks: its line, the round of an event key and the walk
// over every event of every type through the history service.
#include "HistoryFixture.h"
#include "history/AthleteMarksReport.h"
#include "history/FormDetAtl.h"
#include "reports/FormRep.h"
#include "reports/ReportActions.h"
#include "reports/TextReportPreview.h"
#include "shell/ModuleState.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

using namespace history;
using history_test::kAthlete;

namespace {

// A default-built QVariant is null, which is how Qt hands over a database Null. The cases below
// keep it apart from an empty text, because the two are laid out differently.
const QVariant null;

// A history row of fifteen columns: place, mark, wind or weight, club, association,
// provincial and national federation, event, distance or height, timing, place code, date,
// remark, origin, event key.
QVariantList historyRow(const QVariant& place, const QVariant& timing, const QVariant& wind,
                        const QVariant& national, const QVariant& distance, const QString& key,
                        const QVariant& remark)
{
    // Only the columns whose Null or empty form matters are parameters; the mark, club,
    // association, place code and date stay fixed. The event column says "100" even when the key
    // names a relay, which does no harm: the expected lines carry no event name, and the round
    // comes from the key alone.
    return {place,    "9.98", wind,  "C1",         "A1",   "BA", national, "100",
            distance, timing, "ROS", "10/02/2026", remark, "X",  key};
}

} // namespace

TEST(AthleteMarkLineTest, EachPieceHasItsWidthAndItsNullForm)
{
    // The line does not follow the row's order: the timing moves ahead of the mark. An empty text
    // still fills its column, while a Null gives up part of it. With the wind "-0.5" or "", the
    // club starts 25 characters after the start of the mark; with a Null wind it starts after 17,
    // so the rest of the line shifts left. A Null or empty remark still leaves the blank that
    // follows the round.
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

    // The round is the last seven characters of the key, whatever they cut through: "Semi_1" has
    // six, so the dash before it comes along, and "Serie_20" has eight, so it loses its S. When
    // those seven read as a number, leading blanks included, the round is seven blanks. A key
    // shorter than seven is padded on the right, so the width holds in each case.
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

// Adds nothing to the shared fixture; it gives these tests a suite name of their own. The line
// tests above need no history data and so use plain TEST.
class AthleteMarksReportTest : public history_test::HistoryTest {};

// Every event of every year gets its name and separator; only the chosen year's entries
// get lines and the empty line after them. The relay where she ran fourth is listed once;
// the one where she was a reserve is not hers.
TEST_F(AthleteMarksReportTest, TheWalkWritesEveryEventOfEveryTypeInTheHistorysOrder)
{
    const QString sep = QString(" ") + QString(103, u'_') + "\r\n";
    // The callback gets one text per event visited, so this list also proves that events with no
    // entry in the chosen year were walked.
    QStringList progress;
    const AthleteMarksReport report =
        athleteMarksReport(kAthlete, "2025", [&](const QString& t) { progress << t; });
    EXPECT_EQ(report.error, "");
    // The 200, 110 C/V, Largo and the relay have no 2025 entry, so their separator is followed
    // directly by the next heading, with no empty line. The shot's 7.260 stands in the wind
    // column, which doubles as the weight. "cathlon" is the seven-character cut at work on a
    // longer ending.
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

    // An empty year lifts the filter, so the 2026 relay now gets its line. Comparing everything
    // from its heading to the end of the text also proves that the relay comes last and that no
    // second line follows.
    const QString relays = athleteMarksReport(kAthlete, "").text;
    EXPECT_EQ(relays.mid(relays.indexOf("     Posta 4x100")),
              "     Posta 4x100\r\n" + sep +
                  " 1    Electronico 39.80                    C1      A1      BA      ARG   -    "
                  "        ROS            12/02/2026 Final_A \r\n\r\n");

    // An athlete without entries: nothing at all.
    EXPECT_EQ(athleteMarksReport("ARG-999", "").text, "");
}

// "Crear informes" of the report window opened from the real history window: the athlete's
// data, the year shown and every event; the history keeps what it showed; the report saved.
TEST_F(AthleteMarksReportTest, CrearInformesFromTheHistoryWindow)
{
    QStringList previews;
    // The viewer is set globally and its lambda holds a reference to the local list, so it must be
    // cleared before this test returns.
    reports::setTextReportViewer(
        [&](const reports::TextReport& report, const auto&) { previews << report.text; });
    athletes::FormAtle& atle = showAthlete();
    QString text;
    // Each handler has to be registered before the action that opens its window: this one before
    // CmdDet, the inner one before CmdRep. Both have run by the time the outer trigger returns,
    // which is why the text can be compared right after it.
    seams.onNext<FormDetAtl>([&](FormDetAtl& w) {
        w.List_Pru_Det->setCurrentIndex(0);
        // Remembered because the report goes through events of other types too, and the lists must
        // still show this choice afterwards.
        const QString event = w.List_Pru_Det->currentText();
        const QString type = w.List_pru->currentText();
        seams.onNext<reports::FormRep>([&](reports::FormRep& rep) {
            rep.CmdGen->trigger();
            text = rep.reportText();
            rep.reject();
            return rep.result();
        });
        w.CmdRep->trigger();
        EXPECT_EQ(w.List_Pru_Det->currentText(), event);
        EXPECT_EQ(w.List_pru->currentText(), type);
        EXPECT_EQ(w.TxtAnio->text(), "2026");
        return int(QDialog::Rejected);
    });
    atle.CmdDet->trigger();
    const QString sep = QString(" ") + QString(103, u'_') + "\r\n";
    // Both entries of the 100 share one heading, and the empty line comes only after the second.
    // In the 200, "N-1-200" is again a seven-character cut and "Manual" after it is the remark.
    EXPECT_EQ(text, QString("\r\n"
                            "  1  APELLIDO Y NOMBRE: ANA PEREZ M ARG-100\r\n"
                            "                //1990 Nº: 100 - DNI\r\n"
                            "                 CLU / ASO / FP / FN\r\n"
                            "                 DIRECCION:  -   / \r\n"
                            "                 /  CP:  / ARG\r\n"
                            "\r\n"
                            "        DETALLE POR PRUEBAS-2026\r\n"
                            "        \r\n"
                            "     100\r\n" +
                            sep +
                            " 1    Electronico 9.98        -0.5         C1      A1      BA      "
                            "ARG   -            ROS            10/02/2026 Final_A \r\n"
                            "      Electronico DNF              C1      A1      BA      ARG   -    "
                            "        ROS            09/02/2026 Serie_1 \r\n"
                            "\r\n"
                            "     200\r\n" +
                            sep +
                            "      Manual      20.50            C1      A1      BA      ARG   -    "
                            "        SFE            01/01/2026 N-1-200 Manual\r\n"
                            "\r\n"
                            "     400\r\n" +
                            sep + "     110 C/V\r\n" + sep +
                            "      Electronico 14.10       +0.3         C1      A1      BA      "
                            "ARG   1.067        ROS            10/02/2026 Final_A \r\n"
                            "\r\n"
                            "     Largo\r\n" +
                            sep +
                            "      -           7.45        +1.9         C1      A1      BA      "
                            "ARG   -            ROS            11/02/2026 Final_A \r\n"
                            "\r\n"
                            "     Bala\r\n" +
                            sep + "     Decathlon\r\n" + sep + "     Posta 4x100\r\n" + sep +
                            " 1    Electronico 39.80                    C1      A1      BA      "
                            "ARG   -            ROS            12/02/2026 Final_A \r\n"
                            "\r\n"));
    // Exactly one preview, with the same text the report window holds: generating once must not
    // show it twice.
    EXPECT_EQ(previews, QStringList{text});
    // The name is joined to Ruta_Base with nothing between, so that path must already end in a
    // separator.
    EXPECT_TRUE(QFile::exists(shell::mod().Ruta_Base + "MejoresMarcasxAtleta.RTF"));
    reports::setTextReportViewer({});
}
