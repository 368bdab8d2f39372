/*
 * Maps a value to the stretch of track that the handle covers, and a dragged handle back to a
 * value.
 */
#include "engine/widgets/controls/Scrollbar.h"

namespace zorb {

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Property("value", &Scrollbar::GetValue, &Scrollbar::SetValueSilently)
        .Property("size", &Scrollbar::Size, &Scrollbar::SetSize);
}

void Scrollbar::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ == before) return;
    moved.Notify(value_);
    onValueChanged->Raise(value_);
}

void Scrollbar::ShowValue() {
    const float start = value_ * (1 - size_);
    if (Handle()) Span(*Handle(), start, start + size_);
}

// The reverse of ShowValue: with size 0.2, a middle at 0.5 gives 0.4 / 0.8, or 0.5. A handle that
// fills the track cannot move, and would divide by 0.
void Scrollbar::DragTo(float share) {
    if (size_ < 1) SetValue((share - size_ / 2) / (1 - size_));
}

}  // namespace zorb
