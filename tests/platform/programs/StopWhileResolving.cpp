// An upload stopped while the name of its server is being looked up, the name server
// silent. Run in a mount namespace of its own, where the system's resolver configuration
// is replaced by one naming a local address that never answers (root only: elsewhere it
// prints "cannot ..." and exits 77). Prints how long the upload took to end once stopped
// and exits 0 when it ended as stopped; otherwise says how it ended and exits 1.
#include "platform/net/FtpUpload.h"
#include "support/StoppedUpload.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The address of the silent name server: a loopback address of its own.
constexpr const char* kSilent = "127.83.97.1";

int cannot(const char* what)
{
    std::printf("cannot %s\n", what);
    return 77;
}

} // namespace

int main()
{
    // Before any thread: a process with threads cannot get a mount namespace of its own.
    if (::unshare(CLONE_NEWNS) != 0)
        return cannot("make a mount namespace");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return cannot("keep mounts private");
    char resolver[] = "/tmp/velmarok-resolv-XXXXXX";
    const int fd = ::mkstemp(resolver);
    if (fd < 0)
        return cannot("write a resolver configuration");
    // Each try waits 10 s, twice: a look-up that is not cut takes 20 s.
    const char lines[] = "nameserver 127.83.97.1\noptions timeout:10 attempts:2\n";
    const bool written = ::write(fd, lines, sizeof lines - 1) == ssize_t(sizeof lines - 1);
    ::close(fd);
    const bool bound = written && ::mount(resolver, "/etc/resolv.conf", nullptr, MS_BIND,
                                          nullptr) == 0;
    ::unlink(resolver);
    if (!bound)
        return cannot("replace the resolver configuration");
    // A name server that reads nothing and answers nothing.
    const int silent = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(53);
    ::inet_pton(AF_INET, kSilent, &at.sin_addr);
    if (silent < 0 || ::bind(silent, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0)
        return cannot("listen as a name server");

    QTemporaryDir local;
    const QString file = local.filePath(QStringLiteral("resultados.pdf"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write("%PDF") != 4)
            return cannot("make the file to send");
    }
    platform::FtpAccount account;
    account.host = QStringLiteral("nadie-contesta.prueba");
    account.user = QStringLiteral("u");
    account.password = QStringLiteral("p");
    platform::FtpOptions options;
    options.connectTimeoutMs = 60000;
    QElapsedTimer lookingUp;
    lookingUp.start();
    const testing_support::StoppedUpload stopped = testing_support::uploadStoppedWhen(
        account, file, {"Usuarios", "resultados.pdf"}, [&] { return lookingUp.elapsed() > 1000; },
        options);
    const platform::FtpOutcome& outcome = stopped.outcome;
    std::printf("the upload took %lld ms to end once stopped\n",
                static_cast<long long>(stopped.endedMs));
    if (outcome.failure != platform::FtpFailure::Stopped ||
        outcome.publicFile != platform::PublicFile::Untouched) {
        // Among them a look-up that did not wait for the silent name server.
        std::printf("it did not end as stopped: %s\n", qPrintable(outcome.error));
        return 1;
    }
    return 0;
}
