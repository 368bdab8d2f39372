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
        .Method<&AssetBundle::LoadFromMemory>("LoadFromMemory")
        .Method<&AssetBundle::AllLoaded>("GetAllLoadedAssetBundles")
        .Method<&AssetBundle::UnloadAll>("UnloadAllAssetBundles")
        .Method<&AssetBundle::Contains>("Contains")
        .Method<&LoadAssetOfType>("LoadAsset")
        .Method<&LoadAsset>("LoadAsset")
        .Method("LoadAllAssets",
                [](AssetBundle& bundle) { return bundle.LoadAllAssets(TypeOf<EngineObject>()); })
        .Method<&AssetBundle::AssetNames>("GetAllAssetNames")
        .Method<&AssetBundle::Unload>("Unload")
        .Method<&BundleCreateRequest::LoadFromFile>("LoadFromFileAsync", {int64_t(0)})
        .Method<&BundleCreateRequest::LoadFromMemory>("LoadFromMemoryAsync")
        .Method<&LoadAssetAsync>("LoadAssetAsync")
        .Method<&LoadAnyAssetAsync>("LoadAssetAsync")
        .Method<&LoadAllAssetsAsync>("LoadAllAssetsAsync")
        .Method<&BundleRecompressOperation::Start>("RecompressAssetBundleAsync");
}

void TextAssetWrap::Register(State& state) {
    state.Class<TextAsset, EngineObject>("TextAsset")
        .Variable<&TextAsset::GetText>("text")
        .Variable<&TextAsset::GetBytes>("bytes");
}

void ResourcesWrap::Register(State& state) {
    state.Library("Resources")
        .Method<&LoadResourceOfType>("Load")
        .Method<&LoadResource>("Load")
        .Method<&Resources::UnloadUnusedAssets>("UnloadUnusedAssets");
}

}  // namespace zorb
