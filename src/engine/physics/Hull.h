#pragma once

#include <functional>

#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

class Mesh;

/// Triangles over shared vertices, front faces outward. Every list but the triangles is as long as the
/// vertices or empty.
struct HullGeometry {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
};

/// Gives a texture coordinate to a point of a cut face, in the hull's space, and the face's outward normal.
using UvMap = std::function<Vector2(const Vector3& point, const Vector3& normal)>;

/// The space enclosed by a triangle surface, which planes cut into smaller hulls, as shattering needs. A
/// closed hull cut with the cut filled gives two closed hulls whose volumes add up to its own.
class Hull {
public:
    Hull() = default;

    /// Throws for an index past the vertices, a point that is not finite, or lists of the wrong length.
    explicit Hull(HullGeometry geometry);

    /// The mesh's triangles, all sub-meshes together.
    static Hull FromMesh(const Mesh& mesh);

    /// Holds no triangle.
    bool IsEmpty() const { return geometry_.triangles.empty(); }

    const HullGeometry& Geometry() const { return geometry_; }

    /// The part on the side the normal points to, and the other part; either may be empty. `fillCut` closes
    /// each part where the plane cut it, with texture coordinates from `uvMap` (none: zero).
    std::pair<Hull, Hull> Split(const Vector3& point, const Vector3& normal, bool fillCut,
                                const UvMap& uvMap = {}) const;

    /// A new mesh in the hull's space, with its normals and bounds.
    Ref<Mesh> ToMesh() const;

private:
    HullGeometry geometry_;
};

/// In cubic units: positive for a closed surface whose faces point outward.
float Volume(const HullGeometry& geometry);

/// Every edge, with the vertices welded where they share a position, is met once in each direction.
bool IsClosed(const HullGeometry& geometry);

/// The component that a shatter asks for texture coordinates of the faces it cuts.
class UvMapper : public Component {
public:
    /// The point and the normal are in the space of the mapper's object.
    virtual Vector2 Map(const Vector3& point, const Vector3& normal) const = 0;

    UvMap AsMap() const;
};

/// Lays the texture over cut faces by their position in the world: a plane of the world's axes facing the
/// cut, in `scale` texture repeats per metre.
class WorldUvMapper final : public UvMapper {
public:
    Vector2 scale{1, 1};
    Vector2 offset;

    static void Describe(Type<WorldUvMapper>& type);
    Vector2 Map(const Vector3& point, const Vector3& normal) const override;
};

}  // namespace zorb
