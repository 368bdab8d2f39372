/*
 * Keeps a mesh's lists in main memory and copies them to driver buffers only when the mesh is
 * bound. A typical setter checks its input, replaces a list and hands the matching stream bits to
 * MarkChanged; Bind later uploads the lists whose bits are set and clears the bits. Lengths and
 * indices are checked against the current vertices, so the vertices go in before the rest. All
 * sub-meshes share one index list, cut into ranges that follow each other without gaps, and the
 * methods that change one range move those behind it.
 */
#include "engine/graphics/Mesh.h"

#include "engine/graphics/gpu/Gl.h"
#include "engine/graphics/gpu/GpuContext.h"

namespace zorb {
namespace {

template <class T>
size_t BytesOf(const std::vector<T>& items) {
    return items.size() * sizeof(T);
}

// An empty list means that the mesh lacks this attribute, so it stays empty instead of being
// filled with made-up values.
template <class T>
void FitTo(std::vector<T>& items, size_t length) {
    if (!items.empty()) items.resize(length);
}

}  // namespace

// SetNormals and its like reject a list that does not match the vertices, so code that applies
// these in order needs "vertices" first. "triangles" goes through SetTriangles, which leaves a
// single sub-mesh.
void Mesh::Describe(Type<Mesh>& type) {
    type.Property("vertices", &Mesh::Vertices, &Mesh::SetVertices)
        .Property("normals", &Mesh::Normals, &Mesh::SetNormals)
        .Property("tangents", &Mesh::Tangents, &Mesh::SetTangents)
        .Property("colors", &Mesh::Colors, &Mesh::SetColors)
        .Property(
            "uv", [](const Mesh& mesh) { return mesh.UVs(0); },
            [](Mesh& mesh, const std::vector<Vector2>& uvs) { mesh.SetUVs(0, uvs); })
        .Property(
            "uv1", [](const Mesh& mesh) { return mesh.UVs(1); },
            [](Mesh& mesh, const std::vector<Vector2>& uvs) { mesh.SetUVs(1, uvs); })
        .Property("triangles", &Mesh::Triangles, &Mesh::SetTriangles);
}

// The buffers stay, so a refill can use them again; the next Bind drops those whose lists are
// still empty.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    for (auto& uvs : uvs_) uvs.clear();
    boneWeights_.clear();
    bindPoses_.clear();
    blendShapes_.clear();
    indices_.clear();
    subMeshes_.assign(1, {});
    bounds_ = {};
    MarkChanged(~0u);
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices) {
    // Every index fits the current vertices, so only fewer of them can leave one out. Meshes refilled each
    // frame at the same size skip the scan.
    if (vertices.size() < vertices_.size()) {
        // With 8 vertices cut to 6, an index of 6 or 7 stops the change here, before any list has
        // been touched.
        const auto past =
            std::ranges::find_if(indices_, [&](int index) { return index >= std::ssize(vertices); });
        if (past != indices_.end()) {
            throw Error(ErrorKind::Argument, "a triangle of mesh \"{}\" uses vertex {}, and only {} are left",
                        Name(), *past, vertices.size());
        }
    }
    vertices_ = vertices;
    const size_t length = vertices_.size();
    FitTo(normals_, length);
    FitTo(tangents_, length);
    FitTo(colors_, length);
    for (auto& uvs : uvs_) FitTo(uvs, length);
    FitTo(boneWeights_, length);
    // AddBlendShape demands a vertex delta for each vertex, so that list is always resized, while
    // missing normal deltas stay missing.
    for (BlendShape& shape : blendShapes_) {
        shape.vertexDeltas.resize(length);
        FitTo(shape.normalDeltas, length);
    }
    bounds_ = Bounds::Around(vertices_);
    // The indices are the one stream that this leaves alone, so their buffer need not be sent
    // again.
    MarkChanged(~0u & ~(1u << Index));
}

// Nothing is measured here: bounds that are too small stay in force until the next change of the
// vertices or of the bounds.
void Mesh::VerticesRewritten(const Bounds& bounds) {
    bounds_ = bounds;
    MarkChanged(1u << Position);
}

void Mesh::SetNormals(const std::vector<Vector3>& normals) {
    RequireLength(normals.size(), "normals");
    normals_ = normals;
    MarkChanged(1u << Normal);
}

void Mesh::SetTangents(const std::vector<Vector4>& tangents) {
    RequireLength(tangents.size(), "tangents");
    tangents_ = tangents;
    MarkChanged(1u << Tangent);
}

