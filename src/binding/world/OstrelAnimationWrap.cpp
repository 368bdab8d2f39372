/*
 * Exposes OstrelAnimation to Lua, with overloads and default arguments so that scripts can make
 * short calls. Some variables carry script names of their own: m_Layers is `layerCount`,
 * m_WrapMode is `wrapMode`.
 */
#include "binding/Wrappers.h"
#include "engine/scene/SceneObject.h"
#include "world/character/OstrelAnimation.h"

namespace zorb {

// Stop, Play and Rewind are overloaded in C++, so a bare member pointer would be ambiguous;
// Overload picks one by its parameter types, and each is registered under the same script name.
void OstrelAnimationWrap::Register(State& state) {
    using O = OstrelAnimation;
    // The values in braces fill the last parameters: Play() runs Play(0), and Play("run") runs
    // Play("run", 0, 0.0f). Stop has no defaults, so it is bound for no arguments or for two.
    // GetClipFunc is read without an instance, so one function serves the whole class, and the
    // lambda returns a reference because a copy would lose what a script assigns.
    state.Class<O, Component>("OstrelAnimation")
        .Method<&O::AddClip>("AddClip", {0})
        .Method<&O::AddClipsInEditor>("AddClipsInEditor")
        .Method<&O::Blend>("Blend")
        .Method<&O::CrossFade>("CrossFade", {0})
        .Method<&O::CrossFadeQueued>("CrossFadeQueued")
        .Method<&O::GetClipCount>("GetClipCount")
        .Method<&O::IsPlaying>("IsPlaying")
        .Method<Overload<>(&O::Stop)>("Stop")
        .Method<Overload<int, const std::string&>(&O::Stop)>("Stop")
        .Method<&O::Sample>("Sample")
        .Method<Overload<int>(&O::Play)>("Play", {0})
        .Method<Overload<const std::string&, int, float>(&O::Play)>("Play", {0, 0.0f})
        .Method<&O::AddState>("AddState")
        .Method<&O::RemoveState>("RemoveState")
        .Method<&O::CheckAndAddClip>("CheckAndAddClip")
        .Method<&O::PlayQueued>("PlayQueued", {0})
        .Method<&O::RemoveClip>("RemoveClip", {0})
        .Method<Overload<int>(&O::Rewind)>("Rewind", {0})
        .Method<Overload<const std::string&, int>(&O::Rewind)>("Rewind", {0})
        .Method<&O::GetState>("GetState", {0})
        .Method<&O::GetStates>("GetStates")
        .Indexer<&O::GetItem>("get_Item")
        .Method<&O::IsStateExist>("IsStateExist", {0})
        .Method<&O::SetLayerWeight>("SetLayerWeight")
        .Method<&O::UpdateEditorStates>("UpdateEditorStates")
        .Method<&O::GetAnimationClips>("GetAnimationClips")
        .Field("GetClipFunc", []() -> LuaFunction& { return O::GetClipFunc(); })
        .Variable<&O::animator>("animator")
        .Variable<&O::deltaPosition>("deltaPosition")
        .Variable<&O::deltaRotation>("deltaRotation")
        .Variable<&O::animatePhysics, &O::set_animatePhysics>("animatePhysics")
        .Variable<&O::cullingMode, &O::set_cullingMode>("cullingMode")
        .Variable<&O::isPlaying>("isPlaying")
        .Variable<&O::m_PlayAutomatically>("playAutomatically")
        .Variable<&O::speed, &O::set_speed>("speed")
        .Variable<&O::m_Layers>("layerCount")
        .Variable<&O::m_clipABName>("ClipABName")
        .Variable<&O::clip, &O::set_clip>("clip")
        .Variable<&O::m_WrapMode>("wrapMode");
}

}  // namespace zorb
