#pragma once

#include <span>

#include "engine/widgets/visuals/VertexBuilder.h"
#include "ui/text/TextTags.h"

/// The mesh arithmetic that the game's texts share: the boxes and underlines of tagged regions, and the walk
/// that lays inline pictures into a line of glyphs. Glyph quads run top left, top right, bottom right,
/// bottom left, as the text generator makes them. Indexes from outside are checked against the vertices.
namespace zorb::GlyphWalk {

/// The region's boxes, one a line, from the finished mesh, and its colour (that of the last vertex read).
void MeasureBoxes(TextRegion& region, std::span<const WidgetVertex> mesh);

/// A band under each box, 0.2 of the font size high, that reaches 0.1 of it beyond both ends. `dash` is the
/// quad of a dash glyph, whose texture the band takes, stretched.
void AddUnderlines(VertexBuilder& mesh, std::span<const TextRegion> regions,
                   std::span<const WidgetVertex, 4> dash, float fontSize);

/// Where the walk puts its results.
struct Placement {
    float unitsPerPixel = 1;
    Vector2 offset;  ///< Added after scaling.
};

/// Copies the generated glyphs into the mesh, each picture (sorted by glyph) drawn as a square as high as the
/// first glyph of its placeholder of `placeholderLength` glyphs. The rest of the placeholder is closed up on
/// its line, and a line that a placeholder wrapped onto is pulled left by the wrapped part.
void LayPictures(VertexBuilder& mesh, std::span<const WidgetVertex> glyphs,
                 std::span<const InlinePicture> pictures, int placeholderLength, const Placement& placement);

/// Every glyph quad as it is, scaled and moved.
void CopyGlyphs(VertexBuilder& mesh, std::span<const WidgetVertex> glyphs, const Placement& placement);

}  // namespace zorb::GlyphWalk
