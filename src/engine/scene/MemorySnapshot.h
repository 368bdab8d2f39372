#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zorb {

/// A listing of the live engine objects and assets with the bytes each holds, written as JSON.
namespace MemorySnapshot {

/// Writes the listing to the path and then calls `done` with the path and whether it was written. The flags
/// choose what is listed: 1 scene objects, 2 components, 4 assets, 8 other engine objects, 16 the heap total.
void Take(const std::string& path, uint32_t flags, const std::function<void(const std::string&, bool)>& done);

}  // namespace MemorySnapshot
}  // namespace zorb
