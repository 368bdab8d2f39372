#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace zorb {
namespace {

/// A quad from y 0 to 2 whose lower vertices follow the first bone and whose upper ones follow the second,
/// with one blend shape that pushes the upper vertices along +x by 1.
class SkinnedMeshRendererTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        mesh = New<Mesh>();
        mesh->SetVertices({{-0.5f, 0, 0}, {0.5f, 0, 0}, {-0.5f, 2, 0}, {0.5f, 2, 0}});
        mesh->SetTriangles({0, 2, 1, 1, 2, 3});
        mesh->SetBoneWeights({Only(0), Only(0), Only(1), Only(1)});
        // Both bones stand at the origin in the modelled pose, so their bind poses are the identity.
        mesh->SetBindPoses({Matrix4(1), Matrix4(1)});
        mesh->AddBlendShape({"lean", {{}, {}, {1, 0, 0}, {1, 0, 0}}, {}});

        renderer = Spawn<SkinnedMeshRenderer>();
        renderer->sharedMesh = mesh;
        renderer->SetSharedMaterial(Flat(Color::red));
        lower = New<SceneObject>("Lower");
        upper = New<SceneObject>("Upper");
        renderer->bones = {&lower->GetTransform(), &upper->GetTransform()};
    }

    static BoneWeight Only(int bone) { return {{bone, 0, 0, 0}, {1, 0, 0, 0}}; }

    Vector3 Baked(int vertex) {
        const Ref<Mesh> baked = New<Mesh>();
        renderer->BakeMesh(*baked);
        EXPECT_TRUE(baked->BoneWeights().empty());
        return baked->Vertices().at(vertex);
    }

    Ref<Mesh> mesh;
    Ref<SkinnedMeshRenderer> renderer;
    Ref<SceneObject> lower;
    Ref<SceneObject> upper;
};

TEST_F(SkinnedMeshRendererTest, VerticesFollowTheirBonesAndTheBlendShapes) {
    EXPECT_EQ(Baked(3), Vector3(0.5f, 2, 0));

    upper->GetTransform().SetPosition({0, 1, 0});
    EXPECT_EQ(Baked(3), Vector3(0.5f, 3, 0));
    EXPECT_EQ(Baked(1), Vector3(0.5f, 0, 0));

    renderer->SetBlendShapeWeight(0, 50);
    EXPECT_EQ(Baked(3), Vector3(1, 3, 0));
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 50);

    // A bone that is gone leaves its vertices where they were modelled, blend shape included.
    renderer->bones[1] = nullptr;
    EXPECT_EQ(Baked(3), Vector3(1, 2, 0));
}

TEST_F(SkinnedMeshRendererTest, TheBoundsFollowTheBonesBeforeAnythingIsPosed) {
    upper->GetTransform().SetPosition({0, 5, 0});
    const Bounds bounds = renderer->GetBounds();
    // They hold the posed quad, widened at most by how far the blend shape could push it.
    EXPECT_GE(bounds.Max().y, 7);
    EXPECT_LE(bounds.Max().y, 8);
    EXPECT_LE(bounds.Min().y, 0);
    EXPECT_GE(bounds.Min().y, -1);
}

TEST_F(SkinnedMeshRendererTest, TheCameraDrawsThePose) {
    const Ref<Camera> camera = MakeCamera({0, 1, -5});
    Step();
    EXPECT_TRUE(IsNear(PixelOf(*camera->targetTexture, side / 2, side / 2 + 4), Color::red));

    // Moving both bones away takes the whole quad out of the middle of the picture.
    lower->GetTransform().SetPosition({10, 0, 0});
    upper->GetTransform().SetPosition({10, 0, 0});
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::blue));
}

TEST_F(SkinnedMeshRendererTest, BadWeightsAreErrors) {
    EXPECT_THROW(renderer->SetBlendShapeWeight(1, 10), Error);
    EXPECT_THROW(renderer->GetBlendShapeWeight(-1), Error);
    EXPECT_THROW(renderer->SetBlendShapeWeight(0, std::nanf("")), Error);
    renderer->sharedMesh = nullptr;
    EXPECT_THROW(renderer->GetBlendShapeWeight(0), Error);
}

}  // namespace
}  // namespace zorb
