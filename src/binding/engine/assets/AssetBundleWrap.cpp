#include "binding/Wrappers.h"
#include "engine/assets/BundleRequests.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace zorb {
namespace {

Ref<EngineObject> LoadAsset(AssetBundle& bundle, std::string_view name) {
    return bundle.LoadAsset(name);
}

Ref<EngineObject> LoadAssetOfType(AssetBundle& bundle, std::string_view name, const TypeInfo& type) {
    return bundle.LoadAsset(name, type);
}

Ref<EngineObject> LoadResource(std::string_view name) {
    return Resources::LoadNamed(name);
}

Ref<EngineObject> LoadResourceOfType(std::string_view name, const TypeInfo& type) {
    return Resources::LoadNamed(name, type);
}

Ref<BundleLoadRequest> LoadAssetAsync(AssetBundle& bundle, std::string name, const TypeInfo& type) {
    return BundleLoadRequest::LoadAsset(bundle, std::move(name), type);
}

Ref<BundleLoadRequest> LoadAnyAssetAsync(AssetBundle& bundle, std::string name) {
    return BundleLoadRequest::LoadAsset(bundle, std::move(name), TypeOf<EngineObject>());
}

Ref<BundleLoadRequest> LoadAllAssetsAsync(AssetBundle& bundle) {
    return BundleLoadRequest::LoadAllAssets(bundle, TypeOf<EngineObject>());
}

}  // namespace

void AssetBundleWrap::Register(State& state) {
    state.Class<AssetBundle, EngineObject>("AssetBundle")
        .Method<&AssetBundle::LoadFromFile>("LoadFromFile", {int64_t(0)})
        .Describe({"path", "offset"})
        .Method<&AssetBundle::LoadFromMemory>("LoadFromMemory")
        .Describe({"bytes"})
        .Method<&AssetBundle::AllLoaded>("GetAllLoadedAssetBundles")
        .Method<&AssetBundle::UnloadAll>("UnloadAllAssetBundles")
        .Describe({"destroyAssets"})
        .Method<&AssetBundle::Contains>("Contains")
        .Describe({"name"})
        .Method<&LoadAssetOfType>("LoadAsset")
        .Describe({"name", "type"})
        .Method<&LoadAsset>("LoadAsset")
        .Describe({"name"})
        .Method("LoadAllAssets",
                [](AssetBundle& bundle) { return bundle.LoadAllAssets(TypeOf<EngineObject>()); })
        .Method<&AssetBundle::AssetNames>("GetAllAssetNames")
        .Method<&AssetBundle::Unload>("Unload")
        .Describe({"destroyAssets"})
        .Method<&BundleCreateRequest::LoadFromFile>("LoadFromFileAsync", {int64_t(0)})
        .Describe({"path", "offset"})
        .Method<&BundleCreateRequest::LoadFromMemory>("LoadFromMemoryAsync")
        .Describe({"bytes"})
        .Method<&LoadAssetAsync>("LoadAssetAsync")
        .Describe({"name", "type"})
        .Method<&LoadAnyAssetAsync>("LoadAssetAsync")
        .Describe({"name"})
        .Method<&LoadAllAssetsAsync>("LoadAllAssetsAsync")
        .Method<&BundleRecompressOperation::Start>("RecompressAssetBundleAsync")
        .Describe({"inputPath", "outputPath", "compression"});
}

void TextAssetWrap::Register(State& state) {
    state.Class<TextAsset, EngineObject>("TextAsset")
        .Variable<&TextAsset::GetText>("text")
        .Variable<&TextAsset::GetBytes>("bytes");
}

void ResourcesWrap::Register(State& state) {
    state.Library("Resources")
        .Method<&LoadResourceOfType>("Load")
        .Describe({"name", "type"})
        .Method<&LoadResource>("Load")
        .Describe({"name"})
        .Method<&Resources::UnloadUnusedAssets>("UnloadUnusedAssets");
}

}  // namespace zorb
