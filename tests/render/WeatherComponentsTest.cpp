/*
 * Checks three small weather components on their own: a drifting cloud, a rain switch with
 * thunder, and a fixed fog. They write to their own transform, the global shader values, the bloom
 * settings and the render settings, and the tests read the results there.
 */
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "render/PostSceneTest.h"
#include "render/sky/WeatherComponents.h"

namespace zorb {
namespace {

using WeatherComponents = PostSceneTest;

TEST_F(WeatherComponents, ACloudWrapsBetweenItsLimits) {
    const Ref<CloudBox> cloud = Spawn<CloudBox>();
    cloud->MinX = -10;
    cloud->MaxX = 10;
    cloud->GetTransform().SetLocalPosition({-9.5f, 0, 0});
    StepFor(1);
    // One second takes the cloud one unit left, 0.5 to the limit at -10 and 0.5 in from 10, which
    // ends at 9.5.
    EXPECT_NEAR(cloud->GetTransform().LocalPosition().x, 9.5f, 0.05f);
}

TEST_F(WeatherComponents, TheRainSwitchKeepsItsIntensityAtOneAndFlashesThunder) {
    const Ref<PostProcessingBehaviour> post = AddPost();
    const Ref<RainController> rain = Spawn<RainController>();
    rain->RainOn = true;
    rain->thunderTime = 0.05f;
    Step();
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    EXPECT_EQ(Shader::Globals().GetFloat("_RainIntensity"), 1);
    // Thunder goes on without rain, so the wait for a flash also covers the frame that clears the
    // keyword.
    rain->RainOn = false;
    EXPECT_TRUE(StepUntil([&] { return post->m_BloomSettings.toneMapping > 1; }, 100));
    // A flash starts near 6, less one frame's fade, and is gone half a second later.
    EXPECT_FLOAT_EQ(post->m_BloomSettings.toneMapping, 1 + 5 * (1 - 2 * frameTime));
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    EXPECT_EQ(Shader::Globals().GetFloat("_RainIntensity"), 1);
    // Pushes the next thunder far away, so that no second flash disturbs the check that this one
    // has faded.
    rain->thunderTime = 1000;
    StepFor(0.5f);
    EXPECT_FLOAT_EQ(post->m_BloomSettings.toneMapping, 1);
}

TEST_F(WeatherComponents, AFixedFogIsAppliedWhenEnabled) {
    const Ref<FogSetting> fog = Spawn<FogSetting>();
    fog->fogColor = Color::red;
    // Spawning already applied the default colour. Turning the component off and on applies the
    // new one.
    fog->SetEnabled(false);
    fog->SetEnabled(true);
    EXPECT_EQ(RenderSettings::Get().fogColor, Color::red);
    EXPECT_EQ(RenderSettings::Get().fogEndDistance, 100);
}

}  // namespace
}  // namespace zorb
