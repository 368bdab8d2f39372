#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Named samples of real time, nested, and what the process has taken from the heap. Main thread only.
namespace zorb::Profiler {

/// Samples nest; each end closes the innermost open one. An end without a begin is an error.
void BeginSample(std::string_view name);
void EndSample();

/// Seconds spent in all closed samples of that name, and how many there were.
double SampleSeconds(std::string_view name);
int64_t SampleCount(std::string_view name);

// Bytes.
int64_t GetTotalAllocatedMemoryLong();  ///< In use by the program's allocations.
int64_t GetTotalReservedMemoryLong();   ///< Held from the system for the heap.
int64_t GetTotalUnusedReservedMemoryLong();

}  // namespace zorb::Profiler
