/*
 * Steps a lit scene of two falling boxes and checks that the picture agrees with the physics.
 * Shape makes an object with a coloured material at a given place; colliders and bodies are added
 * to it afterwards. After four seconds the test checks the bodies' heights, then projects a point
 * of each box through the camera and looks at the colour of that pixel.
 */
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace zorb {
namespace {

class PhysicsSceneTest : public EngineTest {
protected:
    static Ref<SceneObject> Shape(PrimitiveType type, const Color& color, const Vector3& position) {
        const Ref<SceneObject> shape = Primitives::Create(type);
        // A copy, since colouring the shared default would colour whatever else uses it.
        const Ref<Material> material = Material::Default().Copy();
        material->SetMainColor(color);
        shape->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        shape->GetTransform().SetPosition(position);
        return shape;
    }
};

TEST_F(PhysicsSceneTest, DrawnBoxesFallAndPileUpWherePhysicsPutsThem) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->targetTexture = New<RenderTexture>(640, 360, 24);
    camera->GetTransform().SetPosition({0, 3, -7});
    camera->GetTransform().LookAt({0, 1, 0});
    RenderSettings::Get().ambientLight = {0.2f, 0.2f, 0.25f};
    const Ref<Light> sun = Spawn<Light>();
    sun->type = LightType::Directional;
    sun->GetTransform().SetEulerAngles({50, -30, 0});

    const Ref<SceneObject> ground = Shape(PrimitiveType::Plane, Color::gray, {});
    ground->AddComponent<BoxCollider>()->size = {10, 0.01f, 10};
    // A red box lands on the ground, a green one on the red one, tilted, and slides off its edge.
    const Ref<SceneObject> red = Shape(PrimitiveType::Cube, Color::red, {0, 1, 0});
    const Ref<SceneObject> green = Shape(PrimitiveType::Cube, Color::green, {0.3f, 3, 0});
    green->GetTransform().SetEulerAngles({0, 0, 20});
    for (const Ref<SceneObject>& box : {red, green}) {
        box->AddComponent<BoxCollider>();
        box->AddComponent<RigidBody>();
    }
    StepFor(4);

    EXPECT_NEAR(red->GetTransform().Position().y, 0.5f, 0.05f);
    const Vector3 landed = green->GetTransform().Position();
    // Lying flat on the red box puts the centre at 1.5, so the limit rules out a green one still
    // above that.
    EXPECT_LT(landed.y, 1.6f);
    const Picture picture = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/physics-scene.png"), picture.EncodePng());
    // Each box is drawn where its body came to rest.
    const auto seen = [&](const Ref<SceneObject>& box) {
        // Half a unit towards the camera from the centre, about where the face it sees lies.
        const Vector3 at = camera->WorldToScreenPoint(box->GetTransform().Position() - Vector3(0, 0, 0.5f));
        return picture.At(Truncate(at.x), Truncate(at.y));
    };
    // Light changes the shade, so the channels are compared with each other, not with the
    // material's colour.
    EXPECT_GT(seen(red).r, seen(red).g + 0.1f);
    EXPECT_GT(seen(green).g, seen(green).r + 0.1f);
}

}  // namespace
}  // namespace zorb
