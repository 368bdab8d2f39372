#include "binding/Wrappers.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Path.h"

namespace zorb {
namespace {

void AppendAllText(const std::string& path, std::string_view text) {
    FileStream stream(path, FileStream::Mode::Append);
    stream.Write(ToBytes(text));
    stream.Close();
}

void CopyFile(const std::string& from, const std::string& to, bool overwrite) {
    if (!overwrite && File::Exists(to)) throw Error(ErrorKind::InvalidOperation, "the file exists: {}", to);
    File::Copy(from, to);
}

/// A folder that still holds something is only deleted when told to.
void DeleteFolder(const std::string& path, bool recursive) {
    if (!Directory::Exists(path)) throw Error(ErrorKind::FileNotFound, "no such folder: {}", path);
    if (!recursive && (!Directory::Files(path).empty() || !Directory::Folders(path).empty()))
        throw Error(ErrorKind::InvalidOperation, "the folder is not empty: {}", path);
    Directory::Delete(path);
}

/// Paths under the folder, the folder's own path in front, whose file names match.
std::vector<std::string> Entries(const std::vector<std::string>& relative, const std::string& folder,
                                 std::string_view pattern) {
    std::vector<std::string> paths;
    for (const std::string& entry : relative) {
        if (Path::NameMatches(Path::FileName(entry), pattern)) paths.push_back(Path::Combine(folder, entry));
    }
    return paths;
}

std::vector<std::string> GetFiles(const std::string& folder, const std::string& pattern, bool recursive) {
    return Entries(Directory::Files(folder, recursive), folder, pattern);
}

std::vector<std::string> GetDirectories(const std::string& folder, const std::string& pattern,
                                        bool recursive) {
    return Entries(Directory::Folders(folder, recursive), folder, pattern);
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
    std::string changed(Path::WithoutExtension(path));
    if (extension.empty()) return changed;
    if (!extension.starts_with('.')) changed += '.';
    return changed += extension;
}

}  // namespace

void FileWrap::Register(State& state) {
    state.Library("File")
        .Method<&File::Exists>("Exists")
        .Describe({"path"})
        .Method<&File::ReadAllText>("ReadAllText")
        .Describe({"path"})
        .Method<&File::ReadAllBytes>("ReadAllBytes")
        .Describe({"path"})
        .Method<&File::WriteAllText>("WriteAllText")
        .Describe({"path", "text"})
        .Method<&File::WriteAllBytes>("WriteAllBytes")
        .Describe({"path", "bytes"})
        .Method<&AppendAllText>("AppendAllText")
        .Describe({"path", "text"})
        .Method<&CopyFile>("Copy", {false})
        .Describe({"from", "to", "overwrite"})
        .Method<&File::Move>("Move")
        .Describe({"from", "to"})
        .Method<&File::Delete>("Delete")
        .Describe({"path"})
        .Method("GetSize", [](const std::string& path) { return File::Size(path); })
        .Describe({"path"});
}

void DirectoryWrap::Register(State& state) {
    state.Library("Directory")
        .Method<&Directory::Exists>("Exists")
        .Describe({"path"})
        .Method<&Directory::Create>("CreateDirectory")
        .Describe({"path"})
        .Method<&DeleteFolder>("Delete", {false})
        .Describe({"path", "recursive"})
        .Method<&GetFiles>("GetFiles", {"*", false})
        .Describe({"folder", "pattern", "recursive"})
        .Method<&GetDirectories>("GetDirectories", {"*", false})
        .Describe({"folder", "pattern", "recursive"});
}

void PathWrap::Register(State& state) {
    state.Library("Path")
        .Method("GetFileName", [](std::string_view path) { return std::string(Path::FileName(path)); })
        .Describe({"path"})
        .Method("GetExtension", [](std::string_view path) { return std::string(Path::Extension(path)); })
        .Describe({"path"})
        .Method("GetFileNameWithoutExtension",
                [](std::string_view path) { return std::string(Path::Stem(path)); })
        .Describe({"path"})
        .Method("GetDirectoryName", [](std::string_view path) { return std::string(Path::Parent(path)); })
        .Describe({"path"})
        .Method("HasExtension", [](std::string_view path) { return !Path::Extension(path).empty(); })
        .Describe({"path"})
        .Method<&ChangeExtension>("ChangeExtension")
        .Describe({"path", "extension"})
        .Method<&Path::Combine>("Combine")
        .Describe({"head", "tail"});
}

}  // namespace zorb
