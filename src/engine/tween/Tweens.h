#pragma once

#include "engine/tween/Tween.h"

namespace zorb {

class CanvasGroup;
class RectTransform;

/// What a listener of `Tweens::Dispatch` gets.
class TweenEvent final : public Object {
public:
    int id = 0;
    Ref<Object> data;
};

/// Starts tweens, and steps them once a frame, oldest first. Times are seconds of game time.
/// Each tween belongs to the object that it changes. An axis is 0, 1 or 2 for x, y or z; angles are degrees,
/// and are not taken the short way round.
class Tweens {
public:
    /// Joins the frame now rather than with the first tween.
    static void Initialize();

    /// A tween of anything. `owner` may be none.
    static Ref<Tween> Start(const Ref<SceneObject>& owner, Tween::Property property, const TweenValue& to,
                            float seconds);

    /// Changes nothing but calls back.
    static Ref<Tween> Between(const Ref<SceneObject>& owner, const TweenValue& from, const TweenValue& to,
                              float seconds);
    static Ref<Tween> DelayedCall(const Ref<SceneObject>& owner, float seconds, const Action<>& callback);

    static Ref<Tween> Move(SceneObject& object, const Vector3& to, float seconds);
    static Ref<Tween> MoveOnAxis(SceneObject& object, int axis, float to, float seconds);
    static Ref<Tween> MoveLocal(SceneObject& object, const Vector3& to, float seconds);
    static Ref<Tween> MoveLocalOnAxis(SceneObject& object, int axis, float to, float seconds);

    /// Along cubic Bézier curves at an even pace. Each has four points: start, two controls, end.
    static Ref<Tween> MoveLocalAlong(SceneObject& object, const std::vector<Vector3>& points, float seconds);
    static Ref<Tween> MoveAnchored(RectTransform& rect, const Vector3& to, float seconds);
    static Ref<Tween> MoveAnchoredOnAxis(RectTransform& rect, int axis, float to, float seconds);

    static Ref<Tween> Scale(SceneObject& object, const Vector3& to, float seconds);
    static Ref<Tween> ScaleOnAxis(SceneObject& object, int axis, float to, float seconds);

    static Ref<Tween> Rotate(SceneObject& object, const Vector3& to, float seconds);
    static Ref<Tween> RotateOnAxis(SceneObject& object, int axis, float to, float seconds);
    static Ref<Tween> RotateLocal(SceneObject& object, const Vector3& to, float seconds);

    // The main colour of the materials of the renderers on and below the object, and the colour of its own
    // graphic.
    static Ref<Tween> Fade(SceneObject& object, float to, float seconds);
    static Ref<Tween> Recolor(SceneObject& object, const Color& to, float seconds);

    // The graphics, or only the texts, on and below the rectangle.
    static Ref<Tween> FadeGraphics(RectTransform& rect, float to, float seconds);
    static Ref<Tween> RecolorGraphics(RectTransform& rect, const Color& to, float seconds);
    static Ref<Tween> RecolorTexts(RectTransform& rect, const Color& to, float seconds);
    static Ref<Tween> FadeGroup(CanvasGroup& group, float to, float seconds);

    static bool IsRunning(int id);
    static bool IsTweening(const SceneObject& object);
    static int RunningCount();

    /// Tweens that a completion callback starts meanwhile are left running.
    static void Cancel(const SceneObject& object, bool callOnComplete = false);
    static void CancelAll(bool callOnComplete = false);

    // Numbered events, by which the callbacks of tweens can signal to code that does not know them.
    static void AddListener(int eventId, const Action<Ref<TweenEvent>>& listener);
    static void RemoveListener(int eventId, const Action<Ref<TweenEvent>>& listener);
    static void Dispatch(int eventId, const Ref<Object>& data = nullptr);
};

}  // namespace zorb
