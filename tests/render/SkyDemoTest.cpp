/*
 * Drives the day, rain, snow and fog cycle of a sky on the main camera, both directly and through
 * the static utility functions. Results are read from global shader keywords, the render settings,
 * the sun light and the post-processing component, which the sky shares with the rest of the
 * scene. Some effects show at once after a call, while eased or polled ones need frames, so the
 * order of calls and steps matters in each test.
 */
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "render/PostSceneTest.h"
#include "render/ZorbUtilsRender.h"
#include "render/light/LightManager.h"
#include "render/sky/SkyDemo.h"
#include "render/sky/SkyPlay.h"

namespace zorb {
namespace {

// The members are built in this order: the post-processing component exists before the sky does,
// and the sun is handed over before the first step, so that the first frame already finds both.
class SkyDemoTest : public PostSceneTest {
public:
    Ref<PostProcessingBehaviour> post = AddPost();
    Ref<SkyDemo> sky = camera->GetSceneObject().AddComponent<SkyDemo>();
    Ref<Light> sun = Spawn<Light>();

    SkyDemoTest() {
        sky->sunLight = sun;
        Step();
    }

    float SunAngle() const {
        // The x angle of the sun's forward from the horizon, from 0 to 360, before any night turn.
        const Vector3 forward = sun->GetTransform().Forward();
        // A sun straight overhead has forward (0, -1, 0), so atan2(1, 0) gives 90. With equal
        // parts down and forward the result is 45.
        return glm::degrees(std::atan2(-forward.y, forward.z));
    }
};

TEST_F(SkyDemoTest, TheHourShowsObjectsTurnsTheSunAndEasesTheFog) {
    const Ref<SceneObject> night = New<SceneObject>("Night"), day = New<SceneObject>("Day");
    // The null entry stands for an empty slot in the list, which an hour change has to step over.
    sky->NightPrefab = {night, nullptr};
    sky->DayPrefab = {day};
    sky->UpdateTimeLine(12);
    EXPECT_TRUE(day->ActiveSelf());
    EXPECT_FALSE(night->ActiveSelf());
    // Both angles fit 15 degrees an hour counted from six: (12 - 6) * 15 = 90 here and (9 - 6) *
    // 15 = 45 below.
    EXPECT_NEAR(SunAngle(), 90, 0.5f);
    sky->UpdateTimeLine(9);
    EXPECT_NEAR(SunAngle(), 45, 0.5f);
    // Hour 24 is stored as 0, and the object lists switch to night with it.
    sky->UpdateTimeLine(24);
    EXPECT_EQ(sky->Timeline, 0);
    EXPECT_TRUE(night->ActiveSelf());
    EXPECT_FALSE(day->ActiveSelf());

    // Fog colour and distances reach their targets over 3 seconds.
    sky->UpdateTimeLine(12);
    // A little more than the 3 seconds, so that rounding in the summed frame times cannot leave
    // the easing one step short.
    StepFor(3.2f);
    EXPECT_TRUE(IsNear(RenderSettings::Get().fogColor, sky->FogColor()));
    EXPECT_NEAR(RenderSettings::Get().fogEndDistance, 80, 0.01f);
    EXPECT_TRUE(IsNear(sun->color, sky->SunColor()));

    // With these four hours in Times, a request for 7 is reported as one error that names the
    // hour.
    sky->Times = {0, 6, 12, 18};
    sky->UpdateTimeLine(7);
    EXPECT_EQ(log.TakeErrors("天气时间点配的不对:7"), 1);
}

TEST_F(SkyDemoTest, RainSetsItsKeywordsAndThunderFlashesTheBloom) {
    post->m_BloomSettings.enabled = true;
    sky->UpdateRainTime(0.05f);  // Too little to rain.
    EXPECT_FALSE(sky->rainOn);
    EXPECT_EQ(sky->rainIntensity, 0);
    sky->UpdateRainTime(0.5f);
    EXPECT_TRUE(sky->rainOn);
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    // An accepted amount of 0.5 is published as the full intensity 1, so the shader value is not
    // the amount passed in.
    EXPECT_FLOAT_EQ(Shader::Globals().GetFloat("_RainIntensity"), 1);

    // A short wait brings the thunder within the 60 frames tried below. The loop leaves at the
    // first frame above the resting value 1, before the flash can fade.
    sky->thunderTime = 0.05f;
    bool flashed = false;
    for (int i = 0; i < 60 && !flashed; ++i) {
        Step();
        flashed = post->m_BloomSettings.toneMapping > 1;
    }
    EXPECT_TRUE(flashed);
    sky->StopRain();
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    // No step lies between StopRain and these checks: the keyword and a flash under way have to be
    // reset by the call itself.
    EXPECT_EQ(post->m_BloomSettings.toneMapping, 1);

    // The snow flag is a plain field, so its keyword follows at the next step. Disabling the sky
    // clears the keyword without a step; being global, it would otherwise stay on for whatever is
    // drawn next.
    sky->isSnowOn = true;
    Step();
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("SNOW_ON"));
    sky->SetEnabled(false);
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("SNOW_ON"));
}

