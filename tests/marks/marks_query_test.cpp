// Marks lists, rankings and records on small fixtures: values, winds, ages, scope, ties and
// the count, read back whole.
#include "MarksFixture.h"
#include "marks/MarksLoad.h"
#include "platform/db/DataControl.h"

using namespace marks;

namespace {

const QString kVel = QStringLiteral("velocidad_medio_fondo_fondo");
const QString kVelEntries = QStringLiteral("velocidad_medio_fondo_fondo_tor_atl");

// Every row of the record set, its columns "|"-joined, Null as "<null>".
QStringList rowsOf(const platform::Recordset& rs)
{
    QStringList out;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        QStringList cells;
        for (int f = 0; f < rs.fieldCount(); ++f) {
            const QVariant v = rs.valueAt(r, f);
            // A Null column gets its own word, as toString() would turn it into the same empty
            // text as a stored empty string.
            cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        }
        out << cells.join(u'|');
    }
    return out;
}

// Holds one set of sprint data for several tests; select() prepares a selection, load() runs it,
// and the record set stays open so that column names can be read afterwards.
class MarksQueryTest : public testing_support::MarksTest {
protected:
    // The men's 100 m of two outdoor tournaments (2024, and 2025 with the indoor flag never
    // set), an indoor one, and a hand-timed race.
    void sprints()
    {
        tournament("T1", "10/03/2024");
        tournament("T2", "05/05/2025", QVariant());
        tournament("TI", "01/02/2024", "X");
        // Birth years around the U20 limit: in the 2024 races Ciro (2005) is 19 and still belongs,
        // Dario (1990) is too old and Eloy (2010) comes in only with the younger categories. In
        // 2025 Ciro is 20 and falls out.
        athlete("A", "Alan", "M", "2006");
        athlete("B", "Beto", "M", "2007");
        athlete("C", "Ciro", "M", "2005");
        athlete("D", "Dario", "M", "1990");
        athlete("E", "Eloy", "M", "2010");
        athlete("W", "Wanda", "F", "2006");
        const auto race = [](const QString& key, const QString& date, const QString& timing,
                             const QString& wind, const QString& round) {
            eventRow(kVel, key, "100", date,
                     {{"crono", timing},
                      {"viento", wind},
                      {"ser_semi_final", round},
                      {"combinada", ""}});
        };
        // The first race is the plain case: legal wind, electronic timing, outdoors. The second
        // exceeds the wind limit with +2.1, the third falls in another year with wind 0.0, the
        // fourth is hand-timed and the fifth is indoors.
        race("T1-U20-M-100-Electronico-Final_A", "10/03/2024", "Electronico", "+1.0", "Final_A");
        race("T1-U20-M-100-Electronico-Serie_1", "10/03/2024", "Electronico", "+2.1", "Serie_1");
        race("T2-U20-M-100-Electronico-Final_A", "05/05/2025", "Electronico", "0.0", "Final_A");
        race("T1-U20-M-100-Manual-Final_A", "10/03/2024", "Manual", "+0.5", "Final_A");
        race("TI-U20-M-100-Electronico-Final_A", "01/02/2024", "Electronico", "+1.0", "Final_A");
        const auto marks = [](const QString& key, const QString& tor,
                              std::initializer_list<std::pair<const char*, const char*>> rows) {
            for (const auto& [who, mark] : rows)
                entry(kVelEntries, key, tor, who, mark,
                      {{"Club", QString::fromLatin1(who) == "E" ? "C3" : "C1"}});
        };
        // The event key says U20 and M for all six, so Dario and Wanda can be kept out only
        // through their own athlete data.
        marks("T1-U20-M-100-Electronico-Final_A", "T1",
              {{"A", "10.05"},
               {"B", "9.98"},
               {"C", "DNF"},
               {"D", "9.90"},
               {"E", "10.80"},
               {"W", "11.50"}});
        marks("T1-U20-M-100-Electronico-Serie_1", "T1", {{"A", "9.95"}, {"C", "10.10"}});
        marks("T2-U20-M-100-Electronico-Final_A", "T2",
              {{"A", "10.01"}, {"B", ""}, {"C", "0"}, {"E", "1.02.3"}});
        marks("T1-U20-M-100-Manual-Final_A", "T1", {{"B", "9.9"}});
        marks("TI-U20-M-100-Electronico-Final_A", "TI", {{"A", "9.80"}});
        exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('C3', 'O''Higgins')");
    }

