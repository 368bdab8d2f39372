#pragma once

#include <memory>
#include <string>

#include "engine/base/Bytes.h"

namespace zorb {

/// A file's bytes, mapped read-only into memory. Everything in the process that maps one path shares one
/// mapping while any of them holds it, so that readers of a large file, such as a font, keep no copies.
class MappedFile {
public:
    /// Throws when the file cannot be opened or mapped. May run on any thread.
    static std::shared_ptr<const MappedFile> Open(const std::string& path);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    ByteView Bytes() const { return {data_, size_}; }
    const std::string& Path() const { return path_; }

private:
    MappedFile(std::string path, const uint8_t* data, size_t size);

    std::string path_;
    const uint8_t* data_;
    size_t size_;
};

}  // namespace zorb
