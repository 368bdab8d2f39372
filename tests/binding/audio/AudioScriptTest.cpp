/*
 * Lua chunks play clips and fade a mixer here, while C++ moves the game's clock between them. A
 * first chunk builds the objects and leaves some in globals such as source, mixer and music; later
 * chunks read those globals back, so they depend on the first chunk having run and on the time
 * stepped since. The mixer test also packs its asset into a bundle on disk first, because the
 * script loads it from there.
 */
#include "binding/BindingTest.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioTypes.h"

namespace zorb {
namespace {

using AudioScriptTest = BindingTest;

// The clip holds 8000 samples at 8000 per second, so it lasts exactly one second and the times
// below can be read as fractions of it.
TEST_F(AudioScriptTest, ScriptsPlayClipsThroughSources) {
    ASSERT_TRUE(Runs(R"lua(
        local clip = Engine.AudioClip.Create("beep", 8000, 1, 8000)
        assert(clip.length == 1 and clip.samples == 8000 and clip.channels == 1 and clip.frequency == 8000)
        local object = Engine.SceneObject.New("Speaker")
        source = object:AddComponent(Engine.AudioSource)
        source.clip = clip
        source.volume = 2
        assert(source.volume == 1, "volumes stop at 1")
        source.loop = false
        source:Play()
        assert(source.isPlaying and source.clip == clip)
        source:PlayOneShot(clip)
        source:PlayOneShot(clip, 0.5)
        Engine.AudioSource.PlayClipAtPoint(clip, Vector3.zero)
        object:AddComponent(Engine.AudioListener)
        Engine.AudioListener.volume = 0.5
        assert(Engine.AudioListener.volume == 0.5)
    )lua"));
    // Without a sound device, the clip's time still passes.
    StepFor(0.5f);
    EXPECT_TRUE(Eval<bool>("source.isPlaying and math.abs(source.time - 0.5) < 0.05"));
    // 0.5 + 0.6 = 1.1 seconds is past the clip's one second, and loop is false, so the source must
    // have stopped by itself.
    StepFor(0.6f);
    EXPECT_TRUE(Eval<bool>("not source.isPlaying"));
}

TEST_F(AudioScriptTest, ScriptsSetMixerLevelsAndFadeToSnapshots) {
    RegisterAudioTypes();
    // Levels are decibels and add up down the tree: Master at -20 gives Music, which names no
    // level of its own, a gain of 10^(-20/20) = 0.1.
    game.Write("main.mixer", R"({"groups": [{"name": "Master", "level": -20, "groups": [{"name": "Music"}]}],
                                 "snapshots": {"Quiet": {"Music": -40}}})");
    AssetBundle::Pack(game.Root(), data / "audio.zip");
    // The script cannot see the fixture's folders, so the bundle's path reaches it as a global.
    SetGlobal("folder", data / "audio.zip");
    ASSERT_TRUE(Runs(R"lua(
        local bundle = Engine.AssetBundle.LoadFromFile(folder)
        mixer = bundle:LoadAsset("main", Engine.Audio.AudioMixer)
        music = mixer:FindGroup("Music")
        assert(mixer:FindGroup("Voices") == nil and mixer:GroupNames().Length == 2)
        assert(music.audioMixer == mixer and math.abs(music.gain - 0.1) < 1e-4)
        local source = Engine.SceneObject.New("Radio"):AddComponent(Engine.AudioSource)
        source.outputAudioMixerGroup = music
        assert(source.outputAudioMixerGroup == music)
        mixer:FindSnapshot("Quiet"):TransitionTo(1)
        assert(not pcall(mixer.SetLevel, mixer, "Voices", 0))
    )lua"));
    // Five frames of 0.1 seconds are half of the one-second transition. Music is then halfway from
    // 0 to -40, at -20, and with Master's -20 that makes -40 decibels, a gain of 0.01.
    Step(5, 0.1f);
    EXPECT_TRUE(Eval<bool>("math.abs(music.gain - 0.01) < 1e-4"));
    // The level is set while the fade is only half done, and it must take hold at once: Music back
    // at 0 leaves just Master's 0.1.
    EXPECT_TRUE(Runs(R"lua(
        mixer:SetLevel("Music", 0)
        assert(math.abs(music.gain - 0.1) < 1e-4 and mixer:GetLevel("Music") == 0)
    )lua"));
}

}  // namespace
}  // namespace zorb
