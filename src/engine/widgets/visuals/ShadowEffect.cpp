/*
 * Doubles the vertices of a graphic so that one set becomes its shadow and the other stays as the
 * picture.
 */
#include "engine/widgets/visuals/ShadowEffect.h"

namespace zorb {

void ShadowEffect::Describe(Type<ShadowEffect>& type) {
    type.Property("effectColor", &ShadowEffect::EffectColor, &ShadowEffect::SetEffectColor)
        .Property("effectDistance", &ShadowEffect::EffectDistance, &ShadowEffect::SetEffectDistance)
        .Property("useGraphicAlpha", &ShadowEffect::UseGraphicAlpha, &ShadowEffect::SetUseGraphicAlpha);
}

void ShadowEffect::ModifyStream(std::vector<WidgetVertex>& stream) {
    CastShadow(stream, 0, stream.size(), effectDistance_, effectColor_);
}

void ShadowEffect::CastShadow(std::vector<WidgetVertex>& stream, size_t first, size_t count,
                              const Vector2& offset, Color32 color) const {
    // The originals become the shadow because earlier triangles are drawn first, which puts the
    // appended copies on top.
    for (size_t i = first; i < first + count; ++i) {
        stream.push_back(stream[i]);
        // Taken after the append, which may move the vector's memory.
        WidgetVertex& shadow = stream[i];
        // Alphas of 128 and 128 give 64.
        const uint8_t alpha = useGraphicAlpha_ ? color.a * shadow.color.a / 255 : color.a;
        shadow.position += Vector3(offset, 0);
        shadow.color = {color.r, color.g, color.b, alpha};
    }
}

}  // namespace zorb
