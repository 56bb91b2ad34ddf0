/*
 * Lets curl poll a stop flag while it transfers, and puts its failures into words.
 */
#include "platform/net/CurlSupport.h"

#include "platform/net/BackgroundWork.h"

#include <mutex>

namespace platform::curl {
namespace {

int stopWhenAsked(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* stop = static_cast<const std::atomic<bool>*>(flag);
    // Non-zero makes curl abort; with a null flag only the program's end does.
    return (stop && stop->load()) || transfersEnding() ? 1 : 0;
}

} // namespace

void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void stopWhen(CURL* handle, const std::atomic<bool>* stop)
{
    // Curl calls no progress callback while this is 1, its default.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &stopWhenAsked);
    // Curl keeps the bare pointer: the flag must outlive the handle's transfers.
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(stop));
}

QString failureText(CURLcode rc, const char* errorBuffer)
{
    // A null or empty buffer counts as unfilled.
    return errorBuffer && errorBuffer[0] ? QString::fromUtf8(errorBuffer)
                                         : QString::fromUtf8(curl_easy_strerror(rc));
}

} // namespace platform::curl
