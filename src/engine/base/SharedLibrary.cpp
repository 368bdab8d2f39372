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
    std::string path = file;
    for (const std::filesystem::path& folder : {program, program.parent_path()}) {
        if (!error && std::filesystem::exists(folder / file, error)) {
            path = folder / file;
            break;
        }
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) return {handle, path, package};
    const char* said = dlerror();
    const std::string reason = said ? said : "no reason given";
    // The loader names the file it could not load first: this one, or a library it needs, which the package
    // installs. This one comes with the program, and no package brings it back; a symbol it lacks is one of
    // a library it needs, of another version than it was built with.
    if (reason.starts_with(path + ":") && reason.find("undefined symbol") == std::string::npos) {
        throw Error(ErrorKind::NotSupported,
                    "{} needs the library {}, which cannot be loaded ({}): it is built with the program and "
                    "belongs beside it; build or install the program again",
                    use, path, reason);
    }
    throw Error(ErrorKind::NotSupported,
                "{} needs the library {}, which cannot be loaded ({}): install the package {}", use, path,
                reason, package);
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
