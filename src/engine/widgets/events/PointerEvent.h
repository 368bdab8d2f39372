#pragma once

#include "engine/scene/SceneObject.h"

namespace zorb {

class Camera;

/// An event that a handler can mark as dealt with, for the handlers after it to see.
class UsableEvent : public Object {
public:
    bool Used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

/// What the event system hands to every handler.
class EventData : public UsableEvent {
public:
    Ref<SceneObject> SelectedObject() const;
    void SetSelectedObject(const Ref<SceneObject>& object);
};

/// The state of the mouse or of one finger. It is the same object for all events of that pointer.
/// Positions are pixels from the bottom left of the screen.
class PointerEvent : public EventData {
public:
    static constexpr int mouseId = -1;

    int pointerId = mouseId;  ///< Otherwise the finger's.
    Vector2 position;
    Vector2 delta;  ///< Since the last frame.
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;   ///< Of presses in quick succession on one object.
    float clickTime = 0;  ///< Unscaled seconds, at the last press.
    bool dragging = false;

    Ref<SceneObject> hoveredObject;  ///< Of the front-most graphic under the pointer.
    Ref<SceneObject> pressedObject;  ///< The one that gets the release.
    Ref<SceneObject> draggedObject;  ///< The one that gets the drag events.
    Ref<Camera> hoverCamera;         ///< None on an overlay canvas.
    Ref<Camera> pressCamera;
};

}  // namespace zorb
