/*
 * Decides whether a point lies in a polygon and whether two polygons meet, and answers the first
 * for a component's outline. Both tests rest on 2D cross products, whose signs tell sides and
 * whose size tells distance. The component brings a world point into its object's space before
 * asking.
 */
#include "engine/physics/Polygon2D.h"

namespace zorb {
namespace {

float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// The cross product is the point's distance from the line times the edge's length, so the limit
// scales with that length too. For the edge (0,0) to (2,0) and the point (1,0.5) it is 1 against
// 2e-6, so the point is off.
bool OnSegment(const Vector2& a, const Vector2& b, const Vector2& point) {
    const Vector2 edge = b - a;
    const float scale = std::max(SquaredLength(edge), 1e-12f);
    if (std::abs(Cross(edge, point - a)) > 1e-6f * std::sqrt(scale)) return false;
    const float along = glm::dot(point - a, edge);
    return along >= 0 && along <= scale;
}

bool SegmentsCross(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return OnSegment(a, b, c) || OnSegment(a, b, d) || OnSegment(c, d, a) || OnSegment(c, d, b);
}

}  // namespace

bool PolygonContains(std::span<const Vector2> polygon, const Vector2& point) {
    if (polygon.size() < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[j];
        if (OnSegment(a, b, point)) return true;
        // Comparing with > on both ends counts a vertex at the point's height once and skips level
        // edges, so the division never meets zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool PolygonsOverlap(std::span<const Vector2> first, std::span<const Vector2> second) {
    if (first.size() < 3 || second.size() < 3) return false;
    for (size_t i = 0; i < first.size(); ++i) {
        for (size_t j = 0; j < second.size(); ++j) {
            if (SegmentsCross(first[i], first[(i + 1) % first.size()], second[j],
                              second[(j + 1) % second.size()]))
                return true;
        }
    }
    // No edges meet here, so each outline lies wholly inside or wholly outside the other, and one
    // vertex of each settles it.
    return PolygonContains(first, second[0]) || PolygonContains(second, first[0]);
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
    type.Field("points", &PolygonCollider2D::points).Field("offset", &PolygonCollider2D::offset);
}

bool PolygonCollider2D::OverlapPoint(const Vector2& worldPoint) const {
    return OverlapPoint(Vector3(worldPoint, 0));
}

bool PolygonCollider2D::OverlapPoint(const Vector3& worldPoint) const {
    if (!IsFinite(worldPoint))
        throw Error(ErrorKind::Argument, "the point given to a polygon collider is not finite");
    if (!IsActiveAndEnabled()) return false;
    const Vector3 local = GetTransform().InverseTransformPoint(worldPoint);
    // Shifting the point back by the offset equals shifting every vertex forward.
    return PolygonContains(points, Vector2(local) - offset);
}

}  // namespace zorb
