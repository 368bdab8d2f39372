#include "story/Cutscene.h"
#include "story/StoryTypes.h"
#include "story/clips/TransformClips.h"
#include "support/Bench.h"
#include "support/TestEngine.h"

namespace zorb::StoryEditor {
namespace {

/// A looping cutscene of that many actors, each moved by one clip over the whole timeline.
Ref<Cutscene> Timeline(TestEngine& engine, int clips) {
    const auto cutscene = engine.Spawn<Cutscene>();
    cutscene->setLength(100);
    cutscene->_defaultWrapMode = Cutscene::WrapMode::Loop;
    for (int i = 0; i < clips; ++i) {
        const auto groupObject = New<SceneObject>("Group");
        groupObject->GetTransform().SetParent(&cutscene->_groupsRoot->GetTransform(), false);
        const auto group = groupObject->AddComponent<ActorGroup>();
        group->_actor = New<SceneObject>("Actor");
        const auto trackObject = New<SceneObject>("Track");
        trackObject->GetTransform().SetParent(&groupObject->GetTransform(), false);
        trackObject->AddComponent<ActorActionTrack>();
        const auto clipObject = New<SceneObject>("Move");
        clipObject->GetTransform().SetParent(&trackObject->GetTransform(), false);
        const auto move = clipObject->AddComponent<MoveTo>();
        move->setLength(100);
        move->targetPosition = {0, 0, static_cast<float>(i)};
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
