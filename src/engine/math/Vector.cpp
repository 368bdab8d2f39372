/*
 * Measures angles, projects vectors and moves a point smoothly toward a target. SmoothDamp keeps
 * its state in the caller's velocity, which must be passed back on each step.
 */
#include "engine/math/Vector.h"

namespace zorb {

float Angle(const Vector3& from, const Vector3& to) {
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    // Both terms scale with the lengths of the vectors, so neither has to be normalised.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * radiansToDegrees;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 Project(const Vector3& vector, const Vector3& direction) {
    const Vector3 unit = Normalized(direction);
    // A direction too short to normalise gives zero, and ProjectOnPlane then returns the vector
    // unchanged.
    return unit * glm::dot(vector, unit);
}

Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal) {
    return vector - Project(vector, normal);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    // The closed form of x'' = -2w x' - w^2 x, which is stable for any step.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // Limits speed by pulling a far target closer: speed 10 and time 0.5 allow an offset of 5.
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + offset * frequency) * deltaTime;
    const Vector3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * frequency) * decay;

    // A positive product means the step went past the target, so the motion ends exactly there, at
    // rest.
    const bool overshot = glm::dot(target - current, next - target) > 0;
    if (!overshot) return next;
    velocity = Vector3(0);
    return target;
}

}  // namespace zorb
