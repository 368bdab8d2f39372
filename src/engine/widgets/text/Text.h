#pragma once

#include "engine/widgets/text/TextGenerator.h"
#include "engine/widgets/visuals/Graphic.h"

namespace zorb {

/// Draws a text in its rectangle. Glyphs are made at the size they have on the screen.
class Text : public MaskableGraphic, public LayoutSource {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text) { SetMeasured(text_, text); }

    /// The default font unless another is set.
    Ref<Font> GetFont() const { return font_ ? font_ : Font::Default(); }
    void SetFont(const Ref<Font>& font) { SetMeasured(font_, font); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { SetMeasured(fontSize_, size); }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { SetMeasured(fontStyle_, style); }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { Set(alignment_, alignment); }

    /// As a multiple of the font's own.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { SetMeasured(lineSpacing_, Clamp(spacing, -100, 100)); }
    bool SupportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool support) { SetMeasured(supportRichText_, support); }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { SetMeasured(wrap_, wrap); }

    /// Whether lines that end below the rectangle are left out.
    bool Truncates() const { return truncate_; }
    void SetTruncates(bool truncate) { Set(truncate_, truncate); }

    /// Without wrapping.
    float PreferredWidth() const;

    /// At the rectangle's present width.
    float PreferredHeight() const;

    float PixelsPerUnit() const;
    TextSettings SettingsFor(const Vector2& extent) const;

    Ref<Texture> MainTexture() const override;
    LayoutWish Wish(int axis) override {
        return {.preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
    }

protected:
    void BuildMesh(VertexBuilder& mesh) override { AddGlyphs(mesh, Generate(text_), RoundingOffset()); }

    /// What the preferred size is taken from.
    virtual std::string MeasuredText() const { return text_; }

    /// Sets any text in the rectangle. The vertices are in pixels, and valid until any widget sets another.
    std::span<const WidgetVertex> Generate(std::string_view text) const;

    /// What moves the text's anchor onto a pixel; zero unless the canvas is pixel-perfect.
    Vector2 RoundingOffset() const;

    /// Adds generated vertices to the mesh: turned into units, then moved by the offset.
    void AddGlyphs(VertexBuilder& mesh, std::span<const WidgetVertex> glyphs, const Vector2& offset) const;

private:
    std::string text_;
    Ref<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    Alignment alignment_ = Alignment::UpperLeft;
    float lineSpacing_ = 1;
    bool supportRichText_ = true;
    bool wrap_ = true;
    bool truncate_ = false;
};

}  // namespace zorb
