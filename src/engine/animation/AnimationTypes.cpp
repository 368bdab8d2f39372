#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/ModelBuilder.h"
#include "engine/assets/AssetImporter.h"

namespace zorb {
namespace {

/// "hero.glb#Run" is the clip Run; without a part, the file's first clip.
Ref<EngineObject> ImportClip(AssetFile& file) {
    const auto clips = MakeModelClips(ReadModel(file.bytes, file.path));
    for (const auto& clip : clips) {
        if (file.part.empty() || clip->Name() == file.part) return clip;
    }
    return nullptr;
}

std::vector<std::string> ClipNames(AssetFile& file) {
    std::vector<std::string> names;
    for (const auto& animation : ReadModel(file.bytes, file.path).animations) names.push_back(animation.name);
    return names;
}

}  // namespace

void RegisterAnimationTypes() {
    RegisterTypes<AnimationClip, AvatarMask, Animator, Animation, AnimationState>();
    AssetImporter::Add({{".gltf", ".glb"}, TypeOf<AnimationClip>(), ImportClip, ClipNames});
}

}  // namespace zorb
