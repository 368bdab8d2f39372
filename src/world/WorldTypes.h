#pragma once

namespace zorb {

/// Lets scenes, object templates and scripts name the characters, cameras, level pieces and navigation
/// pieces of the world.
void RegisterWorldTypes();

}  // namespace zorb
