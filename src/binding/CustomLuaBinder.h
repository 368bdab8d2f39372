#pragma once

namespace zorb {

class State;

/// Registers the utility table and the few classes that come after `LuaBinder`'s.
class CustomLuaBinder {
public:
    static void Bind(State& state);
};

/// The script host's whole bind step: both binders, then the delegate factory.
void BindScriptState(State& state);

}  // namespace zorb
