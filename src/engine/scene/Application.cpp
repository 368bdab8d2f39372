/*
 * Keeps the program's settings, which Configure replaces as a whole, and a per-run Status that the
 * other calls read and write. A change of pause or focus is passed on to the components through
 * Component::Dispatch, while setting the same value again does nothing. Quit only records an exit
 * code, which RequestedExitCode hands out.
 */
#include "engine/scene/Application.h"

#include "engine/base/PerRun.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace zorb {
namespace {

struct Status {
    Application::Events events;
    std::optional<int> exitCode;
    int targetFrameRate = -1;
    bool playing = true;
    bool paused = false;
    bool focused = true;
};

ApplicationSettings current;
PerRun<Status> status;

}  // namespace

void Application::Configure(ApplicationSettings settings) {
    current = std::move(settings);
}

const ApplicationSettings& Application::Settings() {
    return current;
}

Application::Events& Application::GetEvents() {
    return status->events;
}

bool Application::RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback) {
    if (!callback) return false;
    // Posted rather than called here, so the caller has its result before the answer arrives.
    Engine::Post([callback = std::move(callback)] {
        callback.Notify("", false, "this device has no advertising identifier");
    });
    return true;
}

void Application::ReportLowMemory() {
    status->events.lowMemory.Notify();
}

int Application::TargetFrameRate() {
    return status->targetFrameRate;
}

void Application::SetTargetFrameRate(int rate) {
    status->targetFrameRate = rate;
}

bool Application::IsPlaying() {
    return status->playing;
}

void Application::SetPlaying(bool playing) {
    status->playing = playing;
}

bool Application::IsPaused() {
    return status->paused;
}

void Application::SetPaused(bool paused) {
    // The new value is stored before the dispatch, since Component::Receive reads it back through
    // IsPaused.
    if (std::exchange(status->paused, paused) == paused) return;
    Component::Dispatch(Callback::Pause);

    // A phone may end a paused program without further notice.
    if (paused) Guarded(Preferences::Save);
}

bool Application::IsFocused() {
    return status->focused;
}

void Application::SetFocused(bool focused) {
    if (std::exchange(status->focused, focused) != focused) Component::Dispatch(Callback::Focus);
}

void Application::Quit(int exitCode) {
    // Quit(3) followed by Quit(0) leaves 3.
    if (!status->exitCode) status->exitCode = exitCode;
}

std::optional<int> Application::RequestedExitCode() {
    return status->exitCode;
}

}  // namespace zorb
