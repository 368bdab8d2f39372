#pragma once

#include <span>

#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/visuals/VertexBuilder.h"

namespace zorb {

/// How a text is to be set. Lengths are in the widget's units.
struct TextSettings {
    Ref<Font> font;
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    Color color = Color::white;
    Alignment alignment = Alignment::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;
    bool truncate = false;  ///< Leaves out the lines, other than the first, that end below the rectangle.
    Vector2 extent;
    Vector2 pivot;
    float pixelsPerUnit = 1;
};

/// Turns a text into glyph quads. Its results are in pixels, y up, from the rectangle's pivot.
/// It keeps its buffers, so setting another text allocates nothing once they are large enough.
class TextGenerator {
public:
    /// A character that is not part of a tag.
    struct Character {
        char32_t code;
        int size;
        FontStyle style;
        Color32 color;
        float advance;
        float x;  ///< Of its left edge, once the text is populated.
    };

    struct Line {
        size_t begin, end;  ///< Its characters, with the line break or blanks that end it.
        float width;
        float ascent;
        float height;
        float left, top;  ///< Once the text is populated.
    };

    /// Gives each character four vertices (top left, top right, bottom right, bottom left), but none to white
    /// space and tags. They are valid until the next call.
    std::span<const WidgetVertex> Populate(std::string_view text, const TextSettings& settings);

    /// The size that the text takes; with wrapping, within the width of the extent.
    Vector2 Measure(std::string_view text, const TextSettings& settings);

    std::span<const Character> Characters() const { return characters_; }

    /// There is at least one once a text is set.
    std::span<const Line> Lines() const { return lines_; }

private:
    void Parse(std::string_view text, const TextSettings& settings);
    void BreakLines(const TextSettings& settings);
    size_t EndOfLine(size_t begin, float room) const;
    void AddLine(size_t begin, size_t end, const TextSettings& settings);
    float HeightOfLines(const TextSettings& settings) const;
    void Truncate(const TextSettings& settings);
    void AddQuad(const Character& character, float baseline, Font& font);

    std::vector<Character> characters_;
    std::vector<Line> lines_;
    std::vector<WidgetVertex> vertices_;
};

}  // namespace zorb