    static Selection select(Mode mode, const QString& event, const QString& category = "U20")
    {
        // Annual off means every year, so a test that wants one year sets it itself. Fields left
        // alone keep the defaults of Selection, and the expected rows rely on these: men,
        // electronic timing, outdoors, younger categories included.
        Selection s;
        s.mode = mode;
        s.event = event;
        s.category = category;
        s.annual = false;
        s.scopeText = "MUNDIALES";
        return s;
    }

    // The rows the selection loads, in a browser of its own.
    QStringList load(const Selection& selection)
    {
        // A fresh scope for each call keeps one step from inheriting the place named in an earlier
        // one, and the forced load runs even when the statement equals the previous one. A failed
        // status does not stop the test, so the rows are still compared.
        Scope scope;
        const Loaded loaded = loadMarks(rows, selection, scope, true);
        EXPECT_EQ(loaded.status, Loaded::Status::Loaded) << loaded.message.toStdString();
        return rowsOf(rows.recordset());
    }

    platform::DataControl rows;
};

} // namespace

TEST_F(MarksQueryTest, RankingIsTheBestMarkByValueOfEachAthlete)
{
    sprints();
    // 9.98 before 10.01 by value; a wind over 2.0, hand timing, an indoor race, a senior, a
    // woman and the marks without a value (empty, zero, "DNF", a group too many) left out.
    Selection s = select(Mode::Ranking, "100");
    // Alan has four electronic marks: 9.80 is indoors, 9.95 had a wind of +2.1, and of 10.05 and
    // 10.01 the lower counts. That 10.01 was run at T2, so a Null indoor flag is read as outdoor.
    // Beto's hand-timed 9.9 does not displace his 9.98.
    EXPECT_EQ(load(s), (QStringList{"9.98|Beto|01|02|2007|B", "10.01|Alan|01|02|2006|A",
                                    "10.80|Eloy|01|02|2010|E"}));
    EXPECT_EQ(rows.recordset().fieldName(0), "MarcaMin");
    // Without the younger categories the 14-year-old goes.
    s.subCategories = false;
    EXPECT_EQ(load(s), (QStringList{"9.98|Beto|01|02|2007|B", "10.01|Alan|01|02|2006|A"}));
    // The ranking for comments reads no wind.
    s = select(Mode::RankingComment, "100");
    // Dropping the wind filter changes two athletes: Alan improves from 10.01 to 9.95, and Ciro,
    // whose other marks here have no value, enters with 10.10 from the same heat. Age, sex, timing
    // and the indoor flag still filter.
    EXPECT_EQ(load(s), (QStringList{"9.95|Alan|01|02|2006|A", "9.98|Beto|01|02|2007|B",
                                    "10.10|Ciro|01|02|2005|C", "10.80|Eloy|01|02|2010|E"}));
    // "Nº" rows exactly.
    s.count = "2";
    EXPECT_EQ(load(s), (QStringList{"9.95|Alan|01|02|2006|A", "9.98|Beto|01|02|2007|B"}));
    // One year; another timing; indoors.
    s = select(Mode::Ranking, "100");
    s.annual = true;
    s.year1 = s.year2 = "2025";
    EXPECT_EQ(load(s), QStringList{"10.01|Alan|01|02|2006|A"});
    s = select(Mode::Ranking, "100");
    s.timing = "Manual";
    EXPECT_EQ(load(s), QStringList{"9.9|Beto|01|02|2007|B"});
    s = select(Mode::Ranking, "100");
    s.indoor = true;
    EXPECT_EQ(load(s), QStringList{"9.80|Alan|01|02|2006|A"});
    // A club whose name holds a quote.
    s = select(Mode::Ranking, "100");
    s.scopeText = "O'Higgins";
    EXPECT_EQ(load(s), QStringList{"10.80|Eloy|01|02|2010|E"});
}

