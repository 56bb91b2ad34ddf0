#include "platform/net/HttpRequest.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <mutex>

namespace platform {

// What the worker shares with the request object. `owner` is cleared (under the mutex)
// when the object goes, so the worker never posts to a deleted object.
struct HttpRequest::Shared {
    std::atomic<bool> stop{false};
    std::mutex mutex;
    HttpRequest* owner = nullptr;
};

namespace {

// Threads of their own: a service that hangs must not hold up the program's other
// background work, and a few stopped transfers may still be winding down.
QThreadPool& requestThreads()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(8);
        return p;
    }();
    return *pool;
}

} // namespace

HttpRequest::HttpRequest(const QUrl& url, const HttpOptions& options, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
    HttpOptions worker = options;
    worker.stop = &m_shared->stop;
    requestThreads().start([shared = m_shared, url, worker] {
        const HttpResponse response = httpGet(url, worker);
        std::lock_guard lock(shared->mutex);
        if (HttpRequest* owner = shared->owner; owner && !shared->stop)
            QMetaObject::invokeMethod(
                owner, [owner, response] { owner->deliver(response); }, Qt::QueuedConnection);
    });
}

HttpRequest::~HttpRequest()
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->owner = nullptr;
    m_shared->stop = true;
}

void HttpRequest::cancel()
{
    m_shared->stop = true;
    deleteLater();
}

void HttpRequest::deliver(const HttpResponse& response)
{
    if (m_shared->stop)
        return;
    m_shared->stop = true; // reports once
    emit finished(response);
    deleteLater();
}

} // namespace platform
