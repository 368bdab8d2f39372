/*
 * Drives a private audio source from the cutscene clock. Initialization builds the source on a
 * child object of the actor, entering hands it the sound, and each update maps clip-local time to
 * a place in the sound, then starts, pauses or seeks to match. Leaving in either direction stops
 * it.
 */
#include "story/clips/AudioClips.h"

#include <cmath>

#include "story/CutsceneTrack.h"

namespace zorb::StoryEditor {
namespace {

/// How far the sound may drift from the timeline before it is moved back in step, in seconds.
constexpr float allowedDrift = 0.1f;

}  // namespace

void PlayAudio::Describe(Type<PlayAudio>& type) {
    type.Attribute("DisplayName", "Audio Clip")
        .Field("audioClip", &PlayAudio::audioClip)
        .Field("volume", &PlayAudio::volume)
        .Field("loop", &PlayAudio::loop)
        .Field("clipOffset", &PlayAudio::clipOffset)
        .Field("subtitlesText", &PlayAudio::subtitlesText);
}

bool PlayAudio::OnInitialize() {
    if (!source_) {
        const auto object = New<SceneObject>("Audio " + Name());
        object->GetTransform().SetParent(&actor()->GetTransform(), false);
        source_ = object->AddComponent<AudioSource>();
        source_->playOnEnable = false;
    }
    return true;
}

// The offset shifts the start, so with a 4 s sound and an offset of 1, time 6 gives 7: looped that
// is 3, unlooped -1. A negative offset stays silent until time makes up for it.
float PlayAudio::SoundTime(float time) const {
    const float sound = audioClip->Length();
    const float at = time + clipOffset;
    // Checked before fmod, which gives NaN for a zero divisor.
    if (sound <= 0) return -1;
    if (loop) return std::fmod(at, sound);
    return at < sound ? at : -1;
}

void PlayAudio::OnEnter() {
    if (!source_) return;
    source_->SetClip(audioClip);
    source_->loop = loop;
}

void PlayAudio::OnUpdate(float time, float previousTime) {
    if (!source_) return;
    const auto* track = dynamic_cast<const AudioTrack*>(this->track());
    source_->SetVolume(volume * (track ? track->volume : 1) * GetClipWeight(time));
    const float at = SoundTime(time);
    // Standing still (a paused timeline, or a scrub to the same time) is silence.
    if (at < 0 || time == previousTime || time >= length()) {
        if (source_->IsPlaying()) source_->Pause();
        return;
    }
    if (!source_->IsPlaying()) {
        source_->SetPlaybackTime(at);
        source_->Play();
        return;
    }
    // Seeking only past the tolerance lets normal playback run unbroken.
    if (std::abs(source_->PlaybackTime() - at) > allowedDrift) source_->SetPlaybackTime(at);
}

void PlayAudio::OnDestroyed() {
    if (source_) EngineObject::Destroy(&source_->GetSceneObject());
}

void PlayAudio::Silence() {
    if (source_) source_->Stop();
}

}  // namespace zorb::StoryEditor
