// What a server says of a file's size, in the shapes servers give it, and the name a file
// travels under before it takes its own.
#include "platform/net/FtpReplies.h"
#include "platform/net/FtpUpload.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FtpReplies, TheSizeOfTheFileIsReadFromSizeMlstAndEitherShapeOfListing)
{
    EXPECT_EQ(sizeFromSizeReply({"250 \"/d\" is the current directory.\r\n", "200 Type set.\r\n",
                                 "213 200000\r\n"}),
              200000);
    EXPECT_EQ(sizeFromSizeReply({"213 0\r\n"}), 0);
    const struct {
        const char* what;
        QList<QByteArray> replies;
    } noSize[] = {
        {"SIZE unknown", {"250 CWD ok\r\n", "502 Command not implemented.\r\n"}},
        {"refused in text mode", {"550 SIZE not allowed in ASCII mode.\r\n"}},
        {"not a number", {"213 12a\r\n"}},
        {"a negative number", {"213 -5\r\n"}},
        {"more than a file holds", {"213 99999999999999999999\r\n"}},
        {"a line of a longer reply", {"213-Status follows\r\n"}},
    };
    for (const auto& c : noSize)
        EXPECT_FALSE(sizeFromSizeReply(c.replies)) << c.what;

    const QString name = QStringLiteral("fotos.jpg.ab12cd34.part");
    EXPECT_EQ(sizeFromMlstReply({"250-Listing \"/d/fotos.jpg.ab12cd34.part\":\r\n",
                                 " modify=20261217214925;perm=radfw;size=6;type=file; "
                                 "/d/fotos.jpg.ab12cd34.part\r\n",
                                 "250 End MLST.\r\n"},
                                name),
              6);
    EXPECT_EQ(sizeFromMlstReply({" Type=file;Size=114688; fotos.jpg.ab12cd34.part\r\n"}, name),
              114688);
    EXPECT_FALSE(sizeFromMlstReply({" type=file;size=6; /d/otro.jpg\r\n"}, name));
    EXPECT_FALSE(sizeFromMlstReply({" type=file;size=6; /d/xfotos.jpg.ab12cd34.part\r\n"}, name));
    EXPECT_FALSE(sizeFromMlstReply({" type=file;modify=1; /d/fotos.jpg.ab12cd34.part\r\n"}, name));
    EXPECT_FALSE(sizeFromMlstReply({"502 Command not implemented.\r\n"}, name));

    const QString spaced = QStringLiteral("informe final.pdf");
    const struct {
        const char* listing;
        std::optional<qint64> size;
    } listings[] = {
        {"-rw-r--r--   1 owner    group      200000 Dec 17 21:49 informe final.pdf\r\n", 200000},
        {"-rw-r--r--   1 owner    114688 Jan  2  2025 informe final.pdf\n", 114688},
        {"12-17-26  09:49PM               200000 informe final.pdf\r\n", 200000},
        {"12-17-2026  09:49PM       <DIR>          informe final.pdf\r\n", std::nullopt},
        {"-rw-r--r--   1 owner    group      200000 Dec 17 21:49 otro informe final.pdf\r\n",
         std::nullopt},
        {"total 1\r\n-rw-r--r-- 1 o g 7 Dec 17 21:49 a.pdf\r\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : listings)
        EXPECT_EQ(sizeFromListing(c.listing, spaced), c.size) << c.listing;
}

TEST(FtpReplies, AFileTravelsUnderAnUndottedNameBesideItsOwnThatAServerTakes)
{
    EXPECT_EQ(ftpTemporaryName(QStringLiteral("fotos.jpg"), QStringLiteral("ab12cd34")),
              QStringLiteral("fotos.jpg.ab12cd34.part"));
    // A name near the longest a server takes travels under a short one.
    const QString longName = QString(240, u'ñ') + QStringLiteral(".pdf");
    const QString temporary = ftpTemporaryName(longName, QStringLiteral("ab12cd34"));
    EXPECT_EQ(temporary, QStringLiteral("velmarok.ab12cd34.part"));
    const QString longest = QString(237, u'a') + QStringLiteral(".pdf"); // 241 bytes
    EXPECT_EQ(ftpTemporaryName(longest, QStringLiteral("ab12cd34")).toUtf8().size(), 255);
}
