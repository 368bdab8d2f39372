/*
 * Drives playable graphs against a small skeleton and checks where its bones end up. Most tests
 * wire clips, mixers or scripts into a graph, connect the result to the fixture's animator, then
 * either play the graph and step frames or evaluate it by hand, which also works when it is not
 * playing. Bones rest at x = 0 and most clips hold or slide x, so a position reads directly as a
 * blend weight or a clip time. Later tests cover root motion, objects destroyed in the middle of
 * an update, and the animator's own states and transitions.
 */
#include "Skeleton.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationPlayables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/PlayableGraph.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// Notes what its playable hears, and fades its first input in over one second.
class FadeIn : public PlayableBehaviour {
public:
    // Each callback appends its word and a space, so one comparison checks both which callbacks
    // came and in what order.
    std::string diary;
    // Negative until a frame has been prepared, which no real frame time can be.
    float lastDelta = -1;

    void OnPlayableCreate(Playable&) override { diary += "create "; }
    void OnGraphStart(Playable&) override { diary += "start "; }
    void OnGraphStop(Playable&) override { diary += "stop "; }
    void OnPlayableDestroy(Playable&) override { diary += "destroy "; }
    void PrepareFrame(Playable& playable, const FrameData& info) override {
        lastDelta = info.deltaTime;
        // The weight grows by the frame's seconds and is capped at 1: starting from 0, half a
        // second of frames brings it to 0.5.
        playable.SetInputWeight(0, std::min(1.0f, playable.GetInputWeight(0) + info.deltaTime));
    }
};

class PlayableGraphTest : public EngineTest {
protected:
    // Declared first because the animator below is added to the skeleton's body as the fixture is
    // initialised.
    Skeleton rig;
    Ref<Animator> animator = rig.body->AddComponent<Animator>();
    Ref<PlayableGraph> graph = PlayableGraph::Create("Test");

    // Creates in whatever graph the fixture holds at the time. Tests that replace the graph must
    // do so before calling this, as playables of two graphs cannot be connected.
    Ref<AnimationClipPlayable> ClipPlayable(const Ref<AnimationClip>& clip) {
        return graph->Create<AnimationClipPlayable>(clip);
    }

    void Output(const Ref<Playable>& source) {
        graph->CreateAnimationOutput("Animation", animator)->SetSourcePlayable(source);
    }
};

TEST_F(PlayableGraphTest, AClipPlaysThroughFramesAtItsSpeed) {
    // The slide covers 3 units in 3 seconds, so x equals the clip's time. 15 frames are 0.5 s, and
    // speed 2 makes that 1.
    const auto clip = ClipPlayable(SlideX("slide", "Hips", 0, 3, 3));
    clip->SetSpeed(2);
    Output(clip);
    graph->Play();
    Step(15);  // Half a second at twice the speed.
    EXPECT_NEAR(clip->GetTime(), 1, 1e-4);
    EXPECT_NEAR(rig.hips->LocalPosition().x, 1, 1e-3f);

    clip->Pause();
    Step(5);
    EXPECT_NEAR(clip->GetTime(), 1, 1e-4) << "a paused playable keeps its time";
    graph->Stop();
    // The clip is set going again, so that only the stopped graph can be what holds its time in
    // the next check.
    clip->Play();
    Step(5);
    EXPECT_NEAR(clip->GetTime(), 1, 1e-4) << "a stopped graph is not stepped";

    graph->SetTimeUpdateMode(DirectorUpdateMode::Manual);
    graph->Play();
    Step(5);
    // The half second is scaled by the clip's speed as well: 1 + 0.5 * 2 = 2. Had the five frames
    // before it counted, the time would be past that.
    graph->Evaluate(0.5f);
    EXPECT_NEAR(clip->GetTime(), 2, 1e-4) << "a manual graph moves only when evaluated";
    EXPECT_NEAR(rig.hips->LocalPosition().x, 2, 1e-3f);
}

