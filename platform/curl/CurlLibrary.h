#pragma once

#include <optional>
#include <string>

#include <curl/curl.h>

namespace platform {

/// The parts of libcurl the downloads and the mail use. libcurl is opened the first time one of
/// them needs it, not at start: with the TLS, Kerberos and LDAP libraries it pulls in it costs a
/// few megabytes to a game that never goes online in a session.
struct CurlLibrary {
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

/// Opens the libcurl in `file` (a shared library's name or path) and starts it; nullopt, with
/// `error` saying why, when it cannot be opened or lacks a function.
std::optional<CurlLibrary> openCurlLibrary(const char* file, std::string& error);

/// The system's libcurl, opened and started once (from any thread) and kept until the process ends: a worker
/// may still be closing its handles then. Null when it cannot be opened; `error` then says why.
const CurlLibrary* curlLibrary(std::string& error);

} // namespace platform
