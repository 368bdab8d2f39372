/*
 * Keeps a stack of open samples and a table of totals by name. Beginning a sample pushes its name
 * and the time; ending one pops the newest entry and adds the elapsed time to the total of its
 * name, which the queries read. The heap figures share nothing with the samples: they are asked
 * afresh on each call, from the C library or from a sanitizer's runtime.
 */
#include "engine/base/Profiler.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"

namespace zorb::Profiler {
namespace {

using Clock = std::chrono::steady_clock;

struct Total {
    double seconds = 0;
    int64_t count = 0;
};

struct Samples {
    std::vector<std::pair<std::string, Clock::time_point>> open;
    TextMap<Total> totals;
};

PerRun<Samples> samples;

// Looks the name up without adding it, so a name that has no closed sample reads as 0.
const Total* Find(std::string_view name) {
    const auto found = samples->totals.find(name);
    return found == samples->totals.end() ? nullptr : &found->second;
}

}  // namespace

void BeginSample(std::string_view name) {
    samples->open.emplace_back(std::string(name), Clock::now());
}

void EndSample() {
    if (samples->open.empty()) throw Error(ErrorKind::InvalidOperation, "EndSample without a BeginSample");
    auto [name, start] = std::move(samples->open.back());
    samples->open.pop_back();
    Total& total = samples->totals[name];
    // Time in a nested sample counts for the outer one too: 2 ms inside a sample of 5 ms adds 2 to
    // the inner name and 5 to the outer.
    total.seconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++total.count;
}

double SampleSeconds(std::string_view name) {
    const Total* total = Find(name);
    return total ? total->seconds : 0;
}

int64_t SampleCount(std::string_view name) {
    const Total* total = Find(name);
    return total ? total->count : 0;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer brings its own allocator, which the C library's figures know nothing of. Its runtime gives
// these two; g++ ships no header for them.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" size_t __sanitizer_get_heap_size();

int64_t GetTotalAllocatedMemoryLong() {
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
}

int64_t GetTotalReservedMemoryLong() {
    // The larger of the two keeps the unused figure from going below zero.
    return static_cast<int64_t>(
        std::max(__sanitizer_get_heap_size(), __sanitizer_get_current_allocated_bytes()));
}
#else
int64_t GetTotalAllocatedMemoryLong() {
    const struct mallinfo2 info = mallinfo2();
    // Blocks that malloc maps on their own lie outside the arena figures, so both totals add them,
    // and their difference is the arena's free part.
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

int64_t GetTotalReservedMemoryLong() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.arena + info.hblkhd);
}
#endif

int64_t GetTotalUnusedReservedMemoryLong() {
    return GetTotalReservedMemoryLong() - GetTotalAllocatedMemoryLong();
}

}  // namespace zorb::Profiler
