// The detail line under each athlete of a whole combined event in the results report: the
// case table that chooses its sub-events, the shape of its entries, its storage in
// `resumen`, and the line in the report from entry and scoring onwards.
#include "ResultsReportFixture.h"

#include "combined/CombinedEntry.h"
#include "combined/SubEventScoring.h"
#include "entries/EntryRequest.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "reports/CombinedDetailLine.h"
#include "reports/Register.h"
#include "reports/ResultsReport.h"
#include "support/ShellState.h"
#include "support/SqlRows.h"

#include <QRegularExpression>

using namespace reports;

namespace {

// Every sub-event that a member makes or a case names, by combined event: the event table
// ("V" flat races, "O" hurdles, "S" jumps, "L" throws, "M" walks) and the name.
const QHash<QString, QString> kSubEvents = {
    {"Decathlon", "V100;V400;V1500;O110 C/V;O100 C/V;O80 C/V;SLargo;SAlto;SGarrocha;LBala;"
                  "LDisco;LJabalina"},
    {"Heptathlon", "O100 C/V;O80 C/V;O60 C/V;SAlto;SLargo;SGarrocha;LBala;LJabalina;V200;V800;"
                   "V60;V1000"},
    {"Pentathlon", "SLargo;LJabalina;V200;LDisco;V1500;O100 C/V;O80 C/V;O60 C/V;SAlto;LBala;"
                   "V800;V600;V1000;V80;V60;LPelota de Beisbol"},
    {"Pentathlon Lan.", "LMartillo;LBala;LDisco;LJabalina;LMartelete"},
    {"1-Triathlon", "LBala;SAlto;O80 C/V;V60;LMartillo Adaptado"},
    {"2-Triathlon", "LBala;SLargo;LMartillo;V60;LPelota de Beisbol"},
    {"3-Triathlon", "V80;LJabalina;V1200;SLargo;SAlto;LPelota de Beisbol;LMartillo Adaptado;V1000"},
    {"4-Triathlon", "V80;SLargo;MMarcha 2.6 Km;O60 C/V;LMartillo Adaptado"},
    {"5-Triathlon", "V80;SAlto;LDisco"},
    {"6-Triathlon", "V80;LBala;SGarrocha"},
    {"Tetrathlon", "O80 C/V;O60 C/V;SLargo;SAlto;LBala;V80"},
    {"Octathlon", "V100;V80;V400;V1000;O110 C/V;SLargo;SAlto;SGarrocha;LBala;LJabalina"},
    {"Exathlon", "V800;V600;V80;O100 C/V;O80 C/V;SLargo;SAlto;LBala;LJabalina"},
    {"2Exathlon", "O100 C/V;SLargo;LBala;SAlto;LJabalina;V800"},
    {"3Exathlon", "O80 C/V;SLargo;LBala;SAlto;LJabalina;V800"},
    {"Hexathlon", "V80;V800;V1000;O80 C/V;O100 C/V;O60 C/V;SLargo;SAlto;LBala;LJabalina"},
    {"Triathlon", "V80;V60;V50;SLargo;LBala;LPelota de Beisbol"},
    {"Festithlon", "V80;V150;SLargo;LMartillo"},
};

// Maps the leading letter of a kSubEvents piece to the table that holds its event rows; subEvent
// adds "_tor_atl" to the same name for the entries. "V100", for example, gives the flat race table
// and the name "100".
QString tableOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'V':
        return "velocidad_medio_fondo_fondo";
    case 'O':
        return "obstaculo";
    case 'S':
        return "salto";
    case 'L':
        return "lanzamiento";
    // Takes 'M' and also an unknown letter, so a mistyped letter in kSubEvents raises no error
    // here: its rows simply go to the walks table.
    default:
        return "marcha";
    }
}

// The names on a line whose entries all read " 1 1" (" 1  1" for throws and walks).
QStringList namesOn(const QString& line)
{
    // The lazy group ends at the first "/" that is followed by the mark and points, so a slash
    // inside a name survives. In "/100 C/V/ 1 1" the slash after "C" is followed by "V", the match
    // goes on, and the captured name is "100 C/V". The optional second blank is the empty wind of
    // throws and walks.
    static const QRegularExpression entry("/(.*?)/ 1  ?1");
    QStringList names;
    // End of the text matched so far. A match has to start exactly there, so stray text between
    // two entries, or an entry with another mark or points, fails the check instead of being
    // skipped.
    int consumed = 0;
    for (auto it = entry.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_EQ(m.capturedStart(), consumed) << line.toStdString();
        consumed = m.capturedEnd();
        names << m.captured(1);
    }
    // Catches text after the last entry. An empty line has no match, leaves this at 0 and returns
    // an empty list, which is how a row without sub-events passes.
    EXPECT_EQ(consumed, line.size()) << line.toStdString();
    return names;
}

// Helpers for storing sub-events directly in the tables and for reading the detail line back,
// either from the writer itself or from the `resumen` column. Tests of the whole report use them
// too, after calling registerWindows.
class CombinedDetailTest : public testing_support::ResultsReportTest {
protected:
    void TearDown() override
    {
        // Puts an empty value in the place of the registered detail, so that what one test
        // registered does not serve the next. It runs before the base class takes down its own
        // part.
        registerCombinedResultsDetail({});
        ResultsReportTest::TearDown();
    }

    // Returns the tournament and also stores it in `torneo`. The masters flag is set only on the
    // returned object, not in the inserted row, so a case that depends on it must hand this object
    // to the writer.
    static tournaments::Tournament meeting(const QString& id, const QString& name,
                                           const QString& country, bool masters)
    {
        tournaments::Tournament t = tournament(id, name, country, "01/03/2024");
        t.wma = masters;
        exec("INSERT INTO torneo (id_tor, nombre, pais, Automatico) VALUES (?,?,?,'X')",
             {t.id_tor, t.nombre, t.pais});
        return t;
    }

