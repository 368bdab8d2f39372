#pragma once

#include "engine/widgets/controls/Selectable.h"

namespace zorb {

/// A control that reports its clicks.
class Button : public Selectable, public PointerClickHandler {
public:
    Ref<WidgetEvent<>> onClick = New<WidgetEvent<>>();

    static void Describe(Type<Button>& type);

    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace zorb
