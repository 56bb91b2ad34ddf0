// The HTTP GET of the outside services: answers, error pages, refused connections,
// time-outs and what it refuses to fetch.
#include "platform/net/HttpGet.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::LocalHttpServer;

TEST(HttpGet, AnswersErrorPagesAndEncodedTargets)
{
    LocalHttpServer server([](const QByteArray& target) -> LocalHttpServer::Reply {
        if (target.startsWith("/missing"))
            return {404, "no such page"};
        return {200, "ok|" + target};
    });

    const HttpResponse ok =
        httpGet(QUrl(server.baseUrl() + "api.php?dni=1%262&x=%C3%B1", QUrl::StrictMode));
    EXPECT_TRUE(ok.answered);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "ok|/api.php?dni=1%262&x=%C3%B1");

    // An error status is an answer too: its page is what came back.
    const HttpResponse missing = httpGet(QUrl(server.baseUrl() + "missing"));
    EXPECT_TRUE(missing.answered);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such page");
}

TEST(HttpGet, NoAnswerFromAClosedPortASilentServerOrAnotherScheme)
{
    const HttpResponse refused =
        httpGet(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort())));
    EXPECT_FALSE(refused.answered);
    EXPECT_FALSE(refused.error.isEmpty());

    LocalHttpServer silent([](const QByteArray&) { return LocalHttpServer::Reply{200, {}, true}; });
    HttpOptions quick;
    quick.totalTimeoutMs = 300;
    // The server never answers: only the time-out lets the call return.
    const HttpResponse late = httpGet(QUrl(silent.baseUrl()), quick);
    EXPECT_FALSE(late.answered);

    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not a url"})
        EXPECT_FALSE(httpGet(QUrl(QString::fromLatin1(url))).answered) << url;
}

TEST(HttpGet, AnAnswerLongerThanTheLimitIsRefused)
{
    LocalHttpServer server([](const QByteArray&) {
        return LocalHttpServer::Reply{200, QByteArray(5000, 'x')};
    });
    HttpOptions small;
    small.maxBytes = 1000;
    const HttpResponse r = httpGet(QUrl(server.baseUrl()), small);
    EXPECT_FALSE(r.answered);
    EXPECT_TRUE(r.body.isEmpty());
}
