// The results grid's scoring call on the current row of its record set.
#include "CombinedFixture.h"

#include "combined/CombinedTotals.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "support/TempDatabase.h"

using namespace combined;
using namespace combined_test;

namespace {

const QString kKey = QStringLiteral("T1-Mayores-M-Decathlon-100-Final_A");

class ScoringDriverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.ok()); }

    static void entry(const char* athlete, const QVariant& marca, const QVariant& puntos)
    {
        QString error;
        ASSERT_TRUE(platform::execSql(
            QStringLiteral("INSERT INTO velocidad_medio_fondo_fondo_tor_atl "
                           "(id_pru, id_atl, id_tor, marca, puntos) VALUES (?, ?, 'T1', ?, ?)"),
            {kKey, athlete, marca, puntos}, &error))
            << error.toStdString();
    }

    // The grid's rows: points first, the mark later, as the results layouts have them.
    bool open()
    {
        return rows.open(QStringLiteral("SELECT puntos, id_atl, numero, marca FROM "
                                        "velocidad_medio_fondo_fondo_tor_atl WHERE id_pru = ? "
                                        "ORDER BY id_atl"),
                         {kKey});
    }

    // The stored points, "<null>" for Null.
    static QString storedPoints(const char* athlete)
    {
        const std::optional<QVariant> points = platform::scalar(
            QStringLiteral("SELECT puntos FROM velocidad_medio_fondo_fondo_tor_atl "
                           "WHERE id_atl = ?"),
            {athlete});
        if (!points)
            return QStringLiteral("<no row>");
        return points->isNull() ? QStringLiteral("<null>") : points->toString();
    }

    static SubEventContext decathlon100()
    {
        return {QStringLiteral("Decathlon-100"), QStringLiteral("M"),
                QStringLiteral("Mayores"),       QStringLiteral("Electronico"),
                QStringLiteral("Campeonato"),    false};
    }

    testing_support::TempDatabase db;
    platform::Recordset rows{platform::Database::connection()};
};

} // namespace

TEST_F(ScoringDriverTest, ScoresOnlyRowsWithAMarkAndUnsetPoints)
{
    const QVariant null;
    entry("A1", "10.50", null);
    entry("A2", "10.50", " ");
    entry("A3", "10.50", "");
    entry("A4", "10.50", "890");
    entry("A5", null, null);
    entry("A6", "17.90", null);
    ASSERT_TRUE(open());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Rut_Cal_Pun_Com(rows, decathlon100(), rows.value(u"marca").toString()),
                  ScoringCall::Saved);
        rows.MoveNext();
    }
    const struct {
        const char* athlete;
        const char* points;
    } expected[] = {{"A1", "975"}, {"A2", "975"},    {"A3", ""},
                    {"A4", "890"}, {"A5", "<null>"}, {"A6", " "}};
    for (const auto& e : expected)
        EXPECT_EQ(storedPoints(e.athlete), e.points) << e.athlete;
}

TEST_F(ScoringDriverTest, WithoutACurrentRowNothingHappens)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(Rut_Cal_Pun_Com(rows, decathlon100(), QString()), ScoringCall::NoRow);
    EXPECT_FALSE(blankPointsAfterMarkEdit(rows));
}

TEST_F(ScoringDriverTest, AMarkEditIsScoredAgain)
{
    entry("A1", "10.50", "975");
    ASSERT_TRUE(open());
    rows.setValue(u"marca", "11.00");
    // Points that stand are never scored again by themselves...
    EXPECT_EQ(Rut_Cal_Pun_Com(rows, decathlon100(), "11.00"), ScoringCall::Saved);
    EXPECT_EQ(storedPoints("A1"), "975");
    // ...the edit blanks them, and the next call scores the new mark.
    rows.setValue(u"marca", "11.00");
    ASSERT_TRUE(blankPointsAfterMarkEdit(rows));
    EXPECT_EQ(Rut_Cal_Pun_Com(rows, decathlon100(), "11.00"), ScoringCall::Saved);
    EXPECT_EQ(storedPoints("A1"), "861");
    // An erased mark, or a code typed over it, scores nothing.
    for (const char* mark : {"", "DNF"}) {
        rows.setValue(u"marca", mark);
        ASSERT_TRUE(blankPointsAfterMarkEdit(rows));
        EXPECT_EQ(Rut_Cal_Pun_Com(rows, decathlon100(), mark), ScoringCall::Saved);
        EXPECT_EQ(storedPoints("A1"), " ") << mark;
    }
}

