/*
 * Turns a Mesh into a Hull and back by copying its lists; the way in passes through the
 * constructor's checks, so a mesh that breaks them throws.
 */
#include "engine/graphics/Mesh.h"
#include "engine/physics/Hull.h"

namespace zorb {

Hull Hull::FromMesh(const Mesh& mesh) {
    HullGeometry geometry;
    geometry.vertices = mesh.Vertices();
    geometry.normals = mesh.Normals();
    geometry.uvs = mesh.UVs(0);
    geometry.triangles = mesh.Triangles();
    return Hull(std::move(geometry));
}

Ref<Mesh> Hull::ToMesh() const {
    const auto mesh = New<Mesh>();
    mesh->SetName("Hull");
    mesh->SetVertices(geometry_.vertices);
    if (!geometry_.uvs.empty()) mesh->SetUVs(0, geometry_.uvs);
    mesh->SetTriangles(geometry_.triangles);
    // Normals carried through a cut are kept; without them they are worked out afresh.
    if (geometry_.normals.empty()) {
        mesh->RecalculateNormals();
    } else {
        mesh->SetNormals(geometry_.normals);
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace zorb
