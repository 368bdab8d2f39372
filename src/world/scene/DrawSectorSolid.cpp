/*
 * Builds a flat fan of triangles around a centre point and shows it on a scene object. One
 * DrawSector makes a new object with its own material, the other swaps the mesh in an object that
 * already has a filter; both get their geometry from SectorMesh.
 */
#include "world/scene/DrawSectorSolid.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shader.h"
#include "engine/math/Quaternion.h"

namespace zorb::DrawSectorSolid {

namespace {
constexpr int steps = 100;
}

Ref<Mesh> SectorMesh(const Vector3& forward, const Vector3& center, float angle, float radius) {
    std::vector<Vector3> vertices{center};
    for (int k = 0; k <= steps; ++k) {
        // Both ends are included: an angle of 60 runs from -30 to 30 degrees in steps of 0.6. The
        // edge lies at `radius` only if `forward` has length 1.
        const float yaw = -angle / 2 + static_cast<float>(k) * angle / steps;
        vertices.push_back(center + AngleAxis(yaw, Axis::up) * forward * radius);
    }
    std::vector<int> triangles;
    for (int j = 0; j + 2 < static_cast<int>(vertices.size()); ++j)
        triangles.insert(triangles.end(), {0, j + 1, j + 2});
    const Ref<Mesh> mesh = New<Mesh>();
    // The DrawSector that reuses an object knows a replaceable mesh by this name, so the two must
    // change together.
    mesh->SetName("Sector");
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

Ref<SceneObject> DrawSector(const std::string& name, const Vector3& forward, const Vector3& center,
                            float angle, float radius) {
    const auto object = New<SceneObject>(name);
    object->AddComponent<MeshFilter>()->sharedMesh = SectorMesh(forward, center, angle, radius);
    // Half-transparent, so that the ground shows through the range it marks.
    const auto material = New<Material>(*Shader::Find("Unlit/Transparent"));
    material->SetMainColor(Color(1, 0, 0, 0.5f));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    // The vertices already hold world positions, so the object stays at the origin and only lifts
    // them by 0.1.
    object->GetTransform().SetPosition({0, 0.1f, 0});
    return object;
}

Ref<SceneObject> DrawSector(const Ref<SceneObject>& object, const Vector3& forward, const Vector3& center,
                            float angle, float radius) {
    if (!object) throw Error(ErrorKind::NullReference, "DrawSector needs an object");
    const Ref<MeshFilter> filter = object->GetComponent<MeshFilter>();
    if (!filter)
        throw Error(ErrorKind::NullReference, "{} has no MeshFilter to draw a sector in", object->Name());
    // The sector drawn before goes with it.
    if (filter->sharedMesh && filter->sharedMesh->Name() == "Sector")
        EngineObject::Destroy(filter->sharedMesh);
    // Rotation and scale of the object are not reset, and would turn or stretch the new vertices.
    filter->sharedMesh = SectorMesh(forward, center, angle, radius);
    object->GetTransform().SetPosition({0, 0.1f, 0});
    return object;
}

}  // namespace zorb::DrawSectorSolid
