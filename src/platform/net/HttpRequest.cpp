/*
 * Runs httpGet on a worker and brings the response back through a link shared by both sides, whose
 * stop flag ends the transfer and also marks the request as cancelled or reported.
 */
#include "platform/net/HttpRequest.h"

#include "platform/net/BackgroundWork.h"

namespace platform {

HttpRequest::HttpRequest(const QUrl& url, const HttpOptions& options, QObject* parent)
    : QObject(parent), m_link(std::make_shared<WorkerLink>(this))
{
    HttpOptions worker = options;
    worker.stop = &m_link->stop;
    runTransfer([link = m_link, self = this, url, worker] {
        const HttpResponse response = httpGet(url, worker);
        link->post([self, response] { self->deliver(response); });
    });
}

HttpRequest::~HttpRequest()
{
    m_link->detach();
}

void HttpRequest::cancel()
{
    m_link->stop = true;
    deleteLater();
}

void HttpRequest::deliver(const HttpResponse& response)
{
    // A response may still arrive between cancel() and the deferred deletion; the flag drops it.
    if (m_link->stop)
        return;
    m_link->stop = true; // reports once
    emit finished(response);
    deleteLater();
}

} // namespace platform
