#include "engine/base/Error.h"

#include <dlfcn.h>
#include <execinfo.h>

#include "engine/base/Enum.h"

namespace zorb {

Error::Error(ErrorKind kind, std::string message) : kind_(kind), message_(std::move(message)) {
    void* calls[16];
    const int count = backtrace(calls, std::size(calls));
    if (count > 1) calls_.assign(calls + 1, calls + count);
}

Error Error::WithTrace(ErrorKind kind, std::string message, std::string trace) {
    Error error(kind, std::move(message));
    error.trace_ = std::move(trace);
    error.calls_.clear();
    return error;
}

std::string Error::Trace() const {
    std::string trace = trace_;
    for (void* call : calls_) {
        Dl_info symbol;
        if (!dladdr(call, &symbol) || !symbol.dli_sname) continue;
        const std::string name = Demangle(symbol.dli_sname);
        if (!name.starts_with("zorb::")) continue;
        if (!trace.empty()) trace += '\n';
        trace += "  at " + name.substr(0, name.find_first_of("(["));
    }
    return trace;
}

Error Error::In(std::string_view context) const {
    Error error = *this;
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
