#pragma once

#include <string>

#include "engine/base/Delegate.h"

namespace zorb {

/// Packs a folder into a zip archive and unpacks one into a folder, in one call each, choosing files by
/// name. Unpacking keeps every entry inside the target folder. Failures throw, naming the file.
class FastZip : public Object {
public:
    enum class Overwrite { Prompt, Never, Always };

    /// Asked, with the path that would be replaced, whether to replace it.
    using ConfirmOverwrite = Delegate<bool(const std::string& path)>;

    /// Patterns of file names, such as "*.png;*.json", where "*" is any run of characters and "?" one;
    /// empty takes every file.
    static bool NameMatches(std::string_view fileName, std::string_view filter);

    /// For reading archives whose entries are protected; empty for none. Archives are written without.
    std::string password;
    int compressionLevel = 6;  ///< From 0 (stored) to 9.
    bool createEmptyDirectories = false;
    bool restoreDateTimeOnExtract = true;

    /// The files below the folder, by their paths inside it; with `recurse` off, only those at its top.
    void CreateZip(const std::string& zipFile, const std::string& sourceDirectory, bool recurse,
                   const std::string& fileFilter) const;

    void ExtractZip(const std::string& zipFile, const std::string& targetDirectory,
                    const std::string& fileFilter, Overwrite overwrite = Overwrite::Always,
                    const ConfirmOverwrite& confirm = {}) const;
};

}  // namespace zorb
