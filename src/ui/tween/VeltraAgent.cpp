/*
 * Starts tweens for script code, with optional script callbacks for completion and for each
 * update. The functions that move, turn, scale, fade or run a plain value get their tween from
 * Tweens and pass it to Start, which sets the ease if one is given and registers the callbacks.
 * The functions that recolour from a given start colour go through Paint instead, which writes to
 * the graphics itself. No tween is handed back, so a script stops one through its object with
 * cancel.
 */
#include "ui/tween/VeltraAgent.h"

#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/visuals/Graphic.h"

namespace zorb::VeltraAgent {
namespace {

// Chooses the setter that an update callback is registered with, and so the type of the value that
// the script receives.
enum class Report { Number, Vector, Colour };

/// Registers the completion and the update callbacks that are set.
void Listen(const Ref<Tween>& tween, const LuaFunction& func, const LuaFunction& updateFunc, Report report) {
    // The script function is captured by copy, since the caller's reference need not outlive this
    // call while the tween runs on. An unset function registers nothing.
    if (func) tween->SetOnComplete([func] { func.Call(); });
    if (!updateFunc) return;
    switch (report) {
        case Report::Number: tween->SetOnNumber([updateFunc](float value) { updateFunc.Call(value); }); break;
        case Report::Vector:
            tween->SetOnVector([updateFunc](Vector3 value) { updateFunc.Call(value); });
            break;
        case Report::Colour: tween->SetOnColor([updateFunc](Color value) { updateFunc.Call(value); }); break;
    }
}

void Start(const Ref<Tween>& tween, const LuaFunction& func, const LuaFunction& updateFunc, Report report,
           std::optional<int> easeType = std::nullopt) {
    // The number is cast unchecked, so it has to be the value of an Ease enumerator. Without one,
    // the tween keeps the ease it was made with.
    if (easeType) tween->SetEase(static_cast<Ease>(*easeType));
    Listen(tween, func, updateFunc, report);
}

SceneObject& ObjectOf(RectTransform& rect) {
    return rect.GetSceneObject();
}

/// Paints the graphics at every step of a colour tween.
void Paint(const Ref<SceneObject>& owner, std::vector<Ref<Graphic>> graphics, const Color& from,
           const Color& to, float time, const LuaFunction& func, const LuaFunction& updateFunc) {
    // Shows the start colour at once rather than at the tween's first step. It has to come before
    // the list is moved into the callback below, which leaves it unusable here.
    for (const Ref<Graphic>& graphic : graphics) graphic->SetColor(from);
    const Ref<Tween> tween = Tweens::Between(owner, from, to, time);
    tween->SetOnColor([graphics = std::move(graphics), updateFunc](Color value) {
        for (const Ref<Graphic>& graphic : graphics) {
            // A reference that is empty by the time of a step is passed over, and the rest are
            // still painted.
            if (graphic) graphic->SetColor(value);
        }
        // Runs after the graphics have the step's colour, so the script sees them painted. It gets
        // no argument here, unlike the callbacks that Listen registers.
        updateFunc.CallIfSet();
    });
    if (func) tween->SetOnComplete([func] { func.Call(); });
}

}  // namespace

// The points go to Tweens as they are, with no check here of their number. The update callback
// receives a Vector3.
void moveBezierLocal(SceneObject& object, const std::vector<Vector3>& points, float time,
                     const LuaFunction& func, const LuaFunction& updateFunc, int easeType) {
    Start(Tweens::MoveLocalAlong(object, points, time), func, updateFunc, Report::Vector, easeType);
}

void moveLocal(SceneObject& object, const Vector3& to, float time, const LuaFunction& func,
               const LuaFunction& updateFunc, int easeType) {
    Start(Tweens::MoveLocal(object, to, time), func, updateFunc, Report::Vector, easeType);
}

// Axes are numbered 0, 1 and 2 for x, y and z. The single-axis moves report one number, where
// moveLocal reports a vector, and they take no ease from the script.
void moveLocalX(SceneObject& object, float to, float time, const LuaFunction& func,
                const LuaFunction& updateFunc) {
    Start(Tweens::MoveLocalOnAxis(object, 0, to, time), func, updateFunc, Report::Number);
}

void moveLocalY(SceneObject& object, float to, float time, const LuaFunction& func,
                const LuaFunction& updateFunc) {
    Start(Tweens::MoveLocalOnAxis(object, 1, to, time), func, updateFunc, Report::Number);
}

void moveLocalZ(SceneObject& object, float to, float time, const LuaFunction& func,
                const LuaFunction& updateFunc) {
    Start(Tweens::MoveLocalOnAxis(object, 2, to, time), func, updateFunc, Report::Number);
}

// Works on the anchored position, where moveLocal works on the object's local position; the two
// are not interchangeable for a rect whose anchors are away from its parent's pivot.
void moveRectTransformPos(RectTransform& rect, const Vector3& to, float time, const LuaFunction& func,
                          const LuaFunction& updateFunc) {
    Start(Tweens::MoveAnchored(rect, to, time), func, updateFunc, Report::Vector);
}

void moveRectTransformX(RectTransform& rect, float to, float time, const LuaFunction& func,
                        const LuaFunction& updateFunc) {
    Start(Tweens::MoveAnchoredOnAxis(rect, 0, to, time), func, updateFunc, Report::Number);
}

void moveRectTransformY(RectTransform& rect, float to, float time, const LuaFunction& func,
                        const LuaFunction& updateFunc) {
    Start(Tweens::MoveAnchoredOnAxis(rect, 1, to, time), func, updateFunc, Report::Number);
}

void moveX(RectTransform& rect, float to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc) {
    Start(Tweens::MoveAnchoredOnAxis(rect, 0, to, time), func, updateFunc, Report::Colour);
}

void moveY(RectTransform& rect, float to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc) {
    Start(Tweens::MoveAnchoredOnAxis(rect, 1, to, time), func, updateFunc, Report::Colour);
}

void moveZ(RectTransform& rect, float to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc) {
    Start(Tweens::MoveAnchoredOnAxis(rect, 2, to, time), func, updateFunc, Report::Colour);
}

void scale(SceneObject& object, const Vector3& to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc, int easeType, int loop) {
    const Ref<Tween> tween = Tweens::Scale(object, to, time);
    // Here `loop` is a count: 3 asks for three loops, while 0 or less leaves the tween's own
    // setting.
    if (loop > 0) tween->SetLoops(loop);
    Start(tween, func, updateFunc, Report::Vector, easeType);
}

void rotateX(SceneObject& object, float to, float time, const LuaFunction& func,
             const LuaFunction& updateFunc) {
    Start(Tweens::RotateOnAxis(object, 0, to, time), func, updateFunc, Report::Number);
}

void rotateY(SceneObject& object, float to, float time, const LuaFunction& func,
             const LuaFunction& updateFunc, int easeType, int loop) {
    const Ref<Tween> tween = Tweens::RotateOnAxis(object, 1, to, time);
    // Here `loop` is a switch, not a count as in scale: 1 makes the turn go back and forth, and
    // any other number, 2 included, is ignored.
    if (loop == 1) tween->SetPingPong();
    Start(tween, func, updateFunc, Report::Number, easeType);
}

void rotateZ(SceneObject& object, float to, float time, const LuaFunction& func,
             const LuaFunction& updateFunc) {
    Start(Tweens::RotateOnAxis(object, 2, to, time), func, updateFunc, Report::Number);
}

// Takes all three angles at once and reports a vector; the overload for a rect takes one angle and
// turns about z.
void rotate(SceneObject& object, const Vector3& to, float time, const LuaFunction& func,
            const LuaFunction& updateFunc) {
    Start(Tweens::Rotate(object, to, time), func, updateFunc, Report::Vector);
}

void rotate(RectTransform& rect, float to, float time, const LuaFunction& func,
            const LuaFunction& updateFunc) {
    Start(Tweens::RotateOnAxis(ObjectOf(rect), 2, to, time), func, updateFunc, Report::Colour);
}

void rotateLocal(SceneObject& object, const Vector3& to, float time, const LuaFunction& func,
                 const LuaFunction& updateFunc) {
    Start(Tweens::RotateLocal(object, to, time), func, updateFunc, Report::Colour);
}

// Only runs a number from one end to the other, with the object as the tween's owner. Nothing is
// written to the object here, so the script has to apply the value in its update callback.
void value(SceneObject& object, float from, float to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc, int easeType) {
    Start(Tweens::Between(&object, from, to, time), func, updateFunc, Report::Number, easeType);
}

void value(SceneObject& object, const Vector3& from, const Vector3& to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc, int easeType) {
    Start(Tweens::Between(&object, from, to, time), func, updateFunc, Report::Vector, easeType);
}

// Unlike the other two overloads, this one takes no ease. Unlike color, it paints nothing and
// passes the colour to the update callback.
void value(SceneObject& object, const Color& from, const Color& to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc) {
    Start(Tweens::Between(&object, from, to, time), func, updateFunc, Report::Colour);
}

void alpha(SceneObject& object, float to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc) {
    Start(Tweens::Fade(object, to, time), func, updateFunc, Report::Number);
}

void alpha(RectTransform& rect, float to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc) {
    Start(Tweens::FadeGraphics(rect, to, time), func, updateFunc, Report::Colour);
}

void alphaCanvas(CanvasGroup& group, float to, float time, const LuaFunction& func,
                 const LuaFunction& updateFunc) {
    Start(Tweens::FadeGroup(group, to, time), func, updateFunc, Report::Colour);
}

// Takes only the target colour; no start colour is set here, as color and colorAll do.
void colorText(RectTransform& rect, const Color& to, float time, const LuaFunction& func,
               const LuaFunction& updateFunc) {
    Start(Tweens::RecolorTexts(rect, to, time), func, updateFunc, Report::Colour);
}

void color(SceneObject& object, const Color& from, const Color& to, float time, const LuaFunction& func,
           const LuaFunction& updateFunc) {
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    // Thrown before any tween exists, so on this path neither callback is ever called.
    if (!graphic)
        throw Error(ErrorKind::NullReference, "VeltraAgent.color: {} has no graphic", object.Name());
    Paint(&object, {graphic}, from, to, time, func, updateFunc);
}

void colorAll(SceneObject& object, const Color& from, const Color& to, float time, const LuaFunction& func,
              const LuaFunction& updateFunc) {
    std::vector<Ref<Graphic>> graphics = object.GetComponentsInChildren<Graphic>(false);
    // The choice is made once, at the start: a graphic that is enabled while the tween runs is not
    // painted. If none is left, the tween still runs and its callbacks are still called.
    std::erase_if(graphics, [](const Ref<Graphic>& graphic) { return !graphic->IsActiveAndEnabled(); });
    Paint(&object, std::move(graphics), from, to, time, func, updateFunc);
}

// Takes no callbacks, so a script gets no word of its progress.
void colorLoop(RectTransform& rect, const Color& to, float time) {
    Tweens::RecolorGraphics(rect, to, time)->SetPingPong();
}

void cancel(SceneObject& object) {
    Tweens::Cancel(object, false);
}

// This delay has no owning object, so cancel, which works by object, cannot name it; the overload
// below passes its object as the owner.
void delayedCall(float delay, const LuaFunction& func) {
    Tweens::DelayedCall(nullptr, delay, [func] { func.CallIfSet(nullptr); });
}

void delayedCall(SceneObject& object, float delay, const LuaFunction& func) {
    // The script function is called with one null argument, where a tween's completion callback
    // gets none. An unset function lets the delay run out without a call.
    Tweens::DelayedCall(&object, delay, [func] { func.CallIfSet(nullptr); });
}

}  // namespace zorb::VeltraAgent
