// A file of lines: what goes in comes back line by line, and nothing is left in its folder.
// Writes that the system stops short say why.
#include "platform/LineFile.h"
#include "platform/WholeWrite.h"
#include "support/FileSizeBound.h"

#include <QDir>
#include <QFile>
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

using testing_support::FileSizeBound;

TEST(WholeWrite, AWriteCutShortSaysWhyAndAFullDiskIsToldApart)
{
    QTemporaryDir folder;
    const QByteArray block(1 << 20, 'x');
    {
        FileSizeBound bound(block.size() + block.size() / 2);
        // Qt hands back the part the system took and no reason at all...
        QFile plain(folder.filePath("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        ASSERT_EQ(plain.write(block), block.size());
        EXPECT_EQ(plain.write(block), block.size() / 2);
        EXPECT_EQ(plain.error(), QFileDevice::NoError);

        // ...while the whole write goes on until the system says why it stops.
        QFile whole(folder.filePath("whole"));
        ASSERT_TRUE(whole.open(QIODevice::WriteOnly));
        EXPECT_TRUE(platform::writeWhole(whole, block));
        EXPECT_FALSE(platform::writeWhole(whole, block));
        EXPECT_NE(whole.error(), QFileDevice::NoError);
        EXPECT_NE(whole.errorString(), QFile().errorString()) << "not an unknown error";
        EXPECT_FALSE(platform::diskFull(whole)) << "a bound on the file, not a full disk";

        LineFile lines(folder.path());
        const QString line(1000, u'a');
        for (int i = 0; i < 2000 && lines.error().isEmpty(); ++i)
            lines.append(line);
        EXPECT_FALSE(lines.seal());
        EXPECT_FALSE(lines.error().isEmpty());
        EXPECT_NE(lines.error(), QFile().errorString());
        EXPECT_FALSE(lines.diskFull());
    }

    // A device that is always full refuses as a full disk does.
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full here";
    EXPECT_FALSE(platform::writeWhole(full, block));
    EXPECT_TRUE(platform::diskFull(full)) << full.errorString().toStdString();
}
