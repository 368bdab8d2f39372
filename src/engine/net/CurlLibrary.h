#pragma once

#include <curl/curl.h>

namespace zorb {

/// The functions of libcurl that the transfers use, from the library opened on first need.
// clang-format off
#define ZORB_CURL_FUNCTIONS(X)                                                                                \
    X(global_init) X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_pause) X(easy_cleanup) X(easy_strerror) \
    X(multi_init) X(multi_setopt) X(multi_add_handle) X(multi_remove_handle) X(multi_perform)                 \
    X(multi_info_read) X(multi_poll) X(multi_wakeup) X(multi_cleanup) X(slist_append) X(slist_free_all)
// clang-format on

struct CurlLibrary {
#define ZORB_DECLARE(name) decltype(&curl_##name) name;
    ZORB_CURL_FUNCTIONS(ZORB_DECLARE)
#undef ZORB_DECLARE

    /// Opens the library and initialises it, once a process, from any thread. Throws when it is missing or
    /// lacks one of the functions, every time it is asked.
    static const CurlLibrary& Get();
};

}  // namespace zorb
