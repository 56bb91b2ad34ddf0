/*
 * Performs one blocking GET on a curl handle that lives for a single call. A wrong scheme, or a
 * handle that cannot be made, returns early with only `error` set. Otherwise the transfer runs on
 * the calling thread, and collect() appends each piece to the response body through a Sink on the
 * stack. The result code then decides between an answer and an error text.
 */
#include "platform/net/HttpGet.h"

#include "platform/net/CurlSupport.h"

namespace platform {
namespace {

struct Sink {
    QByteArray* body;
    qint64 maxBytes;
    bool tooLong = false;
};

size_t collect(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const qint64 n = static_cast<qint64>(size * count);
    // The check comes before the append, so the body never passes maxBytes: with a limit of 100
    // and 90 held, a piece of 10 is taken and one of 11 is refused.
    if (sink->body->size() + n > sink->maxBytes) {
        sink->tooLong = true;
        return 0; // makes curl stop with a write error
    }
    sink->body->append(data, n);
    return size * count;
}

} // namespace

HttpResponse httpGet(const QUrl& url, const HttpOptions& options)
{
    HttpResponse response;
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        response.error = QStringLiteral("not an http or https address: ") + url.toString();
        return response;
    }
    curl::initialiseOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = QStringLiteral("cannot start an HTTP request");
        return response;
    }
    const QByteArray address = url.toEncoded();
    char errorText[CURL_ERROR_SIZE] = {};
    Sink sink{&response.body, options.maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Velmarok");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl::stopWhen(curl, options.stop);

    const CURLcode rc = curl_easy_perform(curl);
    if (rc == CURLE_OK) {
        response.answered = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        // A transfer can fail after some pieces have arrived; clearing leaves no partial body
        // beside an error.
        response.body.clear();
        // tooLong is asked first, because curl itself reports the refused piece only as a general
        // write error.
        response.error = sink.tooLong ? QStringLiteral("the answer is too long")
                         : rc == CURLE_ABORTED_BY_CALLBACK ? QStringLiteral("stopped")
                                                           : curl::failureText(rc, errorText);
    }
    curl_easy_cleanup(curl);
    return response;
}

} // namespace platform
