/*
 * Checks the path from the text of a glTF character to a moving scene: the text is parsed into
 * model data, and scene objects and animation clips are built from that. The fixture repeats this
 * chain for each test, so poses left by one test do not reach the next. Tests then sample clips
 * directly, play them through an Animation component frame by frame, or layer them in a playable
 * graph, and compare bone angles in degrees. The last two tests damage the text and expect reading
 * to fail with a telling message.
 */
#include <gmock/gmock.h>
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationPlayables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/ModelBuilder.h"
#include "engine/animation/PlayableGraph.h"
#include "engine/base/Base64.h"
#include "engine/base/Json.h"
#include "engine/scene/Instantiate.h"

#include "support/EngineTest.h"
#include "support/TestCharacter.h"

namespace zorb {
namespace {

class ModelTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, and each one here feeds those below
    // it: the text is parsed into the model, and the model gives the objects and the clips.
    // Reordering them would read members not yet built.
    std::string text = TestCharacterGltf();
    ModelData model = ReadModel(AsBytes(text), "character.gltf");
    ModelObjects character = MakeModelObjects(model, "character");
    std::vector<Ref<AnimationClip>> clips = MakeModelClips(model);

    // Paths start below the root object, so they begin with "Character" and not with the root's
    // own name. The result of the lookup is dereferenced unchecked, so a path must name an
    // existing bone.
    Transform& Bone(std::string_view path) { return *character.root->GetTransform().Find(path); }

    // An unknown name gives null, and the tests use the result at once, so a renamed clip has to
    // be renamed in them too.
    Ref<AnimationClip> Clip(std::string_view name) {
        const auto found =
            std::ranges::find_if(clips, [&](const auto& clip) { return clip->Name() == name; });
        return found == clips.end() ? nullptr : *found;
    }

    /// Degrees between a bone's local rotation and the Euler angles.
    float TurnFrom(std::string_view path, const Vector3& degrees) {
        return Angle(Bone(path).LocalRotation(), FromEuler(degrees));
    }
};

TEST_F(ModelTest, ReadsTheTreeTheMeshAndTheSkinInOurSpace) {
    ASSERT_EQ(model.nodes.size(), 8u);
    EXPECT_EQ(model.roots, std::vector<int>{0});
    // The file is right-handed: x comes mirrored.
    EXPECT_TRUE(IsNear(Bone("Character/Hips/LegL").LocalPosition(), {-0.15f, 0, 0}));
    EXPECT_TRUE(IsNear(Bone("Character/Hips/Spine/ArmL").Position(), {-0.3f, 1.75f, 0}));

    ASSERT_EQ(model.meshes.size(), 1u);
    const ModelPrimitive& body = model.meshes[0].primitives.at(0);
    // The body is six boxes with four vertices to a face: 6 * 6 * 4 = 144 vertices, and with two
    // triangles to a face 6 * 6 * 6 = 216 indices. Box n thus starts at vertex 24 * n, which is
    // why vertex 48 below belongs to the third.
    EXPECT_EQ(body.positions.size(), 144u);
    EXPECT_EQ(body.indices.size(), 216u);
    // The 2 is a place in the skin's joint list, not the number of a node.
    EXPECT_EQ(body.joints[48][0], 2) << "the third box is bound to the head";
    EXPECT_TRUE(IsNear(body.normals[4], {1, 0, 0})) << "the -x face of the file faces +x here";
    // Front faces wind clockwise here, which makes each triangle's cross product point along its normal.
    for (size_t i = 0; i < body.indices.size(); i += 3) {
        const Vector3 a = body.positions[body.indices[i]], b = body.positions[body.indices[i + 1]],
                      c = body.positions[body.indices[i + 2]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), body.normals[body.indices[i]]), 0)
            << "triangle " << i / 3;
    }
    ASSERT_EQ(body.targets.size(), 1u);
    EXPECT_EQ(body.targets[0].name, "Smile");
    // Vertex 64 is 48 + 16, the first of the third box's fifth face, and 60 is the first of its
    // fourth. The shape moves the one by 0.1 and leaves the other alone.
    EXPECT_TRUE(IsNear(body.targets[0].positions[64], {0, 0, 0.1f})) << "the front of the head";
    EXPECT_TRUE(IsNear(body.targets[0].positions[60], {0, 0, 0}));

    ASSERT_EQ(model.skins.size(), 1u);
    const ModelSkin& skin = model.skins[0];
    EXPECT_EQ(skin.joints.size(), 6u);
    // Each bind matrix takes the bone's world position to the origin.
    for (size_t i = 0; i < skin.joints.size(); ++i) {
        // Joints are node numbers, and the built objects are looked up by the same numbers, so
        // both lists must keep one order. This has to run before any clip is sampled, since the
        // matrices match the pose the file was saved in.
        const Vector3 at = character.nodes[skin.joints[i]]->GetTransform().Position();
        EXPECT_TRUE(IsNear(MultiplyPoint(skin.inverseBindMatrices[i], at), {0, 0, 0})) << i;
    }
}

