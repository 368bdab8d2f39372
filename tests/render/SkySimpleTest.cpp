/*
 * Checks a simple sky that bakes its fog colours into a lookup texture and publishes them to the
 * shaders. One test changes hour and rain on a live component; the other loads the component from
 * a JSON template with fixed colours and reads the baked texels back.
 */
#include "engine/assets/SceneReader.h"
#include "engine/base/Json.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Instantiate.h"
#include "render/PostSceneTest.h"
#include "render/RenderTypes.h"
#include "render/sky/SkySimple.h"

namespace zorb {
namespace {

using SkySimpleTest = PostSceneTest;

TEST_F(SkySimpleTest, KeepsTheSceneValuesWithoutAnHourAndFollowsHourAndRainOtherwise) {
    // A reference to the live settings, so the later checks read what the sky wrote without
    // fetching them again.
    RenderSettings::Values& scene = RenderSettings::Get();
    scene.fogColor = {0.3f, 0.4f, 0.5f, 1};
    scene.fogStartDistance = 7;
    scene.skybox = New<Material>(Shader::Get("Environment/Sky"));
    const Ref<SkySimple> sky = Spawn<SkySimple>();
    // The texture has to exist as soon as the component is spawned, before any step.
    ASSERT_TRUE(sky->lookupTexture);
    Step();
    // No hour has been set yet, so the start distance and colour given by the scene must survive
    // the frame.
    EXPECT_EQ(scene.fogStartDistance, 7);
    EXPECT_TRUE(IsNear(scene.fogColor, {0.3f, 0.4f, 0.5f, 1}));
    EXPECT_EQ(Shader::Globals().GetTexture("_FogTexture"), sky->lookupTexture);
    EXPECT_EQ(scene.skybox->GetFloat("_FogHeightFalloff"), 6);

    sky->Timeline = 12;
    Step();
    EXPECT_NEAR(scene.fogStartDistance, 8, 1e-4f);
    // As a weather amount 0.5 is published as 1, and a negative amount switches the rain keyword
    // off again.
    sky->m_RainIntensity = 0.5f;
    Step();
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    EXPECT_EQ(Shader::Globals().GetFloat("_RainIntensity"), 1);
    sky->m_RainIntensity = -1;
    Step();
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    // An hour past the end of the day restarts at 0; it does not carry the extra hour over to 1.
    sky->Timeline = 25;
    Step();
    EXPECT_EQ(sky->Timeline, 0);
}

TEST_F(SkySimpleTest, ATemplateSetsTheFixedValuesThatNoSunLightOverwrites) {
    // Without a sun light nothing captures the sun colour on enable: it is the scene's to give.
    RegisterRenderTypes();
    game.Write("gamesetting.json", "{}");
    const auto bundle = New<AssetBundle>(game.Root());
    const Ref<SceneObject> object = ReadTemplate(Json::Parse(R"json({
        "name": "sky",
        "components": [{"type": "SkySimple", "m_SunColor": [1, 0, 0, 1], "m_SkyColor": [0, 0, 1, 1]}]
    })json"),
                                                 *bundle);
    // The component comes from the template with its values already in place, and the texture is
    // read without a step, so the bake must have used them.
    const Ref<SkySimple> sky = Instantiate(*object)->GetComponent<SkySimple>();
    ASSERT_TRUE(sky);
    EXPECT_TRUE(IsNear(sky->SunColor(), {1, 0, 0, 1}));
    EXPECT_TRUE(IsNear(sky->SkyColor(), {0, 0, 1, 1}));
    // The near texel facing away from the sun is half the sky colour; the far one facing it
    // is mostly the sun's red.
    const Color near = sky->lookupTexture->GetPixel(0, 0);
    // Half of the blue 1 in the template gives 0.5, and red stays exactly 0 because no sunlight
    // reaches this texel.
    EXPECT_NEAR(near.b, 0.5f, 0.01f);
    EXPECT_EQ(near.r, 0);
    const Color sun = sky->lookupTexture->GetPixel(sky->lookupTextureWidth - 1, sky->lookupTextureHeight - 1);
    EXPECT_GT(sun.r, 0.9f);
    EXPECT_GT(sun.r, sun.b * 4);
}

}  // namespace
}  // namespace zorb
