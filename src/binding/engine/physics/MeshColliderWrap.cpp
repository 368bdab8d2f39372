/*
 * Exposes a mesh collider's shared mesh and convex flag to scripts, on top of the Collider
 * members.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/MeshCollider.h"

namespace zorb {

void MeshColliderWrap::Register(State& state) {
    state.Class<MeshCollider, Collider>("MeshCollider")
        .Variable<&MeshCollider::sharedMesh>("sharedMesh")
        .Variable<&MeshCollider::convex>("convex");
}

}  // namespace zorb
