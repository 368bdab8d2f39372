/*
 * Runs ZorbUtils calls as script text against a camera that carries a refraction buffer and a sky
 * player, then reads the C++ components and the global shader keyword to see what changed. Two
 * tests work with the camera in place. The last one takes its tag away and calls the switches
 * again, to show that they return nothing and change nothing.
 */
#include "binding/BindingTest.h"
#include "engine/graphics/Shader.h"
#include "render/PostSceneTest.h"
#include "render/post/CommandBufferRefraction.h"
#include "render/sky/SkyPlay.h"

namespace zorb {
namespace {

/// The utility table's switches of the screen buffers and the time-lapse on the main camera.
class ZorbUtilsRenderScriptTest : public BindingTest, public PostScene {
public:
    // Members are initialised in declaration order, so the camera must stay above the two
    // components added to its object.
    Ref<Camera> camera = Build();
    Ref<CommandBufferRefraction> refraction =
        camera->GetSceneObject().AddComponent<CommandBufferRefraction>();
    Ref<SkyPlay> player = camera->GetSceneObject().AddComponent<SkyPlay>();
};

TEST_F(ZorbUtilsRenderScriptTest, TheScreenBufferTakesDepthAndScaleOnlyWhileEnabled) {
    refraction->CameraDepthON = true;
    // While the component is disabled both calls still run without an error, but depth stays false
    // and the scale stays 1.
    refraction->SetEnabled(false);
    ASSERT_TRUE(Runs("ZorbUtils.EnableDepthTexture(1) ZorbUtils.SetDownSampleRadio(0.5)"));
    EXPECT_FALSE(refraction->cameraDepth);
    EXPECT_EQ(refraction->dowmSampleRadio, 1);

    refraction->SetEnabled(true);
    ASSERT_TRUE(Runs("ZorbUtils.EnableDepthTexture(0) ZorbUtils.SetDownSampleRadio(0.5)"));
    EXPECT_FALSE(refraction->cameraDepth);
    EXPECT_EQ(refraction->dowmSampleRadio, 0.5f);
    // The fraction is dropped before the comparison with 1: 1.6 counts as 1 and switches depth on,
    // while 2 switches it off again.
    ASSERT_TRUE(Runs("ZorbUtils.EnableDepthTexture(1.6)"));
    EXPECT_TRUE(refraction->cameraDepth);
    ASSERT_TRUE(Runs("ZorbUtils.EnableDepthTexture(2)"));
    EXPECT_FALSE(refraction->cameraDepth) << "only 1 switches on";
}

TEST_F(ZorbUtilsRenderScriptTest, TheGrabAndTheTimeLapseFollowTheirFlags) {
    ASSERT_TRUE(Runs("ZorbUtils.EnableGrabEffect(1)"));
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("_GRAB_ON"));
    ASSERT_TRUE(Runs("ZorbUtils.EnableGrabEffect(0)"));
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("_GRAB_ON"));

    // Off comes before on so that each call has to change the state; 1.2 counts as 1.
    ASSERT_TRUE(Runs("ZorbUtils.SkyPlay(0)"));
    EXPECT_FALSE(player->Enabled());
    ASSERT_TRUE(Runs("ZorbUtils.SkyPlay(1.2)"));
    EXPECT_TRUE(player->Enabled());
}

TEST_F(ZorbUtilsRenderScriptTest, WithoutAMainCameraEverySwitchIsQuiet) {
    // The switches find their camera through its tag, so the components stay attached but are no
    // longer reached.
    camera->GetSceneObject().tag = "Untagged";
    // select("#") counts returned values, so even a single nil would fail here; the name is the
    // assert message and tells which function broke the rule.
    EXPECT_TRUE(Runs(R"(
        for _, name in ipairs({"ShowDepthOfFiledEffect", "ShowRadialBlurEffect", "ShowDistortEffect",
                "ShowBlurEffect", "ShowBloomEffect", "ShowFXAAEffectEffect", "ShowColorAjustEffect",
                "ShowDrunkEffect", "ShowSharpenEffect", "ShowGlobalFogEffect", "ShowGrayScreenEffect",
                "ShowBasicAOEffect", "EnablePostEffect", "EnableGrabEffect", "EnableDepthTexture",
                "SetDownSampleRadio", "EnableBlobShadows", "SkyPlay", "UpdateTimeLine", "UpdateRain",
                "UpdateSnow", "UpdateCloud", "UpdateFog"}) do
            assert(select("#", ZorbUtils[name](1)) == 0, name)
        end
        ZorbUtils.StopRain()
        ZorbUtils.StopSnow()
        assert(ZorbUtils.GetEnablePostEffect() == false)
    )"));
    // The post effect calls must not add the behaviour to a camera that has lost its tag.
    EXPECT_FALSE(camera->GetComponent<PostProcessingBehaviour>());
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("_GRAB_ON"));
    EXPECT_TRUE(player->Enabled());
    EXPECT_FALSE(refraction->cameraDepth);
}

}  // namespace
}  // namespace zorb
