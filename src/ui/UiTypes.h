#pragma once

namespace zorb {

/// Lets scenes, templates and scripts name the game's UI components and their data assets by class.
void RegisterUiTypes();

}  // namespace zorb
