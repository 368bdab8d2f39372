/*
 * Tints a graphic to show whether a control is idle, hovered, pressed or disabled. Changes of the
 * flags go through SetState, or set them and call ShowState, which works the tint out afresh from
 * all of them. TakesInput decides between the disabled color and the others, and also weighs the
 * canvas groups above.
 */
#include "engine/widgets/controls/Selectable.h"

#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/events/EventSystem.h"

namespace zorb {

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("normalColor", &Selectable::normalColor)
        .Field("hoveredColor", &Selectable::hoveredColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Property("targetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic);
}

void Selectable::SetInteractable(bool interactable) {
    SetState(interactable_, interactable);
}

bool Selectable::TakesInput() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::EffectAt(&GetTransform()).interactable;
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& graphic) {
    // The old graphic gets its own color back before it is let go, since ShowState reaches only
    // the new one.
    if (targetGraphic_) targetGraphic_->SetTint(Color::white);
    targetGraphic_ = graphic;
    ShowState();
}

void Selectable::Select() {
    EventSystem::Select(&GetSceneObject());
}

void Selectable::OnCreated() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnDisabled() {
    hovered_ = pressed_ = false;
    ShowState();
}

void Selectable::SetState(bool& flag, bool value) {
    if (Changed(flag, value)) ShowState();
}

void Selectable::ShowState() {
    if (!targetGraphic_) return;
    // The order is the priority: an inactive control leaves no tint behind, and disabled wins over
    // pressed, which wins over hovered.
    if (!IsActiveAndEnabled()) return targetGraphic_->SetTint(Color::white);
    if (!TakesInput()) return targetGraphic_->SetTint(disabledColor);
    targetGraphic_->SetTint(pressed_ ? pressedColor : hovered_ ? hoveredColor : normalColor);
}

}  // namespace zorb
