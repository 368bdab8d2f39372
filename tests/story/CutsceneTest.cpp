/*
 * Tests how a cutscene moves its time and what its clips, groups and sections get to hear of it.
 * Sample sets the time directly and Play lets frames move it; either way a probe clip writes its
 * callbacks, in the order they come, into one shared text. ProbeClip::Take returns that text and
 * empties it, so a test first takes away the entries it does not want to compare. Refused or
 * failing operations show up in the log, and log.TakeErrors both counts and checks them.
 */
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "story/StoryTest.h"

namespace zorb::StoryEditor {
namespace {

/// Writes its steps, with clip-local times, into a shared diary.
class ProbeClip : public ActorActionClip {
public:
    // Static, so that the entries of several clips stand in the order in which they were called.
    // It outlives a test, which is why the fixture's constructor empties it.
    static inline std::string diary;
    float span = 2;
    bool fail = false;

    static void Describe(Type<ProbeClip>& type) { type.Field("span", &ProbeClip::span); }

    float length() const override { return span; }
    void setLength(float length) override { span = length; }

    static std::string Take() { return std::exchange(diary, ""); }

protected:
    void Note(const std::string& step) { diary += Name() + "." + step + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnter() override { Note("enter"); }
    // `previous` is the clip-local time of the update before. A failing probe throws before it
    // notes anything, so its failed updates leave no entry.
    void OnUpdate(float time, float previous) override {
        if (fail) throw Error(ErrorKind::InvalidOperation, "the probe fails");
        Note(fmt::format("update({:.2f},{:.2f})", time, previous));
    }
    void OnExit() override { Note("exit"); }
    void OnReverseEnter() override { Note("reenter"); }
    void OnReverse() override { Note("reverse"); }
};

class CutsceneTest : public StoryTest {
protected:
    CutsceneTest() { ProbeClip::Take(); }

