#pragma once

#include "engine/physics/Collider.h"

namespace zorb {

class Mesh;

/// A collider shaped as a mesh. A concave one only stands still; below a rigid body, or when `convex` is
/// set, it is the mesh's convex hull. A mesh with no triangle of any area is an error that leaves it out.
class MeshCollider final : public Collider {
public:
    Ref<Mesh> sharedMesh;
    bool convex = false;

    static void Describe(Type<MeshCollider>& type);
    ColliderShape Shape() const override;

protected:
    /// Takes the mesh of the filter beside it when none is set.
    void OnEnabled() override;
};

}  // namespace zorb
