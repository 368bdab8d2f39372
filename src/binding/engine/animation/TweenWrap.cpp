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
        .Describe({"ease"})
        .Method("setEase", [](Tween& self, int ease) { return self.SetEase(static_cast<Ease>(ease)); })
        .Describe({"ease"})
        .Method<&Tween::SetDelay>("setDelay")
        .Describe({"seconds"})
        .Method("setFrom", [](Tween& self, float from) { return self.SetFrom(from); })
        .Describe({"from"})
        .Method("setFrom", [](Tween& self, Vector3 from) { return self.SetFrom(from); })
        .Describe({"from"})
        .Method("setFrom", [](Tween& self, Color from) { return self.SetFrom(from); })
        .Describe({"from"})
        .Method<&Tween::SetLoops>("setLoopCount")
        .Describe({"count"})
        .Method<&Tween::SetPingPong>("setLoopPingPong", {Tween::forever})
        .Describe({"count"})
        .Method<&Tween::SetIgnoreTimeScale>("setIgnoreTimeScale")
        .Describe({"ignore"})
        .Method("pause", [](Tween& self) { return self.SetPaused(true); })
        .Method("resume", [](Tween& self) { return self.SetPaused(false); })
        .Method<&Tween::SetOnComplete>("setOnComplete")
        .Describe({"callback"})
        .Method<&Tween::SetOnNumber>("setOnUpdate")
        .Describe({"callback"})
        .Method<&Tween::SetOnVector>("setOnUpdateVector3")
        .Describe({"callback"})
        .Method<&Tween::SetOnColor>("setOnUpdateColor")
        .Describe({"callback"})
        .Method<&Tween::Cancel>("cancel", {false})
        .Describe({"callOnComplete"})
        .Variable<&Tween::Id>("uniqueId")
        .Variable<&Tween::Id>("id")
        .Variable<&Tween::IsRunning>("isRunning");
    state.Enum<Ease>("VeltraEase");
}

void TweenWrap::Register(State& state) {
    state.Library("Veltra")
        .Method<&Tweens::Move>("move")
        .Describe({"object", "to", "seconds"})
        .Method<&MoveOn<0>>("moveX")
        .Describe({"object", "to", "seconds"})
        .Method<&MoveOn<1>>("moveY")
        .Describe({"object", "to", "seconds"})
        .Method<&MoveOn<2>>("moveZ")
        .Describe({"object", "to", "seconds"})
        .Method<&Tweens::MoveLocal>("moveLocal")
        .Describe({"object", "to", "seconds"})
        .Method<&MoveLocalOn<0>>("moveLocalX")
        .Describe({"object", "to", "seconds"})
        .Method<&MoveLocalOn<1>>("moveLocalY")
        .Describe({"object", "to", "seconds"})
        .Method<&MoveLocalOn<2>>("moveLocalZ")
        .Describe({"object", "to", "seconds"})
        .Method<&Tweens::MoveLocalAlong>("moveLocalAlong")
        .Describe({"object", "points", "seconds"})
        .Method<&Tweens::MoveAnchored>("moveAnchored")
        .Describe({"rect", "to", "seconds"})
        .Method<&MoveAnchoredOn<0>>("moveAnchoredX")
        .Describe({"rect", "to", "seconds"})
        .Method<&MoveAnchoredOn<1>>("moveAnchoredY")
        .Describe({"rect", "to", "seconds"})
        .Method<&MoveAnchoredOn<2>>("moveAnchoredZ")
        .Describe({"rect", "to", "seconds"})
        .Method<&Tweens::Scale>("scale")
        .Describe({"object", "to", "seconds"})
        .Method<&ScaleOn<0>>("scaleX")
        .Describe({"object", "to", "seconds"})
        .Method<&ScaleOn<1>>("scaleY")
        .Describe({"object", "to", "seconds"})
        .Method<&ScaleOn<2>>("scaleZ")
        .Describe({"object", "to", "seconds"})
        .Method<&Tweens::Rotate>("rotate")
        .Describe({"object", "to", "seconds"})
        .Method<&RotateOn<0>>("rotateX")
        .Describe({"object", "to", "seconds"})
        .Method<&RotateOn<1>>("rotateY")
        .Describe({"object", "to", "seconds"})
        .Method<&RotateOn<2>>("rotateZ")
        .Describe({"object", "to", "seconds"})
        .Method<&Tweens::RotateLocal>("rotateLocal")
        .Describe({"object", "to", "seconds"})
        .Method<&Tweens::Fade>("alpha")
        .Describe({"object", "to", "seconds"})
        .Method<&Tweens::FadeGraphics>("alphaGraphics")
        .Describe({"rect", "to", "seconds"})
        .Method<&Tweens::FadeGroup>("alphaCanvas")
        .Describe({"group", "to", "seconds"})
        .Method<&Tweens::Recolor>("color")
        .Describe({"object", "to", "seconds"})
        .Method<&Tweens::RecolorGraphics>("colorGraphics")
        .Describe({"rect", "to", "seconds"})
        .Method<&Tweens::RecolorTexts>("colorText")
        .Describe({"rect", "to", "seconds"})
        .Method<&Between<float>>("value")
        .Describe({"owner", "from", "to", "seconds"})
        .Method<&Between<Vector3>>("value")
        .Describe({"owner", "from", "to", "seconds"})
        .Method<&Between<Color>>("value")
        .Describe({"owner", "from", "to", "seconds"})
        .Method<&DelayedCall>("delayedCall")
        .Describe({"seconds", "callback"})
        .Method<&Tweens::DelayedCall>("delayedCall")
        .Describe({"owner", "seconds", "callback"})
        .Method<Overload<const SceneObject&, bool>(&Tweens::Cancel)>("cancel", {false})
        .Describe({"object", "callOnComplete"})
        .Method<&Tweens::CancelAll>("cancelAll", {false})
        .Describe({"callOnComplete"})
        .Method<Overload<const SceneObject&>(&Tweens::IsTweening)>("isTweening")
        .Describe({"object"})
        .Method<&Tweens::IsRunning>("isTweening")
        .Describe({"id"})
        .Method<&Tweens::AddListener>("addListener")
        .Describe({"eventId", "listener"})
        .Method<&Tweens::RemoveListener>("removeListener")
        .Describe({"eventId", "listener"})
        .Method<&Tweens::Dispatch>("dispatchEvent", {nullptr})
        .Describe({"eventId", "data"})
        .Variable<&Tweens::RunningCount>("tweensRunning");
}

}  // namespace zorb
