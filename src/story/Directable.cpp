/*
 * Turns the movement of a timeline's clock into calls on its elements, and moves points between a
 * clip's space and the world. A TimeInPointer and a TimeOutPointer stand for the two ends of one
 * element: going forward they give Enter and Exit, going back ReverseEnter and Reverse. Each keeps
 * its own `triggered` flag, so a crossing is reported once until it is undone. The times passed in
 * are the timeline's; the element gets them less its start.
 */
#include "story/Directable.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/scene/SceneObject.h"

namespace zorb::StoryEditor {

float RequireFinite(float value, std::string_view what) {
    if (!std::isfinite(value)) throw Error(ErrorKind::Argument, "{} must be finite, not {}", what, value);
    return value;
}

Transform* IDirectable::GetSpaceTransform(TransformSpace space) const {
    switch (space) {
        case TransformSpace::WorldSpace: return nullptr;
        case TransformSpace::CutsceneSpace: return root() ? &root()->context().GetTransform() : nullptr;
        case TransformSpace::ActorSpace: {
            const Ref<SceneObject> object = actor();
            return object ? &object->GetTransform() : nullptr;
        }
        case TransformSpace::ParentSpace: {
            const Ref<SceneObject> object = actor();
            return object ? object->GetTransform().Parent() : nullptr;
        }
    }
    return nullptr;
}

Vector3 IDirectable::TransformPoint(const Vector3& point, TransformSpace space) const {
    const Transform* transform = GetSpaceTransform(space);
    return transform ? transform->TransformPoint(point) : point;
}

Vector3 IDirectable::InverseTransformPoint(const Vector3& point, TransformSpace space) const {
    const Transform* transform = GetSpaceTransform(space);
    return transform ? transform->InverseTransformPoint(point) : point;
}

Vector3 IDirectable::ActorPositionInSpace(TransformSpace space) const {
    const Ref<SceneObject> object = actor();
    return object ? InverseTransformPoint(object->GetTransform().Position(), space) : Vector3();
}

TimeInPointer::TimeInPointer(IDirectable& target, const IDirector& director, Ref<Object> holder)
    : lastTargetStartTime(target.startTime()),
      target(&target),
      director_(&director),
      holder_(std::move(holder)) {}

float TimeInPointer::time() const {
    return Alive() ? target->startTime() : 0;
}

void TimeInPointer::TriggerForward(float currentTime, float) {
    if (triggered || !Alive() || currentTime < target->startTime()) return;
    triggered = true;
    target->Enter();
    target->Update(0, 0);
}

void TimeInPointer::Update(float currentTime, float previousTime) {
    if (!Alive()) return;
    const float start = target->startTime(), end = target->endTime();
    // At or past the end nothing is sent from here, since TimeOutPointer::TriggerForward makes the
    // closing Update with the full span.
    if (currentTime < start || currentTime <= 0 || currentTime >= end || currentTime >= director_->length())
        return;
    const float span = end - start;
    // A clip that the author moves during the play keeps its local time instead of jumping.
    const float previous = previousTime - start + (start - lastTargetStartTime);
    // If the start moves from 2 to 3 and the previous time is 5, `previous` is 5 - 3 + 1 = 3,
    // still measured from the old start.
    target->Update(Clamp(currentTime - start, 0, span), Clamp(previous, 0, span));
    lastTargetStartTime = start;
}

void TimeInPointer::TriggerBackward(float currentTime, float previousTime) {
    if (!Alive()) return;
    const float start = target->startTime();
    // The test against 0 matters for an element that starts at 0: back at time 0, `currentTime <
    // start` is false, yet it must be reversed.
    if (!((currentTime <= 0 || currentTime < start) && triggered)) return;
    triggered = false;
    target->Update(0, std::min(target->endTime() - start, previousTime - start));
    target->Reverse();
}

TimeOutPointer::TimeOutPointer(IDirectable& target, const IDirector& director, Ref<Object> holder)
    : target(&target), director_(&director), holder_(std::move(holder)) {}

float TimeOutPointer::time() const {
    return Alive() ? target->endTime() : 0;
}

void TimeOutPointer::TriggerForward(float currentTime, float previousTime) {
    if (triggered || !Alive()) return;
    const float end = target->endTime(), length = director_->length();
    // Reaching the timeline's length also ends an element that runs past it. With a length of 10,
    // a clip from 8 to 12 is left at 10 and gets a local time of 4, its full span.
    if (currentTime < end && currentTime != length) return;
    const float start = target->startTime();
    // An element that starts at or after the length is not left merely because the timeline ended.
    if (currentTime < end && start >= length) return;
    triggered = true;
    target->Update(end - start, std::max(0.0f, previousTime - start));
    target->Exit();
}

void TimeOutPointer::TriggerBackward(float currentTime, float) {
    if (!Alive() || !triggered) return;
    const float start = target->startTime(), end = target->endTime(), length = director_->length();
    // While time stands at the length, an element that was cut off there stays left; the clip from
    // 8 to 12 is entered again once time drops below 10.
    if (!((currentTime <= 0 || currentTime < end) && currentTime != length)) return;
    triggered = false;
    target->ReverseEnter();
    target->Update(end - start, end - start);
}

}  // namespace zorb::StoryEditor
