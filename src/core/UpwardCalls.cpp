/*
 * Holds the one table of calls that the application fills and core reads.
 */
#include "core/UpwardCalls.h"

#include "engine/base/PerRun.h"

namespace zorb {

UpwardCalls& Upward() {
    static PerRun<UpwardCalls> calls;
    return *calls;
}

}  // namespace zorb
