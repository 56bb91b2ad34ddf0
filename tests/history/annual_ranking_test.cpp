// The ranking of best annual marks on a small fixture: flat races over three years, a triple
// jump, a relay, a decathlon and a marathon, each read back whole.
#include "RankingFixture.h"
#include "history/AnnualRanking.h"
#include "history/RankingChart.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/text/EventTypeNames.h"
#include "support/SqlRows.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace history;

namespace {

const QString kVel = QStringLiteral("velocidad_medio_fondo_fondo");

// Every row of a statement, its visible columns "|"-joined (helper columns left out).
QStringList rowsOf(const platform::SqlCondition& statement)
{
    QSqlQuery q(platform::Database::connection());
    QString error;
    EXPECT_TRUE(platform::prepare(q, statement.sql, statement.params, &error))
        << error.toStdString();
    EXPECT_TRUE(q.exec()) << statement.sql.toStdString();
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < q.record().count(); ++c)
            if (!q.record().fieldName(c).startsWith(QStringLiteral("ExprValor")) &&
                q.record().fieldName(c) != QStringLiteral("ExprPrueba"))
                cells << q.value(c).toString();
        out << cells.join(u'|');
    }
    return out;
}

int typeOf(const char* name)
{
    return *rankingTypeIndex(QString::fromUtf8(name));
}

class AnnualRankingTest : public testing_support::RankingFixture {
protected:
    static history::RankingRequest hundred(PlaceFilter place = {PlaceFilter::Kind::SouthAmerica,
                                                                {}})
    {
        RankingRequest r;
        r.typeIndex = typeOf("Velocidad-  Medio Fondo Fondo");
        r.event = "100";
        r.sex = "M";
        r.timing = "ELECTRONICO";
        r.rows = 20;
        r.firstYear = 2000;
        r.place = place;
        return r;
    }
};

TEST_F(AnnualRankingTest, FlatRacesRankTheBestMarkOfEachNameFederationAndYearByValue)
{
    // 9.98 before 10.05; the two Alans of 2023 are one row with the better mark; Ciro has a
    // row per federation in 2024; the DNF, the empty mark, 1999 and Spain stay out.
    EXPECT_EQ(rowsOf(rankingStatement(hundred())),
              (QStringList{"2022|Beto|ARG|9.98", "2024|Alan|ARG|10.00", "2022|Alan|ARG|10.05",
                           "2023|Alan|ARG|10.10", "2024|Ciro|PER|10.30", "2024|Ciro|ARG|10.40",
                           "2023|Ciro|BRA|10.50"}));

    RankingRequest everybody = hundred(PlaceFilter{});
    everybody.rows = 3;
    EXPECT_EQ(rowsOf(rankingStatement(everybody)),
              (QStringList{"2022|Beto|ARG|9.98", "2023|Eloy|ESP|9.99", "2024|Alan|ARG|10.00"}));

    RankingRequest manual = hundred();
    manual.timing = "MANUAL";
    EXPECT_EQ(rowsOf(rankingStatement(manual)), QStringList{"2024|Beto|ARG|9.9"});

    RankingRequest women = hundred();
    women.sex = "F";
    women.firstYear = 2023;
    EXPECT_TRUE(rowsOf(rankingStatement(women)).isEmpty());

    RankingRequest none = hundred();
    none.rows = 0;
    EXPECT_TRUE(rowsOf(rankingStatement(none)).isEmpty());
}

// The rows of one year, in their order.
QStringList ofYear(const QStringList& rows, const QString& year)
{
    QStringList out;
    for (const QString& row : rows)
        if (row.startsWith(year + u'|'))
            out << row;
    return out;
}

