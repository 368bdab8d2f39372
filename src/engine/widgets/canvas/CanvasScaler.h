#pragma once

#include "engine/widgets/canvas/Widget.h"

namespace zorb {

/// Decides how many pixels a unit of the root canvas beside it takes.
class CanvasScaler : public Widget {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    /// What to do when the screen has another shape than the reference resolution.
    enum class MatchMode {
        MatchWidthOrHeight,
        Expand,  ///< The canvas is nowhere smaller than the reference.
        Shrink,  ///< The canvas is nowhere larger.
    };

    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  ///< For `ConstantPixelSize`.
    Vector2 referenceResolution{1280, 720};
    MatchMode matchMode = MatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  ///< 0 keeps the reference's width, 1 its height.

    static void Describe(Type<CanvasScaler>& type);

    float ScaleFor(const Vector2& screenSize) const;

    void OnEnabled() override;
};

}  // namespace zorb
