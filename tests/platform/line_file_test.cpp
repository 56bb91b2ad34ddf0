// A file of lines: what goes in comes back line by line, and nothing is left in its folder.
#include "platform/LineFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::LineFile;

TEST(LineFile, GivesBackEveryLineAsWrittenAndLeavesNoFileInItsFolder)
{
    QTemporaryDir folder;
    const QStringList written{
        QStringLiteral("  1-ÁLVAREZ CAPN"),
        QString(), // an empty line
        QString::fromUtf8(
            "\uFEFFÑANDÚ \U0001F3C3"), // a leading U+FEFF, a character outside the BMP
        QString(200, u'x'),
        QStringLiteral("last"),
    };
    {
        LineFile lines(folder.path());
        for (const QString& line : written)
            ASSERT_TRUE(lines.append(line)) << lines.error().toStdString();
        EXPECT_EQ(lines.at(0), QString()) << "not readable before it is sealed";
        EXPECT_TRUE(
            QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << "no name in the folder";
        ASSERT_TRUE(lines.seal()) << lines.error().toStdString();
        EXPECT_FALSE(lines.append(QStringLiteral("late"))) << "written once";
        ASSERT_EQ(lines.count(), written.size());
        for (qsizetype i = 0; i < written.size(); ++i)
            EXPECT_EQ(lines.at(i), written[i]) << i;
        EXPECT_EQ(lines.at(-1), QString());
        EXPECT_EQ(lines.at(written.size()), QString());
        EXPECT_EQ(lines.longest(), 3);
    }
    LineFile none(folder.path());
    ASSERT_TRUE(none.seal());
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.longest(), -1);

    LineFile nowhere(folder.path() + QStringLiteral("/no_existe"));
    EXPECT_FALSE(nowhere.append(QStringLiteral("x")));
    EXPECT_FALSE(nowhere.seal());
    EXPECT_FALSE(nowhere.error().isEmpty());
    EXPECT_TRUE(
        QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}
