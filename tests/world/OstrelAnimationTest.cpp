/*
 * Plays a small test character's clips through OstrelAnimation and judges the outcome by state
 * weights, state times and the bones themselves. The fixture swaps the model's own animation
 * component for the one under test and looks clips up by name. Clips become named states on a
 * layer; playing, fading and queueing then change which states are enabled and how much each one
 * weighs. Several tests use clip lengths and step times chosen to fall just before and just after
 * a change. Others hold the component to its rules on layers, legacy clips and missing states.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ModelInstance.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"
#include "support/TestCharacter.h"
#include "world/character/OstrelAnimation.h"

namespace zorb {
namespace {

// A fresh character is built for each test, so changes to a clip's wrap mode or legacy flag do not
// leak into the next one.
class OstrelAnimationTest : public EngineTest {
protected:
    // The members declared below are initialised before this body runs, so the character already
    // exists here. Its built-in Animation is removed so that it cannot move the same bones.
    OstrelAnimationTest() {
        RegisterGraphicsTypes();
        RegisterAnimationTypes();
        SceneObject::DestroyImmediate(character->GetComponent<Animation>());
        for (const Ref<AnimationClip>& clip : MakeModelClips(model)) clips[clip->Name()] = clip;
    }

    // Must stay declared above character, which is made from it: members are initialised in the
    // order of declaration.
    ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");
    Ref<SceneObject> character = InstantiateModel(model, "character");
    std::map<std::string, Ref<AnimationClip>> clips;

    Ref<Transform> Bone(const std::string& path) {
        return character->GetTransform().Find("Character/" + path);
    }

    /// A component on the character, its fields set before it starts.
    Ref<OstrelAnimation> Animated(const std::function<void(OstrelAnimation&)>& setup = {}) {
        // Adding the component to an inactive object delays its start until the last line, so
        // values such as the layer count and masks set by setup are there when it builds its
        // layers.
        character->SetActive(false);
        const Ref<OstrelAnimation> animation = character->AddComponent<OstrelAnimation>();
        animation->m_Clip = clips["Idle"];
        animation->m_CullingMode = AnimatorCullingMode::AlwaysAnimate;  // No camera looks at it.
        if (setup) setup(*animation);
        character->SetActive(true);
        return animation;
    }
};

TEST_F(OstrelAnimationTest, TheDefaultClipPlaysAndBonesMove) {
    const Ref<OstrelAnimation> animation = Animated();
    EXPECT_TRUE(animation->IsPlaying(0, "Default"));
    const Quaternion before = Bone("Hips/Spine")->LocalRotation();
    StepFor(0.5f);
    EXPECT_GT(Angle(before, Bone("Hips/Spine")->LocalRotation()), 2);
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(OstrelAnimationTest, PlayStartsAtAShareOfTheLengthAndStopsTheOthers) {
    const Ref<OstrelAnimation> animation = Animated();
    animation->AddClip(clips["Walk"], "Walk");
    // The last argument is a share of the clip's length, while time() is in seconds. Half of the
    // one-second Walk is 0.5.
    EXPECT_TRUE(animation->Play("Walk", 0, 0.5f));
    EXPECT_FALSE(animation->IsPlaying(0, "Default"));
    const Ref<OstrelAnimation::State> walk = animation->GetState("Walk");
    ASSERT_TRUE(walk);
    EXPECT_NEAR(walk->time(), 0.5f, 1e-4f);
    EXPECT_EQ(walk->weight(), 1);
    Step();
    // Halfway through the walk the left leg passes upright.
    EXPECT_NEAR(DeltaAngle(0, Bone("Hips/LegL")->LocalEulerAngles().x), 0, 3);
    // An unknown name is refused with false and adds no state, so the count stays at Default and
    // Walk.
    EXPECT_FALSE(animation->Play("Run"));
    EXPECT_EQ(animation->GetClipCount(0), 2);
}

TEST_F(OstrelAnimationTest, CrossFadeMovesTheWeightsAndStopsTheFadedState) {
    const Ref<OstrelAnimation> animation = Animated();
    animation->AddClip(clips["Walk"], "Walk");
    Step();
    animation->CrossFade("Walk", 0.3f);
    // Half of a 0.3 s fade, so about half the weight has moved. The wide tolerance allows for the
    // fade advancing in whole frames.
    StepFor(0.15f);
    const float walkWeight = animation->GetState("Walk")->weight();
    EXPECT_NEAR(walkWeight, 0.5f, 0.12f);
    // The two weights must add up to 1 in mid-fade; otherwise the pose would be blended with too
    // much or too little in total.
    EXPECT_NEAR(animation->GetState("Default")->weight(), 1 - walkWeight, 1e-4f);
    StepFor(0.3f);
    // 0.45 s have passed, beyond the fade's end. The weight must be exactly 1 and the faded state
    // switched off, not left running at zero.
    EXPECT_EQ(animation->GetState("Walk")->weight(), 1);
    EXPECT_FALSE(animation->GetState("Default")->enabled());
}

TEST_F(OstrelAnimationTest, QueuedStatesWaitForTheOnceClipToEnd) {
    const Ref<OstrelAnimation> animation = Animated();
    // A looping clip never finishes, so the queued state would wait for ever; Once gives Wave an
    // end.
    clips["Wave"]->wrapMode = WrapMode::Once;
    animation->AddClip(clips["Wave"], "Wave");
    animation->AddClip(clips["Walk"], "Walk");
    animation->Play("Wave");
    animation->PlayQueued("Walk", QueueMode::CompleteOthers);
    Step();
    EXPECT_FALSE(animation->IsPlaying(0, "Walk"));
    StepFor(0.6f);
    // The clone plays while the state itself stays stopped.
    EXPECT_TRUE(animation->IsPlaying(0, "Walk"));
    EXPECT_FALSE(animation->GetState("Walk")->enabled());
    EXPECT_FALSE(animation->GetState("Wave")->enabled());
    // The queued clone has a name of its own, made from the state's name, and can be looked up by
    // it.
    EXPECT_TRUE(animation->GetState("WalkQueued Clone"));
}

TEST_F(OstrelAnimationTest, RemovingAClipDropsItsQueuedRequests) {
    const Ref<OstrelAnimation> animation = Animated();
    animation->AddClip(clips["Walk"], "Walk");
    animation->PlayQueued("Walk", QueueMode::CompleteOthers);  // Idle loops: it would wait for ever.
    // Both the state and its waiting clone must go. A request left in the queue would otherwise
    // ask later for a clip that is no longer there.
    animation->RemoveClip(clips["Walk"]);
    EXPECT_FALSE(animation->IsStateExist("Walk"));
    EXPECT_FALSE(animation->IsStateExist("WalkQueued Clone"));
    StepFor(0.5f);
    std::vector<Ref<AnimationClip>> listed;
    animation->GetAnimationClips(listed);
    EXPECT_EQ(std::ranges::count(listed, clips["Walk"]), 0);
    // The emptied slot is taken by the next state.
    animation->AddClip(clips["Wave"], "Wave");
    // Default and Wave make two. If the emptied slot were not reused, the list would have grown to
    // three.
    EXPECT_EQ(animation->GetStates(0).size(), 2u);
}

TEST_F(OstrelAnimationTest, LayersOverrideOnMaskedBonesAndFollowTheirWeight) {
    // Limits layer 1 to the left arm, so the legs can show whether layer 0 still comes through.
    const auto upper = New<AvatarMask>();
    upper->AddTransformPath("Hips/Spine/ArmL");
    const Ref<OstrelAnimation> animation = Animated([&](OstrelAnimation& a) {
        a.m_Layers = 2;
        a.m_AvatarMask = {nullptr, upper, upper};  // One too many: cut to the layer count.
    });
    EXPECT_EQ(animation->m_AvatarMask.size(), 2u);
    animation->AddClip(clips["Walk"], "Walk");
    animation->AddClip(clips["Wave"], "Wave", 1);
    animation->Play("Walk");
    // Layer 1, from a share of 1: Wave starts at its end, where the arm is raised.
    animation->Play("Wave", 1, 1);
    StepFor(0.25f);
    EXPECT_NEAR(std::abs(DeltaAngle(0, Bone("Hips/Spine/ArmL")->LocalEulerAngles().z)), 90, 2);
    EXPECT_GT(std::abs(Bone("Hips/LegL")->LocalEulerAngles().x), 1);  // Layer 0 still walks.
    animation->SetLayerWeight(1, 0);
    // The output's source has one input for each layer, so input 1 is layer 1. The weight arrives
    // there at once, without a step.
    EXPECT_EQ(animation->Graph()->GetOutput(0)->GetSourcePlayable()->GetInputWeight(1), 0);
    // A silenced layer does not move a bone that it had not moved yet.
    Bone("Hips/Spine/ArmL")->SetLocalRotation(Quaternion(1, 0, 0, 0));
    animation->Play("Walk");
    StepFor(0.1f);
    EXPECT_NEAR(DeltaAngle(0, Bone("Hips/Spine/ArmL")->LocalEulerAngles().z), 0, 2);
    // Two layers are numbered 0 and 1, so 2 is out of range and throws. An unknown state name only
    // returns false.
    EXPECT_THROW(animation->Play("Wave", 2), Error);
}

TEST_F(OstrelAnimationTest, SpeedAndErrors) {
    const Ref<OstrelAnimation> animation = Animated();
    // Half a second at double speed moves the state's time on by one second.
    animation->set_speed(2);
    StepFor(0.5f);
    EXPECT_NEAR(animation->GetState("Default")->time(), 1, 0.05f);

    const auto legacy = clips["Smile"];
    legacy->legacy = true;
    EXPECT_TRUE(FailsWith([&] { animation->AddClip(legacy, "Smile"); }, "Legacy clip"));
    EXPECT_TRUE(FailsWith([&] { animation->RemoveClip(nullptr); }, "clip"));
    // Blending an unknown state logs an error and carries on, unlike the bad arguments above,
    // which throw.
    animation->Blend(0, "Nothing", 1, 0.2f);
    EXPECT_EQ(log.TakeErrors("Cannot blend state with name Nothing"), 1);
    const Ref<OstrelAnimation::State> idle = animation->GetState("Default");
    EXPECT_TRUE(FailsWith([&] { idle->set_weight(-1); }, "Weights cannot be negative"));
    // The handle outlives its state. It can still be asked whether it is valid, but reading
    // anything else through it throws.
    animation->RemoveState(0, "Default");
    EXPECT_FALSE(idle->isValid());
    EXPECT_TRUE(FailsWith([&] { idle->time(); }, "This StateHandle is not valid"));
}

TEST_F(OstrelAnimationTest, BlendedWeightsAreNormalisedAndSlowerFadesWait) {
    const Ref<OstrelAnimation> animation = Animated();
    animation->AddClip(clips["Walk"], "Walk");
    animation->AddClip(clips["Wave"], "Wave");
    // Silences Default first, so only the two blended states share the weight.
    animation->Stop();
    animation->Blend(0, "Walk", 0.3f, 0);
    animation->Blend(0, "Wave", 0.3f, 0);
    Step();
    // Leads from the output to the layer inputs, then to layer 0's mixer, which has one input for
    // each state in the order they were added: Default, Walk, Wave.
    const Ref<Playable> layer = animation->Graph()->GetOutput(0)->GetSourcePlayable()->GetInput(0);
    const Ref<Playable> mixer = layer->GetInput(0);
    // Weights of 0.3 and 0.3 are divided by their sum of 0.6, so each state is mixed at 0.5 even
    // though the fades asked for less.
    EXPECT_NEAR(mixer->GetInputWeight(1), 0.5f, 1e-5f);
    EXPECT_NEAR(mixer->GetInputWeight(2), 0.5f, 1e-5f);
    EXPECT_EQ(mixer->GetInputWeight(0), 0);

    // A slower fade toward the same weight leaves the running one alone.
    animation->Play("Default");
    animation->CrossFade("Walk", 0.2f);
    Step();
    // Were this request taken up, 0.25 s of a 2 s fade would leave Walk far below full weight. The
    // 0.2 s fade already under way finishes instead.
    animation->CrossFade("Walk", 2);
    StepFor(0.25f);
    EXPECT_EQ(animation->GetState("Walk")->weight(), 1);
    EXPECT_FALSE(animation->GetState("Default")->enabled());
    // A cross-fade of no time is a play.
    animation->CrossFade("Wave", 0);
    EXPECT_EQ(animation->GetState("Wave")->weight(), 1);
    EXPECT_FALSE(animation->GetState("Walk")->enabled());
}

TEST_F(OstrelAnimationTest, QueuedStatesWaitForTheTimeThatIsLeft) {
    clips["Idle"]->wrapMode = WrapMode::Once;  // 2 s, played once.
    const Ref<OstrelAnimation> animation = Animated();
    animation->AddClip(clips["Walk"], "Walk");
    StepFor(0.5f);
    animation->PlayQueued("Walk", QueueMode::CompleteOthers);
    // 0.5 + 1.4 = 1.9 s, just short of the clip's 2 s. The next 0.2 s carry it past the end and
    // let Walk begin.
    StepFor(1.4f);
    EXPECT_FALSE(animation->IsPlaying(0, "Walk"));
    StepFor(0.2f);
    EXPECT_TRUE(animation->IsPlaying(0, "Walk"));

    // Played backwards, a state has its time over its speed left.
    animation->Play("Default", 0, 0.5f);
    // Started halfway, at 1 s, and running backwards at speed 1, it has 1 s left. Walk must still
    // wait after 0.8 s and be playing after 1.2 s.
    animation->GetState("Default")->set_speed(-1);
    animation->PlayQueued("Walk", QueueMode::CompleteOthers);
    StepFor(0.8f);
    EXPECT_FALSE(animation->GetState("WalkQueued Clone")->enabled());
    StepFor(0.4f);
    EXPECT_TRUE(animation->GetState("WalkQueued Clone")->enabled());
    EXPECT_FALSE(animation->IsPlaying(0, "Default"));
}

TEST_F(OstrelAnimationTest, StartUpStatesAndSettingsReadOnlyAtStartUp) {
    const Ref<OstrelAnimation> animation = Animated([&](OstrelAnimation& a) {
        a.m_Layers = 2;
        a.m_AvatarMask = {};  // Padded to the layers.
    });
    EXPECT_EQ(animation->m_AvatarMask.size(), 2u);
    EXPECT_EQ(animation->GetClipCount(0), 1);
    EXPECT_EQ(animation->GetClipCount(1), 0);  // Its default entry has no clip.
    // Too late to matter: the layers were built at start-up, so layer 2 is still out of range
    // below.
    animation->m_Layers = 5;
    animation->set_clip(clips["Walk"]);
    EXPECT_EQ(animation->clip(), clips["Walk"]);
    EXPECT_THROW(animation->GetClipCount(2), Error);
    // set_clip changed the component's clip only. The state made from the old one at start-up
    // keeps Idle.
    EXPECT_EQ(animation->GetState("Default")->clip(), clips["Idle"]);

    animation->AddState(1, clips["Wave"], "Wave");
    std::vector<Ref<AnimationClip>> listed;
    animation->GetAnimationClips(listed);
    EXPECT_EQ(std::ranges::count(listed, clips["Wave"]), 1);
    // A state added while running is also entered in the layer's editable list, which is empty
    // until something is put there.
    ASSERT_TRUE(animation->m_StatesList[1].states);
    EXPECT_EQ((*animation->m_StatesList[1].states)[0]->name, "Wave");
    animation->RemoveState(1, "Wave");
    listed.clear();
    animation->GetAnimationClips(listed);
    EXPECT_EQ(std::ranges::count(listed, clips["Wave"]), 0);
}

TEST_F(OstrelAnimationTest, NoLayersMeansNothingToPlay) {
    const Ref<OstrelAnimation> animation = Animated([](OstrelAnimation& a) { a.m_Layers = 0; });
    EXPECT_EQ(log.TakeErrors("图层不能小于1"), 1);
    EXPECT_TRUE(FailsWith([&] { animation->Play("Default"); }, "layer"));
    // A component without layers must still get through a frame.
    Step();
}

TEST_F(OstrelAnimationTest, AHugeLayerCountIsHeldToWhatTheComponentBuilds) {
    // The count comes from data, so it is capped at 32 before anything is sized by it. The last
    // usable layer is 31.
    const Ref<OstrelAnimation> animation = Animated([](OstrelAnimation& a) { a.m_Layers = 1000000000; });
    EXPECT_EQ(log.TakeErrors("asks for 1000000000 animation layers; it gets 32"), 1);
    EXPECT_EQ(animation->m_AvatarMask.size(), 32u);
    EXPECT_EQ(animation->GetClipCount(31), 0);
    EXPECT_TRUE(FailsWith([&] { animation->GetClipCount(32); }, "layer"));
    // Raised later by a script, the count sizes nothing.
    animation->m_Layers = 2000000000;
    // Checked against the layers actually built, not the field: 40 is far below the raised count
    // and is refused all the same.
    EXPECT_TRUE(FailsWith([&] { animation->AddClipsInEditor({}, 40, nullptr); }, "no animation layer 40"));
    animation->AddClipsInEditor({clips["Wave"]}, 31, nullptr);
    EXPECT_EQ(animation->m_AvatarMask.size(), 32u);
    Step();
}

TEST_F(OstrelAnimationTest, PlayingALayerWithoutADefaultStateSaysSo) {
    const Ref<OstrelAnimation> animation = Animated([](OstrelAnimation& a) { a.m_Layers = 2; });
    EXPECT_FALSE(animation->Play(1));
    EXPECT_EQ(log.TakeErrors("Cannot play state with name Default because there is no state with that name"),
              1);
    EXPECT_TRUE(animation->IsPlaying(0, "Default"));  // Layer 0 plays on.

    // With automatic play off, playing a layer's default state is turned down quietly, even on
    // layer 0, which has one.
    animation->m_PlayAutomatically = false;
    EXPECT_FALSE(animation->Play(1));
    EXPECT_FALSE(animation->Play(0));
    EXPECT_EQ(log.TakeErrors(), 0);

    // Without a default clip, starting up plays nothing, and says so when it is created and enabled.
    const auto other = InstantiateModel(model, "other");
    SceneObject::DestroyImmediate(other->GetComponent<Animation>());
    // Added to an active object without a clip, so it starts right here, and two tries to play the
    // default state each log an error.
    other->AddComponent<OstrelAnimation>();
    EXPECT_EQ(log.TakeErrors("Cannot play state with name Default"), 2);
}

TEST_F(OstrelAnimationTest, EditedSettingsAreNormalised) {
    const Ref<OstrelAnimation> animation = Animated();
    const Ref<AnimationClip> legacy = clips["Smile"];
    legacy->legacy = true;
    // One entry for each repair: an empty slot, a state without a name and a state holding a
    // legacy clip.
    animation->m_StatesList[0].states = std::vector<std::optional<OstrelAnimation::EditorState>>{
        std::nullopt, OstrelAnimation::EditorState{clips["Walk"], ""},
        OstrelAnimation::EditorState{legacy, "smile"}};
    animation->m_Clip = legacy;
    // Repairs the settings in place. The empty slot becomes the default state, and legacy clips
    // are taken out with an error each, while the entry that held one stays.
    animation->OnValidate();
    EXPECT_EQ(log.TakeErrors("Animation clip Smile is Legacy"), 1);
    EXPECT_EQ(log.TakeErrors("Animation clip Smile in state smile is Legacy"), 1);
    EXPECT_FALSE(animation->m_Clip);
    const auto& states = *animation->m_StatesList[0].states;
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]->name, "Default");
    EXPECT_TRUE(states[0]->defaultState);
    EXPECT_EQ(states[1]->name, "Walk");  // Named after its clip.
    EXPECT_FALSE(states[2]->clip);
    EXPECT_EQ(log.Count("Create default state if it's null"), 1);

    const auto upper = New<AvatarMask>();
    animation->AddClipsInEditor({clips["Walk"], clips["Wave"]}, 0, upper);
    EXPECT_EQ(animation->m_AvatarMask[0], upper);
    // Entry 1 was Walk before the call, so Wave in its place shows that the given clips replace
    // the list and are not appended. The list is fetched anew because the reference taken earlier
    // may no longer hold.
    EXPECT_EQ((*animation->m_StatesList[0].states)[1]->name, "Wave");
    EXPECT_TRUE(FailsWith([&] { animation->AddClipsInEditor({}, 1 << 30, nullptr); }, "layer"));
    EXPECT_TRUE(FailsWith([&] { animation->AddClipsInEditor({legacy}, 0, nullptr); }, "Legacy clip Smile"));
}

}  // namespace
}  // namespace zorb
