#pragma once

#include "platform/net/HttpGet.h"

#include <QObject>
#include <memory>

namespace platform {

class WorkerLink;

// An HTTP GET (see httpGet) that runs on a worker thread, so that the window that asked
// stays responsive while the service answers or the time-outs run out. It starts when
// constructed and reports once: `finished` comes on the thread that created it, and the
// object deletes itself afterwards. cancel() stops the transfer; a cancelled request
// (or one destroyed first) never reports. Keep a QPointer to it to cancel it later.
class HttpRequest : public QObject {
    Q_OBJECT
public:
    HttpRequest(const QUrl& url, const HttpOptions& options, QObject* parent = nullptr);
    ~HttpRequest() override;

    // Stops the transfer and deletes the request; `finished` will not come.
    void cancel();

signals:
    void finished(const platform::HttpResponse& response);

private:
    void deliver(const HttpResponse& response);

    std::shared_ptr<WorkerLink> m_link;
};

} // namespace platform
