/*
 * Adds up glibc's two counts, since uordblks leaves out the large blocks that malloc maps
 * separately, which hblkhd holds.
 */
#include "tools/ProcessMemory.h"

#include <malloc.h>

namespace zorb {

size_t AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace zorb