TEST_F(AnnualRankingTest, TheEventsSexIsReadAfterTheTournamentKeyAndTheCategory)
{
    // Tournament keys and road categories holding "-M-" or "-F-" themselves; each event's
    // own sex is the piece after both, and a mark of the other sex's event is left out
    // even when its athlete is of the chosen sex. An event row without its category
    // leaves the athlete's sex alone to decide.
    struct Event {
        const char* tournament;
        const char* category; // stored in the event row; null: none stored
        const char* sex;      // the sex piece of the key
        const char* athlete;
        const char* mark;
    };
    const Event events[] = {
        {"ARG-M-01/05/2021-Nacional", "Mayores", "F", "A", "9.00"}, // man in a women's event
        {"ARG-M-01/05/2021-Nacional", "Mayores", "F", "W", "11.00"},
        {"ARG-F-02/05/2021-Nacional", "Mayores", "M", "A", "9.10"},
        {"ARG-F-02/05/2021-Nacional", "Mayores", "M", "W", "10.90"}, // woman in a men's event
        {"ARG-R-03/05/2021-Calle", "M-35-39", "F", "B", "9.05"},
        {"ARG-S-04/05/2021-Calle", "F-35-39", "M", "C", "9.20"},
        {"ARG-N-05/05/2021-Nacional", nullptr, "F", "E", "9.30"},
    };
    for (const Event& e : events) {
        const QString tor = QString::fromLatin1(e.tournament);
        if (!platform::scalar(QStringLiteral("SELECT 1 FROM torneo WHERE id_tor = ?"), {tor}))
            tournament(tor, QStringLiteral("10/05/2021"));
        const QString key = tor + u'-' + (e.category ? e.category : "Mayores") + u'-' + e.sex +
                            QStringLiteral("-100-Electronico-Final_A");
        QVariantMap columns{{"crono", "Electronico"}};
        if (e.category)
            columns.insert("categoria", e.category);
        if (!platform::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE id_pru = ?").arg(kVel), {key}))
            eventRow(kVel, key, "100", "10/05/2021", columns);
        entry(QStringLiteral("velocidad_medio_fondo_fondo_tor_atl"), key, tor, e.athlete, e.mark);
    }
    RankingRequest men = hundred(PlaceFilter{});
    men.firstYear = 2021;
    EXPECT_EQ(ofYear(rowsOf(rankingStatement(men)), "2021"),
              (QStringList{"2021|Alan|ARG|9.10", "2021|Ciro|ARG|9.20", "2021|Eloy|ARG|9.30"}));
    RankingRequest women = men;
    women.sex = "F";
    EXPECT_EQ(ofYear(rowsOf(rankingStatement(women)), "2021"), QStringList{"2021|Wanda|ARG|11.00"});
}

TEST_F(AnnualRankingTest, StoredCategoriesLeaveTheRowsOfEveryoneInTheirOwnSexsEventsAsTheyWere)
{
    // The fixture's men ran only in men's events: storing the events' categories changes
    // none of their rows, for any place or timing.
    const RankingRequest southAmerica = hundred();
    RankingRequest club = hundred(PlaceFilter{PlaceFilter::Kind::Team, "C3"});
    RankingRequest manual = hundred(PlaceFilter{});
    manual.timing = "MANUAL";
    const RankingRequest requests[] = {southAmerica, hundred(PlaceFilter{}), club, manual};
    QList<QStringList> without;
    for (const RankingRequest& r : requests)
        without << rowsOf(rankingStatement(r));
    exec("UPDATE velocidad_medio_fondo_fondo SET categoria = 'U20'");
    for (int i = 0; i < int(std::size(requests)); ++i) {
        EXPECT_FALSE(without[i].isEmpty()) << i;
        EXPECT_EQ(rowsOf(rankingStatement(requests[i])), without[i]) << i;
    }
}

// The men's or women's 100 m as the plain statement ranks it: every mark joined to its
// tournament, its event's sex piece read on the mark's own tournament key.
platform::SqlCondition plainHundred(const RankingRequest& r, const QString& place,
                                    const QVariantList& placeCodes)
{
    const QString sex = r.sex.toUpper(), other = r.sex.toLower();
    platform::SqlCondition s;
    s.sql = QStringLiteral(
                "SELECT Year(P.fecha) AS año, A.nombre AS Nombre, PTA.federacionnac AS "
                "federacionnac, PTA.marca AS MejorMarcaAnual, min(mark_value(PTA.marca, '99.99', "
                "'100')) AS ExprValor FROM velocidad_medio_fondo_fondo P CROSS JOIN "
                "velocidad_medio_fondo_fondo_tor_atl PTA CROSS JOIN atleta A CROSS JOIN torneo T "
                "WHERE P.nombre = '100' AND PTA.id_pru = P.id_pru AND A.id_atl = PTA.id_atl AND "
                "T.id_tor = PTA.id_tor AND PTA.marca <> '' AND PTA.marca <> '-' AND P.crono = ? "
                "COLLATE NOCASE AND Year(P.fecha) >= ? %1 AND A.sexo = ? AND (instr(P.id_pru, '-' "
                "|| P.categoria || '-' || ? || '-') > 0 OR ifnull(P.categoria, '') = '' OR "
                "instr(P.id_pru, '-' || P.categoria || '-' || ? || '-') > 0 OR instr(P.id_pru, "
                "'-' || P.categoria || '-') = 0) AND (substr(P.id_pru, length(PTA.id_tor) + "
                "length(P.categoria) + 2, 3) IN ('-' || ? || '-', '-' || ? || '-') OR "
                "ifnull(P.categoria, '') = '' OR substr(P.id_pru, 1, length(PTA.id_tor) + 1) <> "
                "(PTA.id_tor || '-') OR substr(P.id_pru, length(PTA.id_tor) + 2, "
                "length(P.categoria)) <> (P.categoria || '')) GROUP BY Year(P.fecha), A.nombre, "
                "PTA.federacionnac HAVING ExprValor IS NOT NULL ORDER BY ExprValor ASC, Nombre "
                "LIMIT ?")
                .arg(place);
    s.params << r.timing << r.firstYear << placeCodes << r.sex << sex << other << sex << other
             << r.rows;
    return s;
}

TEST_F(AnnualRankingTest, EveryEventsTournamentAndSexAreReadAsEveryMarkOnceReadThem)
{
    // Every stored shape of a 100 m mark (hand times, a comma, whole seconds, the legacy
    // "0.62.45", groups past the format, blanks, zero, codes), equal values in other texts
    // for one athlete in one year, tournament keys and a road category holding "-M-",
    // events without their category, marks whose tournament key is spelt in other letters,
    // names no tournament, or is missing, and an event whose first mark's tournament is
    // missing.
    const char* const shapes[] = {"10.31", "10,31",   "10:31",  "10.3",    "9.9", "10", "10.0",
                                  "10.00", "0.62.45", "1.02.3", " 10.31",  "",    "0",  "0.00",
                                  "DNF",   "DQ",      "-",      "10.31.2", "9.90"};
    const char* const tournaments[] = {"ARG-M-2021-Calle", "ARG-F-2021-Pista", "T22x"};
    for (const char* t : tournaments)
        tournament(QString::fromLatin1(t), QStringLiteral("10/05/2021"));
    const char* const people[] = {"A", "B", "C", "D", "E", "W"};
    struct Event {
        const char* tournament;
        const char* category; // null: none stored
        const char* sex;
        const char* timing;
    };
    const Event events[] = {
        {"ARG-M-2021-Calle", "M-35-39", "M", "Electronico"},
        {"ARG-M-2021-Calle", "M-35-39", "F", "Electronico"},
        {"ARG-M-2021-Calle", nullptr, "M", "Manual"},
        {"ARG-F-2021-Pista", "Mayores", "M", "Electronico"},
        {"ARG-F-2021-Pista", "Mayores", "F", "Electronico"},
        {"ARG-F-2021-Pista", nullptr, "F", "Manual"},
        {"T22x", "U20", "M", "Electronico"},
    };
    int n = 0;
    for (const Event& e : events) {
        const QString tor = QString::fromLatin1(e.tournament);
        const QString key = tor + u'-' + (e.category ? e.category : "Mayores") + u'-' + e.sex +
                            "-100-" + e.timing + "-Final_A";
        QVariantMap columns{{"crono", e.timing}};
        if (e.category)
            columns.insert("categoria", e.category);
        eventRow(kVel, key, "100", "10/05/2021", columns);
        for (const char* who : people) {
            // The first mark of the last event names a missing tournament; some marks spell
            // their tournament in small letters, name another one, or none.
            QVariant markTournament = tor;
            if (n % 11 == 5 || (tor == "T22x" && QString::fromLatin1(who) == "A"))
                markTournament = QStringLiteral("NOPE");
            else if (n % 7 == 3)
                markTournament = tor.toLower();
            else if (n % 13 == 6)
                markTournament = QStringLiteral("T22");
            else if (n % 17 == 9)
                markTournament = QVariant();
            entry(QStringLiteral("velocidad_medio_fondo_fondo_tor_atl"), key,
                  markTournament.toString(), who, shapes[n % std::size(shapes)],
                  {{"federacionnac", n % 5 == 4 ? "ESP" : "ARG"},
                   {"Club", n % 3 ? "C1" : "C3"},
                   {"id_tor", markTournament}});
            ++n;
        }
    }
    QList<std::pair<RankingRequest, PlaceFilter>> requests;
    for (const char* sex : {"M", "F"})
        for (const char* timing : {"ELECTRONICO", "MANUAL"})
            for (const PlaceFilter& place :
                 {PlaceFilter{PlaceFilter::Kind::SouthAmerica, {}}, PlaceFilter{},
                  PlaceFilter{PlaceFilter::Kind::Team, "C3"}})
                for (int rows : {3, 99}) {
                    RankingRequest r = hundred(place);
                    r.sex = sex;
                    r.timing = timing;
                    r.rows = rows;
                    requests.append({r, place});
                }
    int compared = 0;
    for (const auto& [r, place] : requests) {
        QString placeSql;
        QVariantList codes;
        if (place.kind == PlaceFilter::Kind::SouthAmerica) {
            placeSql = "AND PTA.federacionnac IN ('ARG','BOL','BRA','CHI','COL','ECU','GUY','PAN',"
                       "'PAR','PER','SUR','URU','VEN')";
        } else if (place.kind == PlaceFilter::Kind::Team) {
            placeSql = "AND ? IN (PTA.Club, PTA.asociacion, PTA.federacionpro, PTA.federacionnac)";
            codes << place.code;
        }
        const platform::SqlCondition plain = plainHundred(r, placeSql, codes);
        const platform::SqlCondition ranked = rankingStatement(r);
        const QStringList expected = testing_support::sqlRows(plain.sql, plain.params);
        EXPECT_EQ(testing_support::sqlRows(ranked.sql, ranked.params), expected)
            << r.sex.toStdString() << " " << r.timing.toStdString() << " " << int(place.kind) << " "
            << r.rows;
        compared += int(expected.size());
    }
    // The fixture ranks something of 2021 in both sexes.
    EXPECT_GT(compared, 40);
}

TEST_F(AnnualRankingTest, ATeamCodeIsComparedWithAllFourTeamColumns)
{
    EXPECT_EQ(rowsOf(rankingStatement(hundred({PlaceFilter::Kind::Team, "C3"}))),
              QStringList{"2024|Ciro|PER|10.30"});
    EXPECT_EQ(rowsOf(rankingStatement(hundred({PlaceFilter::Kind::Team, "BRA"}))),
              QStringList{"2023|Ciro|BRA|10.50"});
}

TEST_F(AnnualRankingTest, PlaceNamesLookUpTheTeamTablesBeforeTheFixedItems)
{
    const PlaceFilter kept{PlaceFilter::Kind::Team, "KEPT"};
    struct Case {
        const char* text;
        FixedPlace fixed;
        PlaceFilter expected;
    } cases[] = {
        // A club and an association of one name: the club's code.
        {"O'Higgins", FixedPlace::None, {PlaceFilter::Kind::Team, "C3"}},
        {"Brasil", FixedPlace::None, {PlaceFilter::Kind::Team, "BRA"}},
        {"SUDAMÉRICA", FixedPlace::SouthAmerica, {PlaceFilter::Kind::SouthAmerica, {}}},
        {"MUNDIAIS", FixedPlace::World, {}},
        {"america", FixedPlace::None, kept},
    };
    for (const Case& c : cases) {
        QString error;
        const std::optional<PlaceFilter> got =
            resolvePlaceFilter(QString::fromUtf8(c.text), c.fixed, kept, &error);
        ASSERT_TRUE(got) << error.toStdString();
        EXPECT_EQ(*got, c.expected) << c.text;
    }
}

TEST_F(AnnualRankingTest, JumpsRankTheLongestByValueAndCodesNeverWin)
{
    eventRow("salto", "T24-U20-M-Triple-Final_A", "Triple", "10/03/2024");
    entry("salto_tor_atl", "T24-U20-M-Triple-Final_A", "T24", "A", "14.20");
    entry("salto_tor_atl", "T24-U20-M-Triple-Final_A", "T24", "B", "9.80");
    entry("salto_tor_atl", "T24-U20-M-Triple-Final_A", "T24", "C", "NM");
    entry("salto_tor_atl", "T24-U20-M-Triple-Final_A", "T24", "E", "-");
    RankingRequest r = hundred();
    r.typeIndex = typeOf("Salto");
    r.event = "Triple";
    r.timing = "no timing for jumps";
    EXPECT_EQ(rowsOf(rankingStatement(r)),
              (QStringList{"2024|Alan|ARG|14.20", "2024|Beto|ARG|9.80"}));
}

// A result equal to the seed box's starting text of its event is the value it is: a
// 200 m of 99.99 s ranks after 21.50, a baseball throw of 99.9 m before 85.40.
TEST_F(AnnualRankingTest, AResultOfTheSeedBoxsStartingTextRanksByValue)
{
    const QString key = "T24-U20-M-200-Electronico-Final_A";
    eventRow(kVel, key, "200", "10/03/2024", {{"crono", "Electronico"}});
    entry(kVel + "_tor_atl", key, "T24", "A", "99.99");
    entry(kVel + "_tor_atl", key, "T24", "B", "21.50");
    RankingRequest r = hundred();
    r.event = "200";
    EXPECT_EQ(rowsOf(rankingStatement(r)),
              (QStringList{"2024|Beto|ARG|21.50", "2024|Alan|ARG|99.99"}));

    const QString ball = "T24-U20-M-Pelota de Beisbol-Final_A";
    eventRow("lanzamiento", ball, "Pelota de Beisbol", "10/03/2024");
    entry("lanzamiento_tor_atl", ball, "T24", "A", "85.40");
    entry("lanzamiento_tor_atl", ball, "T24", "B", "99.9");
    r.typeIndex = typeOf("Lanzamiento");
    r.event = "Pelota de Beisbol";
    r.timing = "no timing for throws";
    EXPECT_EQ(rowsOf(rankingStatement(r)),
              (QStringList{"2024|Beto|ARG|99.9", "2024|Alan|ARG|85.40"}));
}

TEST_F(AnnualRankingTest, ARelayCountsThroughItsFirstFourRunnersOfTheChosenSex)
{
    eventRow("posta", "T24-U20-M-4x100-Electronico-Final_A", "4x100", "10/03/2024",
             {{"crono", "Electronico"}});
    eventRow("posta", "T24-U20-M-4x100-Electronico-Serie_1", "4x100", "10/03/2024",
             {{"crono", "Electronico"}});
    const auto team = [](const char* key, const char* name, QStringList members, const char* mark) {
        while (members.size() < 5)
            members << "";
        insert("posta_tor_atl",
               {"id_pru", "id_tor", "id_atl_1", "id_atl_2", "id_atl_3", "id_atl_4", "id_atl_5",
                "Nombre", "Club", "asociacion", "federacionpro", "federacionnac", "marca"},
               {key, "T24", members[0], members[1], members[2], members[3], members[4], name, "C1",
                "A1", "BA", "ARG", mark});
    };
    team("T24-U20-M-4x100-Electronico-Final_A", "/Alan/Beto/Ciro/Eloy", {"A", "B", "C", "E"},
         "40.10");
    team("T24-U20-M-4x100-Electronico-Serie_1", "/Alan/Beto/Ciro/Eloy", {"A", "B", "C", "E"},
         "39.90");
    // A man only as the fifth runner does not make a men's team.
    team("T24-U20-M-4x100-Electronico-Final_A", "/Wanda", {"W", "W", "W", "W", "A"}, "38.00");
    RankingRequest r = hundred();
    r.typeIndex = typeOf("Posta");
    r.event = "4x100";
    EXPECT_EQ(rowsOf(rankingStatement(r)), QStringList{"2024|/Alan/Beto/Ciro/Eloy|ARG|39.90"});
    r.sex = "F";
    EXPECT_EQ(rowsOf(rankingStatement(r)), QStringList{"2024|/Wanda|ARG|38.00"});
}

TEST_F(AnnualRankingTest, CombinedEventsRankEachAthleteOnceOverAllYears)
{
    const auto decathlon = [](const char* tor, const char* who, const char* points) {
        insert("combinadas_tor_atl",
               {"id_pru", "id_tor", "id_atl", "nombre", "marca", "Club", "asociacion",
                "federacionpro", "federacionnac"},
               {QString("%1-U20-M-Decathlon").arg(tor), tor, who, "Decathlon", points, "C1", "A1",
                "BA", "ARG"});
    };
    decathlon("T99", "A", "7500");
    decathlon("T22", "A", "7200");
    decathlon("T24", "B", "6900");
    decathlon("T24", "C", "0950");
    decathlon("T24", "E", "");
    RankingRequest r = hundred();
    r.typeIndex = typeOf("Combinada");
    r.event = "Decathlon";
    EXPECT_EQ(rowsOf(rankingStatement(r)),
              (QStringList{"|Alan|ARG|7500", "|Beto|ARG|6900", "|Ciro|ARG|0950"}));
}

TEST_F(AnnualRankingTest, TheMarathonRanksTheOneAthleteYearByYear)
{
    const auto marathon = [](const char* tor, const char* date, const char* who, const char* mark,
                             const char* round = "Final_A") {
        const QString key = QString("%1-U20-M-Marathon-Electronico-%2").arg(tor, round);
        eventRow("marathon", key, "Marathon", date, {{"crono", "Electronico"}});
        entry("marathon_tor_atl", key, tor, who, mark);
    };
    marathon("T22", "10/03/2022", "A", "2.15.30");
    marathon("T23", "10/03/2023", "A", "2.14.00");
    marathon("T23", "12/10/2023", "A", "2.12.10", "Final_B");
    // A photo-finish time is 2 h 12 min 9.5 s, not the 7929.5 s that put it last when read
    // plainly; a year of codes alone has no best mark.
    marathon("T23", "12/11/2023", "A", "2.12.09.50", "Final_C");
    marathon("T24", "10/03/2024", "B", "2.10.00");
    marathon("T25", "10/03/2025", "A", "DNF");
    RankingRequest r = hundred();
    r.typeIndex = typeOf("Marathon");
    r.athleteKey = "A";
    EXPECT_EQ(rowsOf(rankingStatement(r)), (QStringList{"2022|2.15.30", "2023|2.12.09.50"}));
}

TEST_F(AnnualRankingTest, EventListsGreatestNameFirstInTextOrder)
{
    for (const char* name : {"100", "1500", "200", "800", ""})
        eventRow(kVel, QString("T99-U18-F-%1-Electronico-Final_A").arg(name), name, "10/03/1999");
    EXPECT_EQ(rowsOf(eventNamesStatement(typeOf("VELOCIDAD-  MEDIO FONDO FONDO"))),
              (QStringList{"800", "200", "1500", "100"}));
    EXPECT_FALSE(rankingTypeIndex("Velocidad- Medio Fondo Fondo")); // one blank: no type
}

// A road race's typed whole seconds and its photo-finish fractions rank on one scale: the
// fraction of 45 min 10.12 s goes before the typed 45 min 30 s, which a plain reading
// took for 45.3 s.
TEST_F(AnnualRankingTest, ARoadRaceRanksTypedAndPhotoFinishTimesOnOneScale)
{
    const QString key = "T24-U20-M-Pruebas Calle 15 Km-Electronico-Final_A";
    eventRow("prueba_de_calle", key, "Pruebas Calle 15 Km", "10/03/2024",
             {{"crono", "Electronico"}});
    entry("prueba_de_calle_tor_atl", key, "T24", "A", "45.30");
    entry("prueba_de_calle_tor_atl", key, "T24", "B", "0.45.10.12");
    entry("prueba_de_calle_tor_atl", key, "T24", "C", "46.05");
    RankingRequest r = hundred();
    r.typeIndex = typeOf("Prueba de Calle");
    r.event = "Pruebas Calle 15 Km";
    EXPECT_EQ(
        rowsOf(rankingStatement(r)),
        (QStringList{"2024|Beto|ARG|0.45.10.12", "2024|Alan|ARG|45.30", "2024|Ciro|ARG|46.05"}));
}

// Each point is the time, distance or score its mark stands for in its own event; the
// marathon's years read each mark by the event it was run in.
TEST(RankingChartPoints, NamesAndTheValueOfEachMarkInItsEvent)
{
    struct Case {
        const char* event;
        const char* mark;
        std::optional<double> value;
    } cases[] = {
        {"100", "9.98", 9.98},
        {"100", "1.02.30", {}}, // more groups than a 100 m has
        {"100", "DNF", {}},
        {"100", "", {}},
        {"100", "0", {}},
        {"800", "1.52.30", 112.3},
        {"Marathon", "2.15.30", 8130},
        {"Marathon", "2.15.30.4", 8130.4},
        {"5 kms Marathon", "15.35", 935},
        {"5 kms Marathon", "15.10.12", 910.12},
        {"Pruebas Calle 15 Km", "45.30", 2730},
        {"Largo", "7.45", 7.45},
        {"Decathlon", "7234", 7234},
        {"Marcha 1 Hora", "14.320", 14.32},
    };
    for (const Case& c : cases) {
        const std::vector<ChartPoint> points =
            chartPoints({{2024, "Alan", c.mark, {}}}, false, QString::fromUtf8(c.event));
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0].label, "Alan");
        ASSERT_EQ(points[0].value.has_value(), c.value.has_value()) << c.event << " " << c.mark;
        if (c.value) {
            EXPECT_NEAR(*points[0].value, *c.value, 1e-9) << c.event << " " << c.mark;
        }
    }
    EXPECT_EQ(
        chartPoints({{2024, QVariant(), "9.98", {}}, {2023, "Beto", QVariant(), {}}}, false, "100"),
        (std::vector<ChartPoint>{{"-", 9.98}, {"Beto", {}}}));
    // The marathon's years: the chosen event does not read a mark of another distance.
    EXPECT_EQ(chartPoints({{2022, QVariant(), "2.15.30", "Marathon"},
                           {2023, QVariant(), "15.35", "5 kms Marathon"}},
                          true, "Media Marathon"),
              (std::vector<ChartPoint>{{"2022", 8130}, {"2023", 935}}));
}

