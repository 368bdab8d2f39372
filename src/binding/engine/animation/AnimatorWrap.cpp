#include "binding/Wrappers.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarMask.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void AnimatorWrap::Register(State& state) {
    state.Class<Animator, Component>("Animator")
        .Method<&Animator::Rebind>("Rebind")
        .Method<&Animator::Play>("Play", {0.0f})
        .Describe({"name", "normalizedTime"})
        .Method("Play", [](Animator& self, const std::string& name, int /*layer*/,
                           float normalizedTime) { return self.Play(name, normalizedTime); })
        .Describe({"name", "layer", "normalizedTime"})
        .Method<&Animator::CrossFade>("CrossFade", {0.0f})
        .Describe({"name", "seconds", "normalizedTime"})
        .Method("CrossFade",
                [](Animator& self, const std::string& name, float seconds, int /*layer*/,
                   float normalizedTime) { return self.CrossFade(name, seconds, normalizedTime); })
        .Describe({"name", "seconds", "layer", "normalizedTime"})
        .Method<&Animator::HasState>("HasState")
        .Describe({"name"})
        .Method<&Animator::GetCurrentAnimatorStateInfo>("GetCurrentAnimatorStateInfo")
        .Describe({"layer"})
        .Method<&Animator::ApplyBuiltinRootMotion>("ApplyBuiltinRootMotion")
        .Method<&Animator::SetFloat>("SetFloat")
        .Describe({"name", "value"})
        .Method<&Animator::GetFloat>("GetFloat")
        .Describe({"name"})
        .Method<&Animator::SetBool>("SetBool")
        .Describe({"name", "value"})
        .Method<&Animator::GetBool>("GetBool")
        .Describe({"name"})
        .Method<&Animator::SetInteger>("SetInteger")
        .Describe({"name", "value"})
        .Method<&Animator::GetInteger>("GetInteger")
        .Describe({"name"})
        .Method<&Animator::SetTrigger>("SetTrigger")
        .Describe({"name"})
        .Method<&Animator::ResetTrigger>("ResetTrigger")
        .Describe({"name"})
        .Variable<&Animator::applyRootMotion>("applyRootMotion")
        .Variable<&Animator::cullingMode>("cullingMode")
        .Variable<&Animator::updateMode>("updateMode")
        .Variable<&Animator::speed>("speed")
        .Variable<&Animator::DeltaPosition>("deltaPosition")
        .Variable<&Animator::DeltaRotation>("deltaRotation")
        .Variable<&Animator::Velocity>("velocity");
    state.Enum<AnimatorCullingMode>("AnimatorCullingMode");
    state.Enum<AnimatorUpdateMode>("AnimatorUpdateMode");
    // Clips, animators and the legacy component all take it, so it is there without the last.
    state.Enum<WrapMode>("WrapMode");
    // The layered component queues its states as the legacy one does, and is there from the start.
    state.Enum<QueueMode>("QueueMode");
}

void AvatarMaskWrap::Register(State& state) {
    state.Class<AvatarMask, EngineObject>("AvatarMask")
        .Constructor<>()
        .Method<&AvatarMask::AddTransformPath>("AddTransformPath", {true})
        .Describe({"path", "active"})
        .Method<&AvatarMask::GetTransformPath>("GetTransformPath")
        .Describe({"index"})
        .Method<&AvatarMask::GetTransformActive>("GetTransformActive")
        .Describe({"index"})
        .Method<&AvatarMask::SetTransformActive>("SetTransformActive")
        .Describe({"index", "active"})
        .Variable<&AvatarMask::TransformCount>("transformCount");
}

void AnimatorStateInfoWrap::Register(State& state) {
    state.Class<AnimatorStateInfo>("AnimatorStateInfo")
        .Method<&AnimatorStateInfo::IsName>("IsName")
        .Describe({"stateName"})
        .Variable<&AnimatorStateInfo::normalizedTime>("normalizedTime")
        .Variable<&AnimatorStateInfo::length>("length")
        .Variable<&AnimatorStateInfo::speed>("speed")
        .Variable<&AnimatorStateInfo::loop>("loop");
}

}  // namespace zorb
