/*
 * Passes a pointer click on to the listeners, but only while the control takes input.
 */
#include "engine/widgets/controls/Button.h"

namespace zorb {

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEvent&) {
    if (TakesInput()) onClick->Raise();
}

}  // namespace zorb
