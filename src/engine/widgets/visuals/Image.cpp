/*
 * Turns a sprite and the widget's rectangle into textured triangles, and tells the layout how
 * large the sprite wants to be. BuildMesh picks the path: tiled images, and sliced ones whose
 * sprite has a border, go through GetSlices and BuildCells, filled ones through BuildFilled, and
 * the rest become one rectangle. Everything reads the sprite through ShownSprite, so an override
 * affects size, texture and mesh alike. DrawingRect, GetSlices and BuildCells dereference that
 * sprite without a check, which is why BuildMesh tests it before calling them.
 */
#include "engine/widgets/visuals/Image.h"

#include "engine/graphics/Texture.h"

namespace zorb {
namespace {

/// A sprite with this many pixels per unit is drawn one pixel to a unit of the canvas.
constexpr float referencePixelsPerUnit = 100;

/// On one axis. Tiles grow rather than exceed it.
constexpr float maxTiles = 128;

/// The part of the rectangle between two points that are given as fractions of it.
Rect Portion(const Rect& rect, const Vector2& from, const Vector2& to) {
    return Rect::FromCorners(rect.Min() + rect.Size() * from, rect.Min() + rect.Size() * to);
}

// Repeats `uv` over `area` from the bottom left and cuts the last column and row to fit. An area
// 250 wide with tiles of 100 gives 2.5 tiles: two whole ones and one that shows the left half of
// `uv`. A tile as large as the area gives a single quad, which BuildCells uses for stretched
// cells.
void AddTiles(VertexBuilder& mesh, const Rect& area, const Rect& uv, const Vector2& tileSize, Color32 color) {
    const Vector2 exact = area.Size() / tileSize;
    // A tile size of zero divides to infinity, and the clamp turns that into `maxTiles`, so the
    // loops below stay finite.
    const Vector2 tiles(Clamp(exact.x, 0, maxTiles), Clamp(exact.y, 0, maxTiles));
    for (float y = 0; y < tiles.y; ++y) {
        for (float x = 0; x < tiles.x; ++x) {
            const Vector2 start(x, y), shown = glm::min(tiles - start, Vector2(1));
            // Positions are divided by the clamped count, so the tiles still span the whole area
            // when the limit makes them grow.
            mesh.AddRect(Portion(area, start / tiles, (start + shown) / tiles), Portion(uv, {}, shown),
                         color);
        }
    }
}

/// A fan about the centre, from the middle of the top edge through the corners that it passes.
void AddSector(VertexBuilder& mesh, const Rect& area, const Rect& uv, float turns, bool clockwise,
               Color32 color) {
    // Takes a point with both coordinates from -1 to 1 and maps it to fractions of the area: (0,
    // 1) becomes (0.5, 1), the middle of the top edge.
    const auto addPoint = [&](const Vector2& fromCenter) {
        const Vector2 share = fromCenter / 2.0f + 0.5f;
        mesh.AddVertex({{area.Min() + area.Size() * share, 0}, color, uv.Min() + uv.Size() * share});
    };
    const auto addEdgePoint = [&](float turn) {
        const Vector2 direction(std::sin(turn * 2 * pi) * (clockwise ? 1 : -1), std::cos(turn * 2 * pi));
        // Dividing by the larger coordinate moves the point from the circle out to the edge of the
        // square. An eighth of a turn gives about (0.71, 0.71), which becomes the corner (1, 1).
        addPoint(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    addPoint({});
    addEdgePoint(0);
    // Corners lie at 0.125, 0.375, 0.625 and 0.875 of a turn. The strict comparison leaves out a
    // corner that coincides with the end point, which is added separately.
    for (float corner = 0.125f; corner < turns; corner += 0.25f) addEdgePoint(corner);
    addEdgePoint(turns);
    // The indexes count from vertex 0, so the mesh must be empty on entry. Half a turn adds the
    // centre, the top, two corners and the bottom, which make three triangles.
    for (int i = 2; i < mesh.VertexCount(); ++i) mesh.AddTriangle(0, i - 1, i);
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("drawMode", &Image::GetDrawMode, &Image::SetDrawMode)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("fillReversed", &Image::FillReversed, &Image::SetFillReversed);
}

// A sprite with 200 pixels per unit gives 2, so 100 of its pixels cover 50 units. The lower bound
// keeps the result usable as a divisor when the sprite's value is zero or negative.
float Image::PixelsPerUnit() const {
    return ShownSprite() ? Clamp(ShownSprite()->pixelsPerUnit / referencePixelsPerUnit, 1e-4f, 1e4f) : 1;
}

Vector4 Image::BorderWithin(const Rect& rect) const {
    Vector4 border = ShownSprite() ? ShownSprite()->border / PixelsPerUnit() : Vector4();
    for (const int axis : {0, 1}) {
        // Elements `axis` and `axis + 2` are the opposite margins of one axis. Margins of 30 and
        // 50 in a room of 40 are both halved, to 15 and 25, and so keep their proportion.
        const float both = border[axis] + border[axis + 2], room = rect.Size()[axis];
        if (room >= both || both == 0) continue;
        border[axis] *= room / both;
        border[axis + 2] *= room / both;
    }
    return border;
}

void Image::SetNativeSize() {
    if (!ShownSprite()) return;
    RectTransform& rect = GetRectTransform();
    // Bringing the anchors together makes the size delta the full size, independent of the
    // parent's.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(ShownSprite()->Size() / PixelsPerUnit());
}

Ref<Texture> Image::MainTexture() const {
    return ShownSprite() ? ShownSprite()->texture : nullptr;
}

LayoutWish Image::Wish(int axis) {
    const Ref<Sprite>& sprite = ShownSprite();
    if (!sprite) return {};
    // The middle of a sliced or tiled image can take any size, so only its two margins are asked
    // for: borders of 10 and 15 at a scale of 1 give 25. Other modes ask for the whole sprite.
    const bool stretches = drawMode_ == DrawMode::Sliced || drawMode_ == DrawMode::Tiled;
    const float pixels = stretches ? sprite->border[axis] + sprite->border[axis + 2] : sprite->Size()[axis];
    return {.preferred = pixels / PixelsPerUnit()};
}

void Image::BuildMesh(VertexBuilder& mesh) {
    const Ref<Sprite>& sprite = ShownSprite();
    if (sprite && (drawMode_ == DrawMode::Tiled || (drawMode_ == DrawMode::Sliced && sprite->HasBorder()))) {
        return BuildCells(mesh);
    }
    // A sliced image gets here with a sprite only if that has no border, and it then ignores the
    // aspect setting and fills the rectangle.
    const Rect area =
        sprite ? DrawingRect(preserveAspect_ && drawMode_ != DrawMode::Sliced) : PixelAdjustedRect();
    const Rect uv = sprite ? sprite->OuterUv() : Rect{0, 0, 1, 1};
    if (drawMode_ == DrawMode::Filled) return BuildFilled(mesh, area, uv);
    mesh.AddRect(area, uv, GetColor());
}

Rect Image::DrawingRect(bool preserveAspect) const {
    // The minimum of one pixel keeps the divisions below from dividing by zero.
    const Vector2 size = glm::max(glm::round(ShownSprite()->Size()), Vector2(1));
    Rect rect = PixelAdjustedRect();
    if (preserveAspect) {
        // A 200 by 100 sprite in a 100 by 100 rectangle is scaled by 0.5 to 100 by 50. The pivot
        // shares out the 50 units left over, so a pivot of 0.5 puts 25 below and 25 above.
        const Vector2 fitted = size * std::min(rect.width / size.x, rect.height / size.y);
        const Vector2 corner = rect.Min() + (rect.Size() - fitted) * GetRectTransform().Pivot();
        rect = Rect::FromCorners(corner, corner + fitted);
    }
    const Vector4& padding = ShownSprite()->padding;
    // The size includes the trimmed margins but the texture area does not, so the drawn part is
    // inset: a left padding of 10 in a width of 100 starts at 0.1.
    return Portion(rect, Vector2(padding.x, padding.y) / size, 1.0f - Vector2(padding.z, padding.w) / size);
}

// The outer lines start inside the padding, because the outer texture coordinates begin where the
// trimmed picture does. Both arrays use the same order, from the bottom left to the top right, so
// that one index picks matching lines.
Image::Slices Image::GetSlices() const {
    const Rect rect = PixelAdjustedRect(), outer = ShownSprite()->OuterUv(), inner = ShownSprite()->InnerUv();
    const Vector4 border = BorderWithin(rect), padding = ShownSprite()->padding / PixelsPerUnit();
    return {{rect.Min() + Vector2(padding.x, padding.y), rect.Min() + Vector2(border.x, border.y),
             rect.Max() - Vector2(border.z, border.w), rect.Max() - Vector2(padding.z, padding.w)},
            {outer.Min(), inner.Min(), inner.Max(), outer.Max()}};
}

void Image::BuildCells(VertexBuilder& mesh) const {
    const Sprite& sprite = *ShownSprite();
    const Slices slices = GetSlices();
    // The size of one repeat is the sprite without its borders: 100 pixels with borders of 20 on
    // both sides give 60 at a scale of 1.
    const Vector2 tile =
        (sprite.Size() - Vector2(sprite.border.x + sprite.border.z, sprite.border.y + sprite.border.w)) /
        PixelsPerUnit();
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const auto cell = [&](const std::array<Vector2, 4>& lines) {
                return Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            const Rect area = cell(slices.positions);
            // Lines can meet or cross where a border is absent or smaller than the padding, and
            // such cells are skipped.
            if (area.width <= 0 || area.height <= 0 || (x == 1 && y == 1 && !fillCenter_)) continue;
            const bool tiled = drawMode_ == DrawMode::Tiled;
            // Only the middle column repeats across and only the middle row repeats upwards.
            // Elsewhere the tile is as large as the cell, so it is stretched once.
            const Vector2 size(tiled && x == 1 ? tile.x : area.width, tiled && y == 1 ? tile.y : area.height);
            AddTiles(mesh, area, cell(slices.uv), size, GetColor());
        }
    }
}

void Image::BuildFilled(VertexBuilder& mesh, const Rect& area, const Rect& uv) const {
    if (fillAmount_ == 0) return;
    if (fillMethod_ == FillMethod::Radial)
        return AddSector(mesh, area, uv, fillAmount_, !fillReversed_, GetColor());
    const int axis = fillMethod_ == FillMethod::Vertical;
    // The same fractions cut the area and the texture, so the picture is uncovered, not squeezed.
    // A reversed horizontal fill of 0.25 runs from 0.75 to 1, the right quarter.
    Vector2 from(0), to(1);
    (fillReversed_ ? from : to)[axis] = fillReversed_ ? 1 - fillAmount_ : fillAmount_;
    mesh.AddRect(Portion(area, from, to), Portion(uv, from, to), GetColor());
}

}  // namespace zorb
