/*
 * Turns a grid around the object into a water mesh by casting rays at the ground, then shows it as
 * a child object and exports it as OBJ text. GenerateWater runs the whole chain: CreateMesh calls
 * FlagVertices to mark the grid points at or above the ground, keeps cells by those marks, and the
 * finished child is passed to the OBJ writer. The marks and grid size are members that
 * FlagVertices refills, so CellValid and Index mean something only after it has run.
 */
#include "render/water/WaterGenerateTool.h"

#include <limits>

#include "engine/base/File.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shader.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

/// A file name from scene and object names: no folder separators and no way out of the folder.
std::string SafeFileName(std::string name) {
    // "Sea/Bay_Lake" becomes "Sea_Bay_Lake".
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0') c = '_';
    }
    // An empty name becomes "_" and ".." becomes "_..".
    if (name.empty() || name == "." || name == "..") name = "_" + name;
    return name;
}

}  // namespace

void WaterGenerateTool::Describe(Type<WaterGenerateTool>& type) {
    using W = WaterGenerateTool;
    type.Field("halfWidth", &W::halfWidth)
        .Field("halfHeight", &W::halfHeight)
        .Field("gridSize", &W::gridSize)
        .Field("maxWaterDepth", &W::maxWaterDepth)
        .Field("material", &W::material)
        .Field("m_ShaderName", &W::m_ShaderName)
        .Field("m_LocalPos", &W::m_LocalPos);
}

void WaterGenerateTool::FlagVertices() {
    // A negative half size counts as 0. The default 20 gives 40 cells and 41 points a row, so 41 *
    // 41 = 1681 points in all.
    m_GridNumX = 2 * std::max(halfWidth, 0);
    m_GridNumZ = 2 * std::max(halfHeight, 0);
    const size_t count = static_cast<size_t>(m_GridNumX + 1) * (m_GridNumZ + 1);
    m_VerticesFlag.assign(count, false);
    m_VerticesAlpha.assign(count, 0);
    const Vector3 origin = GetTransform().Position();
    for (int z = 0; z <= m_GridNumZ; ++z) {
        for (int x = 0; x <= m_GridNumX; ++x) {
            const Vector3 local{(x - halfWidth) * gridSize, 0, (z - halfHeight) * gridSize};
            const Vector3 above = origin + local + Vector3(0, 100, 0);
            // The ray starts 100 above the object and is 200 long, so it finds ground down to 100
            // below it.
            const auto hit = Physics::Raycast({above, {0, -1, 0}}, 200);
            // Where nothing is hit the ground counts as endlessly deep, and the point is marked as
            // water.
            const float ground = hit ? hit->point.y : std::numeric_limits<float>::lowest();
            // Equality counts as water: an object at height 5 marks points over ground at 3 or 5,
            // but not at 6.
            m_VerticesFlag[Index(x, z)] = origin.y >= ground;
        }
    }
}

// One marked corner is enough, so cells on the shore run into the ground instead of leaving a gap.
// Both x and z must be below the cell counts, because the next point in each direction is read.
bool WaterGenerateTool::CellValid(int x, int z) const {
    return m_VerticesFlag[Index(x, z)] || m_VerticesFlag[Index(x + 1, z)] ||
           m_VerticesFlag[Index(x, z + 1)] || m_VerticesFlag[Index(x + 1, z + 1)];
}

