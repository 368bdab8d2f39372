/*
 * Reads and writes zip archives through libzip, whose functions are looked up at run time and
 * called through the table that `Zip()` returns. A reader lists its entries as it is made, then
 * unpacks them by index; `Extract` streams through `Read` into a file that only takes its place
 * once the entry has proved whole. A writer merely queues its sources, and `Commit` has the
 * library do the packing. Both hold the archive with `Discard` as deleter, so a writer that goes
 * away without `Commit` leaves the target alone.
 */
#include "engine/base/Zip.h"

#include <zip.h>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/SharedLibrary.h"

namespace zorb {
namespace {

// The functions of libzip that the archives use. The library is opened when the first archive is, so that a
// game that reads and writes none maps neither it nor the compression and cipher libraries it brings.
// clang-format off
#define ZORB_ZIP_FUNCTIONS(X)                                                                                 \
    X(error_init) X(error_fini) X(error_strerror) X(open_from_source) X(discard) X(close) X(strerror)          \
    X(source_free) X(source_file_create) X(source_buffer_create) X(source_file) X(source_buffer)               \
    X(get_num_entries) X(stat_index) X(set_default_password) X(fopen_index) X(fread) X(fclose)                \
    X(file_strerror) X(file_add) X(dir_add) X(set_file_compression)
// clang-format on

struct ZipLibrary {
// `fread` in the list becomes a member `fread` with the type of `zip_fread`. The header's
// declarations serve only for their types here, so this needs no linking to the library.
#define ZORB_DECLARE(name) decltype(&zip_##name) name;
    ZORB_ZIP_FUNCTIONS(ZORB_DECLARE)
#undef ZORB_DECLARE
};

/// The library, opened once a process from any thread; a failure to open it is thrown at every use.
const ZipLibrary& Zip() {
    static const LibraryFunctions<ZipLibrary> functions("a zip archive", "libzip.so.4", "libzip4",
                                                        [](const SharedLibrary& library, ZipLibrary& zip) {
// The same list fills the table, so a function added to it is both declared and looked up: `fread`
// asks for "zip_fread".
#define ZORB_FIND(name) library.Find("zip_" #name, zip.name);
                                                            ZORB_ZIP_FUNCTIONS(ZORB_FIND)
#undef ZORB_FIND
                                                        });
    return functions.Get();
}

void Discard(zip* archive) {
    Zip().discard(archive);
}

/// Opens the archive in the source that `makeSource` gives.
zip* OpenArchive(std::string_view name, int flags,
                 const std::function<zip_source_t*(zip_error_t*)>& makeSource) {
    zip_error_t error;
    Zip().error_init(&error);
    const ScopeExit release([&] { Zip().error_fini(&error); });
    zip_source_t* source = makeSource(&error);
    // Opening takes over the source only when it succeeds. On failure it is still ours to free,
    // and freeing a null source does nothing.
    if (zip* archive = source ? Zip().open_from_source(source, flags, &error) : nullptr) return archive;
    Zip().source_free(source);
    // The message is formatted before `release` runs, which matters because its text belongs to
    // `error`.
    throw Error(ErrorKind::Format, "cannot open the archive {}: {}", name, Zip().error_strerror(&error));
}

[[noreturn]] void Fail(std::string_view verb, std::string_view name, const char* reason) {
    throw Error(ErrorKind::IO, "cannot {} \"{}\": {}", verb, name, reason);
}

// The library takes an empty input for an empty archive, and a length of 0 for "to the end".
void RequireContent(std::string_view name, int64_t size, int64_t offset) {
    // In a file of 100 bytes, offset 99 leaves one byte and passes, while offset 100 leaves none
    // and is refused.
    if (offset < 0 || offset >= size) throw Error(ErrorKind::Format, "the archive {} is too short", name);
}

zip* OpenFile(const std::string& path, int64_t offset) {
    const int64_t size = File::Size(path);
    RequireContent(path, size, offset);
    return OpenArchive(path, ZIP_RDONLY, [&](zip_error_t* error) {
        return Zip().source_file_create(path.c_str(), offset, size - offset, error);
    });
}

zip* OpenMemory(ByteView bytes) {
    RequireContent("in memory", std::ssize(bytes), 0);
    return OpenArchive("in memory", ZIP_RDONLY, [&](zip_error_t* error) {
        // The 0 tells the library not to free the buffer. It does not copy it either, so the bytes
        // must outlive the archive.
        return Zip().source_buffer_create(bytes.data(), bytes.size(), 0, error);
    });
}

zip* CreateFile(const std::string& path) {
    return OpenArchive(path, ZIP_CREATE | ZIP_TRUNCATE, [&](zip_error_t* error) {
        return Zip().source_file_create(path.c_str(), 0, -1, error);
    });
}

// An entry's place in the list is its index in the archive, and a failure throws rather than
// skips. `Read` counts on this, as it uses one index for both.
std::vector<ZipReader::Entry> ListEntries(zip* archive) {
    std::vector<ZipReader::Entry> entries;
    for (int64_t index = 0; index < Zip().get_num_entries(archive, 0); ++index) {
        zip_stat_t status;
        if (Zip().stat_index(archive, index, 0, &status) != 0)
            Fail("list", "the archive", Zip().strerror(archive));
        entries.push_back({status.name, status.size, status.mtime});
    }
    return entries;
}

}  // namespace

ZipReader::ZipReader(const std::string& path, int64_t offset)
    : archive_(OpenFile(path, offset), Discard), entries_(ListEntries(archive_.get())) {}

// `memory_` is declared before `archive_`, so it is filled before the archive opens on it and
// destroyed after the archive has gone.
ZipReader::ZipReader(Bytes bytes)
    : memory_(std::move(bytes)),
      archive_(OpenMemory(memory_), Discard),
      entries_(ListEntries(archive_.get())) {}

void ZipReader::SetPassword(const std::string& password) {
    // An empty password becomes null, which clears one set earlier. Entries opened from here on
    // are affected.
    Zip().set_default_password(archive_.get(), password.empty() ? nullptr : password.c_str());
}

Bytes ZipReader::Read(size_t index) {
    Bytes bytes;
    // Grows with the data that arrives instead of reserving `entry.size`, which is only the
    // archive's claim.
    Read(index, [&](ByteView chunk) { bytes.insert(bytes.end(), chunk.begin(), chunk.end()); });
    return bytes;
}

void ZipReader::Read(size_t index, const std::function<void(ByteView)>& sink) {
    const Entry& entry = At(entries_, index);
    zip_file_t* file = Zip().fopen_index(archive_.get(), index, 0);
    if (!file) Fail("unpack", entry.name, Zip().strerror(archive_.get()));
    const ScopeExit close([&] { Zip().fclose(file); });

    uint8_t chunk[32 * 1024];
    uint64_t total = 0;
    while (const int64_t count = Zip().fread(file, chunk, sizeof chunk)) {
        // This has to come before the sum: a negative count added to the unsigned total would wrap
        // round.
        if (count < 0) Fail("unpack", entry.name, Zip().file_strerror(file));
        // Stops before the surplus reaches the sink, and the test after the loop then throws. With
        // a size of 40000, chunks of 32768 and 7232 pass; 100 bytes more make 40100 and fail, as
        // does an early end.
        if ((total += count) > entry.size) break;
        sink(ByteView(chunk, count));
    }
    if (total != entry.size) Fail("unpack", entry.name, "its size is not the one that the archive gives");
}

void ZipReader::Extract(size_t index, const std::string& folder, const std::function<void()>& onChunk) {
    const Entry& entry = At(entries_, index);
    const std::string path = Path::Inside(folder, entry.name);
    // An archive need not list the folders that its files lie in, so they are made here.
    Directory::Create(std::string(Path::Parent(path)));
    if (entry.IsFolder()) return;

    AtomicFile file(path);
    Read(index, [&](ByteView chunk) {
        if (onChunk) onChunk();
        file.Write(chunk);
    });
    // Comes only after `Read` has returned, when size and checksum are known to be right. A throw
    // from `Read` or `onChunk` skips it.
    file.Commit();
    // Set last, since writing the file would change its time again.
    File::SetModifiedTime(path, entry.modified);
}

ZipWriter::ZipWriter(std::string path, int level)
    : path_(std::move(path)), level_(level), archive_(CreateFile(path_), Discard) {
    // The archive is open by now, but the throw destroys it through `Discard`, so nothing is
    // written.
    if (level < 0 || level > 9)
        throw Error(ErrorKind::Argument, "compression level {} is not from 0 to 9", level);
}

void ZipWriter::AddFile(const std::string& name, const std::string& sourcePath) {
    zip_source_t* source = Zip().source_file(archive_.get(), sourcePath.c_str(), 0, -1);
    // With flags of 0 a name that the archive already has is refused, not replaced. The library
    // owns the source only once this succeeds, hence the free below.
    const int64_t index = source ? Zip().file_add(archive_.get(), name.c_str(), source, 0) : -1;
    if (index < 0) {
        Zip().source_free(source);
        Fail("pack", sourcePath, Zip().strerror(archive_.get()));
    }
    Zip().set_file_compression(archive_.get(), index, level_ == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level_);
}

void ZipWriter::AddBytes(const std::string& name, Bytes bytes) {
    // A list never moves its elements, so the buffers given to the library for earlier entries
    // stay put as more are added.
    const Bytes& kept = contents_.emplace_back(std::move(bytes));
    zip_source_t* source = Zip().source_buffer(archive_.get(), kept.data(), kept.size(), 0);
    const int64_t index = source ? Zip().file_add(archive_.get(), name.c_str(), source, 0) : -1;
    if (index < 0) {
        Zip().source_free(source);
        Fail("pack", name, Zip().strerror(archive_.get()));
    }
    Zip().set_file_compression(archive_.get(), index, level_ == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level_);
}

void ZipWriter::AddFolder(const std::string& name) {
    if (Zip().dir_add(archive_.get(), name.c_str(), 0) < 0)
        Fail("pack", name, Zip().strerror(archive_.get()));
}

void ZipWriter::Commit() {
    if (Zip().get_num_entries(archive_.get(), 0) == 0) {
        // The library deletes an archive without entries; the format's own form is a bare end record.
        constexpr uint8_t emptyArchive[22] = {'P', 'K', 5, 6};
        // `archive_` keeps its handle here, and discarding it later does not touch the file just
        // written.
        return File::WriteAllBytes(path_, emptyArchive);
    }
    if (Zip().close(archive_.get()) != 0) Fail("write", path_, Zip().strerror(archive_.get()));
    // A successful close has freed the archive, so the pointer must let go of it without a second
    // free. After a failed close it keeps the handle, which `Discard` then frees.
    std::ignore = archive_.release();
}

}  // namespace zorb
