/*
 * Runs one timed clip of a cutscene track. `Validate` links the clip to its director and track,
 * `Initialize` binds the animation data to its target, and the play then drives the enter, update,
 * exit and reverse calls. Each of those first checks `isValid`, then handles the animation data
 * where it has a part, and last calls the matching `On...` hook for the derived clip.
 */
#include "story/ActionClip.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/scene/SceneObject.h"
#include "story/CutsceneTrack.h"
#include "story/game/CategoryAttribute.h"

namespace zorb::StoryEditor {

void ActionClip::Describe(Type<ActionClip>& type) {
    // The start time is exposed under two names with the same accessors; the second is marked
    // unsaved, so the value is stored once. Both names go through the setter and its checks.
    type.Property("_startTime", &ActionClip::startTime, &ActionClip::setStartTime)
        .Field("_animationData", &ActionClip::_animationData)
        .Property("startTime", &ActionClip::startTime, &ActionClip::setStartTime)
        .Unsaved()
        .Property("length", &ActionClip::length, &ActionClip::setLength)
        .Unsaved()
        .Property("endTime", &ActionClip::endTime)
        .Property("blendIn", &ActionClip::blendIn, &ActionClip::setBlendIn)
        .Unsaved()
        .Property("blendOut", &ActionClip::blendOut, &ActionClip::setBlendOut)
        .Unsaved()
        .Property("isActive", &ActionClip::isActive)
        .Property("isValid", &ActionClip::isValid)
        .Property("clipName", &ActionClip::clipName)
        .Property("clipNewName", &ActionClip::clipNewName, &ActionClip::setClipNewName)
        .Unsaved()
        .Property("Msg", &ActionClip::Msg, &ActionClip::setMsg)
        .Unsaved()
        .Property("info", &ActionClip::info)
        .Property("color", &ActionClip::getColor)
        .Property("actor", &ActionClip::actor);
}

void ActionClip::setStartTime(float time) {
    // Must come before the clamp: `std::max(0.0f, NaN)` gives 0, which would hide the bad value,
    // and positive infinity would be kept. A finite -2 becomes 0.
    if (!std::isfinite(time))
        throw Error(ErrorKind::Argument, "a clip's start time must be finite, not {}", time);
    _startTime = std::max(0.0f, time);
}

IDirector* ActionClip::root() const {
    return root_.Get();
}

IDirectable* ActionClip::parent() const {
    return track();
}

CutsceneTrack* ActionClip::track() const {
    // The validated link wins; the lookup below lets a clip find its track before `Validate` has
    // run. The result is null when there is no parent object or it has no track.
    if (CutsceneTrack* linked = parent_.Get()) return linked;
    // Not validated yet: the track is the one on the parent object.
    const Transform* above = GetTransform().Parent();
    return above ? above->GetSceneObject().GetComponent<CutsceneTrack>().Get() : nullptr;
}

Ref<SceneObject> ActionClip::actor() const {
    const CutsceneTrack* owner = track();
    return owner ? owner->actor() : nullptr;
}

bool ActionClip::isActive() const {
    const CutsceneTrack* owner = track();
    return owner && owner->isActive() && isValid();
}

void ActionClip::Validate(IDirector& root, IDirectable* parent) {
    auto* owner = dynamic_cast<CutsceneTrack*>(parent);
    // A parent that is not a `CutsceneTrack` leaves the link empty, and `track()` then falls back
    // to the parent object.
    parent_ = owner ? DirectableLink<CutsceneTrack>(*owner, *owner) : DirectableLink<CutsceneTrack>();
    // The director must also be a `Component`, or this reference cast throws `std::bad_cast`. Both
    // links are set before the hook, which may therefore use `root()` and `track()`.
    root_ = DirectableLink<IDirector>(dynamic_cast<Component&>(root), root);
    OnAfterValidate();
}

bool ActionClip::Initialize() {
    if (!_animationData.IsEmpty()) {
        Object* target = animatedParametersTarget();
        // Animation data without a target makes the clip fail, and `OnInitialize` is not run. A
        // clip with no animation data needs no target.
        if (!target) return false;
        _animationData.Initialize(*target, actor().Get());
    }
    return OnInitialize();
}

// A clip whose actor or target has gone during the play stands still, instead of failing every frame.

void ActionClip::Enter() {
    if (!isValid()) return;
    // Taken before the hook can change anything; `Reverse` restores it. `ReverseEnter` takes no
    // new one, so this one stays in place.
    _animationData.SetSnapshot();
    OnEnter();
}

void ActionClip::Update(float time, float previousTime) {
    if (!isValid()) return;
    _animationData.Evaluate(time);
    OnUpdate(time, previousTime);
}

void ActionClip::Exit() {
    if (isValid()) OnExit();
}

void ActionClip::ReverseEnter() {
    if (isValid()) OnReverseEnter();
}

void ActionClip::Reverse() {
    if (!isValid()) return;
    _animationData.RestoreSnapshot();
    OnReverse();
}

std::string ActionClip::info() {
    return clipName() + "\n" + Msg();
}

std::string ActionClip::clipName() const {
    // A category declared on the clip's type takes precedence over the scene object's name.
    if (const auto category = CategoryAttribute::Of(GetType())) return category->category;
    return GetSceneObject().Name();
}

float ActionClip::GetClipWeight(float time) const {
    const float in = blendIn(), out = blendOut(), span = length();
    if (time < 0 || time > span) return 0;
    float weight = 1;
    if (in > 0 && time < in) weight = time / in;
    // Where the two blends overlap, the smaller weight wins. Testing for a blend above 0 also
    // avoids a division by zero.
    if (out > 0 && time > span - out) weight = std::min(weight, (span - time) / out);
    return Clamp01(weight);
}

bool ActionClip::IsReSampleFrame() const {
    const IDirector* director = root();
    return director && director->isReSampleFrame();
}

}  // namespace zorb::StoryEditor
