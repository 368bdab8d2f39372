#include "world/effects/VertexPool.h"

#include "engine/base/Prefetch.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "world/effects/EffectQuarnTrail.h"

namespace zorb {

void VertexPool::VertexSegment::ClearIndices() {
    std::fill_n(Pool->Indices.begin() + IndexStart, IndexCount, 0);
    Pool->IndiceChanged = true;
}

VertexPool::VertexPool(const Ref<Material>& material, EffectQuarnTrail& owner)
    : _owner(owner), _material(material), Vertices(4), Indices(6), UVs(4), Colors(4) {
    if (owner.UseWith2D) {
        CreateMeshObject();
    } else {
        _mesh2d = New<Mesh>();
    }
}

void VertexPool::CreateMeshObject() {
    const auto object =
        New<SceneObject>("_QuarnTrailMesh:|material:" + (_material ? _material->Name() : std::string()));
    object->SetLayer(_owner.GetSceneObject().Layer());
    _meshFilter = object->AddComponent<MeshFilter>();
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(_material);
    renderer->SetSortingLayerName(_owner.SortingLayerName);
    renderer->sortingOrder = _owner.SortingOrder;
    _meshFilter->sharedMesh = New<Mesh>();
}

Ref<Mesh> VertexPool::MyMesh() const {
    return CurrentMesh();
}

void VertexPool::Prefetch(int stage) const {
    // By identity: a destroyed mesh's memory lives as long as the reference, and nothing here is read.
    const auto* mesh = static_cast<const Mesh*>(_mesh2d.Identity());
    if (stage != 1) return;
    if (mesh) {
        // Its header, its vertices' place, and the sub-mesh ranges, bounds and version that follow.
        zorb::Prefetch(mesh, 1);
        zorb::Prefetch(&mesh->Vertices(), sizeof(std::vector<Vector3>));
        zorb::Prefetch(&mesh->GetBounds(), sizeof(Bounds));
    }
    zorb::Prefetch(static_cast<const MeshFilter*>(_meshFilter.Identity()), 1);
}

void VertexPool::PrefetchLate() const {
    Prefetch(1);
    zorb::Prefetch(_material.Identity(), 1);
}

Mesh* VertexPool::CurrentMesh() const {
    if (!_owner.UseWith2D) return _mesh2d.Get();
    return _meshFilter ? _meshFilter->sharedMesh.Get() : nullptr;
}

VertexPool::VertexSegment VertexPool::GetVertices(int vcount, int icount) {
    VertexSegment segment{VertexUsed, IndexUsed, vcount, icount, this};
    VertexUsed += vcount;
    IndexUsed += icount;
    // An exact fit grows too: the growth is the next multiple of the block above the request.
    const int vertexGrowth = VertexUsed >= VertexTotal ? (vcount / BlockSize + 1) * BlockSize : 0;
    const int indexGrowth = IndexUsed >= IndexTotal ? (icount / BlockSize + 1) * BlockSize : 0;
    if (vertexGrowth > 0 || indexGrowth > 0) EnlargeArrays(vertexGrowth, indexGrowth);
    return segment;
}

void VertexPool::EnlargeArrays(int vertexGrowth, int indexGrowth) {
    VertexTotal += vertexGrowth;
    IndexTotal += indexGrowth;
    Vertices.resize(VertexTotal);
    UVs.resize(VertexTotal);
    Colors.resize(VertexTotal);
    Indices.resize(IndexTotal);
    IndiceChanged = ColorChanged = UVChanged = VertChanged = UV2Changed = VertCountChanged = true;
}

std::span<Vector3> VertexPool::WritableVertices() {
    Mesh* const mesh = CurrentMesh();
    _writesInMesh = mesh && !VertCountChanged && mesh->VertexCount() == VertexTotal;
    if (_writesInMesh) return mesh->RewritableVertices();
    return Vertices;
}

void VertexPool::VerticesWritten(const Bounds& bounds) {
    VertChanged = true;
    if (!_writesInMesh) return;
    // Marked now rather than at the upload, so that the mesh never holds vertices newer than its bounds and
    // its version say, even in a frame in which the trail stops before its late update.
    if (Mesh* const mesh = CurrentMesh()) mesh->VerticesRewritten(bounds);
}

void VertexPool::LateUpdate() {
    Mesh* const mesh = CurrentMesh();
    if (!mesh) return;
    if (VertCountChanged) mesh->Clear();
    // Vertices written in the mesh are there already.
    if (!_writesInMesh || VertCountChanged || mesh->VertexCount() != VertexTotal) mesh->SetVertices(Vertices);
    if (UVChanged) mesh->SetUVs(0, UVs);
    if (ColorChanged) mesh->SetColors(Colors);
    if (IndiceChanged) mesh->SetTriangles(Indices);
    IndiceChanged = ColorChanged = UVChanged = VertChanged = UV2Changed = VertCountChanged = false;
    if (!_owner.UseWith2D && _material) {
        Graphics::DrawMesh(*mesh, Matrix4(1), *_material, _owner.GetSceneObject().Layer());
    }
}

void VertexPool::SetMeshObjectActive(bool active) {
    if (_meshFilter) _meshFilter->GetSceneObject().SetActive(active);
}

void VertexPool::FollowOwner() {
    if (!_owner.UseWith2D) return;
    if (!_meshFilter) {
        CreateMeshObject();
        // The new mesh has nothing yet: everything goes up again.
        IndiceChanged = ColorChanged = UVChanged = VertChanged = UV2Changed = VertCountChanged = true;
    }
    SceneObject& object = _meshFilter->GetSceneObject();
    Scene& scene = _owner.GetSceneObject().GetScene();
    if (&object.GetScene() != &scene) object.MoveToScene(scene);
}

void VertexPool::Destroy() {
    // Both kinds, since a script may have switched UseWith2D since the pool was made.
    if (_meshFilter) {
        EngineObject::Destroy(_meshFilter->sharedMesh);
        SceneObject::Destroy(&_meshFilter->GetSceneObject());
    }
    if (_mesh2d) EngineObject::DestroyImmediate(_mesh2d);
    _meshFilter = nullptr;
    _mesh2d = nullptr;
}

}  // namespace zorb
