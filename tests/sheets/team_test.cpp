// The team level read from the stored tournament, and the line of teams of an event.
#include "SheetsFixture.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sheets/TeamList.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace sheets;
using namespace sheets_fixture;

TEST(TeamLevel, IsReadFromTheStoredSpanishTextUpperCased)
{
    const struct {
        const char* stored;
        TeamLevel level;
        QStringList hidden;
    } cases[] = {
        {"Club", TeamLevel::Club, {}},
        {"CLUB", TeamLevel::Club, {}},
        {"Asociación", TeamLevel::Asociacion, {"club"}},
        {"asociación", TeamLevel::Asociacion, {"club"}},
        {"Federación Provincial", TeamLevel::FederacionProvincial, {"club", "Aso"}},
        {"Federación Nacional", TeamLevel::FederacionNacional, {"club", "Aso", "FedPro"}},
        {"Asociacion", TeamLevel::Other, {}}, // without its accent it is no level
        {"-", TeamLevel::Other, {}},
        {"", TeamLevel::Other, {}},
        {"Association", TeamLevel::Other, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(teamLevel(QString::fromUtf8(c.stored)), c.level) << c.stored;
        EXPECT_EQ(teamBoxesBelow(c.level), c.hidden) << c.stored;
    }
    EXPECT_EQ(teamTable(TeamLevel::FederacionProvincial)->table, "Federacion_Provincial");
    EXPECT_EQ(teamTable(TeamLevel::Club)->codeColumn, "club");
    EXPECT_FALSE(teamTable(TeamLevel::Other));
}

class TeamsTest : public SheetsTest {
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        run("INSERT INTO Club (Id_Clu, nombre) VALUES ('CA', 'Club Alfa'), ('CB', 'Club Beta'), "
            "('CC', NULL), ('O''H', 'Club O''Higgins')");
        run("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('A1', 'Asociación Uno'), "
            "('A2', 'Asociación Dos')");
    }
};

TEST_F(TeamsTest, TheTournamentsLevelsComeFromItsRow)
{
    const TournamentLevels levels = tournamentLevels(kTournament);
    EXPECT_EQ(levels.team, TeamLevel::Asociacion);
    EXPECT_EQ(levels.level, "Nacional");
    const TournamentLevels none = tournamentLevels("no-existe");
    EXPECT_EQ(none.team, TeamLevel::Other);
    EXPECT_EQ(none.level, "");
}

TEST_F(TeamsTest, EachTeamOnceInTheOrderItsFirstAthleteComes)
{
    const struct {
        TeamLevel level;
        QStringList codes;
        const char* list;
    } cases[] = {
        {TeamLevel::Club,
         {"CB", "CA", "cb", "CB", "ZZ", "CC", "O'H", "CA", ""},
         " | CB-Club Beta | CA-Club Alfa | O'H-Club O'Higgins"},
        {TeamLevel::Asociacion, {"A2", "A1", "A2"}, " | A2-Asociación Dos | A1-Asociación Uno"},
        {TeamLevel::FederacionNacional, {"ARG"}, ""}, // not in its table
        {TeamLevel::Other, {"CA", "CB"}, ""},
        {TeamLevel::Club, {}, ""},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(teamList(c.level, c.codes, &error), QString::fromUtf8(c.list))
            << c.codes.join(',').toStdString();
        EXPECT_EQ(error, "");
    }
}

TEST_F(TeamsTest, WalksTheResultsGridAndLeavesItOnItsFirstRow)
{
    platform::Recordset grid(platform::Database::connection());
    ASSERT_TRUE(grid.open("SELECT numero, club, asociacion FROM "
                          "velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ? ORDER BY numero",
                          {kHeat1}));
    grid.MoveLast();
    EXPECT_EQ(teamList(TeamLevel::Club, grid), " | CA-Club Alfa | CB-Club Beta");
    EXPECT_EQ(grid.AbsolutePosition(), 1);
    EXPECT_EQ(teamList(TeamLevel::Asociacion, grid), " | A1-Asociación Uno | A2-Asociación Dos");
    // The same event twice gives the same line.
    EXPECT_EQ(teamList(TeamLevel::Club, grid), " | CA-Club Alfa | CB-Club Beta");
}