TEST_F(ModelTest, ClipsKeepTheFilesKeysAndInterpolation) {
    ASSERT_EQ(clips.size(), 4u);
    EXPECT_FLOAT_EQ(Clip("Idle")->Length(), 2);
    EXPECT_FLOAT_EQ(Clip("Wave")->Length(), 0.5f);

    Clip("Idle")->SampleAnimation(*character.root, 0.5f);
    // Mirroring x flips the sense of turns about y and z and keeps turns about x, hence the -5
    // here and the unchanged signs of the legs below.
    EXPECT_LT(TurnFrom("Character/Hips/Spine", {0, 0, -5}), 0.1f) << "a turn about z comes mirrored";

    // Between keys far apart a rotation follows the arc, at an even pace.
    Clip("Walk")->SampleAnimation(*character.root, 0.25f);
    EXPECT_LT(TurnFrom("Character/Hips/LegL", {15, 0, 0}), 0.02f) << "a turn about x keeps its sense";
    EXPECT_LT(TurnFrom("Character/Hips/LegR", {-15, 0, 0}), 0.02f);
    EXPECT_NEAR(Bone("Character/Hips").LocalPosition().y, 1.05f, 1e-3f) << "halfway up a flat spline";

    // The two times lie on either side of a key. At 0.24 s the arm still holds 0 degrees and at
    // 0.3 s it is at -45 in full, where a blend between keys would give angles in between.
    Clip("Wave")->SampleAnimation(*character.root, 0.24f);
    EXPECT_LT(TurnFrom("Character/Hips/Spine/ArmL", {0, 0, 0}), 0.1f) << "a step holds until the next key";
    Clip("Wave")->SampleAnimation(*character.root, 0.3f);
    EXPECT_LT(TurnFrom("Character/Hips/Spine/ArmL", {0, 0, -45}), 0.1f);

    const auto& smile = Clip("Smile")->Curves().at(0);
    EXPECT_EQ(smile.binding, (CurveBinding{"Character/Body", "SkinnedMeshRenderer", "blendShape.Smile"}));
    EXPECT_FLOAT_EQ(smile.curve.Evaluate(0.5f), 50) << "shape weights run to 100";
}

TEST_F(ModelTest, RotationKeysOnOppositeSidesTurnTheShortWay) {
    ModelData turning;
    turning.nodes.push_back({"Top"});
    // A quaternion and its negation are the same rotation, but blending from (0, 0, 0, 1) to the
    // negated end as written goes the long way round, 320 degrees backwards. Halfway that gives
    // -160 degrees instead of 20.
    turning.roots = {0};
    // 0 and 40 degrees about y, the second written with every sign flipped, as files may.
    const Quaternion end = FromEuler(0, 40, 0);
    turning.animations.push_back({"Turn",
                                  {{0,
                                    ModelChannel::Property::Rotation,
                                    ModelChannel::Interpolation::Linear,
                                    {0, 1},
                                    {0, 0, 0, 1, -end.x, -end.y, -end.z, -end.w},
                                    4}}});
    // The data is built by hand and does not pass through ReadModel, so no mirroring applies and
    // the turn about y keeps its sign.
    const ModelObjects objects = MakeModelObjects(turning, "turning");
    MakeModelClips(turning).at(0)->SampleAnimation(*objects.root, 0.5f);
    EXPECT_LT(Angle(objects.nodes[0]->GetTransform().LocalRotation(), FromEuler(0, 20, 0)), 0.01f);
}

