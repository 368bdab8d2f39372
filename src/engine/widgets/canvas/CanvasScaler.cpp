/*
 * Turns the size of the screen into a scale for the canvas, either a fixed factor or one drawn
 * from the ratio of the screen to a reference resolution.
 */
#include "engine/widgets/canvas/CanvasScaler.h"

#include "engine/widgets/canvas/Canvas.h"

namespace zorb {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Requires<Canvas>()
        .Field("scaleMode", &CanvasScaler::scaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchMode", &CanvasScaler::matchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(const Vector2& screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // The floor of 1 keeps a reference of zero or less from dividing by zero or turning the sign.
    const Vector2 ratio = screenSize / glm::max(referenceResolution, Vector2(1));
    if (matchMode == MatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (matchMode == MatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // A geometric mean, so that twice the width and half the height cancel out.
    const float weight = Clamp01(matchWidthOrHeight);
    // A reference of 1280x720 on a screen of 2560x360 gives ratios of 2 and 0.5, which at weight
    // 0.5 come to 1.
    return std::pow(ratio.x, 1 - weight) * std::pow(ratio.y, weight);
}

void CanvasScaler::OnEnabled() {
    if (Canvas* canvas = RunningOn<Canvas>(GetTransform())) canvas->FitToScreen();
}

}  // namespace zorb
