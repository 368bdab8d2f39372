#pragma once

#include "engine/audio/AudioBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace zorb {

class Voice;

/// How a sound fades between a source's two distances.
enum class AudioRolloff { Inverse, Linear };

/// Plays its clip, and any number of one-shot clips beside it, from its object's place. Sound follows real
/// time, not game time. Disabling the source ends all of it.
class AudioSource final : public AudioBehaviour {
public:
    bool playOnEnable = true;
    bool loop = false;
    bool mute = false;
    bool ignoreListenerPause = false;
    float pitch = 1;          ///< Speed, from -3 to 3.
    float pan = 0;            ///< From -1, left, to 1, right.
    float spatialBlend = 0;   ///< 0 sounds the same everywhere; 1 fades and pans with the listener's place.
    float minDistance = 1;    ///< Full volume within this.
    float maxDistance = 500;  ///< No further fading beyond this.
    AudioRolloff rolloff = AudioRolloff::Inverse;
    Ref<AudioMixerGroup> mixerGroup;

    static void Describe(Type<AudioSource>& type);

    /// Plays the clip from a new object, which goes when the clip has ended.
    static void PlayClipAtPoint(AudioClip& clip, const Vector3& position, float volume = 1);

    /// Another clip stops the one that is playing.
    const Ref<AudioClip>& Clip() const { return clip_; }
    void SetClip(const Ref<AudioClip>& clip);

    /// From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = Clamp01(volume); }

    /// Seconds into the clip. Set on a stopped source, it is where the next `Play` starts.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

    /// True while the clip or a one-shot is under way and the source is not paused.
    bool IsPlaying() const;

    /// Starts the clip over, or goes on after `Pause`. A disabled source only warns.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void PlayOneShot(AudioClip& clip, float volumeScale = 1);
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    void Stop();

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    struct Roster;

    struct OneShot {
        std::shared_ptr<Voice> voice;
        float volumeScale;
    };

    bool CanPlay() const;
    bool HasVoices() const;
    bool IsClipUnderWay() const;
    void StopClip();
    void SetPaused(bool paused);
    void Launch(const std::shared_ptr<Voice>& voice);

    /// Hands the settings to the voices.
    void Steer();

    /// For the left and the right ear.
    Vector2 Gains() const;
    float Attenuation(float distance) const;

    Ref<AudioClip> clip_;
    std::shared_ptr<Voice> voice_;
    std::vector<OneShot> oneShots_;
    float volume_ = 1;
    float startTime_ = 0;
    bool paused_ = false;
    bool enrolled_ = false;
    bool temporary_ = false;
};

}  // namespace zorb
