#pragma once

#include <chrono>
#include <optional>

#include "engine/device/InputReplay.h"
#include "engine/scene/Engine.h"

namespace zorb {

class Window;

struct FrameLoopSettings {
    int frames = 0;          ///< Frames to run before quitting; 0 for no end.
    bool fixedStep = false;  ///< Frames back to back, each one target frame of game time.
    std::optional<InputReplay> replay;
};

/// Runs an engine's frames as a program does: hands on the window's events and the replayed ones, paces the
/// frames to the target frame rate (60 when the device may choose), and ends when the application quits or
/// the frames are done. Main thread.
class FrameLoop {
public:
    /// Runs the engine's frames. The window may be null, as it is when headless.
    FrameLoop(Engine& engine, Window* window, FrameLoopSettings settings)
        : FrameLoop([&engine](float seconds) { engine.Step(seconds); }, window, std::move(settings)) {}

    /// Runs one frame of that many seconds with each call.
    FrameLoop(std::function<void(float seconds)> step, Window* window, FrameLoopSettings settings);

    /// One frame. False once the loop is over; then it runs no more.
    bool Step();

    /// Frames until the end.
    void Run() {
        while (Step()) {
        }
    }

    int FramesRun() const { return framesRun_; }

    /// Seconds a frame, from the target frame rate.
    static float FramePeriod();

private:
    using Clock = std::chrono::steady_clock;

    std::function<void(float)> step_;
    Window* window_;
    FrameLoopSettings settings_;
    int framesRun_ = 0;
    bool over_ = false;
    Clock::time_point lastFrame_;
    Clock::time_point due_;  ///< When the next frame starts.
};

}  // namespace zorb
