#pragma once

#include "engine/widgets/visuals/MeshEffect.h"

namespace zorb {

/// Draws a moved copy of its graphic, in one colour, behind it.
class ShadowEffect : public MeshEffect {
public:
    static void Describe(Type<ShadowEffect>& type);

    const Color& EffectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color) { Set(effectColor_, color); }
    const Vector2& EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(const Vector2& distance) { Set(effectDistance_, distance); }

    /// Whether the shadow fades with the vertices that cast it.
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use) { Set(useGraphicAlpha_, use); }

protected:
    void ModifyStream(std::vector<WidgetVertex>& stream) override;

    /// Appends a copy of `count` vertices from `first` on, and turns the originals into its shadow.
    void CastShadow(std::vector<WidgetVertex>& stream, size_t first, size_t count, const Vector2& offset,
                    Color32 color) const;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace zorb
