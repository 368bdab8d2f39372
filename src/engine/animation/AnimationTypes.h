#pragma once

namespace zorb {

/// Lets scenes name the animation classes, and adds the importer of the clips in glTF files.
void RegisterAnimationTypes();

}  // namespace zorb
