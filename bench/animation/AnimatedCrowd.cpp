/*
 * Measures frames of a crowd of animated characters in two ways: how the time of a frame grows
 * from 100 characters to 1,000, and what a settled frame of 1,000 allocates. The crowd's
 * constructor reads one generated model and shares its clips among the characters, and Step starts
 * the cross-fades that are due before it steps the engine. Both measurements first play frames 0
 * to 59 and then go on with the same counter, so the cross-fades keep their rhythm while measured.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationPlayables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/ModelBuilder.h"
#include "engine/animation/PlayableGraph.h"
#include "support/Bench.h"
#include "support/TestCharacter.h"
#include "support/TestEngine.h"

namespace zorb {
namespace {

/// That many generated characters: half walk and wave through the legacy component, half through a graph
/// with a masked layer, cross-fading now and then.
struct Crowd {
    std::vector<Ref<Animation>> legacy;
    std::vector<Ref<PlayableGraph>> graphs;

    explicit Crowd(int count) {
        const ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");
        auto clips = MakeModelClips(model);
        for (const auto& clip : clips) clip->wrapMode = WrapMode::Loop;
        auto upper = New<AvatarMask>();
        // The two flags differ so that the mask leaves the hips out and takes the spine in. Set on
        // layer 1 below, it limits clips[2] and leaves the mix on layer 0 whole.
        upper->AddTransformPath("Character/Hips", false);
        upper->AddTransformPath("Character/Hips/Spine", true);
        for (int i = 0; i < count; ++i) {
            const ModelObjects character = MakeModelObjects(model, "Character");
            if (i % 2 == 0) {
                const auto animation = character.root->AddComponent<Animation>();
                for (const auto& clip : clips) animation->AddClip(clip, clip->Name());
                // Wave goes on layer 1, apart from the Walk and Idle that Step fades between, and
                // a fade time of 0 gives it its half weight at once.
                animation->GetState("Wave")->SetLayer(1);
                animation->Play("Walk");
                animation->Blend("Wave", 0.5f, 0);
                legacy.push_back(animation);
                continue;
            }
            const auto animator = character.root->AddComponent<Animator>();
            const auto graph = PlayableGraph::Create("Crowd");
            const auto layers = graph->Create<AnimationLayerMixerPlayable>(2);
            const auto body = graph->Create<AnimationMixerPlayable>(2, true);
            body->ConnectInput(0, graph->Create<AnimationClipPlayable>(clips[0]), 0.5f);
            body->ConnectInput(1, graph->Create<AnimationClipPlayable>(clips[1]), 0.5f);
            layers->ConnectInput(0, body, 1);
            layers->ConnectInput(1, graph->Create<AnimationClipPlayable>(clips[2]), 1);
            layers->SetLayerMaskFromAvatarMask(1, upper);
            graph->CreateAnimationOutput("Animation", animator)->SetSourcePlayable(layers);
            graph->Play();
            graphs.push_back(graph);
        }
    }

    /// Every 30 frames the legacy walkers turn to idle and back.
    void Step(TestEngine& engine, int frame) {
        // Frames 0 and 60 fade to Walk, frames 30 and 90 to Idle, so the 60 warm-up frames hold
        // one fade each way.
        if (frame % 30 == 0) {
            for (const auto& animation : legacy) animation->CrossFade(frame % 60 ? "Idle" : "Walk", 0.3f);
        }
        engine.Step();
    }
};

/// Seconds of a steady frame of a fresh crowd, after every clip has been bound and every buffer grown.
double CrowdFrameSeconds(int count) {
    // Declared before the crowd, the engine is there when the characters are made and outlives the
    // crowd's references to them.
    TestEngine engine;
    Crowd crowd(count);
    int frame = 0;
    for (; frame < 60; ++frame) crowd.Step(engine, frame);
    return SecondsPerCall([&] { crowd.Step(engine, frame++); });
}

const Figure animatedCrowd([] {
    ReportScaling("A frame of 1,000 animated characters", "one of 100", 100, 1000, 7, CrowdFrameSeconds, 15);

    TestEngine engine;
    Crowd crowd(1000);
    int frame = 0;
    for (; frame < 60; ++frame) crowd.Step(engine, frame);
    ReportAllocationsPerFrame("Allocations a frame of 1,000 animated characters", 120,
                              [&] { crowd.Step(engine, frame++); });
});

}  // namespace
}  // namespace zorb
