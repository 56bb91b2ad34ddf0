// What a server says of a file's size, in the shapes servers give it, and the name a file
// travels under before it takes its own.
#include "platform/net/FtpReplies.h"
#include "platform/net/FtpUpload.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(FtpReplies, TheSizeOfTheFileIsReadFromSizeMlstAndEitherShapeOfListing)
{
    // The 250 and 200 lines come from earlier commands in the same session, so the reader has to
    // pass over them and take the number from the 213 line.
    EXPECT_EQ(sizeFromSizeReply({"250 \"/d\" is the current directory.\r\n", "200 Type set.\r\n",
                                 "213 200000\r\n"}),
              200000);
    // An empty file has a size. The result is optional, so 0 must stay distinct from no value at
    // all.
    EXPECT_EQ(sizeFromSizeReply({"213 0\r\n"}), 0);
    // Each row must give no value rather than 0 or a clipped number. The twenty-digit row is
    // beyond the largest qint64, 9223372036854775807, and "213-" opens a longer reply instead of
    // stating a size.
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
    // The facts sit on the indented line between the two 250 lines, and the full path there has to
    // match the bare name by its last part.
    EXPECT_EQ(sizeFromMlstReply({"250-Listing \"/d/fotos.jpg.ab12cd34.part\":\r\n",
                                 " modify=20261217214925;perm=radfw;size=6;type=file; "
                                 "/d/fotos.jpg.ab12cd34.part\r\n",
                                 "250 End MLST.\r\n"},
                                name),
              6);
    // Fact names match in any case, and a server may give the name without a folder.
    EXPECT_EQ(sizeFromMlstReply({" Type=file;Size=114688; fotos.jpg.ab12cd34.part\r\n"}, name),
              114688);
    EXPECT_FALSE(sizeFromMlstReply({" type=file;size=6; /d/otro.jpg\r\n"}, name));
    // This path ends with the wanted name but its last part is longer, so comparing endings alone
    // would take another file's size.
    EXPECT_FALSE(sizeFromMlstReply({" type=file;size=6; /d/xfotos.jpg.ab12cd34.part\r\n"}, name));
    // The right name without a size fact still gives no value.
    EXPECT_FALSE(sizeFromMlstReply({" type=file;modify=1; /d/fotos.jpg.ab12cd34.part\r\n"}, name));
    EXPECT_FALSE(sizeFromMlstReply({"502 Command not implemented.\r\n"}, name));

    // The space in the name means that splitting a listing line on blanks would leave just
    // "final.pdf" as its last column.
    const QString spaced = QStringLiteral("informe final.pdf");
    const struct {
        const char* listing;
        // No value is expected for a folder, for another file whose name ends in the wanted one,
        // and for a listing without the name. The second row has no group column and shows a year
        // in place of the time, so the size can't be found by a fixed column number.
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
    // The name alone is 484 bytes in UTF-8, as each ñ takes two, so a fixed stem replaces it while
    // the token is kept.
    const QString temporary = ftpTemporaryName(longName, QStringLiteral("ab12cd34"));
    EXPECT_EQ(temporary, QStringLiteral("velmarok.ab12cd34.part"));
    const QString longest = QString(237, u'a') + QStringLiteral(".pdf"); // 241 bytes
    // ".ab12cd34.part" adds 14 bytes, and 241 + 14 = 255. The result shows that the full name was
    // kept, since the short form has just 22 bytes.
    EXPECT_EQ(ftpTemporaryName(longest, QStringLiteral("ab12cd34")).toUtf8().size(), 255);
}

TEST(FtpReplies, AStepsLastReplyIsItsCommandsNotAClosingQuits)
{
    const struct {
        const char* what;
        QList<QByteArray> replies;
        // 0 with an empty text means that no complete reply was found, or none but the 221 of a
        // QUIT.
        long code;
        // Line ends are dropped and the lines of a longer reply are joined by single spaces, its
        // codes included.
        QByteArray text;
    } cases[] = {
        {"one line", {"150 Ok to send data.\r\n", "451 Failure writing to local file.\r\n"},
         451, "451 Failure writing to local file."},
        {"a QUIT's 221 after it",
         {"227 Entering Passive Mode\r\n", "550 Permission denied.\r\n", "221 Goodbye.\r\n"},
         550, "550 Permission denied."},
        {"several lines",
         {"200 Ok\r\n", "552-Quota exceeded\r\n", " [fotos.jpg]\r\n", "552 won't be saved.\r\n"},
         552, "552-Quota exceeded [fotos.jpg] 552 won't be saved."},
        {"the first line of an unended reply only", {"552-Quota exceeded\r\n"}, 0, ""},
        {"no reply's code", {"250 Ok\r\n", "098 the 20 current\r\n", "6xx no\r\n"}, 250,
         "250 Ok"},
        {"a QUIT's alone", {"221 Goodbye.\r\n"}, 0, ""},
        {"nothing", {}, 0, ""},
    };
    for (const auto& c : cases) {
        const FtpReply reply = lastReply(c.replies);
        EXPECT_EQ(reply.code, c.code) << c.what;
        EXPECT_EQ(reply.text, c.text) << c.what;
    }
}

TEST(FtpReplies, OnlyARefusedNameOrFolderLetsAFileGoUnderItsPublicName)
{
    // The wording can outweigh the code: 550 and 553 count against the name until the text speaks
    // of a full disk.
    const struct {
        long code;
        const char* text;
        bool name;     // refusesTheName
        FtpCause cause; // of a STOR refused so (CURLE_UPLOAD_FAILED)
    } refusals[] = {
        {553, "553 Could not create file.", true, FtpCause::WriteRefused},
        {550, "550 Permission denied.", true, FtpCause::WriteRefused},
        {550, "550 fotos.jpg: No space left on device", false, FtpCause::StorageFull},
        {552, "552 Quota exceeded: [fotos.jpg] won't be saved.", false, FtpCause::StorageFull},
        {452, "452 Insufficient storage space.", false, FtpCause::StorageFull},
        {450, "450 Try again later.", false, FtpCause::StorageFull},
        {553, "553 Disk full - please upload later", false, FtpCause::StorageFull},
        {425, "425 Can't open data connection.", false, FtpCause::ConnectionLost},
        {532, "532 Need account for storing files.", false, FtpCause::WriteRefused},
    };
    for (const auto& c : refusals) {
        // The 532 row is why the cause can't stand in for this check: it is WriteRefused too, yet
        // the name is not what was refused.
        EXPECT_EQ(refusesTheName({c.code, c.text}), c.name) << c.text;
        EXPECT_EQ(ftpCause(CURLE_UPLOAD_FAILED, c.code, c.text), c.cause) << c.text;
    }
}

TEST(FtpReplies, AStepEndedByTheServersErrorIsNeverACutLink)
{
    // The curl code and the reply are weighed together. CURLE_PARTIAL_FILE with a 451 is the
    // server's own error, or full storage if the text says so, while with a 150, which merely
    // announces the transfer, it is a lost connection. Likewise a 550 means Folder or Refused
    // depending on the curl code.
    const struct {
        CURLcode code;
        // 0 stands for no reply, in which case the curl code alone has to give the cause, as with
        // CURLE_REMOTE_DISK_FULL.
        long reply;
        const char* text;
        FtpCause cause;
    } steps[] = {
        // curl fails a STOR whose end the server did not report done as a partial file.
        {CURLE_PARTIAL_FILE, 451, "451 Transfer aborted: No space left on device",
         FtpCause::StorageFull},
        {CURLE_PARTIAL_FILE, 452, "452 Insufficient storage space.", FtpCause::StorageFull},
        {CURLE_PARTIAL_FILE, 451, "451 Failure writing to local file.", FtpCause::ServerError},
        {CURLE_PARTIAL_FILE, 426, "426 Connection closed; transfer aborted.",
         FtpCause::ConnectionLost},
        {CURLE_PARTIAL_FILE, 150, "150 Ok to send data.", FtpCause::ConnectionLost},
        {CURLE_SEND_ERROR, 150, "150 Ok to send data.", FtpCause::ConnectionLost},
        {CURLE_REMOTE_DISK_FULL, 0, "", FtpCause::StorageFull},
        {CURLE_LOGIN_DENIED, 530, "530 Login incorrect.", FtpCause::SignIn},
        {CURLE_REMOTE_ACCESS_DENIED, 550, "550 Failed to change directory.", FtpCause::Folder},
        {CURLE_QUOTE_ERROR, 550, "550 Permission denied.", FtpCause::Refused},
        {CURLE_OPERATION_TIMEDOUT, 150, "150 Ok to send data.", FtpCause::TimedOut},
        {CURLE_OK, 226, "226 Transfer complete.", FtpCause::None},
    };
    for (const auto& c : steps)
        EXPECT_EQ(ftpCause(c.code, c.reply, c.text), c.cause) << c.text;
}
