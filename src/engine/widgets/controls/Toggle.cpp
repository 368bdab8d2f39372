/*
 * Switches a check graphic between opaque and transparent and settles each change with the group,
 * if there is one. Clicks and setters meet in Switch, which changes the state first, then consults
 * the group, and only then shows and announces the result. Membership follows enabling, disabling
 * and a change of group.
 */
#include "engine/widgets/controls/Toggle.h"

#include "engine/widgets/controls/ToggleGroup.h"

namespace zorb {

void Toggle::Describe(Type<Toggle>& type) {
    type.Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnSilently)
        .Property("checkGraphic", &Toggle::CheckGraphic, &Toggle::SetCheckGraphic)
        .Property("group", &Toggle::Group, &Toggle::SetGroup)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetCheckGraphic(const Ref<Graphic>& graphic) {
    // The old graphic gets its full tint back, or it would stay invisible after leaving a toggle
    // that is off.
    if (checkGraphic_) checkGraphic_->SetTint(Color::white);
    checkGraphic_ = graphic;
    ShowCheck();
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    if (group_) group_->UnregisterToggle(*this);
    group_ = group;
    JoinGroup();
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    JoinGroup();
}

void Toggle::OnDisabled() {
    if (group_) group_->UnregisterToggle(*this);
    Selectable::OnDisabled();
}

void Toggle::OnDestroyed() {
    Selectable::OnDestroyed();
    checkGraphic_ = nullptr;
    group_ = nullptr;
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (TakesInput()) SetIsOn(!isOn_);
}

void Toggle::Switch(bool on, bool announce) {
    if (!Changed(isOn_, on)) return;
    if (group_ && group_->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The state is already off here, so ActiveToggle finds only others. If A is turned on
        // while B is on, B's switch-off finds A and passes; the last one alone finds none and goes
        // back on, without an event.
        if (!on && !group_->allowSwitchOff && !group_->ActiveToggle()) {
            isOn_ = true;
            return;
        }
        // The temporary reference keeps the group alive while handlers of the other toggles run,
        // as these may replace group_.
        if (on) Ref(group_)->NotifyToggleOn(*this);
    }
    ShowCheck();
    if (announce && !IsDying()) onValueChanged->Raise(isOn_);
}

void Toggle::JoinGroup() {
    if (!group_ || !IsActiveAndEnabled()) return;
    group_->RegisterToggle(*this);
    // A toggle that joins while on wins over the member that was on.
    if (isOn_) Ref(group_)->NotifyToggleOn(*this);
}

void Toggle::ShowCheck() {
    if (checkGraphic_) checkGraphic_->SetTint(Color::white.WithAlpha(isOn_));
}

}  // namespace zorb
