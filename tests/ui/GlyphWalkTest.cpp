/*
 * Builds small glyph meshes by hand and checks how GlyphWalk measures the boxes of a text region,
 * underlines them and lays inline pictures over their placeholders. A glyph is four vertices.
 * Regions are given in vertex indexes and pictures in glyph indexes, so the two must not be mixed.
 */
#include "ui/text/GlyphWalk.h"

#include "support/EngineTest.h"

namespace zorb {
namespace {

/// A glyph as the generator makes it: top left, top right, bottom right, bottom left.
void AddGlyph(std::vector<WidgetVertex>& glyphs, float x, float top, float width = 8, float height = 10) {
    const Color32 red(255, 0, 0);
    for (const Vector2& corner : {Vector2(x, top), Vector2(x + width, top), Vector2(x + width, top - height),
                                  Vector2(x, top - height)}) {
        // The texture coordinates follow from the position, so a test can tell which corner a
        // vertex was copied from.
        glyphs.push_back({Vector3(corner, 0), red, corner / 100.0f});
    }
}

float Left(const VertexBuilder& mesh, int glyph) {
    return mesh.Vertices()[4 * glyph].position.x;
}

TEST(GlyphWalk, ARegionThatWrapsHasABoxALineAndAnUnderlineEach) {
    std::vector<WidgetVertex> mesh;
    AddGlyph(mesh, 0, 0);
    AddGlyph(mesh, 8, 0);
    AddGlyph(mesh, 16, 0);
    AddGlyph(mesh, 8, -12);  // The next line starts exactly at the first box's left edge.
    AddGlyph(mesh, 16, -12);
    // Vertices 4 to 19 are glyphs 1 to 4, two on either line.
    TextRegion region{.startIndex = 4, .endIndex = 19};
    GlyphWalk::MeasureBoxes(region, mesh);
    ASSERT_EQ(region.boxes.size(), 2u);
    // A box is given by its bottom left corner and size: glyphs 1 and 2 span x from 8 to 24 and y
    // from -10 to 0.
    EXPECT_EQ(region.boxes[0], (Rect{8, -10, 16, 10}));
    EXPECT_EQ(region.boxes[1], (Rect{8, -22, 16, 10}));
    EXPECT_EQ(region.color, Color32(255, 0, 0));

    VertexBuilder underlines;
    const std::array<WidgetVertex, 4> dash = {mesh[0], mesh[1], mesh[2], mesh[3]};
    GlyphWalk::AddUnderlines(underlines, std::span(&region, 1), dash, 10);
    ASSERT_EQ(underlines.VertexCount(), 8);
    // The first box, 8 to 24 with its bottom at -10, gets a band from 7 to 25 and from -9 to -11:
    // one unit wider at both ends and two units high around the box's bottom.
    EXPECT_EQ(underlines.Vertices()[0].position, Vector3(7, -9, 0));
    EXPECT_EQ(underlines.Vertices()[2].position, Vector3(25, -11, 0));
    // Across the band the texture stays on the dash's middle column; down it, it keeps the dash's edge.
    const float middle = (dash[0].uv0.x + dash[1].uv0.x + dash[2].uv0.x + dash[3].uv0.x) / 4;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(underlines.Vertices()[i].uv0, Vector2(middle, dash[i].uv0.y)) << i;
    }
}

TEST(GlyphWalk, RegionsOutsideTheMeshHaveNoBoxes) {
    std::vector<WidgetVertex> mesh;
    AddGlyph(mesh, 0, 0);
    // The mesh has vertices 0 to 3, so a start at 4 is already past it; a negative start is
    // refused as well. An end that is too large is merely cut back, as the next region shows.
    for (TextRegion region : {TextRegion{.startIndex = 4, .endIndex = 99}, TextRegion{.startIndex = -4}}) {
        GlyphWalk::MeasureBoxes(region, mesh);
        EXPECT_TRUE(region.boxes.empty());
    }
    TextRegion beyond{.startIndex = 0, .endIndex = 4000};
    GlyphWalk::MeasureBoxes(beyond, mesh);
    EXPECT_EQ(beyond.boxes.size(), 1u);
}

TEST(GlyphWalk, APictureIsSquareAndClosesUpItsPlaceholder) {
    // x, a placeholder of three narrow glyphs, y.
    std::vector<WidgetVertex> glyphs;
    for (int i = 0; i < 5; ++i) AddGlyph(glyphs, 8.0f * i, 0);
    const InlinePicture picture{.glyph = 1, .x = 0.5f, .y = 0.25f, .size = 0.125f, .inset = 0.03125f};
    VertexBuilder mesh;
    // Positions are scaled first and then moved: glyph 1 at x = 8 lands on 4, its top on -50, and
    // its height of 10 becomes a side of 5.
    GlyphWalk::LayPictures(mesh, glyphs, std::span(&picture, 1), 3,
                           {.unitsPerPixel = 0.5f, .offset = {0, -50}});
    ASSERT_EQ(mesh.VertexCount(), 12);
    const auto corners = mesh.Vertices().subspan(4, 4);
    EXPECT_EQ(corners[0].position, Vector3(4, -50, 0));
    EXPECT_EQ(corners[2].position, Vector3(9, -55, 0)) << "as wide as the glyph is high";
    // The inset shrinks the picture's cell from all sides: 0.5 + 0.03125 at the left, 0.5 + 0.125
    // - 0.03125 at the right.
    EXPECT_EQ(corners[3].uv1, Vector2(0.53125f, 0.28125f));
    EXPECT_EQ(corners[1].uv1, Vector2(0.59375f, 0.34375f));
    // Without the picture y would stand at 32 * 0.5 = 16; it moves left by 7 to the picture's
    // right edge.
    EXPECT_EQ(Left(mesh, 2), 9) << "y follows the picture";
}

TEST(GlyphWalk, ALineThatAPlaceholderWrappedOntoIsPulledLeft) {
    std::vector<WidgetVertex> glyphs;
    AddGlyph(glyphs, 0, 0);
    AddGlyph(glyphs, 8, 0);
    AddGlyph(glyphs, 16, 0);
    AddGlyph(glyphs, 0, -12);  // The placeholder's last glyph wrapped.
    AddGlyph(glyphs, 8, -12);
    const InlinePicture picture{.glyph = 1, .size = 1};
    VertexBuilder mesh;
    GlyphWalk::LayPictures(mesh, glyphs, std::span(&picture, 1), 3, {});
    ASSERT_EQ(mesh.VertexCount(), 12);
    // The glyph after the placeholder stood at 8, behind the wrapped glyph that is dropped, and
    // takes over that glyph's place at 0.
    EXPECT_EQ(Left(mesh, 2), 0);
}

TEST(GlyphWalk, PicturesPastTheGlyphsAreIgnored) {
    std::vector<WidgetVertex> glyphs;
    AddGlyph(glyphs, 0, 0);
    AddGlyph(glyphs, 8, 0);
    // Seven vertices are left, which is one whole glyph, so both pictures below start past the
    // end.
    glyphs.pop_back();  // A torn quad is left out.
    const InlinePicture pictures[] = {{.glyph = 1}, {.glyph = 7}};
    VertexBuilder mesh;
    GlyphWalk::LayPictures(mesh, glyphs, pictures, 3, {});
    EXPECT_EQ(mesh.VertexCount(), 4);
}

}  // namespace
}  // namespace zorb
