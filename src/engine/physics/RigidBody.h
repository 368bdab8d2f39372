#pragma once

#include "engine/physics/PhysicsTypes.h"

namespace zorb {

/// Moves its object, and the colliders on it and below it, under gravity, forces and collisions, once each
/// fixed step. A kinematic body is moved by its transform alone and pushes dynamic ones out of its way.
/// Units: kilograms, metres, seconds; angular values in radians.
class RigidBody final : public Component {
public:
    bool useGravity = true;
    float drag = 0;  ///< Slows the velocity, per second.
    float angularDrag = 0.05f;
    float sleepThreshold = 0.005f;  ///< Below this energy for a while, per kilogram, the body sleeps.

    static void Describe(Type<RigidBody>& type);

    float Mass() const { return mass_; }
    /// Positive and finite.
    void SetMass(float mass);

    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    /// Its object's pose; setting it moves the body at once.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);

    /// Kinematic bodies glide there over the next step, and push what is in the way; others jump.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    /// Wakes the body. Forces pile up until the next step.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

private:
    friend class PhysicsWorld;

    float mass_ = 1;
    bool kinematic_ = false;
    Vector3 velocity_;  ///< Until the body runs.
    Vector3 angularVelocity_;
};

}  // namespace zorb
