#include "script/machine/NativeStack.h"

#include <pthread.h>

namespace zorb::NativeStack {
namespace {

/// The lowest address of the calling thread's stack, or null where the thread cannot tell.
const char* Bottom() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return nullptr;
    void* low = nullptr;
    size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &low, &size) == 0;
    pthread_attr_destroy(&attributes);
    return known ? static_cast<const char*>(low) : nullptr;
}

}  // namespace

bool HasRoom(std::ptrdiff_t bytes) {
    thread_local const char* const bottom = Bottom();
    const auto* here = static_cast<const char*>(__builtin_frame_address(0));
    return !bottom || here - bottom >= bytes;
}

}  // namespace zorb::NativeStack
