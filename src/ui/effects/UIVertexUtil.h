#pragma once

#include <span>
#include <vector>

#include "engine/widgets/visuals/VertexBuilder.h"

/// The vertex arithmetic of the UI mesh effects, over triangle streams: three vertices a triangle, in the
/// graphic's local space. None of it needs the engine.
namespace zorb::UIVertexUtil {

enum class MirrorType { Horizontal = 0, Vertical = 1, Quarter = 2 };

/// Vertices 0, 1, 2, 2, 3, 0.
void AddQuadToStream(std::span<const WidgetVertex, 4> quad, std::vector<WidgetVertex>& stream);

/// Interpolated in everything but uv2 and uv3, which this engine's vertices lack.
WidgetVertex Lerp(const WidgetVertex& a, const WidgetVertex& b, float t);

/// Bilinear interpolation of four corners (bottom left, top left, top right, bottom right) by x and y.
template <class T>
T Bilerp(const T& bottomLeft, const T& topLeft, const T& topRight, const T& bottomRight, float x, float y) {
    const T bottom = bottomLeft + (bottomRight - bottomLeft) * x, top = topLeft + (topRight - topLeft) * x;
    return bottom + (top - bottom) * y;
}
WidgetVertex Bilerp(const WidgetVertex& bottomLeft, const WidgetVertex& topLeft, const WidgetVertex& topRight,
                    const WidgetVertex& bottomRight, float x, float y);

/// Byte-wise, with t clamped to 0..1.
Color32 Lerp(Color32 a, Color32 b, float t);

/// Appends an unmoved copy of `count` vertices from `first` on, and moves the originals by the offset in the
/// colour, whose alpha is scaled by each vertex's own when `useGraphicAlpha`.
void ShadowStep(std::vector<WidgetVertex>& stream, size_t first, size_t count, const Vector2& offset,
                Color32 color, bool useGraphicAlpha);

/// Eight shadows around the stream, then the stream itself: 9 times the vertices.
void Outline8(std::vector<WidgetVertex>& stream, const Vector2& distance, Color32 color,
              bool useGraphicAlpha);

/// Shadows below and above in the effect colour, and one further above in `shadowColor`: 4 times the
/// vertices.
void OutlineBold(std::vector<WidgetVertex>& stream, float distanceY, Color32 color, Color32 shadowColor,
                 bool useGraphicAlpha);

/// The stream, then `number` - 1 copies, each `interval` further right.
void DotLine(std::vector<WidgetVertex>& stream, int number, float interval);

/// Colours red, green and blue by height, from `bottom` at the lowest vertex to `top` at the highest; alpha
/// stays. A stream with no height takes `top`.
void Gradient(std::vector<WidgetVertex>& stream, Color32 top, Color32 bottom);

/// Squeezes the stream into the low half (or quarter) of the rectangle and appends its mirror images.
void MirrorSimple(std::vector<WidgetVertex>& stream, MirrorType type, const Rect& rect);

/// The same for a sliced image whose borders (in units, shrunk to the rectangle) stay unstretched; the
/// triangles that the squeeze flattens are dropped.
void MirrorSliced(std::vector<WidgetVertex>& stream, MirrorType type, const Rect& rect,
                  const Vector4& border);

/// How a reflection looks.
struct Reflection {
    float height = 50;   ///< Of the band at the bottom that is reflected.
    float spacing = 50;  ///< Between the bottom and the reflection.
    Color startColor{1, 1, 1, 0.75f};
    Color endColor{1, 1, 1, 0};
};

/// Each quad of the input (6 vertices), then its reflection below the rectangle's bottom, into `output`.
/// Text quads start at their top left, others at their bottom left.
void Reflect(std::span<const WidgetVertex> input, std::vector<WidgetVertex>& output, const Rect& rect,
             bool isText, const Reflection& reflection);

/// a.x b.y - a.y b.x: which side of `a` the vector `b` lies on.
inline float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

/// Cuts triangles (three indexes into `points` each) along the line through `point` in `direction`; the
/// points where edges cross it are appended. Each piece keeps the winding of its triangle.
std::vector<int> CutAlongLine(std::vector<Vector2>& points, std::span<const int> triangles,
                              const Vector2& point, const Vector2& direction);

}  // namespace zorb::UIVertexUtil
