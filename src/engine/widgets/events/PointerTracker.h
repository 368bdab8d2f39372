#pragma once

#include "engine/widgets/events/EventHandlers.h"
#include "engine/widgets/events/GraphicRaycaster.h"

namespace zorb {

/// Follows one pointer and turns what it does into events.
class PointerTracker {
public:
    /// Pixels that a pressed pointer must travel before it drags.
    static constexpr float dragThreshold = 10;

    PointerTracker(int id, const Vector2& position);

    int Id() const { return event_->pointerId; }
    bool IsOverWidget() const { return static_cast<bool>(event_->hoveredObject); }

    /// Once a frame, before anything else. `hit` is what lies in front at that position.
    void Move(const Vector2& position, const PointerHit& hit);
    void Press();

    /// A cancelled pointer clicks and drops nothing.
    void Release(bool cancelled = false);
    void Turn(const Vector2& wheel);

    /// The pointer is gone: a finger has lifted.
    void Leave() { Hover({}); }

private:
    void Hover(const PointerHit& hit);
    void Drag();
    void EndPress();

    Ref<PointerEvent> event_ = New<PointerEvent>();
    std::vector<Ref<SceneObject>> entered_;  ///< The hovered object and its ancestors.
    Ref<SceneObject> clickable_;
    Ref<SceneObject> lastPressed_;
    bool pressed_ = false;
};

}  // namespace zorb
