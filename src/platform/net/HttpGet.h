#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <atomic>

namespace platform {

// A plain HTTP(S) GET for the outside services (licence service, athlete photos).
// Certificates are checked, only http and https are followed, and the request gives up
// after the time-outs, so a dead service never holds the window long.
struct HttpOptions {
    int connectTimeoutMs = 3000;
    int totalTimeoutMs = 6000;
    qint64 maxBytes = 16 * 1024 * 1024; // a longer answer is a failure
    // When set, the transfer stops (as a failure) soon after this becomes true.
    const std::atomic<bool>* stop = nullptr;
};

struct HttpResponse {
    // True when the server answered; an HTTP error status is still an answer.
    bool answered = false;
    long status = 0;
    QByteArray body;
    QString error; // why there was no answer
};

HttpResponse httpGet(const QUrl& url, const HttpOptions& options = {});

} // namespace platform
