#include "ui/effects/UIVertexUtil.h"

namespace zorb::UIVertexUtil {
namespace {

bool Squeezes(MirrorType type, int axis) {
    return type == MirrorType::Quarter || static_cast<int>(type) == axis;
}

/// Appends the images of the first `count` vertices mirrored about the rectangle's centre.
void AppendMirrors(std::vector<WidgetVertex>& stream, size_t count, MirrorType type, const Rect& rect) {
    const Vector2 centre = rect.Center();
    const auto mirror = [&](size_t n, int axis) {
        for (size_t i = 0; i < n; ++i) {
            WidgetVertex image = stream[i];
            image.position[axis] = 2 * centre[axis] - image.position[axis];
            stream.push_back(image);
        }
    };
    stream.resize(count);
    stream.reserve(count * (type == MirrorType::Quarter ? 4 : 2));
    if (type != MirrorType::Vertical) mirror(count, 0);
    if (type != MirrorType::Horizontal) mirror(stream.size(), 1);
}

}  // namespace

void AddQuadToStream(std::span<const WidgetVertex, 4> quad, std::vector<WidgetVertex>& stream) {
    for (const int corner : {0, 1, 2, 2, 3, 0}) stream.push_back(quad[corner]);
}

Color32 Lerp(Color32 a, Color32 b, float t) {
    t = Clamp01(t);
    const auto channel = [t](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(from + (static_cast<float>(to) - from) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

WidgetVertex Lerp(const WidgetVertex& a, const WidgetVertex& b, float t) {
    const Color from = a.color, to = b.color;
    const Color color = from + (to - from) * t;
    return {glm::mix(a.position, b.position, t), Color32(color), glm::mix(a.uv0, b.uv0, t),
            glm::mix(a.uv1, b.uv1, t)};
}

WidgetVertex Bilerp(const WidgetVertex& bottomLeft, const WidgetVertex& topLeft, const WidgetVertex& topRight,
                    const WidgetVertex& bottomRight, float x, float y) {
    return Lerp(Lerp(bottomLeft, bottomRight, x), Lerp(topLeft, topRight, x), y);
}

void ShadowStep(std::vector<WidgetVertex>& stream, size_t first, size_t count, const Vector2& offset,
                Color32 color, bool useGraphicAlpha) {
    stream.reserve(stream.size() + count);
    for (size_t i = first; i < first + count && i < stream.size(); ++i) {
        stream.push_back(stream[i]);
        WidgetVertex& shadow = stream[i];
        const uint8_t alpha = useGraphicAlpha ? color.a * shadow.color.a / 255 : color.a;
        shadow.position += Vector3(offset, 0);
        shadow.color = {color.r, color.g, color.b, alpha};
    }
}

void Outline8(std::vector<WidgetVertex>& stream, const Vector2& distance, Color32 color,
              bool useGraphicAlpha) {
    const size_t count = stream.size();
    stream.reserve(9 * count);
    size_t first = 0;
    for (const int i : {-1, 0, 1}) {
        for (const int j : {-1, 0, 1}) {
            if (i == 0 && j == 0) continue;
            ShadowStep(stream, first, count, distance * Vector2(i, j), color, useGraphicAlpha);
            first += count;  // The next step moves the copy just made.
        }
    }
}

void OutlineBold(std::vector<WidgetVertex>& stream, float distanceY, Color32 color, Color32 shadowColor,
                 bool useGraphicAlpha) {
    const size_t count = stream.size();
    stream.reserve(4 * count);
    ShadowStep(stream, 0, count, {0, -distanceY}, color, useGraphicAlpha);
    ShadowStep(stream, count, count, {0, distanceY}, color, useGraphicAlpha);
    ShadowStep(stream, count, count, {0, distanceY}, shadowColor, useGraphicAlpha);
}

void DotLine(std::vector<WidgetVertex>& stream, int number, float interval) {
    const size_t count = stream.size();
    if (number <= 1 || count == 0) return;
    stream.reserve(count * number);
    for (int copy = 1; copy < number; ++copy) {
        for (size_t i = 0; i < count; ++i) {
            WidgetVertex moved = stream[i];
            moved.position.x += interval * copy;
            stream.push_back(moved);
        }
    }
}

void Gradient(std::vector<WidgetVertex>& stream, Color32 top, Color32 bottom) {
    float highest = -99999, lowest = 99999;
    for (const WidgetVertex& vertex : stream) {
        if (vertex.position.y > highest) {
            highest = vertex.position.y;
        } else if (vertex.position.y < lowest) {
            lowest = vertex.position.y;
        }
    }
    const float height = highest - lowest;
    for (WidgetVertex& vertex : stream) {
        const float t = height != 0 ? (vertex.position.y - lowest) / height : 1;
        const Color32 blend = Lerp(bottom, top, t);
        vertex.color = {blend.r, blend.g, blend.b, vertex.color.a};
    }
}

void MirrorSimple(std::vector<WidgetVertex>& stream, MirrorType type, const Rect& rect) {
    for (WidgetVertex& vertex : stream) {
        for (const int axis : {0, 1}) {
            if (Squeezes(type, axis))
                vertex.position[axis] = (vertex.position[axis] + rect.Min()[axis]) * 0.5f;
        }
    }
    AppendMirrors(stream, stream.size(), type, rect);
}

void MirrorSliced(std::vector<WidgetVertex>& stream, MirrorType type, const Rect& rect,
                  const Vector4& border) {
    const Vector2 centre = rect.Center(), half = rect.Size() * 0.5f, low(border.x, border.y);
    for (WidgetVertex& vertex : stream) {
        for (const int axis : {0, 1}) {
            if (!Squeezes(type, axis)) continue;
            float& value = vertex.position[axis];
            if (half[axis] < low[axis] && value >= centre[axis]) {
                value = centre[axis];
            } else if (value >= low[axis]) {
                value = (value + rect.Min()[axis]) * 0.5f;
            }
        }
    }
    // A triangle with two equal corners draws nothing: the last triangle takes its place.
    size_t count = stream.size() - stream.size() % 3;
    for (size_t i = 0; i < count;) {
        const Vector3 &a = stream[i].position, &b = stream[i + 1].position, &c = stream[i + 2].position;
        if (a != b && b != c && a != c) {
            i += 3;
            continue;
        }
        count -= 3;
        std::copy_n(stream.begin() + count, 3, stream.begin() + i);
    }
    AppendMirrors(stream, count, type, rect);
}

void Reflect(std::span<const WidgetVertex> input, std::vector<WidgetVertex>& output, const Rect& rect,
             bool isText, const Reflection& reflection) {
    const float y0 = rect.y, height = reflection.height;
    const auto above = [&](const WidgetVertex& vertex) { return vertex.position.y - y0 > height; };
    for (size_t s = 0; s + 6 <= input.size(); s += 6) {
        // Bottom left, top left, top right, bottom right.
        std::array<WidgetVertex, 4> quad =
            isText ? std::array{input[s + 4], input[s], input[s + 1], input[s + 2]}
                   : std::array{input[s], input[s + 1], input[s + 2], input[s + 4]};
        AddQuadToStream(quad, output);
        auto& [bottomLeft, topLeft, topRight, bottomRight] = quad;
        if (above(bottomLeft) && above(bottomRight)) continue;
        if (above(topLeft) || above(topRight)) {
            const auto cut = [&](const WidgetVertex& bottom, const WidgetVertex& top) {
                const float rise = top.position.y - bottom.position.y;
                return rise > 0 ? Lerp(bottom, top, (height + y0 - bottom.position.y) / rise) : top;
            };
            topLeft = cut(bottomLeft, topLeft);
            topRight = cut(bottomRight, topRight);
        }
        for (WidgetVertex& corner : quad) {
            const float t = height > 0 ? Clamp01((corner.position.y - y0) / height) : 1;
            const Color fade = reflection.startColor + (reflection.endColor - reflection.startColor) * t;
            corner.color = Color32(static_cast<Color>(corner.color) * fade);
            corner.position.y = 2 * y0 - reflection.spacing - corner.position.y;
        }
        AddQuadToStream(std::array{topLeft, bottomLeft, bottomRight, topRight}, output);
    }
}

std::vector<int> CutAlongLine(std::vector<Vector2>& points, std::span<const int> triangles,
                              const Vector2& point, const Vector2& direction) {
    std::vector<int> result;
    result.reserve(triangles.size() * 2);
    const auto side = [&](int index) { return Cross(direction, points[index] - point); };
    std::vector<int> polygons[2];
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        polygons[0].clear();
        polygons[1].clear();
        for (int edge = 0; edge < 3; ++edge) {
            const int start = triangles[t + edge], end = triangles[t + (edge + 1) % 3];
            const float from = side(start), to = side(end);
            if (from <= 0) polygons[0].push_back(start);
            if (from >= 0) polygons[1].push_back(start);
            if (from * to < 0) {
                const Vector2 along = points[end] - points[start];
                const Vector2 crossing = points[start] + along * (-from / Cross(direction, along));
                points.push_back(crossing);
                const int added = static_cast<int>(points.size()) - 1;
                polygons[0].push_back(added);
                polygons[1].push_back(added);
            }
        }
        for (const std::vector<int>& polygon : polygons) {
            for (size_t k = 1; k + 1 < polygon.size(); ++k) {
                result.insert(result.end(), {polygon[0], polygon[k], polygon[k + 1]});
            }
        }
    }
    return result;
}

}  // namespace zorb::UIVertexUtil
