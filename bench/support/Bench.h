#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

// A benchmark program is a list of figures. Each measures, and prints rows of a Markdown table:
//
//     const Figure idleObjects([] {
//         const double empty = SecondsPerCall(...), crowded = SecondsPerCall(...);
//         ReportRatio("A frame over 10,000 idle objects", crowded, "an empty frame", empty, 1.2);
//     });
namespace zorb {

class Figure {
public:
    explicit Figure(void (*measure)());
};

/// Processor time of this thread for one call: the least of several timed batches.
double SecondsPerCall(const std::function<void()>& work);

/// Wall time of a single call, for long work and work on other threads or processes.
double WallSeconds(const std::function<void()>& work);

/// How often the work calls `operator new` on this thread, from our own code and the libraries linked into
/// it. Calls from shared libraries other than the standard one, such as the GL driver, are left out.
uint64_t AllocationsIn(const std::function<void()>& work);

/// The process's resident memory.
double ResidentMebibytes();

void ReportRatio(std::string_view what, double seconds, std::string_view baseline, double baselineSeconds,
                 double atMost);
/// The same for work timed by turns with its baseline, one pair of times a turn: the median of the pairs'
/// ratios, with their range, so that the machine's load drifting from turn to turn cancels out.
void ReportRatio(std::string_view what, std::span<const double> seconds, std::string_view baseline,
                 std::span<const double> baselineSeconds, double atMost);
/// Ten times the work against the baseline, for work that outgrows the processor's caches, which other work
/// on the machine shares: `frameSeconds(large)` and `frameSeconds(small)` are timed by turns and reported as
/// above.
void ReportScaling(std::string_view what, std::string_view baseline, int small, int large, int turns,
                   const std::function<double(int count)>& frameSeconds, double atMost);
void ReportAtMost(std::string_view what, double value, double limit, std::string_view unit);
/// The same with what the value is measured against, shown in the baseline column.
void ReportAtMost(std::string_view what, double value, std::string_view baseline, double limit,
                  std::string_view unit);
/// How often each of `frames` calls of `frame` calls `operator new`, as `AllocationsIn` counts, at most none.
void ReportAllocationsPerFrame(std::string_view what, int frames, const std::function<void()>& frame);
void ReportAtLeast(std::string_view what, double value, double limit, std::string_view unit);

}  // namespace zorb
