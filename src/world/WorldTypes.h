#pragma once

namespace zorb {

/// Lets scenes, templates and scripts name the world's components by class.
void RegisterWorldTypes();

}  // namespace zorb
