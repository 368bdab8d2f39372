#pragma once

#include "engine/graphics/Renderer.h"

namespace zorb {

/// Draws a mesh bent by bones and blend shapes. The mesh is posed on the processor, only while a camera sees
/// it and only when the pose has changed, so every shader works with it as it is.
class SkinnedMeshRenderer final : public Renderer {
public:
    Ref<Mesh> sharedMesh;

    /// One for each of the mesh's bind poses. What a missing bone would move stays as it was modelled.
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;  ///< The top of the skeleton, for whoever wants to know.

    static void Describe(Type<SkinnedMeshRenderer>& type);

    /// From 0 to 100. An index that the mesh has no shape for is an error.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// Makes the mesh a rigid copy of the present pose, in the renderer's own space.
    void BakeMesh(Mesh& mesh);

    Bounds GetBounds() override;
    void Submit(const Camera& camera, DrawList& list) override;

private:
    void OnDestroyed() override;
    void FollowMesh();
    void FollowBones();
    Mesh& Posed();

    std::vector<float> blendShapeWeights_;

    // Worked out from the mesh.
    std::pair<int, uint32_t> followedMesh_;  ///< Its instance id and version.
    std::vector<std::optional<Bounds>>
        boneBounds_;  ///< Around what each bone moves; the last is for no bone.

    std::vector<Matrix4> skin_;  ///< By bone, from the mesh's space to the renderer's.
    std::vector<float> posedWeights_;
    Bounds localBounds_;
    Ref<Mesh> posed_;
    std::vector<Vector3> posedVertices_;  ///< Kept for their memory.
    std::vector<Vector3> posedNormals_;
    std::vector<Vector4> posedTangents_;
    bool poseIsStale_ = true;
};

}  // namespace zorb
