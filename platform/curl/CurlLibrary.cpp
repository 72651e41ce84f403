/*
 * Loads libcurl at run time and fills a table of function pointers through which its users call
 * it. openCurlLibrary() opens one file, binds each function by name with bind() and then runs
 * libcurl's global start-up. curlLibrary() does this once for the process and keeps either the
 * table or the reason for the failure.
 */
#include "platform/curl/CurlLibrary.h"

#include <mutex>

#include <dlfcn.h>

namespace platform {

namespace {

template <typename F>
bool bind(void* handle, const char* name, F& into, std::string& error) {
    into = reinterpret_cast<F>(dlsym(handle, name));
    if (!into) error = std::string("libcurl has no ") + name;
    return into != nullptr;
}

} // namespace

std::optional<CurlLibrary> openCurlLibrary(const char* file, std::string& error) {
    // RTLD_NOW makes unresolved symbols fail here and not at a later call; RTLD_LOCAL keeps
    // libcurl's symbols from resolving those of libraries loaded afterwards.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = std::string("libcurl cannot be opened: ") + (why ? why : "not found");
        return std::nullopt;
    }
    CurlLibrary a{};
    std::string& e = error;
    CURLcode (*globalInit)(long) = nullptr;
    // The chain stops at the first function that is absent, so `error` names that one. A library
    // lacking a single entry is refused whole, which means users need not check the pointers.
    const bool bound = bind(handle, "curl_global_init", globalInit, e) && bind(handle, "curl_easy_init", a.easy_init, e) &&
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
    if (!bound) {
        // Nothing in the library has been started at this point, so it can still be unloaded.
        dlclose(handle);
        return std::nullopt;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "libcurl could not start";
        return std::nullopt; // left open: a half-started library is not unloaded under its threads
    }
    return a;
}

const CurlLibrary* curlLibrary(std::string& error) {
    static std::once_flag once;
    static std::optional<CurlLibrary> opened;
    // Kept because the opening runs for the first caller only; later callers get their reason from
    // this copy. On success the caller's `error` is left untouched.
    static std::string why;
    std::call_once(once, [] { opened = openCurlLibrary("libcurl.so.4", why); });
    if (!opened) error = why;
    return opened ? &*opened : nullptr;
}

} // namespace platform
