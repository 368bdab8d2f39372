/*
 * Sets the rectangle's own width or height to the preferred length of its contents, and leaves an
 * axis alone while its flag is off.
 */
#include "engine/widgets/layout/SizeFitter.h"

namespace zorb {

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Property("fitWidth", &SizeFitter::FitWidth, &SizeFitter::SetFitWidth)
        .Property("fitHeight", &SizeFitter::FitHeight, &SizeFitter::SetFitHeight);
}

void SizeFitter::Arrange(int axis) {
    RectTransform& rect = GetRectTransform();
    if (axis == 0 ? fitWidth_ : fitHeight_) rect.SetLength(axis, Layout::WishOf(rect, axis).preferred);
}

}  // namespace zorb
