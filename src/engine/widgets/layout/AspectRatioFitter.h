/*
 * Holds a fitter's mode and ratio; a setter that changes either marks the layout dirty, and a
 * later layout pass calls `Arrange` for each axis.
 */
#pragma once

#include "engine/widgets/layout/Layout.h"

namespace zorb {

/// Keeps its rectangle at one ratio of width to height.
class AspectRatioFitter : public LayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, CoverParent };

    static void Describe(Type<AspectRatioFitter>& type);

    AspectMode GetAspectMode() const { return aspectMode_; }
    void SetAspectMode(AspectMode mode) { Set(aspectMode_, mode); }
    float AspectRatio() const { return aspectRatio_; }
    // `Arrange` divides by the ratio, so the lower bound keeps it above zero.
    void SetAspectRatio(float ratio) { Set(aspectRatio_, Clamp(ratio, 0.001f, 1000)); }

    void Arrange(int axis) override;

private:
    AspectMode aspectMode_ = AspectMode::None;
    float aspectRatio_ = 1;
};

}  // namespace zorb
