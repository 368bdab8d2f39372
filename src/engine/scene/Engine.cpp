/*
 * Drives one run of the engine: `Step` weaves the work that systems scheduled by phase between the
 * component callbacks, the tasks and the sweep of destroyed objects. The constructor claims its
 * thread as the main thread and the destructor gives the claim back last, so engines can follow
 * each other but not overlap. Posted work is guarded by a mutex and taken as one batch a frame;
 * the timetable has no lock.
 */
#include "engine/scene/Engine.h"

#include <list>
#include <mutex>
#include <thread>

#include "engine/base/Path.h"
#include "engine/base/PerRun.h"
#include "engine/base/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

using Work = std::function<void()>;

/// Lists, because a system may schedule another while its phase runs.
using Timetable = std::array<std::list<Work>, static_cast<size_t>(FramePhase::Present) + 1>;

PerRun<Timetable> timetable;
std::atomic<std::thread::id> mainThread;
bool shuttingDown = false;

std::mutex postedMutex;
std::vector<Work> posted;

// Empties the queue under the lock but leaves running the work to the caller, so that work can
// call `Post` again without a deadlock. What it posts then waits for the next frame.
std::vector<Work> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

void Run(std::initializer_list<FramePhase> phases) {
    for (const FramePhase phase : phases) {
        for (const Work& work : (*timetable)[static_cast<size_t>(phase)]) Guarded(work);
    }
}

}  // namespace

Engine::Engine(ApplicationSettings settings) {
    if (mainThread.load() != std::thread::id())
        throw Error(ErrorKind::InvalidOperation, "an engine is running");
    if (!settings.persistentDataPath.empty()) {
        Preferences::Open(Path::Combine(settings.persistentDataPath, "preferences.json"));
    }
    // Claimed only after the preferences are open: a constructor that throws gets no destructor
    // call, and a claim made earlier would block every later engine.
    mainThread = std::this_thread::get_id();
    TakePosted();
    Log::SetEnabled(true);
    Time::Reset(settings.steppedClock);
    Application::Configure(std::move(settings));
    RegisterTypes<SceneObject, Transform, DataAsset>();
}

Engine::~Engine() {
    shuttingDown = true;
    Application::GetEvents().quitting.Notify();
    Component::Dispatch(Callback::Quit);
    SceneManager::DestroyEverything();
    // The loop runs over a snapshot of refs, so destroying one asset may release others without
    // upsetting it.
    for (const auto& asset : EngineObject::All<EngineObject>()) {
        Guarded([&] { EngineObject::DestroyImmediate(asset); });
    }
    SweepDestroyedObjects();
    TakePosted();
    Guarded(Preferences::Save);
    EndRun();
    // Drops what was posted since the first call, so that it cannot reach the next run.
    TakePosted();
    shuttingDown = false;
    mainThread = std::thread::id();
}

void Engine::Step(float seconds) {
    using enum FramePhase;
    Time::BeginFrame(Clamp(seconds, 0, 3600));
    Run({Input, PointerEvents});
    for (const Work& work : TakePosted()) Guarded(work);
    Run({Network});
    while (Time::NextFixedStep()) {
        Component::Dispatch(Callback::FixedStep);
        Run({Physics});
        ResumeTasks(TaskPhase::FixedStep);
    }
    // Comes before the frame pass, because `OnStarted` has to precede a component's first
    // `OnFrame`.
    Component::StartPending();
    Component::Dispatch(Callback::Frame);
    ResumeTasks(TaskPhase::Frame);
    Run({Navigation, Tweens, Animation});
    Component::Dispatch(Callback::LateFrame);
    Run({Particles, Audio, Layout, Cameras, OverlayCanvases, Gui});
    ResumeTasks(TaskPhase::EndOfFrame);
    SweepDestroyedObjects();
    Run({Present});
}

void Engine::Schedule(FramePhase phase, std::function<void()> work) {
    (*timetable)[static_cast<size_t>(phase)].push_back(std::move(work));
}

void Engine::Post(std::function<void()> work) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(work));
}

bool Engine::IsMainThread() {
    return mainThread.load() == std::this_thread::get_id();
}

bool Engine::IsShuttingDown() {
    return shuttingDown;
}

}  // namespace zorb
