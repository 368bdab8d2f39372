#include "engine/graphics/Shader.h"
#include "engine/scene/Application.h"
#include "render/PostSceneTest.h"
#include "render/post/CommandBufferRefraction.h"

namespace zorb {
namespace {

class CommandBufferRefractionTest : public PostSceneTest {
public:
    Ref<CommandBufferRefraction> refraction =
        camera->GetSceneObject().AddComponent<CommandBufferRefraction>();
};

TEST_F(CommandBufferRefractionTest, GrabsTheScreenOnceAndLetsItGo) {
    refraction->GetGrabBuffer();
    refraction->GetGrabBuffer();
    EXPECT_EQ(camera->CommandBufferCount(), 1);
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("_GRAB_ON"));
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("_WATERGRAB_ON"));
    Step();
    EXPECT_TRUE(Shader::Globals().GetTexture("_GrabBlurTexture"));
    refraction->DisposeGrabBuffer();
    EXPECT_EQ(camera->CommandBufferCount(), 0);
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("_GRAB_ON"));
}

TEST_F(CommandBufferRefractionTest, AReducedScaleStillReachesTheTargetAndDepthFollowsItsSwitch) {
    const Picture plain = Frame();
    refraction->SetDownSampleRadio(0.5f);
    ASSERT_TRUE(refraction->colorRT);
    EXPECT_EQ(refraction->colorRT->Width(), width / 2);
    EXPECT_EQ(refraction->colorRT->DepthBits(), 16);
    const Picture scaled = Frame();
    // The same picture at half the resolution: close, not equal.
    EXPECT_LT(Brightness(scaled, 0, 0, width, height) - Brightness(plain, 0, 0, width, height), 0.02f);
    EXPECT_GT(Brightness(scaled, 0, 0, width, height), 0.1f);
    const Ref<RenderTexture> capture = refraction->GetCaptureTex();
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->Width(), camera->PixelWidth() / 2);

    refraction->SetDownSampleRadio(2);
    EXPECT_EQ(refraction->dowmSampleRadio, 1);
    EXPECT_FALSE(refraction->colorRT);

    refraction->UpdateWaterDepth(true);  // Not asked for depth: nothing.
    EXPECT_FALSE(refraction->cameraDepth);
    refraction->CameraDepthON = true;
    refraction->UpdateWaterDepth(true);
    EXPECT_TRUE(refraction->cameraDepth);
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("_CameraDepth_ON"));
    Step();
    EXPECT_EQ(Shader::Globals().GetTexture("_CameraDepthTexture"), refraction->depthTex);
    refraction->UpdateWaterDepth(false);
    EXPECT_FALSE(refraction->cameraDepth);
    EXPECT_FALSE(refraction->colorRT);

    // Outside play the camera's own depth texture serves and no off-screen buffer is made.
    camera->depthTextureMode = DepthTextureMode::None;
    Application::SetPlaying(false);
    refraction->EnableDepthTex();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Depth);
    EXPECT_FALSE(refraction->colorRT);
    refraction->DisableDepthTex();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::None);
    Application::SetPlaying(true);
}

TEST_F(CommandBufferRefractionTest, AtAReducedScaleTheEffectsReachTheScreen) {
    refraction->SetDownSampleRadio(0.5f);
    const Picture scaled = Frame();
    const Ref<PostProcessingBehaviour> post = AddPost();
    // The off-screen buffer is presented after everything else, so what the effects drew must be in it.
    post->ShowGrayScreenEffect(true);
    const Picture grey = Frame();
    EXPECT_GT(LargestDifference(grey, scaled), 20);
    for (const Color32& pixel : grey.pixels) {
        ASSERT_NEAR(pixel.r, pixel.g, 1);
        ASSERT_NEAR(pixel.g, pixel.b, 1);
    }
    post->ShowGrayScreenEffect(false);
    post->m_BloomSettings.enabled = true;
    post->m_BloomSettings.intensity = 2;
    post->ShowBloomEffect(true);
    post->ShowFXAAEffectEffect(true);
    const Picture bloomed = Frame();
    EXPECT_GT(Brightness(bloomed, 60, 40, 130, 90), Brightness(scaled, 60, 40, 130, 90) + 0.02f);
}

TEST_F(CommandBufferRefractionTest, AtAReducedScaleTheIdleFrameShowsTheNewFrameNotTheLastOne) {
    refraction->SetDownSampleRadio(0.5f);
    const Picture scaled = Frame();
    const Ref<PostProcessingBehaviour> post = AddPost();
    post->ShowGrayScreenEffect(true);
    Frame();
    // Nothing is left to draw: this frame passes the scene through and the component goes to sleep, which
    // rebuilds the off-screen buffers. The target still holds the grey frame, and the new buffer is empty;
    // neither may reach the screen. The frame is sampled once more on the way, so edges may soften.
    post->ShowGrayScreenEffect(false);
    EXPECT_LT(LargestDifference(Frame(), scaled), 64);
    EXPECT_EQ(LargestDifference(Frame(), scaled), 0);
    EXPECT_FALSE(post->Enabled());
}

TEST_F(CommandBufferRefractionTest, UpdateStatesGrabsOnlyWhileEnabled) {
    refraction->UpdateStates();
    EXPECT_TRUE(refraction->buf);
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("_GRAB_ON"));
    refraction->SetEnabled(false);
    refraction->GetGrabBuffer();
    ASSERT_TRUE(refraction->buf);
    refraction->UpdateStates();
    EXPECT_FALSE(refraction->buf);
    EXPECT_EQ(camera->CommandBufferCount(), 0);
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("_GRAB_ON"));
}

}  // namespace
}  // namespace zorb

#include "render/post/CustomGraphics.h"

namespace zorb {
namespace {

TEST_F(CommandBufferRefractionTest, AHandDrawnQuadCoversTheWholeTarget) {
    const Ref<RenderTexture> source = New<RenderTexture>(8, 8);
    Graphics::SetTarget({source});
    Graphics::Clear(false, true, Color::green);
    const Ref<RenderTexture> target = New<RenderTexture>(16, 16, 24);
    const Ref<Material> copy = New<Material>(Shader::Get("Hidden/Copy"));
    CustomGraphics::Blit(source, target, *copy, 0);
    const Picture picture = target->ReadPixels();
    EXPECT_EQ(picture.At(0, 0), Color32(0, 255, 0, 255));
    EXPECT_EQ(picture.At(15, 15), Color32(0, 255, 0, 255));
    EXPECT_EQ(CustomGraphics::fullScreenQuadMesh(), CustomGraphics::fullScreenQuadMesh());
}

}  // namespace
}  // namespace zorb