    // The athlete's row of a sub-event: the event row and her entry in it, each with the
    // values given (the event row's name and combined event always).
    static void subEvent(const QString& table, const QString& combinedKey, const QString& tor,
                         const QString& athlete, const QString& combinada, const QString& name,
                         const QVariantMap& entryValues, const QVariantMap& eventValues = {})
    {
        // The round is fixed to "Final_A": a decathlon's 100 gets
        // "T1-Mayores-M-Decathlon-100-Final_A". A test that needs several rounds of one sub-event
        // has to build the other keys itself.
        const QString key = combinedKey + u'-' + name + "-Final_A";
        // Athletes of the same combined event share one event row, so it is inserted only when the
        // key is still free. The event values given for a later athlete are then ignored, a race's
        // wind among them.
        if (platform::scalar("SELECT 1 FROM " + table + " WHERE id_pru = ?", {key}) ==
            std::nullopt) {
            QVariantMap event = eventValues;
            // Inserted after the caller's values have been copied, so this name and the combined
            // event below replace any that the caller put in the map.
            event.insert("nombre", name);
            event.insert("combinada", combinada);
            eventRow(table, key, event);
        }
        QVariantMap values = entryValues;
        values.insert("id_atl", athlete);
        entry(table + "_tor_atl", key, tor, values);
    }

    // Runs a new writer for one athlete and fails the test if it reports an error. "<nothing>"
    // stands for no result, which keeps it apart from "", a valid line without entries.
    static QString line(const CombinedDetailRow& row)
    {
        CombinedDetailWriter writer(platform::Database::connection());
        QString error;
        const std::optional<QString> line = writer.line(row, &error);
        EXPECT_EQ(error, "");
        return line.value_or("<nothing>");
    }

    static QString resumen(const QString& athlete, const QString& key)
    {
        const std::optional<QVariant> v = platform::scalar(
            "SELECT resumen FROM combinadas_tor_atl WHERE id_atl = ? AND id_pru = ?",
            {athlete, key});
        // Three outcomes must stay distinct: no combined entry, an entry with a null summary, and
        // a stored text, which may be empty. Tests rely on "" meaning that an empty summary was
        // really written.
        return !v ? "<no row>" : v->isNull() ? "<null>" : v->toString();
    }
};

// One input of the case table with the sub-events it must yield. The fields go into the
// tournament, the combined key and the row handed to the writer; an empty `expected` means a line
// without entries.
struct CaseRow {
    // Passed on exactly as written, because one row carries a trailing blank to show that
    // "Decathlon " is not taken for "Decathlon".
    const char* event;
    const char* sex;
    const char* category;
    // Becomes the tournament's `wma` flag. It is independent of the category: "45-49" appears with
    // the flag set and without it, and only the first has a decathlon list.
    bool masters;
    const char* name;
    // Compared with its case for the tetrathlon: "ECU" gives the list for Ecuador, while "ecu"
    // gets the one used elsewhere.
    const char* country;
    const char* expected; // the names on the line, "|" between them
};

