#pragma once

#include "engine/widgets/events/WidgetEvent.h"
#include "script/LuaFunction.h"

namespace zorb {

/// Holds the one script function that the value events bound on its object call. At most one an object.
class VaneRavelEvent : public Component {
public:
    LuaFunction luaCallBack;

    /// Releases the function held before, unless it is the same one.
    void SetLuaFunc(const LuaFunction& func);

    template <class... Values>
    void CallFunc(const Values&... values) const {
        luaCallBack.CallIfSet(values...);
    }

    void OnDestroyed() override { SetLuaFunc(nullptr); }
};

/// Calls a script function with a value and, in its second form, the object. Nothing binds its function, so
/// it stays none unless set in code; one each for sliders and toggles.
template <class T>
class VaneValueEvent : public Component {
public:
    /// Keeps the function; one held before is dropped without being released first.
    void SetLuaFunc(const LuaFunction& func) { luaCallBack = func; }
    void ValueChangeEvent(T e) { luaCallBack.CallIfSet(e); }

    void OnDestroyed() override { luaCallBack = nullptr; }

private:
    void ValueChangeEvent1(T e) { luaCallBack.CallIfSet(e, Ref<SceneObject>(&GetSceneObject())); }

    LuaFunction luaCallBack;
};

class VaneSliderEvent : public VaneValueEvent<float> {};
class VaneToggleEvent : public VaneValueEvent<bool> {};

/// Binds the scripts' functions to the events of one object's controls and pointer listeners. Value events
/// (dropdown, slider, toggle, input field, scroll view, link clicks) relay through the object's
/// `VaneRavelEvent`; pointer and drag events go to a click or drag listener that is added when missing.
/// A function that is nil binds none. Its instances carry no state.
class LuaUIEventListener : public Object {
public:
    /// None when the object has no holder and the function is none; otherwise the holder, now with the
    /// function.
    static Ref<VaneRavelEvent> AddVaneRavelEvent(SceneObject& go, const LuaFunction& func);

    /// Drops the event's run-time listeners and, for a function, adds one relay to the object's holder.
    template <class... Values>
    static void AddRavelEvent(SceneObject& go, const LuaFunction& func, WidgetEvent<Values...>& uiEvent) {
        uiEvent.RemoveAllListeners();
        // Nil still reaches the holder: it clears the function that the object's value events share.
        const Ref<VaneRavelEvent> holder = AddVaneRavelEvent(go, func);
        if (!func || !holder) return;
        uiEvent.AddListener([object = Weak<SceneObject>(&go)](Values... values) {
            const Ref<SceneObject> target = object.Lock();
            if (!target) return;
            if (const Ref<VaneRavelEvent> holder = target->GetComponent<VaneRavelEvent>())
                holder->CallFunc(values...);
        });
    }

    static void SetDropDownValueChange(SceneObject& go, const LuaFunction& func);
    static void SetSliderOnValueChanged(SceneObject& go, const LuaFunction& func);
    static void SetToggleOnValueChanged(SceneObject& go, const LuaFunction& func);
    static void SetInputFiledOnValueChanged(SceneObject& go, const LuaFunction& func);
    static void SetOnValueChanged(SceneObject& go, const LuaFunction& func);
    static void RemoveOnValueChanged(SceneObject& go);
    static void SetOnEmojiTextClick(SceneObject& go, const LuaFunction& func);
    static void SetOnRichTextClick(SceneObject& go, const LuaFunction& func);

    static void SetOnClick(SceneObject& go, const LuaFunction& func);
    static LuaFunction GetOnClick(SceneObject& go);
    static void SetOnDoubleClick(SceneObject& go, const LuaFunction& func, int intervalTime);
    static void SetOnClickPoint(SceneObject& go, const LuaFunction& func);
    static void SetOnDown(SceneObject& go, const LuaFunction& func);
    static void SetOnEnter(SceneObject& go, const LuaFunction& func);
    static void SetOnExit(SceneObject& go, const LuaFunction& func);
    static void SetOnUp(SceneObject& go, const LuaFunction& func);
    static void SetOnSelect(SceneObject& go, const LuaFunction& func);
    static void SetOnUpdateSelect(SceneObject& go, const LuaFunction& func);
    static void SetOnDrop(SceneObject& go, const LuaFunction& func);
    static void SetOnPress(SceneObject& go, const LuaFunction& func);
    static void SetOnLongPress(SceneObject& go, const LuaFunction& func, float interval);
    static void SetOnDrag(SceneObject& go, const LuaFunction& func);
    static void SetOnBeginDrag(SceneObject& go, const LuaFunction& func);
    static void SetOnEndDrag(SceneObject& go, const LuaFunction& func);
};
}  // namespace zorb