TEST_F(ModelTest, TheCharacterPlaysCrossFadesAndQueuesThroughFrames) {
    const auto animation = character.root->AddComponent<Animation>();
    for (const auto& clip : clips) animation->AddClip(clip, clip->Name());
    animation->GetState("Walk")->SetWrapMode(WrapMode::Loop);

    animation->Play("Idle");
    Step(15);  // 0.5 s
    EXPECT_LT(TurnFrom("Character/Hips/Spine", {0, 0, -5}), 0.1f);

    animation->CrossFade("Walk", 0.2f);
    Step(3);  // Halfway through the fade, 0.1 s into the walk.
    // The left leg swings from 30 degrees through 15 at 0.25 s, so it is at 24 after 0.1 s. At
    // half weight against a rest of 0 that leaves 12.
    EXPECT_LT(TurnFrom("Character/Hips/LegL", {12, 0, 0}), 0.5f) << "only the walk moves the legs";
    EXPECT_LT(TurnFrom("Character/Hips/Spine", {0, 0, -2.8f}), 0.3f)
        << "the spine is half idle, half resting";
    Step(3);
    EXPECT_FALSE(animation->IsPlaying("Idle"));

    animation->Stop();
    // Wave lasts 0.5 s, which is exactly 15 frames. The arm is therefore checked at the clip's
    // last pose in the very frame in which the queued Idle takes over.
    animation->Play("Wave");
    animation->PlayQueued("Idle");
    Step(15);
    EXPECT_LT(TurnFrom("Character/Hips/Spine/ArmL", {0, 0, -90}), 0.1f);
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    Step(15);
    EXPECT_LT(TurnFrom("Character/Hips/Spine", {0, 0, -5}), 0.2f) << "the queued idle has run half a second";
}

TEST_F(ModelTest, ACopyOfTheCharacterKeepsItsClips) {
    const auto animation = character.root->AddComponent<Animation>();
    for (const auto& clip : clips) animation->AddClip(clip, clip->Name());
    const Ref<SceneObject> copy = Instantiate(*character.root);
    const auto copied = copy->GetComponent<Animation>();
    ASSERT_TRUE(copied);
    for (const auto& clip : clips) EXPECT_TRUE(copied->GetState(clip->Name())) << clip->Name();
    EXPECT_TRUE(copied->Play("Walk"));
}

TEST_F(ModelTest, AMaskedLayerMovesOnlyTheUpperBody) {
    const auto animator = character.root->AddComponent<Animator>();
    const auto graph = PlayableGraph::Create("Layers");
    const auto layers = graph->Create<AnimationLayerMixerPlayable>(2);
    layers->ConnectInput(0, graph->Create<AnimationClipPlayable>(Clip("Walk")), 1);
    layers->ConnectInput(1, graph->Create<AnimationClipPlayable>(Clip("Wave")), 1);
    auto upper = New<AvatarMask>();
    // The two entries work together: Hips shuts out what hangs below it, and Spine, being the
    // nearer listed ancestor of the arm, lets the arm back in. The legs have no entry of their own
    // and go as Hips does.
    upper->AddTransformPath("Character/Hips", false);
    upper->AddTransformPath("Character/Hips/Spine", true);
    layers->SetLayerMaskFromAvatarMask(1, upper);
    graph->CreateAnimationOutput("Animation", animator)->SetSourcePlayable(layers);
    graph->Play();

    Step(9);  // 0.3 s
    // Walk has the leg at 30 - 60 * 0.3 = 12 degrees, and Wave has stepped the arm to -45 by then,
    // so each limb shows which layer posed it.
    EXPECT_LT(TurnFrom("Character/Hips/LegL", {12, 0, 0}), 0.5f);
    EXPECT_LT(TurnFrom("Character/Hips/Spine/ArmL", {0, 0, -45}), 0.1f);
    graph->Destroy();
}

