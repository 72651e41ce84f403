#include "platform/curl/CurlGlobal.h"

#include <mutex>

#include <curl/curl.h>

namespace platform {

void ensureCurlStarted() {
    // Left started until the process ends: a worker may still be closing its handles then.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace platform
