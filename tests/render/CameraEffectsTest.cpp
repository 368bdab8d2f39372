/*
 * Checks camera effects and sun occlusion through rendered frames and component state. Most checks
 * follow a pattern: set a field, let Frame or Step run the components, then look at pixels or at
 * the values they left behind.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "render/PostSceneTest.h"
#include "render/post/ImageEffect.h"
#include "render/shadow/SunOcclusion.h"

namespace zorb {
namespace {

using CameraEffects = PostSceneTest;

TEST_F(CameraEffects, HueAndSaturationChangeTheFrameAndAMissingShaderDisables) {
    const Picture plain = Frame();
    const Ref<ImageEffect> effect = camera->GetSceneObject().AddComponent<ImageEffect>();
    EXPECT_EQ(ImageEffect::Instance(), effect);
    effect->EnableEffect(true);  // No material before the first frame.
    EXPECT_FALSE(effect->Enabled());
    // Needed because the call to EnableEffect without a material has just switched the component
    // off.
    effect->SetEnabled(true);
    effect->Sat = 0;
    const Picture grey = Frame();
    ASSERT_TRUE(effect->effectMaterial());
    // Without saturation the three channels must agree, give or take 1 for rounding.
    for (const Color32& c : grey.pixels) ASSERT_TRUE(std::abs(c.r - c.g) <= 1 && std::abs(c.g - c.b) <= 1);

    effect->CreateImageEffect("Hidden/NoSuchShader");
    EXPECT_FALSE(effect->effectMaterial());
    // With no material the frame must come through unchanged, down to the last pixel.
    EXPECT_EQ(LargestDifference(Frame(), plain), 0);
    effect->EnableEffect(true);
    EXPECT_FALSE(effect->Enabled());
}

TEST_F(CameraEffects, ABorderFramesThePictureAndDepthFollowsItsSwitch) {
    const Ref<RenderBorder> border = camera->GetSceneObject().AddComponent<RenderBorder>();
    border->border = 3;
    border->borderColor = Color::red;
    const Picture framed = Frame();
    EXPECT_EQ(framed.At(1, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(framed.At(width - 2, height - 2), Color32(255, 0, 0, 255));
    // A border of 3 covers columns and rows 0 to 2 from each edge. This pixel is 4 in from one
    // side and 3 from the other, so it is just inside the picture.
    EXPECT_NE(framed.At(4, height - 4), Color32(255, 0, 0, 255));
    border->border = 0;
    EXPECT_NE(Frame().At(0, 0), Color32(255, 0, 0, 255));

    camera->depthTextureMode = DepthTextureMode::None;
    const Ref<EnableDepthTexture> depth = camera->GetSceneObject().AddComponent<EnableDepthTexture>();
    // Checked with no frame in between: adding the component must be enough.
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Depth);
    depth->SetEnabled(false);
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::None);
}

TEST_F(CameraEffects, TheSunDimsOnACharacterUnderARoofAndStaysANumberWhenTimeStops) {
    const int player = Layers::NameToLayer("MainPlayer"), occlusion = Layers::NameToLayer("Terrain");
    const Ref<Light> sun = Spawn<Light>();
    sun->GetTransform().SetEulerAngles({90, 0, 0});  // Straight down.
    sun->color = {1, 0.9f, 0.8f, 1};
    const Ref<SceneObject> hero = Primitives::Create(PrimitiveType::Capsule);
    hero->SetLayer(player);
    const Ref<SunOcclusion> shade = hero->AddComponent<SunOcclusion>();
    shade->sun = sun;
    shade->receiverLength = 1;
    // The hero is on another layer, so its own body is not in this mask.
    shade->occlusionLayers = LayerMask::Of(occlusion);
    Step();
    EXPECT_EQ(shade->prevOcclusion, 0);

    const Ref<BoxCollider> roof = Spawn<BoxCollider>();
    roof->GetSceneObject().SetLayer(occlusion);
    roof->GetTransform().SetPosition({0, 3, 0});
    roof->size = {10, 0.1f, 10};
    Step();
    EXPECT_NEAR(shade->prevOcclusion, 1, 0.01f);  // Every ray hits just after its start.
    const Ref<Renderer> body = hero->GetComponent<Renderer>();
    EXPECT_TRUE(IsNear(body->PropertyBlock().GetColor("_LightColor0"), shade->sunColorInShadow));

    // With time stopped the frame's time step is zero, and dividing by it would give infinity or
    // NaN.
    Time::SetTimeScale(0);
    Step();
    EXPECT_TRUE(std::isfinite(shade->prevOcclusion));
    // The scale is global state, so it is restored before the test goes on.
    Time::SetTimeScale(1);
    shade->SetEnabled(false);
    EXPECT_TRUE(body->PropertyBlock().IsEmpty());
}

}  // namespace
}  // namespace zorb
