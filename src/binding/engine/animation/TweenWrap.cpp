#include "binding/Wrappers.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/canvas/RectTransform.h"

namespace zorb {
namespace {

Ref<Tween> OnAxis(Ref<Tween> (*start)(SceneObject&, int, float, float), SceneObject& object, int axis,
                  float to, float seconds) {
    return start(object, axis, to, seconds);
}

template <int axis>
Ref<Tween> MoveOn(SceneObject& object, float to, float seconds) {
    return OnAxis(&Tweens::MoveOnAxis, object, axis, to, seconds);
}

template <int axis>
Ref<Tween> MoveLocalOn(SceneObject& object, float to, float seconds) {
    return OnAxis(&Tweens::MoveLocalOnAxis, object, axis, to, seconds);
}

template <int axis>
Ref<Tween> ScaleOn(SceneObject& object, float to, float seconds) {
    return OnAxis(&Tweens::ScaleOnAxis, object, axis, to, seconds);
}

template <int axis>
Ref<Tween> RotateOn(SceneObject& object, float to, float seconds) {
    return OnAxis(&Tweens::RotateOnAxis, object, axis, to, seconds);
}

template <int axis>
Ref<Tween> MoveAnchoredOn(RectTransform& rect, float to, float seconds) {
    return Tweens::MoveAnchoredOnAxis(rect, axis, to, seconds);
}

template <class T>
Ref<Tween> Between(const Ref<SceneObject>& owner, T from, T to, float seconds) {
    return Tweens::Between(owner, from, to, seconds);
}

Ref<Tween> DelayedCall(float seconds, const Action<>& callback) {
    return Tweens::DelayedCall(nullptr, seconds, callback);
}

}  // namespace

void TweenDescriptorWrap::Register(State& state) {
    state.Class<Tween, Object>("VeltraDescr")
        .Method<&Tween::SetEase>("setEase")
        .Method("setEase", [](Tween& self, int ease) { return self.SetEase(static_cast<Ease>(ease)); })
        .Method<&Tween::SetDelay>("setDelay")
        .Method("setFrom", [](Tween& self, float from) { return self.SetFrom(from); })
        .Method("setFrom", [](Tween& self, Vector3 from) { return self.SetFrom(from); })
        .Method("setFrom", [](Tween& self, Color from) { return self.SetFrom(from); })
        .Method<&Tween::SetLoops>("setLoopCount")
        .Method<&Tween::SetPingPong>("setLoopPingPong", {Tween::forever})
        .Method<&Tween::SetIgnoreTimeScale>("setIgnoreTimeScale")
        .Method("pause", [](Tween& self) { return self.SetPaused(true); })
        .Method("resume", [](Tween& self) { return self.SetPaused(false); })
        .Method<&Tween::SetOnComplete>("setOnComplete")
        .Method<&Tween::SetOnNumber>("setOnUpdate")
        .Method<&Tween::SetOnVector>("setOnUpdateVector3")
        .Method<&Tween::SetOnColor>("setOnUpdateColor")
        .Method<&Tween::Cancel>("cancel", {false})
        .Variable<&Tween::Id>("uniqueId")
        .Variable<&Tween::Id>("id")
        .Variable<&Tween::IsRunning>("isRunning");
    state.Enum<Ease>("VeltraEase");
}

void TweenWrap::Register(State& state) {
    state.Library("Veltra")
        .Method<&Tweens::Move>("move")
        .Method<&MoveOn<0>>("moveX")
        .Method<&MoveOn<1>>("moveY")
        .Method<&MoveOn<2>>("moveZ")
        .Method<&Tweens::MoveLocal>("moveLocal")
        .Method<&MoveLocalOn<0>>("moveLocalX")
        .Method<&MoveLocalOn<1>>("moveLocalY")
        .Method<&MoveLocalOn<2>>("moveLocalZ")
        .Method<&Tweens::MoveLocalAlong>("moveLocalAlong")
        .Method<&Tweens::MoveAnchored>("moveAnchored")
        .Method<&MoveAnchoredOn<0>>("moveAnchoredX")
        .Method<&MoveAnchoredOn<1>>("moveAnchoredY")
        .Method<&MoveAnchoredOn<2>>("moveAnchoredZ")
        .Method<&Tweens::Scale>("scale")
        .Method<&ScaleOn<0>>("scaleX")
        .Method<&ScaleOn<1>>("scaleY")
        .Method<&ScaleOn<2>>("scaleZ")
        .Method<&Tweens::Rotate>("rotate")
        .Method<&RotateOn<0>>("rotateX")
        .Method<&RotateOn<1>>("rotateY")
        .Method<&RotateOn<2>>("rotateZ")
        .Method<&Tweens::RotateLocal>("rotateLocal")
        .Method<&Tweens::Fade>("alpha")
        .Method<&Tweens::FadeGraphics>("alphaGraphics")
        .Method<&Tweens::FadeGroup>("alphaCanvas")
        .Method<&Tweens::Recolor>("color")
        .Method<&Tweens::RecolorGraphics>("colorGraphics")
        .Method<&Tweens::RecolorTexts>("colorText")
        .Method<&Between<float>>("value")
        .Method<&Between<Vector3>>("value")
        .Method<&Between<Color>>("value")
        .Method<&DelayedCall>("delayedCall")
        .Method<&Tweens::DelayedCall>("delayedCall")
        .Method<Overload<const SceneObject&, bool>(&Tweens::Cancel)>("cancel", {false})
        .Method<&Tweens::CancelAll>("cancelAll", {false})
        .Method<Overload<const SceneObject&>(&Tweens::IsTweening)>("isTweening")
        .Method<&Tweens::IsRunning>("isTweening")
        .Method<&Tweens::AddListener>("addListener")
        .Method<&Tweens::RemoveListener>("removeListener")
        .Method<&Tweens::Dispatch>("dispatchEvent", {nullptr})
        .Variable<&Tweens::RunningCount>("tweensRunning");
}

}  // namespace zorb
