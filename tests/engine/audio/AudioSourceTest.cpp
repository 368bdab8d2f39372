/*
 * Plays, mixes and records sound without a sound card by pulling samples from the mixer directly,
 * and checks the levels against values worked out by hand. The fixture spawns one source; a test
 * sets it up, steps frames and reads what would be heard. Source settings reach the mixer in a
 * frame step, so a step has to come between a change and the reading. The last test starts an
 * engine of its own on SDL's file-backed driver, where recording and playback advance without
 * frame steps.
 */
#include "engine/audio/AudioSource.h"

#include <thread>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetImporter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/Microphone.h"
#include "engine/base/File.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// One second of a constant level.
Ref<AudioClip> Tone(float level = 0.5f) {
    const auto clip = AudioClip::Create("tone", 8000, 1, 8000);
    clip->SetData(std::vector(8000, level), 0);
    return clip;
}

class AudioTest : public EngineTest {
protected:
    /// The left and right level once a change of gain has glided in.
    Vector2 Heard() {
        // A frame of no length passes the settings on without moving the clock, so fades and
        // positions stay where the test left them.
        Step(1, 0);
        // Room for two stereo frames. The first mix takes up the glide of the gain, and the last
        // frame of the second mix is the settled level.
        float stereo[4];
        for (int i = 0; i < 2; ++i) AudioOutput::Instance().Mix(stereo);
        return {stereo[2], stereo[3]};
    }

