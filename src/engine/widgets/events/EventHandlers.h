#pragma once

#include "engine/widgets/events/PointerEvent.h"

// A component hears of an event by also deriving from its interface. Enter and exit go to the object under
// the pointer and to all its ancestors, the events of selection to the selected object, and the others to the
// nearest object, from the one that was hit upward, that has a handler for them.
namespace zorb {

struct PointerEnterHandler {
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct PointerDownHandler {
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// For the pressed object, wherever the release is; also when another object's drag takes the pointer over.
struct PointerUpHandler {
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// A press and a release on one object. It comes before the end of a drag of that same object.
struct PointerClickHandler {
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// For the object that a drag would go to, as soon as the pointer is pressed.
struct DragPrepareHandler {
    virtual void OnPrepareDrag(PointerEvent& event) = 0;
};

struct BeginDragHandler {
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

/// Decides which object gets a drag, with its beginning and its end.
struct DragHandler {
    virtual void OnDrag(PointerEvent& event) = 0;
};

struct EndDragHandler {
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

struct DropHandler {
    virtual void OnDrop(PointerEvent& event) = 0;
};

struct WheelHandler {
    virtual void OnWheel(PointerEvent& event) = 0;
};

struct SelectHandler {
    virtual void OnSelect(EventData& event) = 0;
};

struct DeselectHandler {
    virtual void OnDeselect(EventData& event) = 0;
};

/// Once a frame.
struct UpdateSelectedHandler {
    virtual void OnUpdateSelected(EventData& event) = 0;
};

}  // namespace zorb
