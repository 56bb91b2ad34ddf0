// The road-race category file as the tournament window reads and saves it.
#include "support/QtPrinters.h"
#include "tournaments/RoadRaceCategories.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every line break counts as the entries window counts it, so a save without an edit
// keeps the list the entries window shows (a lone "\r" before "\r\n" is a line too).
TEST(CategoryFile, LineBreaksReadAsTheEntriesWindowReadsThemAndSurviveASave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ROS.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("F-15-20\r\r\nF-21>\rM-15>\r\nM-Unica\n");
    file.close();

    const QString lines = "F-15-20\n\nF-21>\nM-15>\nM-Unica\n";
    EXPECT_EQ(tournaments::readCategoryFile(path), lines);
    ASSERT_TRUE(tournaments::writeCategoryFile(path, lines));
    EXPECT_EQ(tournaments::readCategoryFile(path), lines);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "F-15-20\r\n\r\nF-21>\r\nM-15>\r\nM-Unica\r\n");
}