TEST_F(PlayableGraphTest, AnAnimatorInStepWithPhysicsStepsItsGraphsWithTheFixedSteps) {
    const auto clip = ClipPlayable(SlideX("slide", "Hips", 0, 1, 1));
    Output(clip);
    animator->updateMode = AnimatorUpdateMode::AnimatePhysics;
    Time::SetFixedDeltaTime(0.02f);
    graph->Play();
    Step(3, 0.01f);  // One fixed step in three frames.
    EXPECT_NEAR(clip->GetTime(), 0.02, 1e-4);
    Step(1, 0.05f);  // Two or three fixed steps in one frame.
    // Whether 0.05 s brings two or three steps depends on rounding of the time left over, so the
    // test asks for a whole number of steps, and for at least 0.02 + 2 * 0.02 = 0.06 s.
    EXPECT_NEAR(clip->GetTime() / 0.02, std::round(clip->GetTime() / 0.02), 1e-3);
    EXPECT_GE(clip->GetTime(), 0.06 - 1e-4);
    EXPECT_NEAR(rig.hips->LocalPosition().x, clip->GetTime(), 1e-3);
}

TEST_F(PlayableGraphTest, AGraphFollowsItsAnimatorBetweenFramesAndFixedStepsWithoutLosingTime) {
    const auto clip = ClipPlayable(SlideX("slide", "Hips", 0, 10, 10));
    Output(clip);
    Time::SetFixedDeltaTime(0.02f);
    graph->Play();
    Step(3, 0.01f);
    EXPECT_NEAR(clip->GetTime(), 0.03, 1e-4);
    animator->updateMode = AnimatorUpdateMode::AnimatePhysics;
    Step(47, 0.01f);
    // 0.03 s in frames and 47 * 0.01 s afterwards make 0.5 s. The clock may differ from that by
    // one fixed step, since the time since the last step has not been played yet.
    EXPECT_NEAR(clip->GetTime(), 0.5, 0.02 + 1e-4) << "neither stepped twice a frame nor left behind";
    animator->updateMode = AnimatorUpdateMode::Normal;
    const double before = clip->GetTime();
    Step(10, 0.01f);
    EXPECT_NEAR(clip->GetTime() - before, 0.1, 1e-4) << "back with the frames at once";
}

TEST_F(PlayableGraphTest, CullingAnimatorsPoseOnlyWhatACameraSees) {
    auto walk = SlideX("walk", "Hips", 0, 1, 1, WrapMode::Loop);
    // An empty path binds to the animator's own object, so this curve is the root's motion, while
    // the slide moves a bone. The two culling modes treat them differently.
    walk->SetCurve("", "Transform", "localPosition.z", AnimationCurve::Linear(0, 0, 1, 1));
    Output(ClipPlayable(walk));
    const auto cube = Primitives::Create(PrimitiveType::Cube);
    // The cube is the thing to be seen: hung on the hips, it gives the body something a camera can
    // draw.
    cube->GetTransform().SetParent(rig.hips, false);
    animator->applyRootMotion = true;
    animator->cullingMode = AnimatorCullingMode::CullUpdateTransforms;
    graph->Play();
    Step(15);
    EXPECT_FLOAT_EQ(rig.hips->LocalPosition().x, 0) << "no camera sees the cube";
    EXPECT_NEAR(rig.body->GetTransform().Position().z, 0.5f, 0.01f) << "the root still moves";

    animator->cullingMode = AnimatorCullingMode::CullCompletely;
    // Culled completely, the root halts as well and keeps the 0.5 it had reached.
    Step(15);
    EXPECT_NEAR(rig.body->GetTransform().Position().z, 0.5f, 0.01f);

    const auto camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 1, -6});
    camera->targetTexture = New<RenderTexture>(16, 16, 24);
    Step(2);  // One frame to be seen, one to be posed.
    EXPECT_GT(rig.hips->LocalPosition().x, 0);
}

TEST_F(PlayableGraphTest, ClipsWithADurationBecomeDone) {
    const auto clip = ClipPlayable(SlideX("slide", "Hips", 0, 1));
    clip->SetDuration(0.5);
    Output(clip);
    graph->Play();
    // 14 frames are 0.467 s and 16 are 0.533 s. Checking on either side of 0.5 avoids frame 15,
    // where rounding would decide.
    Step(14);
    EXPECT_FALSE(clip->IsDone());
    Step(2);
    EXPECT_TRUE(clip->IsDone());
}

