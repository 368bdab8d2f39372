/*
 * Gives scripts scene loading, unloading and look-up, together with the scene class and the
 * operation that loading and unloading return. Loading by name goes straight to the loader, while
 * loading by build index first picks the entry from the scene list in the application settings.
 * Unloading takes a scene or the name of an open one.
 */
#include "binding/Wrappers.h"
#include "engine/assets/SceneLoader.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

// The list entry is what the loader takes as a name, so from here on this is the same path as
// loading by name.
Ref<AsyncOperation> LoadByIndex(int buildIndex, LoadSceneMode mode) {
    return SceneLoader::LoadScene(At(Application::Settings().scenes, buildIndex), mode);
}

Ref<AsyncOperation> UnloadByName(std::string_view name) {
    const Ref<Scene> scene = SceneManager::Find(name);
    // `Find` gives null for a name that is not open, and the call below needs a scene to refer to.
    if (!scene) throw Error(ErrorKind::Argument, "no scene named \"{}\" is open", name);
    return SceneManager::UnloadSceneAsync(*scene);
}

}  // namespace

// `LoadScene` and `LoadSceneAsync` are bound to the same functions, so the two names behave alike
// and both return an operation. A change to one overload must be made to both. The mode is
// `Single` unless the script gives another. `GetSceneByName` hands on the null of `Find`, where
// unloading by name throws.
void SceneManagerWrap::Register(State& state) {
    state.Library("SceneManager")
        .Method<&SceneLoader::LoadScene>("LoadScene", {LoadSceneMode::Single})
        .Describe({"name", "mode"})
        .Method<&LoadByIndex>("LoadScene", {LoadSceneMode::Single})
        .Describe({"buildIndex", "mode"})
        .Method<&SceneLoader::LoadScene>("LoadSceneAsync", {LoadSceneMode::Single})
        .Describe({"name", "mode"})
        .Method<&LoadByIndex>("LoadSceneAsync", {LoadSceneMode::Single})
        .Describe({"buildIndex", "mode"})
        .Method<&SceneManager::UnloadSceneAsync>("UnloadSceneAsync")
        .Describe({"scene"})
        .Method<&UnloadByName>("UnloadSceneAsync")
        .Describe({"name"})
        .Method<&SceneManager::CreateScene>("CreateScene")
        .Describe({"name"})
        .Method<&SceneManager::ActiveScene>("GetActiveScene")
        .Method<&SceneManager::SetActiveScene>("SetActiveScene")
        .Describe({"scene"})
        .Method<&SceneManager::Find>("GetSceneByName")
        .Describe({"name"})
        .Method("GetSceneAt", [](int index) { return At(SceneManager::Scenes(), index); })
        .Describe({"index"})
        .Method("MoveSceneObjectToScene",
                [](SceneObject& object, Scene& scene) { object.MoveToScene(scene); })
        .Describe({"object", "scene"})
        .Variable("sceneCount", [] { return SceneManager::Scenes().size(); })
        .Event(
            "sceneLoaded", []() -> auto& { return SceneManager::GetEvents().sceneLoaded; })
        .Event(
            "sceneUnloaded", []() -> auto& { return SceneManager::GetEvents().sceneUnloaded; })
        .Event(
            "activeSceneChanged", []() -> auto& { return SceneManager::GetEvents().activeSceneChanged; });
    state.Enum<LoadSceneMode>("LoadSceneMode");
}

// `rootCount` is taken from the scene's roots at the time of reading, so it follows objects that
// come and go.
void SceneWrap::Register(State& state) {
    state.Class<Scene>("Scene")
        .Method<&Scene::RootObjects>("GetRootSceneObjects")
        .Variable<&Scene::Name>("name")
        .Variable<&Scene::BuildIndex>("buildIndex")
        .Variable<&Scene::IsLoaded>("isLoaded")
        .Variable("rootCount", [](Scene& self) { return self.Roots().size(); });
}

// `completed` is a member, so each operation has its own event, unlike the events of the scene
// manager, which all scenes share.
void AsyncOperationWrap::Register(State& state) {
    state.Class<AsyncOperation>("AsyncOperation")
        .Variable<&AsyncOperation::IsDone>("isDone")
        .Variable<&AsyncOperation::Progress>("progress")
        .Event<&AsyncOperation::completed>("completed");
}

}  // namespace zorb
