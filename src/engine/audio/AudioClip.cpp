#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioOutput.h"

namespace zorb {

Ref<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    return New<AudioClip>(Sound(frames, channels, frequency), std::move(name));
}

Ref<AudioClip> AudioClip::FromWav(ByteView bytes, std::string name) {
    return New<AudioClip>(Sound::DecodeWav(bytes), std::move(name));
}

AudioClip::AudioClip(Sound sound, std::string name)
    : frames_(sound.Frames()),
      channels_(sound.channels),
      frequency_(sound.frequency),
      sound_(std::make_shared<Sound>(std::move(sound))) {
    SetName(std::move(name));
}

std::vector<float> AudioClip::GetData(int firstFrame, int frameCount) {
    const int64_t count = int64_t{frameCount} * channels_;
    const size_t offset = OffsetOf(firstFrame, count);
    LoadData();
    return {sound_->samples.begin() + offset, sound_->samples.begin() + offset + count};
}

void AudioClip::SetData(std::span<const float> samples, int firstFrame) {
    const size_t offset = OffsetOf(firstFrame, std::ssize(samples));
    LoadData();
    // The speaker's thread may be reading the samples that a voice shares.
    if (sound_.use_count() > 1) sound_ = std::make_shared<Sound>(*sound_);
    std::ranges::transform(samples, sound_->samples.begin() + offset,
                           [](float sample) { return IsFinite(sample) ? sample : 0; });
}

void AudioClip::UnloadData() {
    if (!sound_) return;
    AudioOutput::Silence(*sound_);
    packed_ = sound_->EncodeWav();
    sound_.reset();
}

void AudioClip::LoadData() {
    if (sound_) return;
    sound_ = std::make_shared<Sound>(Sound::DecodeWav(packed_));
    packed_ = Bytes();
}

std::shared_ptr<const Sound> AudioClip::GetSound() {
    LoadData();
    return sound_;
}

size_t AudioClip::MemorySize() const {
    return sound_ ? sound_->samples.size() * sizeof(float) : packed_.size();
}

Ref<EngineObject> AudioClip::Duplicate() const {
    return sound_ ? New<AudioClip>(*sound_, Name()) : FromWav(packed_, Name());
}

void AudioClip::OnDestroyed() {
    if (sound_) AudioOutput::Silence(*sound_);
    sound_.reset();
    packed_ = Bytes();
}

size_t AudioClip::OffsetOf(int firstFrame, int64_t sampleCount) const {
    const int64_t offset = int64_t{firstFrame} * channels_;
    if (offset < 0 || sampleCount < 0 || offset + sampleCount > int64_t{frames_} * channels_) {
        throw Error(ErrorKind::OutOfRange, "{} samples from frame {} do not lie within a clip of {} frames",
                    sampleCount, firstFrame, frames_);
    }
    return offset;
}

}  // namespace zorb
