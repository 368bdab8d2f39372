#pragma once

#include <functional>

#include "engine/scene/Application.h"

namespace zorb {

/// The points of a frame at which the engine's systems work, in their order.
enum class FramePhase {
    Input,
    PointerEvents,
    Network,  ///< After the posted work.
    Physics,  ///< Once a fixed step, after `OnFixedStep`.
    // Pending starts, `OnFrame` and tasks run here.
    Navigation,
    Tweens,
    Animation,
    // `OnLateFrame` runs here.
    Particles,
    Audio,
    Layout,
    Cameras,
    OverlayCanvases,
    Gui,
    // End-of-frame tasks and deferred destruction run here.
    Present,
};

/// One run of the engine. There is one at a time, on the thread that made it: the main thread.
class Engine {
public:
    explicit Engine(ApplicationSettings settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Tells the components, destroys every object, saves the preferences and drops all `PerRun` state.
    ~Engine();

    /// Runs one frame that stands for `seconds` of real time.
    void Step(float seconds);

    /// Does the work in that phase of every frame of this run. A system asks once, when it is first used.
    static void Schedule(FramePhase phase, std::function<void()> work);

    /// Does the work on the main thread, early in the next frame. Any thread may call it.
    /// Work still waiting when the engine shuts down is dropped.
    static void Post(std::function<void()> work);

    static bool IsMainThread();

    /// True while the engine shuts down, when a callback should not start anything new.
    static bool IsShuttingDown();
};

}  // namespace zorb
