#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

class EffectQuarnTrail;
class Material;
class Mesh;
class MeshFilter;

/// The growable arrays of a trail's mesh, handed out in slices. Late in each frame the owner has it upload
/// what changed, and it either draws the mesh itself or leaves that to a separate mesh object. Owned by one
/// trail, which keeps it no longer than itself.
class VertexPool {
public:
    static constexpr int BlockSize = 108;

    /// A slice of the pool's arrays; users write into the pool inside it and raise the change flags.
    struct VertexSegment {
        int VertStart = 0;
        int IndexStart = 0;
        int VertCount = 0;
        int IndexCount = 0;
        VertexPool* Pool = nullptr;

        /// Sets the slice's indices to 0.
        void ClearIndices();
    };

    // What every frame reads, the flags, the sizes and the private members, comes before the arrays, which a
    // steady frame leaves alone.
    bool IndiceChanged = true, ColorChanged = true, UVChanged = true, VertChanged = true, UV2Changed = true;
    bool VertCountChanged = false;
    int VertexTotal = 4, VertexUsed = 0, IndexTotal = 6, IndexUsed = 0;

private:
    EffectQuarnTrail& _owner;
    Ref<Mesh> _mesh2d;
    Ref<MeshFilter> _meshFilter;
    Ref<Material> _material;
    bool _writesInMesh = false;  ///< Where WritableVertices last sent the writes.

public:
    /// The vertices until the mesh holds as many; from then on they are written in place in the mesh (see
    /// WritableVertices). The slices' users write their slices whole each frame that they raise VertChanged.
    std::vector<Vector3> Vertices;
    std::vector<int> Indices;
    std::vector<Vector2> UVs;
    std::vector<Color> Colors;

    VertexPool(const Ref<Material>& material, EffectQuarnTrail& owner);
    VertexPool(const VertexPool&) = delete;
    VertexPool& operator=(const VertexPool&) = delete;

    VertexSegment GetVertices(int vcount, int icount);
    /// Where this frame's vertices go, taken once for each build: the mesh's own memory when it holds as many
    /// as the pool, so that they are held once and neither copied nor swapped; else the pool's array, which
    /// the upload copies into the mesh.
    std::span<Vector3> WritableVertices();
    /// Says that the vertices handed out have been written, and raises VertChanged. Written in the mesh, they
    /// count as changed at once, with these bounds of the whole array, which the writer fitted while they
    /// were fresh; the pool's own array is copied in by the upload.
    void VerticesWritten(const Bounds& bounds);
    /// Uploads the changed arrays and, without a mesh object, draws the mesh for this frame.
    void LateUpdate();
    void SetMeshObjectActive(bool active);
    /// Keeps the separate mesh object, which has no parent, in its owner's scene: a scene load that keeps the
    /// owner keeps the ribbon too, and one that was lost all the same is made again.
    void FollowOwner();
    /// Destroys the mesh object, or the bare mesh.
    void Destroy();

    Ref<Mesh> MyMesh() const;

    /// Asks for the mesh that a frame rewrites: stage 1 the mesh object (or the separate object's filter),
    /// stage 0 the mesh's vertices, which stage 1 fetched the place of. Only timing changes.
    void Prefetch(int stage) const;
    /// Asks for what the upload and the draw read of the mesh and the material.
    void PrefetchLate() const;

private:
    /// MyMesh without taking a reference, for the steps of every frame.
    Mesh* CurrentMesh() const;
    void CreateMeshObject();
    void EnlargeArrays(int vertexGrowth, int indexGrowth);
};

}  // namespace zorb
