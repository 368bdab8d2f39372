/*
 * Gives scripts the event data of the widgets, the widget base class and the raycasters. Event
 * data forms a chain: the pointer event extends the general event data, which extends the usable
 * event, so `Use`, `Reset` and `used` also work on a pointer event. A raycast from a script
 * returns just the objects that were hit, sorted by depth.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/events/PointerEvent.h"

namespace zorb {
namespace {

/// The objects under the point, as this raycaster finds them, the front-most first.
std::vector<Ref<SceneObject>> ObjectsUnder(const Raycaster& raycaster, Vector2 screenPoint) {
    std::vector<PointerHit> hits;
    raycaster.Raycast(screenPoint, hits);
    // The greatest depth comes first, and hits of equal depth keep the raycaster's order: A at 1,
    // B at 3 and C at 3 become B, C, A.
    std::ranges::stable_sort(hits, std::greater{}, &PointerHit::depth);
    std::vector<Ref<SceneObject>> objects;
    // Nothing but the object is passed on. An object that was hit twice appears twice.
    for (const PointerHit& hit : hits) objects.push_back(hit.object);
    return objects;
}

}  // namespace

void PointerEventDataWrap::Register(State& state) {
    using P = PointerEvent;
    // The fields are bound directly, so what a script writes is what later handlers of the same
    // event read.
    state.Class<P, EventData>("PointerEvent")
        .Constructor<>()
        .Constant("mouseId", P::mouseId)
        .Variable<&P::pointerId>("pointerId")
        .Variable<&P::position>("position")
        .Variable<&P::delta>("delta")
        .Variable<&P::pressPosition>("pressPosition")
        .Variable<&P::scrollDelta>("scrollDelta")
        .Variable<&P::clickCount>("clickCount")
        .Variable<&P::clickTime>("clickTime")
        .Variable<&P::dragging>("dragging")
        .Variable<&P::hoveredObject>("hoveredObject")
        .Variable<&P::pressedObject>("pressedObject")
        .Variable<&P::draggedObject>("draggedObject")
        .Variable<&P::hoverCamera>("hoverCamera")
        .Variable<&P::pressCamera>("pressCamera");
}

void UIBehaviourWrap::Register(State& state) {
    // `IsActive` also takes the component's own switch into account: a disabled widget on an
    // active object answers false.
    state.Class<Widget, Component>("Widget")
        .Variable("rectTransform", [](Widget& self) { return Ref<RectTransform>(&self.GetRectTransform()); })
        .Method("IsActive", [](Widget& self) { return self.IsActiveAndEnabled(); });
}

void RaycasterWrap::Register(State& state) {
    state.Class<Raycaster, Widget>("Raycaster")
        .Method<&ObjectsUnder>("Raycast")
        .Describe({"screenPoint"})
        .Variable<&Raycaster::EventCamera>("eventCamera");
}

void EventDataWrap::Register(State& state) {
    state.Class<EventData, UsableEvent>("EventData")
        .Variable<&EventData::SelectedObject, &EventData::SetSelectedObject>("selectedObject");
}

void AbstractEventDataWrap::Register(State& state) {
    state.Class<UsableEvent>("UsableEvent")
        .Method<&UsableEvent::Use>("Use")
        .Method<&UsableEvent::Reset>("Reset")
        .Variable<&UsableEvent::Used>("used");
}

}  // namespace zorb
