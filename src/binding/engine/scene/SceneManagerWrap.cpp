#include "binding/Wrappers.h"
#include "engine/assets/SceneLoader.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

Ref<AsyncOperation> LoadByIndex(int buildIndex, LoadSceneMode mode) {
    return SceneLoader::LoadScene(At(Application::Settings().scenes, buildIndex), mode);
}

Ref<AsyncOperation> UnloadByName(std::string_view name) {
    const Ref<Scene> scene = SceneManager::Find(name);
    if (!scene) throw Error(ErrorKind::Argument, "no scene named \"{}\" is open", name);
    return SceneManager::UnloadSceneAsync(*scene);
}

}  // namespace

void SceneManagerWrap::Register(State& state) {
    state.Library("SceneManager")
        .Method<&SceneLoader::LoadScene>("LoadScene", {LoadSceneMode::Single})
        .Method<&LoadByIndex>("LoadScene", {LoadSceneMode::Single})
        .Method<&SceneLoader::LoadScene>("LoadSceneAsync", {LoadSceneMode::Single})
        .Method<&LoadByIndex>("LoadSceneAsync", {LoadSceneMode::Single})
        .Method<&SceneManager::UnloadSceneAsync>("UnloadSceneAsync")
        .Method<&UnloadByName>("UnloadSceneAsync")
        .Method<&SceneManager::CreateScene>("CreateScene")
        .Method<&SceneManager::ActiveScene>("GetActiveScene")
        .Method<&SceneManager::SetActiveScene>("SetActiveScene")
        .Method<&SceneManager::Find>("GetSceneByName")
        .Method("GetSceneAt", [](int index) { return At(SceneManager::Scenes(), index); })
        .Method("MoveSceneObjectToScene",
                [](SceneObject& object, Scene& scene) { object.MoveToScene(scene); })
        .Variable("sceneCount", [] { return SceneManager::Scenes().size(); })
        .Event(
            "sceneLoaded", []() -> auto& { return SceneManager::GetEvents().sceneLoaded; })
        .Event(
            "sceneUnloaded", []() -> auto& { return SceneManager::GetEvents().sceneUnloaded; })
        .Event(
            "activeSceneChanged", []() -> auto& { return SceneManager::GetEvents().activeSceneChanged; });
    state.Enum<LoadSceneMode>("LoadSceneMode");
}

void SceneWrap::Register(State& state) {
    state.Class<Scene>("Scene")
        .Method<&Scene::RootObjects>("GetRootSceneObjects")
        .Variable<&Scene::Name>("name")
        .Variable<&Scene::BuildIndex>("buildIndex")
        .Variable<&Scene::IsLoaded>("isLoaded")
        .Variable("rootCount", [](Scene& self) { return self.Roots().size(); });
}

void AsyncOperationWrap::Register(State& state) {
    state.Class<AsyncOperation>("AsyncOperation")
        .Variable<&AsyncOperation::IsDone>("isDone")
        .Variable<&AsyncOperation::Progress>("progress")
        .Event<&AsyncOperation::completed>("completed");
}

}  // namespace zorb
