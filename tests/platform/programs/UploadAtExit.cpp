// An upload whose server has gone silent midway (its process stopped) when the application
// object ends, in a process of its own. The part it left is not removed then: a removal
// would wait for the silent server, and nothing of the program may outlive its last window
// by more than a moment. Prints how long the application object took to end and exits 0
// when the upload was stopped and its thread had gone; otherwise says what was left and
// exits 1.
#include "platform/net/BackgroundWork.h"
#include "platform/net/FtpUpload.h"
#include "support/LocalFtpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>
#include <unistd.h>

namespace {

std::mutex g_mutex;
std::optional<platform::FtpOutcome> g_outcome;
std::atomic<pid_t> g_worker{0};

bool partHeld(const QString& folder)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        if (file.fileName().endsWith(QLatin1String(".part")) && file.size() > 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    using testing_support::LocalFtpServer;
    LocalFtpServer server(LocalFtpServer::Security::Plain, {"--read-limit", "100000"});
    if (!server.started()) {
        std::puts("the FTP server did not start");
        return 1;
    }
    const QString folder = server.folder(QStringLiteral("Usuarios"));
    QTemporaryDir local;
    const QString file = local.filePath(QStringLiteral("resultados.pdf"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(3'000'000, 'r')) != 3'000'000) {
            std::puts("the file to send could not be made");
            return 1;
        }
    }
    const platform::FtpAccount account = server.plainAccount();
    QElapsedTimer ending;
    {
        QCoreApplication app(argc, argv);
        platform::runTransfer([account, file] {
            g_worker = gettid();
            const platform::FtpOutcome outcome =
                platform::ftpUpload(account, file, {"Usuarios", "resultados.pdf"});
            std::lock_guard lock(g_mutex);
            g_outcome = outcome;
        });
        for (int i = 0; i < 2000 && !partHeld(folder); ++i)
            QThread::msleep(10);
        if (!partHeld(folder)) {
            std::puts("the server never held a part");
            return 1;
        }
        ::kill(pid_t(server.processId()), SIGSTOP);
        ending.start(); // the application object ends here, the upload under way
    }
    const qint64 endMs = ending.elapsed();
    ::kill(pid_t(server.processId()), SIGCONT);
    std::printf("the application object took %lld ms to end\n", static_cast<long long>(endMs));
    int status = 0;
    {
        std::lock_guard lock(g_mutex);
        if (!g_outcome || g_outcome->failure != platform::FtpFailure::Stopped) {
            std::printf("the upload was not stopped: %s\n",
                        g_outcome ? qPrintable(g_outcome->error) : "still under way");
            status = 1;
        }
    }
    if (QFileInfo::exists(QStringLiteral("/proc/self/task/%1").arg(g_worker.load()))) {
        std::puts("a worker thread outlived the application object");
        status = 1;
    }
    return status;
}
