#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/assets/ModelReader.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

/// The objects made for a model's nodes: one root named after the model, holding the model's own roots.
struct ModelObjects {
    Ref<SceneObject> root;
    std::vector<Ref<SceneObject>> nodes;  ///< By node index.
};

/// Makes an object for every node, posed as the file has it. The objects are active unless `parent` is
/// inactive; meshes and skins are left to the caller.
ModelObjects MakeModelObjects(const ModelData& model, std::string name,
                              const Ref<Transform>& parent = nullptr);

/// The path of a node's object below the model's root object, as clips name it.
std::string ModelPath(const ModelData& model, int node);

/// A clip for each animation of the model, over the paths below the model's root object. Weights of
/// blend shapes become the `blendShape.<name>` values of the node's skinned renderer, from 0 to 100.
std::vector<Ref<AnimationClip>> MakeModelClips(const ModelData& model);

}  // namespace zorb