    // The name is what starts each entry in the diary, so clips that are compared need different
    // names.
    Ref<ProbeClip> Probe(std::string name, float start, float length) {
        auto clip = AddClip<ProbeClip>(start);
        clip->GetSceneObject().SetName(std::move(name));
        clip->span = length;
        return clip;
    }
};

TEST_F(CutsceneTest, SamplesEnterUpdateExitAndReverse) {
    Probe("a", 1, 2);
    // The clip covers 1 to 3. Crossing its start gives enter and an update at local time 0, and
    // then the running clip is brought to 2 - 1 = 1.
    cutscene->Sample(2);
    EXPECT_EQ(ProbeClip::Take(), "a.enter a.update(0.00,0.00) a.update(1.00,0.00) ");
    // Time 4 lies past the end, so the last update is held at the clip's length, 2, and comes
    // before the exit.
    cutscene->Sample(4);
    EXPECT_EQ(ProbeClip::Take(), "a.update(2.00,1.00) a.exit ");
    // Coming back over the end mirrors the way in: an update at local time 2 first, then one at
    // 2.5 - 1 = 1.5.
    cutscene->Sample(2.5f);
    EXPECT_EQ(ProbeClip::Take(), "a.reenter a.update(2.00,2.00) a.update(1.50,2.00) ");
    // Leaving through the start ends with an update at exactly 0, so a clip can restore its first
    // state before the reverse.
    cutscene->Sample(0);
    EXPECT_EQ(ProbeClip::Take(), "a.update(0.00,1.50) a.reverse ");
    cutscene->Sample(0);
    EXPECT_EQ(ProbeClip::Take(), "") << "the same boundary twice does nothing the second time";
}

TEST_F(CutsceneTest, AnAuthorAddsAClipThatThenPlays) {
    // AddAction is the author's way to add a clip and calls OnCreate, which the clips made by
    // Probe do not show in their diaries. The new clip carries its type's name.
    const auto added = track->AddAction(TypeOf<ProbeClip>(), 1);
    EXPECT_EQ(ProbeClip::Take(), "ProbeClip.create ") << "on adding, not on loading";
    EXPECT_FLOAT_EQ(added->startTime(), 1);
    ASSERT_EQ(track->_actionClips.size(), 1u);
    EXPECT_EQ(track->_actionClips[0], added);
    cutscene->Sample(1.5f);
    EXPECT_EQ(ProbeClip::Take(), "ProbeClip.enter ProbeClip.update(0.00,0.00) ProbeClip.update(0.50,0.00) ");
    EXPECT_THROW(track->AddAction(TypeOf<Cutscene>(), 0), Error);
    EXPECT_THROW(track->AddAction(TypeOf<ActionClip>(), 0), Error);
    // Every ordering comparison with NaN is false, so such a start would have no place among the
    // other times.
    EXPECT_THROW(track->AddAction(TypeOf<ProbeClip>(), NAN), Error);
    EXPECT_EQ(track->GetTransform().Children().size(), 1u) << "nothing is left of a refused clip";
}

TEST_F(CutsceneTest, PointersAtOneTimeKeepTheirInsertionOrder) {
    Probe("first", 1, 1);
    Probe("second", 1, 1);
    // The boundaries are handled first, one clip after the other, each with its enter and its
    // update at 0. Only then are the running clips moved on to 0.5, in the same order.
    cutscene->Sample(1.5f);
    EXPECT_EQ(ProbeClip::Take(),
              "first.enter first.update(0.00,0.00) second.enter second.update(0.00,0.00) "
              "first.update(0.50,0.00) second.update(0.50,0.00) ");
}

TEST_F(CutsceneTest, PlaysOnceThroughFramesAndStops) {
    Probe("a", 0.1f, 0.2f);
    int stops = 0;
    cutscene->setLength(1);
    Step();
    cutscene->Play([&] { ++stops; });
    EXPECT_TRUE(cutscene->isActive);
    EXPECT_GT(cutscene->currentTime(), 0) << "the first step runs in the frame of Play";
    // The clip ends at 0.3 and the cutscene at 1, so the exit must be there while the cutscene
    // still runs.
    StepFor(0.5f);
    EXPECT_NE(ProbeClip::Take().find("a.exit"), std::string::npos);
    StepFor(1);
    EXPECT_FALSE(cutscene->isActive);
    EXPECT_EQ(cutscene->currentTime(), 1) << "Skip samples the end";
    EXPECT_EQ(stops, 1);
    // A second stop is only logged; the callback must not run again, which the unchanged count
    // shows.
    cutscene->Stop();
    EXPECT_EQ(log.Count("Called Stop on a non-active cutscene"), 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(CutsceneTest, StopModesDecideTheLastSample) {
    Probe("a", 0, 5);
    const struct {
        Cutscene::StopMode mode;
        float time;
    } cases[] = {
        {Cutscene::StopMode::Skip, 10}, {Cutscene::StopMode::Rewind, 0}, {Cutscene::StopMode::Hold, -1}};
    for (const auto& each : cases) {
        // The mode of the round before decides where the time was left, 10 after Skip, so each
        // round starts from 0 again.
        cutscene->Rewind();
        cutscene->Play();
        Step(3);
        const float held = cutscene->currentTime();
        cutscene->Stop(each.mode);
        EXPECT_EQ(cutscene->currentTime(), each.time < 0 ? held : each.time) << ToString(each.mode);
    }
}

TEST_F(CutsceneTest, RefusesBadPlaysAndResumesAPausedOne) {
    // Forwards from 5 to 2 is refused with an error and leaves the cutscene inactive.
    cutscene->Play(5, 2, Cutscene::WrapMode::Once, {});
    EXPECT_EQ(log.TakeErrors("End Time must be greater than Start Time."), 1);
    EXPECT_FALSE(cutscene->isActive);

    cutscene->Play(5, 2, Cutscene::WrapMode::Once, {}, Cutscene::PlayingDirection::Backwards);
    EXPECT_TRUE(cutscene->isActive) << "backwards a start after the end is allowed";
    cutscene->Play();
    EXPECT_EQ(log.Count("Cutscene already Running."), 1);

    cutscene->Pause();
    const float paused = cutscene->currentTime();
    Step(5);
    EXPECT_EQ(cutscene->currentTime(), paused);
    cutscene->Play();
    EXPECT_EQ(log.Count("Play called on a Paused cutscene. Cutscene will now resume."), 1);
    Step(2);
    // The plain Play() names no direction, yet the time goes on falling: resuming keeps the run
    // that was paused.
    EXPECT_LT(cutscene->currentTime(), paused);
}

TEST_F(CutsceneTest, LoopsOverARangeThatDoesNotStartAtZero) {
    auto clip = Probe("a", 3, 1);
    cutscene->Play(2, 4, Cutscene::WrapMode::Loop, {});
    // The range is 2 s long, so 2.5 s end about half a second into the second round, near 2.5. The
    // clip starts at 3, is entered in the first round, and the jump from 4 to 2 crosses its start
    // backwards.
    StepFor(2.5f);
    const std::string diary = ProbeClip::Take();
    EXPECT_NE(diary.find("a.reverse"), std::string::npos) << "the jump back reverses what was entered";
    EXPECT_GT(cutscene->currentTime(), 2);
    EXPECT_LT(cutscene->currentTime(), 3) << "the loop does not stick at its end";
    EXPECT_TRUE(cutscene->isActive);
}

TEST_F(CutsceneTest, PingPongTurnsAtBothEnds) {
    cutscene->Play(2, 3, Cutscene::WrapMode::PingPong, {});
    // The range is 1 s long: after 1.2 s the time has turned at 3 and is near 2.8, and after 2.4 s
    // it has turned again at 2 and is near 2.4.
    StepFor(1.2f);
    EXPECT_EQ(cutscene->playingDirection, Cutscene::PlayingDirection::Backwards);
    EXPECT_LT(cutscene->currentTime(), 3);
    StepFor(1.2f);
    EXPECT_EQ(cutscene->playingDirection, Cutscene::PlayingDirection::Forwards);
    EXPECT_GT(cutscene->currentTime(), 2);
}

TEST_F(CutsceneTest, AStopCallbackMayPlayTheCutsceneAgain) {
    cutscene->setLength(1);
    int plays = 1;
    // Needs a name and a capture by reference, because it hands itself to Play. The first play and
    // two more from the callback make three, about 3 s of the 5 s below. The cutscene must already
    // count as stopped when it calls back, or Play would meet a running one.
    std::function<void()> again = [&] {
        if (plays < 3) {
            ++plays;
            cutscene->Play(again);
        }
    };
    cutscene->Play(again);
    StepFor(5);
    EXPECT_EQ(plays, 3);
    EXPECT_FALSE(cutscene->isActive);
    EXPECT_EQ(cutscene->currentTime(), 1);
}

TEST_F(CutsceneTest, RewindNoUndoKeepsTheActorsWhereTheyAre) {
    Probe("a", 0, 5);
    cutscene->Play();
    Step(3);
    ProbeClip::Take();
    // Only the time goes back to 0. No clip hears of it, so the diary stays empty, whereas the
    // ordinary Rewind below reverses the clip.
    cutscene->RewindNoUndo();
    EXPECT_EQ(cutscene->currentTime(), 0);
    EXPECT_EQ(ProbeClip::Take(), "");
    cutscene->Play();
    Step(3);
    cutscene->Rewind();
    EXPECT_NE(ProbeClip::Take().find("a.reverse"), std::string::npos);
}

TEST_F(CutsceneTest, AFailingClipIsLoggedAndTheWalkGoesOn) {
    Probe("bad", 0, 5)->fail = true;
    Probe("good", 0, 5);
    cutscene->Sample(1);
    // One error for the update at the clip's start and one for the update to time 1. The other
    // clip gets both of its updates all the same.
    EXPECT_EQ(log.TakeErrors("the probe fails"), 2);
    EXPECT_NE(ProbeClip::Take().find("good.update(1.00,0.00)"), std::string::npos);
}

TEST_F(CutsceneTest, AnActorDestroyedDuringThePlayStopsItsClipsQuietly) {
    Probe("a", 0, 5);
    cutscene->Play();
    Step(2);
    EngineObject::Destroy(actor);
    Step();
    // Drops what was noted up to the destruction, so that only later callbacks could fill the
    // diary.
    ProbeClip::Take();
    Step(3);
    EXPECT_EQ(ProbeClip::Take(), "");
    // Going back crosses the start of a clip whose actor is gone, and must still reach 0.
    cutscene->Rewind();
    EXPECT_EQ(cutscene->currentTime(), 0);
}

TEST_F(CutsceneTest, AClipWithoutActorIsLeftOut) {
    Probe("a", 0, 5);
    group->_actor = nullptr;
    // The clip adds no time pointers of its own, so sampling across it calls nothing.
    cutscene->Sample(1);
    EXPECT_EQ(ProbeClip::Take(), "");
    EXPECT_EQ(cutscene->TimePointerCount(), 4u) << "the group and the track, in and out";
}

TEST_F(CutsceneTest, SectionsAreReachedForwardAndPlayedAlone) {
    auto director = AddGroup<DirectorGroup>("Director");
    director->_sections = {{"1", "intro", 2}, {"2", "fight", 5}};
    std::vector<std::string> reached;
    director->OnSectionReached = [&](const Section& section) { reached.push_back(section._name); };
    int crossed = 0;
    cutscene->OnSectionReached = [&](const Section&) { ++crossed; };
    // From 0 to 6 passes both sections, going back to 1 reports none, and going on to 3 passes
    // "intro" once more: three reports, heard by the group and the cutscene alike.
    cutscene->Sample(6);
    cutscene->Sample(1);
    cutscene->Sample(3);
    EXPECT_EQ(reached, (std::vector<std::string>{"intro", "fight", "intro"}));
    EXPECT_EQ(crossed, 3);

    cutscene->Sample(0);
    // Skip goes to the next section, 2 and then 5, and after the last one to the cutscene's end at
    // 10.
    for (const float next : {2.0f, 5.0f, 10.0f}) {
        cutscene->Skip();
        EXPECT_EQ(cutscene->currentTime(), next);
    }
    cutscene->Sample(0);
    cutscene->PlaySection("intro");
    // A section lasts until the next one begins, so "intro" runs from 2 to 5.
    EXPECT_EQ(cutscene->playTimeStart(), 2);
    EXPECT_EQ(cutscene->playTimeEnd(), 5);
    cutscene->Stop();
    cutscene->PlaySection("nothing");
    EXPECT_EQ(log.TakeErrors("Null Section Provided"), 1);
}

TEST_F(CutsceneTest, FindsByNameAndSetsGroupActors) {
    EXPECT_EQ(Cutscene::Find("Cutscene"), cutscene);
    const auto other = New<SceneObject>("Other");
    cutscene->SetGroupActorOfName("Actor Group", other);
    EXPECT_EQ(group->_actor, other);
    cutscene->SetGroupActorOfName("Nobody", other);
    EXPECT_EQ(log.TakeErrors("Actor Group with name 'Nobody' doesn't exist in cutscene"), 1);
    // Group actors can be exchanged only at rest at the start; with the time at 1 the call is
    // refused with an error.
    cutscene->Sample(1);
    cutscene->SetGroupActorOfName("Actor Group", actor);
    EXPECT_EQ(log.TakeErrors("only allowed when the Cutscene is not active and rewinded"), 1);

    EngineObject::Destroy(cutscene);
    Step();
    EXPECT_EQ(Cutscene::Find("Cutscene"), nullptr);
    EXPECT_EQ(Cutscene::Play("Cutscene", {}), nullptr);
    EXPECT_EQ(log.TakeErrors("Cutscene of name 'Cutscene' does not exists in the scene"), 1);
}

TEST_F(CutsceneTest, TheGroupRestoresItsActorWhenRewound) {
    actor->GetTransform().SetPosition({1, 2, 3});
    group->_initialTransformation = ActorInitialTransformation::UseLocal;
    group->_initialLocalPosition = {5, 0, 0};
    cutscene->GetTransform().SetPosition({0, 0, 10});
    cutscene->Sample(1);
    // The start position is relative to the cutscene, so {5, 0, 0} and the cutscene's {0, 0, 10}
    // give {5, 0, 10}.
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {5, 0, 10}));
    cutscene->Sample(0);
    EXPECT_TRUE(IsNear(actor->GetTransform().Position(), {1, 2, 3}));

    // Changed only after the rewind to 0. From here on actor() gives a copy while the time is
    // inside the group, and the original is hidden until the time is back at 0.
    group->_referenceMode = ActorReferenceMode::UseInstanceHideOriginal;
    cutscene->Sample(1);
    EXPECT_FALSE(actor->ActiveSelf());
    ASSERT_TRUE(group->actor());
    EXPECT_NE(group->actor(), actor);
    cutscene->Sample(0);
    EXPECT_TRUE(actor->ActiveSelf());
    EXPECT_EQ(group->actor(), actor);
}

TEST_F(CutsceneTest, TheLayerSwitchHidesOtherLayersWhilePlaying) {
    const auto other = New<SceneObject>("Elsewhere");
    other->SetLayer(5);
    cutscene->_explicitActiveLayers = true;
    // Only layer 0 stays active, so the object on layer 5 is switched off; reaching the end
    // switches it on again.
    cutscene->_activeLayers = LayerMask::Of(0);
    cutscene->Sample(1);
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_TRUE(actor->ActiveSelf());
    cutscene->Sample(10);
    EXPECT_TRUE(other->ActiveSelf());
}

TEST_F(CutsceneTest, UpdateModesChooseTheClock) {
    Time::SetTimeScale(0);
    cutscene->_updateMode = Cutscene::UpdateMode::UnscaledTime;
    cutscene->Play();
    StepFor(1);
    EXPECT_NEAR(cutscene->currentTime(), 1, 0.05f) << "unscaled time goes on at a time scale of 0";
    cutscene->Stop(Cutscene::StopMode::Rewind);

    Time::SetTimeScale(1);
    cutscene->_updateMode = Cutscene::UpdateMode::AnimatePhysics;
    cutscene->Play();
    StepFor(1);
    EXPECT_NEAR(cutscene->currentTime(), 1, 0.05f) << "a fixed step at a time";
    cutscene->Stop(Cutscene::StopMode::Rewind);

    cutscene->_updateMode = Cutscene::UpdateMode::Normal;
    cutscene->setPlaybackSpeed(-1);
    // With a speed of -1 the time would leave the range at its start, 2, right away, so the turn
    // comes there and not at 3.
    cutscene->Play(2, 3, Cutscene::WrapMode::PingPong, {});
    StepFor(0.3f);
    EXPECT_EQ(cutscene->playingDirection, Cutscene::PlayingDirection::Backwards)
        << "a negative speed turns at once";
}

TEST_F(CutsceneTest, ReSamplingRunsBackAndForthOnlyWhileNotPlaying) {
    Probe("a", 1, 2);
    cutscene->Sample(2);
    ProbeClip::Take();
    cutscene->ReSample();
    EXPECT_EQ(ProbeClip::Take(), "") << "in play mode it does nothing";

    // Re-sampling is meant for editing, so the application must not count as playing. It runs the
    // time back to 0 and forward again, which gives first a reverse and at last the same update as
    // the sample before. The flag is set back at the end because it belongs to the whole
    // application.
    Application::SetPlaying(false);
    cutscene->ReSample();
    const std::string diary = ProbeClip::Take();
    EXPECT_NE(diary.find("a.reverse"), std::string::npos);
    EXPECT_NE(diary.rfind("a.update(1.00,0.00)"), std::string::npos);
    EXPECT_FALSE(cutscene->isReSampleFrame());
    Application::SetPlaying(true);
}

}  // namespace
}  // namespace zorb::StoryEditor