// clang-format off
const CaseRow kCaseRows[] = {
    // Decathlon: men from U18 up, women from U20 up.
    {"Decathlon", "M", "Mayores", false, "Campeonato", "ARG",
     "100|Largo|Bala|Alto|400|110 C/V|Disco|Garrocha|Jabalina|1500"},
    {"Decathlon", "M", "U18", false, "Campeonato", "ARG",
     "100|Largo|Bala|Alto|400|110 C/V|Disco|Garrocha|Jabalina|1500"},
    {"Decathlon", "F", "U23", false, "Campeonato", "ARG",
     "100|Disco|Garrocha|Jabalina|400|100 C/V|Largo|Bala|Alto|1500"},
    {"Decathlon", "F", "U18", false, "Campeonato", "ARG", ""},
    {"Decathlon ", "M", "Mayores", false, "Campeonato", "ARG", ""},
    // Masters decathlon: the hurdles by sex and age group.
    {"Decathlon", "M", "45-49", true, "Master", "ARG",
     "100|Largo|Bala|Alto|400|110 C/V|Disco|Garrocha|Jabalina|1500"},
    {"Decathlon", "M", "50-54", true, "Master", "ARG",
     "100|Largo|Bala|Alto|400|100 C/V|Disco|Garrocha|Jabalina|1500"},
    {"Decathlon", "M", "70-74", true, "Master", "ARG",
     "100|Largo|Bala|Alto|400|80 C/V|Disco|Garrocha|Jabalina|1500"},
    {"Decathlon", "F", "35-39", true, "Master", "ARG",
     "100|Largo|Bala|Alto|400|100 C/V|Disco|Garrocha|Jabalina|1500"},
    {"Decathlon", "F", "40-44", true, "Master", "ARG",
     "100|Largo|Bala|Alto|400|80 C/V|Disco|Garrocha|Jabalina|1500"},
    {"Decathlon", "m", "35-39", true, "Master", "ARG",
     "100|Largo|Bala|Alto|400|100 C/V|Disco|Garrocha|Jabalina|1500"},
    {"Decathlon", "M", "45-49", false, "Master", "ARG", ""},
    // Masters and senior decathlon both hold: a senior category keeps the senior list.
    {"Decathlon", "M", "U20", true, "Master", "ARG",
     "100|Largo|Bala|Alto|400|110 C/V|Disco|Garrocha|Jabalina|1500"},
    {"Decathlon", "F", "U20", true, "Master", "ARG",
     "100|Disco|Garrocha|Jabalina|400|100 C/V|Largo|Bala|Alto|1500"},
    {"Decathlon", "M", "40-44", true, "Master", "ARG",
     "100|Largo|Bala|Alto|400|110 C/V|Disco|Garrocha|Jabalina|1500"},
    // Heptathlon.
    {"Heptathlon", "F", "U18", false, "Campeonato", "ARG",
     "100 C/V|Alto|Bala|200|Largo|Jabalina|800"},
    {"Heptathlon", "F", "U16", false, "Campeonato", "ARG", ""},
    {"Heptathlon", "M", "Mayores", false, "Campeonato", "ARG",
     "200|Largo|Bala|Alto|100 C/V|Jabalina|800"},
    {"Heptathlon", "F", "35-39", true, "Master", "ARG",
     "100 C/V|Alto|Bala|200|Largo|Jabalina|800"},
    {"Heptathlon", "F", "40-44", true, "Master", "ARG",
     "80 C/V|Alto|Bala|200|Largo|Jabalina|800"},
    {"Heptathlon", "F", "35-39", false, "Master", "ARG", ""},
    // Masters heptathlon with the women's or men's: an age group keeps the masters list.
    {"Heptathlon", "F", "U20", true, "Master", "ARG",
     "100 C/V|Alto|Bala|200|Largo|Jabalina|800"},
    {"Heptathlon", "M", "U20", true, "Master", "ARG",
     "200|Largo|Bala|Alto|100 C/V|Jabalina|800"},
    {"Heptathlon", "M", "40-44", true, "Master", "ARG",
     "80 C/V|Alto|Bala|200|Largo|Jabalina|800"},
    // Tetrathlon, in and outside Ecuador.
    {"Tetrathlon", "M", "U18", false, "Campeonato", "ARG", "80 C/V|Largo|Alto|Bala"},
    {"Tetrathlon", "M", "U18", false, "Campeonato", "ECU", "60 C/V|Alto|Bala|Largo"},
    {"Tetrathlon", "F", "U16", false, "Campeonato", "ARG", "80 C/V|Alto|Bala|Largo"},
    {"Tetrathlon", "F", "U16", false, "Campeonato", "ECU", "80 C/V|Alto|Bala|Largo"},
    {"Tetrathlon", "M", "U14", false, "Campeonato", "ARG", "80|Largo|Bala|Alto"},
    {"Tetrathlon", "M", "U14", false, "Campeonato", "ECU", "60 C/V|Alto|Bala|Largo"},
    {"Tetrathlon", "M", "U14", false, "Campeonato", "ecu", "80|Largo|Bala|Alto"},
    // Octathlon.
    {"Octathlon", "M", "U18", false, "Campeonato", "ARG",
     "100|Largo|Bala|400|110 C/V|Alto|Jabalina|1000"},
    {"Octathlon", "M", "U16", false, "Campeonato", "ARG",
     "80|Largo|Bala|Alto|110 C/V|Garrocha|Jabalina|1000"},
    {"Octathlon", "F", "U18", false, "Campeonato", "ARG", ""},
    // Exathlon by the tags of the tournament's name.
    {"Exathlon", "F", "Mayores", false, "Juegos Dudaz", "ARG",
     "800|Largo|Bala|100 C/V|Alto|Jabalina"},
    {"Exathlon", "M", "U16", false, "juegos dudaz 2018", "ARG",
     "800|Largo|Bala|100 C/V|Alto|Jabalina"},
    {"Exathlon", "F", "U18", false, "Copa Ruroz2017", "ARG",
     "800|Largo|Bala|100 C/V|Alto|Jabalina"},
    {"Exathlon", "M", "Mayores", false, "Copa RUROZ2017", "ARG",
     "800|Largo|Bala|100 C/V|Alto|Jabalina"},
    {"Exathlon", "M", "U16", false, "Campeonato", "ARG",
     "800|Largo|Bala|100 C/V|Alto|Jabalina"},
    {"Exathlon", "M", "U18", false, "Campeonato", "ARG", "80|Bala|Alto|80 C/V|Largo|Jabalina"},
    {"Exathlon", "F", "U16", false, "Campeonato", "ARG", "80 C/V|Alto|Bala|Jabalina|Largo|600"},
    {"Exathlon", "F", "U16", false, "Juegos Dudaz", "ARG", "80 C/V|Alto|Bala|Jabalina|Largo|600"},
    {"Exathlon", "F", "U16", false, "Ruroz2017", "ARG", "800|Largo|Bala|100 C/V|Alto|Jabalina"},
    {"Exathlon", "F", "Mayores", false, "Campeonato", "ARG", ""},
    {"2Exathlon", "M", "U16", false, "Campeonato", "ARG", "100 C/V|Largo|Bala|Alto|Jabalina|800"},
    {"3Exathlon", "M", "U16", false, "Campeonato", "ARG", "80 C/V|Largo|Bala|Alto|Jabalina|800"},
    {"2Exathlon", "F", "U16", false, "Campeonato", "ARG", ""},
    // Numbered triathlons: "U12" and the other categories.
    {"1-Triathlon", "M", "U12", false, "Campeonato", "ARG", "60|Alto|Martillo Adaptado"},
    {"1-Triathlon", "F", "U14", false, "Campeonato", "ARG", "Bala|Alto|80 C/V"},
    {"2-Triathlon", "F", "U12", false, "Campeonato", "ARG", "60|Largo|Pelota de Beisbol"},
    {"2-Triathlon", "M", "U12 A", false, "Campeonato", "VEN", "Bala|Largo|Martillo"},
    {"3-Triathlon", "M", "U12", false, "Campeonato", "ARG",
     "Largo|Alto|Pelota de Beisbol|Martillo Adaptado|1000"},
    {"3-Triathlon", "F", "U14", false, "Campeonato", "ARG", "80|Jabalina|1200"},
    {"4-Triathlon", "M", "U14", false, "Campeonato", "ARG", "80|Largo|Marcha 2.6 Km"},
    {"4-Triathlon", "F", "U12", false, "Campeonato", "ARG", "60 C/V|Largo|Martillo Adaptado"},
    {"5-Triathlon", "M", "U12", false, "Campeonato", "ARG", "80|Alto|Disco"},
    {"6-Triathlon", "F", "40-44", true, "Master", "ARG", "80|Bala|Garrocha"},
    // Triathlon, in and outside Ecuador.
    {"Triathlon", "F", "U14", false, "Campeonato", "ARG", "80|Largo|Bala"},
    {"Triathlon", "F", "U14", false, "Campeonato", "ECU", "50|Pelota de Beisbol|Largo"},
    {"Triathlon", "M", "U12", false, "Campeonato", "ARG", "60|Largo|Pelota de Beisbol"},
    {"Triathlon", "F", "U12", false, "Campeonato", "ECU", "50|Pelota de Beisbol|Largo"},
    {"Triathlon", "M", "U14", false, "Campeonato", "ARG", ""},
    // Pentathlon: the final line of each kind of row.
    {"Pentathlon", "M", "U12 A", false, "Campeonato", "VEN", "60|Largo|Pelota de Beisbol|Alto|1000"},
    {"Pentathlon", "F", "U12 A", false, "Campeonato", "VEN", "60|Largo|Pelota de Beisbol|Alto|800"},
    {"Pentathlon", "M", "U16", true, "Campeonato", "VEN", "80 C/V|Alto|Bala|Largo|800"},
    {"Pentathlon", "F", "U14", false, "Juegos Dudaz", "ARG", "80|Bala|Alto|Largo|Jabalina"},
    {"Pentathlon", "F", "U18", false, "Juegos Dudaz", "ARG", "100 C/V|Alto|Bala|Largo|800"},
    {"Pentathlon", "M", "Mayores", false, "Copa Ruroz2017", "ARG", "80 C/V|Alto|Bala|Largo|600"},
    {"Pentathlon", "F", "U16", false, "Ruroz2017 Dudaz", "ARG", "80 C/V|Alto|Bala|Largo|600"},
    {"Pentathlon", "M", "Mayores", false, "Campeonato", "ARG", "60 C/V|Largo|Bala|Alto|1000"},
    {"Pentathlon", "M", "Mayores", true, "Master", "ARG", "Largo|Jabalina|200|Disco|1500"},
    {"Pentathlon", "F", "U16", false, "Juegos Dudaz", "ARG", "80 C/V|Bala|Alto|Largo|600"},
    {"Pentathlon", "F", "U16", false, "Campeonato", "ARG", ""},
    {"Pentathlon", "F", "40-44", true, "Master", "ARG", "100 C/V|Alto|Bala|Largo|800"},
    {"Pentathlon", "F", "U16", true, "Master", "ARG", "80 C/V|Alto|Bala|Largo|800"},
    // The masters list, then the youth-games list: both stand, as no later case drops them.
    {"Pentathlon", "F", "U16", true, "Juegos Dudaz", "ARG",
     "80 C/V|Alto|Bala|Largo|800|80 C/V|Bala|Alto|Largo|600"},
    // Throws pentathlon: masters only.
    {"Pentathlon Lan.", "M", "50-54", true, "Master", "ARG",
     "Martillo|Bala|Disco|Jabalina|Martelete"},
    {"Pentathlon Lan.", "F", "40-44", false, "Master", "ARG", ""},
    // Hexathlon.
    {"Hexathlon", "M", "U18", false, "Campeonato", "ARG", "80|Largo|Alto|80 C/V|Bala|Jabalina|800"},
    {"Hexathlon", "F", "U18", false, "Juegos Dudaz", "ARG", "800|Largo|Alto|100 C/V|Bala|Jabalina"},
    {"Hexathlon", "M", "U12 B", false, "Juegos Dudaz", "VEN",
     "80 C/V|Alto|Bala|Jabalina|Largo|1000"},
    {"Hexathlon", "F", "U18", false, "Campeonato", "ven", "80|Largo|Alto|80 C/V|Bala|Jabalina|800"},
    // A combined event that no case names.
    {"Festithlon", "M", "U14", false, "Campeonato", "ARG", ""},
};
// clang-format on

} // namespace

