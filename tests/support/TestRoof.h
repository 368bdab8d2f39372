#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "world/scene/GameQualitySetting.h"

namespace zorb {

/// A unit box roof at (0, 0, z): one renderer of its own and an empty slot in its renderer list, and itself
/// as the one object it shows. For tests of the roof queries.
inline Ref<HouseTop> TestRoof(float z, HouseTop::ShowType type) {
    const auto object = New<SceneObject>("roof");
    object->SetActive(false);
    object->GetTransform().SetPosition({0, 0, z});
    object->AddComponent<BoxCollider>();
    const Ref<HouseTop> top = object->AddComponent<HouseTop>();
    top->showType = type;
    top->rendererList = {object->AddComponent<MeshRenderer>(), nullptr};
    top->showList = {object};
    object->SetActive(true);
    return top;
}

}  // namespace zorb