TEST_F(PlayableGraphTest, MixersWeighInputsAndNormaliseWhenAsked) {
    struct Case {
        bool normalize;
        float weightA, weightB;
        float x;
    };
    // A moves Hips to x = 4, B to x = 8; the resting x is 0.
    for (const Case& c : {Case{false, 0.25f, 0.5f, 5}, Case{true, 0.25f, 0.75f, 7}, Case{true, 1, 1, 6},
                          Case{false, 0, 0, 0}}) {
        // Each case gets a new graph, so no connection or weight carries over from the one before.
        graph = PlayableGraph::Create();
        const auto mixer = graph->Create<AnimationMixerPlayable>(2, c.normalize);
        mixer->ConnectInput(0, ClipPlayable(SlideX("a", "Hips", 4, 4)), c.weightA);
        mixer->ConnectInput(1, ClipPlayable(SlideX("b", "Hips", 8, 8)), c.weightB);
        Output(mixer);
        // Puts the hips back at the resting x of 0, which takes up the weight the inputs leave.
        // Weights 0.25 and 0.5 give 4 * 0.25 + 8 * 0.5 = 5 with a quarter left to rest; normalised
        // weights of 1 and 1 give (4 + 8) / 2 = 6.
        rig.hips->SetLocalPosition({0, 1, 0});
        // A step of zero poses the skeleton at the present time without moving any clock.
        graph->Evaluate(0);
        EXPECT_NEAR(rig.hips->LocalPosition().x, c.x, 1e-3f)
            << c.normalize << " " << c.weightA << " " << c.weightB;
        graph->Destroy();
    }
}

TEST_F(PlayableGraphTest, AValueIsWeighedOnlyAmongTheInputsThatMoveIt) {
    struct Case {
        bool normalize;
        float weightA, weightB, scale;
        float hips, leg;
    };
    // A moves Hips to x = 4, B only Leg to x = 6; both rest at 0. Weights of a full 1 in all pose a value
    // whole, less leaves the rest of it to the resting pose, more is shared out when normalised.
    for (const Case& c : {Case{true, 1, 1, 1, 4, 6}, Case{true, 0.5f, 0.5f, 1, 2, 3},
                          Case{true, 0.5f, 0.5f, 2, 4, 6}, Case{true, 0.2f, 0.1f, 1, 8 / 3.0f, 2},
                          Case{false, 0.5f, 1, 1, 2, 6}, Case{false, 1, 1, 1, 4, 6}}) {
        graph = PlayableGraph::Create();
        const auto mixer = graph->Create<AnimationMixerPlayable>(2, c.normalize);
        // The scale multiplies the weights before they are weighed: 0.5 and 0.5 at scale 2 count
        // as full, giving 4 and 6 instead of 2 and 3.
        mixer->SetWeightScale(c.scale);
        mixer->ConnectInput(0, ClipPlayable(SlideX("a", "Hips", 4, 4)), c.weightA);
        mixer->ConnectInput(1, ClipPlayable(SlideX("b", "Hips/Leg", 6, 6)), c.weightB);
        Output(mixer);
        rig.hips->SetLocalPosition({0, 1, 0});
        rig.leg->SetLocalPosition({0, 1, 0});
        graph->Evaluate(0);
        const std::string which = fmt::format("{} {} {} {}", c.normalize, c.weightA, c.weightB, c.scale);
        // Normalised weights 0.2 and 0.1 sum to 0.3 and are raised to 2/3 and 1/3, so the hips get
        // 4 * 2/3 = 8/3 and the leg 6 * 1/3 = 2. Weights 1 and 1 are not halved, since neither
        // value has a second input to share with.
        EXPECT_NEAR(rig.hips->LocalPosition().x, c.hips, 1e-3f) << which;
        EXPECT_NEAR(rig.leg->LocalPosition().x, c.leg, 1e-3f) << which;
        graph->Destroy();
    }
}

