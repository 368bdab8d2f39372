/*
 * Holds the state of one pointer between frames and derives its events from it. Move updates the
 * hovered objects and any drag, Press fixes who gets the press, the click and the drag, and
 * Release ends them in the order up, click, drop, end of drag. All handlers get the same event
 * object, so its fields are set before each sending and cleared only after the last one that needs
 * them.
 */
#include "engine/widgets/events/PointerTracker.h"

#include "engine/scene/Time.h"
#include "engine/widgets/events/EventSystem.h"

namespace zorb {
namespace {

constexpr float multiClickSeconds = 0.3f;

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*receive)(PointerEvent&), PointerEvent& event) {
    event.Reset();
    if (object) object->ForEach<Handler>([&](Handler& handler) { (handler.*receive)(event); });
}

/// The nearest object, from this one upward, with a running component that handles the event.
template <class Handler>
Ref<SceneObject> FindHandler(const Ref<SceneObject>& start) {
    for (Transform* each = start ? &start->GetTransform() : nullptr; each; each = each->Parent()) {
        // The empty function does nothing with the handlers; only the count that ForEach returns
        // matters.
        if (each->GetSceneObject().ForEach<Handler>([](Handler&) {}) > 0) return &each->GetSceneObject();
    }
    return nullptr;
}

}  // namespace

PointerTracker::PointerTracker(int id, const Vector2& position) {
    event_->pointerId = id;
    event_->position = position;
}

void PointerTracker::Move(const Vector2& position, const PointerHit& hit) {
    // The exchange yields the old position while storing the new one. A new tracker already has
    // its position, so its first delta is zero.
    event_->delta = position - std::exchange(event_->position, position);
    Hover(hit);
    if (pressed_ && event_->draggedObject && event_->delta != Vector2(0)) Drag();
}

void PointerTracker::Press() {
    // A press that is still open is cancelled first, so each down is matched by an up.
    if (pressed_) Release(true);
    PointerEvent& event = *event_;
    pressed_ = true;
    event.delta = {};
    event.pressPosition = event.position;
    event.pressCamera = event.hoverCamera;

    // All receivers are looked up before any handler runs, so a handler that rearranges the
    // objects does not redirect this press. Down and click may go to different ones, such as a
    // child and its parent.
    const Ref<SceneObject> hit = event.hoveredObject, selectable = FindHandler<SelectHandler>(hit);
    const Ref<SceneObject> down = FindHandler<PointerDownHandler>(hit);
    clickable_ = FindHandler<PointerClickHandler>(hit);
    event.pressedObject = down ? down : clickable_;
    event.draggedObject = FindHandler<DragHandler>(hit);

    const bool again =
        event.pressedObject == lastPressed_ && Time::UnscaledNow() - event.clickTime < multiClickSeconds;
    // The time counts from the previous press, not the first: presses on one object at 0, 0.2 and
    // 0.4 seconds count 1, 2 and 3, and one at 0.8 starts again at 1.
    event.clickCount = again ? event.clickCount + 1 : 1;
    event.clickTime = Time::UnscaledNow();
    lastPressed_ = event.pressedObject;

    // With no selectable object under the pointer this clears the selection.
    EventSystem::Select(selectable);
    Send(down, &PointerDownHandler::OnPointerDown, event);
    Send(event.draggedObject, &DragPrepareHandler::OnPrepareDrag, event);
}

void PointerTracker::Release(bool cancelled) {
    if (!std::exchange(pressed_, false)) return;
    PointerEvent& event = *event_;
    Send(event.pressedObject, &PointerUpHandler::OnPointerUp, event);
    // Compares the handlers, not the objects hit: pressing a button's label and releasing over its
    // icon still clicks the button.
    if (!cancelled && clickable_ && clickable_ == FindHandler<PointerClickHandler>(event.hoveredObject)) {
        Send(clickable_, &PointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) {
        if (!cancelled) Send(FindHandler<DropHandler>(event.hoveredObject), &DropHandler::OnDrop, event);
        Send(event.draggedObject, &EndDragHandler::OnEndDrag, event);
    }
    EndPress();
    event.dragging = false;
    event.draggedObject = nullptr;
}

void PointerTracker::Turn(const Vector2& wheel) {
    event_->scrollDelta = wheel;
    if (wheel != Vector2(0))
        Send(FindHandler<WheelHandler>(event_->hoveredObject), &WheelHandler::OnWheel, *event_);
}

void PointerTracker::Hover(const PointerHit& hit) {
    PointerEvent& event = *event_;
    event.hoverCamera = hit.camera;
    if (event.hoveredObject.Identity() == hit.object.Identity()) return;
    event.hoveredObject = hit.object;

    // The list runs from the root down, so what is left is at its end.
    const auto isLeft = [&](const Ref<SceneObject>& object) {
        return !object || !hit.object || !hit.object->GetTransform().IsChildOf(object->GetTransform());
    };
    while (!entered_.empty() && isLeft(entered_.back())) {
        Send(entered_.back(), &PointerExitHandler::OnPointerExit, event);
        entered_.pop_back();
    }

    const size_t kept = entered_.size();
    for (Transform* each = hit.object ? &hit.object->GetTransform() : nullptr; each; each = each->Parent()) {
        if (kept > 0 && entered_[kept - 1] == &each->GetSceneObject()) break;
        // Inserting at the same index while climbing puts each ancestor before its child, which
        // keeps the list running from the root down.
        entered_.emplace(entered_.begin() + kept, &each->GetSceneObject());
    }
    // Runs backward, so the hit object hears of it before its ancestors.
    for (size_t i = entered_.size(); i > kept; --i)
        Send(entered_[i - 1], &PointerEnterHandler::OnPointerEnter, event);
}

void PointerTracker::Drag() {
    PointerEvent& event = *event_;
    if (!event.dragging) {
        // Measured straight from the press, not along the path: from (100, 100) to (106, 108) is
        // exactly 10 and starts the drag.
        if (glm::distance(event.position, event.pressPosition) < dragThreshold) return;
        event.dragging = true;
        Send(event.draggedObject, &BeginDragHandler::OnBeginDrag, event);
        // A drag by another object ends the press early, so no click follows. When both are the
        // same object, the press goes on and can still click. Either way pressed_ stays set, which
        // keeps the drag running.
        if (event.pressedObject != event.draggedObject) {
            Send(event.pressedObject, &PointerUpHandler::OnPointerUp, event);
            EndPress();
        }
    }
    Send(event.draggedObject, &DragHandler::OnDrag, event);
}

void PointerTracker::EndPress() {
    event_->pressedObject = nullptr;
    clickable_ = nullptr;
}

}  // namespace zorb
