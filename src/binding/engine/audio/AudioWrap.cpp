/*
 * Publishes the audio classes to scripts, tying script names to C++ fields and methods. Each
 * Register function receives the shared State and adds one class to it through a chain of calls,
 * so sound itself is handled by the engine classes. Sources and listeners are declared on top of
 * AudioBehaviour, while clips, mixers, groups and snapshots sit on EngineObject. The quoted
 * strings are what scripts see, so they can differ from the C++ names and must stay stable when a
 * C++ member is renamed.
 */
#include "binding/Wrappers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace zorb {

// Adds no members of its own. It gives AudioSource and AudioListener, which name it as their base,
// a common type between them and Component.
void AudioBehaviourWrap::Register(State& state) {
    state.Class<AudioBehaviour, Component>("AudioBehaviour");
}

// Mixes plain fields such as pitch with accessor pairs such as Volume and SetVolume; a pair routes
// script writes through the setter. IsPlaying is given as a getter alone.
void AudioSourceWrap::Register(State& state) {
    // A Describe call names the parameters of the method registered just before it, so keep the
    // two together when inserting entries. Values in braces are defaults for the last parameters:
    // PlayOneShot(clip) runs with volumeScale 1.0. Several script names differ from the member
    // behind them, for example UnPause calls Resume and playOnAwake is the field playOnEnable.
    state.Class<AudioSource, AudioBehaviour>("AudioSource")
        .Variable<&AudioSource::Clip, &AudioSource::SetClip>("clip")
        .Variable<&AudioSource::Volume, &AudioSource::SetVolume>("volume")
        .Variable<&AudioSource::pitch>("pitch")
        .Variable<&AudioSource::pan>("panStereo")
        .Variable<&AudioSource::loop>("loop")
        .Variable<&AudioSource::mute>("mute")
        .Variable<&AudioSource::playOnEnable>("playOnAwake")
        .Variable<&AudioSource::spatialBlend>("spatialBlend")
        .Variable<&AudioSource::minDistance>("minDistance")
        .Variable<&AudioSource::maxDistance>("maxDistance")
        .Variable<&AudioSource::ignoreListenerPause>("ignoreListenerPause")
        .Variable<&AudioSource::PlaybackTime, &AudioSource::SetPlaybackTime>("time")
        .Variable<&AudioSource::IsPlaying>("isPlaying")
        .Variable<&AudioSource::mixerGroup>("outputAudioMixerGroup")
        .Method<&AudioSource::Play>("Play")
        .Method<&AudioSource::PlayDelayed>("PlayDelayed")
        .Describe({"seconds"})
        .Method<&AudioSource::PlayOneShot>("PlayOneShot", {1.0f})
        .Describe({"clip", "volumeScale"})
        .Method<&AudioSource::Pause>("Pause")
        .Method<&AudioSource::Resume>("UnPause")
        .Method<&AudioSource::Stop>("Stop")
        .Method<&AudioSource::PlayClipAtPoint>("PlayClipAtPoint", {1.0f})
        .Describe({"clip", "position", "volume"});
}

// Both entries use getter and setter pairs, so a script assignment to pause runs SetPaused instead
// of writing a field.
void AudioListenerWrap::Register(State& state) {
    state.Class<AudioListener, AudioBehaviour>("AudioListener")
        .Variable<&AudioListener::Volume, &AudioListener::SetVolume>("volume")
        .Variable<&AudioListener::IsPaused, &AudioListener::SetPaused>("pause");
}

