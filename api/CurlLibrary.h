#pragma once
// libcurl, opened by the program rather than by the loader before main: with the some thirty
// libraries it brings (TLS, Kerberos, LDAP, SSH...) it was the largest part of the start's load,
// and BeginLoadingCurl lets it load on a thread of its own while the start does its other work.
// The functions the HTTP client uses, by their names without the "curl_" prefix.
#include <string>

#include <curl/curl.h>

namespace api {

#define PUZZLE_CURL_FUNCTIONS(X)                                                                        \
    X(global_init) X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_perform)           \
    X(easy_strerror) X(share_init) X(share_setopt) X(share_cleanup) X(slist_append) X(slist_free_all)

struct CurlLibrary {
#define PUZZLE_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    PUZZLE_CURL_FUNCTIONS(PUZZLE_CURL_POINTER)
#undef PUZZLE_CURL_POINTER
    bool usable = false;
    std::string error;  // why it is not usable
};

// Starts opening the library on a thread of its own; a second call does nothing.
void BeginLoadingCurl();
// The library, waiting for the opening begun or opening it now; its functions are set only when
// it is usable.
const CurlLibrary& Curl();

}  // namespace api
