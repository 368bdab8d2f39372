/*
 * Builds tweens for poses, colours and plain callbacks, and steps them once a frame from one
 * shared list. Each maker packs a way to read and write its value into a property and hands it to
 * Start, which lists the tween; the runner's pass advances the list and then clears out what has
 * ended. A separate table of listeners by event id serves Dispatch.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/tween/BezierPath.h"
#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/text/Text.h"

namespace zorb {
namespace {

struct Runner {
    std::vector<Ref<Tween>> tweens;
    std::map<int, Action<Ref<TweenEvent>>> listeners;

    Runner() {
        Engine::Schedule(FramePhase::Tweens, [this] { Step(); });
    }

    // Goes by index up to a count taken beforehand, since a callback may add tweens and so move
    // the vector's storage. Finished ones are removed only after the loop, which keeps the indexes
    // valid meanwhile.
    void Step() {
        // Those that a callback starts wait for the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Step();
        std::erase_if(tweens, [](const Ref<Tween>& tween) {
            // An owner destroyed after its tween's step leaves a tween that no longer runs but
            // still holds its callbacks; this lets go of them.
            if (!tween->IsRunning()) tween->Cancel();
            return !tween->IsRunning();
        });
    }

    // Removes nothing from the list, so a callback may come here in the middle of a step. Tweens
    // that a completion callback starts meanwhile lie beyond the count and are left alone.
    void CancelIf(bool callOnComplete, auto matches) {
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            if (matches(*tweens[i])) tweens[i]->Cancel(callOnComplete);
        }
    }
};

PerRun<Runner> runner;

/// A vector of an object's pose. It goes by the object, whose transform may be replaced.
struct PoseField {
    Vector3 (*get)(Transform&);
    void (*set)(Transform&, const Vector3&);
};

// The member functions come in as template arguments, so the lambdas capture nothing and can be
// stored as plain function pointers. The cast is unchecked: the object's transform must really be
// an Owner.
template <class Owner, auto get, auto set>
constexpr PoseField poseField{
    [](Transform& transform) -> Vector3 { return (static_cast<Owner&>(transform).*get)(); },
    [](Transform& transform, const Vector3& value) { (static_cast<Owner&>(transform).*set)(value); }};

constexpr PoseField position = poseField<Transform, &Transform::Position, &Transform::SetPosition>;
constexpr PoseField localPosition =
    poseField<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition>;
constexpr PoseField scale = poseField<Transform, &Transform::LocalScale, &Transform::SetLocalScale>;
constexpr PoseField angles = poseField<Transform, &Transform::EulerAngles, &Transform::SetEulerAngles>;
constexpr PoseField localAngles =
    poseField<Transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>;
constexpr PoseField anchored =
    poseField<RectTransform, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D>;

// Both lambdas hold references. The field must be one of the constants above, which last as long
// as the program; the object must also be the tween's owner, since a step checks that the owner
// still exists before it uses the property.
Tween::Property Whole(SceneObject& object, const PoseField& field) {
    return {
        [&object, &field] { return field.get(object.GetTransform()); },
        [&object, &field](const TweenValue& value) { field.set(object.GetTransform(), value.AsVector()); }};
}

Tween::Property OneAxis(SceneObject& object, const PoseField& field, int axis) {
    if (axis < 0 || axis > 2) throw Error(ErrorKind::Argument, "an axis is 0, 1 or 2, not {}", axis);
    return {[&object, &field, axis] { return field.get(object.GetTransform())[axis]; },
            [&object, &field, axis](const TweenValue& value) {
                // The whole vector is read afresh at each write, so tweens on x and on y can run
                // together without undoing each other.
                Vector3 whole = field.get(object.GetTransform());
                whole[axis] = value.AsNumber();
                field.set(object.GetTransform(), whole);
            }};
}

/// The things whose colour one tween changes. The first gives the start value.
struct Paints {
    std::vector<Ref<Graphic>> graphics;
    std::vector<Ref<Material>> materials;

    Color First() const {
        if (!graphics.empty() && graphics.front()) return graphics.front()->GetColor();
        return !materials.empty() && materials.front() ? materials.front()->MainColor() : Color::white;
    }

    void Change(auto change) const {
        for (const auto& graphic : graphics) {
            if (graphic) graphic->SetColor(change(graphic->GetColor()));
        }
        for (const auto& material : materials) {
            if (material) material->SetMainColor(change(material->MainColor()));
        }
    }
};

// The list is made once, along with the tween, so graphics and materials added later are not
// touched. Graphics come from the object itself, materials also from renderers below it.
Paints PaintsOf(SceneObject& object) {
    Paints paints{object.GetComponents<Graphic>()};
    for (const auto& renderer : object.GetComponentsInChildren<Renderer>(true)) {
        std::ranges::copy(renderer->GetMaterials(), std::back_inserter(paints.materials));
    }
    return paints;
}

template <class T>
Paints PaintsBelow(RectTransform& rect) {
    const auto graphics = rect.GetSceneObject().GetComponentsInChildren<T>(true);
    return {{graphics.begin(), graphics.end()}};
}

// Each thing keeps its own red, green and blue, but all share one alpha that starts from the
// first. Two graphics at alpha 1 and 0.5 that fade to 0 are both at 0.5 halfway through a linear
// tween.
Tween::Property AlphaOf(const Paints& paints) {
    return {[paints] { return paints.First().a; },
            [paints](const TweenValue& value) {
                paints.Change([&](const Color& old) { return old.WithAlpha(value.AsNumber()); });
            }};
}

Tween::Property ColorOf(const Paints& paints) {
    return {
        [paints] { return paints.First(); },
        [paints](const TweenValue& value) { paints.Change([&](const Color&) { return value.AsColor(); }); }};
}

}  // namespace

void Tweens::Initialize() {
    *runner;
}

Ref<Tween> Tweens::Start(const Ref<SceneObject>& owner, Tween::Property property, const TweenValue& to,
                         float seconds) {
    return runner->tweens.emplace_back(New<Tween>(owner, std::move(property), to, seconds));
}

Ref<Tween> Tweens::Between(const Ref<SceneObject>& owner, const TweenValue& from, const TweenValue& to,
                           float seconds) {
    return Start(owner, {}, to, seconds)->SetFrom(from);
}

// The duration serves as the wait, and nothing is written. If the owner is destroyed before it is
// over, the callback never runs.
Ref<Tween> Tweens::DelayedCall(const Ref<SceneObject>& owner, float seconds, const Action<>& callback) {
    return Start(owner, {}, {}, seconds)->SetOnComplete(callback);
}

Ref<Tween> Tweens::Move(SceneObject& object, const Vector3& to, float seconds) {
    return Start(&object, Whole(object, position), to, seconds);
}

Ref<Tween> Tweens::MoveOnAxis(SceneObject& object, int axis, float to, float seconds) {
    return Start(&object, OneAxis(object, position, axis), to, seconds);
}

Ref<Tween> Tweens::MoveLocal(SceneObject& object, const Vector3& to, float seconds) {
    return Start(&object, Whole(object, localPosition), to, seconds);
}

Ref<Tween> Tweens::MoveLocalOnAxis(SceneObject& object, int axis, float to, float seconds) {
    return Start(&object, OneAxis(object, localPosition, axis), to, seconds);
}

Ref<Tween> Tweens::MoveLocalAlong(SceneObject& object, const std::vector<Vector3>& points, float seconds) {
    Tween::Property property = Whole(object, localPosition);
    // BezierPath throws for an empty list, so points.back() below has a point to return. The path
    // replaces the line from the start value, so the object leaves its current position for the
    // path at the first step.
    property.path = [path = BezierPath(points)](float progress) { return path.PointAt(progress); };
    return Start(&object, std::move(property), points.back(), seconds);
}

Ref<Tween> Tweens::MoveAnchored(RectTransform& rect, const Vector3& to, float seconds) {
    return Start(&rect.GetSceneObject(), Whole(rect.GetSceneObject(), anchored), to, seconds);
}

Ref<Tween> Tweens::MoveAnchoredOnAxis(RectTransform& rect, int axis, float to, float seconds) {
    return Start(&rect.GetSceneObject(), OneAxis(rect.GetSceneObject(), anchored, axis), to, seconds);
}

Ref<Tween> Tweens::Scale(SceneObject& object, const Vector3& to, float seconds) {
    return Start(&object, Whole(object, scale), to, seconds);
}

Ref<Tween> Tweens::ScaleOnAxis(SceneObject& object, int axis, float to, float seconds) {
    return Start(&object, OneAxis(object, scale, axis), to, seconds);
}

// Each angle moves as a plain number: from a reading of 350 to a target of 10 it turns back
// through 340 degrees, not on through 20.
Ref<Tween> Tweens::Rotate(SceneObject& object, const Vector3& to, float seconds) {
    return Start(&object, Whole(object, angles), to, seconds);
}

Ref<Tween> Tweens::RotateOnAxis(SceneObject& object, int axis, float to, float seconds) {
    Tween::Property property = OneAxis(object, angles, axis);
    // Past a quarter turn about x, the angles read back differently; so the other two are read only once.
    if (axis == 0) {
        // The start is read at the first write, not when the tween is made, so turns during the
        // delay count. It lives in the lambda and is reused by later steps and loops.
        property.write = [&object, start = std::optional<Vector3>()](const TweenValue& value) mutable {
            if (!start) start = object.GetTransform().EulerAngles();
            object.GetTransform().SetEulerAngles({value.AsNumber(), start->y, start->z});
        };
    }
    return Start(&object, std::move(property), to, seconds);
}

Ref<Tween> Tweens::RotateLocal(SceneObject& object, const Vector3& to, float seconds) {
    return Start(&object, Whole(object, localAngles), to, seconds);
}

Ref<Tween> Tweens::Fade(SceneObject& object, float to, float seconds) {
    return Start(&object, AlphaOf(PaintsOf(object)), to, seconds);
}

Ref<Tween> Tweens::Recolor(SceneObject& object, const Color& to, float seconds) {
    return Start(&object, ColorOf(PaintsOf(object)), to, seconds);
}

Ref<Tween> Tweens::FadeGraphics(RectTransform& rect, float to, float seconds) {
    return Start(&rect.GetSceneObject(), AlphaOf(PaintsBelow<Graphic>(rect)), to, seconds);
}

Ref<Tween> Tweens::RecolorGraphics(RectTransform& rect, const Color& to, float seconds) {
    return Start(&rect.GetSceneObject(), ColorOf(PaintsBelow<Graphic>(rect)), to, seconds);
}

Ref<Tween> Tweens::RecolorTexts(RectTransform& rect, const Color& to, float seconds) {
    return Start(&rect.GetSceneObject(), ColorOf(PaintsBelow<Text>(rect)), to, seconds);
}

Ref<Tween> Tweens::FadeGroup(CanvasGroup& group, float to, float seconds) {
    // The tween watches only the object, while the group may be destroyed on its own; hence the
    // tests before each use.
    const Ref<CanvasGroup> held = &group;
    const auto write = [held](const TweenValue& value) {
        if (held) held->SetAlpha(value.AsNumber());
    };
    return Start(&group.GetSceneObject(), {[held] { return held ? held->Alpha() : 1; }, write}, to, seconds);
}

// A finished tween can stay listed until a pass clears it out, so finding the id alone is not
// enough.
bool Tweens::IsRunning(int id) {
    return std::ranges::any_of(runner->tweens,
                               [&](const auto& tween) { return tween->Id() == id && tween->IsRunning(); });
}

bool Tweens::IsTweening(const SceneObject& object) {
    return std::ranges::any_of(
        runner->tweens, [&](const auto& tween) { return tween->BelongsTo(object) && tween->IsRunning(); });
}

int Tweens::RunningCount() {
    return static_cast<int>(std::ranges::count_if(runner->tweens, &Tween::IsRunning));
}

void Tweens::Cancel(const SceneObject& object, bool callOnComplete) {
    runner->CancelIf(callOnComplete, [&](const Tween& tween) { return tween.BelongsTo(object); });
}

void Tweens::CancelAll(bool callOnComplete) {
    runner->CancelIf(callOnComplete, [](const Tween&) { return true; });
}

void Tweens::AddListener(int eventId, const Action<Ref<TweenEvent>>& listener) {
    runner->listeners[eventId] += listener;
}

void Tweens::RemoveListener(int eventId, const Action<Ref<TweenEvent>>& listener) {
    runner->listeners[eventId] -= listener;
}

void Tweens::Dispatch(int eventId, const Ref<Object>& data) {
    // The index operator would add an entry for an event that nobody listens to, so this uses
    // find. Entries are never erased and a map does not move them, so the one found stays put even
    // when a listener registers for another event.
    const auto found = runner->listeners.find(eventId);
    if (found == runner->listeners.end()) return;
    const auto event = New<TweenEvent>();
    event->id = eventId;
    event->data = data;
    found->second.Notify(event);
}

}  // namespace zorb