void Mesh::SetColors(const std::vector<Color>& colors) {
    RequireLength(colors.size(), "colours");
    colors_ = colors;
    MarkChanged(1u << Tint);
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
    // The result is dropped. The call is there to reject a bad channel, as the plain indexing
    // below checks nothing.
    At(uvs_, channel);
    RequireLength(uvs.size(), "texture coordinates");
    uvs_[channel] = uvs;
    MarkChanged(1u << (FirstUV + channel));
}

// Bone numbers are not compared with the bind poses, so the two lists can be set in either order.
// Nor is the sum of the weights checked.
void Mesh::SetBoneWeights(const std::vector<BoneWeight>& weights) {
    RequireLength(weights.size(), "bone weights");
    for (const BoneWeight& weight : weights) {
        for (int slot = 0; slot < 4; ++slot) {
            if (weight.bones[slot] < 0 || !IsFinite(weight.weights[slot])) {
                throw Error(ErrorKind::Argument, "a bone weight of mesh \"{}\" is bad", Name());
            }
        }
    }
    boneWeights_ = weights;
    // No bit is passed because skinning data has no stream of its own; only the version tells
    // others of the change.
    MarkChanged(0);
}

void Mesh::SetBindPoses(const std::vector<Matrix4>& poses) {
    bindPoses_ = poses;
    MarkChanged(0);
}

// The sizes are compared before the shape is moved in, so a shape that does not fit leaves the
// mesh as it was. Names may repeat.
void Mesh::AddBlendShape(BlendShape shape) {
    if (shape.vertexDeltas.size() != vertices_.size() ||
        (!shape.normalDeltas.empty() && shape.normalDeltas.size() != vertices_.size())) {
        throw Error(ErrorKind::Argument, "blend shape \"{}\" has {} deltas for {} vertices", shape.name,
                    shape.vertexDeltas.size(), vertices_.size());
    }
    blendShapes_.push_back(std::move(shape));
    MarkChanged(0);
}

// Of several shapes with the same name, the first one added is found.
int Mesh::BlendShapeIndex(std::string_view name) const {
    for (size_t index = 0; index < blendShapes_.size(); ++index) {
        if (blendShapes_[index].name == name) return static_cast<int>(index);
    }
    return -1;
}

// Fewer sub-meshes also cut off the indices behind the last one kept. From ranges {0, 6} and {6,
// 3}, a count of 1 keeps 6 indices, while a count of 3 adds the empty range {9, 0} at the end.
// Zero is allowed and drops all indices.
void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw Error(ErrorKind::Argument, "a mesh cannot have {} sub-meshes", count);
    if (count < SubMeshCount())
        indices_.resize(count == 0 ? 0 : subMeshes_[count - 1].first + subMeshes_[count - 1].count);
    subMeshes_.resize(count, IndexRange{static_cast<int>(indices_.size()), 0});
    MarkChanged(1u << Index);
}

// The span looks straight into the index list, so it must not be used after a call that changes
// the triangles. Its values count from the mesh's first vertex, not from the sub-mesh's.
std::span<const int> Mesh::GetTriangles(int subMesh) const {
    const IndexRange range = SubMeshRange(subMesh);
    return std::span(indices_).subspan(range.first, range.count);
}

void Mesh::SetTriangles(const std::vector<int>& indices) {
    RequireIndices(indices);
    indices_ = indices;
    subMeshes_.assign(1, {0, static_cast<int>(indices_.size())});
    MarkChanged(1u << Index);
}

// Swaps one stretch of the shared index list. With ranges {0, 6} and {6, 3}, giving sub-mesh 0
// three indices makes the growth -3, so the ranges become {0, 3} and {3, 3}. Both checks come
// before the erase, so bad input changes nothing.
void Mesh::SetSubMeshTriangles(int subMesh, const std::vector<int>& indices) {
    const IndexRange old = SubMeshRange(subMesh);
    RequireIndices(indices);
    indices_.erase(indices_.begin() + old.first, indices_.begin() + old.first + old.count);
    indices_.insert(indices_.begin() + old.first, indices.begin(), indices.end());
    const int growth = static_cast<int>(indices.size()) - old.count;
    subMeshes_[subMesh].count = static_cast<int>(indices.size());
    for (size_t later = subMesh + 1; later < subMeshes_.size(); ++later) subMeshes_[later].first += growth;
    MarkChanged(1u << Index);
}

