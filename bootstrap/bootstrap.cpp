// The application's native helper library: which processor the program runs on, and which folder of
// patched native code the next start uses. Every text it gives is from malloc, and its caller frees it.

#include <sys/utsname.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex lock;
std::string dataDir;
std::string packageDir;

char* Copy(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

extern "C" {

/// The machine's architecture, as the kernel names it; null when it cannot be told.
__attribute__((visibility("default"))) char* get_arch_abi() {
    utsname names{};
    if (uname(&names) != 0) return nullptr;
    return Copy(names.machine);
}

/// Chooses the folder of patched code and the package it patches; empty or null texts go back to the
/// packaged code. Gives the folder that was chosen before.
__attribute__((visibility("default"))) char* use_data_dir(const char* dataPath, const char* packagePath) {
    const std::scoped_lock guard(lock);
    std::string previous = dataDir;
    dataDir = dataPath ? dataPath : "";
    packageDir = packagePath ? packagePath : "";
    return Copy(previous);
}
}
