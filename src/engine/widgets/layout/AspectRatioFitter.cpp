/*
 * Works out one side of a rectangle from the other, or both from the parent's size, so that width
 * divided by height equals the ratio.
 */
#include "engine/widgets/layout/AspectRatioFitter.h"

namespace zorb {

void AspectRatioFitter::Describe(Type<AspectRatioFitter>& type) {
    type.Property("aspectMode", &AspectRatioFitter::GetAspectMode, &AspectRatioFitter::SetAspectMode)
        .Property("aspectRatio", &AspectRatioFitter::AspectRatio, &AspectRatioFitter::SetAspectRatio);
}

void AspectRatioFitter::Arrange(int axis) {
    using enum AspectMode;
    RectTransform& rect = GetRectTransform();
    if (aspectMode_ == WidthControlsHeight) return rect.SetLength(1, rect.GetRect().width / aspectRatio_);
    if (aspectMode_ == HeightControlsWidth) return rect.SetLength(0, rect.GetRect().height * aspectRatio_);

    const RectTransform* parent = RectTransform::Of(rect.Parent());
    // The parent modes set both sides in the pass for axis 0, so axis 1 has nothing left to do.
    if (aspectMode_ == None || !parent || axis != 0) return;
    const Vector2 room = parent->GetRect().Size();
    // A room of 200 by 100 at a ratio of 1 gives the widths 100 and 200: fitting takes 100,
    // covering takes 200.
    const auto [narrow, wide] = std::minmax({room.x, room.y * aspectRatio_});
    const float width = aspectMode_ == FitInParent ? narrow : wide;
    // Stretched, it hears of every change of its parent's size.
    rect.SetAnchorMin(Vector2(0));
    rect.SetAnchorMax(Vector2(1));
    rect.SetAnchoredPosition({});
    // Between anchors at the parent's corners, the size delta counts from the parent's size, hence
    // the subtraction.
    rect.SetSizeDelta(Vector2(width, width / aspectRatio_) - room);
}

}  // namespace zorb