void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    // Bounds are not sent to the driver, so no stream becomes stale.
    ++version_;
}

// Adds up the faces around each vertex and scales the sum to length 1. Vertices that share a
// position but not an index are not joined, so a seam between them stays hard.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size());
    for (size_t corner = 0; corner + 2 < indices_.size(); corner += 3) {
        const int a = indices_[corner], b = indices_[corner + 1], c = indices_[corner + 2];
        // Clockwise corners in a left-handed space: this cross product faces the viewer, weighted by area.
        const Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex that no triangle uses, or whose faces cancel out, has a sum of zero; it gets a
        // fixed direction instead of a division by zero.
        normal = length > 0 ? normal / length : Vector3(0, 1, 0);
    }
    SetNormals(normals);
}

// Solves each triangle for the directions in which u and v grow, sums them per vertex, then makes
// the tangent perpendicular to the normal. The normals should have length 1, or the projection
// removes the wrong amount; run RecalculateNormals first if they are out of date.
void Mesh::RecalculateTangents() {
    if (normals_.empty() || uvs_[0].empty()) {
        throw Error(ErrorKind::InvalidOperation,
                    "mesh \"{}\" needs normals and texture coordinates for tangents", Name());
    }
    std::vector<Vector3> along(vertices_.size()), across(vertices_.size());
    const auto& uvs = uvs_[0];
    for (size_t corner = 0; corner + 2 < indices_.size(); corner += 3) {
        const int a = indices_[corner], b = indices_[corner + 1], c = indices_[corner + 2];
        const Vector3 edge1 = vertices_[b] - vertices_[a], edge2 = vertices_[c] - vertices_[a];
        const Vector2 step1 = uvs[b] - uvs[a], step2 = uvs[c] - uvs[a];
        const float determinant = step1.x * step2.y - step2.x * step1.y;
        // Texture coordinates that fall on one line or point give no direction, and dividing by
        // their determinant would blow up. The triangle then adds nothing to its corners.
        if (std::abs(determinant) < 1e-12f) continue;
        const float inverse = 1 / determinant;
        // For edge1 (0, 1, 0), edge2 (1, 0, 0), step1 (0, 1) and step2 (1, 0), the determinant is
        // -1, the tangent (1, 0, 0) and the bitangent (0, 1, 0).
        const Vector3 tangent = (edge1 * step2.y - edge2 * step1.y) * inverse;
        const Vector3 bitangent = (edge2 * step1.x - edge1 * step2.x) * inverse;
        for (const int corner : {a, b, c}) {
            along[corner] += tangent;
            across[corner] += bitangent;
        }
    }
    std::vector<Vector4> tangents(vertices_.size());
    for (size_t vertex = 0; vertex < vertices_.size(); ++vertex) {
        const Vector3 normal = normals_[vertex];
        // Takes away the part along the normal, as the averaged directions need not lie at a right
        // angle to it.
        Vector3 tangent = along[vertex] - normal * glm::dot(normal, along[vertex]);
        const float length = glm::length(tangent);
        tangent = length > 1e-12f ? tangent / length : Vector3(1, 0, 0);
        // Shaders can rebuild the bitangent from normal, tangent and this sign. With normal (0, 0,
        // -1) and tangent (1, 0, 0) the cross product is (0, -1, 0); against a bitangent of (0, 1,
        // 0) that gives -1.
        const float handedness = glm::dot(glm::cross(normal, tangent), across[vertex]) < 0 ? -1.0f : 1.0f;
        tangents[vertex] = {tangent, handedness};
    }
    SetTangents(tangents);
}

void Mesh::Combine(std::span<const MeshPlacement> parts, bool mergeSubMeshes) {
    // Every part is checked before Clear, so a missing mesh or a bad sub-mesh number leaves this
    // mesh untouched.
    for (const MeshPlacement& part : parts) {
        if (!part.mesh) throw Error(ErrorKind::Argument, "a part to combine has no mesh");
        part.mesh->SubMeshRange(part.subMesh);
    }
    Clear();
    // Clear leaves one empty sub-mesh, which would otherwise stand in front of the first part.
    // Unmerged, sub-mesh i is exactly part i, and MeshRenderer::CombineStatic relies on that.
    subMeshes_.clear();
    for (const MeshPlacement& part : parts) {
        const int first = static_cast<int>(indices_.size());
        Append(part);
        const int count = static_cast<int>(indices_.size()) - first;
        if (mergeSubMeshes && !subMeshes_.empty()) {
            subMeshes_.back().count += count;
        } else {
            subMeshes_.push_back({first, count});
        }
    }
    if (subMeshes_.empty()) subMeshes_.emplace_back();
    bounds_ = Bounds::Around(vertices_);
    MarkChanged(~0u);
}

