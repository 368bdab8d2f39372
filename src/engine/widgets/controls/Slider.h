#pragma once

#include "engine/widgets/controls/RangeControl.h"

namespace zorb {

/// Chooses or shows a number between two limits.
class Slider : public RangeControl {
public:
    static void Describe(Type<Slider>& type);

    /// Always within the limits.
    float GetValue() const;
    void SetValue(float value);
    void SetValueSilently(float value) { Set(value_, Constrained(value)); }
    float NormalizedValue() const { return InverseLerp(minValue_, maxValue_, GetValue()); }
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue_, maxValue_, share)); }

    float MinValue() const { return minValue_; }
    void SetMinValue(float value) { Set(minValue_, value); }
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value) { Set(maxValue_, value); }
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole) { Set(wholeNumbers_, whole); }

    /// Stretched from the start to the value; a filled image on it is filled that far instead.
    const Ref<RectTransform>& Fill() const { return fill_; }
    void SetFill(const Ref<RectTransform>& fill) { Set(fill_, fill); }

    void OnDestroyed() override;

private:
    void ShowValue() override;
    void DragTo(float share) override { SetNormalizedValue(share); }
    float Constrained(float value) const;

    Ref<RectTransform> fill_;
    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
};

}  // namespace zorb
