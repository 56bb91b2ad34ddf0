#pragma once

// What the program's libcurl clients share: the one-time set-up, the stop flag as a
// progress callback and the text of a failure.
#include <QString>
#include <atomic>
#include <curl/curl.h>

namespace platform::curl {

// curl_global_init, once for the whole program, before the first transfer.
void initialiseOnce();

// Installs `stop` on `handle`: the transfer ends (CURLE_ABORTED_BY_CALLBACK) soon after
// it becomes true. Nothing when `stop` is null.
void stopWhen(CURL* handle, const std::atomic<bool>* stop);

// Why a transfer failed: the error buffer when curl filled it, else curl's text for `rc`.
QString failureText(CURLcode rc, const char* errorBuffer);

} // namespace platform::curl
