#pragma once

#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Renderer.h"

namespace zorb {

/// Draws the mesh of the MeshFilter beside it.
class MeshRenderer final : public Renderer {
public:
    /// Joins the meshes of the objects' renderers, so that those with the same material are drawn together.
    /// From then on they move only with the root (none: not at all); each can still be hidden or culled.
    static void CombineStatic(std::span<const Ref<SceneObject>> objects, const Ref<SceneObject>& root);

    bool IsPartOfStaticBatch() const { return static_cast<bool>(batch_.mesh); }

    Bounds GetBounds() override;
    void Submit(const Camera& camera, DrawList& list) override;

private:
    /// The renderer's share of a combined mesh, in the space of the batch's root.
    struct Batch {
        Ref<Mesh> mesh;
        Weak<Transform> root;
        Matrix4 rootToWorld;             ///< As last seen.
        std::vector<IndexRange> ranges;  ///< By sub-mesh.
        Bounds bounds;
    };

    void OnDestroyed() override;
    Mesh* FindMesh();
    const Matrix4& BatchMatrix();

    Ref<MeshFilter> filter_;
    Batch batch_;
};

}  // namespace zorb
