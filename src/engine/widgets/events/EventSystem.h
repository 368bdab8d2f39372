#pragma once

#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/events/PointerEvent.h"

/// Turns the mouse and the fingers into the events of EventHandlers.h, early in each frame, and keeps track
/// of the selected object. It starts with the first raycaster; a scene needs nothing else for it.
namespace zorb::EventSystem {

/// Everything under the point, the front-most first.
std::vector<PointerHit> RaycastAll(const Vector2& screenPoint);

/// Whether the mouse, or the finger with that id, is over a widget that takes pointers.
bool IsPointerOverWidget(int pointerId = PointerEvent::mouseId);

Ref<SceneObject> Selected();

/// None selects nothing. Ignored while the handlers of another change of selection run.
void Select(const Ref<SceneObject>& object);

// For raycasters, while they run.
void Add(Raycaster& raycaster);
void Remove(Raycaster& raycaster);

}  // namespace zorb::EventSystem