    const Ref<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(AudioTest, ClipRunsInRealTimeWithoutASpeaker) {
    // Stopping game time must not stop the sound; the position below still advances.
    Time::SetTimeScale(0);
    source->SetClip(Tone());
    source->pitch = 2;
    source->Play();
    Step(3, 0.1f);
    // Three steps of 0.1 s at pitch 2 give 0.6 s of the clip.
    EXPECT_NEAR(source->PlaybackTime(), 0.6f, 1e-3f);

    source->Pause();
    Step(10, 0.1f);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->loop = true;
    Step(1, 0);
    Step(3, 0.1f);
    // Ten paused steps added nothing, so playing resumes at 0.6 s. Another 0.6 s makes 1.2 s,
    // which wraps in the one-second clip to 0.2 s.
    EXPECT_NEAR(source->PlaybackTime(), 0.2f, 1e-3f);

    source->loop = false;
    // From 0.2 s these steps would reach 1.4 s, past the end; without looping the source stops and
    // goes back to 0.
    Step(6, 0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlaybackTime(), 0);
}

TEST_F(AudioTest, ResamplesAndDelays) {
    // Two stereo frames, (0, 1) and (1, 0), at half the output rate, so one clip frame lasts two
    // output frames.
    const auto ramp = AudioClip::Create("ramp", 2, 2, AudioOutput::frequency / 2);
    ramp->SetData(std::vector{0.0f, 1.0f, 1.0f, 0.0f}, 0);
    source->SetClip(ramp);
    source->PlayDelayed(1.5f / AudioOutput::frequency);
    std::vector<float> stereo(12);
    AudioOutput::Instance().Mix(stereo);
    // The delay of 1.5 frames counts as one whole silent frame. Then come (0, 1), the midpoint
    // (0.5, 0.5), (1, 0), the last frame held once more, and silence.
    EXPECT_EQ(stereo, (std::vector<float>{0, 0, 0, 1, 0.5f, 0.5f, 1, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VolumesPanAndDistanceShapeWhatIsHeard) {
    source->SetClip(Tone());
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(*Tone(), 0.5f);
    // The clip gives 0.5 * 0.5 = 0.25. The one-shot has its own scale on top of the source's
    // volume, 0.5 * 0.5 * 0.5 = 0.125, and the two add up to 0.375.
    EXPECT_TRUE(IsNear(Heard(), {0.375f, 0.375f}));

    Spawn<AudioListener>();
    source->spatialBlend = 1;
    source->GetTransform().SetPosition({3, 0, 0});
    // The source is 3 units to the right, so the left ear gets nothing and the right gets 0.375 /
    // 3 = 0.125.
    EXPECT_TRUE(IsNear(Heard(), {0, 0.125f}));

    // Values that are not numbers must come out as silence and not spread into the mix, where they
    // would spoil later output.
    source->pitch = source->pan = source->minDistance = source->maxDistance = NAN;
    EXPECT_TRUE(IsNear(Heard(), {0, 0}));

    source->spatialBlend = 0;
    AudioListener::SetVolume(0.2f);
    // Back without spatial blend the sound returns at 0.375 * 0.2 = 0.075, though pitch and pan
    // are still NaN.
    EXPECT_TRUE(IsNear(Heard(), {0.075f, 0.075f}));
    EngineObject::DestroyImmediate(source);
    EXPECT_TRUE(IsNear(Heard(), {0, 0}));
}

TEST_F(AudioTest, TemplatePlaysThroughItsMixerGroup) {
    RegisterAssetTypes();
    RegisterAudioTypes();
    game.Write("tone.wav", AsText(Tone()->EncodeWav()));
    game.Write("bad.wav", "RIFF");
    game.Write("main.mixer", R"({"groups": [{"name": "Master", "level": -20, "groups": [{"name": "Music"}]}],
                                 "snapshots": {"Quiet": {"Music": -40}}})");
    game.Write("radio.template", R"({"components": [
        {"type": "AudioSource", "clip": "tone", "loop": true, "mixerGroup": "main.mixer#Music"}]})");
    const auto bundle = New<AssetBundle>(game.Root());
    Instantiate(*bundle->LoadAsset<SceneObject>("radio"));
    // Music sits under Master at -20 dB, a factor of 0.1, so 0.5 becomes 0.05.
    EXPECT_NEAR(Heard().x, 0.05f, 1e-4f);

    const auto mixer = bundle->LoadAsset<AudioMixer>("main");
    mixer->FindSnapshot("Quiet")->TransitionTo(1);
    // Half of the one-second transition brings Music to -20 dB. With Master's -20 that is -40 dB,
    // or 0.5 * 0.01 = 0.005.
    Step(5, 0.1f);
    EXPECT_NEAR(Heard().x, 0.005f, 1e-4f);
    // Setting a level by hand overrides the transition still under way; +20 cancels Master's -20
    // and the full 0.5 is back.
    mixer->SetLevel("Music", 20);
    EXPECT_NEAR(Heard().x, 0.5f, 1e-3f);
    EXPECT_TRUE(FailsWith([&] { bundle->LoadAsset("bad"); }, "bad.wav"));
}

TEST_F(AudioTest, UnloadingSilencesAClipAndKeepsItsSamples) {
    const auto clip = Tone();
    AudioSource::PlayClipAtPoint(*clip, {});
    EXPECT_NEAR(Heard().x, 0.5f, 1e-4f);
    clip->UnloadData();
    EXPECT_EQ(Heard().x, 0);
    EXPECT_FALSE(SceneObject::Find("One-shot sound"));
    // Sample 7999 is the last one. It is still readable after unloading, while asking for two from
    // there runs past the end and fails.
    EXPECT_NEAR(clip->GetData(7999, 1)[0], 0.5f, 1e-4f);
    EXPECT_TRUE(FailsWith([&] { clip->GetData(7999, 2); }, "within a clip"));
}

TEST_F(AudioTest, MicrophoneFillsItsClipAndStops) {
    EXPECT_TRUE(Microphone::Devices().empty()) << "a headless run has none";
    EXPECT_TRUE(FailsWith([] { Microphone::Start("", 1, 100); }, "no microphone"));
    size_t waiting = 60;
    Microphone::AddDevice("fed", [&](std::span<float> buffer) {
        std::ranges::fill(buffer, 0.25f);
        // The device fills the whole buffer but reports just the waiting samples, once. What lies
        // beyond the reported count must not enter the clip.
        return std::min(buffer.size(), std::exchange(waiting, 0));
    });
    EXPECT_EQ(Microphone::Devices(), std::vector<std::string>{"fed"});
    const auto clip = Microphone::Start("", 1, 100);
    EXPECT_TRUE(Microphone::IsRecording());
    EXPECT_EQ(Microphone::Position(), 60);
    // Sample 59 is the last one recorded and sample 60 is still silent.
    EXPECT_EQ(clip->GetData(59, 2), (std::vector{0.25f, 0.0f}));
    // Of these 60 samples 40 fit into the clip of 100, and the recording ends by itself.
    waiting = 60;
    Step();
    EXPECT_FALSE(Microphone::IsRecording());
    EXPECT_EQ(Microphone::Position(), 100);
}

// SDL's disk driver is a sound card whose speaker and microphone are files.
TEST(SoundDevice, RecordsAndPlaysOnItsOwnThreads) {
    const TemporaryFolder folder;
    const std::vector<float> spoken(8000, 0.25f);
    const std::string_view raw(reinterpret_cast<const char*>(spoken.data()), spoken.size() * sizeof(float));
    // The driver settings have to stand in the environment before the engine opens its sound
    // devices.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    setenv("SDL_DISKAUDIOFILEIN", folder.Write("in.raw", raw).c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);

    TestEngine engine([](ApplicationSettings& settings) { settings.headless = false; });
    const auto source = TestEngine::Spawn<AudioSource>();
    source->SetClip(Microphone::Start("", 1, 8000));
    while (Microphone::IsRecording()) std::this_thread::yield();
    source->Play();
    while (source->IsPlaying()) std::this_thread::yield();
    // Shut down before reading, so that the driver has finished writing its file.
    engine.Shutdown();

    const Bytes played = File::ReadAllBytes(folder / "out.raw");
    const std::span samples(reinterpret_cast<const float*>(played.data()), played.size() / sizeof(float));
    // One second in two channels makes 2 * frequency samples. A constant level keeps its exact
    // value through resampling, so equality can count them; a few may differ at the ends.
    EXPECT_NEAR(std::ranges::count(samples, 0.25f), 2 * AudioOutput::frequency, 4);
}

}  // namespace
}  // namespace zorb
