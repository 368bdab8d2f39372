/*
 * Follows the afterimages of a skinned character from creation to removal, and checks that the
 * meshes and materials made for them are freed. The fixture builds a character with the trail
 * attached; a test then sets material and timing, switches the trail on and steps the engine. Kept
 * references turn false once their object is destroyed, which is how freeing is seen. The last
 * test renders a walk and compares where the copies and the character stand.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ModelInstance.h"
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/TestCharacter.h"
#include "world/effects/GhostTrail.h"

namespace zorb {
namespace {

class GhostTrailTest : public EngineTest {
protected:
    GhostTrailTest() {
        RegisterGraphicsTypes();
        RegisterAnimationTypes();
    }

    // Members are initialised in the order declared: the character needs the model, and the trail
    // needs the character.
    ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");
    Ref<SceneObject> character = InstantiateModel(model, "character");
    Ref<GhostTrail> ghost = character->AddComponent<GhostTrail>();
    Ref<Material> ghostMaterial = New<Material>(*Shader::Find("Effects/Ghost"));
};

TEST_F(GhostTrailTest, AfterimagesStayForTheirLifeThenFadeAway) {
    ghost->SetMaterial(ghostMaterial);
    ghost->intervalTime = 0;  // One at once.
    ghost->SetIsShow(true);
    // With an interval of 0 a single step makes one afterimage; switching off afterwards stops new
    // ones but leaves this one alive.
    Step();
    ghost->SetIsShow(false);
    ASSERT_EQ(ghost->ghostList.size(), 1u);
    const Ref<Mesh> mesh = ghost->ghostList[0].Mesh;
    const Ref<Material> material = ghost->ghostList[0].Mat;
    // A baked copy of the character's skin.
    EXPECT_EQ(mesh->VertexCount(),
              character->GetComponentInChildren<SkinnedMeshRenderer>()->sharedMesh->VertexCount());
    EXPECT_NE(material, ghostMaterial);
    // The default times must fit this timeline: still opaque after 0.45 s, about half faded at
    // 0.65 s, gone by 0.85 s.
    StepFor(0.45f);
    EXPECT_EQ(ghost->ghostList[0].Alpha, 1);
    StepFor(0.2f);
    EXPECT_NEAR(material->GetFloat("_Opacity"), 0.5f, 0.12f);
    StepFor(0.2f);
    EXPECT_TRUE(ghost->ghostList.empty());
    EXPECT_FALSE(mesh);
    EXPECT_FALSE(material);
}

TEST_F(GhostTrailTest, NothingIsMadeWithoutAMaterialOrASkinnedMesh) {
    // This trail has a skin but no material; the second one below has the reverse.
    ghost->SetIsShow(true);
    ghost->intervalTime = 0;
    Step(3);
    EXPECT_TRUE(ghost->ghostList.empty());

    const Ref<GhostTrail> bare = Spawn<GhostTrail>();
    bare->SetMaterial(ghostMaterial);
    bare->SetIsShow(true);
    bare->intervalTime = 0;
    Step(3);
    EXPECT_TRUE(bare->ghostList.empty());
}

TEST_F(GhostTrailTest, DestroyingTheTrailFreesEveryAfterimage) {
    ghost->SetMaterial(ghostMaterial);
    // A life of 5 s outlasts the 0.5 s run, so no afterimage expires on its own, and one every
    // 0.05 s gives about ten.
    ghost->SetTimeParams(0.05f, 5, 1);
    ghost->SetIsShow(true);
    StepFor(0.5f);
    std::vector<Ref<Mesh>> meshes;
    // The references are copied out because the list goes away with the component.
    for (const auto& item : ghost->ghostList) meshes.push_back(item.Mesh);
    ASSERT_GE(meshes.size(), 5u);
    SceneObject::Destroy(ghost);
    Step();
    for (const Ref<Mesh>& mesh : meshes) EXPECT_FALSE(mesh);
}

// A new afterimage every frame that never fades, as a script may ask, still keeps a bounded number: the
// oldest goes.
TEST_F(GhostTrailTest, AfterimagesThatNeverFadeAreHeldToTheirLimit) {
    ghost->SetMaterial(ghostMaterial);
    ghost->SetTimeParams(0, 1e30f, 1);
    ghost->SetIsShow(true);
    // One afterimage a frame fills the list just to its limit, so the ten further steps have to
    // push out the front one, the oldest.
    Step(GhostTrail::mostGhosts);
    const Ref<Mesh> oldest = ghost->ghostList.front().Mesh;
    Step(10);
    EXPECT_EQ(ghost->ghostList.size(), GhostTrail::mostGhosts);
    EXPECT_FALSE(oldest);
}

TEST_F(GhostTrailTest, AWalkingCharacterLeavesAfterimages) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 1.2f, -5});
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color(0.05f, 0.05f, 0.1f, 1);
    camera->targetTexture = New<RenderTexture>(200, 120, 24);
    character->GetComponentInChildren<SkinnedMeshRenderer>()->SetSharedMaterial(
        New<Material>(*Shader::Find("Unlit/Color")));
    ghostMaterial->SetColor("_Color", Color(0.3f, 0.8f, 1, 1));
    ghost->SetMaterial(ghostMaterial);
    ghost->SetTimeParams(0.15f, 1, 0.5f);
    ghost->SetIsShow(true);
    character->GetComponent<Animation>()->Play("Walk");
    for (int frame = 0; frame < 30; ++frame) {
        character->GetTransform().Translate({0.08f, 0, 0});
        Step();
    }
    const Picture picture = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/ghost-trail.png"), picture.EncodePng());
    // Tinted copies stand to the left of the character, which has walked to the right.
    float tintedSum = 0, whiteSum = 0;
    int tinted = 0, white = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Color32 pixel = picture.pixels[y * 200 + x];
            // The white character passes this test; the backdrop has only 0.05 more blue than red,
            // about 13 of 255, and counts as neither.
            if (pixel.r > 240 && pixel.b > 240) {
                whiteSum += static_cast<float>(x);
                ++white;
            } else if (pixel.b > pixel.r + 40) {
                tintedSum += static_cast<float>(x);
                ++tinted;
            }
        }
    }
    // The counts are divisors below, so both must be above zero before the mean columns are taken.
    ASSERT_GT(tinted, 100);
    ASSERT_GT(white, 20);
    EXPECT_LT(tintedSum / tinted + 10, whiteSum / white);
}

}  // namespace
}  // namespace zorb
