/*
 * Draws a mesh either by itself or as ranges of a combined one. CombineStatic bakes the meshes of
 * many renderers into one mesh in the root's space and gives each renderer a Batch with its ranges
 * and bounds. From then on, GetBounds and Submit work from the Batch and no longer look at the
 * MeshFilter. Otherwise they fetch the filter's current mesh on each call.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/Camera.h"

namespace zorb {

void MeshRenderer::CombineStatic(std::span<const Ref<SceneObject>> objects, const Ref<SceneObject>& root) {
    std::vector<Ref<MeshRenderer>> renderers;
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        for (const Ref<MeshRenderer>& renderer : object->GetComponentsInChildren<MeshRenderer>(true)) {
            // Renderers already in a batch keep it, and one reached through two of the objects is
            // taken once.
            if (!renderer->IsPartOfStaticBatch() && renderer->FindMesh() &&
                std::ranges::find(renderers, renderer) == renderers.end()) {
                renderers.push_back(renderer);
            }
        }
    }
    if (renderers.empty()) return;
    const Matrix4 rootToWorld = root ? root->GetTransform().LocalToWorld() : Matrix4(1);
    const Matrix4 worldToRoot = glm::inverse(rootToWorld);

    // One part for each material of each renderer; parts with the same material end up side by side.
    struct Part {
        MeshRenderer* renderer;
        size_t material;
        MeshPlacement placement;
    };
    std::vector<Part> parts;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        Mesh& mesh = *renderer->FindMesh();
        const Matrix4 matrix = worldToRoot * renderer->GetTransform().LocalToWorld();
        const size_t materials = std::max<size_t>(renderer->SharedMaterials().size(), 1);
        for (size_t material = 0; material < materials; ++material) {
            // Materials beyond the last sub-mesh draw that sub-mesh again: 3 materials on 2
            // sub-meshes use 0, 1 and 1.
            const int subMesh = std::min(static_cast<int>(material), std::max(mesh.SubMeshCount() - 1, 0));
            parts.push_back({renderer.Get(), material, {&mesh, subMesh, matrix}});
        }
    }
    const auto materialOf = [](const Part& part) -> const Object* {
        const auto& materials = part.renderer->SharedMaterials();
        return part.material < materials.size() ? materials[part.material].Identity() : nullptr;
    };
    // Sorts by the material's address, with missing materials as null. Only the grouping matters;
    // stability keeps parts of one material in renderer order.
    std::ranges::stable_sort(parts, std::less<>(), materialOf);

    std::vector<MeshPlacement> placements;
    for (const Part& part : parts) placements.push_back(part.placement);
    const Ref<Mesh> combined = New<Mesh>();
    combined->SetName(fmt::format("Combined Mesh (root: {})", root ? root->Name() : "scene"));
    // Unmerged, so that each part's range can be read back by its index. No renderer has been
    // changed yet if this throws.
    combined->Combine(placements, false);

    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->batch_ = {
            combined, root ? Weak<Transform>(&root->GetTransform()) : nullptr, rootToWorld, {}, {}};
    }
    for (size_t index = 0; index < parts.size(); ++index) {
        Batch& batch = parts[index].renderer->batch_;
        const IndexRange range = combined->SubMeshRange(static_cast<int>(index));
        // Sorting has scattered a renderer's parts, so a later material can arrive before an
        // earlier one.
        if (batch.ranges.size() <= parts[index].material) batch.ranges.resize(parts[index].material + 1);
        batch.ranges[parts[index].material] = range;
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
        Batch& batch = renderer->batch_;
        // The combined mesh's bounds span all renderers, so each one is measured over its own
        // triangles. The first vertex starts the box, which would otherwise reach to the origin.
        bool first = true;
        for (const IndexRange& range : batch.ranges) {
            for (int corner = range.first; corner < range.first + range.count; ++corner) {
                const Vector3& vertex = combined->Vertices()[combined->Triangles()[corner]];
                if (first) {
                    batch.bounds = {vertex, {}};
                    first = false;
                } else {
                    batch.bounds.Encapsulate(vertex);
                }
            }
        }
    }
    // The ranges stay where they are when the parts become one sub-mesh.
    const std::vector<int> indices = combined->Triangles();
    // With ranges {0, 6} and {6, 3}, the list is still the same 9 indices, so the stored ranges
    // remain valid.
    combined->SetTriangles(indices);
}

Bounds MeshRenderer::GetBounds() {
    if (IsPartOfStaticBatch()) return batch_.bounds.Transformed(BatchMatrix());
    const Mesh* mesh = FindMesh();
    const Matrix4& matrix = GetTransform().LocalToWorld();
    // Without a mesh the bounds shrink to a point at the object's position.
    if (!mesh) return {MultiplyPoint(matrix, {}), {}};
    return mesh->GetBounds().Transformed(matrix);
}

void MeshRenderer::Submit(const Camera& camera, DrawList& list) {
    if (IsPartOfStaticBatch()) {
        const Matrix4& matrix = BatchMatrix();
        const auto& materials = SharedMaterials();
        const Bounds bounds = GetBounds();
        for (size_t index = 0; index < materials.size() && !batch_.ranges.empty(); ++index) {
            // Materials added after the combining fall back to the last range.
            const IndexRange range = batch_.ranges[std::min(index, batch_.ranges.size() - 1)];
            SubmitCall({.mesh = batch_.mesh,
                        .material = materials[index],
                        .matrix = matrix,
                        .range = range,
                        .bounds = bounds},
                       camera, list);
        }
        return;
    }
    if (Mesh* mesh = FindMesh()) SubmitMesh(*mesh, GetTransform().LocalToWorld(), camera, list);
}

void MeshRenderer::OnDestroyed() {
    batch_ = {};
    filter_ = nullptr;
    Renderer::OnDestroyed();
}

// The filter is remembered once found, but its mesh is read afresh, so a swapped sharedMesh shows
// at once.
Mesh* MeshRenderer::FindMesh() {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_ ? filter_->sharedMesh.Get() : nullptr;
}

// Follows the root while it lives and keeps its last matrix afterwards. Without a root this stays
// the identity, as the vertices are then in world space.
const Matrix4& MeshRenderer::BatchMatrix() {
    if (const Ref<Transform> root = batch_.root.Lock()) batch_.rootToWorld = root->LocalToWorld();
    return batch_.rootToWorld;
}

}  // namespace zorb
