/*
 * Makes a uniquely named folder under the system's temporary folder, resolves and writes files
 * below it, and deletes it on destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Path.h"

namespace zorb {

TemporaryFolder::TemporaryFolder() : root_(std::filesystem::temp_directory_path() / "zorb-XXXXXX") {
    // mkdtemp replaces the X's in place, so root_ holds the real name from here on.
    if (!mkdtemp(root_.data())) throw Error(ErrorKind::IO, "cannot make {}", root_);
}

TemporaryFolder::~TemporaryFolder() {
    Guarded([this] { Directory::Delete(root_); });
}

std::string TemporaryFolder::operator/(std::string_view relative) const {
    return Path::Combine(root_, relative);
}

std::string TemporaryFolder::Write(std::string_view relative, std::string_view content) const {
    const std::string path = *this / relative;
    // The parent comes first, so a nested path such as "a/b.txt" needs no preparation.
    Directory::Create(std::string(Path::Parent(path)));
    FileStream(path, FileStream::Mode::Create).Write(AsBytes(content));
    return path;
}

}  // namespace zorb
