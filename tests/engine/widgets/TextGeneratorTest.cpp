/*
 * Checks the quads, lines and character styles that the text generator makes from plain and tagged
 * text. Each check fills in settings, calls Populate, and looks at the vertices returned or at
 * what the generator then reports through Lines or Characters, which describe the latest text.
 * Sizes are mostly compared with each other or given some slack, because exact glyph shapes depend
 * on the font.
 */
#include "engine/widgets/text/TextGenerator.h"

#include "support/EngineTest.h"

namespace zorb {
namespace {

/// The rectangle around a run of quads: four vertices a glyph.
Rect BoundsOf(std::span<const WidgetVertex> vertices) {
    // The corners start inside out, so the first vertex sets both. An empty run would leave them
    // infinite, so callers pass text with visible glyphs.
    Vector2 low(infinity), high(-infinity);
    for (const WidgetVertex& vertex : vertices) {
        low = glm::min(low, Vector2(vertex.position));
        high = glm::max(high, Vector2(vertex.position));
    }
    return Rect::FromCorners(low, high);
}

class TextGeneratorTest : public EngineTest {
protected:
    // The common ground of the tests: the default font at size 20. Each test changes just the
    // settings it is about.
    TextSettings Settings(Vector2 extent = {400, 200}) {
        TextSettings settings;
        settings.font = Font::Default();
        settings.fontSize = 20;
        settings.extent = extent;
        return settings;
    }

    TextGenerator generator;
};

TEST_F(TextGeneratorTest, FourVerticesAVisibleGlyphAndNoneForBlanksAndTags) {
    const struct {
        std::string_view text;
        size_t glyphs;
        // With rich text off, tags are plain characters: <b>plain</b> then has 3 + 5 + 4 = 12
        // glyphs instead of 5.
        bool richText = true;
    } cases[] = {
        {"", 0},
        {"Hello", 5},
        {"Hello big world", 13},
        {"  \t a \n\n b  ", 2},
        {"冒险 开始", 4},
        {"<b>粗</b><i>斜</i><b><i>both</i></b>", 6},
        {"<color=#ff0000>红</color> <size=30>大</size> <color=yellow>Y</color>", 3},
        {"<b>plain</b>", 12, false},
    };
    for (const auto& c : cases) {
        TextSettings settings = Settings();
        settings.richText = c.richText;
        const auto vertices = generator.Populate(c.text, settings);
        EXPECT_EQ(vertices.size(), 4 * c.glyphs) << c.text;
    }
}

TEST_F(TextGeneratorTest, TagsColourSizeAndSlantTheirGlyphs) {
    // Copies the four vertices of one glyph out, so that two glyphs can be compared although both
    // come from the same generator. The index counts visible glyphs, not bytes or tags.
    const auto glyph = [&](std::string_view text, size_t index) {
        const auto vertices = generator.Populate(text, Settings());
        return std::vector<WidgetVertex>(vertices.begin() + 4 * index, vertices.begin() + 4 * index + 4);
    };
    EXPECT_EQ(glyph("a<color=#ff0000>b</color>", 1)[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(glyph("a<color=#ff0000>b</color>c", 2)[0].color, Color32(255, 255, 255, 255)) << "closed again";
    // Size 40 is twice the default 20. Asking for 1.6 times the height leaves room for rounding.
    EXPECT_GT(BoundsOf(glyph("<size=40>H</size>", 0)).height, 1.6f * BoundsOf(glyph("H", 0)).height);
    // Bold and italic glyphs are drawn thicker and slanted, so their quads are wider.
    EXPECT_GT(BoundsOf(glyph("<size=48><b>H</b></size>", 0)).width,
              BoundsOf(glyph("<size=48>H</size>", 0)).width);
    EXPECT_GT(BoundsOf(glyph("<size=48><i>H</i></size>", 0)).width,
              BoundsOf(glyph("<size=48>H</size>", 0)).width);
    // The tags overlap in every way: c lies in both, and d comes after the bold has been closed,
    // so it must be italic only. The tags themselves are not among the four characters.
    generator.Populate("a<b>b<i>c</i></b><i>d</i>", Settings());
    const auto characters = generator.Characters();
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[0].style, FontStyle::Normal);
    EXPECT_EQ(characters[1].style, FontStyle::Bold);
    EXPECT_EQ(characters[2].style, FontStyle::BoldAndItalic);
    EXPECT_EQ(characters[3].style, FontStyle::Italic);
}

TEST_F(TextGeneratorTest, WrapsWithinTheWidthAndBetweenChineseCharacters) {
    const std::string latin = "the quick brown fox jumps over the lazy dog";
    // Returns the number of lines and checks on the way that wrapped text keeps to its width.
    const auto lines = [&](std::string_view text, float width, bool wrap = true) {
        TextSettings settings = Settings({width, 400});
        settings.wrap = wrap;
        const Rect bounds = BoundsOf(generator.Populate(text, settings));
        // A glyph's ink may reach a pixel past its advance.
        EXPECT_LE(wrap ? bounds.width : 0, width + 2) << text;
        return generator.Lines().size();
    };
    EXPECT_EQ(lines(latin, 2000), 1u);
    EXPECT_GE(lines(latin, 120), 3u);
    // With wrapping off the same text stays on one line, however far it runs past 120. The width
    // check is skipped for it by comparing 0.
    EXPECT_EQ(lines(latin, 120, false), 1u);
    // A run of Chinese has no blanks, and still breaks; a word longer than the line breaks inside it.
    EXPECT_GE(lines("一二三四五六七八九十一二三四五六七八九十", 100), 3u);
    EXPECT_GE(lines("incomprehensibilities", 60), 2u);
    // The width is ample, so the three lines come from the two line breaks alone.
    EXPECT_EQ(lines("a\nb\nc", 2000), 3u);
}

TEST_F(TextGeneratorTest, AlignsTheTextInItsRectangle) {
    const Vector2 extent{300, 100};
    const auto bounds = [&](Alignment alignment) {
        TextSettings settings = Settings(extent);
        settings.alignment = alignment;
        settings.pivot = {0, 0};  // Results count from the lower left corner.
        return BoundsOf(generator.Populate("Hi 你好", settings));
    };
    // Three alignments cover both edges and the middle of each axis.
    const Rect upperLeft = bounds(Alignment::UpperLeft), middle = bounds(Alignment::MiddleCenter),
               lowerRight = bounds(Alignment::LowerRight);
    // Ink does not start exactly at the edge of the rectangle, so each check allows a few pixels,
    // and more of them vertically, where the line is higher than its glyphs.
    EXPECT_LT(upperLeft.x, 3);
    EXPECT_GT(upperLeft.Max().y, extent.y - 8);
    EXPECT_NEAR(middle.Center().x, extent.x / 2, 3);
    EXPECT_NEAR(middle.Center().y, extent.y / 2, 5);
    EXPECT_GT(lowerRight.Max().x, extent.x - 3);
    EXPECT_LT(lowerRight.y, 8);
    // Alignment moves the text but must not change its width.
    EXPECT_NEAR(upperLeft.width, lowerRight.width, 0.01f);
}

}  // namespace
}  // namespace zorb
