#pragma once

namespace zorb {

/// Lets scenes, object templates and scripts name the effect components.
void RegisterEffectTypes();

}  // namespace zorb
