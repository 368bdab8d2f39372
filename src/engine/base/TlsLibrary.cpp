/*
 * The first request for a function opens the library, and the outcome is kept for the process:
 * either the library or the message of its failure. Later requests look their function up in it,
 * or throw that message again under their own `use`.
 */
#include "engine/base/TlsLibrary.h"

#include <optional>
#include <string>

#include "engine/base/Error.h"
#include "engine/base/SharedLibrary.h"

namespace zorb::TlsLibrary {
namespace {

constexpr const char* package = "libssl3";

struct Opened {
    std::optional<SharedLibrary> library;
    std::string failure;
};

Opened Open() {
    Opened opened;
    try {
        SharedLibrary library = SharedLibrary::OpenBeside("TLS", file, package);
        int (*libraryVersion)() = nullptr;
        library.Find("ZorbTlsVersion", libraryVersion);
        // Checked before the library is stored, so a mismatch leaves `library` empty and only
        // `failure` set.
        if (libraryVersion() != version)
            throw Error(ErrorKind::NotSupported,
                        "the library {} belongs to another build of the program: build them together", file);
        opened.library = std::move(library);
    } catch (const Error& error) {
        opened.failure = error.Message();
    }
    return opened;
}

}  // namespace

void* Address(const char* use, const char* name) {
    // Threads that arrive during the opening wait for it; a recorded failure is not tried again.
    static const Opened opened = Open();
    if (!opened.library) throw Error(ErrorKind::NotSupported, "{} cannot be had: {}", use, opened.failure);
    try {
        void* address = nullptr;
        opened.library->Find(name, address);
        return address;
    } catch (const Error& error) {
        throw Error(ErrorKind::NotSupported, "{} cannot be had: {}", use, error.Message());
    }
}

}  // namespace zorb::TlsLibrary
