#pragma once

#include "engine/physics/Collider.h"

namespace zorb {

/// An upright capsule that a game moves by hand: it slides along walls, walks up slopes up to
/// `slopeLimit` and onto steps up to `stepOffset` high, and is stopped by every solid collider that its layer
/// meets. It keeps `skinWidth` away from what it touches. No rigid body moves it; it pushes nothing.
class CharacterController final : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;                ///< End to end; never less than the diameter.
    float slopeLimit = 45;           ///< Degrees from the horizontal.
    float stepOffset = 0.3f;         ///< Metres.
    float skinWidth = 0.08f;         ///< Metres.
    float minMoveDistance = 0.001f;  ///< Shorter moves are left out, and leave the flags as they were.

    static void Describe(Type<CharacterController>& type);

    /// Moves by the offset in metres, in world space, and tells what it touched on the way. Throws while the
    /// controller is not running or the offset is not finite.
    CollisionFlags Move(const Vector3& motion);

    /// Moves at the speed in metres per second over this frame, on the ground plane, falling under gravity.
    /// True when it ends on the ground.
    bool SimpleMove(const Vector3& speed);

    /// Touched ground in its last move.
    bool IsGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags GetCollisionFlags() const { return flags_; }

    /// Of its last move, in metres per second.
    Vector3 Velocity() const { return velocity_; }

    ColliderShape Shape() const override;
    bool IsCharacterController() const override { return true; }

private:
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
    float fallSpeed_ = 0;
};

}  // namespace zorb
