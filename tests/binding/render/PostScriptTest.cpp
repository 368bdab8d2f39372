/*
 * Scripts switch camera effects, weather and lights, and the outcome is judged both by the values
 * they read back and by the pictures the camera renders. C++ builds a scene with a camera, Lua
 * changes the settings, and Frame steps once and reads the target, so a change shows up only in a
 * picture taken after it. Comparisons need a plain picture from before the first effect is
 * switched on.
 */
#include "binding/BindingTest.h"
#include "render/PostSceneTest.h"
#include "render/light/LightManager.h"
#include "render/sky/SkyDemo.h"

namespace zorb {
namespace {

class PostScriptTest : public BindingTest, public PostScene {
public:
    // Initialised after both bases are constructed, so the scene and its camera exist before a
    // test's first script looks for them.
    Ref<Camera> camera = Build();

    // Each call moves the game on by one step; the picture is that of the new frame.
    Picture Frame() {
        Step();
        return camera->targetTexture->ReadPixels();
    }
};

TEST_F(PostScriptTest, ScriptsSwitchEffectsOnTheMainCamera) {
    const Picture plain = Frame();
    // The values passed for intensity and iterations read back unchanged, but the 0.8 given for
    // the soft threshold reads back as 0.5.
    ASSERT_TRUE(Runs(R"lua(
        local Agent = PostProcessingAgent
        post = Agent.postProcessingBehaviour
        assert(post ~= nil and post.enabled)
        Agent.SetBloomEffect(true, 2, 3, 0.8)
        local bloom = post.bloomSettings
        assert(bloom.intensity == 2 and bloom.iterations == 3 and bloom.softThreshold == 0.5)
        Agent.ShowGrayScreenEffect(true)
        assert(post.m_GrayScreenSettings.enabled)
    )lua"));
    const Picture grey = Frame();
    // Equal channels in every pixel mean that no colour is left. ASSERT ends the test at the first
    // wrong pixel instead of reporting thousands.
    for (const Color32& c : grey.pixels) ASSERT_TRUE(c.r == c.g && c.g == c.b);

    // The settings are read, changed and assigned back as a whole, which also sends them through
    // the property's setter.
    ASSERT_TRUE(Runs(R"lua(
        PostProcessingAgent.ShowGrayScreenEffect(false)
        local blur = post.blurSetting
        blur.enabled = true
        blur.blurRadius = 1
        post.blurSetting = blur
        post:ShowBlurEffect(true)
        assert(post.enabled)
    )lua"));
    // Blurring evens out neighbouring pixels, so the contrast must fall below 80 percent of the
    // plain picture's.
    EXPECT_LT(Contrast(Frame()), Contrast(plain) * 0.8f);

    ASSERT_TRUE(Runs(R"lua(
        post:ShowBlurEffect(false)
        local blur = post.blurSetting
        blur.enabled = false
        post.blurSetting = blur
    )lua"));
    // With grey and blur both off, the picture must match the first one exactly, and the behaviour
    // must have switched itself off, although the bloom values from the first script were not
    // reset.
    EXPECT_EQ(LargestDifference(Frame(), plain), 0);
    EXPECT_TRUE(Runs("assert(not post.enabled)"));
    EXPECT_TRUE(Raises("post.blurSetting = 3", "BlurSettings"));
    EXPECT_TRUE(Runs(R"lua(
        PostProcessingAgent.SetCameraName()
        PostProcessingAgent.Dispose()
    )lua"));
}

TEST_F(PostScriptTest, ScriptsDriveTheWeatherAndSeeTheSharedLightSlots) {
    // Added to the camera's own object, because the script looks them up with GetComponent on the
    // behaviour that sits there.
    camera->GetSceneObject().AddComponent<SkyDemo>();
    camera->GetSceneObject().AddComponent<LightManager>();
    const Ref<CustomPointLight> lamp = Spawn<CustomPointLight>();
    // The light's z of 6 is what the script expects in lightPosZ.x: the vector gathers the z
    // values of several lights, and the only light takes the first slot.
    lamp->GetTransform().SetPosition({0, 1, 6});
    Step();
    // The timeline counts hours, so 12 of 24 gives a currentTime of 0.5.
    ASSERT_TRUE(Runs(R"lua(
        local camera = PostProcessingAgent.postProcessingBehaviour
        sky = camera:GetComponent(SkyDemo)
        sky:UpdateTimeLine(12)
        assert(sky.Timeline == 12 and sky.currentTime == 0.5)
        sky:UpdateRainTime(0.5)
        assert(sky.RainIntensity == 1)
        local lights = camera:GetComponent(LightManager)
        assert(LightManager.allLight.Length == 1, LightManager.allLight.Length)
        assert(LightManager.lightPosZ.x == 6)
        lights.Frequency = 0.5
    )lua"));
    EXPECT_TRUE(Raises("LightManager.lightPosZ = 3", "Vector4"));
    // rainIntensity and RainIntensity are separate names in the binding, and stopping the rain
    // must bring both to 0.
    EXPECT_TRUE(Runs("sky:StopRain(); assert(sky.rainIntensity == 0 and sky.RainIntensity == 0)"));
}

TEST_F(PostScriptTest, TheUtilityTableSwitchesEffectsAndSettings) {
    // Effects are switched by numbers instead of booleans, and 1.7 counts as on just like 1. The
    // distortion alone does not turn post effects on, but the grey screen does. The hardware tier
    // is limited to 3, while the LOD of 250 is kept as given.
    ASSERT_TRUE(Runs(R"lua(
        ZorbUtils.ShowDistortEffect(1)
        assert(not ZorbUtils.GetEnablePostEffect())
        ZorbUtils.ShowGrayScreenEffect(1.7)
        assert(ZorbUtils.GetEnablePostEffect())
        ZorbUtils.ShaderHardWareTier(5)
        assert(ZorbUtils.GetShaderHardWareTier() == 3)
        ZorbUtils.ShaderGlobalMaximumLOD(250)
        assert(ZorbUtils.GetShaderGlobalMaximumLOD() == 250)
    )lua"));
    const Picture grey = Frame();
    for (const Color32& c : grey.pixels) ASSERT_TRUE(c.r == c.g && c.g == c.b);
    EXPECT_TRUE(Runs("ZorbUtils.ShowGrayScreenEffect(0)"));
    // The switch takes a number only; a text such as 'on' is refused rather than read as true.
    EXPECT_TRUE(Raises("ZorbUtils.ShowBlurEffect('on')", "number"));
    EXPECT_TRUE(Raises("ZorbUtils.SetShaderPassEnabled(nil, 'Outline')", "arguments"));
}

TEST_F(PostScriptTest, ScriptsReachTheCameraEffectsAndTheSunOcclusion) {
    ASSERT_TRUE(Runs(R"lua(
        local post = PostProcessingAgent.postProcessingBehaviour
        local effect = post.sceneObject:AddComponent(ImageEffect)
        assert(ImageEffect.Instance == effect and effect.effectMaterial == nil)
        effect.Sat = 0
        local shade = post.sceneObject:AddComponent(SunOcclusion)
        assert(shade.rayCount == 5 and shade.near == 2)
        assert(#SunOcclusion.CollectRenderers(nil) > 0)
    )lua"));
    // Instance can be read, as above, but not assigned from a script.
    EXPECT_TRUE(Raises("ImageEffect.Instance = nil", "Instance"));
}

}  // namespace
}  // namespace zorb
