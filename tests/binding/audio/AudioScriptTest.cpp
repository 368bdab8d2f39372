#include "binding/BindingTest.h"

namespace zorb {
namespace {

using AudioScriptTest = BindingTest;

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
    StepFor(0.6f);
    EXPECT_TRUE(Eval<bool>("not source.isPlaying"));
}

}  // namespace
}  // namespace zorb
