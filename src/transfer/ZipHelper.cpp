#include "transfer/ZipHelper.h"

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/base/Strings.h"
#include "engine/base/Zip.h"

namespace zorb {
namespace {

/// Relative, with "/" between folders.
std::string EntryName(std::string_view path) {
    const std::string name = ReplaceAll(path, "\\", "/");
    std::string_view view = name;
    if (view.size() >= 2 && view[1] == ':') view.remove_prefix(2);
    while (view.starts_with('/')) view.remove_prefix(1);
    return std::string(view);
}

void RequireFile(const std::string& path) {
    if (!File::Exists(path)) throw Error(ErrorKind::FileNotFound, "file not exist: {}", path);
}

void Extract(ZipReader& reader, const std::string& target, const std::optional<std::string>& password,
             bool overWrite) {
    const std::string folder = target.empty()          ? "./"
                               : target.ends_with('/') ? target
                                                       : fmt::format("{}/", target);
    if (password && !password->empty()) reader.SetPassword(*password);
    for (size_t index = 0; index < reader.Entries().size(); ++index) {
        const std::string& name = reader.Entries()[index].name;
        std::string target;
        try {
            target = Path::Inside(folder, name);
        } catch (const Error&) {
            continue;  // it would land outside the folder
        }
        const std::string parent(name.ends_with('/') ? target : std::string(Path::Parent(target)));
        Directory::Create(parent);
        if (name.empty() || name.ends_with('/')) continue;
        if (!overWrite && (File::Exists(target) || Directory::Exists(target))) continue;
        reader.Extract(index, folder);
    }
}

}  // namespace

void ZipHelper::ZipFile(const std::string& fileToZip, const std::string& filePathInZip,
                        const std::string& zipedFile, int compressionLevel) {
    RequireFile(fileToZip);
    if (compressionLevel < 0 || compressionLevel > 9)
        throw Error(ErrorKind::OutOfRange, "a compression level runs from 0 to 9, not {}", compressionLevel);
    ZipWriter writer(zipedFile, compressionLevel);
    writer.AddFile(EntryName(filePathInZip), fileToZip);
    writer.Commit();
}

void ZipHelper::ZipFile(const std::string& fileToZip, const std::string& zipedFile) {
    RequireFile(fileToZip);
    const size_t slash = fileToZip.rfind('/');
    ZipWriter writer(zipedFile, 5);
    writer.AddFile(EntryName(slash == std::string::npos ? fileToZip : fileToZip.substr(slash + 1)),
                   fileToZip);
    writer.Commit();
}

void ZipHelper::ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile) {
    if (!Directory::Exists(strDirectory))
        throw Error(ErrorKind::FileNotFound, "no such folder: {}", strDirectory);
    ZipWriter writer(zipedFile);
    for (const std::string& relative : Directory::Files(strDirectory, true)) {
        writer.AddFile(EntryName(relative), Path::Combine(strDirectory, relative));
    }
    writer.Commit();
}

void ZipHelper::UnZip(const std::string& zipedFile, const std::string& strDirectory,
                      const std::optional<std::string>& password, bool overWrite) {
    ZipReader reader(zipedFile);
    Extract(reader, strDirectory, password, overWrite);
}

void ZipHelper::UnZipBytes(const Bytes& zipedContent, const std::string& strDirectory,
                           const std::optional<std::string>& password, bool overWrite) {
    ZipReader reader(zipedContent);
    Extract(reader, strDirectory, password, overWrite);
}

}  // namespace zorb
