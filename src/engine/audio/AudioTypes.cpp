/*
 * Registers the audio types and ties file extensions to the functions that import them. A .mixer
 * file has two importers, one for the mixer itself and one for the groups in it, and the second
 * reaches its mixer through the file's bundle.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetImporter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Json.h"

namespace zorb {
namespace {

Ref<EngineObject> ImportMixer(AssetFile& file) {
    return New<AudioMixer>(Json::Parse(AsText(file.bytes)));
}

Ref<AudioMixer> MixerOf(AssetFile& file) {
    return file.bundle.LoadAsset<AudioMixer>(file.path);
}

}  // namespace

void RegisterAudioTypes() {
    RegisterTypes<AudioBehaviour, AudioClip, AudioListener, AudioMixer, AudioMixerGroup, AudioMixerSnapshot,
                  AudioSource>();
    AssetImporter::Add(
        {{".wav"}, TypeOf<AudioClip>(), [](AssetFile& file) { return AudioClip::FromWav(file.bytes, ""); }});
    AssetImporter::Add({{".mixer"}, TypeOf<AudioMixer>(), ImportMixer});
    // The file's part selects the group by name, and the last function supplies the names that a
    // mixer holds.
    AssetImporter::Add({{".mixer"},
                        TypeOf<AudioMixerGroup>(),
                        [](AssetFile& file) { return MixerOf(file)->FindGroup(file.part); },
                        [](AssetFile& file) { return MixerOf(file)->GroupNames(); }});
}

}  // namespace zorb
