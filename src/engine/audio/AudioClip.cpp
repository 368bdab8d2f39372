/*
 * Keeps a clip's samples in one of two forms, floats in `sound_` or WAV bytes in `packed_`, and
 * converts between them on demand. `GetData`, `SetData` and `GetSound` all pass through
 * `LoadData`, which runs waiting reader callbacks and then unpacks if need be. Voices share the
 * `Sound` by pointer, so a write copies a shared one first, and unloading or destroying the clip
 * ends its voices through `AudioOutput`.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioOutput.h"

namespace zorb {

Ref<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    return New<AudioClip>(Sound(frames, channels, frequency), std::move(name));
}

Ref<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency, bool stream,
                                 PcmReader reader, PcmSetPosition setPosition) {
    const Ref<AudioClip> clip = Create(std::move(name), frames, channels, frequency);
    clip->reader_ = std::move(reader);
    clip->setPosition_ = std::move(setPosition);
    if (!stream) clip->ReadFromCallbacks();
    return clip;
}

Ref<AudioClip> AudioClip::FromWav(ByteView bytes, std::string name) {
    return New<AudioClip>(Sound::DecodeWav(bytes), std::move(name));
}

// The counts are read before `sound` is moved from, which relies on `sound_` being declared after
// them in the class.
AudioClip::AudioClip(Sound sound, std::string name)
    : frames_(sound.Frames()),
      channels_(sound.channels),
      frequency_(sound.frequency),
      sound_(std::make_shared<Sound>(std::move(sound))) {
    SetName(std::move(name));
}

std::vector<float> AudioClip::GetData(int firstFrame, int frameCount) {
    const int64_t count = int64_t{frameCount} * channels_;
    // The range is checked before loading, so a bad request throws without unpacking anything.
    const size_t offset = OffsetOf(firstFrame, count);
    LoadData();
    return {sound_->samples.begin() + offset, sound_->samples.begin() + offset + count};
}

void AudioClip::SetData(std::span<const float> samples, int firstFrame) {
    const size_t offset = OffsetOf(firstFrame, std::ssize(samples));
    // A waiting reader has to run before the write, or it would later fill the clip over these
    // samples.
    LoadData();
    // The speaker's thread may be reading the samples that a voice shares.
    if (sound_.use_count() > 1) sound_ = std::make_shared<Sound>(*sound_);
    std::ranges::transform(samples, sound_->samples.begin() + offset,
                           [](float sample) { return IsFinite(sample) ? sample : 0; });
}

void AudioClip::UnloadData() {
    if (!sound_) return;
    // Voices are matched by the address of their `Sound`, so this must come before `sound_` is let
    // go.
    AudioOutput::Silence(*sound_);
    packed_ = sound_->EncodeWav();
    sound_.reset();
}

void AudioClip::LoadData() {
    ReadFromCallbacks();
    if (sound_) return;
    // If decoding throws, `packed_` still holds the samples.
    sound_ = std::make_shared<Sound>(Sound::DecodeWav(packed_));
    packed_ = Bytes();
}

std::shared_ptr<const Sound> AudioClip::GetSound() {
    LoadData();
    return sound_;
}

void AudioClip::ReadFromCallbacks() {
    if (!reader_ || !sound_) return;
    // Taken first, so that a reader that plays or reads the clip itself does not come back here.
    const PcmReader reader = std::exchange(reader_, {});
    const PcmSetPosition setPosition = std::exchange(setPosition_, {});
    setPosition(0);
    std::vector<float>& samples = sound_->samples;
    // Counted in samples: 10000 stereo frames are 20000 samples, read as blocks of 8192, 8192 and
    // 3616.
    const size_t block = size_t{pcmBlockFrames} * channels_;
    std::vector<float> scratch;
    for (size_t at = 0; at < samples.size(); at += block) {
        // Zeroed for each block, so what a reader leaves unfilled is silence and not the block
        // before.
        scratch.assign(std::min(block, samples.size() - at), 0.0f);
        reader(std::span(scratch));
        std::ranges::transform(scratch, samples.begin() + static_cast<ptrdiff_t>(at),
                               [](float sample) { return IsFinite(sample) ? sample : 0; });
    }
}

size_t AudioClip::MemorySize() const {
    return sound_ ? sound_->samples.size() * sizeof(float) : packed_.size();
}

Ref<EngineObject> AudioClip::Duplicate() const {
    return sound_ ? New<AudioClip>(*sound_, Name()) : FromWav(packed_, Name());
}

void AudioClip::OnDestroyed() {
    reader_ = {};
    setPosition_ = {};
    if (sound_) AudioOutput::Silence(*sound_);
    sound_.reset();
    packed_ = Bytes();
}

// Turns a frame into an index of samples, in 64 bits so that the product cannot overflow. In a
// stereo clip of 100 frames, frame 90 gives 180; 20 samples from there just fit, 21 throw.
size_t AudioClip::OffsetOf(int firstFrame, int64_t sampleCount) const {
    const int64_t offset = int64_t{firstFrame} * channels_;
    if (offset < 0 || sampleCount < 0 || offset + sampleCount > int64_t{frames_} * channels_) {
        throw Error(ErrorKind::OutOfRange, "{} samples from frame {} do not lie within a clip of {} frames",
                    sampleCount, firstFrame, frames_);
    }
    return offset;
}

}  // namespace zorb
