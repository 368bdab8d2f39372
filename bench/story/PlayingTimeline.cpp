#include "story/Cutscene.h"
#include "story/StoryTypes.h"
#include "story/clips/TransformClips.h"
#include "support/Bench.h"
#include "support/TestEngine.h"

namespace zorb::StoryEditor {
namespace {

/// A looping cutscene of actors with ten clips each, every clip moving its actor over the whole timeline, so
/// that every clip works in every frame.
Ref<Cutscene> Timeline(TestEngine& engine, int clips) {
    constexpr int clipsAnActor = 10;
    const auto cutscene = engine.Spawn<Cutscene>();
    cutscene->setLength(100);
    cutscene->_defaultWrapMode = Cutscene::WrapMode::Loop;
    for (int actor = 0; actor < clips / clipsAnActor; ++actor) {
        const auto groupObject = New<SceneObject>("Group");
        groupObject->GetTransform().SetParent(&cutscene->_groupsRoot->GetTransform(), false);
        const auto group = groupObject->AddComponent<ActorGroup>();
        group->_actor = New<SceneObject>("Actor");
        const auto trackObject = New<SceneObject>("Track");
        trackObject->GetTransform().SetParent(&groupObject->GetTransform(), false);
        trackObject->AddComponent<ActorActionTrack>();
        for (int clip = 0; clip < clipsAnActor; ++clip) {
            const auto clipObject = New<SceneObject>("Move");
            clipObject->GetTransform().SetParent(&trackObject->GetTransform(), false);
            const auto move = clipObject->AddComponent<MoveTo>();
            move->setLength(100);
            move->targetPosition = {static_cast<float>(clip), 0, static_cast<float>(actor)};
        }
    }
    cutscene->Play();
    engine.Step(2);
    return cutscene;
}

/// Seconds of a steady frame of a fresh timeline of that many clips.
double TimelineFrameSeconds(int clips) {
    TestEngine engine;
    Timeline(engine, clips);
    return SecondsPerCall([&] { engine.Step(); });
}

const Figure playingTimeline([] {
    RegisterStoryTypes();
    // The processor this runs on is shared, and a frame's time can change by half from one timing to the
    // next as other work comes and goes, so the two counts are timed by turns and each turn's pair gives a
    // ratio.
    constexpr int turns = 9;
    std::vector<double> small, large;
    for (int turn = 0; turn < turns; ++turn) {
        small.push_back(TimelineFrameSeconds(100));
        large.push_back(TimelineFrameSeconds(1000));
    }
    ReportRatio("A frame of a playing timeline of 1,000 clips", large, "one of 100 clips", small, 12);

    constexpr int frames = 50;
    TestEngine engine;
    Timeline(engine, 1000);
    const uint64_t allocations = AllocationsIn([&] {
        for (int i = 0; i < frames; ++i) engine.Step();
    });
    ReportAtMost("Allocations a frame of a playing timeline", static_cast<double>(allocations) / frames, 0,
                 "allocations");
});

}  // namespace
}  // namespace zorb::StoryEditor
