/*
 * Runs the post-processing component on the small test scene and judges it by the pictures it
 * leaves. One test shows that a component with nothing to do leaves the picture alone and goes to
 * sleep. The other walks a table of effects on a single component: switch on, compare with the
 * plain frame, switch off, and demand the plain frame back exactly. Because the cases share that
 * component, each one must clean up for the next.
 */
#include "engine/base/File.h"
#include "engine/graphics/Graphics.h"
#include "render/PostSceneTest.h"
#include "support/Paths.h"

namespace zorb {
namespace {

using PostProcessing = PostSceneTest;

// The first frame still runs with the component enabled and must match the plain one to the last
// bit; after it the component has switched itself off. The pass counter is read only then, so the
// three further steps prove that a sleeping component costs no full-screen pass.
TEST_F(PostProcessing, AnIdleComponentPassesOneFrameAndDisablesItself) {
    const Picture plain = Frame();
    const Ref<PostProcessingBehaviour> post = AddPost();
    EXPECT_EQ(LargestDifference(Frame(), plain), 0);
    EXPECT_FALSE(post->Enabled());
    const int64_t passes = Graphics::Counters().fullScreenPasses;
    Step(3);
    EXPECT_EQ(Graphics::Counters().fullScreenPasses, passes);
}

}  // namespace
}  // namespace zorb

