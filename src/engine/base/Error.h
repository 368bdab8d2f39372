#pragma once

#include <fmt/core.h>

#include <exception>
#include <iterator>
#include <string>
#include <vector>

namespace zorb {

enum class ErrorKind {
    Argument,
    Crypto,
    FileNotFound,
    Format,
    InvalidCast,
    InvalidOperation,
    IO,
    Network,
    NotSupported,
    NullReference,
    OutOfRange,
    Script,
};

/// A failure: its kind, a message for a person, and where it was thrown.
class Error : public std::exception {
public:
    Error(ErrorKind kind, std::string message);

    template <class First, class... Rest>
    Error(ErrorKind kind, fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(kind, fmt::vformat(format, fmt::make_format_args(first, rest...))) {}

    /// For failures that bring their own trace, as script errors do.
    static Error WithTrace(ErrorKind kind, std::string message, std::string trace);

    const char* what() const noexcept override { return message_.c_str(); }
    ErrorKind Kind() const { return kind_; }
    const std::string& Message() const { return message_; }

    /// One line a call, innermost first.
    std::string Trace() const;

    /// The same failure with "context: " before its message.
    Error In(std::string_view context) const;

private:
    ErrorKind kind_;
    std::string message_;
    std::string trace_;
    std::vector<void*> calls_;  ///< Named only when somebody asks for the trace.
};

/// Kind and message, as in "IOError: the disk is full".
std::string Summary(const std::exception& failure);

/// Empty for an exception that is not an Error.
std::string TraceOf(const std::exception& failure);

/// The summary, a line break and the trace.
std::string FullText(const std::exception& failure);

[[noreturn]] void ThrowOutOfRange(long long index, size_t count);

/// Range-checked element access, for indexes that come from scripts or files.
template <class List>
decltype(auto) At(List& list, long long index) {
    if (index < 0 || index >= std::ssize(list)) ThrowOutOfRange(index, std::size(list));
    return list[index];
}

template <class List>
bool HasIndex(const List& list, long long index) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace zorb
