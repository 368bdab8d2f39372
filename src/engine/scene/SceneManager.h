#pragma once

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace zorb {

enum class LoadSceneMode { Single, Additive };

/// The open scenes. There is always an active one, which gets the new objects.
class SceneManager {
public:
    struct Events {
        Action<Ref<Scene>, LoadSceneMode> sceneLoaded;
        Action<Ref<Scene>> sceneUnloaded;
        Action<Ref<Scene>, Ref<Scene>> activeSceneChanged;  ///< From which, to which.
    };

    static Events& GetEvents();

    /// In the order they were opened.
    static const std::vector<Ref<Scene>>& Scenes();
    static std::vector<Ref<Scene>> ScenesWithSurvivors();
    static Ref<Scene> Find(std::string_view name);

    static Scene& ActiveScene();
    static void SetActiveScene(Scene& scene);

    /// Holds the objects that survive scene loads.
    static Scene& Survivors();

    /// Dormant. Holds templates, and objects that are still being put together.
    static Scene& Workshop();

    static Ref<Scene> CreateScene(std::string name);

    /// Opens a scene of objects that were put together in the workshop. Only between passes of the frame.
    static Ref<Scene> Open(std::string name, LoadSceneMode mode, std::span<const Ref<SceneObject>> roots);

    /// Unloads it early in the next frame. Throws for the only open scene.
    static Ref<AsyncOperation> UnloadSceneAsync(Scene& scene);

private:
    friend class Engine;

    static void Unload(Ref<Scene> scene);
    static void DestroyEverything();
};

}  // namespace zorb
