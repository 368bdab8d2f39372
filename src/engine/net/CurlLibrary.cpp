#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/base/Error.h"

namespace zorb {
namespace {

/// The name under which the loader finds the library of the interface that the headers describe.
constexpr const char* libraryName = "libcurl.so.4";

struct Opened {
    CurlLibrary functions{};
    std::string failure;  ///< Empty once every function is found.
};

template <class Function>
bool Find(void* library, const char* name, Function& function, std::string& failure) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && failure.empty()) failure = fmt::format("{} lacks the function {}", libraryName, name);
    return function;
}

Opened Open() {
    Opened opened;
    void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        opened.failure = fmt::format("the network library {} cannot be loaded: {}", libraryName,
                                     reason ? reason : "no reason given");
        return opened;
    }
    CurlLibrary& curl = opened.functions;
    std::string& failure = opened.failure;
#define ZORB_FIND(name) Find(library, "curl_" #name, curl.name, failure)
    ZORB_FIND(global_init), ZORB_FIND(easy_init), ZORB_FIND(easy_setopt), ZORB_FIND(easy_getinfo),
        ZORB_FIND(easy_pause), ZORB_FIND(easy_cleanup), ZORB_FIND(easy_strerror), ZORB_FIND(multi_init),
        ZORB_FIND(multi_setopt), ZORB_FIND(multi_add_handle), ZORB_FIND(multi_remove_handle),
        ZORB_FIND(multi_perform), ZORB_FIND(multi_info_read), ZORB_FIND(multi_poll), ZORB_FIND(multi_wakeup),
        ZORB_FIND(multi_cleanup), ZORB_FIND(slist_append), ZORB_FIND(slist_free_all);
#undef ZORB_FIND
    if (failure.empty() && curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        failure = fmt::format("the network library {} failed to start", libraryName);
    // The library stays open for the rest of the process: its threads and handlers may outlive any use.
    return opened;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    static const Opened opened = Open();
    if (!opened.failure.empty()) throw Error(ErrorKind::NotSupported, "{}", opened.failure);
    return opened.functions;
}

}  // namespace zorb
