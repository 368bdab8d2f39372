#pragma once

namespace zorb {

/// Lets scenes name the audio components, and adds the importers of sounds and mixers.
void RegisterAudioTypes();

}  // namespace zorb
