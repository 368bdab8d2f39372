/*
 * Loads a menu template as a resource, shows it over a lit 3D scene, and checks the result by its
 * pixels and by a click on its button. The template file has to be written before it is loaded,
 * and frames must pass before the screen is read or a click is counted. The picture is also saved,
 * so that it can be looked at.
 */
#include "engine/assets/AssetImporter.h"
#include "engine/assets/Resources.h"
#include "engine/base/File.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/Instantiate.h"
#include "engine/widgets/WidgetTypes.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/TestMenu.h"

namespace zorb {
namespace {

class ShowcaseTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterGraphicsTypes();
        RegisterWidgetTypes();
        // All the pixel positions in the test below assume this size.
        Screen::SetResolution(640, 360);
    }

    static void BuildScene() {
        const Ref<Camera> camera = TestEngine::Spawn<Camera>();
        // Marks the camera as the main one.
        camera->GetSceneObject().tag = "MainCamera";
        camera->GetTransform().SetPosition({0, 2.5f, -6});
        camera->GetTransform().LookAt({0, 0.5f, 0});
        RenderSettings::Get().skybox = New<Material>(Shader::Get("Skybox/Gradient"));
        const Ref<Light> sun = TestEngine::Spawn<Light>();
        sun->GetTransform().SetEulerAngles({50, -30, 0});
        Primitives::Create(PrimitiveType::Plane);
        const Ref<SceneObject> ball = Primitives::Create(PrimitiveType::Sphere);
        // A copy is coloured, so that the material which Default() hands out keeps its own colour.
        const Ref<Material> red = Material::Default().Copy();
        red->SetMainColor({0.9f, 0.2f, 0.1f});
        ball->GetComponent<MeshRenderer>()->SetSharedMaterial(red);
        ball->GetTransform().SetPosition({-1, 0.5f, 0});
        Primitives::Create(PrimitiveType::Cube)->GetTransform().SetPosition({1.2f, 0.5f, 0.5f});
    }
};

TEST_F(ShowcaseTest, AMenuOfChineseAndLatinTextAndAButtonOverALitScene) {
    game.Write("Resources/Menu.template", testMenu);
    BuildScene();
    const Ref<SceneObject> template_ = Resources::Load<SceneObject>("Menu");
    // Stops the test here if loading failed, as the next line dereferences the result.
    ASSERT_TRUE(template_);
    const Ref<SceneObject> shown = Instantiate(*template_);
    const Ref<Button> start = shown->GetTransform().Find("Start")->GetComponent<Button>();
    int clicks = 0;
    start->onClick->AddListener([&] { ++clicks; });
    Step(2);

    Picture picture = Graphics::ReadScreen();
    File::WriteAllBytes(BuildPath("tests/showcase.png"), picture.EncodePng());
    // The button's blue, behind its label, low in the middle; the title's white strokes high up.
    const Color button = picture.At(320 - 80, 50);
    EXPECT_GT(button.b, 0.8f);
    EXPECT_LT(button.r, 0.3f);
    // Counts the nearly white pixels among the 440 between x 100 and 539 on one row through the
    // title. More than 20 must be found, so the exact shape of the letters does not matter.
    int bright = 0;
    for (int x = 100; x < 540; ++x) bright += Color(picture.At(x, 320)).Grayscale() > 0.95f;
    EXPECT_GT(bright, 20);

    Input::InjectClick({320, 50});
    Step(3);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace zorb