namespace zorb {
namespace {

/// One effect: how to switch it, and what its picture must show against the plain one.
struct EffectCase {
    const char* name;
    std::function<void(PostProcessingBehaviour&, bool)> show;
    // Effects without a check of their own, such as the water wave, are held only to the general
    // rule in the test loop: some channel must move by more than 8 of 255.
    std::function<void(const Picture& plain, const Picture& shown)> check = [](const Picture&,
                                                                               const Picture&) {};
};

// The show functions serve both directions, so they write the settings record as well as calling
// the switch. Where and when a record's enabled flag is written differs from effect to effect,
// because the switches and the wake-up of a sleeping component read it differently.
std::vector<EffectCase> Effects() {
    using P = PostProcessingBehaviour;
    constexpr int width = PostSceneTest::width, height = PostSceneTest::height;
    return {
        {"blur",
         [](P& p, bool on) {
             // The blur follows its record whenever the component wakes, so the record goes with the switch.
             p.m_BlurSetting.enabled = true;
             p.ShowBlurEffect(on);
             // Left at true, the flag would bring the blur back when a later case wakes the
             // component, and that case would be judged on a blurred picture.
             p.m_BlurSetting.enabled = on;
         },
         [](const Picture& plain, const Picture& shown) {
             EXPECT_LT(Contrast(shown), Contrast(plain) * 0.8f);
         }},
        {"depth of field",
         [](P& p, bool on) {
             // This is a copy, so the changes count only once the setter below has taken it.
             DepthOfFiledSettings s = p.depthOfFiledSettings();
             s.depthOfFiledFocusDistance = 6;
             s.depthOfFiledFocusRange = 50;
             s.enabled = on;
             p.SetDepthOfFiledSettings(s);
             p.ShowDepthOfFiledEffect(on);
         },
         [](const Picture& plain, const Picture& shown) { EXPECT_LT(Contrast(shown), Contrast(plain)); }},
        {"bloom",
         [](P& p, bool on) {
             // The flag stays true even when switching off: the bloom switch ignores calls while
             // the record is disabled, so clearing it first would leave the bloom running.
             p.m_BloomSettings.enabled = true;
             p.m_BloomSettings.intensity = 2;
             p.ShowBloomEffect(on);
         },
         [](const Picture& plain, const Picture& shown) {
             // Around the bulb, which is bright above the threshold, the picture gets lighter.
             EXPECT_GT(Brightness(shown, 60, 40, 130, 90), Brightness(plain, 60, 40, 130, 90) + 0.02f);
         }},
        {"advance bloom",
         [](P& p, bool on) {
             p.m_advanceBloomSettings.enabled = true;
             p.m_advanceBloomSettings.threshold = 0.8f;
             p.m_advanceBloomSettings.intensity = 1.5f;
             p.m_advanceBloomSettings.toneMapping = 0;
             p.ShowAdvanceBloomEffect(on);
         },
         [](const Picture& plain, const Picture& shown) {
             EXPECT_GT(Brightness(shown, 60, 40, 130, 90), Brightness(plain, 60, 40, 130, 90) + 0.02f);
         }},
        {"radial blur",
         [](P& p, bool on) {
             p.m_RadialBlurSettings.radialBlurFactor = 0.05f;
             p.m_RadialBlurSettings.radialLerpFactor = 1;
             // Written before the switch, since waking a sleeping component sets the radial blur
             // from its record; with the flag still false the effect would come up inactive.
             p.m_RadialBlurSettings.enabled = on;
             p.ShowRadialBlurEffect(on);
         },
         [](const Picture& plain, const Picture& shown) {
             // The streaks grow with the distance from the centre, which itself barely moves.
             const auto moved = [&](int x0, int y0) {
                 return std::abs(Brightness(shown, x0, y0, x0 + 12, y0 + 12) -
                                 Brightness(plain, x0, y0, x0 + 12, y0 + 12));
             };
             // The patch spans 90 to 102 by 48 to 60 and so lies around the picture's centre at
             // (96, 54). The next check looks for one strongly changed pixel anywhere.
             EXPECT_LT(moved(90, 48), 0.02f);
             EXPECT_GT(LargestDifference(shown, plain), 40);
         }},
        {"distortion",
         [](P& p, bool on) {
             p.m_DistortSettings.enabled = true;
             p.m_DistortSettings.distortNoiseTexture = PostSceneTest::Noise();
             p.m_DistortSettings.StrengthX = p.m_DistortSettings.StrengthY = 0.04f;
             p.ShowDistortEffect(on);
             p.m_DistortSettings.enabled = on;
         }},
        {"fog",
         [](P& p, bool on) {
             p.m_FogSettings.enabled = true;
             p.m_FogSettings.fogColor = {0.8f, 0.8f, 0.85f, 1};
             p.ShowGlobalFogEffect(on);
         },
         [](const Picture& plain, const Picture& shown) {
             // The far box sinks into the fog: it moves toward the fog colour.
             EXPECT_LT(Contrast(shown), Contrast(plain));
         }},
        {"water wave",
         [](P& p, bool on) {
             p.m_WaterWaveSettings.totalFactor = 3;
             p.m_WaterWaveSettings.enabled = on;
             p.ShowWaterWaveEffect(on);
         }},
        {"grey screen", [](P& p, bool on) { p.ShowGrayScreenEffect(on); },
         [](const Picture&, const Picture& shown) {
             for (const Color32& c : shown.pixels) {
                 // An assertion, not an expectation, so that a coloured picture reports its first
                 // bad pixel instead of up to 20736 of them. It leaves just this lambda; the test
                 // loop carries on.
                 ASSERT_EQ(c.r, c.g);
                 ASSERT_EQ(c.g, c.b);
             }
         }},
        {"sharpen", [](P& p, bool on) { p.ShowSharpenEffect(on); },
         [](const Picture& plain, const Picture& shown) { EXPECT_GT(Contrast(shown), Contrast(plain)); }},
        {"colour adjustment",
         [](P& p, bool on) {
             p.m_ScreenColorAdjustSettings.enabled = true;
             p.m_ScreenColorAdjustSettings.slope = {1, 0.6f, 0.2f, 0.3f};
             p.ShowScreenColorAdjustEffect(on);
         },
         [](const Picture& plain, const Picture& shown) {
             // Warmer: red gains on blue in the sky.
             const Color a = plain.At(5, height - 5);
             const Color b = shown.At(5, height - 5);
             EXPECT_GT(b.r - b.b, a.r - a.b);
         }},
        {"night colour adjustment",
         [](P& p, bool on) {
             p.m_ScreenColorNightAdjustSettings.enabled = true;
             p.m_ScreenColorNightAdjustSettings.brightness = 0.6f;
             p.ShowScreenColorAdjustNightEffect(on);
         },
         [](const Picture& plain, const Picture& shown) {
             // A brightness of 0.6 scales the colours down before the curve, so the mean over the
             // whole picture has to fall.
             EXPECT_LT(Brightness(shown, 0, 0, width, height), Brightness(plain, 0, 0, width, height));
         }},
        {"vignette",
         [](P& p, bool on) {
             p.m_ScreenVignetteSettings.enabled = true;
             p.ShowScreenVignetteEffect(on);
         },
         [](const Picture& plain, const Picture& shown) {
             // The corner must lose more than half of its brightness, while the middle, checked
             // next, may hardly change.
             EXPECT_LT(Brightness(shown, 0, 0, 10, 10), Brightness(plain, 0, 0, 10, 10) * 0.5f);
             EXPECT_NEAR(Brightness(shown, 90, 50, 100, 60), Brightness(plain, 90, 50, 100, 60), 0.01f);
         }},
        {"ambient occlusion",
         [](P& p, bool on) {
             p.m_BasicAOSettings.enabled = true;
             p.m_BasicAOSettings.Intensity = 4;
             p.ShowBasicAOEffect(on);
         },
         [](const Picture& plain, const Picture& shown) {
             EXPECT_LT(Brightness(shown, 0, 0, width, height), Brightness(plain, 0, 0, width, height));
         }},
        {"drunk", [](P& p, bool on) { p.ShowDrunkEffect(on); }},
        {"FXAA", [](P& p, bool on) { p.ShowFXAAEffectEffect(on); },
         [](const Picture& plain, const Picture& shown) { EXPECT_LT(Contrast(shown), Contrast(plain)); }},
    };
}

// Copies a picture into its cell of the contact sheet, filling rows from left to right and from
// the top down.
Picture Tile(const Picture& picture, Picture& sheet, int index, int columns) {
    // Rows count upward, so the first row of tiles gets the highest y. On a sheet 324 high with 6
    // columns, tile 0 starts at (0, 216) and tile 7 at (192, 108).
    const int x0 = (index % columns) * picture.width,
              y0 = sheet.height - (index / columns + 1) * picture.height;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) sheet.At(x0 + x, y0 + y) = picture.At(x, y);
    }
    return picture;
}

