/*
 * Keeps the open scenes of a run, and beside them the survivors and the dormant workshop, which
 * are not on the list. `Open` adds a scene and in single mode unloads those that were there
 * before. `Unload` takes a scene off the list, sees to it that another is there and active, and
 * only then destroys the objects.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

struct OpenScenes {
    SceneManager::Events events;
    Ref<Scene> active = New<Scene>("Untitled", -1);
    // Initialized from `active`, so it must stay declared after it.
    std::vector<Ref<Scene>> list = {active};
    Ref<Scene> survivors = New<Scene>("DontDestroyOnLoad", -1);
    Ref<Scene> workshop = New<Scene>("Workshop", -1, true);
};

PerRun<OpenScenes> scenes;

int BuildIndexOf(std::string_view name) {
    const auto& names = Application::Settings().scenes;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void RequireOpen(const Scene& scene) {
    if (std::ranges::any_of(scenes->list, [&](const auto& open) { return open == &scene; })) return;
    throw Error(ErrorKind::InvalidOperation, "the scene \"{}\" is not open", scene.Name());
}

}  // namespace

SceneManager::Events& SceneManager::GetEvents() {
    return scenes->events;
}

const std::vector<Ref<Scene>>& SceneManager::Scenes() {
    return scenes->list;
}

std::vector<Ref<Scene>> SceneManager::ScenesWithSurvivors() {
    std::vector<Ref<Scene>> all = scenes->list;
    all.push_back(scenes->survivors);
    return all;
}

Ref<Scene> SceneManager::Find(std::string_view name) {
    const auto found = std::ranges::find(scenes->list, name, [](const auto& scene) { return scene->Name(); });
    return found == scenes->list.end() ? nullptr : *found;
}

Scene& SceneManager::ActiveScene() {
    return *scenes->active;
}

void SceneManager::SetActiveScene(Scene& scene) {
    RequireOpen(scene);
    const Ref<Scene> previous = std::exchange(scenes->active, &scene);
    if (previous != &scene) scenes->events.activeSceneChanged.Notify(previous, &scene);
}

Scene& SceneManager::Survivors() {
    return *scenes->survivors;
}

Scene& SceneManager::Workshop() {
    return *scenes->workshop;
}

Ref<Scene> SceneManager::CreateScene(std::string name) {
    // Looked up first, because the next line moves the name away.
    const int buildIndex = BuildIndexOf(name);
    return scenes->list.emplace_back(New<Scene>(std::move(name), buildIndex));
}

Ref<Scene> SceneManager::Open(std::string name, LoadSceneMode mode, std::span<const Ref<SceneObject>> roots) {
    // A copy, since `Unload` erases from the real list during the loop, and taken before the new
    // scene joins it.
    const std::vector<Ref<Scene>> earlier = scenes->list;
    const Ref<Scene> scene = CreateScene(std::move(name));
    if (mode == LoadSceneMode::Single) {
        // With the new scene open and active first, unloading the old ones neither has to make an
        // "Untitled" scene nor to pick another active one.
        SetActiveScene(*scene);
        for (const auto& old : earlier) Unload(old);
        Time::state_.sceneLoadedAt = Time::PreciseNow();
    }
    SceneObject::MoveToScene(roots, *scene);
    scenes->events.sceneLoaded.Notify(scene, mode);
    return scene;
}

Ref<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    RequireOpen(scene);
    if (scenes->list.size() == 1)
        throw Error(ErrorKind::InvalidOperation, "the only scene cannot be unloaded");
    const auto operation = New<AsyncOperation>();
    // The count was checked at the time of the request, but the unloading happens in a later
    // frame. If both of two open scenes are requested together, both pass, and the second `Unload`
    // opens an "Untitled" scene in their place. A scene that has gone by then is left alone and
    // the operation still finishes.
    Engine::Post([operation, scene = Ref(&scene)] {
        Unload(scene);
        operation->Finish();
    });
    return operation;
}

// Taken by value, so the scene outlives its place on the list until the event has been sent.
void SceneManager::Unload(Ref<Scene> scene) {
    if (std::erase(scenes->list, scene) == 0) return;
    if (scenes->list.empty()) CreateScene("Untitled");
    if (scenes->active == scene) SetActiveScene(*scenes->list.front());
    // Makes `RequireLoaded` throw from here on. `DestroyObjects` repeats until no root is left, so
    // callbacks must not keep adding new ones.
    scene->loaded_ = false;
    scene->DestroyObjects();
    scenes->events.sceneUnloaded.Notify(scene);
}

void SceneManager::DestroyEverything() {
    std::vector<Ref<Scene>> all = ScenesWithSurvivors();
    all.push_back(scenes->workshop);

    // What the last callbacks make goes in a second round, in which nothing more can be made.
    for (const auto& scene : all) {
        for (const auto& object : scene->RootObjects()) EngineObject::DestroyImmediate(object);
    }
    for (const auto& scene : all) scene->loaded_ = false;
    for (const auto& scene : all) scene->DestroyObjects();
}

}  // namespace zorb
