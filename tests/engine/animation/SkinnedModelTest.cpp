/*
 * Takes a generated glTF character from text to parsed model to live objects, then checks it by
 * baked vertices, clip playback, resource loading and a rendered picture. The fixture's members
 * are built in declaration order, each from those above it, so moving one changes what the next
 * can use. Tests advance time with Step and then read the pose back through the skinned renderer
 * or the camera's texture.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ModelInstance.h"
#include "engine/assets/Resources.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/TestCharacter.h"

namespace zorb {
namespace {

class SkinnedModelTest : public EngineTest {
protected:
    // The members below are initialised before this body runs, so the character already exists
    // when the types are registered; only the test bodies come later.
    SkinnedModelTest() {
        RegisterGraphicsTypes();
        RegisterAnimationTypes();
    }

    std::string text = TestCharacterGltf();
    // Written before anything looks into the resources, which are listed once.
    std::string file = game.Write("Resources/character.gltf", text);
    ModelData model = ReadModel(AsBytes(text), "character.gltf");
    Ref<SceneObject> character = InstantiateModel(model, "character");
    // The renderer is looked up among the children, the Animation on the root itself. The first
    // test asserts that both were found; the others use them unchecked.
    Ref<SkinnedMeshRenderer> body = character->GetComponentInChildren<SkinnedMeshRenderer>();
    Ref<Animation> animation = character->GetComponent<Animation>();

    /// The baked position of a vertex, in the renderer's space.
    Vector3 Vertex(int index) {
        // Baked anew on each call, so the answer follows the pose of the moment. An index past the
        // last vertex throws from at().
        auto baked = New<Mesh>();
        body->BakeMesh(*baked);
        return baked->Vertices().at(index);
    }
};

TEST_F(SkinnedModelTest, AModelBecomesObjectsWithASkinnedMeshAndItsClips) {
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetSceneObject().Name(), "Body");
    // Later tests rely on this bone order: 2 is the head and 3 the left leg.
    EXPECT_EQ(body->bones.size(), 6u);
    EXPECT_EQ(body->bones[2]->Name(), "Head");
    EXPECT_EQ(body->rootBone->Name(), "Hips");
    EXPECT_EQ(body->sharedMesh->VertexCount(), 144);
    EXPECT_EQ(body->sharedMesh->BlendShapeIndex("Smile"), 0);
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->GetClipCount(), 4);
    EXPECT_FALSE(animation->IsPlaying());
    // At rest, the skin leaves every vertex where the file put it.
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(IsNear(Vertex(i), model.meshes[0].primitives[0].positions[i])) << i;
}

TEST_F(SkinnedModelTest, BonesAndBlendShapesMoveTheVertices) {
    const auto& rest = model.meshes[0].primitives[0].positions;
    // Where a vertex bound whole to one bone goes: along with the bone, from where it was at bind time.
    const auto skinned = [&](int bone, const Vector3& vertex) {
        // The bind pose takes the vertex from mesh space into the bone's space, and the bone's
        // present matrix takes it on to the world. Vertex() answers in the renderer's space, so
        // the two compare only while that space coincides with the world.
        return MultiplyPoint(body->bones[bone]->LocalToWorld() * body->sharedMesh->BindPoses()[bone], vertex);
    };
    // On a layer of its own, Smile can start without ending Walk; the checks below need both clips
    // at work.
    animation->GetState("Smile")->SetLayer(1);
    animation->Play("Walk");
    animation->Play("Smile");
    Step(6);  // 0.2 s: the legs swing, the hips rise, the smile is at a fifth of its weight.
    // Six steps making 0.2 s means 1/30 s a step, and a fifth of the way to a full weight of 100
    // is 20.
    EXPECT_NEAR(body->GetBlendShapeWeight(0), 20, 0.5f);
    // Vertex 72 is a corner of the left leg's box; 64 is on the front of the head.
    EXPECT_TRUE(IsNear(Vertex(72), skinned(3, rest[72]), 1e-3f)) << "the leg's box follows LegL";
    // The smile's offset is added before skinning, so it turns with the head. At weight 20, 0.02
    // is a fifth of a full push of 0.1.
    EXPECT_TRUE(IsNear(Vertex(64), skinned(2, rest[64] + Vector3(0, 0, 0.02f)), 1e-3f))
        << "the head's front follows the head, pushed forward by the smile";
    // Without this, a character that never moved would pass the leg check above, since both of its
    // sides would stay at rest.
    EXPECT_GT(std::abs(Vertex(72).z - rest[72].z), 0.05f) << "the leg swings";
}

TEST_F(SkinnedModelTest, ModelsAndClipsLoadAsResources) {
    const auto template_ = Resources::Load<SceneObject>("character");
    ASSERT_TRUE(template_) << log.Text();
    EXPECT_TRUE(template_->GetComponentInChildren<SkinnedMeshRenderer>(true));
    // The part after # picks one clip by name out of the model file.
    const auto walk = Resources::Load<AnimationClip>("character.gltf#Walk");
    ASSERT_TRUE(walk);
    EXPECT_FLOAT_EQ(walk->Length(), 1);
}

TEST_F(SkinnedModelTest, ARigidMeshGetsAMeshRendererWithTheFilesMaterial) {
    // Built by hand with no skin and no joints on its triangle, which is what leads to a plain
    // MeshRenderer instead of a skinned one.
    ModelData prop;
    prop.nodes.push_back({"Crate", -1, {}, {0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, 0});
    prop.roots = {0};
    prop.materials.push_back({"Wood", Color(0.5f, 0.25f, 0, 1)});
    ModelPrimitive triangle;
    triangle.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    triangle.indices = {0, 1, 2};
    triangle.material = 0;
    prop.meshes.push_back({"Crate", {triangle}, {}});
    const auto made = InstantiateModel(prop, "prop");
    const auto crate = made->GetTransform().Find("Crate");
    ASSERT_TRUE(crate);
    const auto renderer = crate->GetSceneObject().GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_FALSE(crate->GetSceneObject().GetComponent<SkinnedMeshRenderer>());
    EXPECT_EQ(crate->GetSceneObject().GetComponent<MeshFilter>()->sharedMesh->VertexCount(), 3);
    EXPECT_TRUE(IsNear(renderer->SharedMaterial()->MainColor(), Color(0.5f, 0.25f, 0, 1)));
    EXPECT_EQ(renderer->SharedMaterial()->Name(), "Wood");
}

TEST_F(SkinnedModelTest, AMeshThatNamesAMissingBoneIsAnError) {
    ModelData broken = model;
    // Changes the first joint of vertex 3 in a copy. The skin has six bones, so 5 is the highest
    // valid index and 9 must be refused while the objects are being made.
    broken.meshes[0].primitives[0].joints[3][0] = 9;
    EXPECT_TRUE(
        FailsWith([&] { InstantiateModel(broken, "broken"); }, "bone 9, which skin Rig does not have"));
}

TEST_F(SkinnedModelTest, TheLitCharacterWalks) {
    const auto camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({-4, 1.2f, -2});
    camera->GetTransform().LookAt({0, 1.2f, 0});
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color(0.2f, 0.3f, 0.4f, 1);
    camera->fieldOfView = 40;
    camera->targetTexture = New<RenderTexture>(160, 160, 24);
    const auto light = Spawn<Light>();
    light->GetTransform().SetEulerAngles({40, 60, 0});
    animation->Play("Walk");
    Step(8);
    const Picture picture = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/skinned-walk.png"), picture.EncodePng());
    int covered = 0;
    // Each comparison adds 0 or 1, counting the pixels that differ from the background. The
    // picture has 160 x 160 = 25600 pixels, so the threshold is about 4 percent of it.
    for (const Color32& pixel : picture.pixels) covered += pixel != Color32(camera->backgroundColor);
    EXPECT_GT(covered, 1000) << "the body covers part of the picture";
}

}  // namespace
}  // namespace zorb
