#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"

namespace zorb {

/// The one source of script chunks: the core script bundle, which every start of the script host loads, and
/// the logic bundles that the scripts hand over. A chunk is found by its bare file name, logic bundles first.
/// Main thread only.
class LuaManager : public Object {
public:
    /// The core script bundle, or none.
    static Ref<AssetBundle>& coreAB();

    /// Where the packaged core bundle lies, and how to make it, as a failure to load it says.
    static std::string PackagedCorePath();
    static std::string HowToPackCore();

    /// The logic bundles in search order; the scripts may replace the list.
    static std::vector<Ref<AssetBundle>>& logicAB();

    /// Loads the core bundle from the cache copy or the packaged copy. Raises error 9005 when it fails, and
    /// then deletes a cache copy that was the one to fail, so that the next start uses the packaged copy.
    static void LoadLuaCore();

    /// Keeps no copy of the list.
    static void SetLogicAbList(std::vector<Ref<AssetBundle>> list);

    /// The chunk of "Main", "Main.lua" or "ui/Main.lua", which all name "Main.lua"; none when no bundle has
    /// it.
    static std::optional<Bytes> GetLuaData(std::string_view name);

    /// Any asset of the core bundle.
    static Ref<EngineObject> GetCoreAsset(std::string_view name);

    /// Unloads the core bundle and keeps the assets taken from it; not in resource mode.
    static void CloseLuaCore();

    /// Unloads the core bundle, keeping its assets, and every logic bundle with its assets.
    static void Dispose();

    static std::string GetLuaDir();

    /// Deletes the file, and never fails.
    static void TryRemoveFile(const std::string& path);
};

}  // namespace zorb
