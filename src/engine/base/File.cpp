/*
 * Wraps the system's file calls so that most failures become Errors naming the path, while the
 * existence and sameness tests answer false instead. FileStream owns one descriptor. AtomicFile
 * writes through it to a temporary beside the destination and renames that over the destination on
 * Commit; WriteAllBytes, WriteAllText and Copy all go this way. Temporaries carry their writer's
 * process number, by which DeleteAbandoned later tells leftovers from files still being written.
 */
#include "engine/base/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Path.h"
#include "engine/base/Strings.h"

namespace zorb {
namespace {

namespace fs = std::filesystem;

constexpr size_t chunkSize = 256 * 1024;

// The default code reads errno at the moment of the call, so call this straight after the failed
// system call, before anything else can change errno.
[[noreturn]] void Fail(std::string_view verb, const std::string& path,
                       std::error_code code = {errno, std::generic_category()}) {
    const bool missing = code == std::errc::no_such_file_or_directory;
    throw Error(missing ? ErrorKind::FileNotFound : ErrorKind::IO, "cannot {} \"{}\": {}", verb, path,
                code.message());
}

/// The system would cut a path at a zero byte, and act on another file.
const char* Checked(const std::string& path) {
    if (path.find('\0') != std::string::npos) throw Error(ErrorKind::Argument, "a path holds a zero byte");
    return path.c_str();
}

int OpenFlags(FileStream::Mode mode) {
    if (mode == FileStream::Mode::Read) return O_RDONLY;
    // Both writing modes create a missing file. Append puts each write at the current end, while
    // the other mode empties the file on opening.
    return O_WRONLY | O_CREAT | (mode == FileStream::Mode::Append ? O_APPEND : O_TRUNC);
}

constexpr std::string_view temporaryPrefix = ".zorb-";

std::string TemporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> counter = 0;
    // The temporary must share the destination's folder, because a rename can't cross file
    // systems. The process number and counter keep names apart between processes and threads, as
    // in ".zorb-4242-0.tmp".
    return Path::Combine(Path::Parent(path),
                         fmt::format("{}{}-{}.tmp", temporaryPrefix, getpid(), counter++));
}

/// The process that wrote the temporary of that name, or none when the name is not one of ours.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.starts_with(temporaryPrefix) || !name.ends_with(".tmp")) return std::nullopt;
    name.remove_prefix(temporaryPrefix.size());
    pid_t writer = 0;
    const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), writer);
    // For ".zorb-4242-0.tmp" the number is 4242 and end points at the "-" after it. Reading *end
    // stays inside the name, since the digits stop at ".tmp" at the latest.
    if (failure != std::errc() || end == name.data() || *end != '-') return std::nullopt;
    return writer;
}

bool IsRunning(pid_t process) {
    // Signal 0 delivers nothing and only tests for the process. EPERM means that it exists but
    // belongs to another user.
    return process == getpid() || kill(process, 0) == 0 || errno == EPERM;
}

FileStream CreateTemporaryFor(const std::string& path) {
    try {
        return {TemporaryNameFor(path), FileStream::Mode::Create};
    } catch (const Error& error) {
        // Names the file the caller asked for, ahead of the message about a temporary it never
        // heard of.
        throw error.In(fmt::format("cannot write \"{}\"", path));
    }
}

template <class Unit>
std::string DecodeUnits(ByteView bytes, bool bigEndian) {
    std::basic_string<Unit> units;
    // Starts after the byte order mark, which is one unit long, and drops an incomplete unit at
    // the end.
    for (size_t at = sizeof(Unit); at + sizeof(Unit) <= bytes.size(); at += sizeof(Unit)) {
        char32_t unit = 0;
        // Takes the most significant byte first: little-endian 41 00 is read as 00, then 41,
        // giving 0x0041.
        for (size_t i = 0; i < sizeof(Unit); ++i)
            unit = unit << 8 | bytes[at + (bigEndian ? i : sizeof(Unit) - 1 - i)];
        units += static_cast<Unit>(unit);
    }
    return ToUtf8(units);
}

