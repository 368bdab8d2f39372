/*
 * Gives scripts the "Application" library: paths, platform, settings, run state, and the events
 * for quitting, low memory and log messages. Log messages take a detour: a listener copies each
 * one and posts it to the engine, and the posted call later notifies the handlers that scripts
 * have added. The relay that holds both ends lives in a per-run object, and a thread-local flag
 * keeps it from feeding on its own output.
 */
#include "binding/Wrappers.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Engine.h"

namespace zorb {
namespace {

using Text = const std::string&;

/// Passes the log on to scripts early in the next frame, since a message may come from any thread and
/// from the middle of anything.
class LogRelay {
public:
    Action<Text, Text, LogType> received;

    LogRelay();

private:
    /// What the handlers log themselves is not passed on, or they would never come to an end.
    static inline thread_local bool delivering = false;

    LogListener listener_;
};

PerRun<LogRelay> logRelay;

LogRelay::LogRelay()
    : listener_([](std::string_view message, std::string_view trace, LogType type) {
          // The test runs on the thread that logs, and the flag is set on the thread that runs the
          // handlers. So only what the handlers log on that thread is dropped; messages from other
          // threads still pass meanwhile.
          if (delivering) return;
          // The views may point at text that is gone when the call runs, so the closure owns
          // copies. It finds the relay through `logRelay` and does not capture `this`.
          Engine::Post([message = std::string(message), trace = std::string(trace), type] {
              delivering = true;
              // Clears the flag even when a handler throws. If it stayed set, no later message
              // from this thread would be passed on.
              const ScopeExit done([] { delivering = false; });
              logRelay->received.Notify(message, trace, type);
          });
      }) {}

bool IsMobilePlatform() {
    return Application::GetPlatform() == Platform::Android || Application::GetPlatform() == Platform::IOS;
}

}  // namespace

// Event getters return `auto&`, so that scripts add handlers to the live event and not to a copy
// of it.
void ApplicationWrap::Register(State& state) {
    state.Library("Application")
        .Method<&Application::Quit>("Quit", {0})
        .Describe({"exitCode"})
        .Variable<&Application::StreamingAssetsPath>("streamingAssetsPath")
        .Variable<&Application::PersistentDataPath>("persistentDataPath")
        .Variable<&Application::GetPlatform>("platform")
        .Variable<&IsMobilePlatform>("isMobilePlatform")
        .Constant("isEditor", false)
        .Variable<&Application::Identifier>("identifier")
        .Variable("productName", [] { return Application::Settings().productName; })
        .Variable("version", [] { return Application::Settings().version; })
        .Variable<&Application::TargetFrameRate, &Application::SetTargetFrameRate>("targetFrameRate")
        .Variable<&Application::IsPlaying>("isPlaying")
        .Variable<&Application::IsPaused>("isPaused")
        .Variable<&Application::IsFocused>("isFocused")
        .Event(
            "quitting", []() -> auto& { return Application::GetEvents().quitting; })
        .Method<&Application::RequestAdvertisingIdentifierAsync>("RequestAdvertisingIdentifierAsync")
        .Describe({"callback"},
                  "Calls back early in the next frame. This device has no advertising identifier: "
                  "the answer is \"\", false and a text that says so.")
        .Event(
            "lowMemory", []() -> auto& { return Application::GetEvents().lowMemory; })
        .Event(
            "logMessageReceived", []() -> auto& { return logRelay->received; });
    state.Enum<Platform>("Platform");
}

}  // namespace zorb
