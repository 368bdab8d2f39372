#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"

// Every operation here reports failure by an Error that names the path, and may run on any thread.
namespace zorb {

/// An open file, without a buffer of its own.
class FileStream {
public:
    enum class Mode { Read, Create, Append };

    FileStream(std::string path, Mode mode);
    FileStream(FileStream&& other) noexcept;
    FileStream& operator=(FileStream&& other) noexcept;
    ~FileStream();

    const std::string& FilePath() const { return path_; }
    int64_t Size() const;

    /// How many bytes were read; 0 at the end.
    size_t Read(std::span<uint8_t> buffer);
    void Write(ByteView bytes);

    /// Returns once the bytes are on the disk.
    void Sync();

    /// Unlike the destructor, this reports a failure.
    void Close();

private:
    std::string path_;
    int descriptor_ = -1;
};

/// Replaces a file all at once or not at all: it is written under a temporary name and renamed.
class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    ~AtomicFile();

    void Write(ByteView bytes) { stream_.Write(bytes); }

    /// Without this call the target stays as it was.
    void Commit();

    /// Deletes what writers that were killed before they committed left in the folder, and with `recursive`
    /// in those below it. The temporaries of a process that still runs stay.
    static void DeleteAbandoned(const std::string& folder, bool recursive = false);

private:
    std::string path_;
    FileStream stream_;
    bool committed_ = false;
};

namespace File {

bool Exists(const std::string& path);
int64_t Size(const std::string& path);

// Seconds since 1970. Where the file system keeps no creation time, the last change stands in for it.
int64_t CreationTime(const std::string& path);
void SetModifiedTime(const std::string& path, int64_t seconds);

bool IsSame(const std::string& a, const std::string& b);
Bytes ReadAllBytes(const std::string& path);
void ReadInChunks(const std::string& path, const std::function<void(ByteView)>& sink);

/// As UTF-8. A leading byte-order mark names the file's encoding and is dropped.
std::string ReadAllText(const std::string& path);

// These three replace the target atomically. Its folder must exist.
void WriteAllBytes(const std::string& path, ByteView bytes);
void WriteAllText(const std::string& path, std::string_view text);
void Copy(const std::string& from, const std::string& to);

/// One rename, which replaces the target.
void Move(const std::string& from, const std::string& to);

/// A file that does not exist is no failure.
void Delete(const std::string& path);

}  // namespace File

/// Text from a file's bytes, as `File::ReadAllText` decodes it.
std::string DecodeText(ByteView bytes);

namespace Directory {

bool Exists(const std::string& path);

/// With its parents; one that exists is no failure.
void Create(const std::string& path);

/// With all that is in it. Symbolic links are removed, not followed.
void Delete(const std::string& path);

// Sorted paths relative to the folder. Links to folders are not entered.
std::vector<std::string> Files(const std::string& path, bool recursive = false);
std::vector<std::string> Folders(const std::string& path, bool recursive = false);

}  // namespace Directory
}  // namespace zorb