TEST_F(MarksQueryTest, MarksListAndRecordRowsByPosition)
{
    sprints();
    // Every mark entered, by value, the marks without one last; day and month in a year.
    Selection s = select(Mode::Marks, "100");
    s.annual = true;
    // The years are given backwards, 2024 to 2023, and the 2024 marks still come out, so the two
    // limits may be entered in either order. T2, in 2025, stays outside.
    s.year1 = "2024";
    s.year2 = "2023";
    // Unlike a ranking, the list repeats athletes: Alan and Ciro appear twice each. Winds are not
    // filtered either, and the +2.1 shown is that of the race, since sprints keep the wind in the
    // event row.
    EXPECT_EQ(load(s), (QStringList{
                           "9.95|+2.1|Alan|01|02|2006|C1|A1|BA|ARG|CBA|10/03|Serie_1|||X",
                           "9.98|+1.0|Beto|01|02|2007|C1|A1|BA|ARG|CBA|10/03|Final_A|||X",
                           "10.05|+1.0|Alan|01|02|2006|C1|A1|BA|ARG|CBA|10/03|Final_A|||X",
                           "10.10|+2.1|Ciro|01|02|2005|C1|A1|BA|ARG|CBA|10/03|Serie_1|||X",
                           "10.80|+1.0|Eloy|01|02|2010|C3|A1|BA|ARG|CBA|10/03|Final_A|||X",
                           "DNF|+1.0|Ciro|01|02|2005|C1|A1|BA|ARG|CBA|10/03|Final_A|||X",
                       }));
    // Column 11 holds the date in both layouts but under different names: Fech for the day and
    // month of a yearly list, fecha for the whole date of a record.
    EXPECT_EQ(rows.recordset().fieldName(11), "Fech");
    s.count = "2";
    EXPECT_EQ(load(s).size(), 2);
    // The record: the best legal mark, one row, with the whole date.
    s = select(Mode::Records, "100");
    EXPECT_EQ(load(s),
              QStringList{"9.98|+1.0|Beto|01|02|2007|C1|A1|BA|ARG|CBA|10/03/2024|Final_A|||X"});
    EXPECT_EQ(rows.recordset().fieldName(11), "fecha");
}

TEST_F(MarksQueryTest, EqualRecordsGoToTheEarlierDateThenToTheFirstStored)
{
    tournament("T1", "20/06/2023");
    tournament("T2", "01/02/2023");
    athlete("A", "Alan", "M", "1990");
    athlete("B", "Beto", "M", "1991");
    athlete("C", "Ciro", "M", "1992");
    eventRow(kVel, "T1-Mayores-M-100-Electronico-Final_A", "100", "20/06/2023",
             {{"crono", "Electronico"}, {"viento", "+0.3"}});
    eventRow(kVel, "T2-Mayores-M-100-Electronico-Final_A", "100", "01/02/2023",
             {{"crono", "Electronico"}, {"viento", "+0.3"}});
    // A date of June sorts after one of February though its text sorts first.
    entry(kVelEntries, "T1-Mayores-M-100-Electronico-Final_A", "T1", "A", "10.05");
    // The value 10.050 equals 10.05, so three athletes tie. Alan's mark loses by its later date;
    // within T2 Beto was stored before Ciro. The trailing zero survives in the result and shows
    // which row was chosen.
    entry(kVelEntries, "T2-Mayores-M-100-Electronico-Final_A", "T2", "B", "10.050");
    entry(kVelEntries, "T2-Mayores-M-100-Electronico-Final_A", "T2", "C", "10.05");
    const QStringList record = load(select(Mode::Records, "100", "Mayores"));
    ASSERT_EQ(record.size(), 1);
    EXPECT_TRUE(record[0].startsWith("10.050|+0.3|Beto|")) << record[0].toStdString();
}

