#pragma once

#include "engine/base/Delegate.h"
#include "engine/widgets/events/EventHandlers.h"

namespace zorb {

/// Passes the drags of its object on to code that is not a component of it.
class EventTrigger : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Action<PointerEvent&> onBeginDrag;
    Action<PointerEvent&> onDrag;
    Action<PointerEvent&> onEndDrag;

    void OnBeginDrag(PointerEvent& event) override { onBeginDrag.Notify(event); }
    void OnDrag(PointerEvent& event) override { onDrag.Notify(event); }
    void OnEndDrag(PointerEvent& event) override { onEndDrag.Notify(event); }
    void OnDestroyed() override { onBeginDrag = onDrag = onEndDrag = nullptr; }
};

}  // namespace zorb
