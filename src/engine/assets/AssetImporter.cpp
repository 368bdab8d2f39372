/*
 * Chooses how a bundle's file becomes an asset, and finds the assets that JSON refers to by name.
 * The importers and finders added for a run are kept in two lists, which AssetImporter::For and
 * AssetResolver::FindAsset go through in the order of adding. ImportDescribed resolves a file's
 * references starting from its own bundle, so one import may set off others.
 */
#include "engine/assets/AssetImporter.h"

#include <list>

#include "engine/assets/BuildManifest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneReader.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/Path.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"

namespace zorb {
namespace {

// A list, because For hands out pointers to its elements and bundles keep them in their cache
// keys. Adding an importer must not move the earlier ones.
PerRun<std::list<AssetImporter>> importers;
PerRun<std::vector<std::pair<const TypeInfo*, AssetResolver::Finder>>> finders;

}  // namespace

void AssetImporter::Add(AssetImporter importer) {
    importers->push_back(std::move(importer));
}

std::vector<const AssetImporter*> AssetImporter::For(std::string_view path) {
    static const AssetImporter text = {
        {}, TypeOf<TextAsset>(), [](AssetFile& file) { return New<TextAsset>(std::move(file.bytes)); }};

    const std::string extension = ToLower(Path::Extension(path));
    std::vector<const AssetImporter*> found;
    for (const AssetImporter& importer : *importers) {
        if (std::ranges::count(importer.extensions, extension) > 0) found.push_back(&importer);
    }
    // Text is only the fallback: a file whose extension has an importer is not offered as a
    // TextAsset here.
    if (found.empty()) found.push_back(&text);
    return found;
}

void AssetResolver::AddFinder(const TypeInfo& type, Finder finder) {
    finders->emplace_back(&type, std::move(finder));
}

Ref<Object> AssetResolver::Resolve(const Value& value, const TypeInfo& wanted) {
    if (const auto* name = value.If<std::string>()) return FindAsset(*name, wanted);
    if (value.If<Value::Record>() && (wanted.IsA(TypeOf<Component>()) || wanted.IsA(TypeOf<SceneObject>()))) {
        value.ThrowNot("the name of a " + wanted.Name());
    }
    return Resolver::Resolve(value, wanted);
}

Ref<EngineObject> AssetResolver::FindAsset(std::string_view name, const TypeInfo& wanted) const {
    if (auto asset = bundle_.LoadAsset(name, wanted)) return asset;
    for (const auto& bundle : AssetBundle::AllLoaded()) {
        if (auto asset = bundle->LoadAsset(name, wanted)) return asset;
    }
    if (auto asset = Resources::Load(name, wanted)) return asset;
    for (const auto& [type, find] : *finders) {
        // A finder's result is not checked against the wanted class, so its declared class must be
        // that class or derived from it. A finder of a base class is not asked.
        if (auto asset = type->IsA(wanted) ? find(name) : nullptr) return asset;
    }
    throw Error(ErrorKind::FileNotFound, "there is no {} named \"{}\"", wanted.Name(), name);
}

Ref<EngineObject> ImportDescribed(AssetFile& file, const TypeInfo& type) {
    // AsRecord comes first because Resolve would take a bare string for the name of another asset.
    const Value fields = Json::Parse(AsText(file.bytes)).AsRecord();
    return AssetResolver(file.bundle).Resolve(fields, type).As<EngineObject>();
}

void RegisterAssetTypes() {
    RegisterTypes<TextAsset, AssetBundle>();
    AssetImporter::Add({{".template"}, TypeOf<SceneObject>(), [](AssetFile& file) {
                            return ReadTemplate(Json::Parse(AsText(file.bytes)), file.bundle);
                        }});
    AssetImporter::Add({{".asset"}, TypeOf<DataAsset>(), [](AssetFile& file) {
                            return ImportDescribed(file, TypeOf<DataAsset>());
                        }});
    BuildManifest::RegisterImporter();
}

}  // namespace zorb
