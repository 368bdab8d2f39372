#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "engine/device/Window.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsDraw.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/gpu/GpuContext.h"
#include "support/Bench.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "support/VirtualDisplay.h"

namespace zorb {
namespace {

double WallSecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A sky, a floor and a few shapes on the 1280 by 720 screen.
void BuildScene(TestEngine& engine) {
    Screen::SetResolution(1280, 720);
    RenderSettings::Get().skybox = New<Material>(Shader::Get("Skybox/Gradient"));
    const Ref<Camera> camera = engine.Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 3, -10});
    camera->GetTransform().LookAt({});
    for (int index = 0; index < 10; ++index)
        Primitives::Create(PrimitiveType::Cube)->GetTransform().SetPosition({index - 5.0f, 0, 0});
}

/// Times of presenting one frame, and of swapping it alone, by turns.
struct Presents {
    std::vector<double> presents, swaps;
};

Presents TimePresents(TestEngine& engine) {
    Presents times;
    engine.Step(5);
    for (int turn = 0; turn < 31; ++turn) {
        engine.Step();
        // The frame is drawn before either is timed: the driver draws lazily, at the first call that waits.
        GpuContext::Finish();
        // Each goes first in every other turn: the window system may still be taking the frame's last swap.
        const auto present = [&] { times.presents.push_back(WallSecondsOf(PresentScreen)); };
        const auto swap = [&] { times.swaps.push_back(WallSecondsOf(GpuContext::SwapWindow)); };
        turn % 2 == 0 ? present() : swap();
        GpuContext::Finish();
        turn % 2 == 0 ? swap() : present();
    }
    return times;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

const Figure windowedPresent([] {
    const VirtualDisplay display(1280, 720);
    if (!display.IsRunning()) {
        ReportAtMost("A windowed present (Xvfb is not installed)", 0, 0, "");
        return;
    }
    // Opened before anything draws, the window is drawn into by the driver.
    Presents direct;
    {
        TestEngine engine;
        RegisterGraphicsTypes();
        Window window("Present");
        BuildScene(engine);
        direct = TimePresents(engine);
    }
    // Opened after the driver has started, it shows a copy of each frame.
    double copied = 0;
    {
        TestEngine engine;
        RegisterGraphicsTypes();
        BuildScene(engine);
        engine.Step();
        Window window("Present");
        engine.Step(5);
        std::vector<double> times;
        for (int turn = 0; turn < 15; ++turn) {
            engine.Step();
            GpuContext::Finish();
            times.push_back(WallSecondsOf(PresentScreen));
        }
        copied = Median(times);
    }
    ReportRatio(fmt::format("A windowed present of 1280 by 720 ({:.1f} ms; through a copy: {:.1f} ms)",
                            Median(direct.presents) * 1000, copied * 1000),
                direct.presents, "a swap of the same frame", direct.swaps, 1.1);
});

/// Frames of the sample as the program plays it, with its output left out.
void PlaySample(int frames) {
    const TemporaryFolder data;
    RunCommand command{.game = BuildPath("sample"),
                       .data = data.Root(),
                       .headless = true,
                       .frames = frames,
                       .fixedStep = true,
                       .sandboxPublisher = true};
    command.arguments = {BuildPath("zorb")};
    fflush(stdout);
    const int kept = dup(STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(quiet, STDOUT_FILENO);
    const int status = RunGame(command);
    fflush(stdout);
    dup2(kept, STDOUT_FILENO);
    close(quiet);
    close(kept);
    if (status != 0) throw Error(ErrorKind::InvalidOperation, "the sample ended with status {}", status);
}

/// Calls that set the driver's state in a steady frame of the sample: all of them, and the redundant ones.
StateAudit SteadyFrameOfTheSample(bool shadowed) {
    constexpr int settled = 200, more = 100;
    Graphics::ShadowState(shadowed);
    Graphics::AuditState(true);
    const StateAudit start = Graphics::StateAudited();
    PlaySample(settled);
    const StateAudit middle = Graphics::StateAudited();
    PlaySample(settled + more);
    const StateAudit end = Graphics::StateAudited();
    Graphics::AuditState(false);
    Graphics::ShadowState(true);
    // The second run plays the first's frames again, then the steady ones.
    const auto perFrame = [&](int64_t StateAudit::*field) {
        return (end.*field - middle.*field - (middle.*field - start.*field)) / more;
    };
    return {perFrame(&StateAudit::changes), perFrame(&StateAudit::redundant)};
}

const Figure redundantState([] {
    const StateAudit unshadowed = SteadyFrameOfTheSample(false);
    const StateAudit shadowed = SteadyFrameOfTheSample(true);
    ReportAtMost("Redundant GL state changes in a steady frame of the sample",
                 static_cast<double>(shadowed.redundant),
                 fmt::format("{} of {} unshadowed; {} calls left", unshadowed.redundant, unshadowed.changes,
                             shadowed.changes),
                 0, "");
});

}  // namespace
}  // namespace zorb
