#pragma once

namespace zorb {

/// Registers the components and records of post-processing and the environment.
void RegisterRenderTypes();

}  // namespace zorb