TEST_F(SkyDemoTest, FogForcesTheVignetteAndGivesItBackWhenItLifts) {
    const Ref<LightManager> lights = camera->GetSceneObject().AddComponent<LightManager>();
    post->ShowDrunkEffect(true);  // Keeps the component awake.
    ASSERT_TRUE(post->Enabled());
    sky->UpdateFog(true);
    // Fog also moves the hour, here to 21.
    EXPECT_EQ(sky->Timeline, 21);
    EXPECT_TRUE(post->screenVignetteEffect->Active());
    EXPECT_FLOAT_EQ(lights->Frequency, 0.01f);
    EXPECT_TRUE(lights->needSort);
    sky->UpdateFog(false);
    // The vignette's own settings were off before the fog, so lifting the fog must leave both the
    // effect and its record off.
    EXPECT_FALSE(post->screenVignetteEffect->Active());
    EXPECT_FALSE(post->m_ScreenVignetteSettings.enabled);
}

TEST_F(SkyDemoTest, UtilitySwitchesReachTheSky) {
    // The utility functions take no sky, so they have to reach the one on the camera themselves.
    ZorbUtilsRender::UpdateTimeLine(15);
    EXPECT_EQ(sky->Timeline, 15);
    // The argument is a number, not a switch: 1 turns the fog on, but 1.5 does not.
    ZorbUtilsRender::UpdateFog(1.5);
    EXPECT_FALSE(sky->fogOn);
    ZorbUtilsRender::UpdateFog(1);
    EXPECT_TRUE(sky->fogOn);
    ZorbUtilsRender::UpdateRain(0.5f);
    EXPECT_TRUE(sky->rainOn);
    ZorbUtilsRender::StopRain();
    EXPECT_FALSE(sky->rainOn);

    post->m_ScreenColorAdjustSettings.enabled = true;
    ZorbUtilsRender::ShowColorAjustEffect(true);
    EXPECT_TRUE(sky->NeedScreenColorAdjust);
    ZorbUtilsRender::ShowColorAjustEffect(false);
    EXPECT_FALSE(sky->NeedScreenColorAdjust);
}

TEST_F(SkyDemoTest, DayColourAdjustmentGradesEveryPixelBySlopeOffsetAndPower) {
    // By day the utility switch shows the day record. Its colours carry the grading amount in alpha: at 0 a
    // colour does nothing, at 1 (what an opaque colour gives) slope, power and offset all brighten as far as
    // they go, which lifts most of a daylight picture to white.
    struct Case {
        const char* name;
        bool enabled;
        float amount;  ///< Alpha of white slope, power and offset colours.
        Vector3 slope, power, offset;
    };
    // Half the amount goes to slope and offset, and power is one over the slope. For 0.2 that is
    // 1.1, 0.1 and 1 / 1.1, so a channel of 0.5 becomes (0.55 + 0.1) ^ 0.909, about 0.68. For 1
    // the same channel reaches 1.25 before the power and ends white.
    const Case cases[] = {
        {"record off", false, 1, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}},
        {"no amount", true, 0, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}},
        {"a little", true, 0.2f, Vector3(1.1f), Vector3(1 / 1.1f), Vector3(0.1f)},
        {"opaque colours", true, 1, Vector3(1.5f), Vector3(1 / 1.5f), Vector3(0.5f)},
    };
    ZorbUtilsRender::UpdateTimeLine(10);
    // A precondition of the cases: the hour has to count as day, or the day record set below would
    // not be the one in use.
    ASSERT_GE(sky->DayFactor(), 0.6f);
    Step();
    const Picture plain = Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenColorAdjustSettings day;
        day.enabled = c.enabled;
        day.slope = day.power = day.offset = Color(1, 1, 1, c.amount);
        post->SetScreenColorAdjustSettings(day);
        ZorbUtilsRender::ShowColorAjustEffect(true);
        Step();
        const Picture graded = Frame();
        EXPECT_LE(LargestDifferenceFromCurve(plain, graded,
                                             [&](float v, int i) {
                                                 // The sum is held at 0 before the power, because a
                                                 // negative base with a fractional exponent gives no
                                                 // number.
                                                 return std::pow(std::max(v * c.slope[i] + c.offset[i], 0.0f),
                                                                 c.power[i]);
                                             }),
                  2);
        ZorbUtilsRender::ShowColorAjustEffect(false);
        Step();
        // Exact equality shows that the grading is fully gone, so each case starts from the same
        // plain picture.
        EXPECT_EQ(LargestDifference(Frame(), plain), 0);
    }
}

}  // namespace
}  // namespace zorb

namespace zorb {
namespace {

TEST_F(SkyDemoTest, TheTimeLapseStepsTheHoursAndPlaysRain) {
    const Ref<SkyPlay> player = camera->GetSceneObject().AddComponent<SkyPlay>();
    player->Times = {6, 12, 18};
    // An hour lasts one second here, and the waits below run slightly past each change so that
    // frame rounding cannot decide the result.
    player->actualTime = 1;
    player->rainTime = 0.5f;
    ZorbUtilsRender::SkyPlay(false);
    EXPECT_FALSE(player->Enabled());
    ZorbUtilsRender::SkyPlay(true);
    Step();
    // Index 0 is the entry for 6 o'clock, where the lapse begins once it is enabled.
    EXPECT_EQ(player->TimeIndex(), 0);
    StepFor(1.05f);
    EXPECT_EQ(sky->Timeline, 12);
    // The episode waits a quarter second, then rains for half a second.
    StepFor(0.4f);
    EXPECT_TRUE(sky->rainOn);
    StepFor(1.3f);
    EXPECT_EQ(sky->Timeline, 18);
    StepFor(1.1f);
    // After 18, the last entry, the list starts over at 6.
    EXPECT_EQ(sky->Timeline, 6);
}

}  // namespace
}  // namespace zorb
