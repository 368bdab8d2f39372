#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zorb {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The log, on standard error. Any thread may write to it.
namespace Log {

void Write(LogType type, std::string_view message, std::string_view trace = {});
void Exception(const std::exception& failure);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// While the log is off, messages go nowhere. Exceptions still reach the listeners, which act on them.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Switches standard error off or on; listeners hear everything either way.
void SetEcho(bool echo);

}  // namespace Log

/// Hears every message, on the thread that logs it, until it is destroyed or assigned over.
/// A call already under way on another thread may end after that, so capture only what outlives it.
class LogListener {
public:
    using Handler = std::function<void(std::string_view message, std::string_view trace, LogType type)>;

    LogListener() = default;
    explicit LogListener(Handler handler);
    LogListener(LogListener&&) = default;
    LogListener& operator=(LogListener&& other) noexcept;
    ~LogListener() { Stop(); }

    explicit operator bool() const { return handler_ != nullptr; }
    void Stop() noexcept;

private:
    std::shared_ptr<const Handler> handler_;
};

/// A boundary: runs the work and logs its failure instead of passing it on. False when it failed.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        return false;
    }
}

}  // namespace zorb
