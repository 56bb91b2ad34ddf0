// The FTP upload's address and the transfer control: one request at a time, its states
// in order on the owning thread, a failure as state 11, a cancelled request silent.
// (The uploads that reach a real server are the heavy tests of the results site.)
#include "platform/net/TransferControl.h"
#include "support/LocalHttpServer.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::LocalHttpServer;

namespace {

// The password is distinctive so that a test can search an error text for it; the host is
// loopback, so nothing leaves the machine.
FtpAccount account(quint16 port)
{
    FtpAccount a;
    a.host = QStringLiteral("127.0.0.1");
    a.port = port;
    a.user = QStringLiteral("u");
    a.password = QStringLiteral("secreto-1");
    return a;
}

// The connection has no receiver object, so the lambda runs in whichever thread emits. The list
// has no lock and relies on the control emitting in the test's own thread.
struct Recorder {
    explicit Recorder(TransferControl& control)
    {
        QObject::connect(&control, &TransferControl::stateChanged, [this](int s) { states << s; });
    }
    // Looks at the whole history, not only the last state: a test that sends a second request must
    // clear `states` first, or its wait would return at once on the earlier end.
    bool ended() const { return states.contains(Failed) || states.contains(Completed); }
    QList<int> states;
};

// The name is fixed, so a second call on the same folder rewrites the same file. Leaving the
// function destroys `f`, which flushes and closes it before the path is used.
QString someFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("informe.pdf"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("%PDF");
    return path;
}

} // namespace

TEST(FtpAddress, NamesArePercentEncodedUnderTheLoginFolderAndOddNamesRefused)
{
    FtpAccount a = account(2121);
    EXPECT_EQ(ftpAddress(a, {"public_html", "Usuarios", "XYZ", "informe final.pdf"}),
              QByteArray("ftp://127.0.0.1:2121/public_html/Usuarios/XYZ/informe%20final.pdf"));
    // Left as they are, "#" and "?" would cut the path short and ";" can open an FTP type suffix.
    // The "ñ" becomes its two UTF-8 bytes, %C3%B1.
    EXPECT_EQ(ftpAddress(a, {QString::fromUtf8("Año #1?;.txt")}),
              QByteArray("ftp://127.0.0.1:2121/A%C3%B1o%20%231%3F%3B.txt"));
    // Blanks around the host are dropped, and the port is written out even when it is FTP's
    // default.
    a.host = QStringLiteral(" resultados.example.org ");
    a.port = 21;
    EXPECT_EQ(ftpAddress(a, {"a.txt"}), QByteArray("ftp://resultados.example.org:21/a.txt"));

    // An "@" or "/" in the host would change which part of the address names the server. In the
    // path, empty parts, ".." and either slash would change the folder, and a CR LF would end the
    // FTP command line and begin another.
    const struct {
        const char* host;
        QStringList path;
    } refused[] = {
        {"", {"a.txt"}},
        {"user@evil.example", {"a.txt"}},
        {"host/path", {"a.txt"}},
        {"127.0.0.1", {}},
        {"127.0.0.1", {"Usuarios", "", "a.txt"}},
        {"127.0.0.1", {"Usuarios", "..", "a.txt"}},
        {"127.0.0.1", {"Usuarios", "../x"}},
        {"127.0.0.1", {"Usuarios", "a/b.txt"}},
        {"127.0.0.1", {"Usuarios", "a\\b.txt"}},
        {"127.0.0.1", {"Usuarios", "a\r\nDELE x"}},
    };
    for (const auto& c : refused) {
        a.host = QString::fromUtf8(c.host);
        EXPECT_FALSE(ftpAddress(a, c.path)) << c.host << " " << c.path.join('|').toStdString();
    }
}

TEST(TransferControl, AFailedConnectionEndsInStateElevenAndFreesTheControl)
{
    QTemporaryDir dir;
    TransferControl control;
    Recorder recorder(control);
    ASSERT_TRUE(control.upload(account(LocalHttpServer::closedPort()), someFile(dir), {"a.pdf"}));
    EXPECT_TRUE(control.busy());
    // The wait runs the event loop, which lets the control's later states reach the recorder.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.ended(); }, 20000));
    EXPECT_EQ(recorder.states, (QList<int>{Resolving, Connecting, Failed}));
    EXPECT_FALSE(control.busy());
    EXPECT_FALSE(control.lastError().isEmpty());
    EXPECT_FALSE(control.lastError().contains("secreto-1"));

    // A file that is not there fails before any connection.
    recorder.states.clear();
    // That this request is accepted also shows that the failed one released the control.
    ASSERT_TRUE(control.upload(account(LocalHttpServer::closedPort()),
                               dir.filePath(QStringLiteral("falta.pdf")), {"a.pdf"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.ended(); }, 20000));
    EXPECT_EQ(recorder.states, QList<int>{Failed});
}

TEST(TransferControl, ASecondRequestIsRefusedWhileOneRunsAndACancelledOneIsSilent)
{
    // Accepts the connection and never greets: the upload waits for the server.
    LocalHttpServer silent([](const QByteArray&) { return LocalHttpServer::Reply{200, {}, true}; });
    QTemporaryDir dir;
    TransferControl control;
    Recorder recorder(control);
    ASSERT_TRUE(control.upload(account(silent.port()), someFile(dir), {"a.pdf"}));
    // Waiting for Connecting makes the refusal and the cancel meet a transfer under way, not one
    // still to begin.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.states.contains(Connecting); }, 20000));
    EXPECT_FALSE(control.upload(account(silent.port()), someFile(dir), {"b.pdf"}));
    EXPECT_TRUE(control.busy());

    control.cancel();
    EXPECT_FALSE(control.busy());
    QTest::qWait(1500); // the stopped transfer ends within a second or so
    // The list is the first request's alone: the refused one added no state and the cancelled one
    // no Failed.
    EXPECT_EQ(recorder.states, (QList<int>{Resolving, Connecting}));
}

TEST(TransferControl, AStoppedRequestStillTellsHowItEndedAndHoldsTheControlUntilThen)
{
    LocalHttpServer silent([](const QByteArray&) { return LocalHttpServer::Reply{200, {}, true}; });
    QTemporaryDir dir;
    TransferControl control;
    Recorder recorder(control);
    ASSERT_TRUE(control.upload(account(silent.port()), someFile(dir), {"a.pdf"}));
    EXPECT_EQ(control.runningName(), "a.pdf");
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.states.contains(Connecting); }, 20000));

    // Unlike `cancel()`, which frees the control at once and silences the request, `stop()` keeps
    // it busy until the end is reported.
    control.stop();
    EXPECT_TRUE(control.stopping());
    EXPECT_TRUE(control.busy()) << "until its end is told";
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.ended(); }, 20000));
    EXPECT_EQ(recorder.states.last(), Failed);
    // A stop and a broken connection both end in Failed; only the outcome tells them apart.
    EXPECT_EQ(control.lastOutcome().failure, FtpFailure::Stopped);
    EXPECT_FALSE(control.busy());
    EXPECT_TRUE(control.runningName().isEmpty());
}
