#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/assets/AssetImporter.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "support/Bench.h"
#include "support/Process.h"
#include "support/TestEngine.h"

namespace zorb {
namespace {

/// Peak resident memory of this process.
double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// An engine as a game starts it, headless, with nothing but a camera, until its first frame is on the
/// screen. Prints its peak memory.
void ShowFirstFrame() {
    {
        const Engine engine({.headless = true});
        RegisterAssetTypes();
        RegisterGraphicsTypes();
        New<SceneObject>("Main Camera")->AddComponent<Camera>()->GetSceneObject().tag = "MainCamera";
        const_cast<Engine&>(engine).Step(1.0f / 60);
        const Picture shown = Graphics::ReadScreen();
        if (shown.width != 1280) std::exit(1);
        std::cout << PeakMebibytes() << std::endl;
    }
    std::exit(0);
}

/// The wall time of a run of the program, from its start to its end; its output is kept.
double TimeOf(const std::vector<std::string>& command, std::string& output) {
    const auto start = std::chrono::steady_clock::now();
    const Process::Result result = Process::Run(command);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result.status != 0)
        throw Error(ErrorKind::InvalidOperation, "{} failed: {}", command[0], result.output);
    output = result.output;
    return seconds;
}

std::string ThisProgram() {
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return std::string(path, std::max<ssize_t>(length, 0));
}

/// Whether the program runs as the child of the first-frame figure.
bool IsChild() {
    std::ifstream arguments("/proc/self/cmdline");
    const std::string all((std::istreambuf_iterator<char>(arguments)), std::istreambuf_iterator<char>());
    return Contains(all, std::string_view("--first-frame\0", 14));
}

const Figure firstFrame([] {
    if (IsChild()) ShowFirstFrame();
    const std::string self = ThisProgram();
    const std::string triangle = self.substr(0, self.rfind('/') + 1) + "graphics_triangle";
    std::string output;
    // The fastest of several runs, as the processor's caches are for both.
    double game = infinity, bare = infinity, memory = 0;
    for (int run = 0; run < 5; ++run) {
        bare = std::min(bare, TimeOf({triangle}, output));
        game = std::min(game, TimeOf({self, "--first-frame"}, output));
        memory = std::max(memory, std::stod(std::string(Trim(output))));
    }
    ReportAtMost("An empty game's first frame, later than one triangle's", (game - bare) * 1000,
                 fmt::format("one triangle: {:.1f} ms", bare * 1000), 100, "ms");
    ReportAtMost("An empty game's memory at its first frame", memory, 150, "MiB");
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
    const double apart = SecondsPerCall(frame);
    const auto drawCalls = [&] {
        const int64_t before = Graphics::Counters().drawCalls;
        engine.Step();
        return static_cast<double>(Graphics::Counters().drawCalls - before);
    };
    const double callsApart = drawCalls();
    MeshRenderer::CombineStatic(SceneObject::AllActive(), nullptr);
    engine.Step();
    ReportAtMost("Draw calls of that scene once its shapes are batched", drawCalls(),
                 fmt::format("apart: {}", callsApart), 3, "");
    ReportRatio("A frame of the batched scene", SecondsPerCall(frame), "the scene apart", apart, 1.05);
});

}  // namespace
}  // namespace zorb
