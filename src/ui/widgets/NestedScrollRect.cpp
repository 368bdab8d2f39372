/*
 * Passes the drag events on to an enclosing scroll view and, by the direction of each movement,
 * leaves one of the two views enabled until the drag ends. A separate checker filters surrogate
 * units from an input field.
 */
#include "ui/widgets/NestedScrollRect.h"

#include "engine/widgets/controls/InputField.h"

namespace zorb {

void NestedScrollRect::Describe(Type<NestedScrollRect>& type) {
    type.Field("anotherScrollRect", &NestedScrollRect::anotherScrollRect)
        .Field("thisIsUpAndDown", &NestedScrollRect::thisIsUpAndDown);
}

Ref<ScrollRect> NestedScrollRect::Other() {
    if (anotherScrollRect) return anotherScrollRect;
    // The scroll views from this object outward: the first is the nested one (which may sit on a parent of
    // this object), the second the one that encloses it.
    int found = 0;
    // A found view is kept for later calls; a failed search is repeated at the next one.
    for (Transform* at = &GetTransform(); at; at = at->Parent()) {
        const Ref<ScrollRect> view = at->GetSceneObject().GetComponent<ScrollRect>();
        if (view && ++found == 2) return anotherScrollRect = view;
    }
    return nullptr;
}

void NestedScrollRect::OnBeginDrag(PointerEvent& event) {
    if (const Ref<ScrollRect> other = Other()) other->OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(PointerEvent& event) {
    const Ref<ScrollRect> other = Other();
    // With no enclosing view the drag is this view's alone.
    if (!other) return;
    other->OnDrag(event);
    const float length = glm::length(event.delta);
    // The angle is measured from straight up: (3, 4) gives about 37 degrees, vertical, and (4, 3)
    // about 53, sideways. No movement gives 0 and counts as vertical. The clamp keeps rounding
    // from pushing `acos` out of its domain.
    const float angle = length > 0 ? glm::degrees(std::acos(Clamp(event.delta.y / length, -1, 1))) : 0;
    const bool sideways = angle > 45 && angle < 135;
    const bool thisOne = sideways ? !thisIsUpAndDown : thisIsUpAndDown;
    if (thisScrollRect) thisScrollRect->SetEnabled(thisOne);
    other->SetEnabled(!thisOne);
}

void NestedScrollRect::OnEndDrag(PointerEvent& event) {
    const Ref<ScrollRect> other = Other();
    if (!other) return;
    other->OnEndDrag(event);
    // Both come back on, since the last `OnDrag` left one of them disabled.
    if (thisScrollRect) thisScrollRect->SetEnabled(true);
    other->SetEnabled(true);
}

void InputFieldChecker::Describe(Type<InputFieldChecker>& type) {
    type.Field("inputField", &InputFieldChecker::inputField);
}

char16_t InputFieldChecker::Check(char16_t unit) {
    // Characters beyond U+FFFF, such as many emoji, take two such units in UTF-16, and each half
    // becomes 0.
    return unit >= 0xD800 && unit <= 0xDFFF ? 0 : unit;
}

void InputFieldChecker::OnStarted() {
    if (!inputField) return;
    // Copied first, because the next statement replaces the field's validator.
    InputField::Validator earlier = inputField->onValidateInput;
    inputField->onValidateInput = [earlier](std::string text, int position, char16_t unit) {
        if (earlier) earlier(std::move(text), position, unit);
        return Check(unit);
    };
}

}  // namespace zorb
