/*
 * Poses a mesh on the processor from blend shape weights and bone transforms, and hands the result
 * to the base renderer. Submit and BakeMesh go through Posed, which first runs FollowMesh and
 * FollowBones to notice changes and then rebuilds vertices, normals and tangents only if the pose
 * is stale. GetBounds runs the same two steps but moves one box per bone instead of each vertex.
 * The shared mesh is only read while posing; the result goes into a private copy. Those inner
 * steps dereference sharedMesh unchecked, so callers must test it first.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/graphics/Camera.h"

namespace zorb {
namespace {

/// A vertex moved by its blend shapes, before the bones.
Vector3 Shaped(const Mesh& mesh, std::span<const float> weights, size_t vertex, bool normal) {
    const Vector3 base = normal ? mesh.Normals()[vertex] : mesh.Vertices()[vertex];
    Vector3 moved = base;
    const auto& shapes = mesh.BlendShapes();
    // Shapes beyond the end of the weights count as zero.
    for (size_t shape = 0; shape < shapes.size() && shape < weights.size(); ++shape) {
        if (weights[shape] == 0) continue;
        const auto& deltas = normal ? shapes[shape].normalDeltas : shapes[shape].vertexDeltas;
        // Weights are percentages: at 50, a delta of (0, 2, 0) moves the vertex by (0, 1, 0). A
        // shape without normal deltas leaves the normal alone.
        if (!deltas.empty()) moved += deltas[vertex] * (weights[shape] / 100);
    }
    return moved;
}

}  // namespace

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    const int count = sharedMesh ? static_cast<int>(sharedMesh->BlendShapes().size()) : 0;
    // The range comes from the mesh, not from the stored weights, which may be shorter until a
    // weight is set or the mesh is followed. Without a mesh, every index is out of range.
    if (index < 0 || index >= count) ThrowOutOfRange(index, count);
    return HasIndex(blendShapeWeights_, index) ? blendShapeWeights_[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Called only for its range check, which must come before the index is used to resize.
    GetBlendShapeWeight(index);
    if (!IsFinite(weight)) throw Error(ErrorKind::Argument, "a blend shape weight is not a number");
    if (blendShapeWeights_.size() <= static_cast<size_t>(index)) blendShapeWeights_.resize(index + 1, 0);
    // An unchanged weight returns early, so setting the same value each frame does not force a new
    // pose.
    if (blendShapeWeights_[index] == weight) return;
    blendShapeWeights_[index] = weight;
    poseIsStale_ = true;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) {
    if (!sharedMesh)
        throw Error(ErrorKind::InvalidOperation, "skinned mesh renderer \"{}\" has no mesh", Name());
    const Mesh& posed = Posed();
    mesh.CopyFrom(posed);
    // The bones are already worked into the vertices, so the copy must carry no skinning data that
    // could move them again.
    mesh.SetBoneWeights({});
    mesh.SetBindPoses({});
}

Bounds SkinnedMeshRenderer::GetBounds() {
    if (!sharedMesh) return {GetTransform().Position(), {}};
    FollowMesh();
    FollowBones();
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    std::optional<Bounds> world;
    for (size_t bone = 0; bone < boneBounds_.size(); ++bone) {
        // A bone that moves no vertex has no box and must not stretch the result.
        if (!boneBounds_[bone]) continue;
        // The skin matrix ends in the renderer's space, so the renderer's own transform is applied
        // after it.
        const Matrix4 matrix = bone < skin_.size() ? toWorld * skin_[bone] : toWorld;
        const Bounds moved = boneBounds_[bone]->Transformed(matrix);
        if (world) {
            world->Encapsulate(moved);
        } else {
            world = moved;
        }
    }
    return world ? *world : Bounds{GetTransform().Position(), {}};
}

void SkinnedMeshRenderer::Submit(const Camera& camera, DrawList& list) {
    if (!sharedMesh) return;
    // The posed vertices are in the renderer's space, hence its matrix and not a bone's.
    SubmitMesh(Posed(), GetTransform().LocalToWorld(), camera, list);
}

void SkinnedMeshRenderer::OnDestroyed() {
    posed_ = nullptr;
    sharedMesh = nullptr;
    bones.clear();
    rootBone = nullptr;
    Renderer::OnDestroyed();
}

void SkinnedMeshRenderer::FollowMesh() {
    const Mesh& mesh = *sharedMesh;
    // The id tells of another mesh, the version of a change within the same one; either makes
    // everything derived from the mesh be worked out again.
    const std::pair<int, uint32_t> followed{mesh.InstanceId(), mesh.Version()};
    if (followed == followedMesh_) return;
    followedMesh_ = followed;
    poseIsStale_ = true;
    // Weights of shapes that remain keep their values by index; new ones start at zero.
    blendShapeWeights_.resize(mesh.BlendShapes().size(), 0);
    // Around what each bone moves, in the mesh's space; blend shapes may stretch it. A posed vertex lies
    // between the places where its bones alone would put it, so the boxes that the bones carry hold it.
    const size_t boneCount = mesh.BindPoses().size();
    boneBounds_.assign(boneCount + 1, std::nullopt);
    const auto& weights = mesh.BoneWeights();
    for (size_t vertex = 0; vertex < mesh.Vertices().size(); ++vertex) {
        const auto include = [&](size_t slot, const Vector3& point) {
            auto& bounds = boneBounds_[slot];
            if (bounds) {
                bounds->Encapsulate(point);
            } else {
                bounds = Bounds{point, {}};
            }
        };
        // The modelled position comes first, then one point for each shape at its full weight of
        // 100.
        std::vector<Vector3> points{mesh.Vertices()[vertex]};
        for (const BlendShape& shape : mesh.BlendShapes())
            points.push_back(points[0] + shape.vertexDeltas[vertex]);
        bool anyBone = false;
        if (!weights.empty()) {
            for (int slot = 0; slot < 4; ++slot) {
                const int bone = weights[vertex].bones[slot];
                // A slot without weight does not move the vertex, so it must not enlarge that
                // bone's box.
                if (weights[vertex].weights[slot] <= 0 || bone >= static_cast<int>(boneCount)) continue;
                anyBone = true;
                for (const Vector3& point : points) include(bone, point);
            }
        }
        if (!anyBone) {
            for (const Vector3& point : points) include(boneCount, point);
        }
    }
    // The posed copy was made from the former mesh; dropping it makes Posed copy the new one.
    posed_ = nullptr;
}

void SkinnedMeshRenderer::FollowBones() {
    const Mesh& mesh = *sharedMesh;
    const auto& bindPoses = mesh.BindPoses();
    const Matrix4 worldToRenderer = GetTransform().WorldToLocal();
    skin_.resize(bindPoses.size() + 1);
    bool changed = false;
    for (size_t bone = 0; bone <= bindPoses.size(); ++bone) {
        // The last is for vertices that no bone moves; a missing bone leaves its vertices as modelled.
        Matrix4 matrix(1);
        if (bone < bindPoses.size() && bone < bones.size() && bones[bone]) {
            // Read from right to left: mesh to bone space, bone to world, world to renderer. With
            // the renderer at the origin, a bind pose that shifts by (0, -2, 0) and a bone at (0,
            // 3, 0), a vertex at (0, 2, 0) lands at (0, 3, 0).
            matrix = worldToRenderer * bones[bone]->LocalToWorld() * bindPoses[bone];
        }
        if (skin_[bone] != matrix) {
            skin_[bone] = matrix;
            changed = true;
        }
    }
    if (changed) poseIsStale_ = true;
}

Mesh& SkinnedMeshRenderer::Posed() {
    FollowMesh();
    FollowBones();
    const Mesh& mesh = *sharedMesh;
    if (!posed_) {
        // The copy brings along what posing does not touch; later poses overwrite just its
        // vertices, normals and tangents. It starts unposed, so it is marked stale.
        posed_ = New<Mesh>();
        posed_->SetName(mesh.Name() + " (Posed)");
        posed_->CopyFrom(mesh);
        posed_->SetBoneWeights({});
        poseIsStale_ = true;
    }
    if (!poseIsStale_ && posedWeights_ == blendShapeWeights_) return *posed_;
    poseIsStale_ = false;
    posedWeights_ = blendShapeWeights_;
    const size_t count = mesh.Vertices().size();
    std::vector<Vector3>& vertices = posedVertices_;
    std::vector<Vector3>& normals = posedNormals_;
    vertices.resize(count);
    normals.resize(mesh.Normals().size());
    std::vector<Vector4>& tangents = posedTangents_;
    tangents.resize(mesh.Tangents().size());
    const auto& weights = mesh.BoneWeights();
    const size_t noBone = skin_.size() - 1;
    for (size_t vertex = 0; vertex < count; ++vertex) {
        const Vector3 position = Shaped(mesh, blendShapeWeights_, vertex, false);
        const bool hasNormal = !normals.empty();
        const Vector3 normal = hasNormal ? Shaped(mesh, blendShapeWeights_, vertex, true) : Vector3();
        Matrix4 blended(0);
        float total = 0;
        if (!weights.empty()) {
            for (int slot = 0; slot < 4; ++slot) {
                const float weight = weights[vertex].weights[slot];
                const int bone = weights[vertex].bones[slot];
                if (weight <= 0) continue;
                // An index past the last bone is clamped to the final matrix, the identity.
                blended += skin_[std::min(static_cast<size_t>(bone), noBone)] * weight;
                total += weight;
            }
        }
        if (total <= 0) {
            blended = skin_[noBone];
        } else if (total != 1) {
            // Weights need not add up to one: 0.5 and 0.3 total 0.8, so the sum is scaled by 1.25.
            // Otherwise the vertex would be drawn towards the renderer's origin.
            blended *= 1 / total;
        }
        vertices[vertex] = MultiplyPoint(blended, position);
        if (hasNormal) {
            // The inverse transpose keeps normals upright on the surface under uneven scale:
            // doubling x turns (1, 1, 0) into the direction of (0.5, 1, 0). A result without
            // length falls back to the shaped normal.
            const Vector3 turned = glm::transpose(glm::inverse(glm::mat3(blended))) * normal;
            const float length = glm::length(turned);
            normals[vertex] = length > 0 ? turned / length : normal;
        }
        if (!tangents.empty()) {
            // A normal map's tangent turns with the surface; its handedness stays.
            const Vector4 tangent = mesh.Tangents()[vertex];
            // A tangent lies in the surface, so it takes the plain matrix, without the inverse
            // transpose.
            const Vector3 turned = glm::mat3(blended) * Vector3(tangent);
            const float length = glm::length(turned);
            tangents[vertex] = length > 0 ? Vector4(turned / length, tangent.w) : tangent;
        }
    }
    posed_->SetVertices(vertices);
    if (!normals.empty()) posed_->SetNormals(normals);
    if (!tangents.empty()) posed_->SetTangents(tangents);
    return *posed_;
}

}  // namespace zorb
