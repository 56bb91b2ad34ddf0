// Results stored by the results road (entries' results import, the results window's
// conditions) read back as rankings and records.
#include "MarksFixture.h"
#include "entries/EntryService.h"
#include "marks/MarksLoad.h"
#include "marks/RecordLookup.h"
#include "platform/db/DataControl.h"
#include "results/EventConditions.h"
#include "shell/Translation.h"

using namespace marks;

namespace {

// Both the tournament's id and the start of the event key that wind() builds, so the reading
// reaches the same 100 m final that result() fills.
const QString T = QStringLiteral("ARG-CBA-12/04/2024-13/04/2024-Nacional-Club");

// result() sends athletes through entries::recordEntry and wind() stores the event's conditions,
// so the test reads back rows written by the program's own code and not by hand-made SQL.
class ResultsRoadTest : public testing_support::MarksTest {
protected:
    void SetUp() override
    {
        MarksTest::SetUp();
        tournament(T, "12/04/2024");
    }
    // A result of the U20 men's electronic 100 m final as the results import stores it.
    static void result(const QString& athleteKey, const QString& name, const QString& mark,
                       const QString& place, const QString& federacionpro)
    {
        // Born in 2006 and competing in 2024, the athlete is 18, which agrees with the age and the
        // U20 category sent below.
        athlete(athleteKey, name, "M", "2006");
        entries::EntryRequest r;
        r.mode = entries::EntryMode::ResultsImport;
        r.context = entries::kContextResults;
        r.event = {T, "U20", "M", "100", "Electronico", true};
        r.round = entries::kFinalA;
        r.tournamentName = "Copa";
        r.tournamentStart = "12/04/2024";
        r.date = "12/04/2024";
        r.athleteKey = athleteKey;
        r.name = name;
        r.mark = mark;
        r.place = place;
        r.club = "C1";
        r.asociacion = "A1";
        r.federacionpro = federacionpro;
        r.federacionnac = "ARG";
        r.age = "18";
        r.sex = "M";
        r.notices = false;
        const entries::EntryOutcome outcome = entries::recordEntry(r);
        // A failed ASSERT leaves this helper but not the test that called it; the notices, put
        // into Spanish, tell why the result was not written.
        ASSERT_TRUE(outcome.written())
            << shell::spanishTexts(outcome.notices).join(" / ").toStdString();
    }
    // The reading belongs to the whole final, not to one athlete, and a second call replaces the
    // first.
    static void wind(const QString& reading)
    {
        results::EventConditions conditions;
        conditions.wind = reading;
        ASSERT_EQ(results::storeEventConditions("VELOCIDAD", T + "-U20-M-100-Electronico-Final_A",
                                                conditions),
                  results::ConditionsStored::Written);
    }
};

} // namespace

TEST_F(ResultsRoadTest, StoredResultsRankAndMakeTheRecord)
{
    // The slower mark is stored first, so the order expected of the ranking can't come from the
    // order of insertion.
    result("A1", "Alan", "10.05", "02", "BA");
    result("A2", "Beto", "9.98", "01", "COR");
    result("A3", "Ciro", "DNF", "99", "SF");
    wind("+1.2");

    Selection ranking;
    ranking.mode = Mode::Ranking;
    ranking.event = "100";
    ranking.category = "U20";
    ranking.annual = true;
    // The same year at both ends limits the ranking to 2024, the year of the tournament.
    ranking.year1 = ranking.year2 = "2024";
    ranking.scopeText = "SUDAMERICA";
    platform::DataControl rows;
    Scope scope;
    ASSERT_EQ(loadMarks(rows, ranking, scope).status, Loaded::Status::Loaded);
    QStringList names;
    for (int r = 0; r < rows.recordset().RecordCount(); ++r)
        names << rows.recordset().valueAt(r, 0).toString() + " " +
                     rows.recordset().valueAt(r, 1).toString();
    // Fastest first, 9.98 before 10.05; Ciro's DNF is a stored result but gives no row.
    EXPECT_EQ(names, (QStringList{"9.98 Beto", "10.05 Alan"}));

    // The national line names the winner's province, COR.
    const RecordRequest national{"U20", "M", "100", "Electronico", std::nullopt, "Nacional", "ARG"};
    EXPECT_EQ(recordLine(national), " 9.98-Beto-COR 12/04/2024");
    const RecordRequest southAmerican{"U20",          "M",  "100", "Electronico", std::nullopt,
                                      "Sudamericano", "URU"};
    // Asked from URU, the South American record is still the Argentine's, and the line now names
    // the country, ARG, in place of the province.
    EXPECT_EQ(recordLine(southAmerican), " 9.98-Beto-ARG 12/04/2024");
    // Another country has no record; an illegal wind leaves none either.
    EXPECT_EQ(recordLine({"U20", "M", "100", "Electronico", std::nullopt, "Nacional", "URU"}),
              std::nullopt);
    // Over the 2.0 m/s allowed in sprints: the same request that gave 9.98 now finds nothing,
    // though the marks themselves are unchanged.
    wind("+2.4");
    EXPECT_EQ(recordLine(national), std::nullopt);
}
