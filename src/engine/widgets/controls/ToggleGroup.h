#pragma once

#include "engine/widgets/controls/Toggle.h"

namespace zorb {

/// Sees to it that at most one of its toggles is on. A toggle is a member while it runs.
class ToggleGroup : public Widget {
public:
    bool allowSwitchOff = false;  ///< Whether the toggle that is on can be turned off by itself.

    static void Describe(Type<ToggleGroup>& type);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    /// Turns the other members off.
    void NotifyToggleOn(Toggle& toggle);

    /// The member that is on, or none.
    Ref<Toggle> ActiveToggle() const;
    void SetAllTogglesOff();

    void OnDestroyed() override { toggles_.clear(); }

private:
    void TurnOffAllBut(const Toggle* kept);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace zorb