// Works in two passes: the first stores the sub-events for the whole case table, the second asks
// the writer for the lines and compares the names. More sub-events are scored than a case names,
// so a wrong choice shows up as an extra, missing or misplaced name.
TEST_F(CombinedDetailTest, EachRowOfTheCaseTableGetsItsSubEventsInItsOrder)
{
    // Each row its own tournament and athlete, with every sub-event of its combined event
    // scored.
    struct Made {
        tournaments::Tournament tournament;
        QString key;
        QString athlete;
    };
    // Filled in the order of kCaseRows, so the second pass can pair the two by index. A row
    // skipped in the first loop would shift the pairs after it.
    std::vector<Made> made;
    platform::Transaction tx;
    for (const CaseRow& c : kCaseRows) {
        // Counts from 1, so the first case gets tournament "T1" and athlete "A1". Separate ids
        // keep the scored rows of one case out of the line of another.
        const int n = static_cast<int>(made.size()) + 1;
        const QString id = QString("T%1").arg(n);
        const QString athlete = QString("A%1").arg(n);
        // The blank is removed only for looking up and storing the sub-events. The key below and
        // the row given to the writer keep it, so the "Decathlon " case has scored rows in the
        // tables and still must give an empty line.
        const QString event = QString::fromUtf8(c.event).trimmed();
        made.push_back({meeting(id, c.name, c.country, c.masters),
                        QStringList{id, c.category, c.sex, c.event}.join(u'-'), athlete});
        // The class name is needed because the local string `athlete` hides the inherited function
        // of the same name.
        ResultsReportTest::athlete(athlete, "Atleta", c.sex, "1", "1", "2000");
        // An event used in kCaseRows needs an entry in kSubEvents, even one that no case names,
        // such as Festithlon. Without it the split gives a single empty piece, and reading its
        // first letter is out of range. The pieces are stored in an order unlike the expected one
        // (the decathlon's 400 goes in before its Largo), so the order of the line cannot come
        // from storage.
        for (const QString& sub : kSubEvents.value(event).split(u';'))
            subEvent(tableOf(sub.at(0)), made.back().key, id, athlete, event, sub.mid(1),
                     {{"marca", "1"}, {"puntos", "1"}});
    }
    // The second pass reads these rows, so a failed commit ends the test here instead of producing
    // a mismatch for case after case.
    ASSERT_TRUE(tx.commit());

    // A single writer serves the whole table, so a list left over from one row would appear in the
    // comparison of the next.
    CombinedDetailWriter writer(platform::Database::connection());
    for (size_t i = 0; i < made.size(); ++i) {
        const CaseRow& c = kCaseRows[i];
        QString error;
        // The athletes have no row in `combinadas_tor_atl`, so the returned line is the only
        // result to check; storing it is covered by the other tests.
        const std::optional<QString> line = writer.line(
            {made[i].tournament, made[i].key, made[i].athlete, c.category, c.sex, c.event}, &error);
        ASSERT_TRUE(line) << error.toStdString();
        const QString expected = QString::fromUtf8(c.expected);
        // Splitting an empty text gives a list with one empty string, not an empty list, so the
        // case without sub-events is handled apart.
        EXPECT_EQ(namesOn(*line), expected.isEmpty() ? QStringList() : expected.split(u'|'))
            << c.event << " " << c.sex << " " << c.category << (c.masters ? " masters " : " ")
            << c.name << " " << c.country;
    }
}

