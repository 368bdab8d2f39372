/*
 * Writes messages to standard error and passes them to the registered listeners on the calling
 * thread. The listeners sit in one list behind a mutex, as shared pointers; a LogListener holds
 * the same pointer as its entry and uses it to take that entry out again.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace zorb {
namespace {

/// Listeners may log, but not without end.
constexpr int maxNesting = 4;

struct Listeners {
    std::mutex mutex;
    std::vector<std::shared_ptr<const LogListener::Handler>> handlers;
};

Listeners& TheListeners() {
    static auto* listeners = new Listeners;  // Never freed: static destructors may still log.
    return *listeners;
}

std::atomic<bool> logging = true;
std::atomic<bool> echoing = true;

void Echo(LogType type, std::string_view message, std::string_view trace) {
    std::string line = type == LogType::Log ? "" : "[" + ToString(type) + "] ";
    line.append(message).append("\n");
    if (!trace.empty()) line.append(trace).append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Write(LogType type, std::string_view message, std::string_view trace) {
    if (!logging && type != LogType::Exception) return;
    if (logging && echoing) Echo(type, message, trace);

    thread_local int nesting = 0;
    // Counts the writes under way on this thread. A listener that logs comes back in here: four
    // writes deep still reach the listeners, while a fifth is at most echoed.
    if (nesting >= maxNesting) return;
    ++nesting;
    const ScopeExit leave([] { --nesting; });

    std::unique_lock lock(TheListeners().mutex);
    // The handlers run from a copy and without the lock, so one of them may log, add a listener or
    // stop one without a deadlock. The copied pointers keep a handler alive even if it is stopped
    // meanwhile.
    const auto handlers = TheListeners().handlers;
    lock.unlock();
    for (const auto& handler : handlers) {
        try {
            (*handler)(message, trace, type);
        } catch (const std::exception& failure) {
            // Echo and not Write, so the failing listener is not called again with its own
            // failure.
            Echo(LogType::Exception, "A log listener failed: " + Summary(failure), TraceOf(failure));
        }
    }
}

void Log::Exception(const std::exception& failure) {
    Write(LogType::Exception, Summary(failure), TraceOf(failure));
}

void Log::SetEnabled(bool enabled) {
    logging = enabled;
}

bool Log::IsEnabled() {
    return logging;
}

void Log::SetEcho(bool echo) {
    echoing = echo;
}

LogListener::LogListener(Handler handler) : handler_(std::make_shared<const Handler>(std::move(handler))) {
    const std::scoped_lock lock(TheListeners().mutex);
    TheListeners().handlers.push_back(handler_);
}

LogListener& LogListener::operator=(LogListener&& other) noexcept {
    Stop();
    // The list holds the same pointer, so the registration moves along without a change to the
    // list.
    handler_ = std::move(other.handler_);
    return *this;
}

void LogListener::Stop() noexcept {
    // Declared before the lock and so released after it: what the handler captured may log while
    // it is destroyed.
    const auto handler = std::move(handler_);
    if (!handler) return;
    const std::scoped_lock lock(TheListeners().mutex);
    std::erase(TheListeners().handlers, handler);
}

}  // namespace zorb