// Adds all vertices of the part's mesh, even those that its sub-mesh does not use, and then only
// that sub-mesh's indices. Two parts from the same mesh therefore store its vertices twice.
void Mesh::Append(const MeshPlacement& part) {
    const Mesh& mesh = *part.mesh;
    const size_t before = vertices_.size();
    const size_t count = mesh.vertices_.size();
    // Keeps an optional list in step with the vertices. If 4 vertices without colours are followed
    // by 3 with them, the list first gets 4 fillers and then the 3 colours. It stays empty while
    // no part has brought any.
    const auto pad = [&](auto& list, const auto& own, auto fill) {
        if (own.empty() && list.empty()) return;
        list.resize(before, fill);
        if (own.empty()) {
            list.resize(before + count, fill);
        } else {
            list.insert(list.end(), own.begin(), own.end());
        }
    };
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale, which
    // the plain matrix would not.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.matrix)));
    for (const Vector3& vertex : mesh.vertices_) vertices_.push_back(MultiplyPoint(part.matrix, vertex));
    // Marks where this part's own normals begin. The zero fillers before that point must not reach
    // normalize, which cannot give a zero vector a direction.
    const size_t normalsFrom = normals_.empty() ? before : normals_.size();
    pad(normals_, mesh.normals_, Vector3());
    for (size_t index = normalsFrom; index < normals_.size() && !mesh.normals_.empty(); ++index) {
        normals_[index] = glm::normalize(normalMatrix * normals_[index]);
    }
    const size_t tangentsFrom = tangents_.empty() ? before : tangents_.size();
    pad(tangents_, mesh.tangents_, Vector4());
    for (size_t index = tangentsFrom; index < tangents_.size() && !mesh.tangents_.empty(); ++index) {
        // Tangents lie in the surface, so they turn with the plain matrix; w is carried over
        // unchanged.
        tangents_[index] = {glm::normalize(MultiplyVector(part.matrix, Vector3(tangents_[index]))),
                            tangents_[index].w};
    }
    pad(colors_, mesh.colors_, Color::white);
    for (int channel = 0; channel < uvChannels; ++channel) pad(uvs_[channel], mesh.uvs_[channel], Vector2());
    // A list that an earlier part started is as long as the vertices now; one that none has stays empty.
    for (auto* list : {&normals_}) FitTo(*list, vertices_.size());
    FitTo(tangents_, vertices_.size());
    FitTo(colors_, vertices_.size());
    for (auto& uvs : uvs_) FitTo(uvs, vertices_.size());
    // Indices count from the part's own first vertex. With 4 vertices already present, its index 2
    // becomes 6.
    for (const int index : mesh.GetTriangles(part.subMesh))
        indices_.push_back(index + static_cast<int>(before));
}

// Driver objects are not shared: this mesh keeps its own and uploads the copied lists at its next
// Bind. The version also counts on from its own value.
void Mesh::CopyFrom(const Mesh& other) {
    if (&other == this) return;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    tangents_ = other.tangents_;
    colors_ = other.colors_;
    uvs_ = other.uvs_;
    boneWeights_ = other.boneWeights_;
    bindPoses_ = other.bindPoses_;
    blendShapes_ = other.blendShapes_;
    indices_ = other.indices_;
    subMeshes_ = other.subMeshes_;
    bounds_ = other.bounds_;
    MarkChanged(~0u);
}