// A row withdrawn by a code, in its remark or its place, scores " " whatever it scored
// before; once the code is gone it is scored again. A retirement keeps its points.
TEST_F(ScoringDriverTest, AWithdrawnRowScoresNothingUntilTheCodeIsGone)
{
    const struct {
        const char* remark;
        const char* place;
        const char* points;
    } cases[] = {{"DQ", "99", " "},  {"dnf", "99", " "},  {" DNS ", "", " "},
                 {"FP", "02", " "},  {"", "DQ", " "},     {"General", "DNF", " "},
                 {"R", "03", "987"}, {"NM", "03", "987"}, {"", "01", "987"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::execSql("DELETE FROM velocidad_medio_fondo_fondo_tor_atl"));
        entry("A1", "10.50", "987"); // scored before the code was given
        ASSERT_TRUE(platform::execSql("UPDATE velocidad_medio_fondo_fondo_tor_atl SET "
                                      "observacion = ?, puesto = ?",
                                      {c.remark, c.place}));
        ASSERT_TRUE(rows.open(QStringLiteral("SELECT puntos, id_atl, marca, observacion, puesto "
                                             "FROM velocidad_medio_fondo_fondo_tor_atl")));
        EXPECT_EQ(Rut_Cal_Pun_Com(rows, decathlon100(), "10.50"), ScoringCall::Saved);
        EXPECT_EQ(storedPoints("A1"), c.points) << c.remark << "/" << c.place;
        // The code taken back: the mark is scored by the tables.
        rows.setValue(u"observacion", "");
        rows.setValue(u"puesto", "01");
        EXPECT_EQ(Rut_Cal_Pun_Com(rows, decathlon100(), "10.50"), ScoringCall::Saved);
        EXPECT_EQ(storedPoints("A1"), QString(c.points) == " " ? "975" : c.points)
            << c.remark << "/" << c.place;
    }
}

TEST_F(ScoringDriverTest, ARefusedSaveIsReportedAndChangesNothing)
{
    entry("A1", "10.50", QVariant());
    ASSERT_TRUE(platform::execSql(
        "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON velocidad_medio_fondo_fondo_tor_atl "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ASSERT_TRUE(open());
    EXPECT_EQ(Rut_Cal_Pun_Com(rows, decathlon100(), "10.50"), ScoringCall::SaveFailed);
    EXPECT_EQ(storedPoints("A1"), "<null>");
    EXPECT_EQ(rows.value(u"puntos"), "975"); // still pending in the row
}

TEST_F(ScoringDriverTest, LooksUpTheProgramsPointsTables)
{
    ASSERT_TRUE(platform::execSql("INSERT INTO PruebaCombinada (Prueba, marca, punto) "
                                  "VALUES ('Pre Infantiles-M-60 C/V', '9.50', 500)"));
    entry("A1", "9.5", QVariant());
    ASSERT_TRUE(open());
    const SubEventContext youth{
        QStringLiteral("Pentathlon-64 C/V"), QStringLiteral("M"),          QStringLiteral("U12"),
        QStringLiteral("Electronico"),       QStringLiteral("Campeonato"), false};
    EXPECT_EQ(Rut_Cal_Pun_Com(rows, youth, "9.5"), ScoringCall::Saved);
    EXPECT_EQ(storedPoints("A1"), "500");
}

TEST(CombinedEventNames, SubEventsAndWholeEvents)
{
    const struct {
        const char* event;
        bool subEvent;
        bool whole;
    } cases[] = {
        {"Decathlon-110 C/V", true, false}, {"Pentathlon Lan.-Martillo", true, false},
        {"3-Triathlon-1000", true, false},  {"Festithlon-150", true, false},
        {"Decathlon", false, true},         {"Pentathlon Lan.", false, true},
        {"1-Triathlon", false, true},       {"100", false, false},
        {"DECATHLON", false, false},        {"Posta 4x100", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isCombinedSubEvent(c.event), c.subEvent) << c.event;
        EXPECT_EQ(combined::isWholeCombinedEvent(c.event), c.whole) << c.event;
    }
}
