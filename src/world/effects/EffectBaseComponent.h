#pragma once

#include "engine/scene/Component.h"

namespace zorb {

/// The common base of the effect components that templates carry; it adds nothing, so that tools can find
/// every effect on an object with one search.
class EffectBaseComponent : public Component {};

}  // namespace zorb