// Alan holds his best twice, first stored in June, then in February; Beto holds the same
// mark once, in March. Alan's best is his February mark, so he ranks first, in every
// family's own date column; among equal marks of one day the earlier entry counts.
TEST_F(MarksQueryTest, EqualBestMarksRankByTheEarlierDateThenTheEarlierEntry)
{
    tournament("JUN", "20/06/2023");
    tournament("FEB", "01/02/2023");
    tournament("MAR", "15/03/2023");
    athlete("A", "Alan", "M", "1990");
    athlete("B", "Beto", "M", "1991");
    athlete("C", "Ciro", "M", "1992");
    for (const char* tor : {"JUN", "FEB", "MAR"}) {
        const QString date = tor == QString("JUN")   ? "20/06/2023"
                             : tor == QString("FEB") ? "01/02/2023"
                                                     : "15/03/2023";
        eventRow(kVel, QStringLiteral("%1-Mayores-M-100-Electronico-Final_A").arg(tor), "100", date,
                 {{"crono", "Electronico"}, {"viento", "+0.3"}});
        eventRow("salto", QStringLiteral("%1-Mayores-M-Alto-Final_A").arg(tor), "Alto", date);
        eventRow("posta", QStringLiteral("%1-Mayores-M-Posta 4x100-Electronico-Final_A").arg(tor),
                 "Posta 4x100", date, {{"crono", "Electronico"}, {"ser_semi_final", "Final_A"}});
    }
    const auto race = [](const char* tor, const char* who, const char* mark) {
        entry(kVelEntries, QStringLiteral("%1-Mayores-M-100-Electronico-Final_A").arg(tor), tor,
              who, mark);
    };
    const auto jump = [](const char* tor, const char* who, const char* mark) {
        entry("salto_tor_atl", QStringLiteral("%1-Mayores-M-Alto-Final_A").arg(tor), tor, who,
              mark);
    };
    const auto relay = [](const char* tor, const char* team, const char* mark) {
        insert("posta_tor_atl", {"id_pru", "id_tor", "Nombre", "marca", "id_atl_1"},
               {QStringLiteral("%1-Mayores-M-Posta 4x100-Electronico-Final_A").arg(tor), tor, team,
                mark, "M1"});
    };
    // A combined total gets no event row here, so its date has to come from the tournament itself.
    // The dates given to the three tournaments at the top therefore decide the order of the
    // Decathlon ranking.
    const auto combined = [](const char* tor, const char* who, const char* mark) {
        insert("combinadas_tor_atl", {"id_pru", "id_atl", "id_tor", "marca", "nombre", "categoria"},
               {QStringLiteral("%1-Mayores-M-Decathlon").arg(tor), who, tor, mark, "Decathlon",
                "Mayores"});
    };
    race("JUN", "A", "10.50");
    race("FEB", "A", "10.50");
    race("MAR", "B", "10.50");
    // Ciro in a heat and the final of one day: his first entry ("10.5") is his best.
    eventRow(kVel, "MAR-Mayores-M-100-Electronico-Serie_1", "100", "15/03/2023",
             {{"crono", "Electronico"}, {"viento", "+0.3"}});
    race("MAR", "C", "10.5");
    // 10.500 has the same value and day as the 10.5 above and was stored later, so it loses. Ciro
    // also ties with Beto on 15/03/2023 and follows him because Beto's entry came first.
    entry(kVelEntries, "MAR-Mayores-M-100-Electronico-Serie_1", "MAR", "C", "10.500");
    jump("JUN", "A", "2.10");
    jump("FEB", "A", "2.10");
    jump("MAR", "B", "2.10");
    relay("JUN", "/Equipo A", "40.10");
    relay("FEB", "/Equipo A", "40.10");
    relay("MAR", "/Equipo B", "40.10");
    combined("JUN", "A", "7000");
    combined("FEB", "A", "7000");
    combined("MAR", "B", "7000");
    EXPECT_EQ(load(select(Mode::Ranking, "100", "Mayores")),
              (QStringList{"10.50|Alan|01|02|1990|A", "10.50|Beto|01|02|1991|B",
                           "10.5|Ciro|01|02|1992|C"}));
    EXPECT_EQ(load(select(Mode::Ranking, "Alto", "Mayores")),
              (QStringList{"2.10|Alan|01|02|1990|A", "2.10|Beto|01|02|1991|B"}));
    EXPECT_EQ(load(select(Mode::Ranking, "Posta 4x100", "Mayores")),
              (QStringList{"40.10|/Equipo A", "40.10|/Equipo B"}));
    EXPECT_EQ(load(select(Mode::Ranking, "Decathlon", "Mayores")),
              (QStringList{"7000|Alan|01|02|1990|A", "7000|Beto|01|02|1991|B"}));
}

