// An upload under way when the application object ends, its server gone silent: stopped,
// its thread gone, and the program's end not held by a removal that waits for the server.
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(HeavyUploadAtExit, AnUploadToASilentServerHoldsTheEndOnlyAMoment)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(VELMAROK_UPLOAD_AT_EXIT));
    ASSERT_TRUE(program.waitForFinished(90000));
    const QString said = QString::fromUtf8(program.readAll());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << said.toStdString();
    const QRegularExpressionMatch took =
        QRegularExpression(QStringLiteral("took (\\d+) ms")).match(said);
    ASSERT_TRUE(took.hasMatch()) << said.toStdString();
    // A removal of the part over a new connection waited 5 s for the silent server, the
    // closing QUIT a minute; a wait for its reply looks at the stop once a second.
    EXPECT_LT(took.captured(1).toInt(), 1000) << said.toStdString();
}