Ref<Mesh> WaterGenerateTool::CreateMesh(MeshType type) {
    const Ref<Mesh> mesh = New<Mesh>();
    if (type != MeshType::Gizmos_FullMesh && type != MeshType::Gizmos_WaterMesh &&
        type != MeshType::WaterMesh)
        return mesh;
    // Has to come before the loops, which use the grid size and marks it sets.
    FlagVertices();
    const auto corner = [&](int x, int z) {
        return Vector3((x - halfWidth) * gridSize, 0, (z - halfHeight) * gridSize);
    };
    // The limits start inverted, so the first kept cell sets all four, and maxX stays -1 when
    // there is none.
    int minX = m_GridNumX, minZ = m_GridNumZ, maxX = -1, maxZ = -1;
    for (int z = 0; z < m_GridNumZ; ++z) {
        for (int x = 0; x < m_GridNumX; ++x) {
            if (type == MeshType::Gizmos_FullMesh || !CellValid(x, z)) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minZ = std::min(minZ, z),
            maxZ = std::max(maxZ, z);
        }
    }
    const bool none = maxX < 0;
    // The water gizmo falls back to the full grid when no cell is kept; the real water mesh stays
    // empty then.
    const bool all = type == MeshType::Gizmos_FullMesh || (type == MeshType::Gizmos_WaterMesh && none);
    // Extent of the kept cells, not of the grid: columns 10 to 29 give w = 20.
    const float w = static_cast<float>(maxX - minX + 1), h = static_cast<float>(maxZ - minZ + 1);
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (int z = 0; z < m_GridNumZ; ++z) {
        for (int x = 0; x < m_GridNumX; ++x) {
            if (!all && !CellValid(x, z)) continue;
            // Cells share no vertices: each adds four of its own, and its indices start from here.
            const int v = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(),
                            {corner(x, z), corner(x + 1, z), corner(x, z + 1), corner(x + 1, z + 1)});
            // Both triangles are wound alike; for v = 4 they are 4, 6, 7 and 7, 5, 4.
            triangles.insert(triangles.end(), {v, v + 2, v + 3, v + 3, v + 1, v});
            // The gizmo meshes get no colours or texture coordinates.
            if (type != MeshType::WaterMesh) continue;
            for (const int index : {Index(x, z), Index(x + 1, z), Index(x, z + 1), Index(x + 1, z + 1)})
                colors.push_back({1, 1, 1, m_VerticesAlpha[index]});
            // Stretches the texture once over the kept area: with columns 10 to 29, column 10
            // spans u from 0 to 0.05 and column 29 from 0.95 to 1.
            const float u0 = (x - minX) / w, u1 = (x - minX + 1) / w, v0 = (z - minZ) / h,
                        v1 = (z - minZ + 1) / h;
            uvs.insert(uvs.end(), {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}});
        }
    }
    mesh->SetVertices(vertices);
    if (!colors.empty()) mesh->SetColors(colors);
    if (!uvs.empty()) mesh->SetUVs(0, uvs);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::string WaterGenerateTool::GenerateWater() {
    const Ref<Mesh> mesh = CreateMesh(MeshType::WaterMesh);
    const std::span<Transform* const> children = GetTransform().Children();
    std::vector<Ref<SceneObject>> old;
    // Collected first, because destroying a child changes the list being walked. Every child goes,
    // including those this tool didn't make.
    for (Transform* child : children) old.push_back(&child->GetSceneObject());
    for (const Ref<SceneObject>& child : old) EngineObject::DestroyImmediate(child);
    const std::string name =
        fmt::format("{}_{}", SceneManager::ActiveScene().Name(), GetSceneObject().Name());
    mesh->SetName(name);
    const Ref<SceneObject> water = New<SceneObject>(name);
    water->GetTransform().SetParent(&GetTransform(), false);
    water->GetTransform().SetLocalPosition(m_LocalPos);
    // A negative layer number, for a name that isn't found, becomes layer 0.
    water->SetLayer(std::max(Layers::NameToLayer("Water"), 0));
    const Ref<MeshFilter> filter = water->AddComponent<MeshFilter>();
    filter->sharedMesh = mesh;
    // The new material is stored in the field, so later runs use it again. If the shader isn't
    // found, the renderer is given an empty material.
    if (!material) {
        const Ref<Shader> shader = Shader::Find(m_ShaderName.empty() ? "Scene/Ocean" : m_ShaderName);
        if (shader) material = New<Material>(*shader);
    }
    water->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    const std::string folder = Application::PersistentDataPath() + "/Assets";
    Directory::Create(folder);
    // Only the file name is cleaned; the mesh and the object keep the raw name. The same scene and
    // object names lead to the same path.
    const std::string path = folder + "/" + SafeFileName(name) + ".obj";
    // Comes last because the export reads the child's transform, mesh and renderer.
    MeshToFile(*filter, path);
    return path;
}

std::string WaterGenerateTool::MeshToString(const MeshFilter& meshFilter) {
    const Ref<Mesh>& mesh = meshFilter.sharedMesh;
    std::string text = "g " + meshFilter.GetSceneObject().Name() + "\n";
    // Without a mesh the text is just the group line.
    if (!mesh) return text;
    const Transform& transform = meshFilter.GetTransform();
    for (const Vector3& vertex : mesh->Vertices()) {
        // Positions are written in world space, so the file already contains the object's
        // placement.
        const Vector3 p = transform.TransformPoint(vertex);
        text += fmt::format("v {} {} {}\n", -p.x, p.y, p.z);
    }
    text += "\n";
    for (const Vector3& normal : mesh->Normals()) {
        const Vector3 n = transform.TransformDirection(normal);
        text += fmt::format("vn {} {} {}\n", -n.x, n.y, n.z);
    }
    text += "\n";
    for (const Vector2& uv : mesh->UVs()) text += fmt::format("vt {} {}\n", uv.x, uv.y);
    const Ref<Renderer> renderer = meshFilter.GetComponent<Renderer>();
    for (int i = 0; i < mesh->SubMeshCount(); ++i) {
        const auto& materials = renderer ? renderer->SharedMaterials() : std::vector<Ref<Material>>{};
        // A sub-mesh without a material, or past the end of the material list, gets an empty name.
        const std::string materialName =
            i < static_cast<int>(materials.size()) && materials[i] ? materials[i]->Name() : "";
        text += "\nusemtl " + materialName + "\nusemap " + materialName + "\n";
        const std::span<const int> triangles = mesh->GetTriangles(i);
        // Leftover indices that don't make a full triangle are ignored.
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            // The mirrored x turns the winding, so the second corner comes first.
            const int a = triangles[t] + 1, b = triangles[t + 1] + 1, c = triangles[t + 2] + 1;
            // OBJ counts from 1, and one number serves position, texture coordinate and normal, as
            // the mesh keeps them in parallel arrays. Indices 0, 2, 3 become "f 3/3/3 1/1/1
            // 4/4/4".
            text += fmt::format("f {1}/{1}/{1} {0}/{0}/{0} {2}/{2}/{2}\n", a, b, c);
        }
    }
    return text;
}

void WaterGenerateTool::MeshToFile(const MeshFilter& meshFilter, const std::string& fileName) {
    File::WriteAllText(fileName, MeshToString(meshFilter));
}

}  // namespace zorb
