/*
 * Tests the Animation component: playing, fading, layering and queueing named clip states on a
 * small skeleton. The clips move Hips or the head along x by known amounts, so the hips' position
 * after some frames tells which states were mixed and with what weights. The tests start states by
 * name, step the engine and then read the position and the states. A frame here is a thirtieth of
 * a second, from which the expected times and weights follow.
 */
#include "Skeleton.h"
#include "engine/animation/Animation.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

// The rig belongs to the fixture and the component sits on its body, so each test begins with the
// skeleton at rest and with the same four clips.
class AnimationTest : public EngineTest {
protected:
    Skeleton rig;
    Ref<Animation> animation;

    /// Idle holds Hips at x = 0, Run at x = 4, Wave moves the head; Jump is a one-second clip played once.
    AnimationTest() {
        animation = rig.body->AddComponent<Animation>();
        animation->AddClip(SlideX("Idle", "Hips", 0, 0, 1, WrapMode::Loop), "Idle");
        animation->AddClip(SlideX("Run", "Hips", 4, 4, 1, WrapMode::Loop), "Run");
        animation->AddClip(SlideX("Jump", "Hips", 0, 3, 1, WrapMode::Once), "Jump");
        animation->AddClip(SlideX("Wave", "Hips/Spine/Head", 0, 2, 1, WrapMode::Loop), "Wave");
    }

    float HipsX() const { return rig.hips->LocalPosition().x; }
};

TEST_F(AnimationTest, PlaysTheDefaultClipWhenEnabled) {
    const auto object = New<SceneObject>("Prop");
    // Inactive until the clip is assigned, because the default clip is started when the component
    // is enabled.
    object->SetActive(false);
    auto spin = New<AnimationClip>();
    spin->SetName("Spin");
    spin->wrapMode = WrapMode::Loop;
    spin->SetCurve("", "Transform", "localEulerAngles.y", AnimationCurve::Linear(0, 0, 1, 360));
    const auto component = object->AddComponent<Animation>();
    component->clip = spin;
    object->SetActive(true);
    EXPECT_TRUE(component->IsPlaying("Spin"));
    // Six frames are 0.2 seconds, and a fifth of 360 degrees is 72.
    Step(6);
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().y, 72, 0.01f);
    // The clip given through the field counts like an added one.
    EXPECT_EQ(component->GetClipCount(), 1);
}

TEST_F(AnimationTest, PlayStopsTheOthersOfItsLayerOnly) {
    // Wave gets a layer of its own. A plain Play of Run stops states in Run's layer only, while
    // StopAll reaches across layers.
    animation->GetState("Wave")->SetLayer(1);
    animation->Play("Wave");
    animation->Play("Run");
    Step();
    EXPECT_TRUE(animation->IsPlaying("Wave"));
    EXPECT_FLOAT_EQ(HipsX(), 4);
    animation->Play("Idle", PlayMode::StopAll);
    EXPECT_FALSE(animation->IsPlaying("Wave"));
    // An unknown name gives false and a log line, not a failure.
    EXPECT_FALSE(animation->Play("Fly"));
    EXPECT_EQ(log.Count("cannot play \"Fly\""), 1);
}

TEST_F(AnimationTest, CrossFadeMovesTheWeightsOverTheFade) {
    animation->Play("Idle");
    Step();
    animation->CrossFade("Run", 0.4f);
    // 0.2 of the 0.4 seconds have passed, so both weights are a half, and x is midway between 0
    // and 4.
    Step(6);
    EXPECT_NEAR(animation->GetState("Run")->Weight(), 0.5f, 0.01f);
    EXPECT_NEAR(animation->GetState("Idle")->Weight(), 0.5f, 0.01f);
    EXPECT_NEAR(HipsX(), 2, 0.05f);
    // Thirteen frames in all are about 0.43 seconds, which is past the end of the fade.
    Step(7);
    EXPECT_FALSE(animation->IsPlaying("Idle")) << "the faded-out state stops at weight 0";
    EXPECT_FLOAT_EQ(HipsX(), 4);
}

TEST_F(AnimationTest, HigherLayersTakeTheirWeightFirst) {
    auto lean = SlideX("Lean", "Hips", 8, 8, 1, WrapMode::Loop);
    animation->AddClip(lean, "Lean");
    animation->GetState("Lean")->SetLayer(2);
    animation->Play("Run");
    // A fade length of 0 sets the weight at once. Layer 2 takes its 0.25 first and Run below gets
    // the remaining 0.75, so x is 2 + 3 = 5.
    animation->Blend("Lean", 0.25f, 0);
    Step();
    EXPECT_NEAR(HipsX(), 0.25f * 8 + 0.75f * 4, 1e-3f);

    // A lone state at part weight still poses everything.
    animation->Stop();
    // With nothing below to take the rest, the weight of 0.25 is scaled up to the whole and x is
    // the full 8.
    animation->Blend("Lean", 0.25f, 0);
    Step();
    EXPECT_NEAR(HipsX(), 8, 1e-3f);
}

