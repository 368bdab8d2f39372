#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

class Collider;
class RigidBody;

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// How `RigidBody::AddForce` reads its vector.
enum class ForceMode {
    Force,           ///< Newtons, spread over the step.
    Impulse,         ///< Newton seconds, at once.
    VelocityChange,  ///< Metres per second, at once, whatever the mass.
    Acceleration,    ///< Metres per second squared, over the step, whatever the mass.
};

/// What a character controller touched in its last move, one bit each.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

inline constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}

inline constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// Where a query met a collider. A query that met nothing gives an empty record, whose collider is none.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;          ///< Of the surface, pointing back at the query.
    float distance = 0;      ///< From the query's origin, along its direction.
    int triangleIndex = -1;  ///< For a mesh collider; -1 otherwise.
    Ref<Collider> collider;

    /// None when the collider has none.
    Ref<RigidBody> RigidBodyOf() const;
    Ref<Transform> TransformOf() const;
};

/// One point where two colliders touch.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;        ///< From the other collider toward this one.
    float separation = 0;  ///< Negative while they overlap.
};

/// Two colliders that touch, as seen from one of them.
struct Collision {
    Ref<Collider> collider;  ///< The other one.
    Ref<Collider> thisCollider;
    Vector3 relativeVelocity;  ///< Of the other one, in metres per second.
    std::vector<ContactPoint> contacts;
};

/// For a component beside a collider or its rigid body: another collider enters, stays in or leaves a
/// trigger. Each fixed step after the first touch gives `OnTriggerStay`.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// For a component beside a collider or its rigid body: two solid colliders touch, go on touching, part.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~CollisionListener() = default;
};

/// Lets scenes name the physics components.
void RegisterPhysicsTypes();

}  // namespace zorb
