// The categories of a road-race tournament: its file, the fixed list, and the entries a
// category shows.
#include "entries/RoadRaceCategories.h"
#include "shell/ModuleState.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace entries;

namespace {

class RoadRaceCategoriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::mod() = shell::ModuleState();
        shell::mod().Ruta_Base = dir.path() + "/";
    }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(shell::mod().Ruta_Base + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

const QStringList kFixedList = {
    "F-General", "F-15-16", "F-17-19", "F-20-29",    "F-30-34",   "F-35-39", "F-40-44",   "F-45-49",
    "F-50-54",   "F-55>",   "F-Unica", "F-Especial", "M-General", "M-15-19", "M-20-34",   "M-35-39",
    "M-40-44",   "M-45-49", "M-50-54", "M-55-59",    "M-60>",     "M-Unica", "M-Especial"};

} // namespace

TEST_F(RoadRaceCategoriesTest, ReadsTheFileOfThePlace)
{
    writeFile("MDQ.txt", "F-15-20\r\nF-40>\r\nM-16-19\r\nM-15>\r\n");
    const RoadRaceCategories c = Rut_Car_Cat_Mara("MDQ");
    EXPECT_EQ(c.items, (QStringList{"F-General", "F-Especial", "F-15-20", "F-40>", "M-General",
                                    "M-Especial", "M-16-19", "M-15>"}));
    EXPECT_EQ(c.shown, "F-General");
    EXPECT_TRUE(c.rejected.isEmpty());
}

TEST_F(RoadRaceCategoriesTest, MenOnlyFileStillShowsWomenGeneral)
{
    writeFile("MDQ.txt", "M-16-19\nM-30>");
    const RoadRaceCategories c = Rut_Car_Cat_Mara("MDQ");
    EXPECT_EQ(c.items, (QStringList{"M-General", "M-Especial", "M-16-19", "M-30>"}));
    EXPECT_EQ(c.shown, "F-General") << "though no item carries it";
}

TEST_F(RoadRaceCategoriesTest, TakesLinesAsTheyStand)
{
    // A blank line gives an empty item; nothing is trimmed; a line that begins with
    // neither letter adds no general category.
    writeFile("MDQ.txt", "F-15-18\r\n\r\n F-40>\r\nX-1\r\nf-20-29\r\n");
    EXPECT_EQ(Rut_Car_Cat_Mara("MDQ").items,
              (QStringList{"F-General", "F-Especial", "F-15-18", "", " F-40>", "X-1", "f-20-29"}));
}

TEST_F(RoadRaceCategoriesTest, ReadsWindowsFiles)
{
    writeFile("MDQ.txt", "F-Se\xf1ora 40>\r\n");
    EXPECT_EQ(Rut_Car_Cat_Mara("MDQ").items,
              (QStringList{"F-General", "F-Especial", QString::fromUtf8("F-Señora 40>")}));
}

TEST_F(RoadRaceCategoriesTest, LeavesOutLinesThatCouldBreakAKey)
{
    writeFile("MDQ.txt", "F-15-20\r\nF-20' OR '1'='1\r\nM-\"30\"\r\nM-15>\tx\r\nM-40>\r\n");
    const RoadRaceCategories c = Rut_Car_Cat_Mara("MDQ");
    EXPECT_EQ(c.items, (QStringList{"F-General", "F-Especial", "F-15-20", "M-General", "M-Especial",
                                    "M-40>"}));
    EXPECT_EQ(c.rejected, (QStringList{"F-20' OR '1'='1", "M-\"30\"", "M-15>\tx"}));
}

TEST_F(RoadRaceCategoriesTest, MissingOrUnusableFileGivesTheFixedList)
{
    const RoadRaceCategories missing = Rut_Car_Cat_Mara("MDQ");
    EXPECT_EQ(missing.items, kFixedList);
    EXPECT_EQ(missing.shown, "F-General");

    // A place code that is not a plain file name never leaves the base folder.
    writeFile("inside.txt", "M-16-19\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    writeFile("sub/x.txt", "M-16-19\r\n");
    EXPECT_EQ(Rut_Car_Cat_Mara("sub/x").items, kFixedList);
    EXPECT_TRUE(Rut_Car_Cat_Mara("inside").items.contains("M-16-19"));

    // A folder of that name is no file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("DIR.txt"));
    EXPECT_EQ(Rut_Car_Cat_Mara("DIR").items, kFixedList);
}

TEST(RoadRaceCategoryFilter, ByCategory)
{
    const struct {
        const char* category;
        RoadRaceCategoryFilter filter;
    } cases[] = {
        {"M-General", {"General"}},
        {"F-Especial", {"Espe"}},
        {"F-15-20", {"General", true, 15, 20}},
        {"M-35-39", {"General", true, 35, 39}},
        {"M-15>", {"General", true, 15, 5000}},
        {"F-55>", {"General", true, 55, 5000}},
        // Ages of one or three digits are read whole.
        {"M-8-10", {"General", true, 8, 10}},
        {"M-100>", {"General", true, 100, 5000}},
        // Neither a general, a special nor an age-range category: read by position.
        {"F-Unica", {"General", true, 0, 0}},
        {"", {"General", true, 0, 5000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roadRaceCategoryFilter(c.category), c.filter) << c.category;
}
