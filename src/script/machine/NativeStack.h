#pragma once

#include <cstddef>

namespace zorb::NativeStack {

/// Bytes of native stack that every entry into scripts from native code must find free. Scripts call each
/// other on the machine's own stack, but a library function that calls back into scripts (a substitution's
/// function, a sort's comparison, a coroutine's resume, a host call that runs a delegate) nests on the
/// thread's native stack, which nothing else bounds. Each such entry checks first; this is room for one
/// entry's frames, a library function's buffers and the error handler that runs where a call fails.
constexpr std::ptrdiff_t entryReserve = std::ptrdiff_t{1} << 20;

/// Whether the calling thread's stack has at least the bytes left below the caller's frame. True where
/// the thread cannot tell where its stack ends.
bool HasRoom(std::ptrdiff_t bytes = entryReserve);

/// The error of a call refused for want of room, as a script sees it.
constexpr const char* overflowMessage = "C stack overflow";

}  // namespace zorb::NativeStack
