#pragma once

#include <memory>
#include <span>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace zorb {

// The solver behind the physics world, in a library of its own (libzorb_bullet.so beside the program), which
// the world opens when it first holds a collider or a rigid body: a game without physics never loads the
// solver. Only plain values cross this line. Nothing here throws, and the library calls nothing of the
// program's but the virtual functions of the sinks below; the world checks every value before it hands it
// over. Distances are metres.

/// Where a shape or an object sits: its position and rotation in the world, or in its body's space.
struct PhysicsPose {
    Vector3 position;
    Quaternion rotation;
};

/// The values of a solid, already scaled; points and triangles are copied by the shape that is made of them.
struct PhysicsShapeSpec {
    enum class Kind { Box, Sphere, Capsule, Hull, Mesh };

    Kind kind = Kind::Box;
    Vector3 halfExtents;              ///< Box.
    float margin = 0;                 ///< Box and hull: how far contact reaches beyond the surface.
    float radius = 0;                 ///< Sphere and capsule.
    float middle = 0;                 ///< Capsule: the length between the centres of its end balls.
    int axis = 1;                     ///< Capsule: 0 x, 1 y, 2 z.
    std::span<const Vector3> points;  ///< Hull and mesh.
    std::span<const int> triangles;   ///< Mesh: three indexes into the points each, every one with an area.
};

/// A solid that objects and queries use. It outlives every object and compound that uses it.
class PhysicsShape {
public:
    virtual ~PhysicsShape() = default;

    /// The box about the shape placed at the pose.
    virtual void Bounds(const PhysicsPose& pose, Vector3& min, Vector3& max) const = 0;
};

/// The shapes of a rigid body's colliders, each placed in the body's space.
class PhysicsCompound : public PhysicsShape {
public:
    virtual void Add(const PhysicsShape& shape, const PhysicsPose& pose) = 0;
    virtual void Move(int part, const PhysicsPose& pose) = 0;
};

/// A collider standing alone, or a rigid body. The world that made it outlives it.
class PhysicsObject {
public:
    virtual ~PhysicsObject() = default;

    void* owner = nullptr;  ///< What the world that made it knows it by.
    int ownerKind = 0;

    /// As it was added to its world; -1 while it is out of it.
    virtual int Layer() const = 0;
    virtual PhysicsPose Pose() const = 0;
    /// Puts it there at once, without sweeping it from where it was.
    virtual void SetPose(const PhysicsPose& pose) = 0;
    virtual bool IsAwake() const = 0;
};

/// A collider that stands still or is moved by its transform. Its shape outlives it, or is replaced first.
class PhysicsStill : public PhysicsObject {
public:
    virtual void SetShape(const PhysicsShape& shape) = 0;
    /// Moved by hand, and pushing what it meets; a trigger only reports what it meets.
    virtual void SetKind(bool kinematic, bool trigger) = 0;
};

/// A body that forces and collisions move. Angles are radians; mass kilograms.
class PhysicsBody : public PhysicsObject {
public:
    enum class Push { Force, Impulse };

    /// Gives it the compound, which outlives it or is replaced first, and the mass, which 0 makes kinematic.
    virtual void SetShape(const PhysicsCompound& shape, float mass) = 0;
    virtual void SetMass(float mass) = 0;
    virtual bool IsKinematic() const = 0;

    virtual Vector3 Velocity() const = 0;
    virtual void SetVelocity(const Vector3& velocity) = 0;
    virtual Vector3 AngularVelocity() const = 0;
    virtual void SetAngularVelocity(const Vector3& velocity) = 0;
    virtual void SetGravity(const Vector3& gravity) = 0;
    /// Linear and angular: the share of the speed that goes each second.
    virtual void SetDamping(float linear, float angular) = 0;
    /// Below this speed, linear and angular, for a while, the body sleeps.
    virtual void SetSleepThreshold(float speed) = 0;

    /// Wakes it; `always` also when it may not be woken by others.
    virtual void Wake(bool always = false) = 0;
    virtual void Sleep() = 0;

