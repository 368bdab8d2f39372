#pragma once

#include "engine/animation/ModelBuilder.h"

namespace zorb {

/// Makes a whole model: its objects, a mesh for each node that has one (drawn by a `SkinnedMeshRenderer` when
/// it is skinned or has blend shapes, else by a `MeshRenderer`), a lit material for each of the file's, and
/// an `Animation` on the root that holds its clips without playing them. A mesh that names a bone its skin
/// lacks is an error that names both.
Ref<SceneObject> InstantiateModel(const ModelData& model, std::string name,
                                  const Ref<Transform>& parent = nullptr);

}  // namespace zorb
