#pragma once

namespace zorb {

class State;

/// Registers the module "zorb.native": what the built-in scripts need of the host.
void RegisterRuntimeSupport(State& state);

}  // namespace zorb
