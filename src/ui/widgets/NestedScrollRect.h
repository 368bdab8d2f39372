#pragma once

#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollRect.h"

namespace zorb {

/// Shares drags between a scroll view and the one that encloses it: a drag across this view's axis goes to
/// the outer one. Without an enclosing scroll view, the drag stays with this one.
class NestedScrollRect : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
public:
    Ref<ScrollRect> anotherScrollRect;
    bool thisIsUpAndDown = true;
    Ref<ScrollRect> thisScrollRect;

    static void Describe(Type<NestedScrollRect>& type);

    void OnCreated() override { thisScrollRect = GetComponent<ScrollRect>(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    /// The nearest enclosing scroll view, found once.
    Ref<ScrollRect> Other();
};

/// Lets through every character but the halves of those beyond the basic plane, such as emoji.
class InputFieldChecker : public Component {
public:
    Ref<InputField> inputField;

    static void Describe(Type<InputFieldChecker>& type);

    /// The character, or 0, which the field refuses, for a surrogate half.
    static char16_t Check(char16_t unit);

    void OnStarted() override;
};

}  // namespace zorb
