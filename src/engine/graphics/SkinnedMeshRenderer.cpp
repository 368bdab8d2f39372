#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/graphics/Mesh.h"

namespace zorb {
namespace {

/// The weighted sum of the bones' matrices that moves one vertex.
Matrix4 Blend(const BoneWeight& weight, std::span<const Matrix4> skin) {
    Matrix4 sum(0);
    float total = 0;
    for (size_t slot = 0; slot < weight.bones.size(); ++slot) {
        const float share = weight.weights[slot];
        const int bone = weight.bones[slot];
        if (share <= 0 || bone < 0 || static_cast<size_t>(bone) >= skin.size()) continue;
        sum += skin[bone] * share;
        total += share;
    }
    // Weights that do not add up to 1 are taken as shares; none at all leaves the vertex as modelled.
    if (total <= 0) return Matrix4(1);
    return total == 1 ? sum : sum * (1 / total);
}

}  // namespace

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights_);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    const int shapes = sharedMesh ? static_cast<int>(sharedMesh->BlendShapes().size()) : 0;
    if (index < 0 || index >= shapes)
        throw Error(ErrorKind::OutOfRange, "blend shape {} is not among the {} of the mesh", index, shapes);
    return static_cast<size_t>(index) < blendShapeWeights_.size() ? blendShapeWeights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    GetBlendShapeWeight(index);
    if (!std::isfinite(weight)) throw Error(ErrorKind::Argument, "a blend shape weight must be a number");
    if (blendShapeWeights_.size() <= static_cast<size_t>(index)) blendShapeWeights_.resize(index + 1);
    blendShapeWeights_[index] = weight;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) {
    if (!sharedMesh) {
        mesh.Clear();
        return;
    }
    mesh.CopyFrom(Posed());
    mesh.SetBoneWeights({});
    mesh.SetBindPoses({});
}

Bounds SkinnedMeshRenderer::GetBounds() {
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    if (!sharedMesh) return {MultiplyPoint(toWorld, {}), {}};
    FollowMesh();
    FollowBones();
    // Each bone's share of the mesh goes where the bone takes it; that is cheaper than posing every vertex.
    std::optional<Bounds> local;
    for (size_t bone = 0; bone < boneBounds_.size(); ++bone) {
        if (!boneBounds_[bone]) continue;
        const Bounds moved =
            bone < skin_.size() ? boneBounds_[bone]->Transformed(skin_[bone]) : *boneBounds_[bone];
        if (local) {
            local->Encapsulate(moved);
        } else {
            local = moved;
        }
    }
    localBounds_ = local.value_or(Bounds{});
    return localBounds_.Transformed(toWorld);
}

void SkinnedMeshRenderer::Submit(const Camera& camera, DrawList& list) {
    if (!sharedMesh || sharedMesh->VertexCount() == 0) return;
    SubmitMesh(Posed(), GetTransform().LocalToWorld(), camera, list);
}

void SkinnedMeshRenderer::OnDestroyed() {
    sharedMesh = nullptr;
    bones.clear();
    rootBone = nullptr;
    posed_ = nullptr;
    Renderer::OnDestroyed();
}

void SkinnedMeshRenderer::FollowMesh() {
    const std::pair<int, uint32_t> seen{sharedMesh->InstanceId(), sharedMesh->Version()};
    if (seen == followedMesh_) return;
    followedMesh_ = seen;
    poseIsStale_ = true;

    // What each bone can move, widened by how far the blend shapes can push each vertex.
    const Mesh& mesh = *sharedMesh;
    const std::vector<Vector3>& vertices = mesh.Vertices();
    const std::vector<BoneWeight>& weights = mesh.BoneWeights();
    std::vector<float> reach(vertices.size(), 0.0f);
    for (const BlendShape& shape : mesh.BlendShapes()) {
        for (size_t vertex = 0; vertex < shape.vertexDeltas.size() && vertex < reach.size(); ++vertex)
            reach[vertex] = std::max(reach[vertex], glm::length(shape.vertexDeltas[vertex]));
    }
    const size_t boneCount = mesh.BindPoses().size();
    boneBounds_.assign(boneCount + 1, std::nullopt);
    const auto widen = [&](size_t slot, size_t vertex) {
        const Bounds around{vertices[vertex], Vector3(reach[vertex])};
        if (boneBounds_[slot]) {
            boneBounds_[slot]->Encapsulate(around);
        } else {
            boneBounds_[slot] = around;
        }
    };
    for (size_t vertex = 0; vertex < vertices.size(); ++vertex) {
        bool moved = false;
        if (vertex < weights.size()) {
            for (size_t slot = 0; slot < 4; ++slot) {
                const int bone = weights[vertex].bones[slot];
                if (weights[vertex].weights[slot] <= 0 || bone < 0 || static_cast<size_t>(bone) >= boneCount)
                    continue;
                widen(bone, vertex);
                moved = true;
            }
        }
        if (!moved) widen(boneCount, vertex);
    }
    // The last slot stands for no bone, which leaves its vertices where they were modelled.
    skin_.clear();
}

