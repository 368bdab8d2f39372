/*
 * Finds a scene file, builds its objects and hands them to the scene manager, either at once or
 * through a posted task. Both ways share one read step, which finishes before any scene is opened.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneReader.h"
#include "engine/base/Json.h"
#include "engine/base/Path.h"
#include "engine/scene/Engine.h"

namespace zorb::SceneLoader {
namespace {

struct ReadyScene {
    std::string name;
    std::vector<Ref<SceneObject>> roots;
};

ReadyScene Read(std::string_view name) {
    const std::string file = name.ends_with(".scene") ? std::string(name) : fmt::format("{}.scene", name);
    std::vector<Ref<AssetBundle>> bundles = AssetBundle::AllLoaded();
    std::ranges::reverse(bundles);
    bundles.insert(bundles.end(), Resources::Bundles().begin(), Resources::Bundles().end());
    for (const auto& bundle : bundles) {
        // The first bundle that has the file decides: if its content is bad, the error goes to the
        // caller and no later bundle is tried.
        const auto bytes = bundle->ReadFile(file);
        if (!bytes) continue;
        try {
            return {std::string(Path::Stem(file)), ReadScene(Json::Parse(AsText(*bytes)), *bundle)};
        } catch (const Error& error) {
            throw error.In(file);
        }
    }
    throw Error(ErrorKind::FileNotFound, "no loaded bundle and no resource holds the scene \"{}\"", name);
}

}  // namespace

Ref<AsyncOperation> LoadScene(std::string_view name, LoadSceneMode mode) {
    const auto operation = New<AsyncOperation>();
    // The capture runs Read now, before anything is posted, and its references keep the new
    // objects until the task runs.
    Engine::Post([operation, mode, scene = Read(name)] {
        SceneManager::Open(scene.name, mode, scene.roots);
        operation->Finish();
    });
    return operation;
}

Ref<Scene> LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    const ReadyScene scene = Read(name);
    return SceneManager::Open(scene.name, mode, scene.roots);
}

}  // namespace zorb::SceneLoader
