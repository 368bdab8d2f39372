#pragma once

#include "engine/base/Bytes.h"

namespace zorb {

/// Samples in main memory, from -1 to 1. A frame is one sample of each channel, and frames follow each other.
struct Sound {
    static constexpr int maxChannels = 8;
    static constexpr int maxFrequency = 384'000;
    static constexpr int64_t maxSamples = 1 << 28;

    int channels = 1;
    int frequency = 44'100;  ///< Frames a second.
    std::vector<float> samples;

    Sound() = default;

    /// Silence. Throws when a figure is out of range.
    Sound(int64_t frames, int channels, int frequency);

    /// Reads whole-number samples of 8, 16, 24 or 32 bits, and floats. Throws for anything else.
    static Sound DecodeWav(ByteView bytes);

    /// 16-bit samples behind a 44-byte header.
    Bytes EncodeWav() const;

    int Frames() const { return static_cast<int>(samples.size()) / channels; }
};

}  // namespace zorb
