#pragma once

#include <mutex>

#include "engine/audio/SoundDevice.h"
#include "engine/audio/Voice.h"

namespace zorb {

/// Mixes the voices for the speaker. Without one, they run on silently with the frames.
class AudioOutput {
public:
    static constexpr int frequency = 48'000;

    /// Opens the speaker on first use.
    static AudioOutput& Instance();

    /// Ends every voice that plays this sound.
    static void Silence(const Sound& sound);

    AudioOutput();

    /// Plays the voice until it is finished.
    void Add(std::shared_ptr<Voice> voice);

    /// Fills in the next stretch, left and right samples in turn. The speaker's thread calls it.
    void Mix(std::span<float> stereo);

private:
    void Update();

    std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::unique_ptr<SoundDevice> speaker_;  ///< Last, so that its thread ends first.
};

}  // namespace zorb
