#pragma once

#include "engine/widgets/controls/Selectable.h"

namespace zorb {

class ToggleGroup;

/// A control that a click turns on and off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<WidgetEvent<bool>> onValueChanged = New<WidgetEvent<bool>>();

    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn_; }

    /// In a group, turning it on turns the others off first; and the last one that is on stays on, unless the
    /// group allows otherwise.
    void SetIsOn(bool on) { Switch(on, true); }
    void SetIsOnSilently(bool on) { Switch(on, false); }

    /// Seen only while the toggle is on.
    const Ref<Graphic>& CheckGraphic() const { return checkGraphic_; }
    void SetCheckGraphic(const Ref<Graphic>& graphic);

    const Ref<ToggleGroup>& Group() const { return group_; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void Switch(bool on, bool announce);
    void JoinGroup();
    void ShowCheck();

    Ref<Graphic> checkGraphic_;
    Ref<ToggleGroup> group_;
    bool isOn_ = false;
};

}  // namespace zorb
