/*
 * Builds the six basic meshes in code and hands them out. GetMesh makes a mesh at the first
 * request and keeps it, and Create puts it on a new object. Each shape is described by functions
 * from u and v to a position and a normal, which MeshBuilder samples over a grid and joins into
 * triangles.
 */
#include "engine/graphics/Primitives.h"

#include "engine/base/Enum.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/MeshRenderer.h"

namespace zorb {
namespace {

/// Builds a mesh from patches over a grid; each triangle is turned to wind clockwise seen from its normal
/// side.
class MeshBuilder {
public:
    // Adds one grid of vertices and then its triangles. Patches share no vertices, so normals may
    // break sharply where two of them meet.
    void Patch(int columns, int rows,
               const std::function<std::pair<Vector3, Vector3>(float u, float v)>& surface) {
        // Indices count from the start of the whole mesh: the capsule's second half sphere begins
        // at 225, after the 25 by 9 vertices of the first.
        const int first = static_cast<int>(vertices_.size());
        for (int row = 0; row <= rows; ++row) {
            // One vertex more than there are columns. On a round shape the first and last lie on
            // the same spot but carry u 0 and u 1, so the texture closes without running
            // backwards.
            for (int column = 0; column <= columns; ++column) {
                const float u = static_cast<float>(column) / columns, v = static_cast<float>(row) / rows;
                const auto [position, normal] = surface(u, v);
                vertices_.push_back(position);
                normals_.push_back(normal);
                uvs_.emplace_back(u, v);
            }
        }
        const auto at = [&](int column, int row) { return first + row * (columns + 1) + column; };
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                Triangle(at(column, row), at(column, row + 1), at(column + 1, row + 1));
                Triangle(at(column, row), at(column + 1, row + 1), at(column + 1, row));
            }
        }
    }

    // Tangents come last, as they are worked out from the positions, normals, texture coordinates
    // and triangles set before.
    Ref<Mesh> Build(std::string name) const {
        const Ref<Mesh> mesh = New<Mesh>();
        mesh->SetName(std::move(name));
        mesh->SetVertices(vertices_);
        mesh->SetNormals(normals_);
        mesh->SetUVs(0, uvs_);
        mesh->SetTriangles(indices_);
        mesh->RecalculateTangents();
        return mesh;
    }

private:
    // Reads the stored vertices, so Patch must have added all the corners first.
    void Triangle(int a, int b, int c) {
        const Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        const Vector3 normal = normals_[a] + normals_[b] + normals_[c];
        // Triangles without area are left out. In the middle of a cylinder's cap a whole row of
        // vertices falls on one point, so one of the two triangles in each of the 24 cells
        // vanishes.
        if (glm::length(face) < 1e-9f) return;
        // The surface functions need not care about winding. On the cube, for instance, the faces
        // on the positive sides come out reversed and are swapped here, while the negative ones
        // stay.
        if (glm::dot(face, normal) < 0) std::swap(b, c);
        indices_.insert(indices_.end(), {a, b, c});
    }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<int> indices_;
};

// A point on the unit sphere, which is also its normal. v runs from the bottom pole at 0 over the
// equator at 0.5 to the top at 1; u starts at +z and reaches +x at 0.25.
Vector3 OnSphere(float u, float v) {
    const float longitude = u * 2 * pi, latitude = (v - 0.5f) * pi;
    return {std::cos(latitude) * std::sin(longitude), std::sin(latitude),
            std::cos(latitude) * std::cos(longitude)};
}

Ref<Mesh> MakeMesh(PrimitiveType type) {
    MeshBuilder builder;
    switch (type) {
        case PrimitiveType::Sphere:
            builder.Patch(24, 16,
                          [](float u, float v) { return std::pair(OnSphere(u, v) * 0.5f, OnSphere(u, v)); });
            break;
        case PrimitiveType::Capsule:
            // Two half spheres half a unit from the middle, and the tube between them.
            builder.Patch(24, 8, [](float u, float v) {
                // Squeezes v into 0.5 to 1, the upper half of the sphere; the patch after it takes
                // 0 to 0.5.
                const Vector3 normal = OnSphere(u, 0.5f + v * 0.5f);
                return std::pair(normal * 0.5f + Vector3(0, 0.5f, 0), normal);
            });
            builder.Patch(24, 8, [](float u, float v) {
                const Vector3 normal = OnSphere(u, v * 0.5f);
                return std::pair(normal * 0.5f - Vector3(0, 0.5f, 0), normal);
            });
            [[fallthrough]];
        case PrimitiveType::Cylinder: {
            // The capsule's tube runs from -0.5 to 0.5 and the half spheres add 0.5 at each end;
            // the cylinder's runs from -1 to 1. Both are 2 high.
            const float half = type == PrimitiveType::Capsule ? 0.5f : 1;
            builder.Patch(24, 1, [half](float u, float v) {
                const Vector3 normal = OnSphere(u, 0.5f);
                return std::pair(normal * 0.5f + Vector3(0, (v * 2 - 1) * half, 0), normal);
            });
            if (type == PrimitiveType::Capsule) break;
            for (const float side : {-1.0f, 1.0f}) {
                builder.Patch(24, 1, [side](float u, float v) {
                    return std::pair(OnSphere(u, 0.5f) * (0.5f * v) + Vector3(0, side, 0),
                                     Vector3(0, side, 0));
                });
            }
            break;
        }
        case PrimitiveType::Cube:
            for (int axis = 0; axis < 3; ++axis) {
                for (const float side : {-1.0f, 1.0f}) {
                    builder.Patch(1, 1, [axis, side](float u, float v) {
                        Vector3 normal{}, position{};
                        normal[axis] = side;
                        position[axis] = side * 0.5f;
                        // The other two axes follow in a circle: for axis 2, u runs along x and v
                        // along y.
                        position[(axis + 1) % 3] = u - 0.5f;
                        position[(axis + 2) % 3] = v - 0.5f;
                        return std::pair(position, normal);
                    });
                }
            }
            break;
        case PrimitiveType::Plane:
            builder.Patch(10, 10, [](float u, float v) {
                return std::pair(Vector3((u - 0.5f) * 10, 0, (v - 0.5f) * 10), Vector3(0, 1, 0));
            });
            break;
        case PrimitiveType::Quad:
            builder.Patch(1, 1, [](float u, float v) {
                return std::pair(Vector3(u - 0.5f, v - 0.5f, 0), Vector3(0, 0, -1));
            });
            break;
    }
    return builder.Build(ToString(type));
}

// One slot for each PrimitiveType, in the order of the enum, so a new type needs a larger array.
PerRun<std::array<Ref<Mesh>, 6>> meshes;

}  // namespace

Ref<Mesh> Primitives::GetMesh(PrimitiveType type) {
    // A reference to the slot, so that the assignment below fills the cache. Whoever changes the
    // returned mesh changes it for all its users.
    Ref<Mesh>& mesh = At(*meshes, static_cast<int>(type));
    if (!mesh) mesh = MakeMesh(type);
    return mesh;
}

Ref<SceneObject> Primitives::Create(PrimitiveType type) {
    const Ref<SceneObject> object = New<SceneObject>(ToString(type));
    object->AddComponent<MeshFilter>()->sharedMesh = GetMesh(type);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(&Material::Default());
    return object;
}

}  // namespace zorb
