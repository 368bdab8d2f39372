#pragma once

namespace zorb {

/// Registers the components of the script machine: the loop that hands it the frames.
void RegisterScriptTypes();

}  // namespace zorb
