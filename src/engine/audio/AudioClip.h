#pragma once

#include "engine/audio/Sound.h"
#include "engine/base/Delegate.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

/// A sound as an asset. Its length is counted in frames: one sample of each channel.
class AudioClip final : public EngineObject {
public:
    /// Fills the samples handed to it, interleaved by channel, a block at a time from the start.
    using PcmReader = Action<std::span<float>>;
    /// Told the frame that the next block starts at.
    using PcmSetPosition = Action<int>;

    /// Frames of one block that a reader fills.
    static constexpr int pcmBlockFrames = 4096;

    static Ref<AudioClip> Create(std::string name, int frames, int channels, int frequency);

    /// A clip whose samples a reader makes. With `stream` off they are made here; with it on, when they
    /// are first needed (the first play or read). Either way each block is read once, in order, after
    /// `setPosition` is told 0.
    static Ref<AudioClip> Create(std::string name, int frames, int channels, int frequency, bool stream,
                                 PcmReader reader, PcmSetPosition setPosition = {});
    static Ref<AudioClip> FromWav(ByteView bytes, std::string name);

    AudioClip(Sound sound, std::string name);

    int Frames() const { return frames_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }

    /// In seconds.
    float Length() const { return static_cast<float>(static_cast<double>(frames_) / frequency_); }

    // Both throw unless the samples lie within the clip. What is already playing does not hear a change.
    std::vector<float> GetData(int firstFrame, int frameCount);
    void SetData(std::span<const float> samples, int firstFrame);

    /// 16-bit samples behind a 44-byte header.
    Bytes EncodeWav() const { return sound_ ? sound_->EncodeWav() : packed_; }

    /// Silences the clip wherever it plays and packs its samples to 16 bits, until they are next needed.
    void UnloadData();
    void LoadData();
    bool IsLoaded() const { return sound_ != nullptr; }

    /// The samples as they are now, loaded if need be.
    std::shared_ptr<const Sound> GetSound();

    size_t MemorySize() const override;
    Ref<EngineObject> Duplicate() const override;

private:
    void OnDestroyed() override;
    size_t OffsetOf(int firstFrame, int64_t sampleCount) const;
    void ReadFromCallbacks();

    int frames_;
    int channels_;
    int frequency_;
    std::shared_ptr<Sound> sound_;
    Bytes packed_;
    PcmReader reader_;  ///< Until the samples have been read, for a streamed clip.
    PcmSetPosition setPosition_;
};

}  // namespace zorb
