// A stop asked before the upload has signed in: while the server's name is looked up, or
// while a server never finishes the TLS handshake, where curl looks at no stop.
#include "platform/net/FtpUpload.h"
#include "support/StoppedUpload.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using testing_support::StoppedUpload;
using testing_support::uploadStoppedWhen;

namespace {

// A server on 127.0.0.1 that greets, takes AUTH TLS ("234") and then says nothing more,
// never starting the handshake's other half.
class HandshakeThatNeverEnds {
public:
    HandshakeThatNeverEnds()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&at), size) != 0 ||
            ::listen(m_listener, 4) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            return;
        m_port = ntohs(at.sin_port);
        m_serving = std::thread([this] { serve(); });
    }
    ~HandshakeThatNeverEnds()
    {
        m_done = true;
        if (m_serving.joinable())
            m_serving.join();
        ::close(m_listener);
        if (m_client >= 0)
            ::close(m_client);
    }
    quint16 port() const { return m_port; }
    bool inHandshake() const { return m_askedForTls; }

private:
    bool waitForInput(int socket)
    {
        while (!m_done) {
            pollfd waiting{socket, POLLIN, 0};
            if (::poll(&waiting, 1, 50) > 0)
                return true;
        }
        return false;
    }
    void serve()
    {
        if (!waitForInput(m_listener))
            return;
        m_client = ::accept(m_listener, nullptr, nullptr);
        const char greeting[] = "220 ready\r\n";
        ::send(m_client, greeting, sizeof greeting - 1, MSG_NOSIGNAL);
        QByteArray said;
        while (!said.contains('\n') && waitForInput(m_client)) {
            char buffer[256];
            const ssize_t n = ::recv(m_client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            said.append(buffer, n);
        }
        if (!said.startsWith("AUTH"))
            return;
        const char go[] = "234 AUTH TLS ok.\r\n";
        ::send(m_client, go, sizeof go - 1, MSG_NOSIGNAL);
        m_askedForTls = true;
        // The client's hello is read and never answered.
        while (waitForInput(m_client)) {
            char buffer[4096];
            if (::recv(m_client, buffer, sizeof buffer, 0) <= 0)
                return;
        }
    }

    int m_listener = -1;
    int m_client = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_askedForTls{false};
    std::thread m_serving;
};

} // namespace

TEST(FtpStop, AStopDuringATlsHandshakeThatNeverEndsEndsTheUploadAtOnce)
{
    HandshakeThatNeverEnds server;
    ASSERT_NE(server.port(), 0);
    QTemporaryDir local;
    const QString file = local.filePath(QStringLiteral("resultados.pdf"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
    }
    platform::FtpAccount account;
    account.host = QStringLiteral("127.0.0.1");
    account.port = server.port();
    account.user = QStringLiteral("u");
    account.password = QStringLiteral("p");
    platform::FtpOptions options;
    options.connectTimeoutMs = 60000; // not stopped, the handshake waits a minute
    QElapsedTimer handshaking;
    const StoppedUpload stopped = uploadStoppedWhen(
        account, file, {"Usuarios", "resultados.pdf"},
        [&] {
            // The client's hello is out a moment after the server took AUTH TLS.
            if (server.inHandshake() && !handshaking.isValid())
                handshaking.start();
            return handshaking.isValid() && handshaking.elapsed() > 300;
        },
        options);
    const platform::FtpOutcome& outcome = stopped.outcome;

    ASSERT_TRUE(stopped.ready);
    EXPECT_LT(stopped.endedMs, 10000); // a benchmark's second, with room for a loaded machine
    EXPECT_EQ(outcome.failure, platform::FtpFailure::Stopped) << outcome.error.toStdString();
    EXPECT_EQ(outcome.publicFile, platform::PublicFile::Untouched);
}

TEST(FtpStop, AStopWhileTheServersNameIsLookedUpEndsTheUploadAtOnce)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(VELMAROK_STOP_WHILE_RESOLVING));
    ASSERT_TRUE(program.waitForFinished(90000));
    const QString said = QString::fromUtf8(program.readAll());
    if (program.exitCode() == 77)
        GTEST_SKIP() << said.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << said.toStdString();
    const QRegularExpressionMatch took =
        QRegularExpression(QStringLiteral("took (\\d+) ms")).match(said);
    ASSERT_TRUE(took.hasMatch()) << said.toStdString();
    // A look-up not cut waits 20 s for the silent name server.
    EXPECT_LT(took.captured(1).toInt(), 10000) << said.toStdString();
}
