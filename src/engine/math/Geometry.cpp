/*
 * Builds and tests planes, boxes and view frustums. Boxes are stored as centre and half size, so
 * overlap tests compare the distance of centres with the sum of reaches. Corners are worked out
 * where boxes are built or merged.
 */
#include "engine/math/Geometry.h"

namespace zorb {

Plane Plane::Through(const Vector3& point, const Vector3& normal) {
    const Vector3 unit = Normalized(normal);
    // Makes DistanceTo zero at the point: through (0, 3, 0) facing up, the distance is -3.
    return {unit, -glm::dot(unit, point)};
}

Bounds Bounds::FromCorners(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

Bounds Bounds::Around(std::span<const Vector3> points) {
    if (points.empty()) return {};
    // Starts from a real point, since starting from an empty box would pull the origin in.
    Vector3 min = points.front();
    Vector3 max = min;
    for (const Vector3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return FromCorners(min, max);
}

bool Bounds::Contains(const Vector3& point) const {
    // A point is a box without size, so points on a face count as inside.
    return Intersects({point, Vector3(0)});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

void Bounds::Encapsulate(const Vector3& point) {
    Encapsulate(Bounds{point, Vector3(0)});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Absolute columns add up how far each edge reaches along every axis. A quarter turn about z
    // changes extents (2, 1, 1) to (1, 2, 1).
    const glm::mat3 reach(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
    return {MultiplyPoint(matrix, center), reach * extents};
}

Frustum Frustum::FromMatrix(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // A clip-space point is inside when -w <= x <= w, and likewise for y and z. Even sides
        // take the lower limit (w + x >= 0), odd ones the upper (w - x >= 0).
        const Vector4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        const float length = glm::length(Vector3(plane));
        frustum.planes[side] = {Vector3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::none_of(planes, [&](const Plane& plane) {
        // The dot product is the box's reach toward the plane; the box is out once it lies wholly
        // behind one plane.
        return plane.DistanceTo(bounds.center) < -glm::dot(glm::abs(plane.normal), bounds.extents);
    });
}

}  // namespace zorb
