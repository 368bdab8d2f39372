#pragma once

#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/visuals/Graphic.h"
#include "engine/widgets/visuals/Sprite.h"

namespace zorb {

/// Draws a sprite, or without one a plain rectangle.
class Image : public MaskableGraphic, public LayoutSource {
public:
    enum class DrawMode { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    /// The four lines on each axis that cut a sliced image into nine cells.
    struct Slices {
        std::array<Vector2, 4> positions;
        std::array<Vector2, 4> uv;
    };

    static void Describe(Type<Image>& type);

    const Ref<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(const Ref<Sprite>& sprite) { SetMeasured(sprite_, sprite); }

    /// Drawn in place of the sprite for as long as it is set. Clones do not carry it.
    const Ref<Sprite>& OverrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(const Ref<Sprite>& sprite) { SetMeasured(overrideSprite_, sprite); }
    const Ref<Sprite>& ShownSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    DrawMode GetDrawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode mode) { SetMeasured(drawMode_, mode); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { Set(preserveAspect_, preserve); }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { Set(fillCenter_, fill); }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { Set(fillMethod_, method); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Set(fillAmount_, Clamp01(amount)); }

    /// A fill starts at the left, at the bottom, or clockwise from the top; reversed, the other way.
    bool FillReversed() const { return fillReversed_; }
    void SetFillReversed(bool reversed) { Set(fillReversed_, reversed); }

    /// The sprite's pixels in one unit of the canvas.
    float PixelsPerUnit() const;

    /// The sprite's border in units, shrunk on an axis where the rectangle has no room for it.
    Vector4 BorderWithin(const Rect& rect) const;

    /// Makes the rectangle as large as the sprite.
    void SetNativeSize();

    Ref<Texture> MainTexture() const override;
    LayoutWish Wish(int axis) override;

protected:
    void BuildMesh(VertexBuilder& mesh) override;

    // These need a sprite.
    Rect DrawingRect(bool preserveAspect) const;
    Slices GetSlices() const;

private:
    void BuildCells(VertexBuilder& mesh) const;
    void BuildFilled(VertexBuilder& mesh, const Rect& area, const Rect& uv) const;

    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    DrawMode drawMode_ = DrawMode::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    bool fillReversed_ = false;
};

}  // namespace zorb