// The value axis reads in the event's units: times by the longest plotted, as a stopwatch
// writes them.
TEST(RankingChartPoints, UnitsOfTheValueAxisAndTheirClockMarks)
{
    namespace tipo = platform::tipo;
    const auto at = [](std::initializer_list<double> values) {
        std::vector<ChartPoint> points;
        for (double v : values)
            points.push_back({"x", v});
        points.push_back({"y", {}});
        return points;
    };
    struct Case {
        const QString& type;
        const char* event;
        std::vector<ChartPoint> points;
        ChartUnit unit;
        const char* title;
    } cases[] = {
        {tipo::kVelocidad, "100", at({9.98, 10.4}), ChartUnit::Seconds, "Segundos"},
        {tipo::kVelocidad, "400", at({45.1, 59.99}), ChartUnit::Seconds, "Segundos"},
        {tipo::kVelocidad, "800", at({105.2, 112.3}), ChartUnit::MinutesSeconds, "Tiempo (m:ss)"},
        {tipo::kMarathon, "Marathon", at({8130, 7800}), ChartUnit::HoursMinutesSeconds,
         "Tiempo (h:mm:ss)"},
        {tipo::kPruebaCalle, "Pruebas Calle 15 Km", at({2730, 3600}),
         ChartUnit::HoursMinutesSeconds, "Tiempo (h:mm:ss)"},
        {tipo::kPosta, "Posta 4x100", at({39.9}), ChartUnit::Seconds, "Segundos"},
        {tipo::kSalto, "Largo", at({7.45}), ChartUnit::Metres, "Metros"},
        {tipo::kLanzamiento, "Martillo", at({70.2}), ChartUnit::Metres, "Metros"},
        {tipo::kCombinada, "Decathlon", at({7234}), ChartUnit::Points, "Puntos"},
        {tipo::kMarcha, "Marcha 1 Hora", at({14.32}), ChartUnit::Kilometres, "Kilómetros"},
        {tipo::kVelocidad, "100", {}, ChartUnit::Seconds, "Segundos"},
    };
    for (const Case& c : cases) {
        const ChartUnit unit = chartUnit(c.type, QString::fromUtf8(c.event), c.points);
        EXPECT_EQ(unit, c.unit) << c.event;
        EXPECT_EQ(unitTitle(unit), QString::fromUtf8(c.title)) << c.event;
    }
    EXPECT_EQ(clockText(8130, ChartUnit::HoursMinutesSeconds), "2:15:30");
    EXPECT_EQ(clockText(3605, ChartUnit::HoursMinutesSeconds), "1:00:05");
    EXPECT_EQ(clockText(0, ChartUnit::HoursMinutesSeconds), "0:00:00");
    EXPECT_EQ(clockText(112, ChartUnit::MinutesSeconds), "1:52");
    EXPECT_EQ(clockText(60, ChartUnit::MinutesSeconds), "1:00");
    EXPECT_EQ(clockText(7.5, ChartUnit::Metres), "7.5");
}

