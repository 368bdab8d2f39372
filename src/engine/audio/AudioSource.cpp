/*
 * Makes voices for a source's clip and one-shots and steers them until they finish. `PlayDelayed`
 * and `PlayOneShot` create a `Voice`; `Launch` gives it its settings, hands it to `AudioOutput`
 * and enrols the source in the `Roster`. In the audio phase the roster calls `Steer` again, which
 * is how changes to the public fields, the listener or the mixer reach a sound under way. A source
 * without unfinished voices leaves the roster until its next launch.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

/// NaN counts as `fallback`.
float Within(float value, float limit, float fallback) {
    return value == value ? Clamp(value, -limit, limit) : fallback;
}

}  // namespace

/// The sources that have voices. A silent source costs nothing in a frame.
struct AudioSource::Roster {
    static inline PerRun<Roster> current;

    std::vector<Ref<AudioSource>> sources;

    Roster() {
        Engine::Schedule(FramePhase::Audio, [this] { std::erase_if(sources, SteerOrDismiss); });
    }

    // Returning true takes the source off the roster. `enrolled_` is cleared with it, or the next
    // `Launch` would not enrol the source again and its voices would go unsteered.
    static bool SteerOrDismiss(const Ref<AudioSource>& source) {
        if (!source) return true;
        source->Steer();
        if (source->HasVoices()) return false;
        source->enrolled_ = false;
        source->voice_.reset();
        if (source->temporary_) Destroy(&source->GetSceneObject());
        return true;
    }
};

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("pitch", &AudioSource::pitch)
        .Field("pan", &AudioSource::pan)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloff", &AudioSource::rolloff)
        .Field("mixerGroup", &AudioSource::mixerGroup)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::PlayClipAtPoint(AudioClip& clip, const Vector3& position, float volume) {
    const auto object = New<SceneObject>("One-shot sound");
    object->GetTransform().SetPosition(position);
    const auto source = object->AddComponent<AudioSource>();
    source->temporary_ = true;
    source->spatialBlend = 1;
    source->SetVolume(volume);
    source->SetClip(&clip);
    source->Play();
}

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
    if (clip == clip_) return;
    StopClip();
    clip_ = clip;
    // A start time set for the old clip means nothing in the new one.
    startTime_ = 0;
}

float AudioSource::PlaybackTime() const {
    if (!IsClipUnderWay()) return startTime_;
    // `position` counts frames: 24000 at a frequency of 48000 is 0.5 seconds.
    return static_cast<float>(voice_->position / voice_->GetSound().frequency);
}

void AudioSource::SetPlaybackTime(float seconds) {
    seconds = Clamp(seconds, 0, clip_ ? clip_->Length() : 0);
    if (IsClipUnderWay()) {
        voice_->position = static_cast<double>(seconds) * voice_->GetSound().frequency;
    } else {
        startTime_ = seconds;
    }
}

bool AudioSource::IsPlaying() const {
    return !paused_ && HasVoices();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip_ || !CanPlay()) return;
    // A paused clip goes on from where it stood, and the delay is ignored. If only one-shots were
    // paused, the clip starts afresh below and they resume with it.
    if (std::exchange(paused_, false) && IsClipUnderWay()) return Steer();
    StopClip();
    voice_ = std::make_shared<Voice>(clip_->GetSound(), Clamp(seconds, 0, infinity));
    // The start time is used up here, so the play after this one begins at 0 again.
    voice_->position = static_cast<double>(std::exchange(startTime_, 0)) * clip_->Frequency();
    Launch(voice_);
}

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale) {
    if (!CanPlay()) return;
    const auto voice = std::make_shared<Voice>(clip.GetSound(), 0);
    // Listed before the launch, because `Steer` reaches one-shots only through this list. On a
    // paused source the new voice is held too.
    oneShots_.push_back({voice, Clamp(volumeScale, 0, 10)});
    Launch(voice);
}

void AudioSource::Stop() {
    StopClip();
    for (const OneShot& shot : std::exchange(oneShots_, {})) shot.voice->finished = true;
    paused_ = false;
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

bool AudioSource::CanPlay() const {
    if (!IsActiveAndEnabled()) Log::Warning("the audio source of \"{}\" is disabled and cannot play", Name());
    return IsActiveAndEnabled();
}

bool AudioSource::HasVoices() const {
    return IsClipUnderWay() ||
           std::ranges::any_of(oneShots_, [](const OneShot& shot) { return !shot.voice->finished; });
}

bool AudioSource::IsClipUnderWay() const {
    return voice_ && !voice_->finished;
}

void AudioSource::StopClip() {
    // `AudioOutput` has its own pointer to the voice, so letting go of ours without setting
    // `finished` would leave it playing.
    if (voice_) std::exchange(voice_, nullptr)->finished = true;
}

void AudioSource::SetPaused(bool paused) {
    // Pausing a source that has nothing under way does nothing, so it cannot hold back a sound
    // started later.
    paused_ = paused && HasVoices();
    if (HasVoices()) Steer();
}

void AudioSource::Launch(const std::shared_ptr<Voice>& voice) {
    // Steered before it is added, since the speaker's thread may mix the voice as soon as it is in
    // the list.
    Steer();
    AudioOutput::Instance().Add(voice);
    if (!std::exchange(enrolled_, true)) Roster::current->sources.emplace_back(this);
}

void AudioSource::Steer() {
    const Vector2 gains = Gains();
    // `ignoreListenerPause` exempts a source from the listener's pause only, not from its own or
    // the application's.
    const bool held =
        paused_ || Application::IsPaused() || (AudioListener::IsPaused() && !ignoreListenerPause);
    const auto steer = [&](Voice& voice, float scale) {
        voice.leftGain = gains.x * scale;
        voice.rightGain = gains.y * scale;
        voice.speed = Within(pitch, 3, 1);
        voice.paused = held;
    };
    if (voice_) {
        voice_->loop = loop;
        steer(*voice_, 1);
    }
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.voice->finished.load(); });
    for (const OneShot& shot : oneShots_) steer(*shot.voice, shot.volumeScale);
}

Vector2 AudioSource::Gains() const {
    float gain = mute ? 0 : volume_ * AudioListener::Volume() * (mixerGroup ? mixerGroup->Gain() : 1);
    float side = Within(pan, 1, 0);
    if (const auto listener = spatialBlend > 0 ? AudioListener::Current() : nullptr) {
        const Transform& ears = listener->GetTransform();
        const Vector3 offset = GetTransform().Position() - ears.Position();
        const float distance = glm::length(offset);
        // The blend weakens the fading: an attenuation of 0.2 at a blend of 0.5 gives a factor of
        // 0.6.
        gain *= Lerp(1.0f, Attenuation(distance), spatialBlend);
        // Within the near distance the sound closes in on the middle instead of jumping from ear to ear.
        const float bearing = glm::dot(offset, ears.Right()) / std::max(distance, minDistance);
        // Beyond the near distance, a source straight to the right has a bearing of 1 and one
        // straight ahead 0. At 0.25 to the right with a near distance of 1 it is 0.25. If both
        // distances are 0 the bearing is NaN, which `Within` turns into the middle.
        side = Lerp(side, Within(bearing, 1, 0), spatialBlend);
    }
    // Panning only lowers the far ear: a side of 0.25 gives 0.75 left and 1 right, and the middle
    // leaves both at full gain.
    return gain * Vector2(std::min(1.0f, 1 - side), std::min(1.0f, 1 + side));
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance) return 1;
    if (rolloff == AudioRolloff::Linear)
        return Clamp01((maxDistance - distance) / (maxDistance - minDistance));
    // Inverse fading levels off instead of reaching silence: with distances of 1 and 500 it is
    // 0.25 at 4 and stays at 0.002 from 500 on, where the linear kind has come to 0.
    return Clamp01(minDistance / std::min(distance, maxDistance));
}

}  // namespace zorb
