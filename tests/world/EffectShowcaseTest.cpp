/*
 * Builds one scene from several world effects, runs it for 60 frames and judges it by the last
 * rendered picture and the objects left in the scene. The fixture's helpers supply the camera with
 * light and floor, the crate and the blade; the test adds the character with its afterimages and
 * drives everything from a single loop. The camera draws into a texture that is read back after
 * the loop, so the pixel counts depend on the colours, positions and frame count chosen here.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ModelInstance.h"
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/TestCharacter.h"
#include "world/effects/EffectQuarnTrail.h"
#include "world/effects/GhostTrail.h"
#include "world/effects/ShatterTool.h"

namespace zorb {
namespace {

constexpr int width = 480, height = 270;

/// One moment of a skill: a character walks in leaving afterimages and swings a blade with a trail, while a
/// crate beside it breaks and its pieces are in the air.
class EffectShowcase : public EngineTest {
protected:
    EffectShowcase() {
        RegisterGraphicsTypes();
        RegisterAnimationTypes();
    }

    static Ref<Material> Lit(const Color& color) {
        const auto material = New<Material>(*Shader::Find("Lit"));
        material->SetColor("_Color", color);
        return material;
    }

    Ref<Camera> MakeCamera() {
        const Ref<Camera> camera = Spawn<Camera>();
        camera->GetTransform().SetPosition({0, 1.7f, -6.5f});
        camera->GetTransform().SetEulerAngles({8, 0, 0});
        camera->fieldOfView = 45;
        camera->clearMode = CameraClearMode::SolidColor;
        camera->backgroundColor = Color(0.07f, 0.08f, 0.12f, 1);
        // The size must match width and height, because the pixel loop of the test indexes the
        // picture with them.
        camera->targetTexture = New<RenderTexture>(width, height, 24);
        const Ref<Light> sun = Spawn<Light>();
        sun->GetTransform().SetEulerAngles({50, -35, 0});
        sun->color = Color(1, 0.95f, 0.85f, 1);
        RenderSettings::Get().ambientLight = Color(0.25f, 0.27f, 0.33f);
        const Ref<SceneObject> ground = Primitives::Create(PrimitiveType::Plane);
        ground->GetTransform().SetLocalScale({2, 1, 1});
        ground->GetComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color(0.22f, 0.24f, 0.22f, 1)));
        const Ref<BoxCollider> floor = ground->AddComponent<BoxCollider>();
        floor->size = {10, 0.2f, 10};
        // The box is 0.2 thick and centred at -0.1, so its top face lies at height 0, level with
        // the origin of the plane.
        floor->center = {0, -0.1f, 0};
        return camera;
    }

    /// A crate on a stone block, ready to break.
    static Ref<SceneObject> MakeCrate() {
        const Ref<SceneObject> block = Primitives::Create(PrimitiveType::Cube);
        // Half of the 0.6 height puts the block's underside at 0 and its top at 0.6, where the
        // crate, one unit high and centred at 1.1, rests.
        block->GetTransform().SetPosition({2.2f, 0.3f, 0.6f});
        block->GetTransform().SetLocalScale({1.3f, 0.6f, 1.3f});
        block->GetComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color(0.45f, 0.45f, 0.5f, 1)));
        block->AddComponent<BoxCollider>();
        const Ref<SceneObject> crate = Primitives::Create(PrimitiveType::Cube);
        // The test finds the fragments by the name "crate piece", so this name has to stay in step
        // with it.
        crate->SetName("crate");
        crate->GetTransform().SetPosition({2.2f, 1.1f, 0.6f});
        crate->GetTransform().SetEulerAngles({0, 25, 0});
        crate->GetComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color(0.8f, 0.55f, 0.3f, 1)));
        return crate;
    }

    /// A thin blade held in the character's arm, with its trail along the edge.
    Ref<EffectQuarnTrail> MakeBlade(Transform& arm) {
        const auto pivot = New<SceneObject>("blade");
        pivot->GetTransform().SetParent(&arm, false);
        pivot->GetTransform().SetLocalPosition({0.1f, 0, -0.2f});
        // The object stays inactive until the trail has its points, material and colour, so it is
        // not active with half of them set.
        pivot->SetActive(false);
        const Ref<SceneObject> steel = Primitives::Create(PrimitiveType::Cube);
        steel->GetTransform().SetParent(&pivot->GetTransform(), false);
        steel->GetTransform().SetLocalPosition({0, 0.8f, 0});
        steel->GetTransform().SetLocalScale({0.09f, 1.3f, 0.03f});
        steel->GetComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color(0.85f, 0.88f, 0.95f, 1)));
        const Ref<EffectQuarnTrail> trail = pivot->AddComponent<EffectQuarnTrail>();
        // The steel is 1.3 long around 0.8, from 0.15 to 1.45, so these points are its middle and
        // its tip, and the trail covers the outer half.
        for (const float along : {0.8f, 1.45f}) {
            const auto end = New<SceneObject>("end");
            end->GetTransform().SetParent(&pivot->GetTransform(), false);
            end->GetTransform().SetLocalPosition({0, along, 0});
            (along < 1 ? trail->PointStart : trail->PointEnd) = &end->GetTransform();
        }
        const auto material = New<Material>(*Shader::Find("Effects/Trail"));
        material->SetColor("_TintColor", Color(1, 0.75f, 0.4f, 1));
        trail->sharedMaterial = material;
        trail->MyVetexColor = Color(1, 0.55f, 0.2f, 1);
        pivot->SetActive(true);
        return trail;
    }
};

TEST_F(EffectShowcase, TrailGhostsAndShatterInOneFrame) {
    const Ref<Camera> camera = MakeCamera();

    const ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");
    const Ref<SceneObject> character = InstantiateModel(model, "character");
    character->GetTransform().SetPosition({-4.6f, 0, 0});
    character->GetComponentInChildren<SkinnedMeshRenderer>()->SetSharedMaterial(
        Lit(Color(0.75f, 0.35f, 0.3f, 1)));
    const Ref<GhostTrail> ghost = character->AddComponent<GhostTrail>();
    const auto ghostMaterial = New<Material>(*Shader::Find("Effects/Ghost"));
    ghostMaterial->SetColor("_Color", Color(0.2f, 0.5f, 0.85f, 1));
    ghost->SetMaterial(ghostMaterial);
    ghost->SetTimeParams(0.12f, 0.3f, 0.45f);
    ghost->SetIsShow(true);
    character->GetComponent<Animation>()->Play("Walk");
    const Ref<Transform> arm = character->GetTransform().Find("Character/Hips/Spine/ArmL");
    // The arm is dereferenced on the next line, so a missing bone has to end the test here.
    ASSERT_TRUE(arm);
    const Ref<EffectQuarnTrail> trail = MakeBlade(*arm);

    const Ref<SceneObject> crate = MakeCrate();

    for (int frame = 0; frame < 60; ++frame) {
        character->GetTransform().Translate({0.06f, 0, 0});
        // The blade is raised, then swung down and forward over the last third of a second.
        const float t = Clamp01((static_cast<float>(frame) - 40) / 20);
        // A smoothstep eases the swing at both ends: at frame 50, t is 0.5 and the angle 120 -
        // 82.5 = 37.5 degrees; at frame 59, the last, t is 0.95 and the angle is about -44.
        trail->GetTransform().SetLocalEulerAngles({-20, 0, 120 - 165 * t * t * (3 - 2 * t)});
        // Breaking before the step of frame 34 leaves 26 steps for the pieces to spread and start
        // falling.
        if (frame == 34) ShatterManager::Shatter(crate, {}, 1, 2.2f, 5);
        Step();
    }
    const Picture picture = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/effects.png"), picture.EncodePng());

    // The arc glows orange above the character, the afterimages are blue behind it, and the crate's pieces
    // are on their way down. Rows count from the bottom.
    int glowing = 0, ghostly = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color32 pixel = picture.pixels[y * width + x];
            // The character and the crate also have red well above blue, so the colour test is
            // confined to the rows above 180.
            if (y > height * 2 / 3 && pixel.r > 150 && pixel.r > pixel.b + 80) ++glowing;
            // The backdrop has only 0.05 more blue than red, about 13 of 255, which stays under
            // the margin of 60.
            if (x < width / 2 && pixel.b > pixel.r + 60) ++ghostly;
        }
    }
    EXPECT_GT(glowing, 1500);
    EXPECT_GT(ghostly, 1500);
    // An afterimage lasts 0.3 + 0.45 = 0.75 s and a new one comes every 0.12 s, so about six exist
    // at once; four leaves some slack.
    EXPECT_GE(ghost->ghostList.size(), 4u);
    int pieces = 0, falling = 0;
    for (const Ref<SceneObject>& object : SceneObject::AllActive()) {
        if (object->Name() != "crate piece") continue;
        ++pieces;
        falling += object->GetComponent<RigidBody>()->Velocity().y < 0;
    }
    EXPECT_GE(pieces, 2);
    EXPECT_GE(falling, 1);
    // The broken object is not destroyed but moved far out of view.
    EXPECT_TRUE(IsNear(crate->GetTransform().Position(), {1000, 1000, 1000}));
}

}  // namespace
}  // namespace zorb