// Follows one line from the stored marks through the report to the two other places that keep it.
// The girl's U14 triathlon outside Ecuador gives the order 80, Largo, Bala.
TEST_F(CombinedDetailTest, TheWorkedExampleStandsUnderTheAthletesLineAndInResumen)
{
    tournaments::Tournament t = tournament("T9", "Copa Infantil", "PAR", "01/03/2024");
    t.infantiles = true;
    t.Pruebas = "U14-F-TRIATHLON-\r\n";
    tournamentRow(t);
    athlete("F9", "Duarte, Ana", "F", "21", "06", "2012");
    const QString key = "T9-U14-F-Triathlon";
    // The summary starts as "old", so the check at the end can only pass if the report has
    // replaced it.
    entry("combinadas_tor_atl", key, "T9",
          teams({{"id_atl", "F9"}, {"numero", "9"}, {"nombre", "Triathlon"}, {"resumen", "old"}}));
    // A race takes its wind from the event row, hence the separate map after the entry's values.
    // The jump below carries its wind in the athlete's own entry, and the shot put has none.
    subEvent("velocidad_medio_fondo_fondo", key, "T9", "F9", "Triathlon", "80",
             {{"marca", "11.45"}, {"puntos", "567"}}, {{"viento", "+1.2"}});
    subEvent("salto", key, "T9", "F9", "Triathlon", "Largo",
             {{"marca", "4.50"}, {"viento", "-0.3"}, {"puntos", "480"}});
    subEvent("lanzamiento", key, "T9", "F9", "Triathlon", "Bala",
             {{"marca", "9.10"}, {"puntos", "450"}});
    // The file holds English names, but the interface language is left alone here, so the expected
    // line keeps "Largo" and "Bala" as stored.
    ASSERT_TRUE(
        testing_support::writeTranslations("80,80\r\nLargo,Long Jump\r\nBala,Shot Put\r\n"));
    registerWindows();

    ResultsReportRequest request;
    request.tournament = t;
    const ResultsReportText report = resultsReport(request);
    ASSERT_EQ(report.error, "");
    // An entry is the name between slashes, then mark, wind and points, each after one blank. The
    // shot put has an empty wind, so the blank before it and the one before the points stand
    // together: "9.10  450".
    const QString line = "/80/ 11.45 +1.2 567/Largo/ 4.50 -0.3 480/Bala/ 9.10  450";
    // The total on the athlete's line is 567 + 480 + 450 = 1497. The detail must follow directly
    // on the next line, indented by six blanks.
    EXPECT_TRUE(report.text.contains("PAR      1497         \r\n      " + line + "\r\n"))
        << report.text.toStdString();
    EXPECT_EQ(resumen("F9", key), line);
    // The same text is also left in the shell's form state, without the indent that the report
    // puts before it.
    EXPECT_EQ(shell::FormMen().AuxResCom, line);
}

