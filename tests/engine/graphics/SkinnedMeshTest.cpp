/*
 * Checks how a renderer deforms a mesh, first by blend shapes and then by bones, with the result
 * read back as baked vertices or seen through a camera. The fixture builds one strip, a chain of
 * two bones and one blend shape. Each test then changes the bones or a weight and compares the
 * outcome with positions worked out by hand, or with the pixel in the middle of the picture.
 */
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace zorb {
namespace {

/// A strip two high: its lower vertices follow the first bone, its upper ones the second, which sits at y
/// = 1.
class SkinnedMeshTest : public GraphicsTest {
protected:
    void SetUp() override {
        mesh = New<Mesh>();
        mesh->SetVertices({{-0.5f, 0, 0}, {-0.5f, 2, 0}, {0.5f, 2, 0}, {0.5f, 0, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->RecalculateNormals();
        // The lower weight leaves bones[0] as constructed, which stands for the first bone; only
        // the upper one names index 1.
        BoneWeight lower, upper;
        lower.weights[0] = 1;
        upper.bones[0] = 1;
        upper.weights[0] = 1;
        mesh->SetBoneWeights({lower, upper, upper, lower});
        // A bind pose takes a vertex from the mesh's space into its bone's. The second undoes the
        // joint's height of 1, so it must agree with the local position given to upperBone below,
        // or the strip would not rest as modelled.
        mesh->SetBindPoses({Matrix4(1), glm::inverse(Compose({0, 1, 0}, {}, Vector3(1)))});
        mesh->AddBlendShape({"Wide", {{-1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {}});

        renderer = Spawn<SkinnedMeshRenderer>();
        renderer->sharedMesh = mesh;
        renderer->SetSharedMaterial(Flat(Color::red));
        const Ref<Transform> root = &renderer->GetTransform();
        lowerBone = &New<SceneObject>("Lower")->GetTransform();
        lowerBone->SetParent(root, false);
        upperBone = &New<SceneObject>("Upper")->GetTransform();
        upperBone->SetParent(lowerBone, false);
        upperBone->SetLocalPosition({0, 1, 0});
        renderer->bones = {lowerBone, upperBone};
    }

    std::vector<Vector3> Baked() {
        const Ref<Mesh> baked = New<Mesh>();
        renderer->BakeMesh(*baked);
        return baked->Vertices();
    }

    Ref<Mesh> mesh;
    Ref<SkinnedMeshRenderer> renderer;
    Ref<Transform> lowerBone;
    Ref<Transform> upperBone;
};

TEST_F(SkinnedMeshTest, BonesBendTheMeshAndBakingKeepsThePose) {
    EXPECT_TRUE(IsNear(Baked()[1], {-0.5f, 2, 0}));  // At the bind pose, as modelled.
    upperBone->SetLocalEulerAngles({0, 0, -90});     // The top turns toward +x about the joint.
    const std::vector<Vector3> bent = Baked();
    EXPECT_TRUE(IsNear(bent[0], {-0.5f, 0, 0}));
    // Seen from the joint at (0, 1) this vertex is at (-0.5, 1). A turn of -90 degrees makes that
    // (1, 0.5), and adding the joint back gives (1, 1.5).
    EXPECT_TRUE(IsNear(bent[1], {1, 1.5f, 0}));
    EXPECT_TRUE(IsNear(bent[2], {1, 0.5f, 0}));
    // The bounds go with the bones.
    EXPECT_GT(renderer->GetBounds().Max().x, 0.99f);

    // The renderer's own place plays no part in the baked mesh, which lies in its space.
    renderer->GetTransform().SetPosition({10, 0, 0});
    EXPECT_TRUE(IsNear(Baked()[1], {1, 1.5f, 0}));
}

TEST_F(SkinnedMeshTest, BlendShapesMoveVerticesBeforeTheBones) {
    renderer->SetBlendShapeWeight(0, 50);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 50);
    // Weights are percentages: half of the shape's -1 is added to -0.5.
    EXPECT_TRUE(IsNear(Baked()[0], {-1, 0, 0}));
    EXPECT_TRUE(FailsWith([&] { renderer->SetBlendShapeWeight(1, 10); }, "1"));
    EXPECT_TRUE(FailsWith([&] { renderer->GetBlendShapeWeight(-1); }, "-1"));
}

TEST_F(SkinnedMeshTest, AMissingBoneLeavesItsVerticesAsModelled) {
    // The upper vertices still name index 1, which this shorter list does not have.
    renderer->bones = {lowerBone};
    lowerBone->SetLocalPosition({0, 5, 0});
    const std::vector<Vector3> posed = Baked();
    EXPECT_TRUE(IsNear(posed[0], {-0.5f, 5, 0}));
    EXPECT_TRUE(IsNear(posed[1], {-0.5f, 2, 0}));
}

TEST_F(SkinnedMeshTest, CamerasSeeThePoseAndItIsRedoneOnlyWhenItChanges) {
    const Ref<Camera> camera = MakeCamera({0, 1, -4});
    Step();
    EXPECT_TRUE(IsNear(PixelOf(*camera->targetTexture, side / 2, side / 2), Color::red));
    const uint32_t version = [&] {
        DrawList list;
        renderer->Submit(*camera, list);
        return list.Items()[0].call.mesh->Version();
    }();
    Step();
    DrawList list;
    renderer->Submit(*camera, list);
    EXPECT_EQ(list.Items()[0].call.mesh->Version(), version);  // Nothing moved, nothing was posed again.

    // The upper bone is a child of this one, so the whole strip moves, to x from 2.5 to 3.5, and
    // leaves the middle to the background.
    lowerBone->SetLocalPosition({3, 0, 0});
    Step();
    EXPECT_TRUE(IsNear(PixelOf(*camera->targetTexture, side / 2, side / 2), Color::blue));
}

}  // namespace
}  // namespace zorb
