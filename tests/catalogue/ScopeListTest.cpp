// The marks browser's scope list, read from the team tables.
#include "catalogue/ScopeList.h"
#include "catalogue/ScopeListCombo.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "shell/ModuleState.h"
#include "support/TempDatabase.h"

#include <QComboBox>
#include <QFile>
#include <gtest/gtest.h>

using namespace catalogue;

namespace {

const QStringList kGroups{"MUNDIALES",           "SUDAMERICA",  "REGION NOA",
                          "REGION NEA",          "REGION CUYO", "REGION CENTRO",
                          "REGION BUENOS AIRES", "REGION CABA", "REGION PATAGONIA NORTE",
                          "REGION PATAGONIA SUR"};

class ScopeListTest : public ::testing::Test {
protected:
    // Global module state outlives a single test, and the translation test leaves its language on
    // Ingles, so it is reset before each one. A fatal failure here makes GoogleTest skip the test
    // body.
    void SetUp() override
    {
        ASSERT_TRUE(db.ok());
        shell::mod() = shell::ModuleState();
        shell::mod().Ruta_Base = db.baseFolder();
        shell::mod().Idioma_Actual = QString::fromUtf8("Español");
    }
    // The table name is formatted into the SQL because a placeholder can't stand for an
    // identifier; code and name are bound, so a value such as "100%" or a null arrives unaltered.
    // The ASSERT leaves this helper only: the calling test is marked failed but carries on.
    void insert(const char* table, const QVariant& code, const QVariant& name)
    {
        ASSERT_TRUE(
            platform::execSql(QString("INSERT INTO %1 VALUES (?, ?)").arg(table), {code, name}));
    }
    testing_support::TempDatabase db;
};

// A null that still carries the string type, kept apart from "" because the tests expect null and
// empty names to be treated differently.
const QVariant kNull = QVariant(QMetaType::fromType<QString>());

} // namespace

TEST_F(ScopeListTest, EmptyTablesGiveTheTenGroups)
{
    const auto list = scopeList(platform::Database::connection());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->items.join(" | ").toStdString(), kGroups.join(" | ").toStdString());
    EXPECT_EQ(list->shownText, "SUDAMERICA");
}

TEST_F(ScopeListTest, TeamNamesInCodeOrderTableByTable)
{
    // Rows go in out of code order, so the expected order proves sorting by code: 100%, AAA, ZZZ
    // gives Club_100, Zeta Club, Atletico Alfa. Rows with an empty or null code must not appear.
    insert("Club", "ZZZ", "Atletico Alfa");
    insert("Club", "AAA", "Zeta Club");
    insert("Club", "", "Sin codigo");
    insert("Club", "BBB", "");
    insert("Club", "CCC", kNull);
    insert("Club", "100%", "Club_100");
    insert("Asociacion", "A2", "Rosario");
    insert("Asociacion", "A1", "");
    insert("Asociacion", "A3", kNull);
    insert("Federacion_Provincial", "SFE", "Rosario");
    insert("Federacion_Provincial", kNull, "Sin codigo");
    insert("Federacion_Nacional", "ARG", "Argentina");

    const auto list = scopeList(platform::Database::connection());
    ASSERT_TRUE(list);
    // The empty item comes from Asociacion A1, not from Club BBB: it stands after Atletico Alfa
    // (ZZZ) and before Rosario (A2). An empty name is thus dropped for Club but kept for
    // Asociacion, while null names are dropped in both. Rosario appears twice because equal names
    // from different tables are not merged.
    const QStringList expected = QStringList{"Club_100", "Zeta Club", "Atletico Alfa", "",
                                             "Rosario",  "Rosario",   "Argentina"} +
                                 kGroups;
    EXPECT_EQ(list->items.join(" | ").toStdString(), expected.join(" | ").toStdString());
}

TEST_F(ScopeListTest, GroupsAreTranslatedInEveryLanguageAndTheListShowsTheDefault)
{
    QFile f(db.baseFolder() + "Idioma.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Spanish, English and Portuguese sit in the first, second and fourth columns. The file writes
    // Sudamerica where the group is SUDAMERICA, so the lookup has to ignore case.
    f.write("Sudamerica,South America,,America do Sul\r\nMundiales,World,,Mundiais\r\n");
    f.close();
    // This club shares its name with a group, which separates the two kinds of item: row 0 is the
    // team, rows 1 to 10 are the groups, hence the count of 11.
    insert("Club", "C1", "SUDAMERICA");

    QComboBox List_lug;
    int clicks = 0;
    // Filling the list and choosing its default must not look like a user's choice, so the counter
    // has to stay at zero.
    QObject::connect(&List_lug, &QComboBox::currentIndexChanged, [&] { ++clicks; });
    ASSERT_TRUE(Rut_Car_Lug_DetMar(List_lug));
    ASSERT_EQ(List_lug.count(), 11);
    EXPECT_EQ(List_lug.itemText(0), "SUDAMERICA") << "names from the tables are not translated";
    EXPECT_EQ(List_lug.itemText(1), "MUNDIALES") << "in Spanish as the program writes it";
    EXPECT_EQ(List_lug.currentText(), "SUDAMERICA");
    EXPECT_EQ(clicks, 0);

    shell::mod().Idioma_Actual = "Ingles";
    QComboBox editable;
    editable.setEditable(true);
    ASSERT_TRUE(Rut_Car_Lug_DetMar(editable));
    EXPECT_EQ(editable.itemText(1), "World");
    EXPECT_EQ(editable.itemText(2), "South America");
    EXPECT_EQ(editable.currentText(), "South America");
    EXPECT_EQ(editable.count(), 11);
}

TEST_F(ScopeListTest, AMissingTableIsReported)
{
    // Going by the order of names expected above, this table comes last, so the failure must leave
    // the combo empty even though the other tables can be read; the item added beforehand has to
    // go too.
    ASSERT_TRUE(platform::execSql("DROP TABLE Federacion_Nacional"));
    QComboBox List_lug;
    List_lug.addItem("(Clubes)");
    QString error;
    EXPECT_FALSE(Rut_Car_Lug_DetMar(List_lug, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(List_lug.count(), 0);
}
