/*
 * Renders small scenes and checks what BlobShadows does to them. The first test compares pixels
 * from before the component is added, while it works and after it is disabled; the second checks
 * that it borrows a camera already on the sun's object. Each change needs a Step before its effect
 * is looked at.
 */
#include "engine/base/File.h"
#include "engine/graphics/Shader.h"
#include "render/PostSceneTest.h"
#include "render/shadow/BlobShadows.h"
#include "support/Paths.h"

namespace zorb {
namespace {

using BlobShadowsTest = EngineTest;

/// A slab floating over a floor, seen from above, under a sun that shines straight down.
TEST_F(BlobShadowsTest, TheGroundUnderACasterDarkensAndClearsWhenSwitchedOff) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 10, -6});
    camera->GetTransform().SetEulerAngles({55, 0, 0});
    camera->targetTexture = New<RenderTexture>(128, 128, 24);
    camera->clearMode = CameraClearMode::SolidColor;
    const Ref<Light> sun = Spawn<Light>();
    sun->GetTransform().SetEulerAngles({90, 0, 0});
    const auto shape = [](Vector3 position, Vector3 scale) {
        const Ref<SceneObject> object = Primitives::Create(PrimitiveType::Cube);
        const Ref<Material> material = New<Material>(Shader::Get("Environment/Standard"));
        material->SetMainColor({0.45f, 0.45f, 0.45f, 1});
        object->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(scale);
    };
    // Centre -0.05 and height 0.1 put the floor's top at y = 0, the height of both measured
    // points.
    shape({0, -0.05f, 0}, {20, 0.1f, 20});
    // The slab covers -1 to 1 in x and z, so (0.6, 0, -0.6) is below it. The camera's line to that
    // point passes height 2 at z = -1.68, clear of the slab.
    shape({0, 2, 0}, {2, 0.2f, 2});

    // A spot of the floor beside the slab's own image, straight under its edge as the sun sees it.
    const Vector3 under = camera->WorldToScreenPoint({0.6f, 0, -0.6f});
    // A control point far outside the slab's footprint, which must keep its brightness.
    const Vector3 open = camera->WorldToScreenPoint({4, 0, -3});
    Step();
    // The baseline, so it has to be taken before the component is added.
    const Picture lit = camera->targetTexture->ReadPixels();

    const Ref<BlobShadows> shadows = camera->GetSceneObject().AddComponent<BlobShadows>();
    shadows->dirLight = sun;
    shadows->cullingMask = allLayers;
    shadows->maxSize = 12;
    Step(2);
    const Picture shaded = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/render-blob-shadow.png"), shaded.EncodePng());
    const auto grey = [](const Picture& p, const Vector3& at) {
        return Color(p.At(static_cast<int>(at.x), static_cast<int>(at.y))).Grayscale();
    };
    // At least 30 percent darker: a lit grey of 0.5 must fall below 0.35.
    EXPECT_LT(grey(shaded, under), grey(lit, under) * 0.7f);
    EXPECT_NEAR(grey(shaded, open), grey(lit, open), 0.02f);

    shadows->SetEnabled(false);
    Step();
    EXPECT_NEAR(grey(camera->targetTexture->ReadPixels(), under), grey(lit, under), 0.02f);
}

// A scene may give the light camera itself, on its "MainLight" object; that object is the scene's to keep.
TEST_F(BlobShadowsTest, UsesTheCameraOfTheMainLightAndLeavesItWhenDisabled) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->targetTexture = New<RenderTexture>(32, 32, 24);
    const Ref<Light> sun = Spawn<Light>();
    sun->GetSceneObject().tag = "MainLight";
    const Ref<Camera> lightCamera = sun->GetSceneObject().AddComponent<Camera>();
    // Disabled, so it does not render by itself; the component must still find it.
    lightCamera->SetEnabled(false);
    const Ref<BlobShadows> shadows = camera->GetSceneObject().AddComponent<BlobShadows>();
    shadows->dirLight = sun;
    Step(2);
    EXPECT_EQ(shadows->dirLightCamera, lightCamera);
    EXPECT_EQ(lightCamera->targetTexture, shadows->depthTexture);
    shadows->SetEnabled(false);
    Step();
    EXPECT_TRUE(sun);
    EXPECT_TRUE(lightCamera);
}

}  // namespace
}  // namespace zorb
