#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

/// Holds the mesh that the MeshRenderer beside it draws.
class MeshFilter final : public Component {
public:
    Ref<Mesh> sharedMesh;

    static void Describe(Type<MeshFilter>& type);

    /// The filter's own copy, which replaces the shared mesh on first use; an empty mesh when there was none.
    Ref<Mesh> GetMesh();

    /// What is set this way counts as the filter's own.
    void SetMesh(const Ref<Mesh>& mesh);

private:
    Weak<Mesh> own_;
};

}  // namespace zorb
