#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"

namespace zorb {

Ref<RigidBody> RaycastHit::RigidBodyOf() const {
    return collider ? collider->AttachedRigidBody() : nullptr;
}

Ref<Transform> RaycastHit::TransformOf() const {
    return collider ? &collider->GetTransform() : nullptr;
}

void RegisterPhysicsTypes() {
    RegisterTypes<Collider, BoxCollider, SphereCollider, CapsuleCollider, CharacterController, RigidBody>();
}

}  // namespace zorb
