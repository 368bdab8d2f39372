/*
 * Gives scripts and other components their handle on a simulated body: mass, velocities, forces,
 * moves and sleep. Settings live in the component's own fields, while calls that act on motion
 * look up the solver's body through the physics world and fall back to the fields or the transform
 * when there is none. Arguments are checked before that lookup, so a value that is not finite
 * throws even without a solver. Pushes and velocity changes reach the solver only while the body
 * is not kinematic.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace zorb {
namespace {

void RequireFinite(const Vector3& value, std::string_view what) {
    if (!IsFinite(value))
        throw Error(ErrorKind::Argument, "the {} given to a rigid body is not finite", what);
}

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    // Mass and the velocities are registered through their setters, so values arriving this way
    // pass the same checks as direct calls.
    type.Property("mass", &RigidBody::Mass, &RigidBody::SetMass)
        .Property("isKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("sleepThreshold", &RigidBody::sleepThreshold)
        .Property("velocity", &RigidBody::Velocity, &RigidBody::SetVelocity)
        .Unsaved()
        .Property("angularVelocity", &RigidBody::AngularVelocity, &RigidBody::SetAngularVelocity)
        .Unsaved()
        .Method("WakeUp", &RigidBody::WakeUp)
        .Method("Sleep", &RigidBody::Sleep);
}

void RigidBody::SetMass(float mass) {
    // A refused value throws before the assignment, so the old mass stays. The mass must not be
    // zero or negative, as the force modes multiply by it.
    if (!IsFinite(mass) || mass <= 0)
        throw Error(ErrorKind::Argument, "the mass of a rigid body must be positive and finite, not {}",
                    mass);
    mass_ = mass;
}

void RigidBody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
}

namespace {

/// The body as the solver has it, built when it is running but has not been stepped yet; none without a
/// solver.
PhysicsBody* RigidOf(const RigidBody& body) {
    PhysicsWorld* world = PhysicsWorld::IfMade();
    PhysicsWorld::BodyProxy* proxy = world ? world->Find(body) : nullptr;
    if (!proxy) return nullptr;
    // A body that is registered but not built yet gets built here, so even a plain getter such as
    // Velocity can set off a Sync of the whole world. The result can still be null afterwards,
    // which is why each caller tests it.
    if (!proxy->rigid) world->Sync();
    return proxy->rigid.get();
}

using Push = PhysicsBody::Push;

}  // namespace

Vector3 RigidBody::Velocity() const {
    const PhysicsBody* rigid = RigidOf(*this);
    // The solver's value wins once it has a body; the field answers only until then.
    return rigid ? rigid->Velocity() : velocity_;
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    RequireFinite(velocity, "velocity");
    // The field is kept even when the body is kinematic or has no solver behind it, and it is
    // written before RigidOf, which may build the body.
    velocity_ = velocity;
    if (PhysicsBody* rigid = RigidOf(*this); rigid && !kinematic_) {
        rigid->SetVelocity(velocity);
        rigid->Wake();
    }
}

Vector3 RigidBody::AngularVelocity() const {
    const PhysicsBody* rigid = RigidOf(*this);
    return rigid ? rigid->AngularVelocity() : angularVelocity_;
}

void RigidBody::SetAngularVelocity(const Vector3& velocity) {
    RequireFinite(velocity, "angular velocity");
    angularVelocity_ = velocity;
    if (PhysicsBody* rigid = RigidOf(*this); rigid && !kinematic_) {
        rigid->SetAngularVelocity(velocity);
        rigid->Wake();
    }
}

Vector3 RigidBody::Position() const {
    return GetTransform().Position();
}

void RigidBody::SetPosition(const Vector3& position) {
    RequireFinite(position, "position");
    GetTransform().SetPosition(position);
}

Quaternion RigidBody::Rotation() const {
    return GetTransform().Rotation();
}

void RigidBody::SetRotation(const Quaternion& rotation) {
    if (!IsFinite(rotation))
        throw Error(ErrorKind::Argument, "the rotation given to a rigid body is not finite");
    GetTransform().SetRotation(rotation);
}

void RigidBody::MovePosition(const Vector3& position) {
    RequireFinite(position, "position");
    // RigidOf comes first because it may build the body; Get is reached only when that succeeded.
    // Otherwise the move becomes an immediate change of the transform.
    PhysicsWorld::BodyProxy* proxy = RigidOf(*this) ? PhysicsWorld::Get().Find(*this) : nullptr;
    if (!proxy) return SetPosition(position);
    // Only the target is stored, and the transform is not touched here. A second call before the
    // target is used replaces the first.
    proxy->movePosition = position;
}

void RigidBody::MoveRotation(const Quaternion& rotation) {
    if (!IsFinite(rotation))
        throw Error(ErrorKind::Argument, "the rotation given to a rigid body is not finite");
    PhysicsWorld::BodyProxy* proxy = RigidOf(*this) ? PhysicsWorld::Get().Find(*this) : nullptr;
    if (!proxy) return SetRotation(rotation);
    proxy->moveRotation = Normalized(rotation);
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    RequireFinite(force, "force");
    PhysicsBody* rigid = RigidOf(*this);
    if (!rigid || kinematic_) return;
    switch (mode) {
        case ForceMode::Force: rigid->AddForce(force, Push::Force); break;
        // The solver takes forces, so an acceleration is multiplied by the mass first: 3 on a mass
        // of 2 is passed as 6, which the solver divides back to 3. VelocityChange does the same
        // with an impulse.
        case ForceMode::Acceleration: rigid->AddForce(force * mass_, Push::Force); break;
        case ForceMode::Impulse: rigid->AddForce(force, Push::Impulse); break;
        case ForceMode::VelocityChange: rigid->AddForce(force * mass_, Push::Impulse); break;
    }
    rigid->Wake();
}

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
    RequireFinite(torque, "torque");
    PhysicsBody* rigid = RigidOf(*this);
    if (!rigid || kinematic_) return;
    // Whatever the body's inertia, the last two change its turning by the value itself.
    switch (mode) {
        case ForceMode::Force: rigid->AddTorque(torque, Push::Force); break;
        case ForceMode::Acceleration: rigid->AddTorque(rigid->TorqueFor(torque), Push::Force); break;
        case ForceMode::Impulse: rigid->AddTorque(torque, Push::Impulse); break;
        // This mode bypasses torque and adds to the current turning: (0,1,0) with a torque of
        // (0,2,0) becomes (0,3,0).
        case ForceMode::VelocityChange: rigid->SetAngularVelocity(rigid->AngularVelocity() + torque); break;
    }
    rigid->Wake();
}

void RigidBody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    RequireFinite(force, "force");
    RequireFinite(position, "position");
    PhysicsBody* rigid = RigidOf(*this);
    if (!rigid || kinematic_) return;
    // The four modes split into two independent choices: whether the mass scales the value, and
    // whether it acts as a force or as an impulse. VelocityChange with 3 on a mass of 2 is thus an
    // impulse of 6.
    const bool scaled = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const bool steady = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    rigid->AddForceAt(force * (scaled ? mass_ : 1.0f), position, steady ? Push::Force : Push::Impulse);
    rigid->Wake();
}

bool RigidBody::IsSleeping() const {
    const PhysicsBody* rigid = RigidOf(*this);
    // A kinematic body, or one without a solver, never counts as sleeping.
    return rigid && !kinematic_ && !rigid->IsAwake();
}

void RigidBody::Sleep() {
    PhysicsBody* rigid = RigidOf(*this);
    if (!rigid || kinematic_) return;
    rigid->Sleep();
}

void RigidBody::WakeUp() {
    // Unlike Sleep, this also reaches kinematic bodies.
    if (PhysicsBody* rigid = RigidOf(*this)) rigid->Wake(true);
}

void RigidBody::OnEnabled() {
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnDisabled() {
    if (PhysicsWorld* world = PhysicsWorld::IfMade()) world->Remove(*this);
}

void RigidBody::OnParentChanged() {
    // Colliders belong to the rigid body above them, so a new parent can change which compound
    // they are part of. This only sets a flag in the world.
    if (PhysicsWorld* world = PhysicsWorld::IfMade()) world->Reattach();
}

}  // namespace zorb
