#include "binding/Wrappers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarMask.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void AnimatorWrap::Register(State& state) {
    state.Class<Animator, Component>("Animator")
        .Method<&Animator::Rebind>("Rebind")
        .Method<&Animator::Play>("Play", {0.0f})
        .Method("Play", [](Animator& self, const std::string& name, int /*layer*/,
                           float normalizedTime) { return self.Play(name, normalizedTime); })
        .Method<&Animator::CrossFade>("CrossFade", {0.0f})
        .Method("CrossFade",
                [](Animator& self, const std::string& name, float seconds, int /*layer*/,
                   float normalizedTime) { return self.CrossFade(name, seconds, normalizedTime); })
        .Method<&Animator::HasState>("HasState")
        .Method<&Animator::GetCurrentAnimatorStateInfo>("GetCurrentAnimatorStateInfo")
        .Method<&Animator::ApplyBuiltinRootMotion>("ApplyBuiltinRootMotion")
        .Method<&Animator::SetFloat>("SetFloat")
        .Method<&Animator::GetFloat>("GetFloat")
        .Method<&Animator::SetBool>("SetBool")
        .Method<&Animator::GetBool>("GetBool")
        .Method<&Animator::SetInteger>("SetInteger")
        .Method<&Animator::GetInteger>("GetInteger")
        .Method<&Animator::SetTrigger>("SetTrigger")
        .Method<&Animator::ResetTrigger>("ResetTrigger")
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
}

void AvatarMaskWrap::Register(State& state) {
    state.Class<AvatarMask, EngineObject>("AvatarMask")
        .Constructor<>()
        .Method<&AvatarMask::AddTransformPath>("AddTransformPath", {true})
        .Method<&AvatarMask::GetTransformPath>("GetTransformPath")
        .Method<&AvatarMask::GetTransformActive>("GetTransformActive")
        .Method<&AvatarMask::SetTransformActive>("SetTransformActive")
        .Variable<&AvatarMask::TransformCount>("transformCount");
}

void AnimatorStateInfoWrap::Register(State& state) {
    state.Class<AnimatorStateInfo>("AnimatorStateInfo")
        .Method<&AnimatorStateInfo::IsName>("IsName")
        .Variable<&AnimatorStateInfo::normalizedTime>("normalizedTime")
        .Variable<&AnimatorStateInfo::length>("length")
        .Variable<&AnimatorStateInfo::speed>("speed")
        .Variable<&AnimatorStateInfo::loop>("loop");
}

}  // namespace zorb
