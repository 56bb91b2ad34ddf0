// A transfer still waiting on a service that never answers when the application object
// ends, in a process of its own (a test program's application lives as long as the
// program). The worker's own end is slowed, as a loaded machine slows it. Exits 0 when the
// transfer was stopped and its thread had gone once the application object had ended;
// otherwise says what was left and exits 1.
#include "platform/net/BackgroundWork.h"
#include "platform/net/HttpGet.h"
#include "support/LocalHttpServer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <unistd.h>

namespace {

// Destroyed as the worker's thread ends, after its last job.
struct SlowEnd {
    ~SlowEnd() { QThread::msleep(500); }
};

std::mutex g_mutex;
std::optional<platform::HttpResponse> g_outcome;
std::atomic<pid_t> g_worker{0};

} // namespace

int main(int argc, char** argv)
{
    using testing_support::LocalHttpServer;
    LocalHttpServer silent([](const QByteArray&) { return LocalHttpServer::Reply{200, {}, true}; });
    {
        QCoreApplication app(argc, argv);
        const QUrl url(silent.baseUrl());
        platform::runTransfer([url] {
            thread_local SlowEnd slowEnd;
            (void)&slowEnd;
            g_worker = gettid();
            platform::HttpOptions patient;
            patient.connectTimeoutMs = 20000;
            patient.totalTimeoutMs = 20000;
            const platform::HttpResponse response = platform::httpGet(url, patient);
            std::lock_guard lock(g_mutex);
            g_outcome = response;
        });
        for (int i = 0; i < 1000 && silent.targets().isEmpty(); ++i)
            QThread::msleep(10);
        if (silent.targets().isEmpty()) {
            std::puts("the service was never asked");
            return 1;
        }
    }
    int status = 0;
    {
        std::lock_guard lock(g_mutex);
        if (!g_outcome || g_outcome->error != QLatin1String("stopped")) {
            std::printf("the transfer was not stopped: %s\n",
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
