/*
 * Maps whole files and shares the mappings through a table keyed by the path's exact text. Open
 * looks there first and maps the file only when no live mapping is found; the last holder to let
 * go unmaps it.
 */
#include "engine/base/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/base/Error.h"

namespace zorb {
namespace {

std::mutex mappingsLock;
// Weak, so the table keeps no mapping alive. An expired entry stays until the same path is opened
// again and replaces it.
std::map<std::string, std::weak_ptr<const MappedFile>, std::less<>> mappings;

}  // namespace

MappedFile::MappedFile(std::string path, const uint8_t* data, size_t size)
    : path_(std::move(path)), data_(data), size_(size) {}

MappedFile::~MappedFile() {
    if (size_ > 0) munmap(const_cast<uint8_t*>(data_), size_);
}

std::shared_ptr<const MappedFile> MappedFile::Open(const std::string& path) {
    // Held until the new mapping is in the table, so two threads that open one path cannot both
    // map it.
    const std::lock_guard lock(mappingsLock);
    if (const auto found = mappings.find(path); found != mappings.end()) {
        if (auto shared = found->second.lock()) return shared;
    }
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw Error(ErrorKind::IO, "cannot open {}: {}", path, std::strerror(errno));
    struct stat status {};
    if (fstat(file, &status) != 0) {
        // Saved first, because `close` may change errno.
        const int error = errno;
        close(file);
        throw Error(ErrorKind::IO, "cannot measure {}: {}", path, std::strerror(error));
    }
    const auto size = static_cast<size_t>(status.st_size);
    // `mmap` refuses a length of 0, so an empty file gets a null pointer, and the destructor skips
    // `munmap` for it.
    void* data = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : nullptr;
    const int error = errno;
    // The mapping outlives the descriptor.
    close(file);
    if (data == MAP_FAILED) throw Error(ErrorKind::IO, "cannot map {}: {}", path, std::strerror(error));
    std::shared_ptr<const MappedFile> mapped(new MappedFile(path, static_cast<const uint8_t*>(data), size));
    mappings[path] = mapped;
    return mapped;
}

}  // namespace zorb
