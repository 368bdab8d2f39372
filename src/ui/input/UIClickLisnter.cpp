/*
 * Forwards pointer, selection and drag events to the script functions stored on the components.
 * Clicks pass through a small state machine that uses a timed task to tell single from double,
 * while a long press starts on pointer down, repeats from `OnFrame` and ends on pointer up. The
 * drag listener's `isDrag` flag links the two classes: while it is set, clicks are dropped.
 */
#include "ui/input/UIClickLisnter.h"

#include "engine/scene/Time.h"

namespace zorb {

void UIDragListener::OnBeginDrag(PointerEvent& event) {
    onBeginDrag.CallIfSet(Ref<PointerEvent>(&event));
    isDrag = true;
}

void UIDragListener::OnDrag(PointerEvent& event) {
    onDrag.CallIfSet(event.delta);
}

// The flag falls only after the script has run, so a click delivered before or during this call is
// still ignored.
void UIDragListener::OnEndDrag(PointerEvent& event) {
    onEndDrag.CallIfSet(Ref<PointerEvent>(&event));
    isDrag = false;
}

void UIDragListener::OnDestroyed() {
    onDrag = onBeginDrag = onEndDrag = nullptr;
}

void UIClickLisnter::Describe(Type<UIClickLisnter>& type) {
    type.Field("doubleClickInterval", &UIClickLisnter::doubleClickInterval)
        .Field("longPressInterval", &UIClickLisnter::longPressInterval)
        .Field("shieldDoubleClick", &UIClickLisnter::shieldDoubleClick)
        .Field("dragListner", &UIClickLisnter::dragListner);
}

void UIClickLisnter::SetOnDoubleClick(const LuaFunction& function, int intervalTime) {
    onDoubleClick = function;
    doubleClickInterval = intervalTime;
}

// Rebinding during a hold stops the repeats until the next pointer down.
void UIClickLisnter::SetOnLongPress(const LuaFunction& function, float interval) {
    isPress = false;
    onLongPress = function;
    longPressInterval = interval;
}

void UIClickLisnter::OnPointerEnter(PointerEvent&) {
    onEnter.CallIfSet(Self());
}

void UIClickLisnter::OnPointerExit(PointerEvent&) {
    onExit.CallIfSet(Self());
}

void UIClickLisnter::OnPointerClick(PointerEvent& event) {
    if (dragListner && dragListner->isDrag) return;
    const Ref<Object> keep = this;  // A script may destroy the listener.
    // Without double-click mode, `onClickPoint` is reached only when `onClick` is unset.
    if (!DoubleClickMode()) {
        if (onClick) {
            onClick.Call(Self());
        } else {
            onClickPoint.CallIfSet(event.position);
        }
        return;
    }
    // The first click starts the timer and leaves at the check below; a second one in time stops
    // the timer and passes it.
    if (!m_firstTime) {
        m_firstTime = true;
        corObj = StartTask(WaitForSecondClick());
    } else {
        m_secondTime = true;
        corObj.Stop();
    }
    if (!m_firstTime || !m_secondTime) return;
    m_firstTime = m_secondTime = false;
    onDoubleClick.CallIfSet(Self());
}

Task UIClickLisnter::WaitForSecondClick() {
    // Dividing by a float keeps the fraction: 400 ms become 0.4 s.
    co_await Seconds(doubleClickInterval / 1000.0f);
    m_firstTime = m_secondTime = false;
    onClick.CallIfSet(Self());
}

void UIClickLisnter::OnPointerDown(PointerEvent& event) {
    const Ref<Object> keep = this;
    onDown.CallIfSet(Ref<PointerEvent>(&event));
    onPress.CallIfSet(Self(), true);
    // The scripts called above may have destroyed this listener.
    if (!onLongPress || IsDestroyed()) return;
    mDownTime = Time::Now();
    isPress = true;
    onLongPress.Call(Self(), 1);
}

void UIClickLisnter::OnPointerUp(PointerEvent& event) {
    const Ref<Object> keep = this;
    onUp.CallIfSet(Ref<PointerEvent>(&event));
    onPress.CallIfSet(Self(), false);
    if (!onLongPress || IsDestroyed()) return;
    isPress = false;
    onLongPress.Call(Self(), 3);
}

void UIClickLisnter::OnFrame() {
    // `isPress` starts out true, but the initial `mDownTime` is the largest float, so the elapsed
    // time is negative and nothing repeats before a real press.
    if (!isPress || !onLongPress) return;
    const float now = Time::Now();
    // With an interval of 1000 and a press at 5.0 s, a frame at 6.02 s gives 1020 and fires; the
    // next interval then counts from 6.02, not 6.0.
    if (longPressInterval < (now - mDownTime) * 1000) {
        mDownTime = now;
        onLongPress.Call(Self(), 2);
    }
}

void UIClickLisnter::OnUpdateSelected(EventData&) {
    onUpdateSelect.CallIfSet(Self());
}

void UIClickLisnter::OnSelect(EventData&) {
    onSelect.CallIfSet(Self());
}

void UIClickLisnter::OnDrop(PointerEvent& event) {
    onDrop.CallIfSet(Ref<PointerEvent>(&event));
}

void UIClickLisnter::OnDestroyed() {
    for (LuaFunction* function : {&onClickPoint, &onClick, &onDoubleClick, &onDown, &onEnter, &onExit, &onUp,
                                  &onSelect, &onUpdateSelect, &onDrop, &onPress, &onLongPress}) {
        *function = nullptr;
    }
    dragListner = nullptr;
}

}  // namespace zorb
