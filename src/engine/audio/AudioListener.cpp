/*
 * Keeps the enabled listeners in the order of enabling, with the volume and pause flag that
 * `AudioSource` reads when it steers its voices.
 */
#include "engine/audio/AudioListener.h"

#include "engine/base/PerRun.h"

namespace zorb {
namespace {

struct Hearing {
    std::vector<Ref<AudioListener>> listeners;
    float volume = 1;
    bool paused = false;
};

PerRun<Hearing> hearing;

}  // namespace

Ref<AudioListener> AudioListener::Current() {
    return hearing->listeners.empty() ? nullptr : hearing->listeners.back();
}

float AudioListener::Volume() {
    return hearing->volume;
}

void AudioListener::SetVolume(float volume) {
    hearing->volume = Clamp01(volume);
}

bool AudioListener::IsPaused() {
    return hearing->paused;
}

void AudioListener::SetPaused(bool paused) {
    hearing->paused = paused;
}

void AudioListener::OnEnabled() {
    hearing->listeners.emplace_back(this);
}

void AudioListener::OnDisabled() {
    // The others keep their order: with A, B and C enabled in turn, disabling C lets B hear.
    std::erase(hearing->listeners, this);
}

}  // namespace zorb
