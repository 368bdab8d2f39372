/*
 * Measures what the post-processing component adds to a camera's frames: while idle, with several
 * effects at once, and over many switches of one effect. Each figure makes its own engine and the
 * same scene, then steps frames and reads differences of the running totals in Graphics::Counters.
 * A few frames are stepped after most changes of state, so that setting up an effect is not
 * counted as its steady cost.
 */
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "render/post/PostProcessingBehaviour.h"
#include "support/Bench.h"
#include "support/TestEngine.h"

namespace zorb {
namespace {

/// A camera over a few shapes, drawing at a phone's size into its own texture.
Ref<Camera> Scene() {
    // Spawn is called without an engine object, so the caller has to have made its TestEngine
    // first.
    const Ref<Camera> camera = TestEngine::Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 1.5f, -6});
    camera->targetTexture = New<RenderTexture>(1280, 720, 24);
    camera->clearMode = CameraClearMode::SolidColor;
    for (int i = 0; i < 8; ++i) {
        const Ref<SceneObject> shape = Primitives::Create(PrimitiveType::Cube);
        // The cubes recede in a diagonal line, from x = -4 and z = 0 to x = 3 and z = 7.
        shape->GetTransform().SetPosition({-4.0f + i, 0.5f, static_cast<float>(i)});
    }
    return camera;
}

const Figure idleCamera([] {
    TestEngine engine;
    const Ref<Camera> camera = Scene();
    const auto frame = [&] { engine.Step(); };
    // The software driver's threads make this thread's time per frame drift with the machine's load, so the
    // two are measured by turns and the quickest of each is kept. The first half second of frames runs
    // quicker than the steady ones that follow, with or without the component, so it is left out.
    SecondsPerCall(frame);
    double plain = std::numeric_limits<double>::infinity();
    double idle = plain;
    int64_t passes = 0;
    for (int round = 0; round < 5; ++round) {
        plain = std::min(plain, SecondsPerCall(frame));
        const Ref<PostProcessingBehaviour> post =
            camera->GetSceneObject().AddComponent<PostProcessingBehaviour>();
        engine.Step(2);
        // The difference spans every frame that SecondsPerCall runs, however many that is. Summed
        // over five rounds against a limit of 0, a single pass in one frame would show.
        const int64_t before = Graphics::Counters().fullScreenPasses;
        idle = std::min(idle, SecondsPerCall(frame));
        passes += Graphics::Counters().fullScreenPasses - before;
        // The component has to be gone before the next round times the plain frame, and the step
        // after it lets a frame pass without it.
        EngineObject::DestroyImmediate(post);
        engine.Step();
    }
    ReportRatio("A frame with an idle post-processing component", idle, "a frame without one", plain, 1.1);
    ReportAtMost("Full-screen passes of the idle component", static_cast<double>(passes), 0, "passes");
});

const Figure uberEffects([] {
    TestEngine engine;
    const Ref<Camera> camera = Scene();
    const Ref<PostProcessingBehaviour> post =
        camera->GetSceneObject().AddComponent<PostProcessingBehaviour>();
    post->ShowDrunkEffect(true);
    const auto frame = [&] { engine.Step(); };
    engine.Step(2);
    const double onePass = SecondsPerCall(frame);
    // The effect of the baseline goes off first, or its own pass would add to the time and the
    // pass count of the four.
    post->ShowDrunkEffect(false);
    post->m_ScreenColorAdjustSettings.enabled = true;
    post->m_ScreenColorAdjustSettings.slope = {1, 0.8f, 0.6f, 0.3f};
    post->m_ScreenVignetteSettings.enabled = true;
    post->ShowScreenColorAdjustEffect(true);
    post->ShowScreenVignetteEffect(true);
    post->ShowSharpenEffect(true);
    post->ShowWaterWaveEffect(true);
    engine.Step(2);
    // A copy of all the counters, not a reference, so that it keeps the values from before the
    // timed frames.
    const GraphicsCounters before = Graphics::Counters();
    const double uber = SecondsPerCall(frame);
    const GraphicsCounters after = Graphics::Counters();
    ReportRatio("A frame with four uber effects", uber, "a frame with one own-pass effect", onePass, 1.3);
    // No frame has run since this snapshot, so it serves as the start for the single step below.
    // At most 1 pass there means that the four effects share it.
    const int64_t passes = after.fullScreenPasses;
    engine.Step();
    ReportAtMost("Full-screen passes a frame of the four uber effects",
                 static_cast<double>(Graphics::Counters().fullScreenPasses - passes), 1, "passes");
    ReportAtMost("Textures, materials and variants made in steady frames",
                 static_cast<double>(after.gpuObjectsMade - before.gpuObjectsMade + after.variantsCompiled -
                                     before.variantsCompiled),
                 0, "objects");
});

const Figure switching([] {
    TestEngine engine;
    const Ref<Camera> camera = Scene();
    const Ref<PostProcessingBehaviour> post =
        camera->GetSceneObject().AddComponent<PostProcessingBehaviour>();
    post->m_BloomSettings.enabled = true;
    // A frame follows each switch, so the bloom is really drawn with and then left out, rather
    // than toggled twice between frames.
    const auto cycle = [&] {
        post->ShowBloomEffect(true);
        engine.Step();
        post->ShowBloomEffect(false);
        engine.Step();
    };
    // Ten cycles first let whatever is made once and kept come into being before the live objects
    // are counted. After that, one object left behind by each cycle would show as 1,000.
    for (int i = 0; i < 10; ++i) cycle();
    const int64_t live = Graphics::Counters().liveGpuObjects;
    for (int i = 0; i < 1000; ++i) cycle();
    ReportAtMost("GPU objects left by 1,000 switches of the bloom",
                 static_cast<double>(Graphics::Counters().liveGpuObjects - live), 0, "objects");
});

}  // namespace
}  // namespace zorb
