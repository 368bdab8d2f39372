/*
 * Pins down the rules behind the effects rather than their looks. The plain math tests need no
 * scene; the others build the test scene and follow a call from the static helpers, through the
 * component's settings records, to the live effect objects. They watch which calls wake the
 * component, add it or do nothing, and use the engine's counters to bound passes, GPU objects and
 * shader variants. Many checks depend on the state left by the lines before them, so the order
 * within a test matters.
 */
#include <cmath>

#include "engine/graphics/Graphics.h"
#include "render/PostSceneTest.h"
#include "render/ZorbUtilsRender.h"
#include "render/post/PostProcessingAgent.h"
#include "render/shadow/BlobShadows.h"

namespace zorb {
namespace {

using PostRules = PostSceneTest;

// Edge cases of the size calculations, where a zero, a tiny size or a large count could give an
// infinite value or an empty texture.
TEST(PostMath, BloomPyramidLensAndRadialSizes) {
    // 720 pixels high with one iteration: one level, no up-sampling; 1080: two levels.
    const BloomPyramid at720 = BloomPyramid::For(std::log2(360.0f) + 1 - 8);
    EXPECT_EQ(at720.levels, 1);
    EXPECT_NEAR(at720.sampleScale, 0.5f + 0.49f, 0.01f);
    EXPECT_EQ(BloomPyramid::For(std::log2(540.0f) + 1 - 8).levels, 2);
    // The level count is held between 1 and 16, however small or large the argument.
    EXPECT_EQ(BloomPyramid::For(-3).levels, 1);
    EXPECT_EQ(BloomPyramid::For(40).levels, 16);

    DepthOfFiledSettings lens;
    lens.depthOfFiledFocusDistance = 0.2f;  // Equal to the focal length of 200 mm.
    // The thin-lens formula divides by focus distance minus focal length, here 0.2 - 0.2 = 0. The
    // coefficient must stay finite while the focus distance itself is reported unchanged.
    const DepthOfFieldEffect::Lens atFocalLength = DepthOfFieldEffect::LensOf(lens, 1080, 1080);
    EXPECT_TRUE(std::isfinite(atFocalLength.coefficient));
    EXPECT_FLOAT_EQ(atFocalLength.focusDistance, 0.2f);
    // A target of no size must not lead to a division by zero either.
    EXPECT_TRUE(std::isfinite(DepthOfFieldEffect::LensOf(lens, 0, 0).rcpMaxCoC));

    using Size = std::pair<int, int>;
    EXPECT_EQ(RadialBlurEffect::BlurSize(640, 360, 0), Size(640, 360));
    // 33 gives one halving, as a shift count taken modulo 32 does (33 - 32 = 1). With 8, a side of
    // 4 would shrink to nothing and is held at 1.
    EXPECT_EQ(RadialBlurEffect::BlurSize(640, 360, 33), Size(320, 180));
    EXPECT_EQ(RadialBlurEffect::BlurSize(4, 4, 8), Size(1, 1));
}

TEST(PostMath, ColourGradingVectorsAndRecordResets) {
    ScreenColorAdjustEffect adjust;
    // An empty record must give the neutral grading: factor 1, exponent 1 and offset 0, with the
    // effect reported as not needed.
    adjust.Configure({});
    EXPECT_FALSE(adjust.checkEnable);
    EXPECT_TRUE(IsNear(adjust.slope, {1, 1, 1}));
    EXPECT_TRUE(IsNear(adjust.power, {1, 1, 1}));
    EXPECT_TRUE(IsNear(adjust.offset, {0, 0, 0}));
    ScreenColorAdjustSettings warm;
    warm.slope = {1, 0.5f, 0, 1};
    adjust.Configure(warm);
    EXPECT_TRUE(adjust.checkEnable);
    EXPECT_GT(adjust.slope.x, adjust.slope.z);

    BloomSettings bloom;
    bloom.enabled = true;
    bloom.intensity = 9;
    // The setter takes a linear value but the record stores the gamma one, so 0.6 converted to
    // linear must read back as 0.6.
    bloom.SetThresholdLinear(GammaToLinear(0.6f));
    EXPECT_NEAR(bloom.threshold, 0.6f, 1e-4f);
    // A reset restores the tuning values but keeps the switch: intensity returns from 9 to 1 and
    // enabled stays true. The advanced bloom below keeps its tone mapping in the same way.
    bloom.Reset();
    EXPECT_TRUE(bloom.enabled);
    EXPECT_EQ(bloom.intensity, 1);
    AdvanceBloomSettings advance;
    advance.toneMapping = 3;
    advance.radius = 1;
    advance.Reset();
    EXPECT_EQ(advance.toneMapping, 3);
    EXPECT_EQ(advance.radius, 4);
    EXPECT_FLOAT_EQ(AdvanceBloomEffect::Exp2(3), 8);
}

// Walks one component through sleeping and waking, because the same show call can end differently
// in the two states.
TEST_F(PostRules, ShowOperationsFollowTheirChecks) {
    const Ref<PostProcessingBehaviour> post = AddPost();
    Step();
    ASSERT_FALSE(post->Enabled());

    post->ShowBloomEffect(true);  // The record is not enabled: nothing at all.
    EXPECT_FALSE(post->Enabled());
    // The effect object is made on demand, so a refused call leaves none behind.
    EXPECT_EQ(post->bloomEffect, nullptr);

    // Radial blur on a sleeping component: the wake-up follows the record, which says off.
    post->ShowRadialBlurEffect(true);
    // The component did wake, but with no active effect; the next step finds it idle and puts it
    // back to sleep.
    EXPECT_TRUE(post->Enabled());
    EXPECT_FALSE(post->radialBlurEffect->Active());
    Step();
    EXPECT_FALSE(post->Enabled());

    // Drunk is not switched by the wake-up.
    post->ShowDrunkEffect(true);
    EXPECT_TRUE(post->drunkEffect->Active());
    // Only drunk counts: waking the component again has not revived the radial blur, whose record
    // still says off.
    EXPECT_EQ(post->CountEffect(), 1);
    post->ShowRadialBlurEffect(true);  // Awake now: it stays on.
    EXPECT_EQ(post->CountEffect(), 2);
    post->ShowGrayScreenEffect(true);
    // For the grey screen the switch writes the record, not the other way round.
    EXPECT_TRUE(post->m_GrayScreenSettings.enabled);
    Step();
    // Read directly, since the step has already drawn the frame. Radial blur and drunk are on as
    // well, and the result must still be grey throughout.
    const Picture grey = camera->targetTexture->ReadPixels();
    for (const Color32& c : grey.pixels) ASSERT_TRUE(c.r == c.g && c.g == c.b);
    post->ShowGrayScreenEffect(false);
    EXPECT_FALSE(post->m_GrayScreenSettings.enabled);

    // A written record reaches the live effect without switching it.
    DrunkSettings drunk = post->drunkSettings();
    drunk.drunkIntensity = 0.1f;
    post->SetDrunkSettings(drunk);
    EXPECT_FLOAT_EQ(post->drunkEffect->drunkSettings.drunkIntensity, 0.1f);
    EXPECT_TRUE(post->drunkEffect->Active());
}

// Effects that share the uber shader must be merged into one copy, and a steady picture must need
// no new resources.
TEST_F(PostRules, UberEffectsTogetherTakeOneFullScreenPass) {
    const Ref<PostProcessingBehaviour> post = AddPost();
    post->m_ScreenVignetteSettings.enabled = true;
    post->m_ScreenColorAdjustSettings.enabled = true;
    post->m_ScreenColorAdjustSettings.slope = {1, 0.8f, 0.6f, 0.2f};
    post->ShowScreenVignetteEffect(true);
    post->ShowScreenColorAdjustEffect(true);
    post->ShowSharpenEffect(true);
    post->ShowWaterWaveEffect(true);
    // Warm-up: the objects and shader variants needed for this combination are made here, before
    // the counters are read.
    Step(2);
    const int64_t passes = Graphics::Counters().fullScreenPasses;
    const int64_t made = Graphics::Counters().gpuObjectsMade;
    const int64_t variants = Graphics::Counters().variantsCompiled;
    Step();
    // The camera's own copy of the scene into its scratch texture is not ours; the uber copy is the one pass.
    EXPECT_EQ(Graphics::Counters().fullScreenPasses - passes, 1);
    Step(5);
    // The count was taken before the single step above, so this covers six frames.
    EXPECT_EQ(Graphics::Counters().gpuObjectsMade, made);
    EXPECT_EQ(Graphics::Counters().variantsCompiled, variants);
    // Temporary textures borrowed from the pool during the frame must all have been handed back.
    EXPECT_EQ(post->Pool()->Lent(), 0);
}

TEST_F(PostRules, TheColourAdjustmentTonemapperFollowsAllFourOfItsValues) {
    // Exposure, black point, white point and level, as the night record hands them to the uber pass.
    const Vector4 cases[] = {{1, 0.08f, 0.59f, 0.14f}, {0.6f, 0.08f, 0.59f, 0.14f}, {1, 0.3f, 0.3f, 0.05f}};
    const Ref<PostProcessingBehaviour> post = AddPost();
    // The idle component goes to sleep here, so the reference picture is free of any effect.
    Step();
    const Picture plain = Frame();
    for (const Vector4& p : cases) {
        SCOPED_TRACE(testing::Message() << p.x << " " << p.y << " " << p.z << " " << p.w);
        ScreenColorAdjustSettings night;
        night.enabled = true;
        night.brightness = p.x;
        night.neutralBlack = p.y;
        night.neutralWhite = p.z;
        night.neutralLevel = p.w;
        post->SetScreenColorAdjustNightSettings(night);
        post->ShowScreenColorAdjustNightEffect(true);
        const Picture mapped = Frame();
        // The curve is shifted down by a quarter of the black point and stretched so that 1 stays
        // 1.
        const float black = p.y * 0.25f;
        EXPECT_LE(LargestDifferenceFromCurve(plain, mapped,
                                             [&](float v, int) {
                                                 v *= p.x;
                                                 // With the first case and v = 0.5 this is 0.6425 /
                                                 // 1.0425, about 0.616; less the black of 0.02 and
                                                 // divided by 0.98 it gives about 0.608. For v = 0
                                                 // the result is negative, and the comparison clamps
                                                 // it to 0.
                                                 const float curve =
                                                     v * (2.51f * v + 0.03f) / (v * (2.43f * v + p.z) + p.w);
                                                 return (curve - black) / (1 - black);
                                             }),
                  2);
        post->ShowScreenColorAdjustNightEffect(false);
    }
}

TEST_F(PostRules, SwitchingOnAndOffLeavesNoGpuObjectBehind) {
    const Ref<PostProcessingBehaviour> post = AddPost();
    // Without this flag the bloom switch would be ignored, and the cycles would exercise less than
    // they seem to.
    post->m_BloomSettings.enabled = true;
    post->m_BlurSetting.enabled = true;
    Step();
    const auto cycle = [&] {
        post->ShowBloomEffect(true);
        post->ShowBlurEffect(true);
        post->ShowDrunkEffect(true);
        Step();
        post->ShowBloomEffect(false);
        post->ShowBlurEffect(false);
        post->ShowDrunkEffect(false);
        // The step after switching off lets the component go idle, so the next cycle includes
        // waking it again.
        Step();
    };
    // Twenty rounds fill whatever is kept for reuse. After that, 1000 more may not raise the
    // number of live objects; even one object lost per round would stand out clearly.
    for (int i = 0; i < 20; ++i) cycle();
    const int64_t live = Graphics::Counters().liveGpuObjects;
    for (int i = 0; i < 1000; ++i) cycle();
    EXPECT_LE(Graphics::Counters().liveGpuObjects, live);
    EXPECT_FALSE(post->Enabled());
}

TEST_F(PostRules, TheAgentFindsOrAddsTheComponentAndWritesRecords) {
    using namespace PostProcessingAgent;
    // The scene has no such component yet, so this call adds one to the camera tagged as main.
    const Ref<PostProcessingBehaviour> post = postProcessingBehaviour();
    ASSERT_TRUE(post);
    EXPECT_EQ(camera->GetComponent<PostProcessingBehaviour>(), post);

    SetBloomEffect(true, 2, 3, 0.8f);
    EXPECT_EQ(post->m_BloomSettings.intensity, 2);
    EXPECT_EQ(post->m_BloomSettings.iterations, 3);
    // The last argument, 0.8, does not end up in the soft threshold.
    EXPECT_EQ(post->m_BloomSettings.softThreshold, 0.5f);
    EXPECT_EQ(post->bloomEffect->bloomSettings.intensity, 2);  // Handed over, not switched on.
    EXPECT_FALSE(post->bloomEffect->Active());
    ShowBloomEffect(true);
    EXPECT_TRUE(post->bloomEffect->Active());
    // Clearing the record first leaves bloom on: the show call then finds it disabled.
    SetBloomEffect(false, 2, 3, 0.8f);
    ShowBloomEffect(false);
    EXPECT_TRUE(post->bloomEffect->Active());

    // Unlike the bloom setter, this one switches its effect on straight away.
    SetDepthOfFiledEffect(true, 4, 50, 1);
    EXPECT_TRUE(post->depthOfFiledEffect->Active());
    SetDistortEffect(true, 0.3f, -0.7f, 0.1f, 0.2f, 2);
    EXPECT_EQ(post->m_DistortSettings.ScrollSpeedX, 0.3f);
    EXPECT_EQ(post->m_DistortSettings.ScrollSpeedY, -0.7f);

    // With false as the second argument the name changes but the component already found is kept,
    // so the next lookup still returns it.
    SetCameraName("Other", false);
    EXPECT_EQ(CameraName(), "Other");
    EXPECT_TRUE(post);
    EXPECT_EQ(postProcessingBehaviour(), post);
    Dispose();
    Step();
    // The reference turns false once its component is destroyed; this is checked after a step has
    // passed.
    EXPECT_FALSE(post);
}

TEST_F(PostRules, EveryCallIsQuietWithoutAMainCamera) {
    // Taking the tag away leaves the camera in the scene but hides it from the lookup. The calls
    // below must then return quietly and add nothing to it.
    camera->GetSceneObject().tag = "Untagged";
    EXPECT_FALSE(PostProcessingAgent::postProcessingBehaviour());
    PostProcessingAgent::SetBlurEffect(true, 1, 2, 3);
    PostProcessingAgent::ShowGrayScreenEffect(true);
    ZorbUtilsRender::ShowBlurEffect(true);
    ZorbUtilsRender::EnablePostEffect(true);
    EXPECT_FALSE(ZorbUtilsRender::GetEnablePostEffect());
    EXPECT_EQ(camera->GetComponent<PostProcessingBehaviour>(), nullptr);
}

// One call drives two independent things, the post-processing component and the engine's own
// layer; here just the layer is present.
TEST_F(PostRules, EnablePostEffectAlsoSwitchesTheEngineLayer) {
    const Picture plain = Frame();
    const Ref<PostProcessLayer> layer = camera->GetSceneObject().AddComponent<PostProcessLayer>();
    const Picture smoothed = Frame();
    EXPECT_GT(LargestDifference(smoothed, plain), 10);
    EXPECT_LT(Contrast(smoothed), Contrast(plain));

    // There is no post-processing component; the layer is switched all the same.
    ZorbUtilsRender::EnablePostEffect(false);
    EXPECT_FALSE(layer->Enabled());
    EXPECT_EQ(LargestDifference(Frame(), plain), 0);
    ZorbUtilsRender::EnablePostEffect(true);
    EXPECT_TRUE(layer->Enabled());
    EXPECT_EQ(camera->GetComponent<PostProcessingBehaviour>(), nullptr);
    EXPECT_EQ(LargestDifference(Frame(), smoothed), 0);
    // The layer stays enabled, yet the plain picture returns, so its whole effect on this scene
    // comes from the antialiasing mode.
    layer->antialiasingMode = PostProcessAntialiasing::None;
    EXPECT_EQ(LargestDifference(Frame(), plain), 0);
}

TEST_F(PostRules, UtilitySwitchesAddOnlyWhereTheTableSays) {
    // Switching distortion on does not create a missing component, whereas drunk does a few lines
    // below.
    ZorbUtilsRender::ShowDistortEffect(true);
    EXPECT_EQ(camera->GetComponent<PostProcessingBehaviour>(), nullptr);
    // 1.7 counts as on and 2 as off, as when the number is cut to a whole one and compared with 1.
    EXPECT_TRUE(ZorbUtilsRender::Flag(1.7));
    EXPECT_FALSE(ZorbUtilsRender::Flag(2));
    ZorbUtilsRender::ShowDrunkEffect(ZorbUtilsRender::Flag(1.7));
    const Ref<PostProcessingBehaviour> post = camera->GetComponent<PostProcessingBehaviour>();
    ASSERT_TRUE(post);
    EXPECT_TRUE(ZorbUtilsRender::GetEnablePostEffect());
    ZorbUtilsRender::EnablePostEffect(false);
    EXPECT_FALSE(ZorbUtilsRender::GetEnablePostEffect());

    ZorbUtilsRender::ShaderHardWareTier(0);
    // A tier of 0 reads back as 3, while 2 reads back unchanged.
    EXPECT_EQ(ZorbUtilsRender::GetShaderHardWareTier(), 3);
    ZorbUtilsRender::ShaderHardWareTier(2);
    EXPECT_EQ(ZorbUtilsRender::GetShaderHardWareTier(), 2);
    ZorbUtilsRender::ShaderGlobalMaximumLOD(300);
    EXPECT_EQ(ZorbUtilsRender::GetShaderGlobalMaximumLOD(), 300);
    ZorbUtilsRender::UpdateGrass(1, 2, 3);
    EXPECT_EQ(Shader::Globals().GetVector("_obstacle"), Vector4(1, 2, 3, 0));
}

TEST_F(PostRules, BlobShadowLevelsSetSizeAndResolutionThenTheSwitch) {
    const Ref<BlobShadows> shadows = camera->GetSceneObject().AddComponent<BlobShadows>();
    shadows->dirLight = Spawn<Light>();
    struct Case {
        int level;
        float maxSize;
        int resolution;
        bool enabled;
    };
    // Level 5 and above keep the last size and resolution; 0 or less only switches off.
    const Case cases[] = {{1, 8, 512, true}, {2, 8, 1024, true}, {3, 10, 1024, true}, {4, 12, 1024, true},
                          {1, 8, 512, true}, {7, 8, 512, true},  {0, 8, 512, false},  {-3, 8, 512, false}};
    for (const Case& c : cases) {
        ZorbUtilsRender::EnableBlobShadows(c.level);
        EXPECT_EQ(shadows->maxSize, c.maxSize) << c.level;
        EXPECT_EQ(shadows->shadowResolution, c.resolution) << c.level;
        EXPECT_EQ(shadows->Enabled(), c.enabled) << c.level;
        // Switched off, the shadows are not stepped and their texture is not looked at.
        if (!c.enabled) continue;
        Step();  // The running shadows take the new resolution at once.
        ASSERT_TRUE(shadows->depthTexture);
        EXPECT_EQ(shadows->depthTexture->Width(), c.resolution) << c.level;
    }
}

}  // namespace
}  // namespace zorb
