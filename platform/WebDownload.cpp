/*
 * Checks an address by its characters and prefix alone, without contacting the host.
 */
#include "platform/WebDownload.h"

#include <algorithm>
#include <string_view>

namespace platform {

bool downloadableAddress(const std::string& url) {
    if (std::any_of(url.begin(), url.end(), [](char c) { return c <= ' ' || c == 127; })) return false;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    }
    return false;
}

} // namespace platform
