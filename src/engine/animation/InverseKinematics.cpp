#include "engine/animation/InverseKinematics.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Transform.h"

namespace zorb {
namespace {

constexpr float tiny = 1e-5f;

/// The angle between two directions, in degrees.
float DegreesBetween(const Vector3& a, const Vector3& b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

/// Any direction at right angles to the given one.
Vector3 Perpendicular(const Vector3& direction) {
    const Vector3 across = glm::cross(direction, Axis::up);
    return glm::length(across) > tiny ? glm::normalize(across)
                                      : glm::normalize(glm::cross(direction, Axis::right));
}

}  // namespace

void SolveTwoBoneChain(Transform& end, const Vector3& goal, float weight) {
    Transform* lower = end.Parent();
    Transform* upper = lower ? lower->Parent() : nullptr;
    weight = Clamp01(weight);
    if (!upper || weight <= 0) return;
    const Quaternion upperBefore = upper->LocalRotation();
    const Quaternion lowerBefore = lower->LocalRotation();

    const Vector3 a = upper->Position(), b = lower->Position(), c = end.Position();
    const float upperLength = glm::length(b - a), lowerLength = glm::length(c - b);
    if (upperLength < tiny || lowerLength < tiny || glm::length(goal - a) < tiny) return;
    const float reach = std::clamp(glm::length(goal - a), std::abs(upperLength - lowerLength) + tiny,
                                   upperLength + lowerLength - tiny);

    // The middle joint first: the angle inside it that makes the chain as long as the reach.
    const float cosine = (upperLength * upperLength + lowerLength * lowerLength - reach * reach) /
                         (2 * upperLength * lowerLength);
    const float wanted = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    const float now = DegreesBetween(a - b, c - b);
    Vector3 bend = glm::cross(a - b, c - b);
    // A straight chain has no plane of its own: it bends about any axis across it.
    bend = glm::length(bend) > tiny ? glm::normalize(bend) : Perpendicular(c - b);
    lower->SetRotation(AngleAxis(wanted - now, bend) * lower->Rotation());

    // Then the whole chain toward the goal.
    upper->SetRotation(FromToRotation(end.Position() - a, goal - a) * upper->Rotation());

    if (weight >= 1) return;
    upper->SetLocalRotation(Slerp(upperBefore, upper->LocalRotation(), weight));
    lower->SetLocalRotation(Slerp(lowerBefore, lower->LocalRotation(), weight));
}

void TurnBoneToward(Transform& bone, const Vector3& point, float weight) {
    const Vector3 toward = point - bone.Position();
    weight = Clamp01(weight);
    if (glm::length(toward) < tiny || weight <= 0) return;
    const Quaternion turned = FromToRotation(bone.Forward(), toward) * bone.Rotation();
    bone.SetRotation(Slerp(bone.Rotation(), turned, weight));
}

}  // namespace zorb
