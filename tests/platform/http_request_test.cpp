// The HTTP GET that runs beside the event loop: its answer comes back on the asking
// thread while the loop keeps running, a cancelled or destroyed request stops its
// transfer and never reports, and no transfer's thread outlives the application.
#include "platform/net/HttpRequest.h"
#include "support/LocalHttpServer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace platform;
using testing_support::LocalHttpServer;

namespace {

// Counts the turns of the event loop while a test waits.
struct LoopTicks {
    LoopTicks()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++ticks; });
        timer.start(5);
    }
    QTimer timer;
    int ticks = 0;
};

HttpOptions patient()
{
    HttpOptions o;
    o.connectTimeoutMs = 30000;
    o.totalTimeoutMs = 30000;
    return o;
}

} // namespace

TEST(HttpRequest, AnswersOnTheAskingThreadWhileTheLoopRuns)
{
    std::atomic<bool> release{false};
    LocalHttpServer server([&release](const QByteArray& target) -> LocalHttpServer::Reply {
        while (!release) // a slow service: it answers when the test lets it
            QThread::msleep(5);
        return {200, "ok|" + target};
    });
    LoopTicks loop;
    std::optional<HttpResponse> got;
    QThread* deliveredOn = nullptr;
    QPointer<HttpRequest> request = new HttpRequest(QUrl(server.baseUrl() + "a?x=1"), patient());
    QObject::connect(request, &HttpRequest::finished, [&](const HttpResponse& r) {
        got = r;
        deliveredOn = QThread::currentThread();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return loop.ticks >= 5; }, 5000))
        << "the loop keeps turning while the service is slow";
    EXPECT_FALSE(got);
    release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 10000));
    EXPECT_TRUE(got->answered);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "ok|/a?x=1");
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    EXPECT_TRUE(QTest::qWaitFor([&] { return request.isNull(); })) << "it reports once and goes";

    // No connection is an answer of its own, like the blocking call's.
    std::optional<HttpResponse> refused;
    auto* dead = new HttpRequest(
        QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort())), patient());
    QObject::connect(dead, &HttpRequest::finished, [&](const HttpResponse& r) { refused = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.has_value(); }, 10000));
    EXPECT_FALSE(refused->answered);
}

TEST(HttpRequest, ACancelledOrDestroyedRequestNeverReports)
{
    LocalHttpServer slow([](const QByteArray&) {
        QThread::msleep(200);
        return LocalHttpServer::Reply{200, "late"};
    });
    int reports = 0;
    QPointer<HttpRequest> cancelled = new HttpRequest(QUrl(slow.baseUrl() + "1"), patient());
    QObject::connect(cancelled, &HttpRequest::finished, [&] { ++reports; });
    auto* destroyed = new HttpRequest(QUrl(slow.baseUrl() + "2"), patient());
    QObject::connect(destroyed, &HttpRequest::finished, [&] { ++reports; });
    cancelled->cancel();
    delete destroyed;
    EXPECT_TRUE(QTest::qWaitFor([&] { return cancelled.isNull(); }));
    QTest::qWait(700); // both answers would have come by now
    EXPECT_EQ(reports, 0);
}

TEST(HttpGet, TheStopFlagEndsATransferLongBeforeItsTimeOut)
{
    LocalHttpServer silent([](const QByteArray&) { return LocalHttpServer::Reply{200, {}, true}; });
    std::atomic<bool> stop{false};
    HttpOptions options = patient();
    options.stop = &stop;
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop = true;
    });
    QElapsedTimer clock;
    clock.start();
    const HttpResponse r = httpGet(QUrl(silent.baseUrl()), options);
    stopper.join();
    EXPECT_FALSE(r.answered);
    EXPECT_EQ(r.error, "stopped");
    EXPECT_LT(clock.elapsed(), 10000) << "the 30 s time-out did not end it";
}

TEST(HttpRequest, ATransferUnderWayWhenTheApplicationEndsStopsAndLeavesNoThread)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(VELMAROK_TRANSFER_AT_EXIT));
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}
