/*
 * Keeps an editable surface as vertex and triangle lists and copies them into a mesh after each
 * edit, and turns off nav-terrain rendering and ground colliders when a level's manager is
 * destroyed. The edits check their indices first, change the lists, then call UpdateMesh, so the
 * lists are the source and the mesh follows them. The Describe methods tie field names to members
 * for the engine's type description.
 */
#include "world/navigation/NavMeshObject.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/SceneObject.h"
#include "world/LayerManager.h"

namespace zorb {

void NavMeshObject::Describe(Type<NavMeshObject>& type) {
    using N = NavMeshObject;
    type.Field("editable", &N::editable)
        .Field("vertices", &N::vertices)
        .Field("triangles", &N::triangles)
        .Field("normalColor", &N::normalColor)
        .Field("selectedColor", &N::selectedColor)
        .Field("outlineColor", &N::outlineColor)
        .Field("trianglesInt", &N::trianglesInt);
}

void NavMeshObject::OnCreated() {
    mesh_ = New<Mesh>();
    mesh_->SetName("NavMeshObject Mesh");
    if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>()) filter->sharedMesh = mesh_;
    // The lists may already hold a surface by now, and UpdateMesh does nothing until mesh_ exists,
    // so this is their first upload.
    UpdateMesh();
}

void NavMeshObject::OnDestroyed() {
    // The filter is cleared only while it still shows this mesh; one that was given another mesh
    // since keeps it.
    if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh == mesh_) {
        filter->sharedMesh = nullptr;
    }
}

void NavMeshObject::RequireVertex(int index) const {
    if (index < 0 || index >= static_cast<int>(vertices.size())) {
        throw Error(ErrorKind::OutOfRange, "There is no vertex {} among {}", index, vertices.size());
    }
}

void NavMeshObject::AddPoint(const Vector3& worldPoint) {
    vertices.push_back(GetTransform().InverseTransformPoint(worldPoint));
    UpdateMesh();
}

void NavMeshObject::AddPointAt(const Vector3& worldPoint, int index) {
    // An index equal to the size is allowed and appends. For anything else out of range,
    // RequireVertex is called for the error it throws.
    if (index < 0 || index > static_cast<int>(vertices.size())) RequireVertex(index);
    vertices.insert(vertices.begin() + index, GetTransform().InverseTransformPoint(worldPoint));
    UpdateMesh();
}

void NavMeshObject::RemovePointAt(int index) {
    RequireVertex(index);
    vertices.erase(vertices.begin() + index);
    // Triangles that use the point go first, while the indices still have their old meaning. After
    // an erase t stays put, since the next triple has moved into its place.
    for (size_t t = 0; t + 2 < triangles.size();) {
        if (triangles[t] == index || triangles[t + 1] == index || triangles[t + 2] == index) {
            triangles.erase(triangles.begin() + static_cast<std::ptrdiff_t>(t),
                            triangles.begin() + static_cast<std::ptrdiff_t>(t) + 3);
        } else {
            t += 3;
        }
    }
    // Vertices after the removed one have moved down by one. Removing point 1 from triangles 0, 1,
    // 2 and 0, 2, 3 leaves 0, 2, 3, which becomes 0, 1, 2.
    for (int& used : triangles) {
        if (used > index) --used;
    }
    UpdateMesh();
}

// The delta is added to the stored vertex as it is, so it is in the object's own space, unlike the
// world points that AddPoint takes.
void NavMeshObject::PositionHandleAt(int index, const Vector3& delta) {
    RequireVertex(index);
    vertices[index] += delta;
    UpdateMesh();
}

std::vector<Vector3> NavMeshObject::TransformPoints() const {
    std::vector<Vector3> points;
    for (const Vector3& vertex : vertices) points.push_back(GetTransform().TransformPoint(vertex));
    return points;
}

void NavMeshObject::AddTriangle(const std::array<int, 3>& indices) {
    // All three are checked before anything is stored, so a bad index throws with the list
    // unchanged.
    for (const int index : indices) RequireVertex(index);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        // The match is by exact order. After 0, 1, 2 the list also holds 1, 0, 2, so either of
        // these is found again, while 1, 2, 0 counts as new.
        if (triangles[t] == indices[0] && triangles[t + 1] == indices[1] && triangles[t + 2] == indices[2])
            return;
    }
    triangles.insert(triangles.end(),
                     {indices[0], indices[1], indices[2], indices[1], indices[0], indices[2]});
    UpdateMesh();
}

void NavMeshObject::UpdateMesh() {
    if (!mesh_) return;
    // The old triangles go before the vertices change, so that after a removal they never point
    // past the end of a shorter vertex array.
    mesh_->SetTriangles({});
    mesh_->SetVertices(vertices);
    mesh_->SetTriangles(triangles);
}

void NEObject::Describe(Type<NEObject>& type) {
    type.Field("GirdSize", &NEObject::GirdSize)
        .Field("VerListDic", &NEObject::VerListDic)
        .Field("TriListDic", &NEObject::TriListDic)
        .Field("CoorToVerIndexDic", &NEObject::CoorToVerIndexDic)
        .Field("CoorToTrisIndexDic", &NEObject::CoorToTrisIndexDic)
        .Field("type", &NEObject::type)
        .Field("isHide", &NEObject::isHide);
}

int NEObject::NETerrain_Layer() {
    return LayerManager::NETerrain;
}

void NEManager::Describe(Type<NEManager>& type) {
    type.Field("path", &NEManager::path).Field("templateObject", &NEManager::templateObject);
}

// Goes through the active objects alone. On the nav-terrain layer, a piece with a renderer and an
// NEObject stops being drawn and its collider is left as it is; other objects there lose their
// collider. On the three ground layers, colliders are switched off.
void NEManager::OnDestroyed() {
    const int terrain = LayerManager::NETerrain;
    const int ground[] = {LayerManager::Terrain, LayerManager::Terrain_Door1, LayerManager::Terrain_Door2};
    for (const Ref<SceneObject>& object : SceneObject::AllActive()) {
        const int layer = object->Layer();
        const Ref<MeshCollider> collider = object->GetComponent<MeshCollider>();
        if (layer == terrain) {
            const Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>();
            if (renderer && object->GetComponent<NEObject>()) {
                renderer->SetEnabled(false);
            } else if (collider) {
                collider->SetEnabled(false);
            }
        } else if (collider && std::ranges::find(ground, layer) != std::end(ground)) {
            collider->SetEnabled(false);
        }
    }
}

}  // namespace zorb
