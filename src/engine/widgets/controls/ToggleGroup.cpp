/*
 * Keeps the list of running toggles and turns off the rest when one goes on. Each switch-off goes
 * through the toggle's own SetIsOn, which asks this group back through ActiveToggle and
 * allowSwitchOff whether it may happen.
 */
#include "engine/widgets/controls/ToggleGroup.h"

#include "engine/base/ScopeExit.h"

namespace zorb {

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::count(toggles_.begin(), toggles_.end(), &toggle) == 0) toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    TurnOffAllBut(&toggle);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found =
        std::ranges::find_if(toggles_, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found == toggles_.end() ? nullptr : *found;
}

void ToggleGroup::SetAllTogglesOff() {
    // Without the temporary permission the last toggle would switch itself back on. The old
    // setting returns however the scope is left.
    const ScopeExit restore(
        [this, allowed = std::exchange(allowSwitchOff, true)] { allowSwitchOff = allowed; });
    TurnOffAllBut(nullptr);
}

void ToggleGroup::TurnOffAllBut(const Toggle* kept) {
    // Runs over a copy, because the handlers of a toggle may add or remove members and so
    // invalidate the iteration.
    for (const auto& toggle : std::vector(toggles_)) {
        if (toggle && toggle != kept) toggle->SetIsOn(false);
    }
}

}  // namespace zorb
