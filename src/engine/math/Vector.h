#pragma once

#include <glm/glm.hpp>

#include "engine/math/Scalar.h"

namespace zorb {

// Space is left-handed: x right, y up, z forward. Vectors start as zero.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

namespace Axis {
inline const Vector3 right(1, 0, 0);
inline const Vector3 up(0, 1, 0);
inline const Vector3 forward(0, 0, 1);
}  // namespace Axis

template <glm::length_t N>
using Vector = glm::vec<N, float>;

template <glm::length_t N>
float SquaredLength(const Vector<N>& vector) {
    return glm::dot(vector, vector);
}

/// The direction of the vector, or zero when it is too short to have one.
template <glm::length_t N>
Vector<N> Normalized(const Vector<N>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector<N>(0);
}

template <glm::length_t N>
Vector<N> ClampLength(const Vector<N>& vector, float maxLength) {
    return SquaredLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

template <glm::length_t N>
Vector<N> MoveTowards(const Vector<N>& current, const Vector<N>& target, float maxDistance) {
    const float distance = glm::distance(current, target);
    if (distance <= maxDistance || distance == 0) return target;
    return current + (target - current) * (maxDistance / distance);
}

/// True when the points are less than 0.00001 apart.
template <glm::length_t N>
bool Approximately(const Vector<N>& a, const Vector<N>& b) {
    return SquaredLength(a - b) < 1e-10f;
}

template <glm::length_t N>
bool IsFinite(const Vector<N>& vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

/// Degrees from 0 to 180; 0 when either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 Project(const Vector3& vector, const Vector3& direction);
Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = infinity);

}  // namespace zorb