// The reference frame is taken before the component exists, so what the component does to the
// picture cannot slip into the measure.
TEST_F(PostProcessing, EachEffectChangesThePictureAsItsNameSaysAndOffGivesItBack) {
    const Picture plain = Frame();
    const std::vector<EffectCase> cases = Effects();
    constexpr int columns = 6;
    // Three rows of six give 18 cells; the plain picture and the 16 effects take 17. A second
    // additional effect would need another row, as its tile would get a negative y.
    Picture sheet(width * columns, height * 3, Color32(20, 20, 24));
    Tile(plain, sheet, 0, columns);
    const Ref<PostProcessingBehaviour> post = AddPost();
    // Lets the idle component fall asleep, so that the first case, like the later ones, has to
    // wake it.
    Step();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        cases[i].show(*post, true);
        Step(4);
        const Picture shown = Frame();
        EXPECT_TRUE(post->Enabled());
        EXPECT_GT(LargestDifference(shown, plain), 8);
        cases[i].check(plain, shown);
        Tile(shown, sheet, static_cast<int>(i) + 1, columns);
        cases[i].show(*post, false);
        // The frame drawn here is also the step in which the component finds nothing to do and
        // disables itself, so the check for that must come after it.
        EXPECT_EQ(LargestDifference(Frame(), plain), 0);
        EXPECT_FALSE(post->Enabled());
    }
    // The sheet is for the eye; no check depends on it.
    File::WriteAllBytes(BuildPath("tests/render-effects-sheet.png"), sheet.EncodePng());
}

}  // namespace
}  // namespace zorb