TEST_F(ModelTest, BrokenFilesAreClearErrors) {
    // Replaces the first match only. A pattern that is no longer in the text fails the test by
    // name, so a change to the character cannot quietly turn a broken case into an intact one.
    const auto spoil = [&](std::string_view from, std::string_view to) {
        std::string broken = text;
        const size_t at = broken.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) broken.replace(at, from.size(), to);
        return broken;
    };
    const auto read = [](const std::string& file) {
        // The text is captured by value, because the returned function runs after the parameter's
        // lifetime may have ended.
        return [file] { ReadModel(AsBytes(file), "broken.gltf"); };
    };
    struct Case {
        std::string file;
        std::string message;
    };
    // Each entry breaks one thing and leaves the rest readable. The replaced uri parks the old
    // data under another key so that the JSON stays well formed. The huge count is 2^62: times any
    // element size divisible by 4 it wraps to 0 in 64 bits, so a size check by plain
    // multiplication would let it through.
    const Case cases[] = {
        {"{\"asset\": ", "broken.gltf cannot be read"},
        {"glTF\x02\0\0\0garbage", "broken.gltf is cut short"},
        {spoil("\"indices\":4", "\"indices\":99"), "accessor"},
        {spoil("\"joints\":[2,3,6,4,5,7]", "\"joints\":[2,3,6,4,5,70]"), "joint node 70 does not exist"},
        {spoil("\"children\":[1,2]", "\"children\":[1,2,0]"), ""},
        {spoil("\"translation\":[0.0,1.0,0.0]", "\"translation\":[0.0,1.0]"), "translation of 2 numbers"},
        {spoil("\"uri\":\"data:", "\"uri\":\"../secret.bin\",\"x\":\""), "secret.bin"},
        {spoil("base64,", "base64,AAAA"), ""},
        {spoil("\"count\":144,", "\"count\":4611686018427387904,"), ""},
        {spoil("\"asset\":{",
               "\"asset\":{\"extras\":" + std::string(100000, '[') + std::string(100000, ']') + ","),
         "deeper than 256"},
    };
    for (const Case& c : cases) {
        const std::string failure = FailureOf(read(c.file));
        EXPECT_THAT(failure, testing::HasSubstr(c.message)) << c.file.substr(0, 60);
        EXPECT_FALSE(failure.empty()) << c.file.substr(0, 60);
    }
}

TEST_F(ModelTest, AnIndexPastTheVerticesIsRefused) {
    // Accessor 4 holds the triangles, in view 4 of the one buffer; its first index becomes 144 of 144
    // vertices.
    const size_t offset = Json::Parse(text)["bufferViews"].AsList().at(4)["byteOffset"].AsInteger();
    const std::string prefix = "base64,";
    const size_t start = text.find(prefix) + prefix.size(), end = text.find('"', start);
    Bytes buffer = Base64::Decode(text.substr(start, end - start));
    // Valid indices run from 0 to 143, so 144 is the first one past the end. One byte is enough to
    // write it: glTF stores numbers low byte first, and any higher bytes of a valid index here are
    // zero already.
    buffer.at(offset) = 144;
    // Only a byte's value changed, so the buffer keeps its length and the reader gets as far as
    // checking the indices.
    const std::string broken = text.substr(0, start) + Base64::Encode(buffer) + text.substr(end);
    EXPECT_TRUE(
        FailsWith([&] { ReadModel(AsBytes(broken), "broken.gltf"); }, "an index 144 past its 144 vertices"));
}

}  // namespace
}  // namespace zorb
