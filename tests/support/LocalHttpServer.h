/*
 * Serves one client at a time: the constructor opens a listening socket and starts the thread,
 * run() accepts a connection, and serve() reads the request's head, records its target, asks the
 * handler and sends the reply before the next accept. The test's thread and the server's share the
 * stop flag, which is atomic, and the recorded targets, which the mutex guards. Waits for a client
 * or for its bytes are short polls between looks at the flag, so the destructor can end the
 * thread.
 */
#pragma once

// A small HTTP server on 127.0.0.1 for the tests of the program's web clients. It runs
// in a thread of its own, so the client under test may block the main thread; each
// request gets the reply its handler gives for the request target ("/path?query").
#include <QByteArray>
#include <QList>
#include <QString>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        bool hang = false; // never answer (until the server stops)
    };
    using Handler = std::function<Reply(const QByteArray& target)>;

    explicit LocalHttpServer(Handler handler) : m_handler(std::move(handler))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Port 0 lets the system pick a free port; getsockname below reads back which one, in
        // network byte order.
        sockaddr_in addr = loopback(0);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listen, 16);
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        // Started last, since run() uses the listening socket and members declared after m_thread,
        // all initialised by now.
        m_thread = std::thread([this] { run(); });
    }
    ~LocalHttpServer()
    {
        // The order matters: the flag ends the loops, join waits for them, and only then is the
        // socket they poll closed.
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }

    quint16 port() const { return m_port; }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }
    QList<QByteArray> targets() const
    {
        std::lock_guard lock(m_mutex);
        return m_targets;
    }

    // A port nothing listens on: connecting is refused at once.
    static quint16 closedPort()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = loopback(0);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return ntohs(addr.sin_port);
    }

private:
    static sockaddr_in loopback(quint16 port)
    {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return addr;
    }

    bool readable(int fd, int ms) const
    {
        pollfd p{fd, POLLIN, 0};
        // A hang-up or an error counts as readable too; the recv that follows then returns 0 or
        // less and ends the read.
        return ::poll(&p, 1, ms) > 0;
    }

    void run()
    {
        while (!m_stop) {
            if (!readable(m_listen, 20))
                continue;
            const int client = ::accept(m_listen, nullptr, nullptr);
            if (client >= 0)
                serve(client);
        }
    }

    void serve(int client)
    {
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\r\n\r\n") && !m_stop) {
            if (!readable(client, 20))
                continue;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, n);
        }
        // "GET /a?b=1 HTTP/1.1" splits into three parts and part 1 is "/a?b=1"; a line without a
        // space gives an empty target.
        const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
        const QByteArray target = line.value(1);
        {
            // Recorded before the handler runs, so a client that has its reply finds its target in
            // targets().
            std::lock_guard lock(m_mutex);
            m_targets << target;
        }
        // The handler runs on the server's thread, so state it shares with the test needs its own
        // guarding.
        const Reply reply = m_handler(target);
        // A hanging reply holds the only serving thread: later clients get no answer either.
        while (reply.hang && !m_stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!reply.hang) {
            const QByteArray head =
                "HTTP/1.1 " + QByteArray::number(reply.status) +
                " X\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                "\r\nConnection: close\r\n\r\n";
            const QByteArray all = head + reply.body;
            ::send(client, all.constData(), static_cast<size_t>(all.size()), MSG_NOSIGNAL);
        }
        ::close(client);
    }

    Handler m_handler;
    int m_listen = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_targets;
};

} // namespace testing_support
