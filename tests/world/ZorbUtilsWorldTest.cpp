/*
 * Runs the ZorbUtilsWorld helpers against small scenes built in code and checks the state they
 * leave on components, the results they return and, for hair colour, the rendered pixels. The
 * fixture supplies one parsed character model, from which tests instantiate separate characters.
 * Tests that depend on rendering, ray hits or the nav mesh place their objects first, call Step,
 * and only then read results. Calls expected to fail are wrapped in FailureOf, where non-empty
 * text means the failure was reported.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ModelInstance.h"
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/TestCharacter.h"
#include "world/LayerManager.h"
#include "world/ZorbUtilsWorld.h"
#include "world/scene/GameQualitySetting.h"

namespace zorb {
namespace {

class ZorbUtilsWorldTest : public EngineTest {
protected:
    // The initializer of model runs before this body, so the file is parsed before the types are
    // registered; InstantiateModel is called only from test bodies, after registration.
    ZorbUtilsWorldTest() {
        RegisterGraphicsTypes();
        RegisterAnimationTypes();
    }

    ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");

    // Puts the given material on the first skinned renderer found under a new instance. Passing
    // the same material twice makes both characters share it, so any difference between them has
    // to live in their renderers' property blocks.
    Ref<SceneObject> Character(const Ref<Material>& material) {
        const Ref<SceneObject> character = InstantiateModel(model, "character");
        character->GetComponentInChildren<SkinnedMeshRenderer>()->SetSharedMaterial(material);
        return character;
    }
};

TEST_F(ZorbUtilsWorldTest, HairColoursStayPerCharacterOverASharedMaterial) {
    const auto skin = New<Material>(*Shader::Find("Character/Skin"));
    const Ref<SceneObject> left = Character(skin), right = Character(skin);
    left->GetTransform().SetPosition({-1, 0, 0});
    right->GetTransform().SetPosition({1, 0, 0});
    ZorbUtilsWorld::ChangeHairColor(left, Color(1, 1, 1, 1));
    ZorbUtilsWorld::ChangeHairColor(right, Color(1, 0.2f, 0.1f, 1));
    const auto block = [](const Ref<SceneObject>& character) -> MaterialPropertyBlock& {
        return character->GetComponentInChildren<SkinnedMeshRenderer>()->PropertyBlock();
    };
    // The warp value depends on the colour passed in: white gives 0.45, the red tint gives 0.25.
    EXPECT_EQ(block(left).GetFloat("_Warp"), 0.45f);
    EXPECT_EQ(block(right).GetFloat("_Warp"), 0.25f);
    // The red call came last, so had it written to the shared material, this would read (1, 0.2,
    // 0.1) instead of white.
    EXPECT_EQ(skin->GetColor("_HairColor"), Color(1, 1, 1, 1));
    ZorbUtilsWorld::ChangeClothColor(right, Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1),
                                     Color(1, 0, 1, 1), 0.5f, 0.2f);
    // The second colour argument lands in _RotateHueG and the first float in _RotateHuePower.
    EXPECT_EQ(block(right).GetColor("_RotateHueG"), Color(0, 0, 1, 1));
    EXPECT_EQ(block(right).GetFloat("_RotateHuePower"), 0.5f);

    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 1.2f, -4});
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.1f, 0.1f, 1);
    camera->targetTexture = New<RenderTexture>(160, 100, 24);
    // The frame has to run before ReadPixels, as the target texture has only just been created.
    Step();
    const Picture picture = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/hair-colours.png"), picture.EncodePng());
    // The right-hand character is drawn red, the left one grey-white.
    const auto mean = [&](int x0, int x1) {
        Color sum(0, 0, 0, 0);
        int count = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Color pixel(picture.pixels[y * 160 + x]);
                // Skips the background, whose channels are set to add up to 0.3, so that it
                // doesn't dilute the mean; very dark character pixels are dropped too.
                if (pixel.r + pixel.g + pixel.b < 0.5f) continue;
                sum = sum + pixel;
                ++count;
            }
        }
        return count ? sum / static_cast<float>(count) : sum;
    };
    // The camera sits at x = 0 between characters at -1 and 1, so column 80 of 160 separates them.
    const Color leftColour = mean(0, 80), rightColour = mean(80, 160);
    EXPECT_GT(rightColour.r, rightColour.g + 0.3f);
    EXPECT_NEAR(leftColour.r, leftColour.g, 0.05f);
}

TEST_F(ZorbUtilsWorldTest, BakingCopiesThePoseIntoTheTargetsOwnMesh) {
    const Ref<SceneObject> source = InstantiateModel(model, "source");
    const Ref<SceneObject> target = InstantiateModel(model, "target");
    const Ref<SkinnedMeshRenderer> targetSkin = target->GetComponentInChildren<SkinnedMeshRenderer>();
    // Keeps the old mesh alive and reachable, since baking replaces sharedMesh on the renderer.
    const Ref<Mesh> original = targetSkin->sharedMesh;
    // Only the source's hips are raised, so a higher top on the target's mesh must come from the
    // source's pose.
    source->GetTransform().Find("Character/Hips")->SetLocalPosition({0, 2, 0});
    ZorbUtilsWorld::BakeMesh(source, &targetSkin->GetSceneObject());
    // Stops here if the mesh was not replaced, because the bounds check below would then compare a
    // mesh with itself.
    ASSERT_NE(targetSkin->sharedMesh, original);
    EXPECT_GT(targetSkin->sharedMesh->GetBounds().Max().y, original->GetBounds().Max().y + 0.5f);
    // A target without a skinned renderer must report a failure, whereas rebinding an object
    // without an animator must simply return.
    EXPECT_FALSE(FailureOf([&] { ZorbUtilsWorld::BakeMesh(source, New<SceneObject>("bare")); }).empty());
    ZorbUtilsWorld::AnimatorReBind(New<SceneObject>("no animator"));
    EXPECT_FALSE(FailureOf([] { ZorbUtilsWorld::ChangeHairColor(nullptr, Color(1, 1, 1, 1)); }).empty());
}

TEST_F(ZorbUtilsWorldTest, RoofsOnASegment) {
    // Builds a roof at depth z. The object stays inactive until its type and lists are filled in,
    // so activation never sees a half-configured HouseTop.
    const auto roof = [](float z, HouseTop::ShowType type) {
        const auto object = New<SceneObject>("roof");
        object->SetActive(false);
        object->GetTransform().SetPosition({0, 0, z});
        object->AddComponent<BoxCollider>();
        const Ref<HouseTop> top = object->AddComponent<HouseTop>();
        top->showType = type;
        // The null entry checks that empty slots are left out of the hits: the expected renderer
        // count is 1, not 2.
        top->rendererList = {object->AddComponent<MeshRenderer>(), nullptr};
        top->showList = {object};
        object->SetActive(true);
        return top;
    };
    const Ref<HouseTop> clear = roof(3, HouseTop::ShowType::Transparent);
    roof(6, HouseTop::ShowType::Occlusion);
    Step();
    // The segment runs from z = 0 to 10 and crosses both roofs, at 3 and 6. The Occlusion roof
    // sets the occluded flag but adds nothing to the lists, so only the Transparent roof's
    // renderer and object are returned.
    const ZorbUtilsWorld::HouseTopHits hits = ZorbUtilsWorld::RaycastAllHouseTop({0, 0, 0}, {0, 0, 10}, -1);
    EXPECT_TRUE(hits.hitAnything);
    EXPECT_TRUE(hits.occluded);
    ASSERT_EQ(hits.renderers.size(), 1u);
    EXPECT_EQ(hits.renderers[0], clear->rendererList[0]);
    EXPECT_EQ(hits.objects.size(), 1u);
    // A segment of zero length has no direction and must give no hit.
    EXPECT_FALSE(ZorbUtilsWorld::RaycastAllHouseTop({1, 1, 1}, {1, 1, 1}, -1).hitAnything);
}

TEST_F(ZorbUtilsWorldTest, NavSamplesAndAgents) {
    const auto ground = New<SceneObject>("ground");
    ground->SetLayer(LayerManager::Terrain);
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    // With its centre at y = -0.5 and a height of 1, the box has its top at y = 0 and covers -10
    // to 10 in x and z. That is why (2, 3) finds ground and (40, 0) doesn't. It must exist before
    // NavMesh::Build.
    ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
    NavMesh::Build();
    Step();
    const auto below = ZorbUtilsWorld::SamplePositionXZ(2, 3, NavMesh::AllAreas);
    ASSERT_TRUE(below);
    EXPECT_TRUE(IsNear(below->position, {2, 0, 3}, 0.2f));
    EXPECT_FALSE(ZorbUtilsWorld::SamplePositionXZ(40, 0, NavMesh::AllAreas));
    // The point is 1.5 above the surface, so a reach of 2.9 finds the mesh and 0.5 doesn't. The
    // border is about 10 away, so the distance limits the search for the mesh, not for the edge.
    EXPECT_TRUE(ZorbUtilsWorld::FindClosestEdge({0, 1.5f, 0}, NavMesh::AllAreas, 2.9f));
    EXPECT_FALSE(ZorbUtilsWorld::FindClosestEdge({0, 1.5f, 0}, NavMesh::AllAreas, 0.5f));  // Within 0.
    EXPECT_EQ(ZorbUtilsWorld::GetAgentLayer({0, 0.2f, 0}, 2.9f, NavMesh::AllAreas), 1);

    // A null object yields a null agent here, unlike ChangeHairColor, which fails on null.
    EXPECT_FALSE(ZorbUtilsWorld::AddNavMeshAgent(nullptr, 1));
    const auto walker = New<SceneObject>("walker");
    const Ref<NavMeshAgent> agent = ZorbUtilsWorld::AddNavMeshAgent(walker, 5);
    EXPECT_EQ(agent->speed, 100);
    EXPECT_EQ(agent->radius, 0.4f);
    // Both values differ from what a second call might set, which shows what it keeps and what it
    // resets.
    agent->speed = 3;
    agent->baseOffset = 1;
    // Calling again reuses the existing agent: speed stays at 3 instead of returning to 100, while
    // the area mask becomes 9 and the base offset goes from 1 back to 0.
    EXPECT_EQ(ZorbUtilsWorld::AddNavMeshAgent(walker, 9), agent);
    EXPECT_EQ(agent->speed, 3);  // Kept from before.
    EXPECT_EQ(agent->areaMask, 9);
    EXPECT_EQ(agent->baseOffset, 0);
}

}  // namespace
}  // namespace zorb