TEST_F(MarksQueryTest, JumpsThrowsAndHourRacesBestIsTheHighest)
{
    tournament("T1", "10/03/2024");
    for (const auto& [key, name] :
         {std::pair{"D", "Dario"}, {"G", "Gaston"}, {"H", "Hugo"}, {"I", "Ivan"}})
        athlete(key, name, "M", "1995");
    // A qualifying round and the final.
    eventRow("salto", "T1-Mayores-M-Largo-Final_A", "Largo", "10/03/2024");
    eventRow("salto", "T1-Mayores-M-Largo-Serie_1", "Largo", "10/03/2024");
    // Jumps carry the wind in each entry, not in the event row. Dario's 7.5 with an unsigned 2.0
    // is left out of the ranking while Gaston's 7.45 with +2.0 counts, so Dario falls back on his
    // 7.40. Hugo's 7.45.2 and Ivan's X and 0.00 have no value.
    for (const auto& [who, mark, wind, round] : {std::tuple{"D", "7.5", "2.0", "Final_A"},
                                                 {"G", "7.45", "+2.0", "Final_A"},
                                                 {"H", "7.45.2", "+1.0", "Final_A"},
                                                 {"I", "X", "", "Final_A"},
                                                 {"D", "7.40", "-0.5", "Serie_1"},
                                                 {"G", "7.05", "+1.0", "Serie_1"},
                                                 {"I", "0.00", "+1.0", "Serie_1"}})
        entry("salto_tor_atl", QStringLiteral("T1-Mayores-M-Largo-") + round, "T1", who, mark,
              {{"viento", wind}});
    Selection s = select(Mode::Ranking, "Largo", "Mayores");
    EXPECT_EQ(load(s), (QStringList{"7.45|Gaston|01|02|1995|G", "7.40|Dario|01|02|1995|D"}));
    // The alias follows the direction of the event: MarcaMax here, where the highest value is
    // best, against MarcaMin for the sprints.
    EXPECT_EQ(rows.recordset().fieldName(0), "MarcaMax");
    s.mode = Mode::RankingComment;
    EXPECT_EQ(load(s), (QStringList{"7.5|Dario|01|02|1995|D", "7.45|Gaston|01|02|1995|G"}));
    s.mode = Mode::Marks;
    QStringList marks;
    for (const QString& row : load(s))
        marks << row.section(u'|', 0, 1);
    // Marks with a value come highest first; the three without one follow, here in the order they
    // were stored.
    EXPECT_EQ(marks, (QStringList{"7.5|2.0", "7.45|+2.0", "7.40|-0.5", "7.05|+1.0", "7.45.2|+1.0",
                                  "X|", "0.00|+1.0"}));

    // The hour race lives in the sprints table, yet its mark is a distance, so the table alone
    // cannot tell which end is best: 18345 beats 17900.
    eventRow(kVel, "T1-Mayores-M-1 Hora-Final_A", "1 Hora", "10/03/2024",
             {{"crono", "Electronico"}});
    entry(kVelEntries, "T1-Mayores-M-1 Hora-Final_A", "T1", "D", "17900");
    entry(kVelEntries, "T1-Mayores-M-1 Hora-Final_A", "T1", "G", "18345");
    EXPECT_EQ(load(select(Mode::Ranking, "1 Hora", "Mayores")),
              (QStringList{"18345|Gaston|01|02|1995|G", "17900|Dario|01|02|1995|D"}));
}

