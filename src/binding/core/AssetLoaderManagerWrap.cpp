#include "binding/Wrappers.h"
#include "core/resources/AssetLoaderManager.h"
#include "core/settings/GameSetting.h"

namespace zorb {

void AssetLoaderManagerWrap::Register(State& state) {
    using namespace AssetLoaderManager;
    constexpr int offset = GameSetting::AB_Offset;
    state.Library("AssetLoaderManager")
        .Method<&ResetResVersionMd5>("ResetResVersionMd5", {false})
        .Describe({"isRepair"})
        .Method<&WriteResVersionMd5>("WriteResVersionMd5")
        .Method<&CheckIsNewApp>("CheckIsNewApp")
        .Method<&GetBasePath>("GetBasePath")
        .Describe({"source"})
        .Method<&LoadFromMemory>("LoadFromMemory", {std::nullopt})
        .Describe({"path", "offset", "key"})
        .Method<&AddOffsetAssetBunlde>("AddOffsetAssetBunlde", {offset})
        .Describe({"filePath", "writePath", "offset"})
        .Method<&RemoveOffsetAssetBundle>("RemoveOffsetAssetBundle", {offset})
        .Describe({"filePath", "writePath", "offset"})
        .Method<&GetStreamingAssetsPath>("GetStreamingAssetsPath")
        .Method<&GetPlatformName>("GetPlatformName")
        .Constant("NeedOffSetFile", NeedOffSetFile)
        .Constant("UpdateAssetPath", UpdateAssetPath)
        .Variable<&IsNewApp, &SetIsNewApp>("IsNewApp")
        .Constant("PlayerPrefs_ResVersionMd5", PlayerPrefs_ResVersionMd5)
        .Constant("PlayerPrefs_RepairResources", PlayerPrefs_RepairResources)
        .Variable<&ResVersionMd5, &SetResVersionMd5>("ResVersionMd5")
        .WriteOnly<&SetWebAssetbundleBasePath>("WebAssetbundleBasePath");
}

}  // namespace zorb
