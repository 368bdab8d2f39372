/*
 * Converts rotations to and from angles, axes and directions, and blends between them. Inputs are
 * normalised where a formula needs unit length, and degenerate ones mostly fall back to the
 * identity. Since q and -q are the same rotation, comparing and blending must ignore the overall
 * sign.
 */
#include "engine/math/Quaternion.h"

namespace zorb {
namespace {

float WrapDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    if (degrees >= 0) return degrees + 0.0f;  // Adding zero turns -0 into 0.
    // -90 becomes 270. Tiny negatives become 0, because adding 360 to them could round to 360
    // itself, which must stay excluded.
    return degrees > -1e-4f ? 0 : degrees + 360;
}

}  // namespace

Quaternion FromEuler(const Vector3& degrees) {
    const Vector3 radians = glm::radians(degrees);
    // The rightmost factor acts first, hence z, then x, then y.
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
           glm::angleAxis(radians.z, Axis::forward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is where forward ends up; this is its horizontal length, which nears 0 when
    // looking straight up or down.
    const double level = std::hypot(basis[2].x, basis[2].z);
    const float pitch = WrapDegrees(std::atan2(-basis[2].y, level));

    // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
    if (level < 1e-4) return {pitch, WrapDegrees(std::atan2(-basis[0].z, basis[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(basis[2].x, basis[2].z)),
            WrapDegrees(std::atan2(basis[0].y, basis[1].y))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * degreesToRadians, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(glm::cross(Normalized(up), z));
    // The cross product vanishes when forward is zero or parallel to up, so no sideways axis can
    // be derived.
    if (x == Vector3(0)) return FromToRotation(Axis::forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // This quaternion points the same way as the half-angle one, so normalising is enough: a
    // quarter turn gives w = 1 / sqrt(2). It shrinks to nothing for opposite directions.
    if (cosine > -0.999999f) return Normalized(Quaternion(1 + cosine, glm::cross(a, b)));
    // Opposite directions need a half turn about some perpendicular axis. Up serves as the start
    // unless `a` is nearly vertical, where its projection would be too short.
    return AngleAxis(180, ProjectOnPlane(std::abs(a.y) < 0.9f ? Axis::up : Axis::right, a));
}

Quaternion Normalized(const Quaternion& rotation) {
    const float length = glm::length(rotation);
    return length > 1e-10f && IsFinite(length) ? rotation / length : Quaternion();
}

float Angle(const Quaternion& from, const Quaternion& to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // The absolute w makes q and -q equal and keeps the result within 180.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radiansToDegrees;
}

Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    // Flips `to` when the two lie in opposite halves, which gives the shorter way.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, the blend is a third. Returning early also avoids 0 /
    // 0 for equal rotations.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace zorb
