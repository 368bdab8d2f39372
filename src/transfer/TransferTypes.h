#pragma once

namespace zorb {

/// Registers the components of the transfers: the voice engine.
void RegisterTransferTypes();

}  // namespace zorb
