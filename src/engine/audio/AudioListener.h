#pragma once

#include "engine/audio/AudioBehaviour.h"

namespace zorb {

/// The ears in the scene. Of several, the one enabled last hears; with none, distance plays no part.
class AudioListener final : public AudioBehaviour {
public:
    static Ref<AudioListener> Current();

    /// Scales all sound, from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

    /// Holds every source that does not ignore it.
    static bool IsPaused();
    static void SetPaused(bool paused);

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace zorb
