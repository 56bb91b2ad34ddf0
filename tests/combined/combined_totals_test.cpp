// Totals of a whole combined event.
#include "combined/CombinedTotals.h"

#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "support/TempDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace combined;

TEST(CombinedTotals, TotalTextIsFilledToFourCharacters)
{
    const struct {
        double total;
        const char* text;
    } cases[] = {
        {0, ""},      {7, "0007"},      {987, "0987"}, {1234, "1234"}, {12345, "12345"},
        {-12, "-12"}, {-1234, "-1234"}, {2.5, "02.5"}, {12.5, "12.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(combinedTotalText(c.total).toStdString(), c.text) << c.total;
}

TEST(CombinedTotals, PointsAreReadWithAPoint)
{
    EXPECT_EQ(sumPoints({QVariant(), " ", "", "890", "-12", "12,5", "0.5"}), 890.5);
    EXPECT_EQ(sumPoints({}), 0);
}

namespace {

const char* const kPent = "T1-Mayores-M-Pentathlon";
const char* const kPentLan = "T1-Mayores-M-Pentathlon Lan.";

class CombinedTotalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok());
        for (const char* athlete : {"A1", "A2", "A3"})
            entered(kPent, athlete);
        entered(kPentLan, "A1");

        subEvent("velocidad_medio_fondo_fondo_tor_atl", kPent, "1500", "A1", "700");
        subEvent("velocidad_medio_fondo_fondo_tor_atl", kPent, "200", "A1", "650");
        subEvent("lanzamiento_tor_atl", kPent, "Jabalina", "A1", "500");
        subEvent("lanzamiento_tor_atl", kPent, "Disco", "A1", " ");
        subEvent("Salto_tor_atl", kPent, "Largo", "A1", "-12");
        subEvent("obstaculo_tor_atl", kPent, "60 C/V", "A1", "100");
        subEvent("marcha_tor_atl", kPent, "Marcha", "A1", "5");
        // The lanzamientos pentathlon of the same athlete: a key that begins with the
        // pentathlon's key, yet another event.
        subEvent("lanzamiento_tor_atl", kPentLan, "Martillo", "A1", "400");
        subEvent("lanzamiento_tor_atl", kPentLan, "Bala", "A1", "300");
        // A key that holds the pentathlon's key elsewhere than at its start.
        subEvent("velocidad_medio_fondo_fondo_tor_atl", "X-T1-Mayores-M-Pentathlon", "200", "A1",
                 "111");
        subEvent("velocidad_medio_fondo_fondo_tor_atl", kPent, "200", "A2", "987");
        subEvent("velocidad_medio_fondo_fondo_tor_atl", kPent, "200", "A3", QVariant());
        subEvent("Salto_tor_atl", kPent, "Largo", "A3", " ");
        // Not entered in the combined event: left alone.
        subEvent("Salto_tor_atl", kPent, "Largo", "A4", "300");
    }

    static void entered(const char* key, const char* athlete)
    {
        ASSERT_TRUE(platform::execSql("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, "
                                      "marca) VALUES (?, ?, 'T1', 'old')",
                                      {key, athlete}));
    }

    static void subEvent(const char* table, const char* combinedKey, const char* name,
                         const char* athlete, const QVariant& points)
    {
        const QString key = QStringLiteral("%1-%2-Final_A").arg(combinedKey, name);
        ASSERT_TRUE(platform::execSql(
            QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor, puntos) VALUES (?, ?, 'T1', ?)")
                .arg(table),
            {key, athlete, points}));
    }

    static QStringList totals()
    {
        QStringList out;
        QSqlQuery q(platform::Database::connection());
        q.exec("SELECT id_pru, id_atl, marca FROM combinadas_tor_atl ORDER BY rowid");
        while (q.next())
            out << QStringLiteral("%1|%2|%3")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return out;
    }

    testing_support::TempDatabase db;
};

} // namespace

TEST_F(CombinedTotalsTest, SumsEachAthletesSubEventsOfThisEventOnly)
{
    QString error;
    ASSERT_TRUE(Rut_Tot_Pun_Com(kPent, &error)) << error.toStdString();
    const QStringList afterPentathlon{
        "T1-Mayores-M-Pentathlon|A1|1943",
        "T1-Mayores-M-Pentathlon|A2|0987",
        "T1-Mayores-M-Pentathlon|A3|",
        "T1-Mayores-M-Pentathlon Lan.|A1|old",
    };
    EXPECT_EQ(totals(), afterPentathlon);

    ASSERT_TRUE(Rut_Tot_Pun_Com(kPentLan, &error)) << error.toStdString();
    QStringList afterBoth = afterPentathlon;
    afterBoth.last() = "T1-Mayores-M-Pentathlon Lan.|A1|0700";
    EXPECT_EQ(totals(), afterBoth);

    // A second run gives the same totals.
    ASSERT_TRUE(Rut_Tot_Pun_Com(kPent, &error)) << error.toStdString();
    EXPECT_EQ(totals(), afterBoth);
}

// A sub-event row withdrawn by a code in its remark or its place counts no points, even
// those it kept from before the code was given; a retirement counts.
TEST_F(CombinedTotalsTest, AWithdrawnSubEventCountsNothing)
{
    const auto mark = [](const char* table, const char* name, const char* athlete,
                         const char* column, const char* code) {
        ASSERT_TRUE(
            platform::execSql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id_pru = ? AND id_atl = ?")
                                  .arg(table, column),
                              {code, QStringLiteral("%1-%2-Final_A").arg(kPent, name), athlete}));
    };
    mark("velocidad_medio_fondo_fondo_tor_atl", "1500", "A1", "observacion", "DQ");
    mark("Salto_tor_atl", "Largo", "A1", "puesto", "dnf");
    mark("lanzamiento_tor_atl", "Jabalina", "A1", "observacion", "R");
    mark("velocidad_medio_fondo_fondo_tor_atl", "200", "A2", "observacion", "DNF");
    QString error;
    ASSERT_TRUE(Rut_Tot_Pun_Com(kPent, &error)) << error.toStdString();
    // A1: 650 + 500 + 100 + 5, without the 700 of the 1500 and the -12 of the long jump.
    EXPECT_EQ(totals().mid(0, 3),
              (QStringList{"T1-Mayores-M-Pentathlon|A1|1255", "T1-Mayores-M-Pentathlon|A2|",
                           "T1-Mayores-M-Pentathlon|A3|"}));
}

TEST_F(CombinedTotalsTest, AnEventWithoutAthletesChangesNothing)
{
    const QStringList before = totals();
    EXPECT_TRUE(Rut_Tot_Pun_Com("T1-Mayores-F-Heptathlon"));
    EXPECT_EQ(totals(), before);
}

TEST_F(CombinedTotalsTest, AFailureLeavesEveryTotalAsItWas)
{
    const QStringList before = totals();
    ASSERT_TRUE(
        platform::execSql("CREATE TEMP TRIGGER refuse_a2 BEFORE UPDATE ON combinadas_tor_atl "
                          "WHEN NEW.id_atl = 'A2' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    QString error;
    EXPECT_FALSE(Rut_Tot_Pun_Com(kPent, &error));
    EXPECT_TRUE(error.contains("refused")) << error.toStdString();
    EXPECT_EQ(totals(), before); // A1's total, written first, is rolled back too
}
