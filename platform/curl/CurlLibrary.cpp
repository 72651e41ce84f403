#include "platform/curl/CurlLibrary.h"

#include <mutex>

#include <dlfcn.h>

namespace platform {

namespace {

struct Opened {
    CurlLibrary api{};
    std::string error;
    bool ok = false;
};

template <typename F>
bool bind(void* handle, const char* name, F& into, std::string& error) {
    into = reinterpret_cast<F>(dlsym(handle, name));
    if (!into) error = std::string("libcurl has no ") + name;
    return into != nullptr;
}

Opened open() {
    Opened o;
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        o.error = std::string("libcurl cannot be opened: ") + (why ? why : "not found");
        return o;
    }
    CurlLibrary& a = o.api;
    std::string& e = o.error;
    CURLcode (*globalInit)(long) = nullptr;
    o.ok = bind(handle, "curl_global_init", globalInit, e) && bind(handle, "curl_easy_init", a.easy_init, e) &&
           bind(handle, "curl_easy_setopt", a.easy_setopt, e) && bind(handle, "curl_easy_perform", a.easy_perform, e) &&
           bind(handle, "curl_easy_getinfo", a.easy_getinfo, e) &&
           bind(handle, "curl_easy_cleanup", a.easy_cleanup, e) &&
           bind(handle, "curl_easy_strerror", a.easy_strerror, e) &&
           bind(handle, "curl_slist_append", a.slist_append, e) &&
           bind(handle, "curl_slist_free_all", a.slist_free_all, e) &&
           bind(handle, "curl_multi_init", a.multi_init, e) &&
           bind(handle, "curl_multi_add_handle", a.multi_add_handle, e) &&
           bind(handle, "curl_multi_remove_handle", a.multi_remove_handle, e) &&
           bind(handle, "curl_multi_perform", a.multi_perform, e) &&
           bind(handle, "curl_multi_info_read", a.multi_info_read, e) &&
           bind(handle, "curl_multi_poll", a.multi_poll, e) && bind(handle, "curl_multi_wakeup", a.multi_wakeup, e) &&
           bind(handle, "curl_multi_cleanup", a.multi_cleanup, e);
    if (o.ok && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        o.ok = false;
        e = "libcurl could not start";
    }
    return o;
}

} // namespace

const CurlLibrary* curlLibrary(std::string& error) {
    static std::once_flag once;
    static Opened opened;
    std::call_once(once, [] { opened = open(); });
    if (!opened.ok) error = opened.error;
    return opened.ok ? &opened.api : nullptr;
}

} // namespace platform
