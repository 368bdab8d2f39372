/*
 * Describes a mesh as a collider shape by pointing at the mesh's own lists, without copying them.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/graphics/MeshFilter.h"

namespace zorb {

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Field("sharedMesh", &MeshCollider::sharedMesh).Field("convex", &MeshCollider::convex);
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape{.kind = convex ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::Mesh};
    // Without a mesh the lists stay null and the kind alone is set.
    if (!sharedMesh) return shape;
    shape.vertices = &sharedMesh->Vertices();
    shape.triangles = &sharedMesh->Triangles();
    shape.meshIdentity = sharedMesh.Get();
    shape.meshVersion = sharedMesh->Version();
    return shape;
}

void MeshCollider::OnEnabled() {
    if (!sharedMesh) {
        // The mesh found stays in `sharedMesh`, so a later enabling does not look again.
        if (const auto filter = GetComponent<MeshFilter>()) sharedMesh = filter->sharedMesh;
    }
    Collider::OnEnabled();
}

}  // namespace zorb
