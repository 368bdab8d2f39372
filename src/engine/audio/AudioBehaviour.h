#pragma once

#include "engine/scene/Component.h"

namespace zorb {

/// The base of the components that make or hear sound.
class AudioBehaviour : public Component {
protected:
    AudioBehaviour() = default;
};

}  // namespace zorb
