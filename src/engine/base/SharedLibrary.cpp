#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

#include <filesystem>

namespace zorb {

SharedLibrary SharedLibrary::Open(const char* use, const char* file, const char* package) {
    // The library stays open for the rest of the process: its threads and handlers may outlive any use.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        throw Error(ErrorKind::NotSupported,
                    "{} needs the library {}, which cannot be loaded ({}): install the package {}", use, file,
                    reason ? reason : "no reason given", package);
    }
    return {handle, std::string(file), package};
}

SharedLibrary SharedLibrary::OpenBeside(const char* use, const char* file, const char* package) {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const std::filesystem::path& folder : {program, program.parent_path()}) {
        if (!error && std::filesystem::exists(folder / file, error))
            return Open(use, (folder / file).c_str(), package);
    }
    return Open(use, file, package);
}

bool SharedLibrary::IsLoaded(const char* file) {
    void* handle = dlopen(file, RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

void* SharedLibrary::Address(const char* name) const {
    void* address = dlsym(handle_, name);
    if (!address)
        throw Error(ErrorKind::NotSupported, "the library {} lacks the function {}: install a newer {}",
                    file_, name, package_);
    return address;
}

}  // namespace zorb
