#pragma once

#include <span>

#include "engine/graphics/gpu/GpuObject.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

class Mesh;

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};
};

/// How far each vertex moves when the shape has its full weight of 100.
struct BlendShape {
    std::string name;
    std::vector<Vector3> vertexDeltas;
    std::vector<Vector3> normalDeltas;  ///< May be empty.
};

/// A stretch of a mesh's indices, counted over all its sub-meshes in order.
struct IndexRange {
    int first = 0;
    int count = 0;
};

/// A sub-mesh, and where it goes in a combined mesh.
struct MeshPlacement {
    Ref<Mesh> mesh;
    int subMesh = 0;
    Matrix4 matrix;
};

/// Triangles that wind clockwise, in one or more sub-meshes over shared vertices.
///
/// Set the vertices first: every other list is either empty or as long as they are, and a list or an index
/// that does not fit is an error that changes nothing. Refilling a mesh reuses its memory.
class Mesh final : public EngineObject {
public:
    static constexpr int uvChannels = 4;

    static void Describe(Type<Mesh>& type);

    /// Leaves one empty sub-mesh.
    void Clear();

    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& Vertices() const { return vertices_; }

    /// The other lists are cut or padded to the new length, and the bounds follow the vertices.
    void SetVertices(const std::vector<Vector3>& vertices);

    /// The vertices, to be written over in place by an owner that refills the mesh every frame at the same
    /// length, so that they are held once and never copied. Call VerticesRewritten when done.
    std::span<Vector3> RewritableVertices() { return vertices_; }
    /// Marks the vertices as changed, with bounds that the writer fitted to them.
    void VerticesRewritten(const Bounds& bounds);

    const std::vector<Vector3>& Normals() const { return normals_; }
    void SetNormals(const std::vector<Vector3>& normals);

    /// w is the sign of the bitangent.
    const std::vector<Vector4>& Tangents() const { return tangents_; }
    void SetTangents(const std::vector<Vector4>& tangents);

    /// Without colours, shaders see white.
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(const std::vector<Color>& colors);

    const std::vector<Vector2>& UVs(int channel = 0) const { return At(uvs_, channel); }
    void SetUVs(int channel, const std::vector<Vector2>& uvs);

    const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }
    void SetBoneWeights(const std::vector<BoneWeight>& weights);

    /// For each bone, from the mesh's space to the bone's in the pose in which the mesh was modelled.
    const std::vector<Matrix4>& BindPoses() const { return bindPoses_; }
    void SetBindPoses(const std::vector<Matrix4>& poses);

    const std::vector<BlendShape>& BlendShapes() const { return blendShapes_; }
    void AddBlendShape(BlendShape shape);

    /// -1 when there is none of that name.
    int BlendShapeIndex(std::string_view name) const;

    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);

    /// Three indices a triangle, of all sub-meshes or of one.
    const std::vector<int>& Triangles() const { return indices_; }
    std::span<const int> GetTriangles(int subMesh) const;
    IndexRange SubMeshRange(int subMesh) const { return At(subMeshes_, subMesh); }

    /// Makes them the only sub-mesh.
    void SetTriangles(const std::vector<int>& indices);
    void SetSubMeshTriangles(int subMesh, const std::vector<int>& indices);

    const Bounds& GetBounds() const { return bounds_; }

    /// Holds until the vertices change.
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds() { SetBounds(Bounds::Around(vertices_)); }
    void RecalculateNormals();

    /// From the normals and the first texture coordinates.
    void RecalculateTangents();

    /// Becomes the sum of the parts: as one sub-mesh, or as one for each part. Skinning is left out.
    void Combine(std::span<const MeshPlacement> parts, bool mergeSubMeshes = true);

    /// Becomes a copy of the other, but for its name.
    void CopyFrom(const Mesh& other);

    /// Changes whenever the mesh does.
    uint32_t Version() const { return version_; }

    /// Brings the driver's copy up to date and binds it. For the renderer.
    void Bind();

    size_t MemorySize() const override;
    Ref<EngineObject> Duplicate() const override;

private:
    /// Up to the indices, these are also the shaders' attribute locations.
    enum Stream { Position, Normal, Tangent, Tint, FirstUV, Index = FirstUV + uvChannels, StreamCount };

    void OnDestroyed() override;
    void MarkChanged(unsigned streams);
    void RequireLength(size_t length, std::string_view what) const;
    void RequireIndices(const std::vector<int>& indices) const;
    void Append(const MeshPlacement& part);

    template <class T>
    void Upload(int stream, const std::vector<T>& items);

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::array<std::vector<Vector2>, uvChannels> uvs_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4> bindPoses_;
    std::vector<BlendShape> blendShapes_;
    std::vector<int> indices_;
    std::vector<IndexRange> subMeshes_{1};
    Bounds bounds_;

    uint32_t version_ = 1;
    unsigned staleStreams_ = ~0u;  ///< One bit each.
    GpuObject vertexArray_;
    std::array<GpuObject, StreamCount> buffers_;
};

}  // namespace zorb