    virtual void AddForce(const Vector3& force, Push push) = 0;
    virtual void AddForceAt(const Vector3& force, const Vector3& point, Push push) = 0;
    virtual void AddTorque(const Vector3& torque, Push push) = 0;
    /// The torque that turns the body by this angular acceleration.
    virtual Vector3 TorqueFor(const Vector3& acceleration) const = 0;
};

/// A point where a query met an object: the child of a compound or the triangle of a mesh as `part`, else -1.
struct PhysicsHit {
    const PhysicsObject* object = nullptr;
    int part = -1;
    float fraction = 0;  ///< Of the way from the start to the end.
    Vector3 point;
    Vector3 normal;  ///< In the world.
};

/// Hears the hits of a cast; gives the fraction up to which the cast goes on looking.
class PhysicsHitSink {
public:
    virtual float Take(const PhysicsHit& hit) = 0;

protected:
    ~PhysicsHitSink() = default;
};

/// Two objects touching, or about to: the points on each, the normal pointing from the second toward the
/// first, the distance between them, negative while they overlap.
struct PhysicsContact {
    const PhysicsObject* first = nullptr;
    int firstPart = -1;
    const PhysicsObject* second = nullptr;
    int secondPart = -1;
    Vector3 pointOnFirst;
    Vector3 pointOnSecond;
    Vector3 normal;
    float distance = 0;
};

class PhysicsContactSink {
public:
    virtual void Take(const PhysicsContact& contact) = 0;

protected:
    ~PhysicsContactSink() = default;
};

/// One world of objects, stepped in fixed steps. Objects are added on a layer; the layers' matrix says which
/// meet. Queries find nothing but the world's objects, and never `ignore`.
class PhysicsBackend {
public:
    /// Tells a library of another build from the one the program expects.
    static constexpr int version = 1;

    virtual ~PhysicsBackend() = default;

    /// Null for a shape that the solver cannot make.
    virtual std::unique_ptr<PhysicsShape> MakeShape(const PhysicsShapeSpec& spec) = 0;
    virtual std::unique_ptr<PhysicsCompound> MakeCompound(int parts) = 0;
    virtual std::unique_ptr<PhysicsStill> MakeStill(const PhysicsShape& shape) = 0;
    /// Moves from the pose, awake, under no gravity until given some.
    virtual std::unique_ptr<PhysicsBody> MakeBody(const PhysicsCompound& shape, float mass,
                                                  const PhysicsPose& pose) = 0;

    virtual void Add(PhysicsObject& object, int layer) = 0;
    virtual void Remove(PhysicsObject& object) = 0;
    /// After an object of the world has moved by hand.
    virtual void UpdateBounds(PhysicsObject& object) = 0;

    /// Row `layer` of the matrix: bit b is set when the layer meets layer b. Objects already in the world
    /// follow a changed matrix after `Refilter`.
    virtual void SetLayerRow(int layer, uint32_t row) = 0;
    virtual void Refilter() = 0;

    virtual void Step(float seconds) = 0;
    /// Every contact point of the last step.
    virtual void Contacts(PhysicsContactSink& sink) const = 0;

    virtual void RayTest(const Vector3& from, const Vector3& to, const PhysicsObject* ignore,
                         PhysicsHitSink& sink) const = 0;
    /// `shape` is a sphere, a capsule or a box, which slides from the pose to `to` without turning.
    virtual void SweepTest(const PhysicsShape& shape, const PhysicsPose& from, const Vector3& to,
                           const PhysicsObject* ignore, PhysicsHitSink& sink) const = 0;
    /// Every point where the shape at the pose touches an object; the object met is the contact's first.
    virtual void ContactTest(const PhysicsShape& shape, const PhysicsPose& pose, const PhysicsObject* ignore,
                             PhysicsContactSink& sink) const = 0;
};

/// What the library gives: a new world for the version the program expects, or null for another.
using MakePhysicsBackend = PhysicsBackend* (*)(int version);

}  // namespace zorb