std::vector<std::string> List(const std::string& path, bool recursive, bool folders) {
    std::vector<std::string> names;
    std::error_code code;
    for (fs::recursive_directory_iterator entry(Checked(path), code), end; !code && entry != end;
         entry.increment(code)) {
        // Stops the iterator from entering this folder, which leaves the top level only.
        if (!recursive) entry.disable_recursion_pending();
        std::error_code dangling;
        // A link that leads nowhere is no folder, so it is listed among the files rather than
        // ending the listing.
        if (entry->is_directory(dangling) == folders) names.push_back(entry->path().lexically_relative(path));
    }
    if (code) Fail("list", path, code);
    // The system gives entries in no particular order; sorting makes results repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace

FileStream::FileStream(std::string path, Mode mode)
    : path_(std::move(path)), descriptor_(open(Checked(path_), OpenFlags(mode) | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) Fail("open", path_);
}

FileStream::FileStream(FileStream&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

FileStream& FileStream::operator=(FileStream&& other) noexcept {
    // The swap leaves this stream's former file to the other's destructor, which closes it.
    std::swap(path_, other.path_);
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

FileStream::~FileStream() {
    if (descriptor_ >= 0) close(descriptor_);
}

int64_t FileStream::Size() const {
    struct stat status;
    if (fstat(descriptor_, &status) != 0) Fail("measure", path_);
    return status.st_size;
}

// May give fewer bytes than asked for; zero means the end of the file, or an empty buffer.
size_t FileStream::Read(std::span<uint8_t> buffer) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor_, buffer.data(), buffer.size()));
    if (count < 0) Fail("read", path_);
    return count;
}

void FileStream::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
        if (count < 0) Fail("write", path_);
        // The system may take only part: if 60 of 100 bytes were written, the next round sends the
        // other 40.
        bytes = bytes.subspan(count);
    }
}

void FileStream::Sync() {
    if (fdatasync(descriptor_) != 0) Fail("flush", path_);
}

void FileStream::Close() {
    // The descriptor is given up before the result is known, so neither a second Close nor the
    // destructor closes that number again, which might by then belong to another file.
    if (descriptor_ >= 0 && close(std::exchange(descriptor_, -1)) != 0) Fail("close", path_);
}

// path_ must be declared before stream_ in the class, because the temporary's name is made from
// it.
AtomicFile::AtomicFile(std::string path) : path_(std::move(path)), stream_(CreateTemporaryFor(path_)) {}

AtomicFile::~AtomicFile() {
    if (!committed_) unlink(stream_.FilePath().c_str());
}

void AtomicFile::Commit() {
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file. committed_ is set last, so that a failed step still has the
    // destructor delete the temporary.
    stream_.Sync();
    stream_.Close();
    File::Move(stream_.FilePath(), path_);
    committed_ = true;
}

void AtomicFile::DeleteAbandoned(const std::string& folder, bool recursive) {
    const auto deleteIfAbandoned = [](const fs::directory_entry& entry) {
        std::error_code ignored;
        const std::optional<pid_t> writer = WriterOf(entry.path().filename().native());
        // A number that is in use again for another process only keeps the leftover for longer.
        if (writer && !IsRunning(*writer) && entry.is_regular_file(ignored))
            fs::remove(entry.path(), ignored);
    };
    std::error_code code;
    if (!recursive) {
        for (fs::directory_iterator entry(Checked(folder), code), end; !code && entry != end;
             entry.increment(code))
            deleteIfAbandoned(*entry);
        return;
    }
    for (fs::recursive_directory_iterator entry(Checked(folder), code), end; !code && entry != end;
         entry.increment(code))
        deleteIfAbandoned(*entry);
}

bool File::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(Checked(path), ignored);
}

int64_t File::Size(const std::string& path) {
    std::error_code code;
    const auto size = fs::file_size(Checked(path), code);
    if (code) Fail("measure", path, code);
    return static_cast<int64_t>(size);
}

