#pragma once

// What the program's libcurl clients share: the one-time set-up, the stop flag as a
// progress callback and the text of a failure.
#include <QString>
#include <atomic>
#include <curl/curl.h>

namespace platform::curl {

// curl_global_init, once for the whole program, before the first transfer.
void initialiseOnce();

// Installs the stop test on `handle`: the transfer ends (CURLE_ABORTED_BY_CALLBACK) soon
// after `stop` (when not null) becomes true or the program's transfers end.
void stopWhen(CURL* handle, const std::atomic<bool>* stop);

// Why a transfer failed: the error buffer when curl filled it, else curl's text for `rc`.
QString failureText(CURLcode rc, const char* errorBuffer);

} // namespace platform::curl
