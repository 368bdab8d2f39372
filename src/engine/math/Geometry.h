#pragma once

#include <array>
#include <span>

#include "engine/math/Matrix.h"

namespace zorb {

/// A half line; `direction` has unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    static Plane Through(const Vector3& point, const Vector3& normal);

    /// Positive on the side that the normal points to.
    float DistanceTo(const Vector3& point) const { return glm::dot(normal, point) + distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    static Bounds FromCorners(const Vector3& min, const Vector3& max);
    static Bounds Around(std::span<const Vector3> points);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);

    /// The smallest box around this one after the affine matrix has moved it.
    Bounds Transformed(const Matrix4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

/// The six inward-facing planes of a view: left, right, bottom, top, near, far.
struct Frustum {
    std::array<Plane, 6> planes;

    /// `worldToClip` maps the view to -1 to 1 on all three axes.
    static Frustum FromMatrix(const Matrix4& worldToClip);

    /// Conservative: a box just outside a corner may count as inside.
    bool Intersects(const Bounds& bounds) const;
};

}  // namespace zorb
