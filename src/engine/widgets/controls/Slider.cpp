/*
 * Stores the value as one number and applies rounding and limits on each read, so a later change
 * of a limit takes effect without the value being written again. Setting it raises the event only
 * when the number seen from outside changes, while ShowValue turns that number into a share that
 * places the handle and the fill.
 */
#include "engine/widgets/controls/Slider.h"

#include "engine/widgets/visuals/Image.h"

namespace zorb {

void Slider::Describe(Type<Slider>& type) {
    // A file may give the value before the limits, so it is not held to them here.
    const auto loadValue = [](Slider& slider, float value) { slider.Set(slider.value_, value); };
    type.Property("fill", &Slider::Fill, &Slider::SetFill)
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::GetValue, loadValue);
}

float Slider::GetValue() const {
    return Constrained(value_);
}

void Slider::SetValue(float value) {
    const float before = GetValue();
    SetValueSilently(value);
    // The comparison is with the constrained old value: with limits 0 and 1 and a loaded 5,
    // setting 1 raises nothing.
    if (value_ != before) onValueChanged->Raise(value_);
}

void Slider::OnDestroyed() {
    RangeControl::OnDestroyed();
    fill_ = nullptr;
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (Handle()) Span(*Handle(), share, share);
    if (!fill_) return;
    const auto image = fill_->GetComponent<Image>();
    const bool fillsItself = image && image->GetDrawMode() == Image::DrawMode::Filled;
    if (fillsItself) image->SetFillAmount(share);
    // A filled image keeps its full span, since shortening it too would apply the share twice: at
    // 0.5 only a quarter would show.
    Span(*fill_, 0, fillsItself ? 1 : share);
}

float Slider::Constrained(float value) const {
    // Clamping comes last, so the limits win over whole numbers: with a maximum of 2.5, 2.6 rounds
    // to 3 and gives 2.5.
    return Clamp(wholeNumbers_ ? std::round(value) : value, minValue_, maxValue_);
}

}  // namespace zorb