TEST_F(AnimationTest, AOnceClipEndsOnItsLastFrameAndLetsTheQueueRun) {
    animation->Play("Jump");
    // Queueing makes a copy of the state under its own name. It stays disabled until the clip
    // before it has ended.
    const auto queued = animation->PlayQueued("Run");
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->Name(), "Run - Queued Clone");
    StepFor(0.5f);
    EXPECT_NEAR(HipsX(), 1.5f, 0.01f);
    EXPECT_FALSE(queued->Enabled());
    EXPECT_TRUE(animation->IsPlaying("Jump"));

    // One second in all, just the clip's length. In this frame the pose is still Jump's end,
    // though the queued copy already counts as playing. Its own pose shows one step later.
    StepFor(0.5f);
    EXPECT_FLOAT_EQ(HipsX(), 3) << "the last frame is shown";
    EXPECT_FALSE(animation->IsPlaying("Jump"));
    EXPECT_TRUE(animation->IsPlaying("Run")) << "its queued copy plays";
    Step();
    EXPECT_FLOAT_EQ(HipsX(), 4);
    EXPECT_EQ(animation->GetClipCount(), 4) << "copies do not count";

    // Stopping also discards the queued copies, so their names are no longer known.
    animation->Stop();
    EXPECT_FALSE(animation->GetState("Run - Queued Clone"));
}

TEST_F(AnimationTest, QueueingBehindALoopWaitsUnlessItPlaysNow) {
    animation->Play("Run");
    animation->PlayQueued("Jump");
    // A loop never ends, so after three rounds of Run the queued Jump is still waiting.
    StepFor(3);
    EXPECT_FALSE(animation->IsPlaying("Jump"));
    // PlayNow does not wait: it starts its copy at once and stops Run.
    animation->PlayQueued("Jump", QueueMode::PlayNow);
    Step();
    EXPECT_TRUE(animation->IsPlaying("Jump"));
    EXPECT_FALSE(animation->IsPlaying("Run"));
}

TEST_F(AnimationTest, StatesKeepTheirOwnSpeedTimeAndWrapMode) {
    const auto jump = animation->GetState("Jump");
    jump->SetSpeed(2);
    animation->Play("Jump");
    // 0.2 seconds at double speed are 0.4 on the state's clock. The normalized time is the same,
    // because the clip lasts one second.
    Step(6);
    EXPECT_NEAR(jump->Time(), 0.4f, 1e-3f);
    EXPECT_NEAR(jump->NormalizedTime(), 0.4f, 1e-3f);

    jump->SetWrapMode(WrapMode::ClampForever);
    StepFor(1);
    EXPECT_TRUE(jump->Enabled()) << "clamped forever, it holds its end";
    EXPECT_FLOAT_EQ(HipsX(), 3);

    jump->SetWrapMode(WrapMode::PingPong);
    // On the way back, 1.5 stands for 0.5 in the clip, so x is half of 3. Sample poses the rig
    // without moving time on.
    jump->SetTime(1.5f);
    animation->Sample();
    EXPECT_NEAR(HipsX(), 1.5f, 1e-3f);
    animation->Rewind("Jump");
    EXPECT_FLOAT_EQ(jump->Time(), 0);

    // Values that would spoil the mixing are refused: a negative weight, a speed that is not a
    // number, and an endless fade.
    EXPECT_TRUE(FailsWith([&] { jump->SetWeight(-1); }, "cannot be negative"));
    EXPECT_TRUE(FailsWith([&] { jump->SetSpeed(std::nanf("")); }, "speed"));
    EXPECT_TRUE(FailsWith([&] { animation->CrossFade("Run", INFINITY); }, "fade length"));
}

// A clip read from a model names no wrap mode. The component's, set by a script or by a template after the
// states were made, is theirs; a state's own comes first.
TEST_F(AnimationTest, TheComponentsWrapModeReachesStatesThatNameNone) {
    const auto walk = SlideX("Walk", "Hips", 0, 2, 1, WrapMode::Default);
    animation->AddClip(walk, "Walk");
    // One clip under two names makes two states, each with a wrap mode of its own.
    animation->AddClip(walk, "Step");
    animation->GetState("Step")->SetWrapMode(WrapMode::Once);
    // Assigning the field changes no state. It is used by states whose clip and own setting name
    // no mode: Walk wraps 1.5 seconds to 0.5 and is at x = 1, while Step ends.
    animation->wrapMode = WrapMode::Loop;
    animation->Play("Walk");
    StepFor(1.5f);
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    EXPECT_NEAR(HipsX(), 1, 0.05f);
    animation->Play("Step");
    StepFor(1.5f);
    EXPECT_FALSE(animation->IsPlaying("Step")) << "its own wrap mode plays it once";

    // Unlike the field, this call writes the mode into the states themselves. Even Run, whose clip
    // says Loop, becomes Once.
    animation->SetWrapMode(WrapMode::Once);
    EXPECT_EQ(animation->GetState("Step")->GetWrapMode(), WrapMode::Once);
    EXPECT_EQ(animation->GetState("Run")->GetWrapMode(), WrapMode::Once) << "a script's sets every state";
}

TEST_F(AnimationTest, RemovingClipsAndDestroyingLeaveStatesHarmless) {
    // This reference keeps the state alive after its clip is removed and after the component is
    // destroyed. It can still be written and read, but no longer moves the rig.
    const auto run = animation->GetState("Run");
    animation->RemoveClip("Run");
    EXPECT_FALSE(animation->GetState("Run"));
    EXPECT_EQ(animation->GetClipCount(), 3);
    run->SetTime(0.5f);  // Kept by the caller: it answers, and moves nothing.

    EngineObject::DestroyImmediate(animation);
    EXPECT_FLOAT_EQ(run->Time(), 0.5f);
    Step();
    EXPECT_TRUE(FailsWith([&] { animation->AddClip(nullptr, "x"); }, ""));
}

}  // namespace
}  // namespace zorb