// The vertex array is bound before any upload because it records the attribute pointers and the
// index buffer that Upload sets. A new one has recorded nothing, so every stream counts as stale.
void Mesh::Bind() {
    if (!vertexArray_) {
        vertexArray_ = GpuObject(GpuObject::Kind::VertexArray);
        staleStreams_ = ~0u;
    }
    glBindVertexArray(vertexArray_.Name());
    if (staleStreams_ & (1u << Position)) Upload(Position, vertices_);
    if (staleStreams_ & (1u << Normal)) Upload(Normal, normals_);
    if (staleStreams_ & (1u << Tangent)) Upload(Tangent, tangents_);
    if (staleStreams_ & (1u << Tint)) Upload(Tint, colors_);
    for (int channel = 0; channel < uvChannels; ++channel) {
        if (staleStreams_ & (1u << (FirstUV + channel))) Upload(FirstUV + channel, uvs_[channel]);
    }
    if (staleStreams_ & (1u << Index)) Upload(Index, indices_);
    staleStreams_ = 0;
    // The values of missing lists are not part of the vertex array.
    if (normals_.empty()) glVertexAttrib4f(Normal, 0, 0, 0, 0);
    // These constants belong to the context and another mesh may have changed them, so they are
    // set on each Bind, even when no stream is stale.
    if (tangents_.empty()) glVertexAttrib4f(Tangent, 1, 0, 0, 1);
    if (colors_.empty()) glVertexAttrib4f(Tint, 1, 1, 1, 1);
    for (int channel = 0; channel < uvChannels; ++channel) {
        if (uvs_[channel].empty()) glVertexAttrib4f(FirstUV + channel, 0, 0, 0, 1);
    }
}

template <class T>
void Mesh::Upload(int stream, const std::vector<T>& items) {
    GpuObject& buffer = buffers_[stream];
    if (items.empty()) {
        // An empty list has no buffer: one that held the list before goes, and the stream is switched off.
        if (!buffer) return;
        buffer = {};
        // An attribute left switched on would still be read from an array that has no buffer
        // behind it.
        if (stream != Index) glDisableVertexAttribArray(stream);
        return;
    }
    if (!buffer) buffer = GpuObject(GpuObject::Kind::Buffer);
    const GLenum target = stream == Index ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(BytesOf(items)), items.data(), GL_DYNAMIC_DRAW);
    GpuContext::Counters().uploadedBytes += static_cast<int64_t>(BytesOf(items));
    // Binding the index buffer is enough for the vertex array to remember it; only attributes need
    // a pointer.
    if (stream == Index) return;
    // Takes the element to be nothing but packed floats: a Vector3 gives 3 components. The null
    // pointer means offset 0 in the buffer bound above.
    glVertexAttribPointer(stream, static_cast<GLint>(sizeof(T) / sizeof(float)), GL_FLOAT, GL_FALSE,
                          sizeof(T), nullptr);
    glEnableVertexAttribArray(stream);
}

// Counts the elements in main memory, not spare capacity or the driver's copies.
size_t Mesh::MemorySize() const {
    size_t bytes = BytesOf(vertices_) + BytesOf(normals_) + BytesOf(tangents_) + BytesOf(colors_) +
                   BytesOf(boneWeights_) + BytesOf(bindPoses_) + BytesOf(indices_);
    for (const auto& uvs : uvs_) bytes += BytesOf(uvs);
    for (const BlendShape& shape : blendShapes_)
        bytes += BytesOf(shape.vertexDeltas) + BytesOf(shape.normalDeltas);
    return bytes;
}

Ref<EngineObject> Mesh::Duplicate() const {
    const Ref<Mesh> copy = New<Mesh>();
    copy->CopyFrom(*this);
    copy->SetName(Name());
    return copy;
}

// Without its vertex array the mesh would start from scratch if it were bound again.
void Mesh::OnDestroyed() {
    Clear();
    vertexArray_ = {};
    for (GpuObject& buffer : buffers_) buffer = {};
}

// Bits pile up until Bind, so a list that is set several times between two draws is uploaded once.
void Mesh::MarkChanged(unsigned streams) {
    ++version_;
    staleStreams_ |= streams;
}

// Zero passes, which is how a caller removes a list. A mesh with 4 vertices takes 0 or 4 entries,
// but not 3.
void Mesh::RequireLength(size_t length, std::string_view what) const {
    if (length == 0 || length == vertices_.size()) return;
    throw Error(ErrorKind::Argument, "mesh \"{}\" has {} vertices and cannot take {} {}", Name(),
                vertices_.size(), length, what);
}

// RecalculateNormals, RecalculateTangents and CombineStatic index the vertices unchecked and
// depend on this. For 4 vertices, 0 to 3 are valid.
void Mesh::RequireIndices(const std::vector<int>& indices) const {
    if (indices.size() % 3 != 0) {
        throw Error(ErrorKind::Argument, "mesh \"{}\" needs three indices a triangle, not {}", Name(),
                    indices.size());
    }
    for (const int index : indices) {
        if (index < 0 || index >= VertexCount()) {
            throw Error(ErrorKind::OutOfRange, "index {} lies past the {} vertices of mesh \"{}\"", index,
                        VertexCount(), Name());
        }
    }
}

}  // namespace zorb
