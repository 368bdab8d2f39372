#pragma once

namespace zorb {

class State;

/// The registry: every module, class and delegate constructor that scripts reach by name.
class LuaBinder {
public:
    /// Once for each new state, before any script runs.
    static void Bind(State& state);
};

}  // namespace zorb