TEST_F(MarksQueryTest, RelaysByTeamFromTheirKeys)
{
    // The women's team runs in a tournament whose own key holds "-M-".
    tournament("T1", "10/03/2024");
    tournament("ARG-M-X", "11/03/2024");
    const auto relayEvent = [](const QString& key) {
        eventRow("posta", key, "Posta 4x100", "10/03/2024",
                 {{"crono", "Electronico"}, {"ser_semi_final", "Final_A"}});
    };
    const auto team = [](const QString& key, const QString& tor, const QString& name,
                         const QString& mark) {
        insert("posta_tor_atl",
               {"id_pru", "id_tor", "Nombre", "marca", "Club", "asociacion", "federacionpro",
                "federacionnac", "observacion", "id_atl_1", "id_atl_2", "id_atl_3", "id_atl_4"},
               {key, tor, name, mark, "C1", "A1", "BA", "ARG", "", "M1", "M2", "M3", "M4"});
    };
    relayEvent("T1-U20-M-Posta 4x100-Electronico-Final_A");
    relayEvent("T1-U20-M-Posta 4x100-Electronico-Serie_1");
    relayEvent("T1-U18-M-Posta 4x100-Electronico-Final_A");
    relayEvent("ARG-M-X-U20-F-Posta 4x100-Electronico-Final_A");
    team("T1-U20-M-Posta 4x100-Electronico-Final_A", "T1", "/Equipo A", "40.10");
    team("T1-U20-M-Posta 4x100-Electronico-Serie_1", "T1", "/Equipo A", "");
    team("T1-U20-M-Posta 4x100-Electronico-Final_A", "T1", "/Equipo B", "39.90");
    // A U18 team stays out of the U20 ranking although younger categories are included: a relay is
    // placed by the category in its key.
    team("T1-U18-M-Posta 4x100-Electronico-Final_A", "T1", "/Menores", "41.00");
    // With 38.00 this team would lead the men's ranking if the -M- of its tournament key were
    // taken for the sex. That part of the key has to be passed over before the sex is read.
    team("ARG-M-X-U20-F-Posta 4x100-Electronico-Final_A", "ARG-M-X", "/Chicas", "38.00");
    // A team's empty mark never hides its valid one.
    EXPECT_EQ(load(select(Mode::Ranking, "Posta 4x100")),
              (QStringList{"39.90|/Equipo B", "40.10|/Equipo A"}));
    // A team has no birth date, so those columns come as 00, 00 and 0000; the wind is empty and
    // the summary a dash. The four athlete codes follow the sixteen columns that other events
    // have.
    EXPECT_EQ(load(select(Mode::Records, "Posta 4x100")),
              QStringList{"39.90||/Equipo B|00|00|0000|C1|A1|BA|ARG|CBA|10/03/2024|Final_A|-||X|"
                          "M1|M2|M3|M4"});
    Selection women = select(Mode::Ranking, "Posta 4x100");
    women.sex = "F";
    EXPECT_EQ(load(women), QStringList{"38.00|/Chicas"});
}

TEST_F(MarksQueryTest, CombinedEventsReadTheirOwnEntries)
{
    tournament("T1", "10/03/2024");
    tournament("T2", "15/09/2023");
    athlete("A", "Alan", "M", "1995");
    athlete("B", "Beto", "M", "2006");
    const auto total = [](const QString& tor, const QString& who, const QString& mark,
                          const QString& category) {
        insert("combinadas_tor_atl",
               {"id_pru", "id_atl", "id_tor", "marca", "nombre", "categoria", "resumen", "Club",
                "asociacion", "federacionpro", "federacionnac", "observacion"},
               {tor + "-" + category + "-M-Decathlon", who, tor, mark, "Decathlon", category,
                "100: 10.90", "C1", "A1", "BA", "ARG", ""});
    };
    total("T1", "A", "0850", "Mayores");
    total("T2", "A", "7234", "Mayores");
    total("T1", "B", "7500", "U20"); // the junior decathlon is another event
    // Points rank highest first, and the mark prints as stored, leading zero included. A total has
    // no wind or heat of its own: the row shows 0 and a dash there.
    EXPECT_EQ(load(select(Mode::Marks, "Decathlon", "Mayores")),
              (QStringList{"7234|0|Alan|01|02|1995|C1|A1|BA|ARG|CBA|15/09/2023|-|100: 10.90||X",
                           "0850|0|Alan|01|02|1995|C1|A1|BA|ARG|CBA|10/03/2024|-|100: 10.90||X"}));
    EXPECT_EQ(rows.recordset().fieldName(1), "ExprViento");
    EXPECT_EQ(rows.recordset().fieldName(11), "inicio");
    EXPECT_EQ(load(select(Mode::Ranking, "Decathlon", "U20")),
              QStringList{"7500|Beto|01|02|2006|B"});
}

