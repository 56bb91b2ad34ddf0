#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QtEndian>
#include <arpa/inet.h>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

namespace testing_support {

// The screen and keyboard of a program started on Qt's VNC platform
// (QT_QPA_PLATFORM=vnc:size=WxH:port=P), reached over a socket on this machine: the least
// of the RFB protocol 3.3 that Qt's server speaks. What a person at the program would do,
// for a test that starts the real program.
class VncScreen {
public:
    static constexpr std::uint32_t kReturn = 0xff0d;
    static constexpr std::uint32_t kBackSpace = 0xff08;
    static constexpr std::uint32_t kEnd = 0xff57;
    static constexpr std::uint32_t kEscape = 0xff1b;

    VncScreen() = default;
    ~VncScreen()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    VncScreen(const VncScreen&) = delete;
    VncScreen& operator=(const VncScreen&) = delete;

    // A port nothing listens on now, to start the server on; 0 when none was found.
    static std::uint16_t freePort()
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const bool found =
            probe >= 0 &&
            ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        if (probe >= 0)
            ::close(probe);
        return found ? ntohs(address.sin_port) : 0;
    }

    // Connects to the server on `port`, waiting up to `waitMs` for it to listen, and agrees
    // on its own pixel format and plain (raw) frames.
    bool connectTo(std::uint16_t port, int waitMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!tryConnect(port)) {
            if (clock.elapsed() > waitMs)
                return false;
            ::usleep(50'000);
        }
        QByteArray version;
        if (!receive(12, version) || !version.startsWith("RFB 003.") ||
            !send(QByteArrayLiteral("RFB 003.003\n")))
            return false;
        QByteArray security;
        if (!receive(4, security) || qFromBigEndian<quint32>(security.constData()) != 1)
            return false; // 1: no authentication
        QByteArray init;
        if (!send(QByteArray(1, '\1')) || !receive(24, init))
            return false;
        m_width = qFromBigEndian<quint16>(init.constData());
        m_height = qFromBigEndian<quint16>(init.constData() + 2);
        const QByteArray format = init.mid(4, 16);
        QByteArray name;
        if (format.at(0) != 32 || !receive(qFromBigEndian<quint32>(init.constData() + 20), name))
            return false;
        // The server sends no pixel before the client has named a format and an encoding.
        QByteArray setFormat(4, '\0');
        QByteArray setEncodings("\2\0\0\1\0\0\0\0", 8); // one encoding: raw
        return send(setFormat + format) && send(setEncodings);
    }

    // The whole screen now, row by row, one 32-bit pixel each (colour bits only).
    bool grab(std::vector<std::uint32_t>& pixels)
    {
        QByteArray request("\3\0", 2);
        for (const int v : {0, 0, m_width, m_height}) {
            const quint16 big = qToBigEndian<quint16>(quint16(v));
            request.append(reinterpret_cast<const char*>(&big), 2);
        }
        QByteArray header;
        if (!send(request) || !receive(4, header) || header.at(0) != 0)
            return false;
        pixels.assign(size_t(m_width) * size_t(m_height), 0);
        const int rects = qFromBigEndian<quint16>(header.constData() + 2);
        for (int r = 0; r < rects; ++r) {
            QByteArray rect;
            if (!receive(12, rect))
                return false;
            const int x = qFromBigEndian<quint16>(rect.constData());
            const int y = qFromBigEndian<quint16>(rect.constData() + 2);
            const int w = qFromBigEndian<quint16>(rect.constData() + 4);
            const int h = qFromBigEndian<quint16>(rect.constData() + 6);
            QByteArray data;
            if (!receive(w * h * 4, data))
                return false;
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w; ++col) {
                    std::uint32_t p;
                    std::memcpy(&p, data.constData() + (row * w + col) * 4, 4);
                    pixels[size_t(y + row) * size_t(m_width) + size_t(x + col)] = p & 0xffffff;
                }
        }
        return true;
    }

    bool press(std::uint32_t keysym) { return key(keysym, true) && key(keysym, false); }
    // Letters, digits and signs of ASCII, each its own key.
    bool type(const QString& text)
    {
        for (const QChar c : text)
            if (!press(c.unicode()))
                return false;
        return true;
    }

private:
    bool tryConnect(std::uint16_t port)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return false;
        // A program that stops answering fails the test rather than holding it.
        timeval limit{30, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        return true;
    }
    bool key(std::uint32_t keysym, bool down)
    {
        QByteArray event(4, '\0');
        event[0] = 4;
        event[1] = down ? 1 : 0;
        const quint32 big = qToBigEndian<quint32>(keysym);
        event.append(reinterpret_cast<const char*>(&big), 4);
        return send(event);
    }
    bool send(const QByteArray& bytes)
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n =
                ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }
    bool receive(qsizetype count, QByteArray& into)
    {
        into.resize(count);
        for (qsizetype done = 0; done < count;) {
            const ssize_t n = ::recv(m_fd, into.data() + done, size_t(count - done), 0);
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }

    int m_fd = -1;
    int m_width = 0;
    int m_height = 0;
};

} // namespace testing_support
