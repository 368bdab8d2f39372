/*
 * Renders one lit scene off screen, saves the picture as a PNG and checks its shading at a few
 * single pixels. The fixture's helpers place coloured shapes and lights; the test runs one step,
 * reads the camera's texture back and compares samples. The points on the sphere are projected
 * through the same camera, so their pixels follow from the scene and are not written down.
 */
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace zorb {
namespace {

class LitSceneTest : public EngineTest {
protected:
    static Ref<SceneObject> Shape(PrimitiveType type, const Color& color, Vector3 position) {
        const Ref<SceneObject> shape = Primitives::Create(type);
        // The colour goes into a copy, so the shared default material and the other shapes keep
        // theirs.
        const Ref<Material> material = Material::Default().Copy();
        material->SetMainColor(color);
        shape->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        shape->GetTransform().SetPosition(position);
        return shape;
    }

    static Ref<Light> AddLight(LightType type, Vector3 position, Vector3 euler, const Color& color,
                               float intensity) {
        const Ref<Light> light = Spawn<Light>();
        light->type = type;
        light->color = color;
        light->intensity = intensity;
        light->GetTransform().SetPosition(position);
        light->GetTransform().SetEulerAngles(euler);
        return light;
    }
};

TEST_F(LitSceneTest, LightsShadeTheFacesThatLookAtThem) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->targetTexture = New<RenderTexture>(640, 360, 24);
    camera->GetTransform().SetPosition({0, 2.5f, -6});
    camera->GetTransform().LookAt({0, 0.5f, 0});
    RenderSettings::Get().ambientLight = {0.15f, 0.15f, 0.2f};
    RenderSettings::Get().skybox = New<Material>(Shader::Get("Skybox/Gradient"));
    Shape(PrimitiveType::Plane, Color::gray, {});
    const Ref<SceneObject> sphere = Shape(PrimitiveType::Sphere, Color::red, {-1.2f, 0.5f, 0});
    Shape(PrimitiveType::Cube, Color::white, {1.2f, 0.5f, 0})->GetTransform().SetEulerAngles({0, 30, 0});
    AddLight(LightType::Directional, {}, {50, -30, 0}, Color::white, 1);
    AddLight(LightType::Point, {1.2f, 1.6f, -1.2f}, {}, {0.2f, 0.4f, 1}, 3);
    // The scene has to be complete before this step, which draws the frame that is read back
    // below.
    Step();

    const Picture picture = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/lit-scene.png"), picture.EncodePng());
    // The sphere's lit side is brighter than its shaded side, and red.
    const Vector3 center = sphere->GetTransform().Position();
    // Normalizing makes the offset exactly 0.45 long. Both directions have a negative z, so both
    // points face the camera at z -6; this one leans up and to the right, toward the point light,
    // the other away from it.
    const Vector3 lit =
        camera->WorldToScreenPoint(center + glm::normalize(Vector3(0.3f, 0.8f, -0.5f)) * 0.45f);
    const Vector3 shaded =
        camera->WorldToScreenPoint(center + glm::normalize(Vector3(-0.8f, -0.3f, -0.5f)) * 0.45f);
    const Color bright = picture.At(Truncate(lit.x), Truncate(lit.y));
    const Color dark = picture.At(Truncate(shaded.x), Truncate(shaded.y));
    EXPECT_GT(bright.r, dark.r + 0.2f);
    EXPECT_LT(bright.g, bright.r / 2);
    EXPECT_GT(dark.r, 0.05f);  // The ambient light still reaches it.
    // The sky box fills what no object covers, lighter toward the horizon.
    const Color sky = picture.At(320, 350), horizon = picture.At(320, 240);
    // The camera looks down from height 2.5 to 0.5, so the horizon lies above the centre row, 180:
    // row 240 is nearer to it than row 350, close to the top edge.
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(horizon.r, sky.r);
}

}  // namespace
}  // namespace zorb
