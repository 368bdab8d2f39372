/*
 * Finds assets and raw files by name in an ordered list of bundles, and frees what is no longer
 * used. The list, the folder and the record of logged misses sit together in one per-run object.
 * Loads take the first bundle that answers; unloading also covers the other loaded bundles and the
 * template trees in the workshop scene.
 */
#include "engine/assets/Resources.h"

#include <set>

#include "engine/assets/BuiltInFiles.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Path.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace zorb::Resources {
namespace {

struct Sources {
    std::vector<Ref<AssetBundle>> bundles;
    std::string folder;
    std::set<std::pair<std::string, const TypeInfo*>> missesLogged;

    Sources() {
        folder = Path::Combine(Application::StreamingAssetsPath(), "Resources");
        // The folder's bundle goes in before the built-in one, so a game's file hides a built-in
        // file of the same name. Without the folder, only the built-in bundle is searched.
        if (Directory::Exists(folder)) bundles.push_back(New<AssetBundle>(folder));
        bundles.push_back(New<AssetBundle>(BuiltInFiles()));
        for (const auto& bundle : bundles) bundle->SetName("Resources");
    }
};

PerRun<Sources> sources;

/// Says once for each name and class why a load found nothing, for a script that only gets nil.
void LogMiss(std::string_view name, const TypeInfo& type) {
    // The key includes the class, so a name that failed as one class is still reported when it
    // fails as another.
    if (!sources->missesLogged.emplace(std::string(name), &type).second) return;
    const std::string kind = &type == &TypeOf<EngineObject>() ? "" : " " + type.Name();
    // "robot#Arm" splits into the file "robot" and the part "Arm". Without a mark, `file` is the
    // whole name, since substr accepts npos as a length.
    const size_t mark = name.find('#');
    const std::string_view file = name.substr(0, mark);
    const bool fileFound =
        std::ranges::any_of(Bundles(), [&](const auto& bundle) { return bundle->Contains(file); });
    if (mark != name.npos && fileFound) {
        return Log::Warning("Resources.Load(\"{}\"): {} has no{} part named \"{}\"", name, file, kind,
                            name.substr(mark + 1));
    }
    if (fileFound) {
        return Log::Warning("Resources.Load(\"{}\"): the resource of that name is no{}", name,
                            kind.empty() ? " asset" : kind);
    }
    Log::Warning(
        "Resources.Load(\"{}\"): no resource has that name; they are the files under {} and the "
        "built-in ones, named by path or file name, with or without the extension",
        name, sources->folder);
}

/// Counts the references that a tree's described fields hold to each object.
void CountReferences(const Value& value, std::unordered_map<const Object*, int>& counts) {
    if (const auto* object = value.If<Ref<Object>>()) ++counts[object->Identity()];
    if (const auto* list = value.If<Value::List>()) {
        for (const Value& item : *list) CountReferences(item, counts);
    }
    if (const auto* record = value.If<Value::Record>()) {
        for (const auto& [key, item] : *record) CountReferences(item, counts);
    }
}

/// Whether anything outside a template holds one of its objects or components.
bool IsHeld(const SceneObject& root) {
    // Plain pointers, so that this list does not raise the reference counts compared below.
    std::vector<const Component*> components;
    for (const auto& component : root.GetComponentsInChildren<Component>(true))
        components.push_back(component.Get());

    std::unordered_map<const Object*, int> inner;
    // Adds up the references that the tree accounts for itself: one to the object from each
    // component, two to a transform, one to any other component, and those in described fields. An
    // object with a transform and one more component thus expects 2, and a count of 3 means that
    // someone outside holds it. A reference in a field that is not described also counts as
    // outside, which keeps the tree.
    for (const Component* component : components) {
        ++inner[&component->GetSceneObject()];
        inner[component] += component == &component->GetTransform() ? 2 : 1;
        CountReferences(component->GetType().Save(static_cast<const Object*>(component)), inner);
    }
    return std::ranges::any_of(components, [&](const Component* component) {
        const SceneObject& object = component->GetSceneObject();
        return component->ReferenceCount() > inner[component] || object.ReferenceCount() > inner[&object];
    });
}

/// A template is part of a scene, so unlike the other assets it does not go with its last reference.
bool DestroyUnheldTemplates() {
    const auto roots = SceneManager::Workshop().Roots();
    bool destroyed = false;
    // Loops over a copy, because destroying a root changes the scene's own list.
    for (const Transform* root : std::vector(roots.begin(), roots.end())) {
        if (IsHeld(root->GetSceneObject())) continue;
        EngineObject::DestroyImmediate(&root->GetSceneObject());
        destroyed = true;
    }
    return destroyed;
}

}  // namespace

const std::vector<Ref<AssetBundle>>& Bundles() {
    return sources->bundles;
}

Ref<EngineObject> Load(std::string_view name, const TypeInfo& type) {
    for (const auto& bundle : Bundles()) {
        // A bundle that yields nothing for this name and class passes the search on to the next.
        if (auto asset = bundle->LoadAsset(name, type)) return asset;
    }
    return nullptr;
}

Ref<EngineObject> LoadNamed(std::string_view name, const TypeInfo& type) {
    Ref<EngineObject> asset = Load(name, type);
    if (!asset) LogMiss(name, type);
    return asset;
}

std::optional<Bytes> ReadFile(std::string_view name) {
    for (const auto& bundle : Bundles()) {
        // Tests whether there is a result, not its length, so an empty file also ends the search.
        if (auto bytes = bundle->ReadFile(name)) return bytes;
    }
    return std::nullopt;
}

void UnloadUnusedAssets() {
    std::vector<Ref<AssetBundle>> bundles = AssetBundle::AllLoaded();
    bundles.insert(bundles.end(), Bundles().begin(), Bundles().end());

    // Freeing one asset may leave those that it held unused.
    for (bool freed = true; freed;) {
        freed = false;
        // `|=` does not short-circuit, so every bundle is visited in each pass. If a template
        // alone holds an asset, one pass destroys the template and a later one can free the asset;
        // the loop ends after a pass that frees nothing.
        for (const auto& bundle : bundles) freed |= bundle->ReleaseUnusedAssets();
        freed |= DestroyUnheldTemplates();
    }
}

}  // namespace zorb::Resources