// Stores one entry for each way a part can be null, blank, zero or empty, then compares the
// complete line. Whether an entry appears depends on its points: null or "" leaves it out, while
// "0" and a single blank keep it.
TEST_F(CombinedDetailTest, EntriesShowWhatIsStoredNullPartsLeftOutEmptyOnesKeepTheirBlank)
{
    const tournaments::Tournament t = meeting("T1", "Campeonato", "ARG", false);
    athlete("A1", "Gómez, Juan", "M", "05", "03", "1998");
    const QString key = "T1-Mayores-M-Decathlon";
    const QString v = "velocidad_medio_fondo_fondo";
    // Stores one sub-event of the decathlon. `more` adds to the athlete's entry and `event` to the
    // event row, so the wind of a race goes in the last argument and the wind of a jump in the one
    // before it.
    const auto scored = [&](const QString& table, const QString& name, const QVariant& mark,
                            const QVariant& points, const QVariantMap& more = {},
                            const QVariantMap& event = {}) {
        QVariantMap values = more;
        values.insert("marca", mark);
        values.insert("puntos", points);
        subEvent(table, key, "T1", "A1", "Decathlon", name, values, event);
    };
    const QVariant null;
    scored(v, "100", "10.50", "975", {}, {{"viento", "+1.5"}});         // a race's wind
    scored("salto", "Largo", "7.50", "935", {{"viento", null}});        // a jump without wind
    // The mark, the empty wind and the blank points each bring their own leading blank, and the
    // points are themselves a blank. That makes three blanks after "DNF".
    scored("lanzamiento", "Bala", "DNF", " ");                          // scored without value
    scored("salto", "Alto", "2.00", "880", {{"viento", ""}});           // an empty own wind
    scored(v, "400", "48.00", "890");                                   // a race without wind
    scored("obstaculo", "110 C/V", "0", "0", {}, {{"viento", "-0.4"}}); // zero
    scored("lanzamiento", "Disco", "", " ");                            // an empty mark
    scored("salto", "Garrocha", "DQ", "");                              // no points: left out
    scored("lanzamiento", "Jabalina", null, "0");                       // no mark
    // Three rows of one sub-event: the first stored with points counts.
    const auto secondRound = [&](const char* round, const QVariant& points) {
        // Built by hand because subEvent knows only "Final_A". The same name and combined event
        // under another round give the athlete several rows of one sub-event.
        const QString heat = key + "-1500-" + round;
        eventRow(v, heat, {{"nombre", "1500"}, {"combinada", "Decathlon"}});
        entry(v + "_tor_atl", heat, "T1",
              {{"id_atl", "A1"}, {"marca", "4:40.00"}, {"puntos", points}});
    };
    // The first row stored has null points and is passed over, so the second, with 700, is the one
    // shown. The final stored after it has the better mark, more points and a key that sorts
    // first, so choosing by any of these would show 999.
    secondRound("Serie_2", null);
    secondRound("Serie_1", "700");
    scored(v, "1500", "4:30.00", "999");
    // Rows of another combined event and of another tournament are not the decathlon's.
    subEvent("salto", "T1-Mayores-M-Heptathlon", "T1", "A1", "Heptathlon", "Largo",
             {{"marca", "7.00"}, {"puntos", "1"}});
    meeting("T2", "Otro", "ARG", false);
    // The same athlete, event name and combined event as the 100 above, but in tournament T2. A
    // read that did not restrict the tournament could pick up 9.99.
    subEvent(v, "T2-Mayores-M-Decathlon", "T2", "A1", "Decathlon", "100",
             {{"marca", "9.99"}, {"puntos", "1"}});

    // A null part disappears together with its blank, while an empty one leaves its blank. Disco
    // has an empty mark, an empty wind and blank points, which make four blanks; Jabalina loses
    // its null mark, so only the blank of the wind and that of the points stand before the 0.
    EXPECT_EQ(line({t, key, "A1", "Mayores", "M", "Decathlon"}),
              "/100/ 10.50 +1.5 975/Largo/ 7.50 935/Bala/ DNF   /Alto/ 2.00  880"
              "/400/ 48.00 890/110 C/V/ 0 -0.4 0/Disco/    /Jabalina/  0/1500/ 4:40.00 700");
}

TEST_F(CombinedDetailTest, NamesAreShownInTheInterfaceLanguage)
{
    // The columns are the stored name, English, one not used here, and Portuguese. "LARGO" is in
    // capitals while the entries say "Largo", so the lookup must ignore case; Bala has no English
    // text and "80 C/V" has no line.
    ASSERT_TRUE(testing_support::writeTranslations(
        "LARGO,Long Jump,,Salto em distancia\r\nBala,,,Arremesso\r\n"));
    // Builds the entries anew at each call, so the same three show the language set at that
    // moment. The wind is given, empty and null in turn, and that spacing must not change with the
    // language.
    const auto shown = [] {
        return detailEntry("Largo", "7.00", "+0.1", "800") +
               detailEntry("Bala", "15.00", "", "790") +
               detailEntry("80 C/V", "12.00", QVariant(), "900");
    };
    // Spanish: as stored, whatever the file's spelling.
    EXPECT_EQ(shown(), "/Largo/ 7.00 +0.1 800/Bala/ 15.00  790/80 C/V/ 12.00 900");
    // A name without its English text in the file, or without a line: the shipped file's.
    shell::mod().Idioma_Actual = "Ingles";
    EXPECT_EQ(shown(), "/Long Jump/ 7.00 +0.1 800/Shot Put/ 15.00  790/80m Hurdles/ 12.00 900");
    shell::mod().Idioma_Actual = "Portugues";
    // Arremesso now comes from the test's file, whose English column was empty for the same name:
    // the fallback is decided for each language, not for the whole line.
    EXPECT_EQ(shown(), "/Salto em distancia/ 7.00 +0.1 800/Arremesso/ 15.00  790"
                       "/80m com Barreiras/ 12.00 900");
}

namespace {

// Decathletes of the track meeting's "T1-Mayores-M-Decathlon": the combined entry with an
// old summary, and a scored 100 and shot put; A1 is listed first.
class DecathlonDetailTest : public CombinedDetailTest {
protected:
    // Has to agree with the tournament that track() returns, since the report finds the combined
    // entries by that tournament while the sub-events are stored under this key.
    static constexpr const char* kKey = "T1-Mayores-M-Decathlon";

    static void decathlete(const QString& id, const QString& name, const QString& bib,
                           const QString& hundredPoints)
    {
        athlete(id, name, "M", "01", "01", "1999");
        entry(
            "combinadas_tor_atl", kKey, "T1",
            teams({{"id_atl", id}, {"numero", bib}, {"nombre", "Decathlon"}, {"resumen", "old"}}));
        // The second decathlete reuses the event row made for the first and adds only his own
        // entry to it.
        subEvent("velocidad_medio_fondo_fondo", kKey, "T1", id, "Decathlon", "100",
                 {{"marca", "11.0"}, {"puntos", hundredPoints}});
        subEvent("lanzamiento", kKey, "T1", id, "Decathlon", "Bala",
                 {{"marca", "14.00"}, {"puntos", "728"}});
    }
    // With 728 for the shot put in both cases, the totals are 861 + 728 = 1589 and 800 + 728 =
    // 1528. The tests count on A1 coming first, above all the one where the write for A2 fails.
    void fill()
    {
        tournamentRow(track());
        decathlete("A1", "Acosta, Raúl", "30", "861"); // first by his total
        decathlete("A2", "Benítez, Luis", "31", "800");
    }
    static ResultsReportRequest request(bool detailsShown = false)
    {
        ResultsReportRequest r;
        r.tournament = track();
        r.shown.combinedDetail = detailsShown;
        return r;
    }
    // The report ends its lines with a line break, so the split leaves an empty last piece and the
    // last line is the one before it: "a\r\nb\r\n" gives "a", "b" and "", and the result is "b". A
    // text without a line break gives an empty string.
    static QString lastLine(const QString& text)
    {
        const QStringList lines = text.split("\r\n");
        return lines.size() < 2 ? QString() : lines.at(lines.size() - 2);
    }
    // Picks the detail lines out of the report: six blanks followed by a slash, or exactly six
    // blanks for a line without entries. The indent is kept, so a blank detail line can be told
    // from none, which gives an empty result.
    static QString detailLines(const QString& text)
    {
        QStringList lines;
        for (const QString& line : text.split("\r\n"))
            if (line.startsWith("      /") || line == QString(6, u' '))
                lines << line;
        return lines.join(u'\n');
    }
};

} // namespace

