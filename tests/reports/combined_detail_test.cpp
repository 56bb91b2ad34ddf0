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
    default:
        return "marcha";
    }
}

// The names on a line whose entries all read " 1 1" (" 1  1" for throws and walks).
QStringList namesOn(const QString& line)
{
    static const QRegularExpression entry("/(.*?)/ 1  ?1");
    QStringList names;
    int consumed = 0;
    for (auto it = entry.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_EQ(m.capturedStart(), consumed) << line.toStdString();
        consumed = m.capturedEnd();
        names << m.captured(1);
    }
    EXPECT_EQ(consumed, line.size()) << line.toStdString();
    return names;
}

class CombinedDetailTest : public testing_support::ResultsReportTest {
protected:
    void TearDown() override
    {
        registerCombinedResultsDetail({});
        ResultsReportTest::TearDown();
    }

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
        const QString key = combinedKey + u'-' + name + "-Final_A";
        if (platform::scalar("SELECT 1 FROM " + table + " WHERE id_pru = ?", {key}) ==
            std::nullopt) {
            QVariantMap event = eventValues;
            event.insert("nombre", name);
            event.insert("combinada", combinada);
            eventRow(table, key, event);
        }
        QVariantMap values = entryValues;
        values.insert("id_atl", athlete);
        entry(table + "_tor_atl", key, tor, values);
    }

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
        return !v ? "<no row>" : v->isNull() ? "<null>" : v->toString();
    }
};

struct CaseRow {
    const char* event;
    const char* sex;
    const char* category;
    bool masters;
    const char* name;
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

TEST_F(CombinedDetailTest, EachRowOfTheCaseTableGetsItsSubEventsInItsOrder)
{
    // Each row its own tournament and athlete, with every sub-event of its combined event
    // scored.
    struct Made {
        tournaments::Tournament tournament;
        QString key;
        QString athlete;
    };
    std::vector<Made> made;
    platform::Transaction tx;
    for (const CaseRow& c : kCaseRows) {
        const int n = static_cast<int>(made.size()) + 1;
        const QString id = QString("T%1").arg(n);
        const QString athlete = QString("A%1").arg(n);
        const QString event = QString::fromUtf8(c.event).trimmed();
        made.push_back({meeting(id, c.name, c.country, c.masters),
                        QStringList{id, c.category, c.sex, c.event}.join(u'-'), athlete});
        ResultsReportTest::athlete(athlete, "Atleta", c.sex, "1", "1", "2000");
        for (const QString& sub : kSubEvents.value(event).split(u';'))
            subEvent(tableOf(sub.at(0)), made.back().key, id, athlete, event, sub.mid(1),
                     {{"marca", "1"}, {"puntos", "1"}});
    }
    ASSERT_TRUE(tx.commit());

    CombinedDetailWriter writer(platform::Database::connection());
    for (size_t i = 0; i < made.size(); ++i) {
        const CaseRow& c = kCaseRows[i];
        QString error;
        const std::optional<QString> line = writer.line(
            {made[i].tournament, made[i].key, made[i].athlete, c.category, c.sex, c.event}, &error);
        ASSERT_TRUE(line) << error.toStdString();
        const QString expected = QString::fromUtf8(c.expected);
        EXPECT_EQ(namesOn(*line), expected.isEmpty() ? QStringList() : expected.split(u'|'))
            << c.event << " " << c.sex << " " << c.category << (c.masters ? " masters " : " ")
            << c.name << " " << c.country;
    }
}

TEST_F(CombinedDetailTest, TheWorkedExampleStandsUnderTheAthletesLineAndInResumen)
{
    tournaments::Tournament t = tournament("T9", "Copa Infantil", "PAR", "01/03/2024");
    t.infantiles = true;
    t.Pruebas = "U14-F-TRIATHLON-\r\n";
    tournamentRow(t);
    athlete("F9", "Duarte, Ana", "F", "21", "06", "2012");
    const QString key = "T9-U14-F-Triathlon";
    entry("combinadas_tor_atl", key, "T9",
          teams({{"id_atl", "F9"}, {"numero", "9"}, {"nombre", "Triathlon"}, {"resumen", "old"}}));
    subEvent("velocidad_medio_fondo_fondo", key, "T9", "F9", "Triathlon", "80",
             {{"marca", "11.45"}, {"puntos", "567"}}, {{"viento", "+1.2"}});
    subEvent("salto", key, "T9", "F9", "Triathlon", "Largo",
             {{"marca", "4.50"}, {"viento", "-0.3"}, {"puntos", "480"}});
    subEvent("lanzamiento", key, "T9", "F9", "Triathlon", "Bala",
             {{"marca", "9.10"}, {"puntos", "450"}});
    ASSERT_TRUE(
        testing_support::writeTranslations("80,80\r\nLargo,Long Jump\r\nBala,Shot Put\r\n"));
    registerWindows();

    ResultsReportRequest request;
    request.tournament = t;
    const ResultsReportText report = resultsReport(request);
    ASSERT_EQ(report.error, "");
    const QString line = "/80/ 11.45 +1.2 567/Largo/ 4.50 -0.3 480/Bala/ 9.10  450";
    EXPECT_TRUE(report.text.contains("PAR      1497         \r\n      " + line + "\r\n"))
        << report.text.toStdString();
    EXPECT_EQ(resumen("F9", key), line);
}
