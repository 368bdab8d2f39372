#pragma once

#include "engine/scene/Component.h"

namespace zorb {

/// Whether any component takes part in that callback's pass, so that a system can skip a pass of nobody.
bool HasListeners(Callback callback);

}  // namespace zorb
