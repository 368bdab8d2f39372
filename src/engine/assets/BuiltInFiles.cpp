#include "engine/assets/BuiltInFiles.h"

#include <algorithm>
#include <array>

// ZORB_BUILT_IN_FILES names a list that the build writes, of ZORB_BUILT_IN(index, "path", "file") lines in
// the order of the paths. Each file is linked in as it stands, one after the other, so that a file ends where
// the next begins: reading one copies nothing and needs no archive library.
#define ZORB_INCLUDE(index, path, file) "zorbBuiltIn" #index ": .incbin \"" file "\"\n"
#define ZORB_BUILT_IN ZORB_INCLUDE
asm(".pushsection .rodata\n"
#include ZORB_BUILT_IN_FILES
    "zorbBuiltInEnd:\n"
    ".popsection\n");
#undef ZORB_BUILT_IN

#define ZORB_DECLARE(index, path, file) \
    extern "C" [[gnu::visibility("hidden")]] const uint8_t zorbBuiltIn##index[];
#define ZORB_BUILT_IN ZORB_DECLARE
#include ZORB_BUILT_IN_FILES
#undef ZORB_BUILT_IN
extern "C" [[gnu::visibility("hidden")]] const uint8_t zorbBuiltInEnd[];

namespace zorb {
namespace {

constexpr std::string_view paths[] = {
#define ZORB_BUILT_IN(index, path, file) path,
#include ZORB_BUILT_IN_FILES
#undef ZORB_BUILT_IN
};

const uint8_t* const starts[] = {
#define ZORB_BUILT_IN(index, path, file) zorbBuiltIn##index,
#include ZORB_BUILT_IN_FILES
#undef ZORB_BUILT_IN
    zorbBuiltInEnd};

}  // namespace

std::span<const BuiltInFile> BuiltInFiles() {
    static const auto files = [] {
        std::array<BuiltInFile, std::size(paths)> files;
        for (size_t index = 0; index < files.size(); ++index)
            files[index] = {paths[index], ByteView(starts[index], starts[index + 1])};
        return files;
    }();
    return files;
}

const BuiltInFile* FindBuiltInFile(std::string_view path) {
    const auto files = BuiltInFiles();
    const auto found = std::ranges::lower_bound(files, path, {}, &BuiltInFile::path);
    return found != files.end() && found->path == path ? &*found : nullptr;
}

}  // namespace zorb
