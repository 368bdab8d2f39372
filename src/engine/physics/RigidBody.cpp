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
    if (!IsFinite(mass) || mass <= 0)
        throw Error(ErrorKind::Argument, "the mass of a rigid body must be positive and finite, not {}",
                    mass);
    mass_ = mass;
}

void RigidBody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
}

namespace {

/// The body as Bullet has it, built when it is running but has not been stepped yet.
btRigidBody* RigidOf(const RigidBody& body) {
    PhysicsWorld* world = PhysicsWorld::IfMade();
    PhysicsWorld::BodyProxy* proxy = world ? world->Find(body) : nullptr;
    if (!proxy) return nullptr;
    if (!proxy->rigid) world->Sync();
    return proxy->rigid.get();
}

}  // namespace

Vector3 RigidBody::Velocity() const {
    const btRigidBody* rigid = RigidOf(*this);
    return rigid ? FromBullet(rigid->getLinearVelocity()) : velocity_;
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    RequireFinite(velocity, "velocity");
    velocity_ = velocity;
    if (btRigidBody* rigid = RigidOf(*this); rigid && !kinematic_) {
        rigid->setLinearVelocity(ToBullet(velocity));
        rigid->activate();
    }
}

Vector3 RigidBody::AngularVelocity() const {
    const btRigidBody* rigid = RigidOf(*this);
    return rigid ? FromBullet(rigid->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(const Vector3& velocity) {
    RequireFinite(velocity, "angular velocity");
    angularVelocity_ = velocity;
    if (btRigidBody* rigid = RigidOf(*this); rigid && !kinematic_) {
        rigid->setAngularVelocity(ToBullet(velocity));
        rigid->activate();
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
    PhysicsWorld::BodyProxy* proxy = RigidOf(*this) ? PhysicsWorld::Get().Find(*this) : nullptr;
    if (!proxy) return SetPosition(position);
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
    btRigidBody* rigid = RigidOf(*this);
    if (!rigid || kinematic_) return;
    const btVector3 value = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: rigid->applyCentralForce(value); break;
        case ForceMode::Acceleration: rigid->applyCentralForce(value * mass_); break;
        case ForceMode::Impulse: rigid->applyCentralImpulse(value); break;
        case ForceMode::VelocityChange: rigid->applyCentralImpulse(value * mass_); break;
    }
    rigid->activate();
}

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
    RequireFinite(torque, "torque");
    btRigidBody* rigid = RigidOf(*this);
    if (!rigid || kinematic_) return;
    const btVector3 value = ToBullet(torque);
    // Whatever the body's inertia, the last two change its turning by the value itself.
    const btMatrix3x3 inertia = rigid->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force: rigid->applyTorque(value); break;
        case ForceMode::Acceleration: rigid->applyTorque(inertia * value); break;
        case ForceMode::Impulse: rigid->applyTorqueImpulse(value); break;
        case ForceMode::VelocityChange: rigid->setAngularVelocity(rigid->getAngularVelocity() + value); break;
    }
    rigid->activate();
}

void RigidBody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    RequireFinite(force, "force");
    RequireFinite(position, "position");
    btRigidBody* rigid = RigidOf(*this);
    if (!rigid || kinematic_) return;
    const btVector3 arm = ToBullet(position) - rigid->getCenterOfMassPosition();
    const bool scaled = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 value = ToBullet(force) * (scaled ? mass_ : 1.0f);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        rigid->applyForce(value, arm);
    } else {
        rigid->applyImpulse(value, arm);
    }
    rigid->activate();
}

bool RigidBody::IsSleeping() const {
    const btRigidBody* rigid = RigidOf(*this);
    return rigid && !kinematic_ && !rigid->isActive();
}

void RigidBody::Sleep() {
    btRigidBody* rigid = RigidOf(*this);
    if (!rigid || kinematic_) return;
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
    rigid->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
    if (btRigidBody* rigid = RigidOf(*this)) rigid->activate(true);
}

void RigidBody::OnEnabled() {
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnDisabled() {
    if (PhysicsWorld* world = PhysicsWorld::IfMade()) world->Remove(*this);
}

void RigidBody::OnParentChanged() {
    if (PhysicsWorld* world = PhysicsWorld::IfMade()) world->Reattach();
}

}  // namespace zorb
