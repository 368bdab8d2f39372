#pragma once

#include "engine/widgets/events/EventHandlers.h"
#include "engine/widgets/events/WidgetEvent.h"
#include "engine/widgets/visuals/Graphic.h"

namespace zorb {

/// The base of the controls: it can be hovered, pressed, selected and switched off, and tints a graphic to
/// show it.
class Selectable : public Widget,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler {
public:
    // The tints. A change shows with the next change of state.
    Color normalColor = Color::white;
    Color hoveredColor{0.96f, 0.96f, 0.96f};
    Color pressedColor{0.78f, 0.78f, 0.78f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void Describe(Type<Selectable>& type);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// Also asks that the control runs and that the canvas groups above it agree.
    bool TakesInput() const;

    /// The graphic to tint. When the control is created without one, it takes that of its own object.
    const Ref<Graphic>& TargetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(const Ref<Graphic>& graphic);

    void Select();

    void OnCreated() override;
    void OnEnabled() override { ShowState(); }
    void OnDisabled() override;
    void OnDestroyed() override { targetGraphic_ = nullptr; }
    void OnParentChanged() override { ShowState(); }
    void OnGroupChanged() override { ShowState(); }
    void OnPointerEnter(PointerEvent&) override { SetState(hovered_, true); }
    void OnPointerExit(PointerEvent&) override { SetState(hovered_, false); }
    void OnPointerDown(PointerEvent&) override { SetState(pressed_, true); }
    void OnPointerUp(PointerEvent&) override { SetState(pressed_, false); }

    /// A press selects the nearest object with this handler, so a control keeps it from those behind it.
    void OnSelect(EventData&) override {}

private:
    void SetState(bool& flag, bool value);
    void ShowState();

    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace zorb
