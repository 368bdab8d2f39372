#pragma once

#include <span>
#include <string_view>

#include "engine/base/Bytes.h"

namespace zorb {

/// A file of the project's folder "resources", which the build links into the program as it stands.
struct BuiltInFile {
    std::string_view path;  ///< Below the folder, with "/" between folders.
    ByteView bytes;
};

/// Every file of the folder, by path; folders are not among them.
std::span<const BuiltInFile> BuiltInFiles();

/// The file of that path, or none.
const BuiltInFile* FindBuiltInFile(std::string_view path);

}  // namespace zorb