void SkinnedMeshRenderer::FollowBones() {
    const std::vector<Matrix4>& bindPoses = sharedMesh->BindPoses();
    const Matrix4 worldToRenderer = GetTransform().WorldToLocal();
    skin_.resize(bindPoses.size() + 1, Matrix4(1));
    for (size_t bone = 0; bone < bindPoses.size(); ++bone) {
        const Matrix4 matrix = bone < bones.size() && bones[bone]
                                   ? worldToRenderer * bones[bone]->LocalToWorld() * bindPoses[bone]
                                   : Matrix4(1);
        if (matrix != skin_[bone]) {
            skin_[bone] = matrix;
            poseIsStale_ = true;
        }
    }
    skin_.back() = Matrix4(1);
}

Mesh& SkinnedMeshRenderer::Posed() {
    FollowMesh();
    FollowBones();
    if (blendShapeWeights_ != posedWeights_) poseIsStale_ = true;
    if (!posed_) {
        posed_ = New<Mesh>();
        posed_->SetName(sharedMesh->Name() + " (Posed)");
        poseIsStale_ = true;
    }
    if (!poseIsStale_) return *posed_;

    const Mesh& mesh = *sharedMesh;
    if (posed_->VertexCount() != mesh.VertexCount() || posed_->Triangles().size() != mesh.Triangles().size())
        posed_->CopyFrom(mesh);
    std::vector<Vector3> vertices = mesh.Vertices();
    std::vector<Vector3> normals = mesh.Normals();
    std::vector<Vector4> tangents = mesh.Tangents();

    for (size_t shape = 0; shape < mesh.BlendShapes().size() && shape < blendShapeWeights_.size(); ++shape) {
        const float weight = blendShapeWeights_[shape] / 100;
        if (weight == 0) continue;
        const BlendShape& blend = mesh.BlendShapes()[shape];
        for (size_t vertex = 0; vertex < blend.vertexDeltas.size() && vertex < vertices.size(); ++vertex)
            vertices[vertex] += blend.vertexDeltas[vertex] * weight;
        for (size_t vertex = 0; vertex < blend.normalDeltas.size() && vertex < normals.size(); ++vertex)
            normals[vertex] += blend.normalDeltas[vertex] * weight;
    }

    const std::vector<BoneWeight>& weights = mesh.BoneWeights();
    for (size_t vertex = 0; vertex < vertices.size() && vertex < weights.size(); ++vertex) {
        const Matrix4 matrix = Blend(weights[vertex], skin_);
        vertices[vertex] = MultiplyPoint(matrix, vertices[vertex]);
        if (vertex < normals.size()) {
            const Vector3 normal = MultiplyVector(matrix, normals[vertex]);
            const float length = glm::length(normal);
            normals[vertex] = length > 0 ? normal / length : normals[vertex];
        }
        if (vertex < tangents.size()) {
            const Vector3 tangent = MultiplyVector(matrix, Vector3(tangents[vertex]));
            const float length = glm::length(tangent);
            if (length > 0) tangents[vertex] = Vector4(tangent / length, tangents[vertex].w);
        }
    }
    posed_->SetVertices(vertices);
    posed_->SetNormals(normals);
    posed_->SetTangents(tangents);
    posedWeights_ = blendShapeWeights_;
    poseIsStale_ = false;
    return *posed_;
}

}  // namespace zorb
