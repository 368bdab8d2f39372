#include "engine/graphics/Shader.h"
#include "render/sky/SkyManager.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// A sky without a dome: the frame step still publishes, bakes and turns the sun.
class SkyManagerTest : public EngineTest {
public:
    Ref<SkyManager> sky = Spawn<SkyManager>();
    ShaderValues& globals = Shader::Globals();

    SkyManagerTest() {
        sky->m_RainIntensity = 0;
        Step();
    }
};

TEST_F(SkyManagerTest, TheHourWrapsAndEachChangeBakes) {
    EXPECT_GT(log.Count("Atmospherics missing SkyMesh & SkyDome"), 0);
    sky->Timeline = 24;
    Step();
    EXPECT_EQ(sky->Timeline, 0);
    const Color midnight = sky->lookupTexture->GetPixel(0, 0);
    sky->Timeline = -1;
    Step();
    EXPECT_EQ(sky->Timeline, 24);
    Step();
    EXPECT_EQ(sky->Timeline, 0);
    // The near texel facing away from the sun has no fog and no light: half the sky colour.
    sky->Timeline = 12;
    Step();
    const Color noon = sky->lookupTexture->GetPixel(0, 0);
    EXPECT_FALSE(IsNear(noon, midnight));
    EXPECT_NEAR(noon.r, sky->SkyColor().r / 2, 0.01f);
    EXPECT_NEAR(noon.b, sky->SkyColor().b / 2, 0.01f);
    EXPECT_EQ(noon.a, 0);
}

TEST_F(SkyManagerTest, ASnowLevelOfOneSnowsOnceAtNothingThenStops) {
    sky->m_SnowLevel = 1;
    Step();
    EXPECT_EQ(globals.GetFloat("_Snow"), 0);  // The default curve gives -0.05 at 1, clamped.
    EXPECT_EQ(sky->m_SnowLevel, 0);
    Step();
    EXPECT_FLOAT_EQ(globals.GetFloat("_Snow"), -0.1f);

    // Snow and rain together: snow picks the record, and the rain branch still switches snow off.
    globals.EnableKeyword("SNOW_ON");
    sky->m_SnowLevel = 0.5f;
    sky->m_RainIntensity = 0.5f;
    Step();
    EXPECT_EQ(&sky->ambient(), &sky->Snow);
    EXPECT_TRUE(globals.IsKeywordEnabled("RAIN_ON"));
    EXPECT_FALSE(globals.IsKeywordEnabled("SNOW_ON"));
    EXPECT_EQ(globals.GetFloat("_RainIntensity"), 1);
}

TEST_F(SkyManagerTest, ThePresetsFollowTheWeather) {
    // Day: the clear-weather preset, read at a few of its keys.
    sky->ApplyPresets();
    const SkyAmbient& day = sky->DayAndNight;
    EXPECT_FLOAT_EQ(day.SunPosition.Evaluate(0.5f), 70);
    EXPECT_FLOAT_EQ(day.SunPosition.Evaluate(0.76f), 40);
    EXPECT_FLOAT_EQ(day.FogDistance.Evaluate(0), 55);
    EXPECT_FLOAT_EQ(day.SkyboxHeight.Evaluate(0.8f), 3);
    EXPECT_TRUE(IsNear(day.HorizonColor.Evaluate(0.23f), Color(14 / 255.0f, 51 / 255.0f, 94 / 255.0f)));
    EXPECT_TRUE(IsNear(day.SkyColor.Evaluate(1), Color(210 / 255.0f, 210 / 255.0f, 210 / 255.0f)));

    // Rain: the rain record gets its preset, the sun's path stays the scene's.
    sky->m_RainIntensity = 0.5f;
    sky->m_RainAmount = FlatCurve({{0, 0}, {1, 0}});
    const float sunAtNoon = sky->Rain.SunPosition.Evaluate(0.5f);
    sky->ApplyPresets();
    EXPECT_FLOAT_EQ(sky->m_RainAmount.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(sky->Rain.SunPosition.Evaluate(0.5f), sunAtNoon);
    EXPECT_FLOAT_EQ(sky->Rain.FogDistance.Evaluate(0.5f), 70);
    EXPECT_TRUE(IsNear(sky->Rain.SkyColor.Evaluate(0.5f), Color(90 / 255.0f, 1, 235 / 255.0f)));

    // Snow wins over rain, and its middle colour is white.
    sky->m_SnowLevel = 0.5f;
    sky->ApplyPresets();
    EXPECT_TRUE(IsNear(sky->Snow.HorizonColor.Evaluate(0.5f), Color::white));
    EXPECT_TRUE(IsNear(sky->Snow.HorizonColor.Evaluate(0), Color(174 / 255.0f, 221 / 255.0f, 244 / 255.0f)));
}

}  // namespace
}  // namespace zorb
