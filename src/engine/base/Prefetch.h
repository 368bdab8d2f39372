#pragma once

#include <cstddef>
#include <cstdint>

namespace zorb {

/// Asks the processor to start fetching the memory, so that it is in the cache by the time it is read. It
/// reads nothing itself and never faults, whatever the address.
inline void Prefetch(const void* memory, size_t bytes) {
    constexpr uintptr_t line = 64;
    const uintptr_t start = reinterpret_cast<uintptr_t>(memory) & ~(line - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(memory) + bytes;
    for (uintptr_t at = start; at < end; at += line) {
        __builtin_prefetch(reinterpret_cast<const void*>(at));
        // The compiler counts a prefetch as no effect at all, so it would take a function that only
        // prefetches for one without effects and drop every call of it whose result goes unused. This empty
        // statement, which it must keep, keeps the prefetches too.
        asm volatile("" : : "r"(at));
    }
}

/// The memory of an object, from its start.
template <class T>
void Prefetch(const T* object) {
    if (object) Prefetch(object, sizeof(T));
}

}  // namespace zorb
