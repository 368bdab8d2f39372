#pragma once

#include <span>

#include "engine/scene/SceneObject.h"

namespace zorb {

/// Whether the point lies inside the polygon or on its edge. The polygon may be concave and wind either way;
/// where it crosses itself, the even-odd rule holds.
bool PolygonContains(std::span<const Vector2> polygon, const Vector2& point);

/// Whether two polygons share any point: an edge of one crosses an edge of the other, or one holds the other.
bool PolygonsOverlap(std::span<const Vector2> first, std::span<const Vector2> second);

/// A flat outline in its object's x-y plane, which answers whether a point of the world falls inside it.
/// Pointer tests of irregular images use it.
class PolygonCollider2D final : public Component {
public:
    std::vector<Vector2> points;  ///< In the object's space.
    Vector2 offset;

    static void Describe(Type<PolygonCollider2D>& type);

    /// The point is taken onto the object's plane along its z axis.
    bool OverlapPoint(const Vector2& worldPoint) const;
    bool OverlapPoint(const Vector3& worldPoint) const;
};

}  // namespace zorb