// Registers Create four times, with four, five, six and seven parameters, so scripts can leave out
// the streaming flag and the callbacks.
void AudioClipWrap::Register(State& state) {
    // AudioClip::Create is overloaded, so its address alone would be ambiguous; the cast picks the
    // four-parameter form. lengthSamples counts frames, not single channel values: 88200 at a
    // frequency of 44100 lasts two seconds in mono and in stereo alike.
    state.Class<AudioClip, EngineObject>("AudioClip")
        .Method<static_cast<Ref<AudioClip> (*)(std::string, int, int, int)>(&AudioClip::Create)>("Create")
        .Describe({"name", "lengthSamples", "channels", "frequency"},
                  "A silent clip; a length, channel count or rate out of range raises an error that says so.")
        .Method("Create",
                [](std::string name, int frames, int channels, int frequency, bool) {
                    // The stream flag is accepted but not passed on, since without a reader this
                    // form makes the same clip as the four-parameter one.
                    return AudioClip::Create(std::move(name), frames, channels, frequency);
                })
        .Describe({"name", "lengthSamples", "channels", "frequency", "stream"})
        .Method("Create",
                [](std::string name, int frames, int channels, int frequency, bool stream,
                   AudioClip::PcmReader reader) {
                    // The reader is moved into the clip. A 10000-frame clip needs at least three
                    // blocks of up to 4096 frames, and a full stereo block holds 8192 values.
                    return AudioClip::Create(std::move(name), frames, channels, frequency, stream,
                                             std::move(reader));
                })
        .Describe({"name", "lengthSamples", "channels", "frequency", "stream", "pcmReader"},
                  "pcmReader fills each block of up to 4096 frames, interleaved, from the start: at once, or "
                  "with stream at the first play or read.")
        .Method("Create",
                [](std::string name, int frames, int channels, int frequency, bool stream,
                   AudioClip::PcmReader reader, AudioClip::PcmSetPosition setPosition) {
                    return AudioClip::Create(std::move(name), frames, channels, frequency, stream,
                                             std::move(reader), std::move(setPosition));
                })
        .Describe({"name", "lengthSamples", "channels", "frequency", "stream", "pcmReader", "pcmSetPosition"},
                  "pcmSetPosition is told 0 before the first block is read.")
        .Variable<&AudioClip::Length>("length")
        .Variable<&AudioClip::Frames>("samples")
        .Variable<&AudioClip::Channels>("channels")
        .Variable<&AudioClip::Frequency>("frequency")
        .Variable<&AudioClip::IsLoaded>("isLoaded")
        .Method<&AudioClip::LoadData>("LoadAudioData")
        .Method<&AudioClip::UnloadData>("UnloadAudioData");
}

// Levels are read, set and reset on the mixer by group, in decibels, a logarithmic scale on which
// about -6 halves the amplitude.
void AudioMixerWrap::Register(State& state) {
    state.Class<AudioMixer, EngineObject>("AudioMixer")
        .Method<&AudioMixer::FindGroup>("FindGroup")
        .Describe({"name"})
        .Method<&AudioMixer::FindSnapshot>("FindSnapshot")
        .Describe({"name"})
        .Method<&AudioMixer::GroupNames>("GroupNames")
        .Method<&AudioMixer::GetLevel>("GetLevel")
        .Describe({"group"})
        .Method<&AudioMixer::SetLevel>("SetLevel")
        .Describe({"group", "decibels"})
        .Method<&AudioMixer::ResetLevel>("ResetLevel")
        .Describe({"group"});
}

// Both entries have getters only, so a script that wants another level goes through SetLevel on
// the mixer, which audioMixer returns.
void AudioMixerGroupWrap::Register(State& state) {
    state.Class<AudioMixerGroup, EngineObject>("AudioMixerGroup")
        .Variable<&AudioMixerGroup::Mixer>("audioMixer")
        .Variable<&AudioMixerGroup::Gain>("gain");
}

// TransitionTo is called on the snapshot itself; audioMixer leads back to its mixer and has no
// setter here.
void AudioMixerSnapshotWrap::Register(State& state) {
    state.Class<AudioMixerSnapshot, EngineObject>("AudioMixerSnapshot")
        .Method<&AudioMixerSnapshot::TransitionTo>("TransitionTo")
        .Describe({"seconds"})
        .Variable<&AudioMixerSnapshot::Mixer>("audioMixer");
}

}  // namespace zorb
