/*
 * Connects script functions to the widgets of one scene object. The setters for value events find
 * the control, then pass its event to `AddRavelEvent`, which swaps the run-time listeners for one
 * relay to the object's `VaneRavelEvent`. That holder keeps a single function, so controls on the
 * same object share whichever was set last. Pointer and drag setters store their function in a
 * `UIClickLisnter` or `UIDragListener`, added on first use, and link the two in places so that a
 * drag does not also count as a click.
 */
#include "ui/input/LuaUIEventListener.h"

#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollRect.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "ui/input/UIClickLisnter.h"
#include "ui/text/EmojiText.h"
#include "ui/text/RichText.h"

namespace zorb {

// The comparison keeps a function that is bound again from being released just before it is
// stored.
void VaneRavelEvent::SetLuaFunc(const LuaFunction& func) {
    if (luaCallBack && !(func == luaCallBack)) luaCallBack.Release();
    luaCallBack = func;
}

namespace {

// Throws before the caller touches any event, so a missing control leaves earlier bindings as they
// were. The reference does not own the control; the component must stay on the object while it is
// used.
template <class Control>
Control& Require(SceneObject& go, std::string_view operation) {
    const Ref<Control> control = go.GetComponent<Control>();
    if (!control) {
        throw Error(ErrorKind::NullReference, "LuaUIEventListener.{}: {} has no {}", operation, go.Name(),
                    TypeOf<Control>().Name());
    }
    return *control;
}

UIClickLisnter& ClickListener(SceneObject& go) {
    return *go.GetOrAddComponent<UIClickLisnter>();
}

UIDragListener& DragListener(SceneObject& go) {
    return *go.GetOrAddComponent<UIDragListener>();
}

}  // namespace

// With a holder present, nil empties it but leaves the component for the next binding. If a slider
// and a toggle sit on one object, binding the toggle replaces the slider's function, and the
// slider's relay then calls the toggle's.
Ref<VaneRavelEvent> LuaUIEventListener::AddVaneRavelEvent(SceneObject& go, const LuaFunction& func) {
    Ref<VaneRavelEvent> holder = go.GetComponent<VaneRavelEvent>();
    if (!holder) {
        if (!func) return nullptr;
        holder = go.AddComponent<VaneRavelEvent>();
    }
    holder->SetLuaFunc(func);
    return holder;
}

// `Require` has to succeed before `AddRavelEvent` runs, since the event to bind belongs to the
// control it returns.
void LuaUIEventListener::SetDropDownValueChange(SceneObject& go, const LuaFunction& func) {
    AddRavelEvent(go, func, *Require<Dropdown>(go, "SetDropDownValueChange").onValueChanged);
}

void LuaUIEventListener::SetSliderOnValueChanged(SceneObject& go, const LuaFunction& func) {
    AddRavelEvent(go, func, *Require<Slider>(go, "SetSliderOnValueChanged").onValueChanged);
}

void LuaUIEventListener::SetToggleOnValueChanged(SceneObject& go, const LuaFunction& func) {
    AddRavelEvent(go, func, *Require<Toggle>(go, "SetToggleOnValueChanged").onValueChanged);
}

void LuaUIEventListener::SetInputFiledOnValueChanged(SceneObject& go, const LuaFunction& func) {
    AddRavelEvent(go, func, *Require<InputField>(go, "SetInputFiledOnValueChanged").onValueChanged);
}

void LuaUIEventListener::SetOnValueChanged(SceneObject& go, const LuaFunction& func) {
    AddRavelEvent(go, func, *Require<ScrollRect>(go, "SetOnValueChanged").onValueChanged);
}

// Unlike `SetOnValueChanged`, this accepts an object without a scroll view and then leaves the
// holder alone too. Otherwise it also clears the function that other value events on the object
// relay to.
void LuaUIEventListener::RemoveOnValueChanged(SceneObject& go) {
    const Ref<ScrollRect> scroll = go.GetComponent<ScrollRect>();
    if (!scroll) return;
    if (const Ref<VaneRavelEvent> holder = go.GetComponent<VaneRavelEvent>()) holder->SetLuaFunc(nullptr);
    scroll->onValueChanged->RemoveAllListeners();
}

// An object without the text component is ignored here, where the value setters above would throw.
void LuaUIEventListener::SetOnEmojiTextClick(SceneObject& go, const LuaFunction& func) {
    if (const Ref<EmojiText> text = go.GetComponent<EmojiText>()) text->SetOnHrefClick(go, func);
}

void LuaUIEventListener::SetOnRichTextClick(SceneObject& go, const LuaFunction& func) {
    if (const Ref<RichText> text = go.GetComponent<RichText>()) text->SetOnHrefClick(go, func);
}

void LuaUIEventListener::SetOnClick(SceneObject& go, const LuaFunction& func) {
    ClickListener(go).SetOnClick(func);
}

// Looks the listener up without adding one, so asking has no side effect; without a listener the
// result is an unset function.
LuaFunction LuaUIEventListener::GetOnClick(SceneObject& go) {
    const Ref<UIClickLisnter> listener = go.GetComponent<UIClickLisnter>();
    return listener ? listener->GetOnClick() : LuaFunction();
}

void LuaUIEventListener::SetOnDoubleClick(SceneObject& go, const LuaFunction& func, int intervalTime) {
    ClickListener(go).SetOnDoubleClick(func, intervalTime);
}

// Links a drag listener that already exists. `SetOnDrag` makes the same link from its side, so the
// two setters may be called in either order.
void LuaUIEventListener::SetOnClickPoint(SceneObject& go, const LuaFunction& func) {
    UIClickLisnter& listener = ClickListener(go);
    listener.SetOnClickPoint(func);
    if (const Ref<UIDragListener> drag = go.GetComponent<UIDragListener>()) listener.SetDragListener(drag);
}

void LuaUIEventListener::SetOnDown(SceneObject& go, const LuaFunction& func) {
    ClickListener(go).SetOnDown(func);
}

void LuaUIEventListener::SetOnEnter(SceneObject& go, const LuaFunction& func) {
    ClickListener(go).SetOnEnter(func);
}

void LuaUIEventListener::SetOnExit(SceneObject& go, const LuaFunction& func) {
    ClickListener(go).SetOnExit(func);
}

void LuaUIEventListener::SetOnUp(SceneObject& go, const LuaFunction& func) {
    ClickListener(go).SetOnUp(func);
}

void LuaUIEventListener::SetOnSelect(SceneObject& go, const LuaFunction& func) {
    ClickListener(go).SetOnSelect(func);
}

void LuaUIEventListener::SetOnUpdateSelect(SceneObject& go, const LuaFunction& func) {
    ClickListener(go).SetOnUpdateSelect(func);
}

void LuaUIEventListener::SetOnDrop(SceneObject& go, const LuaFunction& func) {
    ClickListener(go).SetOnDrop(func);
}

void LuaUIEventListener::SetOnPress(SceneObject& go, const LuaFunction& func) {
    ClickListener(go).SetOnPress(func);
}

void LuaUIEventListener::SetOnLongPress(SceneObject& go, const LuaFunction& func, float interval) {
    ClickListener(go).SetOnLongPress(func, interval);
}

// Here and in `SetOnClickPoint` are the places in these setters where the click listener learns of
// the drag listener; the begin and end setters below do not link them.
void LuaUIEventListener::SetOnDrag(SceneObject& go, const LuaFunction& func) {
    UIDragListener& drag = DragListener(go);
    if (const Ref<UIClickLisnter> click = go.GetComponent<UIClickLisnter>()) click->SetDragListener(&drag);
    drag.SetOnDrag(func);
}

void LuaUIEventListener::SetOnBeginDrag(SceneObject& go, const LuaFunction& func) {
    DragListener(go).SetOnBeginDrag(func);
}

void LuaUIEventListener::SetOnEndDrag(SceneObject& go, const LuaFunction& func) {
    DragListener(go).SetOnEndDrag(func);
}

}  // namespace zorb
