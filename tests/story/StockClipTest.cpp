/*
 * Places timeline clips on an actor, moves the playhead and compares the scene at chosen times.
 * Sample jumps straight to a time, so tests use it to look inside a clip, past its end and back at
 * 0, where temporary effects must be gone. Play with StepFor is used where the result depends on
 * running frames, as with pausing. Clips go on the single track of the fixture unless another
 * track is passed, and they work on the actor of its group, so later clips build on the state that
 * earlier ones left.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "story/StoryTest.h"
#include "story/clips/AnimationClips.h"
#include "story/clips/AudioClips.h"
#include "story/clips/EventClips.h"
#include "story/clips/ObjectClips.h"
#include "story/clips/SceneClips.h"
#include "story/clips/TransformClips.h"

namespace zorb::StoryEditor {
namespace {

/// Counts the messages it hears.
class Listener : public Component {
public:
    // Kept in order of arrival, so a test can compare the whole sequence. Numbers enter as text,
    // 2.5 as "2.5".
    std::vector<std::string> heard;

    // Clips reach this component by text: messages name "Hello" and "Number", and an animated
    // parameter names "Listener" and "level". A renamed entry here breaks those tests without a
    // compile error.
    static void Describe(Type<Listener>& type) {
        type.Method("Hello", &Listener::Hello)
            .Method("Number", &Listener::Number)
            .Field("level", &Listener::level);
    }

    float level = 0;

    void Hello() { heard.push_back("hello"); }
    void Number(float value) { heard.push_back(fmt::format("{}", value)); }
};

/// What a test compares of the scene before and after a timeline: every object's pose, activity and parent.
std::string SceneState() {
    // The result is compared as one string, so an object too many or too few shows up as well as a
    // changed pose. Rounding hides float drift: 3.0001 and 3 both print as 3.000.
    std::string state;
    for (const auto& object : EngineObject::All<SceneObject>()) {
        if (object->IsTemplate()) continue;
        const Transform& transform = object->GetTransform();
        const Vector3 position = transform.Position(), euler = transform.EulerAngles(),
                      scale = transform.LocalScale();
        state += fmt::format(
            "{} {} ({:.3f},{:.3f},{:.3f}) ({:.2f},{:.2f},{:.2f}) ({:.3f},{:.3f},{:.3f}) {}\n", object->Name(),
            object->ActiveSelf(), position.x, position.y, position.z, euler.x, euler.y, euler.z, scale.x,
            scale.y, scale.z, transform.Parent() ? transform.Parent()->Name() : "-");
    }
    // The time scale belongs to no object, so it has to be added separately for a clip that
    // changes it to be noticed.
    return state + fmt::format("timeScale {}", Time::TimeScale());
}

class StockClipTest : public StoryTest {
protected:
    // Has to happen before a clip looks the component up by its name.
    StockClipTest() { RegisterTypes<Listener>(); }

    // Start, length and blends are in timeline seconds: Clip<X>(1, 2, 1, 0) covers 1 to 3 and
    // blends in from 1 to 2. Without blends the clip has its full weight for its whole span.
    template <class C>
    Ref<C> Clip(float start, float length, float blendIn = 0, float blendOut = 0) {
        auto clip = AddClip<C>(start);
        clip->setLength(length);
        clip->setBlendIn(blendIn);
        clip->setBlendOut(blendOut);
        return clip;
    }
};

TEST_F(StockClipTest, TransformClipsReachTheirGoalsAndRewindPutsTheActorBack) {
    actor->GetTransform().SetPosition({1, 0, 0});
    const auto moveTo = Clip<MoveTo>(0, 1);
    moveTo->targetPosition = {0, 0, 5};
    moveTo->space = TransformSpace::WorldSpace;
    Clip<ScaleTo>(1, 1)->targetScale = {2, 2, 2};
    Clip<RotateBy>(2, 1)->rotation = {0, 270, 0};
    const auto moveBy = Clip<MoveBy>(3, 1);
    moveBy->moveAmount = {0, 1, 0};
    moveBy->perSecond = true;

    // The end of the second clip: the move ended at 1 and the scaling ends here, so both goals
    // must be met exactly.
    cutscene->Sample(2);
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {0, 0, 5}));
    EXPECT_TRUE(IsNear(actor->GetTransform().LocalScale(), {2, 2, 2}));
    // Half a second into the last clip at one unit per second lifts y to 0.5, while z keeps the 5
    // left by the first clip.
    cutscene->Sample(3.5f);
    EXPECT_NEAR(actor->GetTransform().LocalEulerAngles().y, 270, 1e-2);
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {0, 0.5f, 5}));
    // Jumping back leaves the three later clips and lands in the middle of the first. The scale
    // must be 1 again, while the actor is still on its way, hence only a lower bound for z.
    cutscene->Sample(0.5f);
    EXPECT_GT(actor->GetTransform().Position().z, 0.1f);
    EXPECT_TRUE(IsNear(actor->GetTransform().LocalScale(), {1, 1, 1}));
    cutscene->Sample(0);
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {1, 0, 0}));
}

TEST_F(StockClipTest, PlayingForwardAndRewindingGivesTheStartingSceneBack) {
    const auto target = New<SceneObject>("Target");
    target->GetTransform().SetPosition({3, 1, 4});
    const auto prop = New<SceneObject>("Prop");
    const auto lamp = New<SceneObject>("Lamp");
    const auto hanger = New<SceneObject>("Hanger");
    const auto path = Spawn<BezierPath>();
    // The points become children of the path, and their order of creation gives the route.
    for (const Vector3& where : {Vector3(0, 0, 0), Vector3(4, 0, 4), Vector3(8, 0, 0)}) {
        Spawn<BezierPoint>(&path->GetTransform())->GetTransform().SetPosition(where);
    }
    actor->GetTransform().SetPosition({-1, 0, 2});
    actor->AddComponent<Listener>();

    Clip<MoveTo>(0, 1)->targetPosition = {2, 0, 2};
    Clip<RotateTo>(0.5f, 1)->targetRotation = {0, 45, 0};
    const auto around = Clip<RotateAround>(1, 1);
    around->degrees = 90;
    Clip<ScaleBy>(1.5f, 1)->scaleAmount = {0.5f, 0.5f, 0.5f};
    Clip<LookAt>(2, 1, 0.2f, 0)->targetObject = target;
    const auto match = Clip<MatchTransformsToTarget>(3, 1, 0.3f, 0);
    match->targetObject = target;
    match->matchScale = true;
    // A length of 0 makes this a change at one moment. It outlasts the clip and is undone only by
    // rewinding, unlike AttachObject below, which has a span.
    Clip<SetTransformParent>(4, 0)->newParent = hanger;
    Clip<SetTransformValues>(4.5f, 0)->position = {0, 3, 0};
    const auto attach = Clip<AttachObject>(5, 1);
    attach->targetObject = prop;
    Clip<FollowPath>(5, 1)->path = path;
    Clip<AnimateOnPath>(6, 1)->path = path;
    Clip<SetActorActiveState>(7, 0.5f);
    Clip<DirectorDisableGameObjects>(6, 0)->targetObjects = {lamp};
    const auto spawned = Clip<InstantiateObject>(6, 2, 0.5f, 0.5f);
    spawned->targetObject = prop;
    Clip<AnimateTimeScale>(8, 1, 0.2f, 0.2f)->timeScale = 0.25f;

    // Taken after the last object is created, because groups, tracks and clips are scene objects
    // too and appear in the text.
    const std::string before = SceneState();
    cutscene->Play();
    // 7.2 lies inside the actor's inactive span of 7 to 7.5 and the spawned copy's span of 6 to 8,
    // and after the lamp was switched off at 6.
    StepFor(7.2f);
    EXPECT_FALSE(actor->ActiveSelf()) << "inside the activity clip";
    EXPECT_FALSE(lamp->ActiveSelf());
    ASSERT_TRUE(spawned->Instance());
    EXPECT_NE(SceneState(), before);
    StepFor(5);
    EXPECT_FALSE(cutscene->isActive);
    EXPECT_EQ(actor->GetTransform().Parent(), &hanger->GetTransform()) << "re-parented for good";
    EXPECT_FALSE(spawned->Instance()) << "the copy went at the end of its clip";

    cutscene->Rewind();
    Step();
    // Equality needs all the changes undone together: the actor's pose and parent, the lamp, the
    // prop, the time scale, and no leftover copy, which would add a line.
    EXPECT_EQ(SceneState(), before);
}

TEST_F(StockClipTest, TemporaryStatesHoldOnlyForTheClip) {
    Clip<SetActorActiveState>(1, 1);
    const auto prop = New<SceneObject>("Prop");
    const auto attach = Clip<AttachObject>(1, 1);
    attach->targetObject = prop;
    cutscene->Sample(1.5f);
    EXPECT_FALSE(actor->ActiveSelf());
    EXPECT_EQ(prop->GetTransform().Parent(), &actor->GetTransform());
    // Both clips end at 2, so this is past their spans and the actor and the prop must be as they
    // were.
    cutscene->Sample(3);
    EXPECT_TRUE(actor->ActiveSelf());
    EXPECT_EQ(prop->GetTransform().Parent(), nullptr);
    // Time now runs backwards from 3 into the clip, so it is entered through its end and has to
    // apply its state just as from the start.
    cutscene->Sample(1.5f);
    EXPECT_FALSE(actor->ActiveSelf()) << "entered again from the end";
}

TEST_F(StockClipTest, MessagesGoForwardOnce) {
    const auto listener = actor->AddComponent<Listener>();
    // AddClip sets only the start, which is enough for clips that act at a single moment.
    AddClip<SendMessage>(1)->message = "Hello";
    const auto number = AddClip<SendMessageOf<float>>(2);
    number->message = "Number";
    number->value = 2.5f;
    AddClip<SendGlobalMessage>(3)->message = "Hello";
    const auto raise = AddClip<RaiseRavelEvent>(4);
    raise->target = actor;
    raise->forwardMessage = "Hello";
    raise->backwardMessage = "Hello";
    AddClip<DebugLog>(4)->log = "the story goes on";

    // One jump from 0 to 5 crosses all the clips. Each still fires, in order of start time: hello
    // at 1, 2.5 at 2, hello at 3 and hello at 4.
    cutscene->Sample(5);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"hello", "2.5", "hello", "hello"}));
    EXPECT_EQ(log.Count("the story goes on"), 1);
    // Cleared so that the next comparison sees only what the way back sends.
    listener->heard.clear();
    cutscene->Sample(0);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"hello"})) << "only the backward event";
    EXPECT_EQ(TypeOf<SendMessageOf<float>>().Name(), "SendMessageFloat");
}

TEST_F(StockClipTest, PauseCutsceneStopsTheClockUntilResumed) {
    AddClip<PauseCutscene>(0.5f);
    cutscene->Play();
    StepFor(2);
    EXPECT_TRUE(cutscene->isPaused);
    // Two seconds have passed but the playhead stays by the clip. The tolerance leaves room for
    // the frame in which the start of the clip is crossed.
    EXPECT_NEAR(cutscene->currentTime(), 0.5f, 0.05f);
    cutscene->Resume();
    // Continues from about 0.5, so a further second brings the playhead to about 1.5.
    StepFor(1);
    EXPECT_GT(cutscene->currentTime(), 1);
}

TEST_F(StockClipTest, ScrubbingAStoppedCutsceneOverAPauseLeavesItFreeToPlay) {
    AddClip<PauseCutscene>(0.5f);
    // Crosses the clip forwards, backwards and forwards again while nothing is playing. A pause
    // set here would block the later Play.
    cutscene->Sample(1);
    cutscene->Sample(0);
    cutscene->Sample(2);
    EXPECT_FALSE(cutscene->isPaused);
    cutscene->Rewind();
    cutscene->Play();
    // Stops short of the clip at 0.5, so progress here shows that Play took effect and was not
    // refused.
    StepFor(0.3f);
    EXPECT_EQ(log.Count("Play called on a Paused cutscene"), 0);
    EXPECT_GT(cutscene->currentTime(), 0.2f) << "it plays";
    StepFor(1);
    EXPECT_TRUE(cutscene->isPaused) << "and a playing cutscene still pauses at the clip";
}

TEST_F(StockClipTest, AnimatedParametersDriveMembersAndAreRestored) {
    const auto listener = actor->AddComponent<Listener>();
    const auto clip = Clip<AnimateProperties>(1, 2);
    // Curve times count from the start of the clip, and each component of a member has its own
    // curve. Sampling at 2 is one second in, halfway along the two-second lines: level is 5 of 10
    // and y is 2 of 4.
    clip->_animationData.animatedParameters = {
        {"Listener", "level", {AnimationCurve::Linear(0, 0, 2, 10)}},
        {"Transform",
         "localPosition",
         {AnimationCurve::Constant(1), AnimationCurve::Linear(0, 0, 2, 4), AnimationCurve::Constant(0)}}};
    cutscene->Sample(2);
    EXPECT_NEAR(listener->level, 5, 1e-3);
    EXPECT_TRUE(IsNear(actor->GetTransform().LocalPosition(), {1, 2, 0}));
    cutscene->Sample(0);
    EXPECT_EQ(listener->level, 0);
    EXPECT_TRUE(IsNear(actor->GetTransform().LocalPosition(), {0, 0, 0}));
}

TEST_F(StockClipTest, AMalformedParameterLeavesItsClipOutAndTheTimelineGoesOn) {
    const auto broken = Clip<AnimateProperties>(0, 2);
    // No Listener was added to this actor, so the parameter has nothing to drive.
    broken->_animationData.animatedParameters = {{"Listener", "level", {AnimationCurve::Constant(1)}}};
    const auto move = Clip<MoveTo>(0, 1);
    move->targetPosition = {0, 0, 3};
    move->space = TransformSpace::WorldSpace;
    // Still inside the broken clip, which runs to 2, and past the end of the move, so the move
    // must have reached its goal in spite of the failure.
    cutscene->Sample(1.5f);
    EXPECT_EQ(log.TakeErrors("the actor has no Listener"), 1);
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {0, 0, 3}));
}

TEST_F(StockClipTest, SubCutsceneFollowsThisOnesTime) {
    const auto inner = Spawn<Cutscene>();
    inner->GetSceneObject().SetName("Inner");
    inner->setLength(3);
    // Added without a length: the clip takes it from the inner cutscene, as the check for 3 shows.
    const auto clip = AddClip<SubCutscene>(2);
    clip->cutscene = inner;
    EXPECT_EQ(clip->length(), 3);
    // The inner playhead is the outer time less the start of the clip: 3.5 - 2 = 1.5.
    cutscene->Sample(3.5f);
    EXPECT_EQ(inner->currentTime(), 1.5f);
    cutscene->Sample(0);
    EXPECT_EQ(inner->currentTime(), 0);
}

TEST_F(StockClipTest, PlayAudioSoundsInStepWithTheTimeline) {
    const auto clip = Clip<PlayAudio>(1, 3);
    // One channel of 88200 samples at 44100 a second makes two seconds of sound, deliberately
    // shorter than the clip's three.
    clip->audioClip = AudioClip::Create("tone", 44100 * 2, 1, 44100);
    clip->volume = 0.5f;
    cutscene->Sample(1.2f);
    cutscene->Sample(1.5f);
    ASSERT_TRUE(clip->Source());
    EXPECT_TRUE(clip->Source()->IsPlaying());
    // 1.5 is half a second into the clip. The wide tolerance allows for playback that does not
    // land exactly on the timeline's time.
    EXPECT_NEAR(clip->Source()->PlaybackTime(), 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(clip->Source()->Volume(), 0.5f);
    // 2.5 seconds into the clip, after the two-second sound but before the clip ends at 4.
    cutscene->Sample(3.5f);
    EXPECT_FALSE(clip->Source()->IsPlaying()) << "the sound has ended before the clip";
    cutscene->Sample(0);
    EXPECT_FALSE(clip->Source()->IsPlaying());
}

TEST_F(StockClipTest, AnimationClipsPoseTheActorByTheTimelinesTime) {
    const auto arm = New<SceneObject>("Arm");
    // The animation finds its object by the path "Arm" below the actor, so both the name and the
    // parent matter.
    arm->GetTransform().SetParent(&actor->GetTransform(), false);
    const auto animation = New<AnimationClip>();
    animation->SetCurve("Arm", "Transform", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 2));
    const auto clip = Clip<PlayAnimationClip>(1, 2);
    clip->animationClip = animation;
    clip->loop = true;
    cutscene->Sample(1.5f);
    EXPECT_NEAR(arm->GetTransform().LocalPosition().y, 1, 1e-3);
    // 1.5 seconds in, the one-second animation wraps to 0.5, the same point as before, so the
    // height is 1 again. Without looping it would have passed its last key.
    cutscene->Sample(2.5f);
    EXPECT_NEAR(arm->GetTransform().LocalPosition().y, 1, 1e-3) << "looped";
    cutscene->Sample(0);
    EXPECT_EQ(arm->GetTransform().LocalPosition().y, 0);
}

TEST_F(StockClipTest, AnimationClipsOfTwoTracksPlayOnTheTracksLayers) {
    const auto arm = New<SceneObject>("Arm");
    arm->GetTransform().SetParent(&actor->GetTransform(), false);
    const auto both = New<AnimationClip>();
    // Equal keys at both ends make each curve constant, so a sampled value depends only on layers
    // and blending, never on the time within the animation.
    both->SetCurve("Arm", "Transform", "localPosition.x", AnimationCurve::Linear(0, 1, 1, 1));
    both->SetCurve("Arm", "Transform", "localPosition.y", AnimationCurve::Linear(0, 2, 1, 2));
    const auto raised = New<AnimationClip>();
    // Has no curve for x, so the lower layer's x of 1 must remain visible even where this one has
    // full weight.
    raised->SetCurve("Arm", "Transform", "localPosition.y", AnimationCurve::Linear(0, 4, 1, 4));
    Clip<PlayAnimationClip>(1, 4)->animationClip = both;
    // The second track is the higher layer, though the first one updates after it.
    const auto upper = AddTrack<ActorActionTrack>(*group);
    const auto top = AddClip<PlayAnimationClip>(2, upper.Get());
    top->setLength(2);
    // The upper clip starts at 2, so at 2.5 its weight is 0.5 and y is 2 + (4 - 2) * 0.5 = 3. From
    // 3 on it is 4.
    top->setBlendIn(1);
    top->animationClip = raised;
    const auto at = [&](float time) {
        cutscene->Sample(time);
        return arm->GetTransform().LocalPosition();
    };
    EXPECT_TRUE(IsNear(at(1.5f), {1, 2, 0}));
    EXPECT_EQ(upper->layerOrder, 1);
    EXPECT_TRUE(IsNear(at(2.5f), {1, 3, 0})) << "half blended over the layer below";
    EXPECT_TRUE(IsNear(at(3.5f), {1, 4, 0})) << "the higher layer wins";
    EXPECT_TRUE(IsNear(at(1.5f), {1, 2, 0})) << "run back before the upper clip";
    EXPECT_TRUE(IsNear(at(0), {0, 0, 0}));
}

TEST_F(StockClipTest, ALayerWeightScalesHowFarTheAnimatorMovesTheActor) {
    const auto arm = New<SceneObject>("Arm");
    arm->GetTransform().SetParent(&actor->GetTransform(), false);
    const auto raise = New<AnimationClip>();
    raise->SetName("Raise");
    raise->SetCurve("Arm", "Transform", "localPosition.y", AnimationCurve::Linear(0, 2, 1, 2));
    const auto animator = actor->AddComponent<Animator>();
    animator->clips = {raise};
    ASSERT_TRUE(animator->Play("Raise"));
    // The blend carries the layer from its own weight of 1 to the clip's 0 between 1 and 2. At
    // 1.75 the weight is 0.25, which leaves 0.5 of the raised height of 2.
    const auto lower = Clip<AnimateLayerWeight>(1, 2, 1, 0);
    lower->weight = 0;
    Clip<AnimateLayerWeight>(1, 2)->layerIndex = 1;  // a layer it lacks: left out, the rest plays
    const auto heightAt = [&](float time) {
        // Sample sets the weight, and the frame stepped after it lets the animator pose the arm
        // with that weight.
        cutscene->Sample(time);
        Step();
        return arm->GetTransform().LocalPosition().y;
    };
    EXPECT_NEAR(heightAt(0.5f), 2, 1e-3);
    EXPECT_NEAR(heightAt(1.5f), 1, 1e-3) << "half way through the blend";
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 0.5f);
    EXPECT_NEAR(heightAt(1.75f), 0.5f, 1e-3);
    EXPECT_NEAR(heightAt(3.5f), 2, 1e-3) << "given back at the end";
    EXPECT_NEAR(heightAt(1.75f), 0.5f, 1e-3) << "time runs back into the clip";
    EXPECT_NEAR(heightAt(0), 2, 1e-3);
    // Asked directly, the animator throws for a layer it lacks, while the clip with the same index
    // did not keep the timeline from playing.
    EXPECT_THROW(animator->SetLayerWeight(1, 1), Error);
}

TEST_F(StockClipTest, GoalClipsBendALimbAndTurnAHeadAndGiveThemBack) {
    // An arm hangs down from the shoulder, two units long; the head looks along z.
    const auto bone = [&](const char* name, Transform& on, const Vector3& at) {
        const auto object = New<SceneObject>(name);
        object->GetTransform().SetParent(&on, false);
        object->GetTransform().SetLocalPosition(at);
        return object;
    };
    const auto shoulder = bone("Shoulder", actor->GetTransform(), {0, 0, 0});
    const auto elbow = bone("Elbow", shoulder->GetTransform(), {0, -1, 0});
    const auto hand = bone("Hand", elbow->GetTransform(), {0, -1, 0});
    const auto head = bone("Head", actor->GetTransform(), {0, 1, 0});
    actor->AddComponent<Animator>();
    const auto reach = Clip<AnimateLimbIK>(1, 2);
    reach->boneName = "Hand";
    // About 1.41 from the shoulder and so within the arm's reach of 2: the hand can get there
    // exactly, but only by bending the elbow.
    reach->targetPosition = {1, -1, 0};
    const auto look = Clip<AnimateLookAtIK>(1, 2);
    look->boneName = "Head";
    look->target = New<SceneObject>("Seen");
    // Level with the head at height 1, so looking at it means facing exactly along x.
    look->target->GetTransform().SetPosition({5, 1, 0});
    const auto handAt = [&](float time) {
        cutscene->Sample(time);
        Step();
        return hand->GetTransform().Position();
    };

    EXPECT_TRUE(IsNear(handAt(1.5f), {1, -1, 0}));
    // The shoulder sits at the origin, so the elbow's distance from the origin is the length of
    // the upper bone.
    EXPECT_NEAR(glm::length(elbow->GetTransform().Position()), 1, 1e-4) << "the bones keep their lengths";
    EXPECT_TRUE(IsNear(head->GetTransform().Forward(), {1, 0, 0}));
    reach->weight = 0.5f;
    const Vector3 halfWay = handAt(1.5f);
    // Only rules out the rest position and the goal, since a half weight need not put the hand on
    // the straight line between them.
    EXPECT_GT(glm::length(halfWay - Vector3(0, -2, 0)), 0.1f);
    EXPECT_GT(glm::length(halfWay - Vector3(1, -1, 0)), 0.1f);
    // A further frame with no new Sample. If the half weight were applied to the already bent
    // pose, the hand would creep nearer to the goal.
    Step();
    EXPECT_TRUE(IsNear(hand->GetTransform().Position(), halfWay))
        << "a part weight does not add up by frames";
    EXPECT_TRUE(IsNear(handAt(0), {0, -2, 0}));
    // The first number is w, so this is the identity, the rotation the bones started with.
    EXPECT_EQ(shoulder->GetTransform().LocalRotation(), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(head->GetTransform().LocalRotation(), Quaternion(1, 0, 0, 0));

    // Changed while the playhead is at 0, before the clip, so the next Sample enters it with the
    // new name.
    reach->boneName = "Tail";  // not on the actor: the clip fails, the rest of the timeline plays
    EXPECT_TRUE(IsNear(handAt(1.5f), {0, -2, 0}));
    EXPECT_TRUE(IsNear(head->GetTransform().Forward(), {1, 0, 0}));
    EXPECT_GE(log.TakeErrors("no bone \"Tail\" below Actor"), 1);
}

TEST_F(StockClipTest, AnimatorParametersAreSetAndGivenBack) {
    const auto animator = actor->AddComponent<Animator>();
    animator->SetFloat("speed", 1);
    const auto flag = Clip<AnimateBoolParameter>(1, 1);
    flag->parameterName = "armed";
    flag->value = true;
    const auto speed = Clip<AnimateFloatParameter>(1, 2, 1, 0);
    speed->parameterName = "speed";
    // Blending over one second from the animator's own 1 gives 1 + (3 - 1) * 0.5 = 2 at the time
    // 1.5.
    speed->value = 3;
    AddClip<AnimateTrigger>(1)->parameterName = "jump";
    cutscene->Sample(1.5f);
    EXPECT_TRUE(animator->GetBool("armed"));
    EXPECT_TRUE(animator->GetBool("jump"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2);
    // Past the end of the flag's clip at 2 but inside the speed clip, which runs to 3.
    cutscene->Sample(2.5f);
    EXPECT_FALSE(animator->GetBool("armed")) << "for the clip's length only";
    cutscene->Sample(0);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1);
}

TEST_F(StockClipTest, PathfindingWalksAroundAWallInTheTimeTheWalkTakes) {
    const auto floor = New<SceneObject>("Floor");
    // A box one unit high centred at -0.5 has its top at y = 0, the height at which the actor
    // walks.
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
    const auto wall = New<SceneObject>("Wall");
    wall->GetTransform().SetPosition({0, 1, 0});
    // Twelve units along z put the wall's ends at -6 and 6 on a floor that reaches from -10 to 10,
    // leaving a gap at either side.
    wall->AddComponent<BoxCollider>()->size = {1, 2, 12};
    // Comes after both colliders, because the mesh is built from what stands in the scene at this
    // moment.
    NavMesh::Build();
    actor->GetTransform().SetPosition({-5, 0, 0});
    const auto walk = AddClip<PathfindTo>(1);
    walk->targetPosition = {5, 0, 0};
    walk->space = TransformSpace::WorldSpace;
    walk->speed = 2;
    const auto lost = AddClip<PathfindTo>(1);
    // Far outside the floor, so no way exists. The failure is logged and must not disturb the walk
    // that starts at the same time.
    lost->targetPosition = {50, 0, 50};
    lost->space = TransformSpace::WorldSpace;

    // Finds the ways and thereby fixes the length of the walk, which the sample times below are
    // computed from.
    cutscene->PreInitialize();
    EXPECT_EQ(log.Count("PathfindTo: no way for 'Actor'"), 1);
    // The straight line is 10 units, 5 seconds at a speed of 2; the detour has to take longer.
    EXPECT_GT(walk->length(), 10.0f / 2) << "longer than the straight line through the wall";
    cutscene->Sample(1 + walk->length() / 2);
    EXPECT_GT(std::abs(actor->GetTransform().Position().z), 5) << "going round the wall";
    cutscene->Sample(1 + walk->length());
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {5, 0, 0}, 0.3f));
    cutscene->Sample(0);
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {-5, 0, 0}));
}

TEST_F(StockClipTest, GrounderAndGravity) {
    const auto floor = New<SceneObject>("Floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
    actor->GetTransform().SetPosition({1, 5, 1});
    AddClip<SimpleGrounder>(1);
    Clip<AnimateGravity>(1, 1)->gravity = {0, -1, 0};
    cutscene->Sample(1.5f);
    // The actor drops from 5 to the top of the floor at 0 and keeps its x and z.
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {1, 0, 1}));
    EXPECT_TRUE(IsNear(Physics::Gravity(), {0, -1, 0}));
    cutscene->Sample(0);
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {1, 5, 1}));
    // Gravity is a global setting, so the clip has to hand back the default.
    EXPECT_NEAR(Physics::Gravity().y, -9.81f, 1e-3);
}

}  // namespace
}  // namespace zorb::StoryEditor
