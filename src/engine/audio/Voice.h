#pragma once

#include <atomic>
#include <memory>

#include "engine/audio/Sound.h"

namespace zorb {

/// One playing of a sound. The main thread steers it while the device's thread mixes it.
class Voice {
public:
    std::atomic<float> leftGain = 0;
    std::atomic<float> rightGain = 0;
    std::atomic<float> speed = 1;  ///< 2 is an octave up; below 0 it plays backwards.
    std::atomic<bool> loop = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> finished = false;
    std::atomic<double> position = 0;  ///< In frames of the sound.

    /// It stays silent for the first `delay` seconds.
    Voice(std::shared_ptr<const Sound> sound, float delay) : sound_(std::move(sound)), delay_(delay) {}

    const Sound& GetSound() const { return *sound_; }

    /// Adds the next stretch to `stereo`, whose left and right samples alternate at `frequency`.
    void MixInto(std::span<float> stereo, int frequency);

    /// Lets time pass unheard.
    void Skip(double seconds);

private:
    /// Brings a position that has left the sound back into it; false when the voice ends there.
    bool Wrap(double& frame) const;
    void Advance(double from, double to);
    float SampleAt(double frame, int channel) const;

    std::shared_ptr<const Sound> sound_;
    double delay_;
    float mixedLeftGain_ = -1;  ///< Where the last stretch ended; below 0 before the first.
    float mixedRightGain_ = -1;
};

}  // namespace zorb