TEST_F(DecathlonDetailTest, EveryAthleteGetsHisLineAndHisResumenOnly)
{
    fill();
    // A second combined entry of A1 whose key differs where the first holds "_".
    tournaments::Tournament other = tournament("T_2", "Otra", "PAR", "01/03/2024");
    tournamentRow(other);
    // In an SQL LIKE pattern "_" matches any one character, so "T_2-Mayores-M-Decathlon" would
    // also match this key. The entry has the same athlete and tournament, which leaves the exact
    // key as the only thing that protects its summary.
    const QString lookalike = "TX2-Mayores-M-Decathlon";
    entry("combinadas_tor_atl", lookalike, "T_2", {{"id_atl", "A1"}, {"resumen", "kept"}});
    const QString underscored = "T_2-Mayores-M-Decathlon";
    entry("combinadas_tor_atl", underscored, "T_2", {{"id_atl", "A1"}, {"resumen", "old"}});
    registerWindows();

    const ResultsReportText report = resultsReport(request());
    ASSERT_EQ(report.error, "");
    const QString line = "/100/ 11.0 861/Bala/ 14.00  728";
    const QString second = "/100/ 11.0 800/Bala/ 14.00  728";
    EXPECT_EQ(detailLines(report.text), "      " + line + "\n      " + second);
    EXPECT_EQ(resumen("A1", kKey), line);
    EXPECT_EQ(resumen("A2", kKey), second);

    CombinedDetailWriter writer(platform::Database::connection());
    QString error;
    // A1 has scored sub-events only in T1, so his line for T_2 is empty. It is still stored,
    // replacing "old" with an empty text.
    EXPECT_EQ(writer.line({other, underscored, "A1", "Mayores", "M", "Decathlon"}, &error), "");
    EXPECT_EQ(resumen("A1", underscored), "");
    EXPECT_EQ(resumen("A1", lookalike), "kept");
    // Checked again after the second write, to show that a line for another combined entry of the
    // same athlete leaves this one as it was.
    EXPECT_EQ(resumen("A1", kKey), line);
}

TEST_F(DecathlonDetailTest, NoPointsOrNoCaseGiveABlankLineAndAnEmptyResumen)
{
    fill();
    // The race loses its points to null and the shot put, below, to an empty text. Both count as
    // not scored, so no entry is left for either athlete.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puntos = NULL");
    exec("UPDATE lanzamiento_tor_atl SET puntos = ''");
    registerWindows();
    const ResultsReportText report = resultsReport(request());
    ASSERT_EQ(report.error, "");
    EXPECT_EQ(detailLines(report.text), "      \n      ");
    // Blanks stand where the total would be, and the detail line is still written, with nothing
    // but its indent.
    EXPECT_TRUE(report.text.contains("PAR                   \r\n      \r\n"));
    EXPECT_EQ(resumen("A1", kKey), "");
    EXPECT_EQ(resumen("A2", kKey), "");

    // An event that no case names.
    EXPECT_EQ(line({track(), "T1-U14-M-Festithlon", "A1", "U14", "M", "Festithlon"}), "");
    // A row without its combined entry: the line, nothing stored.
    EXPECT_EQ(line({track(), "T1-Mayores-M-Decathlon", "A9", "Mayores", "M", "Decathlon"}), "");
    EXPECT_EQ(resumen("A9", kKey), "<no row>");
}

// When the request asks for the combined details, the line is not made at all. The summary still
// reads "old", so it is neither rewritten nor cleared.
TEST_F(DecathlonDetailTest, WithTheDetailsShownNoLineIsWrittenAndResumenIsKept)
{
    fill();
    registerWindows();
    const ResultsReportText report = resultsReport(request(true));
    ASSERT_EQ(report.error, "");
    EXPECT_EQ(detailLines(report.text), "");
    EXPECT_EQ(resumen("A1", kKey), "old");
}

TEST_F(DecathlonDetailTest, AFailedReadOrWriteStopsTheReportAndKeepsWhatWasWritten)
{
    fill();
    registerWindows();
    // The second athlete's summary cannot be written.
    exec("CREATE TRIGGER no_summary BEFORE UPDATE OF resumen ON combinadas_tor_atl "
         "WHEN NEW.id_atl = 'A2' BEGIN SELECT RAISE(ABORT, 'resumen bloqueado'); END");
    ResultsReportText report = resultsReport(request());
    EXPECT_TRUE(report.error.contains("resumen bloqueado")) << report.error.toStdString();
    // The caller can see from this flag, besides the error, that the text ends before the walk
    // through the report was complete.
    EXPECT_FALSE(report.wholeWalk);
    const QString line = "/100/ 11.0 861/Bala/ 14.00  728";
    EXPECT_EQ(detailLines(report.text), "      " + line);
    EXPECT_TRUE(lastLine(report.text).contains("Benítez")) << "his line stands, no detail";
    EXPECT_EQ(resumen("A1", kKey), line);
    EXPECT_EQ(resumen("A2", kKey), "old");

    // A sub-event table that cannot be read.
    exec("DROP TRIGGER no_summary");
    exec("DROP TABLE lanzamiento");
    report = resultsReport(request());
    EXPECT_TRUE(report.error.contains("lanzamiento")) << report.error.toStdString();
    // The read now fails for the first athlete, so his own line is the last of the report and no
    // detail follows it.
    EXPECT_EQ(detailLines(report.text), "");
    EXPECT_TRUE(lastLine(report.text).contains("Acosta"));
    // Still the text stored by the first report: a failed read stops before the summary is
    // touched.
    EXPECT_EQ(resumen("A1", kKey), line);
}

