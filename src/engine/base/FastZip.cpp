/*
 * Packs the files of a folder into an archive and unpacks archives, with a name filter applied in
 * both directions. Packing lists the folder first, adds what passes and commits the writer last.
 * Unpacking goes entry by entry, and what is filtered out, refused or outside the target is
 * skipped without an error.
 */
#include "engine/base/FastZip.h"

#include <chrono>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/base/Strings.h"
#include "engine/base/Zip.h"

namespace zorb {
bool FastZip::NameMatches(std::string_view fileName, std::string_view filter) {
    if (filter.empty()) return true;
    for (const std::string& pattern : Split(filter, ";")) {
        if (Path::NameMatches(fileName, pattern)) return true;
    }
    return false;
}

void FastZip::CreateZip(const std::string& zipFile, const std::string& sourceDirectory, bool recurse,
                        const std::string& fileFilter) const {
    if (!Directory::Exists(sourceDirectory))
        throw Error(ErrorKind::FileNotFound, "no such folder: {}", sourceDirectory);
    // An exception from here on leaves before Commit is reached.
    ZipWriter writer(zipFile, compressionLevel);
    for (const std::string& relative : Directory::Files(sourceDirectory, recurse)) {
        const std::string path = Path::Combine(sourceDirectory, relative);
        // IsSame compares the files and not the spelling of their paths, so an archive already
        // lying in the source folder isn't packed into itself.
        if (NameMatches(Path::FileName(relative), fileFilter) && !File::IsSame(path, zipFile))
            writer.AddFile(relative, path);
    }
    if (createEmptyDirectories && recurse) {
        for (const std::string& folder : Directory::Folders(sourceDirectory, true)) {
            const std::string path = Path::Combine(sourceDirectory, folder);
            // Tested without the filter: a folder whose files were all filtered out isn't empty
            // and gets no entry. Of "a/b" with nothing in b, only "a/b/" is added.
            if (Directory::Files(path).empty() && Directory::Folders(path).empty())
                writer.AddFolder(folder + "/");
        }
    }
    writer.Commit();
}

void FastZip::ExtractZip(const std::string& zipFile, const std::string& targetDirectory,
                         const std::string& fileFilter, Overwrite overwrite,
                         const ConfirmOverwrite& confirm) const {
    ZipReader reader(zipFile);
    if (!password.empty()) reader.SetPassword(password);
    const std::string folder = targetDirectory.empty() ? "." : targetDirectory;
    Directory::Create(folder);
    for (size_t index = 0; index < reader.Entries().size(); ++index) {
        const ZipReader::Entry& entry = reader.Entries()[index];
        std::string target;
        try {
            target = Path::Inside(folder, entry.name);
        } catch (const Error&) {
            continue;  // It would land outside the folder.
        }
        // Folder entries are dealt with before the filter, which therefore applies to files only.
        if (entry.IsFolder()) {
            if (createEmptyDirectories) Directory::Create(target);
            continue;
        }
        if (!NameMatches(Path::FileName(entry.name), fileFilter)) continue;
        if (File::Exists(target) || Directory::Exists(target)) {
            if (overwrite == Overwrite::Never) continue;
            // With nobody to ask, the answer is no and the existing file stays.
            if (overwrite == Overwrite::Prompt && !(confirm && confirm(target))) continue;
        }
        reader.Extract(index, folder);
        // Stamps the file with the present time, in whole seconds.
        if (!restoreDateTimeOnExtract) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            File::SetModifiedTime(target, std::chrono::duration_cast<std::chrono::seconds>(now).count());
        }
    }
}

}  // namespace zorb
