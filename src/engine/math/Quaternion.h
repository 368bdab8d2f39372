#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace zorb {

/// A rotation; the identity by default. Mind that the constructor takes w first.
using Quaternion = glm::quat;

/// Degrees about each axis, applied z, then x, then y.
Quaternion FromEuler(const Vector3& degrees);
inline Quaternion FromEuler(float x, float y, float z) {
    return FromEuler(Vector3(x, y, z));
}

/// Each angle is at least 0 and below 360.
Vector3 ToEuler(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Turns z to `forward` and y toward `up`; the identity when `forward` is zero.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

/// Unit length; the identity for a quaternion that has no direction.
Quaternion Normalized(const Quaternion& rotation);

/// Degrees between two orientations.
float Angle(const Quaternion& from, const Quaternion& to);

// Blends take the shorter way round.
Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

inline bool IsFinite(const Quaternion& rotation) {
    return IsFinite(Vector4(rotation.x, rotation.y, rotation.z, rotation.w));
}

}  // namespace zorb
