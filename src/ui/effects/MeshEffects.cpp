#include "ui/effects/MeshEffects.h"

#include "engine/widgets/text/Text.h"
#include "engine/widgets/visuals/Image.h"

namespace zorb {

void UITextGradient::Describe(Type<UITextGradient>& type) {
    type.Field("topColor", &UITextGradient::topColor).Field("bottomColor", &UITextGradient::bottomColor);
}

void UITextGradient::ModifyStream(std::vector<WidgetVertex>& stream) {
    UIVertexUtil::Gradient(stream, topColor, bottomColor);
}

void Outline8::ModifyStream(std::vector<WidgetVertex>& stream) {
    UIVertexUtil::Outline8(stream, EffectDistance(), EffectColor(), UseGraphicAlpha());
}

void OutlineBold::Describe(Type<OutlineBold>& type) {
    type.Field("shadowColor", &OutlineBold::shadowColor);
}

void OutlineBold::ModifyStream(std::vector<WidgetVertex>& stream) {
    UIVertexUtil::OutlineBold(stream, EffectDistance().y, EffectColor(), shadowColor, UseGraphicAlpha());
}

void UIImageDotLine::Describe(Type<UIImageDotLine>& type) {
    type.Field("number", &UIImageDotLine::number).Field("interval", &UIImageDotLine::interval);
}

void UIImageDotLine::ModifyStream(std::vector<WidgetVertex>& stream) {
    UIVertexUtil::DotLine(stream, number, static_cast<float>(interval));
}

void Mirror::Describe(Type<Mirror>& type) {
    type.Property("mirrorType", &Mirror::mirrorType, &Mirror::SetMirrorType);
}

void Mirror::SetNativeSize() {
    const Ref<Image> image = GetComponent<Image>();
    if (!image || !image->ShownSprite()) return;
    const Vector2 size = image->ShownSprite()->Size() / image->PixelsPerUnit();
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    const Vector2 twice = {m_MirrorType == MirrorType::Vertical ? 1.0f : 2.0f,
                           m_MirrorType == MirrorType::Horizontal ? 1.0f : 2.0f};
    rect.SetSizeDelta(size * twice);
    SetVerticesDirty();
}

void Mirror::ModifyStream(std::vector<WidgetVertex>& stream) {
    const Ref<Graphic> graphic = GetGraphic();
    if (!graphic) return;
    const Rect rect = graphic->PixelAdjustedRect();
    const Ref<Image> image = GetComponent<Image>();
    if (!image) return UIVertexUtil::MirrorSimple(stream, m_MirrorType, rect);
    switch (image->GetDrawMode()) {
        case Image::DrawMode::Simple: return UIVertexUtil::MirrorSimple(stream, m_MirrorType, rect);
        case Image::DrawMode::Sliced: {
            const Ref<Sprite>& sprite = image->ShownSprite();
            if (!sprite || !sprite->HasBorder())
                return UIVertexUtil::MirrorSimple(stream, m_MirrorType, rect);
            return UIVertexUtil::MirrorSliced(stream, m_MirrorType, rect, image->BorderWithin(rect));
        }
        default: return;
    }
}

void UIMirrorReflection::Describe(Type<UIMirrorReflection>& type) {
    type.Property("height", &UIMirrorReflection::height, &UIMirrorReflection::SetHeight)
        .Property("spacing", &UIMirrorReflection::spacing, &UIMirrorReflection::SetSpacing)
        .Property("startColor", &UIMirrorReflection::startColor, &UIMirrorReflection::SetStartColor)
        .Property("etartColor", &UIMirrorReflection::etartColor, &UIMirrorReflection::SetEtartColor);
}

void UIMirrorReflection::SetLength(float& field, float value) {
    if (std::abs(field - value) <= 1e-6f * std::max({1.0f, std::abs(field), std::abs(value)})) return;
    field = value;
    SetVerticesDirty();
}

void UIMirrorReflection::ModifyStream(std::vector<WidgetVertex>& stream) {
    const Ref<Graphic> graphic = GetGraphic();
    if (!graphic || stream.empty()) return;
    _rect = graphic->GetRectTransform().GetRect();
    output.clear();
    UIVertexUtil::Reflect(stream, output, _rect, dynamic_cast<Text*>(graphic.Get()) != nullptr, reflection);
    stream.swap(output);
    output.clear();
}

}  // namespace zorb