// Bars and lines span the marks shown, not zero: 9.98 and 10.40 stand apart. The lowest
// bar keeps a height; pies and the other kinds keep their series' own axis.
TEST(RankingChartKinds, BarsAndLinesSpanTheMarksShown)
{
    const std::vector<ChartPoint> sprint{
        {"Beto", 9.98}, {"Alan", 10.05}, {"Ciro", 10.40}, {"Eloy", {}}};
    const std::vector<ChartPoint> alike{{"Alan", 50}, {"Beto", 50}};
    const std::vector<ChartPoint> none{{"Alan", {}}};
    const std::vector<ChartPoint> nearZero{{"Alan", 0.05}, {"Beto", 4}};
    struct Case {
        const std::vector<ChartPoint>& points;
        SeriesKind series;
        std::optional<AxisSpan> span;
    } cases[] = {
        {sprint, SeriesKind::Bars, AxisSpan{9.938, 10.40}},
        {sprint, SeriesKind::Line, AxisSpan{9.98, 10.40}},
        {alike, SeriesKind::Bars, AxisSpan{49, 51}},
        {alike, SeriesKind::Line, AxisSpan{49, 51}},
        {nearZero, SeriesKind::Bars, AxisSpan{0, 4}},
        {none, SeriesKind::Bars, std::nullopt},
        {sprint, SeriesKind::Pie, std::nullopt},
        {sprint, SeriesKind::Area, std::nullopt},
        {sprint, SeriesKind::Steps, std::nullopt},
        {sprint, SeriesKind::Combination, std::nullopt},
        {sprint, SeriesKind::Scatter, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<AxisSpan> span = valueAxisSpan(c.points, c.series);
        ASSERT_EQ(span.has_value(), c.span.has_value()) << int(c.series);
        if (span) {
            EXPECT_NEAR(span->low, c.span->low, 1e-9) << int(c.series);
            EXPECT_NEAR(span->high, c.span->high, 1e-9) << int(c.series);
        }
    }
}

TEST(RankingChartKinds, MenuValuesAndWhatDrawsThem)
{
    struct Case {
        const char* menu;
        int value;
        SeriesKind series;
    } cases[] = {{"dosd_bar", 1, SeriesKind::Bars},         {"dosd_cir", 14, SeriesKind::Pie},
                 {"dosd_xy", 16, SeriesKind::Scatter},      {"tresd_bar", 0, SeriesKind::Bars},
                 {"tresd_com", 8, SeriesKind::Combination}, {"dosd_pas", 7, SeriesKind::Steps}};
    for (const Case& c : cases) {
        const auto kinds = chartKinds();
        const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const ChartKind& k) {
            return QString::fromLatin1(k.menuName) == QString::fromLatin1(c.menu);
        });
        ASSERT_NE(it, kinds.end()) << c.menu;
        EXPECT_EQ(it->value, c.value) << c.menu;
        EXPECT_EQ(chartKindOfValue(c.value).series, c.series) << c.menu;
    }
    EXPECT_EQ(chartKinds().size(), 12u);
}

} // namespace
