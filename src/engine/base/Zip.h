#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"

struct zip;

namespace zorb {

/// Reads a zip archive. Damage, a wrong checksum and a wrong password are Errors. One thread at a time.
class ZipReader {
public:
    struct Entry {
        std::string name;
        uint64_t size;     ///< Unpacked, as the archive claims.
        int64_t modified;  ///< Seconds since 1970.

        bool IsFolder() const { return name.ends_with('/'); }
    };

    /// The archive starts `offset` bytes into the file.
    explicit ZipReader(const std::string& path, int64_t offset = 0);
    explicit ZipReader(Bytes bytes);

    const std::vector<Entry>& Entries() const { return entries_; }
    void SetPassword(const std::string& password);

    Bytes Read(size_t index);

    /// Hands the entry over chunk by chunk. The checksum is only known to be right once this returns.
    void Read(size_t index, const std::function<void(ByteView)>& sink);

    /// Writes the entry below the folder, always as a plain file or folder and with the entry's time.
    /// An entry that would leave the folder is an error. `onChunk` may throw to give up; a file that is
    /// there already is only replaced by a whole one.
    void Extract(size_t index, const std::string& folder, const std::function<void()>& onChunk = {});

private:
    Bytes memory_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::vector<Entry> entries_;
};

/// Writes a zip archive. Files are read, and the target is replaced, only by `Commit`.
class ZipWriter {
public:
    /// `level` runs from 0 (stored) to 9.
    explicit ZipWriter(std::string path, int level = 6);

    void AddFile(const std::string& name, const std::string& sourcePath);
    /// The bytes are kept until `Commit`.
    void AddBytes(const std::string& name, Bytes bytes);
    void AddFolder(const std::string& name);
    void Commit();

private:
    std::string path_;
    int level_;
    std::list<Bytes> contents_;  ///< Of `AddBytes`, which the archive reads from.
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

}  // namespace zorb
