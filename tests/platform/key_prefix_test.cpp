// Prefix and contains conditions built for keys that hold "_" and "%".
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Runs the condition with its values bound, as the program would, and returns the keys in order. A
// failed query marks the test as failed but does not stop it.
QStringList matching(const SqlCondition& c)
{
    DataControl dc;
    EXPECT_TRUE(dc.query("SELECT id_pru FROM salto WHERE " + c.sql + " ORDER BY id_pru", c.params))
        << dc.lastError().toStdString();
    QStringList keys;
    auto& rs = dc.recordset();
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        keys << rs.value(0).toString();
    return keys;
}

} // namespace

TEST(KeyPrefix, MatchesExactlyThePrefixWhateverItsWildcardsOrCase)
{
    testing_support::TempDatabase db;
    // Most keys are near misses: "SerieX1" would pass if "_" stood for any character, and "AltoX"
    // if "%" were a wildcard.
    const QStringList keys{
        "T-U18-M-Alto-Serie_1",  "T-U18-M-Alto-Serie_10", "T-U18-M-Alto-SerieX1",
        "t-u18-m-alto-serie_1b", "T-U18-M-Alto%-Serie_1", "T-U18-M-AltoX-Serie_1",
        "T-U18-M-Altó-Serie_1",  "T-U18-M-Alto-Seriea",   "U-1"};
    for (const auto& k : keys)
        ASSERT_TRUE(execSql("INSERT INTO salto (id_pru) VALUES (?)", {k}));

    EXPECT_EQ(
        matching(keyPrefix("id_pru", "T-U18-M-Alto-Serie_1")),
        QStringList({"T-U18-M-Alto-Serie_1", "T-U18-M-Alto-Serie_10", "t-u18-m-alto-serie_1b"}));
    EXPECT_EQ(matching(keyPrefix("id_pru", "T-U18-M-Alto%")),
              QStringList({"T-U18-M-Alto%-Serie_1"}));
    // "_" is the last character: the next one up ("`") must not let "a" rows through.
    EXPECT_EQ(matching(keyPrefix("id_pru", "T-U18-M-Alto-Serie_")).size(), 3);
    // The capital "Ó" finds "ó", so case is ignored beyond ASCII, yet the accent counts: the plain
    // "Alto" keys stay out.
    EXPECT_EQ(matching(keyPrefix("id_pru", "T-U18-M-ALTÓ")), QStringList({"T-U18-M-Altó-Serie_1"}));
    // An empty prefix sets no condition on the key, so all the rows come back.
    EXPECT_EQ(matching(keyPrefix("id_pru", "")).size(), keys.size());
}

TEST(KeyPrefix, ContainsAndEndsWithTakeWildcardsLiterally)
{
    testing_support::TempDatabase db;
    // "ARG-1000" would match "100%" and "arg-10a0" would match "10_" if the wildcards were live.
    for (const char* k : {"ARG-100%", "ARG-1000", "ARG-10_0", "arg-10a0"})
        ASSERT_TRUE(execSql("INSERT INTO salto (id_pru) VALUES (?)", {QString(k)}));
    EXPECT_EQ(matching(containsText("id_pru", "100%")), QStringList({"ARG-100%"}));
    EXPECT_EQ(matching(containsText("id_pru", "10_")), QStringList({"ARG-10_0"}));
    // The key left out is "ARG-100%", whose last character is the percent sign.
    EXPECT_EQ(matching(endsWithText("id_pru", "0")).size(), 3);
}
