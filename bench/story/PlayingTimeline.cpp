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

const Figure playingTimeline([] {
    RegisterStoryTypes();
    double seconds[2];
    uint64_t allocations = 0;
    constexpr int frames = 50;
    for (const int clips : {100, 1000}) {
        TestEngine engine;
        Timeline(engine, clips);
        const auto frame = [&] { engine.Step(); };
        seconds[clips == 1000] = SecondsPerCall(frame);
        if (clips == 1000) {
            allocations = AllocationsIn([&] {
                for (int i = 0; i < frames; ++i) engine.Step();
            });
        }
    }
    ReportRatio("A frame of a playing timeline of 1,000 clips", seconds[1], "one of 100 clips", seconds[0],
                12);
    ReportAtMost("Allocations a frame of a playing timeline", static_cast<double>(allocations) / frames, 0,
                 "allocations");
});

}  // namespace
}  // namespace zorb::StoryEditor
