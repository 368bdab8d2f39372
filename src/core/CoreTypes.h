#pragma once

namespace zorb {

/// Lets scene files name the components of core.
void RegisterCoreTypes();

}  // namespace zorb
