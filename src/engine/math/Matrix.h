#pragma once

#include "engine/math/Quaternion.h"

namespace zorb {

/// Column-major, indexed [column][row]; the identity by default.
using Matrix4 = glm::mat4;

/// Scales, then rotates, then moves.
inline Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vector4(basis[0] * scale.x, 0), Vector4(basis[1] * scale.y, 0), Vector4(basis[2] * scale.z, 0),
            Vector4(position, 1)};
}

/// For affine matrices: there is no perspective division.
inline Vector3 MultiplyPoint(const Matrix4& matrix, const Vector3& point) {
    return matrix * Vector4(point, 1);
}

inline Vector3 MultiplyVector(const Matrix4& matrix, const Vector3& vector) {
    return matrix * Vector4(vector, 0);
}

}  // namespace zorb
