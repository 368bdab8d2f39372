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
    ReportScaling("A frame of a playing timeline of 1,000 clips", "one of 100 clips", 100, 1000, 9,
                  TimelineFrameSeconds, 12);

    TestEngine engine;
    Timeline(engine, 1000);
    ReportAllocationsPerFrame("Allocations a frame of a playing timeline", 50, [&] { engine.Step(); });
});

}  // namespace
}  // namespace zorb::StoryEditor
