#pragma once

#include "engine/scene/SceneObject.h"

namespace zorb {

/// A dormant copy of the object's tree, in the workshop. References within the tree point into the copy,
/// plain described objects are copied too, and assets and outside objects are shared.
Ref<SceneObject> CloneTree(const SceneObject& original);

/// A live copy of a scene object, of a component with its object, or of an asset, named "<name>(Clone)".
/// An object goes below the parent with its local pose, or into the active scene with its world pose.
Ref<EngineObject> InstantiateObject(const EngineObject& original, const Ref<Transform>& parent,
                                    bool worldPositionStays);

/// The same, at a world pose that is set before the first callback.
Ref<EngineObject> InstantiateObject(const EngineObject& original, const Vector3& position,
                                    const Quaternion& rotation, const Ref<Transform>& parent);

template <class T>
Ref<T> Instantiate(const T& original, const Ref<Transform>& parent = nullptr,
                   bool worldPositionStays = false) {
    return static_cast<T*>(InstantiateObject(original, parent, worldPositionStays).Identity());
}

template <class T>
Ref<T> Instantiate(const T& original, const Vector3& position, const Quaternion& rotation,
                   const Ref<Transform>& parent = nullptr) {
    return static_cast<T*>(InstantiateObject(original, position, rotation, parent).Identity());
}

}  // namespace zorb
