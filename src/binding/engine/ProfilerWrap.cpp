#include "binding/Wrappers.h"
#include "engine/base/Profiler.h"

namespace zorb {

void ProfilerWrap::Register(State& state) {
    state.Library("Profiler")
        .Method<&Profiler::BeginSample>("BeginSample")
        .Describe({"name"})
        .Method<&Profiler::EndSample>("EndSample")
        .Method<&Profiler::SampleSeconds>("SampleSeconds")
        .Describe({"name"})
        .Method<&Profiler::SampleCount>("SampleCount")
        .Describe({"name"})
        .Method<&Profiler::GetTotalAllocatedMemoryLong>("GetTotalAllocatedMemoryLong")
        .Method<&Profiler::GetTotalReservedMemoryLong>("GetTotalReservedMemoryLong")
        .Method<&Profiler::GetTotalUnusedReservedMemoryLong>("GetTotalUnusedReservedMemoryLong");
}

}  // namespace zorb
