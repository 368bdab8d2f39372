#pragma once

#include <string>

namespace zorb {

class State;

/// The annotation file of the value types and helpers that the start script defines in Lua (`Vector3`,
/// `Color`, `Frame`, `Tasks`, ...): read from the live tables, with the comments of their sources.
std::string ValuesReference(State& state);

}  // namespace zorb
