#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "render/PostSceneTest.h"
#include "render/sky/SkySimple.h"

namespace zorb {
namespace {

using SkySimpleTest = PostSceneTest;

TEST_F(SkySimpleTest, KeepsTheSceneValuesWithoutAnHourAndFollowsHourAndRainOtherwise) {
    RenderSettings::Values& scene = RenderSettings::Get();
    scene.fogColor = {0.3f, 0.4f, 0.5f, 1};
    scene.fogStartDistance = 7;
    scene.skybox = New<Material>(Shader::Get("Environment/Sky"));
    const Ref<SkySimple> sky = Spawn<SkySimple>();
    ASSERT_TRUE(sky->lookupTexture);
    Step();
    EXPECT_EQ(scene.fogStartDistance, 7);
    EXPECT_TRUE(IsNear(scene.fogColor, {0.3f, 0.4f, 0.5f, 1}));
    EXPECT_EQ(Shader::Globals().GetTexture("_FogTexture"), sky->lookupTexture);
    EXPECT_EQ(scene.skybox->GetFloat("_FogHeightFalloff"), 6);

    sky->Timeline = 12;
    Step();
    EXPECT_NEAR(scene.fogStartDistance, 8, 1e-4f);
    sky->m_RainIntensity = 0.5f;
    Step();
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    EXPECT_EQ(Shader::Globals().GetFloat("_RainIntensity"), 1);
    sky->m_RainIntensity = -1;
    Step();
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    sky->Timeline = 25;
    Step();
    EXPECT_EQ(sky->Timeline, 0);
}

}  // namespace
}  // namespace zorb
