/*
 * Runs small scene components through the fixture's frame steps and checks what they leave on the
 * objects they serve. Each test builds its own objects and reads results back through the same
 * handles. A Ref turns false once its object is destroyed, which is how the tests tell that
 * something is really gone.
 */
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/visuals/Image.h"
#include "support/EngineTest.h"
#include "world/character/FollowBoneUpdate.h"
#include "world/effects/ChangeMaterial.h"

namespace zorb {
namespace {

using Helpers = EngineTest;

TEST_F(Helpers, FollowersTrackTheirBoneUntilItGoes) {
    const auto bone = New<SceneObject>("bone");
    bone->GetTransform().SetPosition({1, 2, 3});
    const Ref<FollowBoneUpdate> follower = Spawn<FollowBoneUpdate>();
    follower->target = &bone->GetTransform();
    follower->followRotation = true;
    Step();
    EXPECT_TRUE(IsNear(follower->GetTransform().Position(), {1, 2, 3}));
    bone->GetTransform().SetPosition({4, 0, 0});
    bone->GetTransform().SetEulerAngles({0, 90, 0});
    Step();
    EXPECT_TRUE(IsNear(follower->GetTransform().Position(), {4, 0, 0}));
    EXPECT_NEAR(follower->GetTransform().EulerAngles().y, 90, 1e-3f);
    SceneObject::Destroy(bone);
    Step(2);
    EXPECT_FALSE(follower->Enabled());
    // Switching the follower on by hand does not revive it: its target is still gone, so the next
    // step disables it again.
    follower->SetEnabled(true);
    Step();
    EXPECT_FALSE(follower->Enabled());
}

TEST_F(Helpers, MaterialPicksAndCubeMaps) {
    const auto renderer = New<SceneObject>("thing")->AddComponent<MeshRenderer>();
    const Ref<RandomMaterial> none = renderer->GetSceneObject().AddComponent<RandomMaterial>();
    none->targetRenderer = renderer;
    Step();  // No materials: nothing happens.
    EXPECT_FALSE(renderer->SharedMaterial());
    const auto a = New<Material>(*Shader::Find("Unlit/Color"));
    const auto holder = New<SceneObject>("random");
    // Kept inactive until both fields are set, so the component starts with them. One listed
    // material leaves the random pick a single outcome.
    holder->SetActive(false);
    const Ref<RandomMaterial> pick = holder->AddComponent<RandomMaterial>();
    pick->targetRenderer = renderer;
    pick->materials = {a};
    holder->SetActive(true);
    Step();
    EXPECT_EQ(renderer->SharedMaterial(), a);

    const Ref<GrabCubeMap> grab = Spawn<GrabCubeMap>();
    Step();
    const Ref<RenderTexture> cube = grab->cubmap;
    ASSERT_TRUE(cube);
    EXPECT_TRUE(cube->IsCube());
    // The test holds its own handle to the cube texture, so its turning false means the texture
    // was destroyed with the grabber, not just a field cleared.
    SceneObject::Destroy(grab);
    Step();
    EXPECT_FALSE(cube);
}

TEST_F(Helpers, ResetShaderStartTimeWritesOnlyKnownNames) {
    const auto object = New<SceneObject>("fx");
    object->SetActive(false);
    const auto renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(New<Material>(*Shader::Find("Effects/Dissolve")));
    const Ref<ResetShaderStartTime> reset = object->AddComponent<ResetShaderStartTime>();
    object->SetActive(true);
    reset->SetFloat("_Cutoff", 0.3f);
    reset->SetFloat("_Nothing", 1);
    // The value lands in this renderer's property block. The shared material still reads 0, so
    // other users of it are unaffected.
    EXPECT_EQ(renderer->PropertyBlock().GetFloat("_Cutoff"), 0.3f);
    EXPECT_FALSE(renderer->PropertyBlock().Find("_Nothing"));
    EXPECT_EQ(renderer->SharedMaterial()->GetFloat("_Cutoff"), 0);
}

}  // namespace
}  // namespace zorb