int64_t File::CreationTime(const std::string& path) {
    struct statx status;
    if (statx(AT_FDCWD, Checked(path), 0, STATX_BTIME | STATX_MTIME, &status) != 0) Fail("find", path);
    // Not every file system records creation; the mask tells, and the modification time stands in.
    return (status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime).tv_sec;
}

void File::SetModifiedTime(const std::string& path, int64_t seconds) {
    // The first entry is the access time, which is left as it is.
    const timespec times[] = {{0, UTIME_OMIT}, {seconds, 0}};
    if (utimensat(AT_FDCWD, Checked(path), times, 0) != 0) Fail("set the time of", path);
}

bool File::IsSame(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return fs::equivalent(Checked(a), Checked(b), ignored);
}

Bytes File::ReadAllBytes(const std::string& path) {
    FileStream stream(path, FileStream::Mode::Read);
    Bytes bytes(stream.Size() + 1);  // One more, so that the read that finds the end has room.
    size_t filled = 0;
    while (const size_t count = stream.Read(std::span(bytes).subspan(filled))) {
        filled += count;
        // There must be room before each read, since a read into an empty span gives zero and
        // would pass for the end. This also serves files that grow or report a size of 0.
        if (filled == bytes.size()) bytes.resize(filled + chunkSize);
    }
    bytes.resize(filled);
    return bytes;
}

// The sink's view is valid only during the call, as the next read overwrites the buffer.
void File::ReadInChunks(const std::string& path, const std::function<void(ByteView)>& sink) {
    FileStream stream(path, FileStream::Mode::Read);
    Bytes chunk(chunkSize);
    while (const size_t count = stream.Read(chunk)) sink(std::span(chunk).first(count));
}

std::string File::ReadAllText(const std::string& path) {
    return DecodeText(ReadAllBytes(path));
}

void File::WriteAllBytes(const std::string& path, ByteView bytes) {
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

void File::WriteAllText(const std::string& path, std::string_view text) {
    WriteAllBytes(path, AsBytes(text));
}

void File::Copy(const std::string& from, const std::string& to) {
    // Until Commit the destination keeps its old contents, even when reading the source fails
    // halfway.
    AtomicFile target(to);
    ReadInChunks(from, [&](ByteView chunk) { target.Write(chunk); });
    target.Commit();
}

void File::Move(const std::string& from, const std::string& to) {
    if (rename(Checked(from), Checked(to)) != 0) Fail("move a file to", to);
}

void File::Delete(const std::string& path) {
    // A file that is already gone counts as deleted.
    if (unlink(Checked(path)) != 0 && errno != ENOENT) Fail("delete", path);
}

std::string DecodeText(ByteView bytes) {
    using namespace std::string_view_literals;
    const std::string_view text = AsText(bytes);
    // The four-byte marks come first, because the UTF-32 one starts with the UTF-16 mark FF FE.
    // The sv suffix keeps the zero bytes that a plain literal would be cut at.
    if (text.starts_with("\xFF\xFE\0\0"sv)) return DecodeUnits<char32_t>(bytes, false);
    if (text.starts_with("\0\0\xFE\xFF"sv)) return DecodeUnits<char32_t>(bytes, true);
    if (text.starts_with("\xFF\xFE")) return DecodeUnits<char16_t>(bytes, false);
    if (text.starts_with("\xFE\xFF")) return DecodeUnits<char16_t>(bytes, true);
    return ToValidUtf8(text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

bool Directory::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(Checked(path), ignored);
}

void Directory::Create(const std::string& path) {
    std::error_code code;
    // An empty path, such as the parent of a bare file name, needs no folder made.
    if (!path.empty()) fs::create_directories(Checked(path), code);
    if (code) Fail("create the folder", path, code);
}

void Directory::Delete(const std::string& path) {
    std::error_code code;
    fs::remove_all(Checked(path), code);
    if (code) Fail("delete", path, code);
}

std::vector<std::string> Directory::Files(const std::string& path, bool recursive) {
    return List(path, recursive, false);
}

std::vector<std::string> Directory::Folders(const std::string& path, bool recursive) {
    return List(path, recursive, true);
}

}  // namespace zorb
