#pragma once

#include <string>
#include <vector>

#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace zorb {

/// A small game in a fresh folder, with its data folder beside it, run by the real program. Its core scripts
/// are packed into the core bundle, as a build ships them.
class GameFolder {
public:
    TemporaryFolder game;
    TemporaryFolder data;

    /// With a settings file and a resource-version file, and no scripts.
    GameFolder();

    /// The bundle folder of the platform that runs by default.
    std::string BundleFolder() const { return game / "AssetBundles/Android"; }
    std::string PackagedCore() const { return BundleFolder() + "/config/lua_core.asset"; }
    std::string CachedCore() const { return data / "AssetBundles/Android/config/lua_core.asset"; }

    /// Packs the scripts, by file name, into a core bundle at the path.
    void PackCore(const std::string& path, const std::string& updateCode, const std::string& main) const;

    /// Packs them into the packaged core bundle.
    void PackCore(const std::string& updateCode, const std::string& main) const {
        PackCore(PackagedCore(), updateCode, main);
    }

    /// Runs `zorb run` on it, with frames back to back.
    Process::Result Run(const std::vector<std::string>& options = {}) const;
};

/// `zorb` with these arguments.
Process::Result RunZorb(const std::vector<std::string>& arguments);

/// Where the text occurs in the output, or npos.
inline size_t Find(const Process::Result& result, std::string_view text) {
    return result.output.find(text);
}

}  // namespace zorb
