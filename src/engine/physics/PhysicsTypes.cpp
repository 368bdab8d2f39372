/*
 * Passes the collider, rigid body and UV mapper classes to RegisterTypes in one call, so a further
 * physics component belongs in this list too.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Hull.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Polygon2D.h"
#include "engine/physics/RigidBody.h"

namespace zorb {

void RegisterPhysicsTypes() {
    RegisterTypes<Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController,
                  RigidBody, PolygonCollider2D, UvMapper, WorldUvMapper>();
}

}  // namespace zorb
