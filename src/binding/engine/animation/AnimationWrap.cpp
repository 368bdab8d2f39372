#include "binding/Wrappers.h"
#include "engine/animation/Animation.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void AnimationWrap::Register(State& state) {
    using Self = Animation;
    state.Class<Animation, Component>("Animation")
        .Method<Overload<PlayMode>(&Self::Play)>("Play", {PlayMode::StopSameLayer})
        .Describe({"mode"})
        .Method<Overload<const std::string&, PlayMode>(&Self::Play)>("Play", {PlayMode::StopSameLayer})
        .Describe({"name", "mode"})
        .Method<&Self::CrossFade>("CrossFade", {0.3f, PlayMode::StopSameLayer})
        .Describe({"name", "fadeLength", "mode"})
        .Method<&Self::Blend>("Blend", {1.0f, 0.3f})
        .Describe({"name", "targetWeight", "fadeLength"})
        .Method<&Self::PlayQueued>("PlayQueued", {QueueMode::CompleteOthers, PlayMode::StopSameLayer})
        .Describe({"name", "queue", "mode"})
        .Method<&Self::CrossFadeQueued>("CrossFadeQueued",
                                        {0.3f, QueueMode::CompleteOthers, PlayMode::StopSameLayer})
        .Describe({"name", "fadeLength", "queue", "mode"})
        .Method<Overload<>(&Self::Stop)>("Stop")
        .Method<Overload<const std::string&>(&Self::Stop)>("Stop")
        .Describe({"name"})
        .Method<Overload<>(&Self::Rewind)>("Rewind")
        .Method<Overload<const std::string&>(&Self::Rewind)>("Rewind")
        .Describe({"name"})
        .Method<&Self::Sample>("Sample")
        .Method<Overload<const std::string&>(&Self::IsPlaying)>("IsPlaying")
        .Describe({"name"})
        .Method<&Self::AddClip>("AddClip")
        .Describe({"clip", "name"})
        .Method<Overload<const std::string&>(&Self::RemoveClip)>("RemoveClip")
        .Describe({"name"})
        .Method<Overload<const Ref<AnimationClip>&>(&Self::RemoveClip)>("RemoveClip")
        .Describe({"clip"})
        .Method<&Self::GetClipCount>("GetClipCount")
        .Method<&Self::GetState>("GetState")
        .Describe({"name"})
        .Indexer<&Self::GetState>("get_Item")
        .Describe({"name"})
        .Variable<Overload<>(&Self::IsPlaying)>("isPlaying")
        .Variable<&Self::clip>("clip")
        .Variable<&Self::playAutomatically>("playAutomatically")
        .Variable<&Self::GetWrapMode, &Self::SetWrapMode>("wrapMode")
        .Variable<&Self::animatePhysics>("animatePhysics")
        .Variable<&Self::cullingType>("cullingType");
    state.Enum<PlayMode>("PlayMode");
    state.Enum<AnimationCullingType>("AnimationCullingType");
}

void AnimationClipWrap::Register(State& state) {
    state.Class<AnimationClip, EngineObject>("AnimationClip")
        .Constructor<>()
        .Method<&AnimationClip::SetCurve>("SetCurve")
        .Describe({"path", "type", "property", "curve"})
        .Method<&AnimationClip::ClearCurves>("ClearCurves")
        .Method<&AnimationClip::SampleAnimation>("SampleAnimation")
        .Describe({"root", "time"})
        .Variable<&AnimationClip::Length>("length")
        .Variable<&AnimationClip::frameRate>("frameRate")
        .Variable<&AnimationClip::wrapMode>("wrapMode")
        .Variable<&AnimationClip::legacy>("legacy")
        .Variable<&AnimationClip::IsLooping>("isLooping")
        .Variable<&AnimationClip::Empty>("empty");
}

void AnimationStateWrap::Register(State& state) {
    using Self = AnimationState;
    state.Class<AnimationState, TrackedReference>("AnimationState")
        .Variable<&Self::Enabled, &Self::SetEnabled>("enabled")
        .Variable<&Self::Weight, &Self::SetWeight>("weight")
        .Variable<&Self::Speed, &Self::SetSpeed>("speed")
        .Variable<&Self::Time, &Self::SetTime>("time")
        .Variable<&Self::NormalizedTime, &Self::SetNormalizedTime>("normalizedTime")
        .Variable<&Self::Length>("length")
        .Variable<&Self::GetWrapMode, &Self::SetWrapMode>("wrapMode")
        .Variable<&Self::Layer, &Self::SetLayer>("layer")
        .Variable<&Self::Name>("name")
        .Variable<&Self::Clip>("clip");
}

}  // namespace zorb
