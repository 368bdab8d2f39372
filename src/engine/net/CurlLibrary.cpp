/*
 * Opens libcurl on first need and fills a table with its functions, which callers then use in
 * place of linked ones.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace zorb {

const CurlLibrary& CurlLibrary::Get() {
    static const LibraryFunctions<CurlLibrary> functions(
        "a transfer", "libcurl.so.4", "libcurl4", [](const SharedLibrary& library, CurlLibrary& curl) {
// Turns a field's name into the symbol's: global_init is looked up as curl_global_init.
#define ZORB_FIND(name) library.Find("curl_" #name, curl.name);
            ZORB_CURL_FUNCTIONS(ZORB_FIND)
#undef ZORB_FIND
            if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
                throw Error(ErrorKind::NotSupported, "the network library {} failed to start",
                            library.File());
        });
    return functions.Get();
}

}  // namespace zorb