// Goes through entry, scoring and report with the program's own functions instead of rows written
// by the helpers. The sub-event rows that the loop updates are those made by the entry.
TEST_F(CombinedDetailTest, AnEnteredAndScoredDecathleteHasHisPointsOnTheLine)
{
    tournamentRow(track());
    athlete("A1", "Acosta, Raúl", "M", "02", "02", "2000");
    const QString key = "T1-Mayores-M-Decathlon";
    entries::EntryRequest r;
    r.event = {"T1", "Mayores", "M", "Decathlon", "", false};
    r.tournamentName = "Copa Asunción";
    r.tournamentCountry = "PAR";
    r.tournamentTiming = "Electronico";
    r.athleteKey = "A1";
    r.name = "Acosta, Raúl";
    r.bib = "30";
    r.sex = "M";
    r.age = "24";
    r.notices = false;
    shell::FilledTexts notices;
    QString error;
    // Must succeed before the loop runs: an UPDATE on a key without a row changes nothing, and the
    // scoring would then have no row to work on.
    ASSERT_EQ(combined::Rut_Comb(r, key, notices, &error), entries::RowWrite::Written)
        << error.toStdString();

    // The marks as the results grid stores them, each scored as the grid scores its row.
    const struct {
        const char* table;
        const char* name;
        const char* mark;
        const char* wind; // a race's wind in its event row, a jump's own in the entry
    } marks[] = {{"velocidad_medio_fondo_fondo", "100", "10.50", "+0.5"},
                 {"salto", "Largo", "7.50", "+1.1"},
                 {"lanzamiento", "Bala", "15.00", nullptr},
                 {"salto", "Alto", "2.00", nullptr},
                 {"velocidad_medio_fondo_fondo", "400", "0.48.00", nullptr},
                 {"obstaculo", "110 C/V", "14.00", "-0.2"},
                 {"lanzamiento", "Disco", "45.00", nullptr},
                 {"salto", "Garrocha", "5.00", nullptr},
                 {"lanzamiento", "Jabalina", "60.00", nullptr},
                 {"velocidad_medio_fondo_fondo", "1500", "DNF", nullptr}};
    for (const auto& m : marks) {
        const QString table = QString::fromLatin1(m.table);
        const QString subKey = combined::subEventKey(key, m.name);
        // Covers flat races and hurdles, whose wind belongs to the event row. Without the test on
        // the table, the jump's wind would be written there as well.
        const bool race = table != "salto" && table != "lanzamiento";
        if (m.wind && race)
            exec("UPDATE " + table + " SET viento = ? WHERE id_pru = ?", {m.wind, subKey});
        // Selecting by the sub-event key alone is enough because only one athlete is entered; with
        // a second one, both would get this mark.
        exec("UPDATE " + table + "_tor_atl SET marca = ? WHERE id_pru = ?", {m.mark, subKey});
        if (m.wind && table == "salto")
            exec("UPDATE salto_tor_atl SET viento = ? WHERE id_pru = ?", {m.wind, subKey});
        platform::Recordset rows(platform::Database::connection());
        // Opened after the mark is stored, so the row handed to the scoring already holds it. A
        // new recordset is used for each sub-event.
        ASSERT_TRUE(rows.open(
            "SELECT puntos, id_atl, marca FROM " + table + "_tor_atl WHERE id_pru = ?", {subKey}));
        const combined::SubEventContext context{"Decathlon-" + QString::fromUtf8(m.name), "M",
                                                "Mayores", "Electronico", r.tournamentName};
        // "DNF" is expected to be saved like a measured mark; what it leaves in the points is read
        // back below.
        EXPECT_EQ(combined::Rut_Cal_Pun_Com(rows, context, m.mark), combined::ScoringCall::Saved);
    }
    registerWindows();
    ResultsReportRequest request;
    request.tournament = track();
    const ResultsReportText report = resultsReport(request);
    ASSERT_EQ(report.error, "");

    // A code shows what its scoring stored: nothing without points, its mark with blank ones.
    const std::optional<QVariant> codePoints =
        platform::scalar("SELECT puntos FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ?",
                         {combined::subEventKey(key, "1500")});
    ASSERT_TRUE(codePoints);
    // Mirrors the rule for showing an entry: null or empty points leave the 1500 out, other
    // points, blanks included, show it with its code. It can simply be appended because the 1500
    // is last in the decathlon's order.
    const QString code = codePoints->isNull() || codePoints->toString().isEmpty()
                             ? QString()
                             : "/1500/ DNF " + codePoints->toString();
    // The high jump and the 400 have one blank before their points because no wind was stored for
    // them, while the throws have two. The 400 appears as "0.48.00", the form in which the grid
    // keeps it.
    const QString line = "/100/ 10.50 +0.5 975/Largo/ 7.50 +1.1 935/Bala/ 15.00  790"
                         "/Alto/ 2.00 803/400/ 0.48.00 909/110 C/V/ 14.00 -0.2 975"
                         "/Disco/ 45.00  767/Garrocha/ 5.00 910/Jabalina/ 60.00  738" +
                         code;
    EXPECT_TRUE(report.text.contains("\r\n      " + line + "\r\n")) << report.text.toStdString();
    EXPECT_EQ(resumen("A1", key), line);
}
