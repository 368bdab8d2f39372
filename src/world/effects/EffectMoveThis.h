#pragma once

#include <optional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "world/effects/EffectBaseComponent.h"

namespace zorb {

class Material;

/// Moves its object along a curve in local space, or travels back and forth between world way points, and
/// spins it. Restarts from its first pose on every enable.
class EffectMoveThis : public EffectBaseComponent {
public:
    Vector3 rotationSpeed{0};  ///< Degrees per second about the object's own axes.
    AnimationCurve PosCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);  ///< Offset factor over normalised time.
    float moveX = 0, moveY = 0, moveZ = 0;                            ///< Local offset at curve value 1.
    float GraphTimeMultiplier = 1;  ///< Seconds a curve pass; with way points, the speed in units per second.
    float delayTime = 0;            ///< Seconds before anything moves.
    std::vector<Vector3> wayPoints;  ///< World positions to travel between; none: follow the curve.
    bool moveDirtect = false;        ///< Face the way point in 3D, or horizontally only.

    // Run-time state.
    Vector3 position{0};  ///< The local position at enable.
    Vector3 offset{0};
    std::optional<Quaternion> reverQuate;  ///< The local rotation at the first enable.
    int wayIndex = 0;
    bool pingpong = false;  ///< Travelling back toward way point 0.
    Vector3 targetForward{0};
    Vector3 targetTransform{0};
    float passTime = -1;  ///< -1 until first enabled.
    float startTime = 0;

    static void Describe(Type<EffectMoveThis>& type);

    void OnEnabled() override;
    void OnFrame() override;

private:
    /// Sets the aim toward the way point and gives the direction to it.
    Vector3 AimAt(const Vector3& wayPoint);
    void StepWayIndex();
    void FollowWayPoints(float deltaTime);
};

/// Spins its object about its own axes. Replays from the same pose when a pooled effect is reused.
class EffectRotateThis : public EffectBaseComponent {
public:
    Vector3 rotationSpeed{0};  ///< Degrees per second.
    float delayTime = 0;       ///< Seconds before the spin starts.

    float passTime = -1;  ///< -1 until first enabled.
    std::optional<Quaternion> reverQuate;

    static void Describe(Type<EffectRotateThis>& type);

    void OnEnabled() override;
    void OnFrame() override;
};

/// Scrolls the main texture of its renderer's own material.
class EffectOffset : public EffectBaseComponent {
public:
    float speedX = 0, speedY = 0;  ///< Offset change per second.

    Ref<Material> material;
    Vector2 offset{0};

    static void Describe(Type<EffectOffset>& type);

    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;
};

/// Keeps its object at a fixed world rotation whatever its parent does.
class EffectKeepRotate : public EffectBaseComponent {
public:
    Vector3 rotation{0};  ///< Euler angles, degrees.

    Quaternion qrotation{1, 0, 0, 0};

    static void Describe(Type<EffectKeepRotate>& type);

    void OnCreated() override { qrotation = FromEuler(rotation); }
    void OnEnabled() override { GetTransform().SetRotation(qrotation); }
    void OnLateFrame() override { GetTransform().SetRotation(qrotation); }
};

/// Turns its object as the main camera is turned, so that it faces the screen.
class EffectLookCamera : public EffectBaseComponent {
public:
    Ref<Transform> cameraTransform;

    void OnCreated() override { FindCamera(); }
    void OnEnabled() override { FindCamera(); }
    void OnLateFrame() override;

private:
    void FindCamera();
};

}  // namespace zorb
