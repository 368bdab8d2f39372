/*
 * Measures what drawing costs at two scales. The first figure runs whole processes, an empty game
 * and a bare triangle program by turns, and compares their time and peak memory. The second works
 * inside one test engine: it builds a lit scene, lets it settle, takes its allocations, time and
 * draw calls, then batches the shapes for good and takes time and draw calls again.
 */
#include "engine/base/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "support/Bench.h"
#include "support/Paths.h"
#include "support/Programs.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace zorb {
namespace {

/// A game with nothing in it, its scripts as loose files: the least that the program starts.
class EmptyGame {
public:
    // Both folders belong to this object, so it has to outlast the runs of the command that
    // FirstFrame returns.
    TemporaryFolder game;
    TemporaryFolder data;

    EmptyGame() {
        // The bundle named here is not written by this class; the --loose flag in FirstFrame has
        // the scripts read from the Lua folder instead.
        game.Write("gamesetting.json",
                   R"({"lua_core": "config/lua_core.asset", "ResVersion": "version.txt"})");
        game.Write("Lua/LuaCore/UpdateCode.lua", "-- Nothing to update.\n");
        game.Write("Lua/LuaLogic/Main.lua", "function Main() end\n");
    }

    /// The program that shows it, headless, until its first frame is drawn.
    std::vector<std::string> FirstFrame() const {
        return {BuildPath("zorb"), "run",        game.Root(), "--data", data.Root(),
                "--loose",         "--headless", "--frames",  "1"};
    }
};

const Figure firstFrame([] {
    const EmptyGame empty;
    // The fastest of several runs, as the processor's and the disk's caches are warm for both.
    ProgramRun game{infinity, 0}, bare{infinity, 0};
    for (int run = 0; run < 5; ++run) {
        const ProgramRun triangle = RunToEnd({BuildPath("bench/graphics_triangle")});
        const ProgramRun shown = RunToEnd(empty.FirstFrame());
        // Time keeps its minimum and memory its maximum, hence the starting values of infinity and
        // 0. Runs of 0.21 s with 90 MiB and 0.19 s with 88 MiB leave 0.19 s and 90 MiB.
        bare = {std::min(bare.seconds, triangle.seconds),
                std::max(bare.peakMebibytes, triangle.peakMebibytes)};
        game = {std::min(game.seconds, shown.seconds), std::max(game.peakMebibytes, shown.peakMebibytes)};
    }
    // The limit is on the difference: 150 ms against a triangle's 80 ms counts as 70. The memory
    // figure below is the game's whole peak, with the triangle's given for comparison.
    ReportAtMost("An empty game's first frame, later than one triangle's",
                 (game.seconds - bare.seconds) * 1000,
                 fmt::format("one triangle: {:.1f} ms", bare.seconds * 1000), 100, "ms");
    ReportAtMost("An empty game's peak memory by its first frame", game.peakMebibytes,
                 fmt::format("one triangle: {:.1f} MiB", bare.peakMebibytes), 150, "MiB");
});

/// A lit scene of many shapes, particles and a sky, to measure steady frames.
void BuildScene(TestEngine& engine) {
    RenderSettings::Get().skybox = New<Material>(Shader::Get("Skybox/Gradient"));
    const Ref<Camera> camera = engine.Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 5, -20});
    camera->GetTransform().LookAt({});
    const Ref<Light> sun = engine.Spawn<Light>();
    sun->GetTransform().SetEulerAngles({50, 30, 0});
    const Ref<Light> lamp = engine.Spawn<Light>();
    lamp->type = LightType::Point;
    lamp->GetTransform().SetPosition({0, 2, 0});
    for (int index = 0; index < 200; ++index) {
        const Ref<SceneObject> shape =
            Primitives::Create(index % 2 ? PrimitiveType::Cube : PrimitiveType::Sphere);
        // Lays out 10 rows of 20, with x from -10 to 9 and z from 0 to 18. The division is between
        // integers, so index 45 gives x = 5 - 10 = -5 and z = 2 * 2 = 4.
        shape->GetTransform().SetPosition({index % 20 - 10.0f, 0, index / 20 * 2.0f});
    }
    const Ref<ParticleSystem> sparks = engine.Spawn<ParticleSystem>();
    sparks->SetSharedMaterial(New<Material>(Shader::Get("Particles/Additive")));
    sparks->rateOverTime = 50;
}

const Figure steadyFrames([] {
    TestEngine engine;
    RegisterGraphicsTypes();
    const auto frame = [&] { engine.Step(); };
    BuildScene(engine);
    engine.Step(200);  // The particles reach their number, and every variant is compiled.
    ReportAtMost("Allocations in a steady frame of a lit scene of 200 shapes",
                 static_cast<double>(AllocationsIn(frame)), 0, "");
    // Time and draw calls of the separate shapes must be taken before CombineStatic, as nothing
    // here splits the batch again.
    const double apart = SecondsPerCall(frame);
    const auto drawCalls = [&] {
        // The counter is a running total, so one frame's calls are the difference across a single
        // step.
        const int64_t before = Graphics::Counters().drawCalls;
        engine.Step();
        return static_cast<double>(Graphics::Counters().drawCalls - before);
    };
    const double callsApart = drawCalls();
    MeshRenderer::CombineStatic(SceneObject::AllActive(), nullptr);
    // One frame passes unmeasured, so that what the batching leaves to its first frame stays out
    // of the figures.
    engine.Step();
    ReportAtMost("Draw calls of that scene once its shapes are batched", drawCalls(),
                 fmt::format("apart: {}", callsApart), 3, "");
    ReportRatio("A frame of the batched scene", SecondsPerCall(frame), "the scene apart", apart, 1.05);
});

}  // namespace
}  // namespace zorb
