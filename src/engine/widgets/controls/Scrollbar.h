#pragma once

#include "engine/widgets/controls/RangeControl.h"

namespace zorb {

/// Chooses a number from 0 to 1 with a handle that takes a share of its track.
class Scrollbar : public RangeControl {
public:
    /// For the scroll view that the bar belongs to; unlike `onValueChanged`, scripts cannot clear it.
    Action<float> moved;

    static void Describe(Type<Scrollbar>& type);

    float GetValue() const { return value_; }
    void SetValue(float value);
    void SetValueSilently(float value) { Set(value_, Clamp01(value)); }

    /// The handle's share of the track.
    float Size() const { return size_; }
    void SetSize(float size) { Set(size_, Clamp01(size)); }

private:
    void ShowValue() override;
    void DragTo(float share) override;

    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace zorb
