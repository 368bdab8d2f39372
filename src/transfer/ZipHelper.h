#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"

namespace zorb {

/// Writes and extracts zip archives for the scripts, on the calling thread. Failures throw. Extraction keeps
/// every entry inside the target folder and makes plain files only.
class ZipHelper : public Object {
public:
    /// One entry named `filePathInZip`, at that level (0 to 9).
    static void ZipFile(const std::string& fileToZip, const std::string& filePathInZip,
                        const std::string& zipedFile, int compressionLevel);

    /// One entry named by the file's own name, at level 5.
    static void ZipFile(const std::string& fileToZip, const std::string& zipedFile);

    /// Every file below the folder, by its path inside it; empty folders give nothing.
    static void ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile);

    /// An empty folder is the current one. Entries that would land outside it are skipped; existing files are
    /// kept unless `overWrite`.
    static void UnZip(const std::string& zipedFile, const std::string& strDirectory,
                      const std::optional<std::string>& password, bool overWrite);
    static void UnZipBytes(const Bytes& zipedContent, const std::string& strDirectory,
                           const std::optional<std::string>& password, bool overWrite);
};

}  // namespace zorb
