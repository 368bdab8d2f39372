/*
 * Records raw return addresses when an Error is constructed and turns them into names only when
 * Trace is called. Copies made by In carry the addresses along, so added context doesn't move the
 * place of failure. The free functions accept other exceptions too, and give those no kind and an
 * empty trace.
 */
#include "engine/base/Error.h"

#include <execinfo.h>

#include "engine/base/CodeNames.h"
#include "engine/base/Enum.h"

namespace zorb {
namespace {

/// The function's name without its parameters and tags; the functions of a file's own are named through
/// "(anonymous namespace)".
std::string_view WithoutParameters(std::string_view name) {
    constexpr std::string_view anonymous = "(anonymous namespace)";
    for (size_t at = name.find_first_of("(["); at != std::string_view::npos;
         at = name.find_first_of("([", at)) {
        // A bracket that opens anything else ends the name: "zorb::(anonymous
        // namespace)::List(int)" becomes "zorb::(anonymous namespace)::List".
        if (!name.substr(at).starts_with(anonymous)) return name.substr(0, at);
        at += anonymous.size();
    }
    return name;
}

}  // namespace

Error::Error(ErrorKind kind, std::string message) : kind_(kind), message_(std::move(message)) {
    void* calls[16];
    const int count = backtrace(calls, std::size(calls));
    // The first address lies in this constructor itself, which leaves at most 15 callers.
    if (count > 1) calls_.assign(calls + 1, calls + count);
}

Error Error::WithTrace(ErrorKind kind, std::string message, std::string trace) {
    Error error(kind, std::move(message));
    error.trace_ = std::move(trace);
    // The constructor has just recorded the C++ calls; left in, they would be appended to the
    // given trace.
    error.calls_.clear();
    return error;
}

std::string Error::Trace() const {
    std::string trace = trace_;
    for (void* call : calls_) {
        // A return address may lie just past its function's end, when the call was the last thing it did.
        const std::string symbol = CodeNameAt(static_cast<const std::byte*>(call) - 1);
        if (symbol.empty()) continue;
        const std::string name = Demangle(symbol.c_str());
        // Keeps frames of the system and other libraries out of the trace.
        if (!name.starts_with("zorb::")) continue;
        if (!trace.empty()) trace += '\n';
        trace += "  at ";
        trace += WithoutParameters(name);
    }
    return trace;
}

Error Error::In(std::string_view context) const {
    Error error = *this;
    // Contexts added later stand further left, as in "outer: inner: message".
    error.message_ = fmt::format("{}: {}", context, message_);
    return error;
}

std::string Summary(const std::exception& failure) {
    const auto* error = dynamic_cast<const Error*>(&failure);
    return fmt::format("{}Error: {}", error ? ToString(error->Kind()) : "", failure.what());
}

std::string TraceOf(const std::exception& failure) {
    const auto* error = dynamic_cast<const Error*>(&failure);
    return error ? error->Trace() : "";
}

std::string FullText(const std::exception& failure) {
    return Summary(failure) + "\n" + TraceOf(failure);
}

void ThrowOutOfRange(long long index, size_t count) {
    throw Error(ErrorKind::OutOfRange, "index {} is out of range: the count is {}", index, count);
}

}  // namespace zorb
