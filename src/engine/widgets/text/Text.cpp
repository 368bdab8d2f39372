/*
 * Connects the text widget to the generator that lays out its glyphs. SettingsFor gathers the
 * widget's fields. Measuring then gives the preferred sizes, while Generate and AddGlyphs fill the
 * mesh. The generator works in pixels and the widget in units, so each result is divided by the
 * same PixelsPerUnit that went into the settings.
 */
#include "engine/widgets/text/Text.h"

#include "engine/base/PerRun.h"
#include "engine/widgets/canvas/Canvas.h"

namespace zorb {
namespace {

// Shared by all texts, so the vertices of one must be copied into its mesh before another is
// populated.
PerRun<TextGenerator> generator;

}  // namespace

void Text::Describe(Type<Text>& type) {
    type.Property("text", &Text::GetText, &Text::SetText)
        .Property(
            "font", [](const Text& text) { return text.font_; }, &Text::SetFont)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Property("alignment", &Text::GetAlignment, &Text::SetAlignment)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::SupportRichText, &Text::SetSupportRichText)
        .Property("wrap", &Text::Wrap, &Text::SetWrap)
        .Property("truncate", &Text::Truncates, &Text::SetTruncates);
}

float Text::PreferredWidth() const {
    // The empty extent does no harm, because its width is read only when wrapping.
    TextSettings settings = SettingsFor({});
    settings.wrap = false;
    return generator->Measure(MeasuredText(), settings).x / settings.pixelsPerUnit;
}

float Text::PreferredHeight() const {
    // Measuring never truncates, so the height can be left at zero.
    const TextSettings settings = SettingsFor({GetRectTransform().GetRect().width, 0});
    return generator->Measure(MeasuredText(), settings).y / settings.pixelsPerUnit;
}

float Text::PixelsPerUnit() const {
    const Ref<Canvas> canvas = GetCanvas();
    // At scale 2 a font size of 14 is made with 28 pixels. The inner max keeps a size of zero from
    // dividing.
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // Past the largest glyphs that a font makes, those are magnified.
    return std::min(scale, static_cast<float>(Font::maxPixelSize) / std::max(fontSize_, 1));
}

TextSettings Text::SettingsFor(const Vector2& extent) const {
    return {.font = GetFont(),
            .fontSize = fontSize_,
            .style = fontStyle_,
            .color = GetColor(),
            .alignment = alignment_,
            .lineSpacing = lineSpacing_,
            .richText = supportRichText_,
            .wrap = wrap_,
            .truncate = truncate_,
            .extent = extent,
            .pivot = GetRectTransform().Pivot(),
            .pixelsPerUnit = PixelsPerUnit()};
}

Ref<Texture> Text::MainTexture() const {
    return GetFont()->GetTexture();
}

std::span<const WidgetVertex> Text::Generate(std::string_view text) const {
    return generator->Populate(text, SettingsFor(GetRectTransform().GetRect().Size()));
}

Vector2 Text::RoundingOffset() const {
    const Rect& rect = GetRectTransform().GetRect();
    // The share counts from the top and y goes up, hence 1 - share.y: a share of (0, 0) picks the
    // top left corner, (0.5, 0.5) the centre.
    const Vector2 share = SpareShare(alignment_);
    const Vector2 anchor = rect.Min() + rect.Size() * Vector2(share.x, 1 - share.y);
    return PixelAdjustedPoint(anchor) - anchor;
}

void Text::AddGlyphs(VertexBuilder& mesh, std::span<const WidgetVertex> glyphs, const Vector2& offset) const {
    const float unitsPerPixel = 1 / PixelsPerUnit();
    // Only vertices added from here on are converted, not those that the mesh held before. With 2
    // pixels per unit and an offset of 0.25, position 30 becomes 15.25.
    const int first = mesh.VertexCount();
    for (; glyphs.size() >= 4; glyphs = glyphs.subspan(4)) mesh.AddQuad(glyphs.first<4>());
    for (WidgetVertex& vertex : mesh.Vertices().subspan(first)) {
        vertex.position = vertex.position * unitsPerPixel + Vector3(offset, 0);
    }
}

}  // namespace zorb
