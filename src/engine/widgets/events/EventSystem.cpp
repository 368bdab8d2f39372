/*
 * Once a frame, updates the selected object and then the pointers, each with its own tracker. A
 * pointer's position is raycast first, the front hit goes to the tracker's Move, and presses,
 * releases and the wheel follow, so they act on what is under the pointer now. The public
 * functions work on the same shared state, which handlers can therefore reach while an update is
 * running.
 */
#include "engine/widgets/events/EventSystem.h"

#include <list>

#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/device/Input.h"
#include "engine/device/PointerArbiter.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/events/PointerTracker.h"

namespace zorb {
namespace {

static_assert(PointerEvent::mouseId == PointerArbiter::mouse);

bool IsOfMouse(const InputEvent& event) {
    // Relies on the order of the enum: the kinds of the mouse come first and end with Wheel.
    return event.kind <= InputEvent::Kind::Wheel;
}

struct System {
    std::vector<Raycaster*> raycasters;
    // A list, so that the references that Move returns stay valid when other pointers come and go.
    std::list<PointerTracker> pointers;
    std::vector<PointerHit> hits;
    Ref<SceneObject> selected;
    Ref<EventData> selectionEvent = New<EventData>();
    bool selecting = false;

    System() {
        Engine::Schedule(FramePhase::PointerEvents, [this] { Update(); });
    }

    void Update() {
        SendToSelected(&UpdateSelectedHandler::OnUpdateSelected);
        // A finger also works the mouse, which must not make two pointers of it.
        bool touched = false;
        for (const Touch& touch : Input::Touches()) {
            if (touch.fromMouse) continue;
            // The first real finger of the frame cancels the mouse pointer, so a press it had
            // begun ends without a click.
            if (!std::exchange(touched, true)) Drop(PointerEvent::mouseId, true);
            UpdateFinger(touch);
        }
        // Without a tracker, the mouse gets one only when it causes an event, so after a touch it
        // does not come back by itself.
        if (!touched && (Find(PointerEvent::mouseId) || std::ranges::any_of(Input::Events(), IsOfMouse)))
            UpdateMouse();
    }

    // A pointer that the immediate-mode GUI takes is over nothing here, and presses nothing.
    void UpdateFinger(const Touch& touch) {
        const bool ours = !PointerArbiter::GuiTakes(touch.fingerId);
        PointerTracker& finger = Move(touch.fingerId, touch.position, ours);
        if (touch.phase == TouchPhase::Began && ours) finger.Press();
        // A lifted finger is released and can click before its tracker goes; a cancelled one
        // leaves without a click.
        if (touch.IsOver()) Drop(touch.fingerId, touch.phase == TouchPhase::Canceled);
    }

    void UpdateMouse() {
        const bool ours = !PointerArbiter::GuiTakes(PointerArbiter::mouse);
        PointerTracker& mouse = Move(PointerEvent::mouseId, Input::MousePosition(), ours);
        if (Input::GetMouseButtonDown(0) && ours) mouse.Press();
        // Does not depend on `ours`: a press that began on a widget must end even if the GUI has
        // since taken the pointer. With no press under way it does nothing.
        if (!Input::GetMouseButton(0)) mouse.Release();
        mouse.Turn(ours ? Input::MouseScrollDelta() : Vector2());
    }

    PointerTracker* Find(int id) {
        const auto found = std::ranges::find(pointers, id, &PointerTracker::Id);
        return found == pointers.end() ? nullptr : &*found;
    }

    PointerTracker& Move(int id, const Vector2& position, bool overWidgets) {
        PointerTracker& pointer = Find(id) ? *Find(id) : pointers.emplace_back(id, position);
        hits.clear();
        if (overWidgets) Raycast(position);
        // Copied out before the tracker sends events, since a handler may call RaycastAll and
        // overwrite the shared hits. With no hits the empty one makes the pointer leave what it
        // was over.
        const PointerHit front = hits.empty() ? PointerHit() : hits.front();
        pointer.Move(position, front);
        return pointer;
    }

    void Drop(int id, bool cancelled) {
        PointerTracker* pointer = Find(id);
        if (!pointer) return;
        pointer->Release(cancelled);
        pointer->Leave();
        pointers.remove_if([id](const PointerTracker& each) { return each.Id() == id; });
    }

    void Raycast(const Vector2& position) {
        hits.clear();
        for (const Raycaster* raycaster : raycasters) Guarded([&] { raycaster->Raycast(position, hits); });
        // Pairs compare by canvas first: {2, 1} lies in front of {1, 9}.
        std::ranges::sort(hits, std::greater(), &PointerHit::depth);
    }

    template <class Handler>
    void SendToSelected(void (Handler::*receive)(EventData&)) {
        selectionEvent->Reset();
        // Holds on to the object, so that it stays the receiver even if a handler changes the
        // selection.
        const Ref<SceneObject> object = selected;
        if (object) object->ForEach<Handler>([&](Handler& handler) { (handler.*receive)(*selectionEvent); });
    }
};

PerRun<System> events;

}  // namespace

Ref<SceneObject> EventData::SelectedObject() const {
    return EventSystem::Selected();
}

void EventData::SetSelectedObject(const Ref<SceneObject>& object) {
    EventSystem::Select(object);
}

std::vector<PointerHit> EventSystem::RaycastAll(const Vector2& screenPoint) {
    events->Raycast(screenPoint);
    return events->hits;
}

bool EventSystem::IsPointerOverWidget(int pointerId) {
    const PointerTracker* pointer = events->Find(pointerId);
    return pointer && pointer->IsOverWidget();
}

Ref<SceneObject> EventSystem::Selected() {
    return events->selected;
}

void EventSystem::Select(const Ref<SceneObject>& object) {
    // A nested call finds the flag set and returns before the ScopeExit exists, so only the
    // outermost call clears it.
    if (events->selected == object || std::exchange(events->selecting, true)) return;
    const ScopeExit done([] { events->selecting = false; });
    // The argument may refer to something that a deselect handler changes, so the new object is
    // held first. During OnDeselect, Selected still gives the old object; during OnSelect, the new
    // one.
    const Ref<SceneObject> next = object;
    events->SendToSelected(&DeselectHandler::OnDeselect);
    events->selected = next;
    events->SendToSelected(&SelectHandler::OnSelect);
}

void EventSystem::Add(Raycaster& raycaster) {
    events->raycasters.push_back(&raycaster);
}

void EventSystem::Remove(Raycaster& raycaster) {
    std::erase(events->raycasters, &raycaster);
}

}  // namespace zorb
