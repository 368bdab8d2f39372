#pragma once

#include "engine/widgets/canvas/Widget.h"
#include "engine/widgets/events/EventHandlers.h"
#include "script/LuaFunction.h"

namespace zorb {

/// Tells the scripts of the begin, move and end of drags on its object.
class UIDragListener : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    LuaFunction onDrag;       ///< With the pointer's movement since the last drag event.
    LuaFunction onBeginDrag;  ///< With the pointer event.
    LuaFunction onEndDrag;    ///< With the pointer event.
    bool isDrag = false;      ///< From the begin of a drag to its end.

    void SetOnDrag(const LuaFunction& function) { onDrag = function; }
    void SetOnBeginDrag(const LuaFunction& function) { onBeginDrag = function; }
    void SetOnEndDrag(const LuaFunction& function) { onEndDrag = function; }
    bool GetIsDraging() const { return isDrag; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnDestroyed() override;
};

/// Tells the scripts what pointers do on its object: clicks (single, double and with the position), down, up,
/// press, long press, enter, exit, select, update-select and drop. While a double-click function is set, a
/// single click arrives only once the interval has passed without a second one. A click that ends a drag of
/// the linked drag listener does not count.
class UIClickLisnter : public Component,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public PointerClickHandler,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public UpdateSelectedHandler,
                       public SelectHandler,
                       public DropHandler {
public:
    LuaFunction onClickPoint;
    LuaFunction onClick;
    LuaFunction onDoubleClick;
    LuaFunction onDown;
    LuaFunction onEnter;
    LuaFunction onExit;
    LuaFunction onUp;
    LuaFunction onSelect;
    LuaFunction onUpdateSelect;
    LuaFunction onDrop;
    LuaFunction onPress;
    LuaFunction onLongPress;         ///< With the object and the phase: 1 down, 2 each interval held, 3 up.
    int doubleClickInterval = 400;   ///< Milliseconds.
    float longPressInterval = 1000;  ///< Milliseconds.
    bool shieldDoubleClick = false;  ///< Makes clicks single even with a double-click function.
    Ref<UIDragListener> dragListner;

    static void Describe(Type<UIClickLisnter>& type);

    void SetOnClick(const LuaFunction& function) { onClick = function; }
    const LuaFunction& GetOnClick() const { return onClick; }
    void SetOnClickPoint(const LuaFunction& function) { onClickPoint = function; }
    void SetOnDoubleClick(const LuaFunction& function, int intervalTime);
    void SetOnDown(const LuaFunction& function) { onDown = function; }
    void SetOnEnter(const LuaFunction& function) { onEnter = function; }
    void SetOnExit(const LuaFunction& function) { onExit = function; }
    void SetOnUp(const LuaFunction& function) { onUp = function; }
    void SetOnSelect(const LuaFunction& function) { onSelect = function; }
    void SetOnUpdateSelect(const LuaFunction& function) { onUpdateSelect = function; }
    void SetOnDrop(const LuaFunction& function) { onDrop = function; }
    void SetOnPress(const LuaFunction& function) { onPress = function; }
    void SetOnLongPress(const LuaFunction& function, float interval);
    void SetDragListener(const Ref<UIDragListener>& listener) { dragListner = listener; }

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnUpdateSelected(EventData& event) override;
    void OnSelect(EventData& event) override;
    void OnDrop(PointerEvent& event) override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Ref<SceneObject> Self() const { return &GetSceneObject(); }
    bool DoubleClickMode() const { return onDoubleClick && !shieldDoubleClick; }
    Task WaitForSecondClick();

    TaskHandle corObj;
    bool m_firstTime = false;  // Whether the first click of a pair has come.
    bool m_secondTime = false;
    float mDownTime = std::numeric_limits<float>::max();  ///< Game seconds of the press or the last repeat.
    bool isPress = true;
};

}  // namespace zorb
