/*
 * Works on generated text vertices, four to a glyph in the order top left, top right, bottom
 * right, bottom left. It measures the boxes that a region of text covers, one a line, draws bands
 * along their lower edges, and copies glyphs into a mesh with or without pictures in place of
 * placeholders. Both ways of copying pass each vertex through Placed, so shifts within a line are
 * worked out in the generator's pixels and converted last.
 */
#include "ui/text/GlyphWalk.h"

#include <utility>

namespace zorb::GlyphWalk {
namespace {

// The shift is in pixels and so comes before the scaling: x 30 with a shift of 4, 0.5 units per
// pixel and an offset of 1 lands at 26 * 0.5 + 1 = 14.
WidgetVertex Placed(WidgetVertex vertex, float shiftLeft, const Placement& placement) {
    vertex.position.x -= shiftLeft;
    vertex.position = vertex.position * placement.unitsPerPixel + Vector3(placement.offset, 0);
    return vertex;
}

}  // namespace

void MeasureBoxes(TextRegion& region, std::span<const WidgetVertex> mesh) {
    region.boxes.clear();
    const int count = static_cast<int>(mesh.size());
    // A region that starts outside the mesh, as when its text was cut off, ends up with no boxes.
    if (region.startIndex < 0 || region.startIndex >= count) return;
    Vector2 min(mesh[region.startIndex].position), max = min;
    // Steps of two visit the top left and bottom right corners of each glyph, which are enough for
    // its bounds. This needs `startIndex` to be a glyph's first vertex; `endIndex` is exclusive.
    for (int i = region.startIndex + 2; i < region.endIndex && i < count; i += 2) {
        const WidgetVertex& vertex = mesh[i];
        const Vector2 point(vertex.position);
        region.color = vertex.color;
        // A point not to the right of the box's left edge means that the text has wrapped. With
        // glyphs from 10 to 30 and the next point at 10, the box 10 to 30 is closed and a new one
        // starts.
        if (point.x <= min.x) {
            region.boxes.push_back(Rect::FromCorners(min, max));
            min = max = point;
        } else {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    // The loop closes a box only at a wrap, so the last line's box is still open here.
    region.boxes.push_back(Rect::FromCorners(min, max));
}

void AddUnderlines(VertexBuilder& mesh, std::span<const TextRegion> regions,
                   std::span<const WidgetVertex, 4> dash, float fontSize) {
    // At font size 20 the reach is 2: a box at x 10 with width 50 gets a band from 8 to 62, 4 high
    // and centred on the box's lower edge.
    const float reach = 0.1f * fontSize;
    const float middle = (dash[0].uv0.x + dash[1].uv0.x + dash[2].uv0.x + dash[3].uv0.x) / 4;
    for (const TextRegion& region : regions) {
        for (const Rect& box : region.boxes) {
            const Vector3 start(box.x, box.y, 0), end = start + Vector3(box.width, 0, 0);
            const Vector3 corners[4] = {start + Vector3(-reach, reach, 0), end + Vector3(reach, reach, 0),
                                        end + Vector3(reach, -reach, 0), start + Vector3(-reach, -reach, 0)};
            std::array<WidgetVertex, 4> quad;
            // Across the band the texture stays on the dash's middle column, which is ink from top to bottom:
            // stretching the whole glyph would stretch its clear margins too, and the line would stop short
            // of both ends. Down the band it keeps the dash's own edge.
            for (int i = 0; i < 4; ++i)
                quad[i] = {corners[i], region.color, Vector2(middle, dash[i].uv0.y), dash[i].uv1};
            mesh.AddQuad(quad);
        }
    }
}

// Needs `pictures` in rising order of glyph, since `next` only moves forward. Each picture is
// narrower or wider than its placeholder, so the rest of the line is moved to close up behind it.
void LayPictures(VertexBuilder& mesh, std::span<const WidgetVertex> glyphs,
                 std::span<const InlinePicture> pictures, int placeholderLength, const Placement& placement) {
    // Leaves out any vertices after the last whole glyph.
    const int count = static_cast<int>(glyphs.size() - glyphs.size() % 4);
    if (count == 0) return;
    const auto y = [&](int i) { return glyphs[i].position.y; };
    float repairDistance = 0;      // How far the glyphs of this line move left.
    float repairDistanceHalf = 0;  // How far those of the next line will.
    float repairY = y(3);          // The bottom of the line's first glyph.
    size_t next = 0;
    for (int i = 0; i < count;) {
        while (next < pictures.size() && pictures[next].glyph < i / 4) ++next;
        if (next == pictures.size() || pictures[next].glyph != i / 4) {
            // A glyph whose top lies below the bottom of the line's first glyph starts a new line.
            // The old line's shift ends there, and the one saved for this line takes over and is
            // reset.
            if (y(i) < repairY) {
                repairY = y(i + 3);
                repairDistance = std::exchange(repairDistanceHalf, 0.0f);
            }
            std::array<WidgetVertex, 4> quad;
            for (int k = 0; k < 4; ++k) quad[k] = Placed(glyphs[i + k], repairDistance, placement);
            mesh.AddQuad(quad);
            i += 4;
            continue;
        }

        const InlinePicture& picture = pictures[next];
        // Top left, top right, bottom right, bottom left; squared off to the glyph's height.
        std::array<WidgetVertex, 4> quad = {glyphs[i], glyphs[i + 1], glyphs[i + 2], glyphs[i + 3]};
        // Width less height: a glyph 30 wide and 20 high has its right corners moved 10 to the
        // left, and one 8 wide has them moved 12 to the right.
        const float fix =
            (quad[1].position.x - quad[0].position.x) - (quad[1].position.y - quad[2].position.y);
        quad[1].position.x -= fix;
        quad[2].position.x -= fix;
        if (y(i) < repairY) {
            repairDistance = std::exchange(repairDistanceHalf, 0.0f);
            repairY = y(i + 3);
        }
        // Taken before this placeholder's own gap is added, so the picture moves only by the gaps
        // that precede it on the line.
        const float shift = repairDistance;
        int wrapped = -1;
        // Looks backwards for the last placeholder glyph still on the picture's line. If that
        // glyph ends at 36 and the squared picture at 30, what follows on the line moves 6 further
        // left.
        for (int j = placeholderLength - 1; j >= 1; --j) {
            const int k = i + 4 * j;
            if (k + 3 < count && !(y(k + 3) < y(i + 3))) {
                repairDistance += glyphs[k + 1].position.x - quad[1].position.x;
                break;
            }
            // Going backwards, this ends as the first placeholder glyph that wrapped, or one
            // beyond the mesh, which the check below rules out.
            wrapped = k;
        }
        // Jumping past the whole placeholder is what keeps its remaining characters from being
        // drawn.
        const int after = i + 4 * placeholderLength;
        if (wrapped >= 0 && wrapped < count && after < count)
            repairDistanceHalf = glyphs[after].position.x - glyphs[wrapped].position.x;

        const float g = picture.inset, x = picture.x, top = picture.y, size = picture.size;
        // The second coordinate grows upwards, so the top corners get the larger value. With x
        // 0.5, size 0.16 and inset 0.01 the picture spans 0.51 to 0.65 across.
        const Vector2 uv1[4] = {{x + g, top + size - g},
                                {x + size - g, top + size - g},
                                {x + size - g, top + g},
                                {x + g, top + g}};
        for (int k = 0; k < 4; ++k) {
            quad[k] = Placed(quad[k], shift, placement);
            quad[k].uv1 = uv1[k];
        }
        mesh.AddQuad(quad);
        i = after;
    }
}

void CopyGlyphs(VertexBuilder& mesh, std::span<const WidgetVertex> glyphs, const Placement& placement) {
    for (; glyphs.size() >= 4; glyphs = glyphs.subspan(4)) {
        std::array<WidgetVertex, 4> quad;
        for (int k = 0; k < 4; ++k) quad[k] = Placed(glyphs[k], 0, placement);
        mesh.AddQuad(quad);
    }
}

}  // namespace zorb::GlyphWalk
