/*
 * Registers the animation classes, the importers of model and mask files, and the blend shape
 * weights as animatable properties. The model importers share ReadModelFile and differ in what
 * they make of the parsed data: a clip, a list of clip names or a tree of objects.
 * RegisterAnimationTypes ties these functions to file endings and result types.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/ModelInstance.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetImporter.h"
#include "engine/base/Log.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/SceneManager.h"

namespace zorb {
namespace {

/// The model in the file, with the files that it names read from beside it in its bundle.
ModelData ReadModelFile(AssetFile& file) {
    return ReadModel(file.bytes, file.path,
                     [&](const std::string& path) { return file.bundle.ReadFile(path); });
}

/// "hero.glb#Run" is the clip Run; without a part, the file's first clip.
Ref<EngineObject> ImportClip(AssetFile& file) {
    const auto clips = MakeModelClips(ReadModelFile(file));
    for (const auto& clip : clips) {
        // The first match wins when two clips share a name. A part that matches none ends in the
        // null below.
        if (file.part.empty() || clip->Name() == file.part) return clip;
    }
    return nullptr;
}

std::vector<std::string> ClipNames(AssetFile& file) {
    std::vector<std::string> names;
    // Names keep the order of the file, duplicates included.
    for (const auto& animation : ReadModelFile(file).animations) names.push_back(animation.name);
    return names;
}

/// A model file as a template of its objects.
Ref<EngineObject> ImportModel(AssetFile& file) {
    const ModelData model = ReadModelFile(file);
    // What the reader had to drop is logged and does not stop the import.
    for (const ModelMaterial& material : model.materials) {
        for (const std::string& dropped : material.dropped)
            Log::Warning("model {}: material {}: {}", file.path, material.name, dropped);
    }
    const Ref<SceneObject> root = InstantiateModel(model, "");
    // Keeps the template in the workshop scene instead of where instantiation left it.
    root->MoveToScene(SceneManager::Workshop());
    return root;
}

// The cast is unchecked and rests on this function being registered for SkinnedMeshRenderer below.
// Without a mesh the answer is -1, as for no such shape.
int ShapeIndex(Component& owner, std::string_view name) {
    const auto& renderer = static_cast<SkinnedMeshRenderer&>(owner);
    return renderer.sharedMesh ? renderer.sharedMesh->BlendShapeIndex(name) : -1;
}

}  // namespace

void RegisterAnimationTypes() {
    RegisterTypes<AnimationClip, AvatarMask, Animator, Animation, AnimationState>();
    // Both model importers claim the same endings; the requested type tells them apart.
    AssetImporter::Add({{".gltf", ".glb"}, TypeOf<SceneObject>(), ImportModel});
    AssetImporter::Add({{".gltf", ".glb"}, TypeOf<AnimationClip>(), ImportClip, ClipNames});
    AssetImporter::Add({{".mask"}, TypeOf<AvatarMask>(), [](AssetFile& file) {
                            return ImportDescribed(file, TypeOf<AvatarMask>());
                        }});
    // For the property blendShape.smile the shape's name is looked up as an index, which the
    // getter and setter then take.
    IndexedProperty::Add({"SkinnedMeshRenderer", "blendShape.", ShapeIndex,
                          [](Component& owner, int index) {
                              return static_cast<SkinnedMeshRenderer&>(owner).GetBlendShapeWeight(index);
                          },
                          [](Component& owner, int index, float weight) {
                              static_cast<SkinnedMeshRenderer&>(owner).SetBlendShapeWeight(index, weight);
                          }});
}

}  // namespace zorb