TEST_F(PlayableGraphTest, WhatAGraphStopsMovingReturnsToRestAndWhatAnotherMovesStays) {
    // One graph moves the hips throughout; the other moves the leg, then a clip that moves only the head.
    Output(ClipPlayable(SlideX("hips", "Hips", 4, 4)));
    // Both graphs feed the same animator, so what counts as no longer moved has to be judged over
    // both together.
    const auto other = PlayableGraph::Create("Other");
    const auto mixer = other->Create<AnimationMixerPlayable>(2, true);
    mixer->ConnectInput(0, other->Create<AnimationClipPlayable>(SlideX("leg", "Hips/Leg", 6, 6)), 1);
    mixer->ConnectInput(1, other->Create<AnimationClipPlayable>(SlideX("head", "Hips/Spine/Head", 2, 2)), 0);
    other->CreateAnimationOutput("Other", animator)->SetSourcePlayable(mixer);
    graph->Play();
    other->Play();
    Step(1);
    EXPECT_FLOAT_EQ(rig.hips->LocalPosition().x, 4);
    EXPECT_FLOAT_EQ(rig.leg->LocalPosition().x, 6);

    // Swapping the weights leaves the leg with no clip that moves it, while its input stays
    // connected at weight 0.
    mixer->SetInputWeight(0, 0);
    mixer->SetInputWeight(1, 1);
    Step(1);
    EXPECT_FLOAT_EQ(rig.leg->LocalPosition().x, 0) << "the leg stayed where the stopped clip left it";
    EXPECT_FLOAT_EQ(rig.head->LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(rig.hips->LocalPosition().x, 4) << "the other graph's hips went to rest";

    // Set by hand once nothing moves it, the leg stays where it is put.
    rig.leg->SetLocalPosition({1, 1, 0});
    // The return to rest happens once, when the last mover goes. Written in every frame, it would
    // undo the position just set by hand.
    Step(1);
    EXPECT_FLOAT_EQ(rig.leg->LocalPosition().x, 1);
    other->Destroy();
}

TEST_F(PlayableGraphTest, RotationsMixTheShortWay) {
    auto turnA = New<AnimationClip>(), turnB = New<AnimationClip>();
    turnA->SetCurve("Hips", "Transform", "localEulerAngles.y", AnimationCurve::Constant(170));
    turnB->SetCurve("Hips", "Transform", "localEulerAngles.y", AnimationCurve::Constant(-170));
    const auto mixer = graph->Create<AnimationMixerPlayable>(2, true);
    mixer->ConnectInput(0, ClipPlayable(turnA), 1);
    mixer->ConnectInput(1, ClipPlayable(turnB), 1);
    Output(mixer);
    graph->Evaluate(0);
    // Averaging the angles as numbers would give (170 - 170) / 2 = 0, facing the opposite way. The
    // short way from 170 to -170 passes through 180.
    EXPECT_NEAR(Angle(rig.hips->LocalRotation(), FromEuler(0, 180, 0)), 0, 0.1f);
}

TEST_F(PlayableGraphTest, LayersOverrideOnlyWhatTheirMaskAdmits) {
    const auto layers = graph->Create<AnimationLayerMixerPlayable>(2);
    auto base = New<AnimationClip>(), wave = New<AnimationClip>();
    for (const char* bone : {"Hips", "Hips/Spine", "Hips/Spine/Head", "Hips/Leg"}) {
        base->SetCurve(bone, "Transform", "localPosition.z", AnimationCurve::Constant(1));
        wave->SetCurve(bone, "Transform", "localPosition.z", AnimationCurve::Constant(3));
    }
    layers->ConnectInput(0, ClipPlayable(base), 1);
    // Half weight blends the layer over the one below it: 1 + 0.5 * (3 - 1) = 2 where the mask
    // admits the bone, and a plain 1 where it does not.
    layers->ConnectInput(1, ClipPlayable(wave), 0.5f);
    auto upperBody = New<AvatarMask>();
    upperBody->AddTransformPath("Hips", false);
    upperBody->AddTransformPath("Hips/Spine", true);
    layers->SetLayerMaskFromAvatarMask(1, upperBody);
    Output(layers);
    graph->Evaluate(0);
    EXPECT_FLOAT_EQ(rig.hips->LocalPosition().z, 1);
    EXPECT_FLOAT_EQ(rig.leg->LocalPosition().z, 1);
    EXPECT_FLOAT_EQ(rig.spine->LocalPosition().z, 2);
    EXPECT_FLOAT_EQ(rig.head->LocalPosition().z, 2) << "a child goes as its listed ancestor";

    layers->SetInputWeight(1, 0);
    graph->Evaluate(0);
    EXPECT_FLOAT_EQ(rig.head->LocalPosition().z, 1);
    // Two inputs make layers 0 and 1, so 2 is the first number out of range.
    EXPECT_TRUE(FailsWith([&] { layers->SetLayerMaskFromAvatarMask(2, upperBody); }, "no layer 2"));
}

TEST_F(PlayableGraphTest, ScriptBehavioursPrepareEachFrameAndHearTheGraph) {
    const auto script = ScriptPlayable::Create<FadeIn>(*graph, 1);
    auto& behaviour = script->GetBehaviour<FadeIn>();
    // Connected at weight 0, so any movement comes from the weight the behaviour sets. After half
    // a second that is 0.5, and 6 * 0.5 = 3.
    script->ConnectInput(0, ClipPlayable(SlideX("a", "Hips", 6, 6)), 0);
    Output(script);
    graph->Play();
    StepFor(0.5f);
    EXPECT_NEAR(behaviour.lastDelta, frameTime, 1e-5f);
    EXPECT_NEAR(rig.hips->LocalPosition().x, 3, 0.01f) << "the weight the behaviour set is the one evaluated";
    graph->Destroy();
    // Destroying a playing graph stops it first, so the behaviour hears stop before destroy. The
    // test's own reference to the script keeps the behaviour readable after the graph has gone.
    EXPECT_EQ(behaviour.diary, "create start stop destroy ");
    EXPECT_FALSE(script->IsValid());
    EXPECT_TRUE(FailsWith([&] { script->SetInputCount(2); }, "destroyed"));
}

/// Does what a script may do while its graph is prepared: destroys what feeds it, itself or the whole graph.
class Wrecker : public PlayableBehaviour {
public:
    std::function<void(Playable&)> wreck;

    void PrepareFrame(Playable& playable, const FrameData&) override {
        // The function is moved out of the member before it is called. It runs once, and it stays
        // alive for the whole call even if it destroys the behaviour that held it.
        if (wreck) std::exchange(wreck, nullptr)(playable);
    }
};

TEST_F(PlayableGraphTest, ABehaviourMayDestroyPlayablesAndItsGraphWhileTheGraphIsPrepared) {
    // A mixer over a behaviour over a clip, the graph holding the only references to them.
    const auto build = [&](std::function<void(Playable&)> wreck) {
        const auto mixer = graph->Create<AnimationMixerPlayable>(1);
        const auto script = ScriptPlayable::Create<Wrecker>(*graph, 1);
        script->GetBehaviour<Wrecker>().wreck = std::move(wreck);
        script->ConnectInput(0, ClipPlayable(SlideX("a", "Hips", 2, 2)), 1);
        mixer->ConnectInput(0, script, 1);
        Output(mixer);
        graph->Play();
        // A weak reference lets the caller see when the mixer's memory is released. The strong
        // ones made here end with this function.
        return Weak<Playable>(mixer.Get());
    };
    struct Case {
        std::function<void(Playable&)> wreck;
        int left;  ///< Playables left in the graph; -1 for no graph.
    };
    // Three playables are built. Destroying the clip leaves 2, destroying the script along with
    // what feeds it leaves the mixer, and destroying from the mixer down leaves none.
    const Case cases[] = {
        {[](Playable& playable) { playable.GetInput(0)->Destroy(); }, 2},
        {[](Playable& playable) { playable.Destroy(true); }, 1},
        {[&](Playable&) { graph->GetOutput(0)->GetSourcePlayable()->Destroy(true); }, 0},
        {[](Playable& playable) { playable.GetGraph().Destroy(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Weak<Playable> mixer = build(c.wreck);
        // The wrecking happens in the first frame; the other two run on whatever is left of the
        // graph.
        Step(3);
        EXPECT_EQ(graph->IsValid() ? graph->GetPlayableCount() : -1, c.left);
        // Once the graph is gone, so is the memory of what was in it.
        graph->Destroy();
        graph = PlayableGraph::Create("Test");
        EXPECT_FALSE(mixer.Lock());
    }
}

TEST_F(PlayableGraphTest, BadConnectionsAndNumbersAreErrors) {
    const auto mixer = graph->Create<AnimationMixerPlayable>(1);
    const auto clip = ClipPlayable(SlideX("a", "Hips", 0, 1));
    const auto other = PlayableGraph::Create("Other");
    const auto stranger = other->Create<AnimationMixerPlayable>(0);
    EXPECT_TRUE(FailsWith([&] { mixer->ConnectInput(0, stranger); }, "two graphs"));
    EXPECT_TRUE(FailsWith([&] { mixer->ConnectInput(0, mixer); }, "feed itself"));
    const auto below = graph->Create<AnimationMixerPlayable>(1);
    // With below feeding the mixer, the reverse connection would close a loop, which walking the
    // graph could not get out of.
    mixer->ConnectInput(0, below, 1);
    EXPECT_TRUE(FailsWith([&] { below->ConnectInput(0, mixer); }, "nor one that feeds it"));
    EXPECT_TRUE(FailsWith([&] { mixer->ConnectInput(3, clip); }, ""));
    EXPECT_TRUE(FailsWith([&] { mixer->SetInputWeight(0, std::nanf("")); }, "must be a number"));
    EXPECT_TRUE(FailsWith([&] { clip->SetTime(INFINITY); }, "must be a number"));
    // Asking for an input out of range gives null, while connecting to one is an error.
    EXPECT_EQ(mixer->GetInput(5), nullptr);

    // Takes the place of below at input 0, which leaves below in the graph feeding nothing.
    mixer->ConnectInput(0, clip, 1);
    // One output also shows that the refused connection to input 3 left no trace on the clip.
    EXPECT_EQ(clip->GetOutputCount(), 1);
    mixer->Destroy(true);
    EXPECT_FALSE(clip->IsValid()) << "what fed only the destroyed playable goes with it";
    EXPECT_EQ(graph->GetPlayableCount(), 1) << "the one that fed it before stays";
    other->Destroy();
}

TEST_F(PlayableGraphTest, AGraphTooDeepToWalkIsAnErrorNotACrash) {
    Ref<Playable> top = ClipPlayable(SlideX("a", "Hips", 1, 1));
    // 300 mixers over a clip make 301 levels, past the limit of 256.
    for (int i = 0; i < 300; ++i) {
        const auto mixer = graph->Create<AnimationMixerPlayable>(1);
        mixer->ConnectInput(0, top, 1);
        top = mixer;
    }
    Output(top);
    EXPECT_TRUE(FailsWith([&] { graph->Evaluate(0); }, "deeper than 256"));
    // The same failure takes two routes: a direct evaluation hands it to the caller, while a frame
    // has no caller to tell and logs it.
    graph->Play();
    Step();
    EXPECT_EQ(log.TakeErrors("deeper than 256"), 1)
        << "a playing graph's failure is logged and the frame goes on";
}

TEST_F(PlayableGraphTest, AGraphThatSharesItsPlayablesTooOftenToWalkIsAnErrorNotAHang) {
    // Each mixer takes the one below twice: 2^40 paths down to the clip, along 40 levels.
    Ref<Playable> below = ClipPlayable(SlideX("a", "Hips", 1, 1));
    for (int i = 0; i < 40; ++i) {
        const auto mixer = graph->Create<AnimationMixerPlayable>(2, true);
        mixer->ConnectInput(0, below, 1);
        mixer->ConnectInput(1, below, 1);
        below = mixer;
    }
    Output(below);
    // Only 41 playables exist and 40 levels stay within the depth limit, so it is the number of
    // visits that has to be bounded. Unlike the graph that is too deep, this one reports through
    // the log even when evaluated directly.
    graph->Evaluate(0);
    EXPECT_EQ(log.TakeErrors("more than 100000 playables"), 1) << "posing the animator fails, and says why";
}

TEST_F(PlayableGraphTest, AnimatorRootMotionMovesTheObjectTheWayItFaces) {
    auto walk = New<AnimationClip>();
    walk->wrapMode = WrapMode::Loop;
    walk->SetCurve("", "Transform", "localPosition.z", AnimationCurve::Linear(0, 0, 1, 2));
    const auto clip = ClipPlayable(walk);
    Output(clip);
    rig.body->GetTransform().SetEulerAngles({0, 90, 0});
    animator->applyRootMotion = true;
    graph->Play();
    // The root covers 2 units a second, so 1.5 s gives 3. The curve drops from 2 back to 0 where
    // it loops, and the motion must carry on across that drop. Turned 90 degrees about y, the
    // clip's z becomes the world's x.
    StepFor(1.5f);  // Through one loop and a half.
    EXPECT_TRUE(IsNear(rig.body->GetTransform().Position(), {3, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(animator->Velocity(), {2, 0, 0}, 0.01f));

    animator->applyRootMotion = false;
    Step();
    // In place, the root takes the curve's own value, which starts over with each loop: the
    // wrapped time times 2, and not the distance walked so far.
    EXPECT_NEAR(rig.body->GetTransform().LocalPosition().z,
                walk->WrapTime(static_cast<float>(clip->GetTime())) * 2, 1e-3f)
        << "without root motion the root is posed in place";
}

TEST_F(PlayableGraphTest, ASetTimeIsAJumpOfTheRootUnlessItIsSetTwice) {
    auto walk = New<AnimationClip>();
    walk->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    const auto clip = ClipPlayable(walk);
    // Paused, so the clip's time changes only where the test sets it.
    clip->Pause();
    Output(clip);
    animator->applyRootMotion = true;
    clip->SetTime(0.5);
    graph->Evaluate(0);
    EXPECT_NEAR(rig.body->GetTransform().Position().x, 0.5f, 1e-4f);
    clip->SetTime(0.25);
    // Root motion is the difference between the previous time and the present one. Setting the
    // time once keeps the old one as previous, so the root moves along; setting it twice makes
    // both 0.25, and the root stays at 0.5.
    clip->SetTime(0.25);
    graph->Evaluate(0);
    EXPECT_NEAR(rig.body->GetTransform().Position().x, 0.5f, 1e-4f);
}

/// A value whose setting runs whatever the test wants, such as destroying what animates it.
class Trap : public Component {
public:
    int sprung = 0;
    std::function<void()> spring;

    // Names the property so that an animation curve can bind to it and reach SetLevel.
    static void Describe(Type<Trap>& type) { type.Property("level", &Trap::Level, &Trap::SetLevel); }

    float Level() const { return 0; }
    void SetLevel(float) {
        // Counted before the callback, which may destroy the component that is writing the value.
        ++sprung;
        if (spring) spring();
    }
};

TEST_F(PlayableGraphTest, AnimatorsAndAnimationsRebindOrDestroyedWhileTheyPoseAreSafe) {
    // The type has to be registered before the clip is bound, as its curve names the component as
    // text.
    TypeOf<Trap>().Register();
    const auto trap = rig.hips->GetSceneObject().AddComponent<Trap>();
    auto clip = SlideX("trap", "Hips", 1, 1);
    clip->SetCurve("Hips", "Trap", "level", AnimationCurve::Constant(1));
    Output(ClipPlayable(clip));
    trap->spring = [&] { animator->Rebind(); };
    // Each evaluation writes the value once, even though the write rebinds the animator in the
    // middle of posing. Two evaluations therefore make two, and the hips are still posed.
    graph->Evaluate(0);
    graph->Evaluate(0);
    EXPECT_EQ(trap->sprung, 2);
    EXPECT_FLOAT_EQ(rig.hips->LocalPosition().x, 1);

    trap->spring = [&] { EngineObject::DestroyImmediate(animator); };
    graph->Evaluate(0);
    EXPECT_FALSE(animator);
    // With its animator gone the output has nothing to pose, so the count stays at 3.
    graph->Evaluate(0);
    EXPECT_EQ(trap->sprung, 3);

    const auto legacy = rig.body->AddComponent<Animation>();
    legacy->AddClip(clip, "trap");
    legacy->Play("trap");
    trap->spring = [&] { EngineObject::DestroyImmediate(legacy); };
    // The first frame springs the trap and destroys the component; the second must not write
    // again. The graph does not add to the count, as it was evaluated by hand and not set playing.
    Step(2);
    EXPECT_FALSE(legacy);
    EXPECT_EQ(trap->sprung, 4);
}

/// Takes the animator's root motion and applies half of it.
class HalfStride : public Component, public AnimatorMoveListener {
public:
    void OnAnimatorMove() override {
        const auto animator = GetComponent<Animator>();
        GetTransform().SetPosition(GetTransform().Position() + animator->DeltaPosition() / 2.0f);
    }
};

TEST_F(PlayableGraphTest, AMoveListenerTakesOverTheRootMotion) {
    auto walk = New<AnimationClip>();
    walk->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 2));
    Output(ClipPlayable(walk));
    rig.body->AddComponent<HalfStride>();
    graph->Play();
    StepFor(0.5f);
    // The clip moves 2 units a second, so 0.5 s offers 1 unit, of which the listener applies half.
    // Root motion applied besides that would carry the body further.
    EXPECT_TRUE(IsNear(rig.body->GetTransform().Position(), {0.5f, 0, 0}, 0.01f));
}

TEST_F(PlayableGraphTest, AnimatorStatesPlayAndCrossFadeByName) {
    // Each clip serves as a state under its own name, so no further setup is needed before Play.
    animator->clips = {SlideX("Idle", "Hips", 0, 0), SlideX("Run", "Hips", 4, 4)};
    EXPECT_TRUE(animator->Play("Idle"));
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(animator->CrossFade("Run", 0.5f));
    StepFor(0.25f);
    EXPECT_NEAR(rig.hips->LocalPosition().x, 2, 0.15f);
    // The state being faded to counts as the current one from the start of the fade.
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    StepFor(0.5f);
    EXPECT_FLOAT_EQ(rig.hips->LocalPosition().x, 4);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Run"));
    // Run has played for 0.25 + 0.5 = 0.75 s of its one second; time spent fading in counts.
    EXPECT_NEAR(info.normalizedTime, 0.75f, 0.04f);
    EXPECT_TRUE(FailsWith([&] { animator->GetCurrentAnimatorStateInfo(1); }, "one layer"));
    EXPECT_FALSE(animator->Play("Jump"));
    EXPECT_EQ(log.Count("has no state Jump"), 1);

    animator->SetBool("grounded", true);
    animator->SetFloat("speed", 2.5f);
    EXPECT_TRUE(animator->GetBool("grounded"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
}

TEST_F(PlayableGraphTest, AnimatorTransitionsFollowItsValuesTriggersAndExitTimes) {
    using Mode = AnimatorCondition::Mode;
    animator->clips = {SlideX("Idle", "Hips", 0, 0), SlideX("Run", "Hips", 4, 4),
                       SlideX("Jump", "Hips", 8, 8)};
    // The first transition names no state to leave, so it serves as the entry while nothing plays.
    // The exit time of 1 is a share of the clip's length, so Jump ends after one full pass.
    animator->transitions = {
        {.to = "Idle", .duration = 0},
        {.from = "Idle", .to = "Run", .duration = 0, .conditions = {{Mode::Greater, "speed", 1}}},
        {.from = "Run", .to = "Idle", .duration = 0.5f, .conditions = {{Mode::Less, "speed", 1}}},
        {.fromAnyState = true,
         .to = "Jump",
         .duration = 0,
         .conditions = {{Mode::If, "jump"}, {Mode::IfNot, "falling"}}},
        {.from = "Jump", .to = "Idle", .duration = 0, .exitTime = 1},
        {.from = "Idle", .to = "Nowhere"},
    };
    Step(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "from no state at all";
    animator->SetFloat("speed", 2);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_FLOAT_EQ(rig.hips->LocalPosition().x, 4);

    animator->SetBool("falling", true);
    animator->SetTrigger("jump");
    Step(2);
    EXPECT_EQ(animator->CurrentStateName(), "Run") << "one condition fails";
    animator->SetBool("falling", false);
    // The trigger is not set again: it stayed raised while the other condition failed, and fires
    // as soon as that one holds.
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Jump");
    EXPECT_FALSE(animator->GetBool("jump")) << "a trigger is used up";
    StepFor(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Jump") << "until its clip has played";
    // Adds up to 1.1 s, past the one second clip. The state is only checked for not being Jump,
    // since Idle may already have given way to Run.
    StepFor(0.6f);
    EXPECT_NE(animator->CurrentStateName(), "Jump");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Run") << "by way of Idle, as the speed is still high";

    animator->SetFloat("speed", 0);
    StepFor(0.25f);
    // The fade lasts 0.5 s, so after 0.25 s the hips are about halfway from Run's 4 to Idle's 0.
    // The wide tolerance allows for a frame or two.
    EXPECT_NEAR(rig.hips->LocalPosition().x, 2, 0.3f) << "half faded";
    StepFor(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(log.Count("Nowhere"), 0) << "a transition to a missing state is passed over";
}

TEST_F(PlayableGraphTest, RebindFollowsAChangedHierarchy) {
    Output(ClipPlayable(SlideX("tail", "Hips/Tail", 5, 5)));
    // The clip names a bone that does not exist yet, and evaluating must pass over it without
    // failing.
    graph->Evaluate(0);
    const auto tail = Skeleton::Add(*rig.hips, "Tail");
    // Looks the paths up again, so that the bone added since the first evaluation is found and
    // posed.
    animator->Rebind();
    graph->Evaluate(0);
    EXPECT_FLOAT_EQ(tail->LocalPosition().x, 5);
}

}  // namespace
}  // namespace zorb
