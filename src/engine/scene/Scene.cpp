#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace zorb {

std::vector<Ref<SceneObject>> Scene::RootObjects() const {
    std::vector<Ref<SceneObject>> objects;
    for (const Transform* root : roots_) objects.emplace_back(&root->GetSceneObject());
    return objects;
}

void Scene::RequireLoaded() const {
    if (!loaded_) throw Error(ErrorKind::InvalidOperation, "the scene \"{}\" is unloaded", name_);
}

void Scene::DestroyObjects() {
    // A callback may move an object out of the scene, or turn a child into a new root.
    while (!roots_.empty()) {
        for (const auto& object : RootObjects()) {
            if (object && &object->GetScene() == this) EngineObject::DestroyImmediate(object);
        }
    }
}

}  // namespace zorb
