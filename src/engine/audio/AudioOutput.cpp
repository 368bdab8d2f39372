/*
 * Mixes voices on the speaker's thread while the engine's audio phase prunes them, with `mutex_`
 * guarding the list between the two. To end a voice early, `Silence` or its source sets
 * `finished`, and the next `Update` erases it.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

PerRun<AudioOutput> output;

}  // namespace

AudioOutput& AudioOutput::Instance() {
    return *output;
}

void AudioOutput::Silence(const Sound& sound) {
    // Silencing a sound must not itself make the output and open a speaker.
    if (!output.IfMade()) return;
    const std::scoped_lock lock(output->mutex_);
    for (const auto& voice : output->voices_) {
        if (&voice->GetSound() == &sound) voice->finished = true;
    }
}

AudioOutput::AudioOutput()
    : speaker_(SoundDevice::OpenStereoSpeaker(frequency, [this](std::span<float> stereo) { Mix(stereo); })) {
    Engine::Schedule(FramePhase::Audio, [this] { Update(); });
}

void AudioOutput::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(mutex_);
    voices_.push_back(std::move(voice));
}

void AudioOutput::Mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& voice : voices_) voice->MixInto(stereo, frequency);
    }
    // Clamped once, after the sum: two voices at 0.7 add up to 1.4 and come out as 1.
    for (float& sample : stereo) sample = Clamp(sample, -1, 1);
}

void AudioOutput::Update() {
    const std::scoped_lock lock(mutex_);
    if (!speaker_) {
        for (const auto& voice : voices_) voice->Skip(Time::UnscaledDeltaTime());
    }
    // Voices are freed here, so that the speaker's thread never waits for the allocator.
    std::erase_if(voices_, [](const auto& voice) { return voice->finished.load(); });
}

}  // namespace zorb
