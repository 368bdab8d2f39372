/*
 * Writes failures to text files, either on a direct call or when the log listener hears of one. An
 * automatic report first goes to the scripts' callbacks, then collects their extras, then is
 * written by the `Writer`. The `Writer` is the part that logging threads share, under its mutex;
 * the handlers in `Reporter` are only run on the main thread. `EnableExceptionHandler` has to be
 * called before anything is reported automatically.
 */
#include "engine/device/CrashReporter.h"

#include <fmt/chrono.h>
#include <unistd.h>

#include <deque>
#include <mutex>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Engine.h"

namespace zorb::CrashReporter {
namespace {

constexpr size_t keptLogLines = 50;

/// What a report needs; shared with the threads that log.
struct Writer {
    // Worked out once and constant from then on, so a logging thread can read them without asking
    // `Application`.
    const std::string folder = Application::PersistentDataPath() + "/crashes";
    const std::string product = Application::Settings().productName + " " + Application::Settings().version;
    // Atomic because the listener reads it on any thread without taking the mutex.
    std::atomic<LogType> level = LogType::Exception;

    // Guards the members below it, which the main thread changes while another may be writing a
    // report.
    std::mutex mutex;
    std::string appId;
    std::string userId;
    std::deque<std::string> log;
    int written = 0;

    void Write(std::string_view name, std::string_view message, std::string_view trace,
               std::string_view extras) {
        const std::scoped_lock lock(mutex);
        if (written == maxReportsPerRun) return;
        const std::tm now = fmt::gmtime(std::time(nullptr));
        Directory::Create(folder);
        File::WriteAllText(
            fmt::format("{}/{:%Y%m%d-%H%M%S}-{}-{}.txt", folder, now, getpid(), ++written),
            fmt::format("{}: {}\n{}\n\ntime: {:%F %T} UTC\nproduct: {}\napp id: {}\nuser: {}\n{}\n{}\n", name,
                        message, trace, now, product, appId, userId, extras, fmt::join(log, "\n")));
    }
};

struct Reporter {
    // The listener holds a share of its own, so the `Writer` outlives this struct if a thread is
    // still reporting.
    std::shared_ptr<Writer> writer = std::make_shared<Writer>();
    LogListener listener;
    LogCallback callbacks;
    ExtrasHandler extras;
    bool debug = false;
    bool askingScripts = false;
};

PerRun<Reporter> reporter;

/// Runs the scripts' handlers, unless it is their own failure that is being reported.
void AskScripts(const std::function<void(Reporter&)>& ask) {
    Reporter* const current = Engine::IsMainThread() ? reporter.IfMade() : nullptr;
    // A handler that logs an exception brings the listener back here, where the flag is found set.
    // The inner report is then written without asking the scripts. `done` is made after this test,
    // so the inner call does not clear the flag of the outer one.
    if (!current || std::exchange(current->askingScripts, true)) return;
    const ScopeExit done([&] { current->askingScripts = false; });
    Guarded([&] { ask(*current); });
}

// Empty off the main thread or inside a handler. Callers run it before `Write` takes the mutex, so
// a handler may call `PrintLog` or `SetUserId`, which lock it too.
std::string Extras() {
    std::string text;
    AskScripts([&](Reporter& current) {
        const auto entries = current.extras();
        if (!entries) return;
        for (const auto& [key, value] : *entries) text += fmt::format("{}: {}\n", key, value);
    });
    return text;
}

[[noreturn]] void ReportUncaught() {
    // Rethrown inside `Guarded` so that it is handled like any other caught exception. There may
    // be none, as `std::terminate` has other causes; a terminate handler must not return, hence
    // the abort.
    if (std::current_exception()) Guarded([] { std::rethrow_exception(std::current_exception()); });
    std::abort();
}

}  // namespace

void Init(std::string appId) {
    const std::scoped_lock lock(reporter->writer->mutex);
    reporter->writer->appId = std::move(appId);
}

void EnableExceptionHandler() {
    std::set_terminate(ReportUncaught);
    reporter->listener = LogListener(
        [writer = reporter->writer](std::string_view message, std::string_view trace, LogType type) {
            // Exceptions pass at every level and errors at any level but `Exception`. Nothing else
            // does: at level `Warning`, errors are reported but warnings are not.
            if (type != LogType::Exception && (type != LogType::Error || writer->level == LogType::Exception))
                return;
            // The callbacks come first, so what they print is in the report's log, and they still
            // hear of failures once the limit on files is reached.
            AskScripts([&](Reporter& current) {
                current.callbacks(std::string(message), std::string(trace), type);
            });
            writer->Write(ToString(type), message, trace, Extras());
        });
}

void SetAutoReportLevel(LogType level) {
    reporter->writer->level = level;
}

void SetDebugMode(bool debug) {
    reporter->debug = debug;
}

void SetUserId(std::string userId) {
    const std::scoped_lock lock(reporter->writer->mutex);
    reporter->writer->userId = std::move(userId);
}

void PrintLog(LogType type, std::string_view message) {
    const std::string line = fmt::format("[{}] {}", ToString(type), message);
    if (reporter->debug) Log::Info("CrashReporter {}", line);
    Writer& writer = *reporter->writer;
    const std::scoped_lock lock(writer.mutex);
    writer.log.push_back(line);
    // The 51st line pushes out the oldest, which leaves 50.
    if (writer.log.size() > keptLogLines) writer.log.pop_front();
}

LogCallback& LogCallbacks() {
    return reporter->callbacks;
}

void SetExtrasHandler(ExtrasHandler handler) {
    reporter->extras = std::move(handler);
}

void ReportException(std::string_view name, std::string_view message, std::string_view trace) {
    reporter->writer->Write(name, message, trace, Extras());
}

void ReportTestCrash(int kind) {
    static constexpr std::string_view names[] = {"access violation", "fatal error", "abort",
                                                 "pure virtual call"};
    if (!HasIndex(names, kind)) throw Error(ErrorKind::Argument, "there is no crash of kind {}", kind);
    // The `Error` is never thrown; it is made only for its trace of this place.
    ReportException("TestCrash", fmt::format("a test crash of kind {} ({})", kind, names[kind]),
                    Error(ErrorKind::InvalidOperation, "").Trace());
}

}  // namespace zorb::CrashReporter
