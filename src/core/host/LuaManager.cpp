#include "core/host/LuaManager.h"

#include "core/host/LuaConst.h"
#include "core/resources/AssetLoaderManager.h"
#include "core/settings/GameSetting.h"
#include "core/startup/Client_Language.h"
#include "core/startup/Client_Main.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"

namespace zorb {
namespace {

struct Bundles {
    Ref<AssetBundle> core;
    std::vector<Ref<AssetBundle>> logic;
};

PerRun<Bundles> bundles;

void Unload(Ref<AssetBundle>& bundle, bool destroyAssets) {
    if (bundle) bundle->Unload(destroyAssets);
}

/// A downloaded copy is checked against the archive's own checksums: its head is not, being a copy.
Ref<AssetBundle> LoadCoreFrom(const std::string& path, bool verify) {
    const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(path, GameSetting::AB_Offset);
    if (!bundle || !verify) return bundle;
    try {
        bundle->Verify();
        return bundle;
    } catch (const Error& error) {
        Log::Error("LoadLuaCore: the cached core scripts are damaged: {}", error.what());
        bundle->Unload(true);
        return nullptr;
    }
}

}  // namespace

Ref<AssetBundle>& LuaManager::coreAB() {
    return bundles->core;
}

std::string LuaManager::PackagedCorePath() {
    return AssetLoaderManager::GetBasePath(AssetSource::StreamingAssets) + GameSetting::lua_core();
}

std::string LuaManager::HowToPackCore() {
    return fmt::format(
        "It must be the game's Lua folder as a zip archive with a copy of its first {} bytes in front, which "
        "`zorb pack {}/Lua {} --offset {}` makes; or run with --loose to read Lua/LuaCore and Lua/LuaLogic "
        "as "
        "files",
        GameSetting::AB_Offset, Application::StreamingAssetsPath(), PackagedCorePath(),
        GameSetting::AB_Offset);
}

std::vector<Ref<AssetBundle>>& LuaManager::logicAB() {
    return bundles->logic;
}

void LuaManager::LoadLuaCore() {
    if (GameSetting::LoadByResource()) return;
    Unload(coreAB(), false);

    const std::string cachePath = AssetLoaderManager::GetBasePath(AssetSource::Cache) +
                                  std::string(AssetLoaderManager::UpdateAssetPath);
    bool useCache = File::Exists(cachePath);
    if (useCache && AssetLoaderManager::IsNewApp()) {
        // The player of the Windows desktop keeps its download beside the new package, unused.
        if (Application::GetPlatform() != Platform::Windows) TryRemoveFile(cachePath);
        useCache = false;
    }

    const std::string relative =
        useCache ? std::string(AssetLoaderManager::UpdateAssetPath) : GameSetting::lua_core();
    const std::string path =
        useCache ? cachePath : AssetLoaderManager::GetBasePath(AssetSource::StreamingAssets) + relative;
    Log::Info("LoadLuaCore:IsNewApp:{},isConfuse:{},isCacheExit:{},{},{}",
              BoolText(AssetLoaderManager::IsNewApp()), BoolText(!useCache && GameSetting::isConfuse()),
              BoolText(useCache), relative, path);

    coreAB() = LoadCoreFrom(path, useCache);
    if (coreAB()) return;
    if (useCache) TryRemoveFile(cachePath);
    if (!useCache) {
        Log::Error("LoadLuaCore: {} the core script bundle {}. {}",
                   File::Exists(path) ? "cannot read" : "there is no file for", path, HowToPackCore());
    }
    Client_Main::RaiseFatalError(9005, std::string(Client_Language::loadCoreError));
}

void LuaManager::SetLogicAbList(std::vector<Ref<AssetBundle>> list) {
    logicAB() = std::move(list);
}

std::optional<Bytes> LuaManager::GetLuaData(std::string_view name) {
    std::string file(Path::FileName(name));
    if (!file.ends_with(".lua")) file += ".lua";

    Ref<AssetBundle> source;
    for (const Ref<AssetBundle>& bundle : logicAB()) {
        if (bundle && bundle->Contains(file)) {
            source = bundle;
            break;
        }
    }
    if (!source && coreAB() && coreAB()->Contains(file)) source = coreAB();
    if (!source) return std::nullopt;

    const auto text = source->LoadAsset<TextAsset>(file);
    return text ? std::optional(text->GetBytes()) : std::nullopt;
}

Ref<EngineObject> LuaManager::GetCoreAsset(std::string_view name) {
    return coreAB() ? coreAB()->LoadAsset(name) : nullptr;
}

void LuaManager::CloseLuaCore() {
    if (!GameSetting::LoadByResource()) Unload(coreAB(), false);
}

void LuaManager::Dispose() {
    Unload(coreAB(), false);
    for (Ref<AssetBundle>& bundle : logicAB()) Unload(bundle, true);
    logicAB().clear();
}

std::string LuaManager::GetLuaDir() {
    return LuaConst::Get().luaDir;
}

void LuaManager::TryRemoveFile(const std::string& path) {
    try {
        File::Delete(path);
    } catch (const std::exception&) {
        // Whoever asked only wants the file gone where that can be done.
    }
}

}  // namespace zorb
