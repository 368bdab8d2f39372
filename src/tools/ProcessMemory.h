#pragma once

#include <cstddef>

namespace zorb {

/// Bytes that the program holds from the heap now.
size_t AllocatedBytes();

}  // namespace zorb
