#pragma once

namespace zorb {

/// Registers the components that receive the publisher SDK's and the device helpers' answers.
void RegisterSdkTypes();

}  // namespace zorb
