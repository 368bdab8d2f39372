/*
 * Exposes a set of small world components to Lua, one Register per class, covering bones,
 * materials, quality levels and the camera. The functions are independent of each other; each adds
 * a single class derived from Component to the state it is given.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/SceneObject.h"
#include "render/shadow/UniqueShadow.h"
#include "world/camera/MouseMove.h"
#include "world/character/FollowBoneUpdate.h"
#include "world/effects/ChangeMaterial.h"
#include "world/scene/GameQualitySetting.h"

namespace zorb {

void FollowBoneUpdateWrap::Register(State& state) {
    using F = FollowBoneUpdate;
    // The three variables can be changed from scripts after the component is set up, and Clear is
    // the only method bound.
    state.Class<F, Component>("FollowBoneUpdate")
        .Method<&F::Clear>("Clear")
        .Variable<&F::target>("target")
        .Variable<&F::targetDestory>("targetDestory")
        .Variable<&F::followRotation>("followRotation");
}

void BoneArrayWrap::Register(State& state) {
    // rootName and boneNames are bound next to UpdateBone, so a script can reach them before it
    // calls the method with a parent.
    state.Class<BoneArray, Component>("BoneArray")
        .Method<&BoneArray::UpdateBone>("UpdateBone")
        .Describe({"parent"})
        .Variable<&BoneArray::rootName>("rootName")
        .Variable<&BoneArray::boneNames>("boneNames");
}

void ResetShaderStartTimeWrap::Register(State& state) {
    // Both setters take the name first and the value second, and each handles one kind of value: a
    // texture or a float.
    state.Class<ResetShaderStartTime, Component>("ResetShaderStartTime")
        .Method<&ResetShaderStartTime::SetTexture>("SetTexture")
        .Describe({"texName", "tex"})
        .Method<&ResetShaderStartTime::SetFloat>("SetFloat")
        .Describe({"keyName", "value"});
}

void ChangeMaterialWrap::Register(State& state) {
    // DissolveImage takes the time first, then the callback `cb`; RevertImage is bound as a
    // separate call.
    state.Class<ChangeMaterial, Component>("ChangeMaterial")
        .Method<&ChangeMaterial::DissolveImage>("DissolveImage")
        .Describe({"time", "cb"})
        .Method<&ChangeMaterial::RevertImage>("RevertImage")
        .Variable<&ChangeMaterial::baseMaterial>("baseMaterial")
        .Variable<&ChangeMaterial::dissolveMaterial>("dissolveMaterial");
}

void GameQualitySettingWrap::Register(State& state) {
    using G = GameQualitySetting;
    // GameQualityList belongs to the class, not to an instance. The lambda spells out the
    // reference in its return type because a plain lambda would deduce a value and hand over a
    // copy of the vector.
    state.Class<G, Component>("GameQualitySetting")
        .Method<&G::SetQualityLevel>("SetQualityLevel")
        .Describe({"level"})
        .Field("GameQualityList", []() -> std::vector<Ref<G>>& { return G::GameQualityList(); })
        .Variable<&G::highLevel>("highLevel")
        .Variable<&G::lowLevel>("lowLevel");
}

void OverrideMotionMoveWrap::Register(State& state) {
    // Only the animator is bound; no method of the class is offered to scripts.
    state.Class<OverrideMotionMove, Component>("OverrideMotionMove")
        .Variable<&OverrideMotionMove::animator>("animator");
}

void MouseMoveWrap::Register(State& state) {
    // ResetFieldOfView has a default, so calling it without an argument passes type 1.
    // SetDefaultPosition has none and expects its three positions in the order pos, midPos,
    // maxPos.
    state.Class<MouseMove, Component>("MouseMove")
        .Method<&MouseMove::SetDefaultPosition>("SetDefaultPosition")
        .Describe({"pos", "midPos", "maxPos"})
        .Method<&MouseMove::ResetFieldOfView>("ResetFieldOfView", {1})
        .Describe({"type"})
        .Variable<&MouseMove::shadow>("shadow")
        .Variable<&MouseMove::minDistance>("minDistance")
        .Variable<&MouseMove::midDistance>("midDistance")
        .Variable<&MouseMove::maxDistance>("maxDistance");
}

}  // namespace zorb
