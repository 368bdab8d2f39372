/*
 * Collects measuring functions while static objects are constructed, then runs them one after
 * another from `main`, each printing rows of a Markdown table. Times per call come from Google
 * Benchmark, which registers, runs and forgets one benchmark for each request. Allocations are
 * counted by a replaced global `operator new`, through a counter that a thread switches on only
 * around the measured work. The report functions format a value, its baseline and its limit, and
 * all end in the one function that prints a row.
 */
#include "support/Bench.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace zorb {
namespace {

// Null while nothing is counted, otherwise the address of the local counter in `AllocationsIn`.
// Being thread-local, it leaves the allocations of other threads out.
thread_local uint64_t* allocationCount = nullptr;

// A function's static is built on first use, so the list exists for a `Figure` in another source
// file whatever order the static objects are constructed in.
std::vector<void (*)()>& Figures() {
    static std::vector<void (*)()> figures;
    return figures;
}

/// Keeps the quickest repetition: whatever else the machine does can only slow one down.
struct QuickestRun final : benchmark::BenchmarkReporter {
    double seconds = std::numeric_limits<double>::infinity();

    // Returning false would keep the library from running the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also bring aggregate entries such as mean and median, which are no runs
            // of their own. The accumulated time covers all iterations, hence the division.
            if (run.run_type == Run::RT_Iteration)
                seconds = std::min(seconds, run.cpu_accumulated_time / run.iterations);
        }
    }
};

// Also true for an address that `dladdr` cannot place. A caller in `libGL.so.1` is left out for
// its `.so`, while `libstdc++.so.6` is let back in by the last test.
bool IsOurs(void* caller) {
    Dl_info place;
    return !dladdr(caller, &place) || !Contains(place.dli_fname, ".so") ||
           Contains(place.dli_fname, "libstdc++");
}

std::string Duration(double seconds) {
    if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
    if (seconds < 1e-3) return fmt::format("{:.1f} µs", seconds * 1e6);
    return fmt::format("{:.1f} ms", seconds * 1e3);
}

/// Prints a row of the table, and adds it to the file named by ZORB_BENCH_TABLE, where the runner of every
/// program gathers the rows into one table.
void Row(std::string_view what, std::string_view measured, std::string_view baseline, std::string_view target,
         bool met) {
    // A bare bar would end the cell, as in a baseline like `curl | tee file | md5sum`.
    const auto cell = [](std::string_view text) { return ReplaceAll(text, "|", "\\|"); };
    const std::string row = fmt::format("| {} | {} | {} | {} | {} |\n", cell(what), cell(measured),
                                        cell(baseline), cell(target), met ? "met" : "**missed**");
    fmt::print("{}", row);
    // Rows still in the buffer would be lost if a later figure aborts.
    std::fflush(stdout);
    if (const char* table = std::getenv("ZORB_BENCH_TABLE")) std::ofstream(table, std::ios::app) << row;
}

// Sorts its own copy. The list must not be empty: {3, 1, 2} gives 2, and {4, 1, 2, 3} gives 2.5.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::string Amount(double value, std::string_view unit) {
    return unit.empty() ? fmt::format("{:.4g}", value) : fmt::format("{:.4g} {}", value, unit);
}

}  // namespace

Figure::Figure(void (*measure)()) {
    Figures().push_back(measure);
}

double SecondsPerCall(const std::function<void()>& work) {
    const auto loop = [&](benchmark::State& state) {
        for (auto _ : state) work();
    };
    // The work runs an unforeseeable number of times, so it must bear repetition.
    benchmark::RegisterBenchmark("work", loop)->MinTime(0.05)->Repetitions(7);
    QuickestRun quickest;
    benchmark::RunSpecifiedBenchmarks(&quickest);
    // The registered loop refers to this call's `work`, so it must not be left for the next call
    // to run.
    benchmark::ClearRegisteredBenchmarks();
    return quickest.seconds;
}

double WallSeconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Calls cannot be nested: the inner one would leave the pointer null and end the outer count.
uint64_t AllocationsIn(const std::function<void()>& work) {
    uint64_t count = 0;
    allocationCount = &count;
    work();
    allocationCount = nullptr;
    return count;
}

// Both numbers are in pages, and the first is read only to reach the second. With pages of 4096
// bytes, 25,600 of them give 100.
double ResidentMebibytes() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

void ReportRatio(std::string_view what, double seconds, std::string_view baseline, double baselineSeconds,
                 double atMost) {
    const double ratio = seconds / baselineSeconds;
    Row(what, fmt::format("{} ({:.2f}×)", Duration(seconds), ratio),
        fmt::format("{}: {}", baseline, Duration(baselineSeconds)), fmt::format("≤ {}×", atMost),
        ratio <= atMost);
}

void ReportRatio(std::string_view what, std::span<const double> seconds, std::string_view baseline,
                 std::span<const double> baselineSeconds, double atMost) {
    std::vector<double> ratios;
    for (size_t i = 0; i < seconds.size() && i < baselineSeconds.size(); ++i)
        ratios.push_back(seconds[i] / baselineSeconds[i]);
    if (ratios.empty()) return Row(what, "not measured", baseline, fmt::format("≤ {}×", atMost), false);
    const double ratio = Median(ratios);
    const auto [low, high] = std::ranges::minmax(ratios);
    // The ratio is the median of the pairs, not the quotient of the two times shown: 2, 6, 9
    // against 1, 2, 9 give ratios 2, 3, 1, so 2× beside medians of 6 and 2.
    Row(what,
        fmt::format("{} ({:.2f}×, {:.2f}–{:.2f}× in {} turns)",
                    Duration(Median({seconds.begin(), seconds.end()})), ratio, low, high, ratios.size()),
        fmt::format("{}: {}", baseline, Duration(Median({baselineSeconds.begin(), baselineSeconds.end()}))),
        fmt::format("≤ {}×", atMost), ratio <= atMost);
}

void ReportScaling(std::string_view what, std::string_view baseline, int small, int large, int turns,
                   const std::function<double(int count)>& frameSeconds, double atMost) {
    std::vector<double> smallSeconds, largeSeconds;
    for (int turn = 0; turn < turns; ++turn) {
        smallSeconds.push_back(frameSeconds(small));
        largeSeconds.push_back(frameSeconds(large));
    }
    ReportRatio(what, largeSeconds, baseline, smallSeconds, atMost);
}

void ReportAllocationsPerFrame(std::string_view what, int frames, const std::function<void()>& frame) {
    const uint64_t allocations = AllocationsIn([&] {
        for (int i = 0; i < frames; ++i) frame();
    });
    // With a limit of zero a single allocation misses the target: one in 50 frames is 0.02.
    ReportAtMost(what, static_cast<double>(allocations) / frames, 0, "allocations");
}

void ReportAtMost(std::string_view what, double value, double limit, std::string_view unit) {
    ReportAtMost(what, value, "", limit, unit);
}

void ReportAtMost(std::string_view what, double value, std::string_view baseline, double limit,
                  std::string_view unit) {
    Row(what, Amount(value, unit), baseline, fmt::format("≤ {:g}", limit), value <= limit);
}

void ReportAtLeast(std::string_view what, double value, double limit, std::string_view unit) {
    Row(what, Amount(value, unit), "", fmt::format("≥ {:g}", limit), value >= limit);
}

}  // namespace zorb

// Kept out of line so that the return address lies in the code that asked for memory. A size of
// zero becomes one, since `malloc(0)` may return null, which would be taken for exhaustion.
[[gnu::noinline]] void* operator new(size_t size) {
    if (zorb::allocationCount && zorb::IsOurs(__builtin_return_address(0))) ++*zorb::allocationCount;
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Any value of the variable turns the echo on, even an empty one.
    zorb::Log::SetEcho(std::getenv("ZORB_TEST_LOG") != nullptr);
    for (const auto measure : zorb::Figures()) measure();
}
