/*
 * Checks the helpers that strip tags from rich text, replace them with their inner text, and turn
 * links and pictures into positions. The scans run on text that has already passed through Strip,
 * because their results count the glyphs left after it. Links come back as vertex ranges at four
 * vertices a glyph, pictures as plain glyph indices. The last test feeds malformed and very large
 * text and checks bounds instead of exact results.
 */
#include "ui/text/TextTags.h"

#include <gtest/gtest.h>
#include <re2/re2.h>

namespace zorb {
namespace {

using namespace TextTags;

// Serves both as a picture lookup and, through has_value(), as a yes-or-no test for a code. An
// unlisted key gives nullopt, which the scans treat as ordinary text.
std::optional<InlinePicture> Known(std::string_view key, std::initializer_list<std::string_view> known) {
    for (const std::string_view code : known) {
        if (code == key) return InlinePicture{.size = 1};
    }
    return std::nullopt;
}

TEST(TextTags, StripLeavesOneCharacterAGlyph) {
    // Strip also removes the blank, the line break and the tab, so that each remaining character
    // stands for one drawn glyph.
    EXPECT_EQ(Strip("<color=#ff0000>a b</color>\n<b>c</b>\t<size=20>d</size><i>e</i>"), "abcde");
    // Link tags are not rich text: they stay for the link scan.
    EXPECT_EQ(Strip("<url=x>y</url>"), "<url=x>y</url>");
    EXPECT_EQ(Strip("<b>a</b>", false), "<b>a</b>");
    // Glyphs are code points, not bytes: two Chinese characters and one four-byte emoji make 3.
    EXPECT_EQ(GlyphCount(Strip("中文\xF0\x9F\x98\x80")), 3);
    EXPECT_EQ(GlyphCount(Strip("a\xFF\xFE")), 3) << "each invalid byte is one replacement glyph";
}

TEST(TextTags, ReplaceWithInnerKeepsOtherTags) {
    EXPECT_EQ(ReplaceWithInner("a<url=n><b>b</b></url>c<url=m>d</url>", LinkPattern()), "a<b>b</b>cd");
    // A match may span a line break, but a tag that never closes stays as typed.
    EXPECT_EQ(ReplaceWithInner("<u>x\ny</u><u>open", UnderlinePattern()), "x\ny<u>open");
    EXPECT_EQ(ReplaceWithInner("<url=a b>x</url>", LinkPattern()), "<url=a b>x</url>")
        << "no blank in a name";
}

TEST(TextTags, LinkRegionsCountGlyphs) {
    // The blank has no vertices: two glyphs, vertices 0 to 7.
    auto regions = ScanRegions(Strip("<url=n>x y</url>"), LinkPattern());
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].startIndex, 0);
    EXPECT_EQ(regions[0].endIndex, 7);
    EXPECT_EQ(regions[0].name, "n");

    regions = ScanRegions(Strip("ab<url=one>c</url>中<url=two>de</url>"), LinkPattern());
    ASSERT_EQ(regions.size(), 2u);
    // Two glyphs precede c, so it owns vertices 2 * 4 = 8 to 11. The character between the links
    // takes 12 to 15, which puts d and e at 16 to 23.
    EXPECT_EQ(regions[0].startIndex, 8);
    EXPECT_EQ(regions[0].endIndex, 11);
    EXPECT_EQ(regions[1].startIndex, 16);
    EXPECT_EQ(regions[1].endIndex, 23);
}

TEST(TextTags, KnownCodesCountOneGlyph) {
    const auto isKnown = [](std::string_view code) { return Known(code, {"{ab}", "{a}"}).has_value(); };
    const auto regions =
        ScanRegions(Strip("<url=p1>go{ab}</url><url=p2>x</url>{zz}<url=p3>y</url>"), LinkPattern(), isKnown);
    ASSERT_EQ(regions.size(), 3u);
    // g, o and the known code are three glyphs, vertices 0 to 11, so x starts at 12.
    EXPECT_EQ(regions[0].endIndex, 11);
    EXPECT_EQ(regions[1].startIndex, 12);
    EXPECT_EQ(regions[1].name, "p2");
    EXPECT_EQ(regions[2].startIndex, 16 + 4 * 4) << "an unknown code stays four glyphs";
}

TEST(TextTags, PicturesLandOnTheirPlaceholders) {
    const auto emoji = [](std::string_view code) { return Known(code, {"{ab}", "{a}"}); };
    // x{ab}y{zz}{a}: placeholders of three glyphs; {zz} stays as typed.
    auto pictures = FindPictures(Strip("x{ab}y{zz}{a}"), EmojiPattern(), emoji, 3, false);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].glyph, 1);
    // x is glyph 0, the first placeholder fills 1 to 3, y is 4 and {zz} fills 5 to 8, so {a} lands
    // on 9.
    EXPECT_EQ(pictures[1].glyph, 1 + 3 + 1 + 4);

    // Every sprite tag becomes three glyphs, known or not.
    const auto sprites = [](std::string_view key) { return Known(key, {"star"}); };
    pictures = FindPictures(Strip("<sprite=unknown-key>a<sprite=star>"), SpritePattern(), sprites, 3, true);
    ASSERT_EQ(pictures.size(), 1u);
    // The unknown sprite yields no picture but still takes glyphs 0 to 2, and a is glyph 3.
    // ReplaceMatches below must insert the same three characters a tag, or pictures would drift
    // from their placeholders.
    EXPECT_EQ(pictures[0].glyph, 4);
    EXPECT_EQ(
        ReplaceMatches("<sprite=unknown-key>a<sprite=star>", SpritePattern(), [](auto) { return "{{{"; }),
        "{{{a{{{");
}

TEST(TextTags, HostileTextsStayInBounds) {
    std::string huge(100 * 1024, 'a');
    // Each replacement swaps five characters for five, so the size holds. No tag here ever gets
    // its closing bracket, so each opening is a match that cannot finish.
    for (size_t i = 0; i < huge.size(); i += 97) huge.replace(i, 5, "<url=");
    const std::string hostile[] = {
        "<url=a><url=b>x</url></url>",
        "<url=a>never closed",
        "<u><u>x</u>",
        "{",
        "{}{",
        "<sprite=>",
        "\xED\xA0\x80\xED\xB0\x80",
        "\xF0\x9F",
        std::string(1, '\0') + "<url=\x01>\x80</url>",
        huge,
    };
    for (const std::string& text : hostile) {
        const std::string stripped = Strip(text);
        const int glyphs = GlyphCount(stripped);
        for (const TextRegion& region : ScanRegions(stripped, LinkPattern())) {
            EXPECT_GE(region.startIndex, 0);
            EXPECT_LE(region.endIndex, 4 * glyphs);
        }
        // Swapping a link for its inner text can only drop characters, so the result never
        // outgrows the input.
        EXPECT_LE(ReplaceWithInner(text, LinkPattern()).size(), text.size());
    }
}

}  // namespace
}  // namespace zorb
