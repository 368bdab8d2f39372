#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/scene/SceneObject.h"

// These build dormant objects in the workshop from the JSON that docs/assets.md describes.
// A failure names the object and the field, and leaves nothing behind.
namespace zorb {

std::vector<Ref<SceneObject>> ReadScene(const Value& document, AssetBundle& bundle);
Ref<SceneObject> ReadTemplate(const Value& document, AssetBundle& bundle);

}  // namespace zorb
