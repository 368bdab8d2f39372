#include "engine/base/Zip.h"

#include <zip.h>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/base/ScopeExit.h"

namespace zorb {
namespace {

/// Opens the archive in the source that `makeSource` gives.
zip* OpenArchive(std::string_view name, int flags,
                 const std::function<zip_source_t*(zip_error_t*)>& makeSource) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit release([&] { zip_error_fini(&error); });
    zip_source_t* source = makeSource(&error);
    if (zip* archive = source ? zip_open_from_source(source, flags, &error) : nullptr) return archive;
    zip_source_free(source);
    throw Error(ErrorKind::Format, "cannot open the archive {}: {}", name, zip_error_strerror(&error));
}

[[noreturn]] void Fail(std::string_view verb, std::string_view name, const char* reason) {
    throw Error(ErrorKind::IO, "cannot {} \"{}\": {}", verb, name, reason);
}

// The library takes an empty input for an empty archive, and a length of 0 for "to the end".
void RequireContent(std::string_view name, int64_t size, int64_t offset) {
    if (offset < 0 || offset >= size) throw Error(ErrorKind::Format, "the archive {} is too short", name);
}

zip* OpenFile(const std::string& path, int64_t offset) {
    const int64_t size = File::Size(path);
    RequireContent(path, size, offset);
    return OpenArchive(path, ZIP_RDONLY, [&](zip_error_t* error) {
        return zip_source_file_create(path.c_str(), offset, size - offset, error);
    });
}

zip* OpenMemory(ByteView bytes) {
    RequireContent("in memory", std::ssize(bytes), 0);
    return OpenArchive("in memory", ZIP_RDONLY, [&](zip_error_t* error) {
        return zip_source_buffer_create(bytes.data(), bytes.size(), 0, error);
    });
}

zip* CreateFile(const std::string& path) {
    return OpenArchive(path, ZIP_CREATE | ZIP_TRUNCATE, [&](zip_error_t* error) {
        return zip_source_file_create(path.c_str(), 0, -1, error);
    });
}

std::vector<ZipReader::Entry> ListEntries(zip* archive) {
    std::vector<ZipReader::Entry> entries;
    for (int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t status;
        if (zip_stat_index(archive, index, 0, &status) != 0)
            Fail("list", "the archive", zip_strerror(archive));
        entries.push_back({status.name, status.size, status.mtime});
    }
    return entries;
}

}  // namespace

ZipReader::ZipReader(const std::string& path, int64_t offset)
    : archive_(OpenFile(path, offset), zip_discard), entries_(ListEntries(archive_.get())) {}

ZipReader::ZipReader(Bytes bytes)
    : memory_(std::move(bytes)),
      archive_(OpenMemory(memory_), zip_discard),
      entries_(ListEntries(archive_.get())) {}

void ZipReader::SetPassword(const std::string& password) {
    zip_set_default_password(archive_.get(), password.empty() ? nullptr : password.c_str());
}

Bytes ZipReader::Read(size_t index) {
    Bytes bytes;
    Read(index, [&](ByteView chunk) { bytes.insert(bytes.end(), chunk.begin(), chunk.end()); });
    return bytes;
}

void ZipReader::Read(size_t index, const std::function<void(ByteView)>& sink) {
    const Entry& entry = At(entries_, index);
    zip_file_t* file = zip_fopen_index(archive_.get(), index, 0);
    if (!file) Fail("unpack", entry.name, zip_strerror(archive_.get()));
    const ScopeExit close([&] { zip_fclose(file); });

    uint8_t chunk[32 * 1024];
    uint64_t total = 0;
    while (const int64_t count = zip_fread(file, chunk, sizeof chunk)) {
        if (count < 0) Fail("unpack", entry.name, zip_file_strerror(file));
        if ((total += count) > entry.size) break;
        sink(ByteView(chunk, count));
    }
    if (total != entry.size) Fail("unpack", entry.name, "its size is not the one that the archive gives");
}

void ZipReader::Extract(size_t index, const std::string& folder, const std::function<void()>& onChunk) {
    const Entry& entry = At(entries_, index);
    const std::string path = Path::Inside(folder, entry.name);
    Directory::Create(std::string(Path::Parent(path)));
    if (entry.IsFolder()) return;

    AtomicFile file(path);
    Read(index, [&](ByteView chunk) {
        if (onChunk) onChunk();
        file.Write(chunk);
    });
    file.Commit();
    File::SetModifiedTime(path, entry.modified);
}

ZipWriter::ZipWriter(std::string path, int level)
    : path_(std::move(path)), level_(level), archive_(CreateFile(path_), zip_discard) {
    if (level < 0 || level > 9)
        throw Error(ErrorKind::Argument, "compression level {} is not from 0 to 9", level);
}

void ZipWriter::AddFile(const std::string& name, const std::string& sourcePath) {
    zip_source_t* source = zip_source_file(archive_.get(), sourcePath.c_str(), 0, -1);
    const int64_t index = source ? zip_file_add(archive_.get(), name.c_str(), source, 0) : -1;
    if (index < 0) {
        zip_source_free(source);
        Fail("pack", sourcePath, zip_strerror(archive_.get()));
    }
    zip_set_file_compression(archive_.get(), index, level_ == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level_);
}

void ZipWriter::AddBytes(const std::string& name, Bytes bytes) {
    const Bytes& kept = contents_.emplace_back(std::move(bytes));
    zip_source_t* source = zip_source_buffer(archive_.get(), kept.data(), kept.size(), 0);
    const int64_t index = source ? zip_file_add(archive_.get(), name.c_str(), source, 0) : -1;
    if (index < 0) {
        zip_source_free(source);
        Fail("pack", name, zip_strerror(archive_.get()));
    }
    zip_set_file_compression(archive_.get(), index, level_ == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level_);
}

void ZipWriter::AddFolder(const std::string& name) {
    if (zip_dir_add(archive_.get(), name.c_str(), 0) < 0) Fail("pack", name, zip_strerror(archive_.get()));
}

void ZipWriter::Commit() {
    if (zip_get_num_entries(archive_.get(), 0) == 0) {
        // The library deletes an archive without entries; the format's own form is a bare end record.
        constexpr uint8_t emptyArchive[22] = {'P', 'K', 5, 6};
        return File::WriteAllBytes(path_, emptyArchive);
    }
    if (zip_close(archive_.get()) != 0) Fail("write", path_, zip_strerror(archive_.get()));
    std::ignore = archive_.release();
}

}  // namespace zorb