TEST_F(MarksQueryTest, LoadRunsOnlyWhatChangedAndClearsForAnUnknownEvent)
{
    sprints();
    // This test works on the shared scope, not a fresh one, because the scope set by one load must
    // still be there for the next.
    Scope& scope = marksState().scope;
    Selection s = select(Mode::Ranking, "100");
    s.scopeText = "SUDAMERICA";
    Loaded first = loadMarks(rows, s, scope);
    ASSERT_EQ(first.status, Loaded::Status::Loaded) << first.message.toStdString();
    EXPECT_EQ(first.statement.eventType, "VELOCIDAD");
    EXPECT_EQ(first.statement.searchColumn, 1);
    EXPECT_EQ(scope.kind, "NACIONAL");
    // The same statement is not run again: a mark saved since shows only when forced.
    athlete("F", "Fito", "M", "2006");
    entry(kVelEntries, "T1-U20-M-100-Electronico-Final_A", "T1", "F", "9.50");
    s.scopeText.clear(); // names nothing: the scope stays
    EXPECT_EQ(loadMarks(rows, s, scope).status, Loaded::Status::Unchanged);
    // Fito's 9.50 is already stored, but the grid still has the three rows of Beto, Alan and Eloy;
    // the forced load below brings the fourth.
    EXPECT_EQ(rows.recordset().RecordCount(), 3);
    EXPECT_EQ(loadMarks(rows, s, scope, true).status, Loaded::Status::Loaded);
    EXPECT_EQ(rows.recordset().RecordCount(), 4);
    // Another scope runs it again.
    s.scopeText = "O'Higgins";
    EXPECT_EQ(loadMarks(rows, s, scope).status, Loaded::Status::Loaded);
    EXPECT_EQ(rows.recordset().RecordCount(), 1);
    EXPECT_EQ(scope.code, "C3");
    // Bad values are refused before anything runs.
    for (const char* count : {"0", "1000", "", "2a", "-1"}) {
        // The values 0 and 1000 lie just outside the accepted range; the others are empty, mixed
        // or signed text.
        s.count = count;
        const Loaded refused = loadMarks(rows, s, scope);
        EXPECT_EQ(refused.status, Loaded::Status::Refused) << count;
        EXPECT_EQ(refused.message, "El Nº de marcas debe ser un número de 1 a 999");
    }
    // The count goes back to a valid value so that the year alone causes the refusals that follow.
    // The last year tried, 2O24, has the letter O in place of a digit.
    s.count = "20";
    s.annual = true;
    s.year1 = "2024";
    for (const char* year : {"202", "", "20245", "2O24"}) {
        s.year2 = year;
        const Loaded refused = loadMarks(rows, s, scope);
        EXPECT_EQ(refused.status, Loaded::Status::Refused) << year;
        EXPECT_EQ(refused.message, "El año debe tener 4 digitos");
    }
    // After nine refusals Eloy's row is still there: a refused load leaves the record set as it
    // was.
    EXPECT_EQ(rows.recordset().RecordCount(), 1);
    // An event of no family leaves no rows of the one before under its name.
    s.event = "Decathlon-100";
    // The selection still holds the bad year 2O24, and the answer is UnknownEvent, so the event is
    // judged before the years. Unlike a refusal, this empties both the rows and the record source.
    EXPECT_EQ(loadMarks(rows, s, scope).status, Loaded::Status::UnknownEvent);
    EXPECT_EQ(rows.recordset().RecordCount(), 0);
    EXPECT_EQ(rows.RecordSource(), "");
}

TEST_F(MarksQueryTest, WhereEndsWithACompleteConditionOthersExtend)
{
    sprints();
    Scope scope;
    // The statement is built but not run. Its where part starts at FROM, so a caller can put its
    // own column list in front and more conditions behind, using the aliases P, PTA, A and T. The
    // conditions added below are literals, so the parameters still match their placeholders.
    const Built built = buildStatement(select(Mode::Marks, "100"), scope);
    ASSERT_EQ(built.status, Built::Status::Built);
    const platform::SqlCondition& where = built.statement.where;
    EXPECT_TRUE(where.sql.startsWith("FROM velocidad_medio_fondo_fondo P CROSS JOIN "
                                     "velocidad_medio_fondo_fondo_tor_atl PTA CROSS JOIN atleta A "
                                     "CROSS JOIN torneo T WHERE"));
    const QStringList hand = testing_support::sqlRows(
        "SELECT PTA.marca " + where.sql + " AND T.Automatico = '-' ORDER BY PTA.marca",
        where.params);
    EXPECT_EQ(hand, QStringList{});
    const QStringList all = testing_support::sqlRows(
        "SELECT count(*) " + where.sql + " AND T.Automatico = 'X'", where.params);
    // Eight marks: four of the T1 final (Alan, Beto, Eloy and Ciro's DNF), two of the heat, and in
    // T2 Alan's 10.01 and Eloy's 1.02.3. Beto's empty mark is not listed, and Ciro's zero drops
    // out because he is 20 in 2025.
    EXPECT_EQ(all, QStringList{"8"});
}
