/*
 * Builds one scene that uses graphics, animation, physics, navigation and the menu together, lets
 * it run, and checks both the state of its objects and the pixels it draws. Build has to come
 * first, since it fills the references that the other methods use; WalkToTheGoal then advances the
 * frames until the character has arrived, and ExpectTheScene samples a picture at places worked
 * out from the camera and the menu's layout. One test reads the picture back from the engine and
 * injects its clicks, the other takes both the picture and the mouse through a window on a virtual
 * X display.
 */
#include <optional>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ModelInstance.h"
#include "engine/assets/ModelReader.h"
#include "engine/assets/Resources.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/gpu/GpuContext.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Instantiate.h"
#include "engine/widgets/WidgetTypes.h"
#include "engine/widgets/controls/Button.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/TestCharacter.h"
#include "support/TestMenu.h"
#include "support/VirtualDisplay.h"

namespace zorb {
namespace {

/// The whole engine in one scene: a lit skinned character walks a nav-mesh path while a box falls beside it,
/// under a menu whose button counts its clicks.
class ShowSceneTest : public EngineTest {
protected:
    // The menu's sample points and the click positions are derived from this size, and the virtual
    // display is opened with it too, so that one set of coordinates serves both tests.
    static constexpr int width = 640, height = 360;
    static constexpr Vector3 goal = {2.5f, 0, 1.5f};

    ShowSceneTest() {
        RegisterGraphicsTypes();
        RegisterWidgetTypes();
        RegisterAnimationTypes();
        RegisterPhysicsTypes();
        RegisterNavigationTypes();
        Screen::SetResolution(width, height);
    }

    void Build() {
        // Files first: the resources are listed once, on the first look.
        game.Write("Resources/Menu.template", testMenu);
        camera = Spawn<Camera>();
        camera->GetSceneObject().tag = "MainCamera";
        camera->GetTransform().SetPosition({0, 4, -8});
        camera->GetTransform().LookAt({0, 0.8f, 0.5f});
        RenderSettings::Get().skybox = New<Material>(Shader::Get("Skybox/Gradient"));
        RenderSettings::Get().ambientLight = {0.25f, 0.25f, 0.3f};
        const Ref<Light> sun = Spawn<Light>();
        sun->type = LightType::Directional;
        sun->GetTransform().SetEulerAngles({50, -30, 0});

        const Ref<SceneObject> ground = Shape(PrimitiveType::Plane, Color::gray, {});
        ground->AddComponent<BoxCollider>()->size = {10, 0.01f, 10};
        // Built while the ground is the only shape placed: render meshes are what is collected, so
        // the box and the character must come later or they would be taken in as well.
        NavMesh::Build({}, allLayers, NavMeshCollectGeometry::RenderMeshes);

        // The box lands clear of the walk. The straight line from (-2.5, -1) to the goal at (2.5,
        // 1.5) is at z = -0.6 where the box ends at x = -1.7, while the box's near side is at z =
        // 0.5.
        box = Shape(PrimitiveType::Cube, Color::red, {-2.2f, 4, 1});
        box->AddComponent<BoxCollider>();
        box->AddComponent<RigidBody>();

        const std::string gltf = TestCharacterGltf();
        character = InstantiateModel(ReadModel(AsBytes(gltf), "character.gltf"), "character");
        character->GetTransform().SetPosition({-2.5f, 0, -1});
        const Ref<Material> green = Material::Default().Copy();
        green->SetMainColor({0.1f, 0.8f, 0.2f});
        character->GetComponentInChildren<SkinnedMeshRenderer>()->SetSharedMaterial(green);
        animation = character->GetComponent<Animation>();
        animation->GetState("Walk")->SetWrapMode(WrapMode::Loop);
        animation->Play("Walk");
        // Added once the mesh exists and the character has been put at its starting place on it.
        agent = character->AddComponent<NavMeshAgent>();
        agent->speed = 2;

        // The listener goes to the button of the instance, not to the loaded template. It captures
        // the fixture, whose counter the tests read.
        const Ref<SceneObject> shown = Instantiate(*Resources::Load<SceneObject>("Menu"));
        shown->GetTransform().Find("Start")->GetComponent<Button>()->onClick->AddListener(
            [this] { ++clicks; });
    }

    // Colours a copy of the default material, since setting the colour on the shared one would
    // tint whatever else uses it.
    static Ref<SceneObject> Shape(PrimitiveType type, const Color& color, const Vector3& position) {
        const Ref<SceneObject> shape = Primitives::Create(type);
        const Ref<Material> material = Material::Default().Copy();
        material->SetMainColor(color);
        shape->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        shape->GetTransform().SetPosition(position);
        return shape;
    }

    /// Where a point of the world shows on the screen.
    Vector2 OnScreen(const Vector3& point) const {
        const Vector3 at = camera->WorldToScreenPoint(point);
        return {at.x, at.y};
    }

    /// Walks the character to the goal while the box falls, and checks where physics, navigation and the
    /// animation left them.
    void WalkToTheGoal() {
        Step();
        ASSERT_TRUE(agent->SetDestination(goal));
        // HasPath is part of the condition because a remaining distance read before there is a
        // path would not mean arrival. The loop stops within 0.05 of the goal, and the position is
        // then allowed 0.1, so stopping just inside the limit still passes.
        ASSERT_TRUE(StepUntil([&] { return agent->HasPath() && agent->RemainingDistance() < 0.05f; }, 200));
        EXPECT_TRUE(IsNear(character->GetTransform().Position(), goal, 0.1f));
        // A cube of side 1 at rest has its centre at 0.5; the ground collider is 0.01 thick, which
        // shifts that by far less than the tolerance.
        EXPECT_NEAR(box->GetTransform().Position().y, 0.5f, 0.05f) << "the box lies on the ground";
        EXPECT_TRUE(animation->IsPlaying("Walk"));
        // Its legs swing apart as it walks.
        const Ref<Transform> left = character->GetTransform().Find("Character/Hips/LegL");
        const Ref<Transform> right = character->GetTransform().Find("Character/Hips/LegR");
        ASSERT_TRUE(left && right);
        // IsPlaying tells only that the state runs; the angle between the two legs shows that the
        // clip really moves the bones.
        EXPECT_GT(Angle(left->LocalRotation(), right->LocalRotation()), 1.0f);
    }

    /// The screen shows the box, the character, the button and the title.
    void ExpectTheScene(const Picture& picture, Vector2 corner = {}) {
        // Takes a point counted from the bottom left, as the camera and the menu give it, and
        // shifts it by the corner at which the scene begins in the picture.
        const auto seen = [&](Vector2 at) {
            at += corner;
            return Color(picture.At(Truncate(at.x), Truncate(at.y)));
        };
        // Aims at the middle of the face towards the camera, which looks from z = -8: the centre
        // at z = 1 less half a side gives 0.5.
        const Color red = seen(OnScreen(box->GetTransform().Position() - Vector3(0, 0, 0.5f)));
        EXPECT_GT(red.r, red.g + 0.2f) << "the box";
        // The character is thin: some of the pixels about its hips are its own green.
        const Vector2 hips = OnScreen(character->GetTransform().Position() + Vector3(0, 1, 0));
        // The square about the hips has 31 by 31 = 961 pixels, and a little over four percent of
        // them must be clearly green. Each comparison that holds adds one.
        int green = 0;
        for (int dy = -15; dy <= 15; ++dy)
            for (int dx = -15; dx <= 15; ++dx) {
                const Color pixel = seen(hips + Vector2(dx, dy));
                green += pixel.g > pixel.r + 0.2f && pixel.g > pixel.b + 0.2f;
            }
        EXPECT_GT(green, 40) << "the character";
        // The sample is at x = 640 / 2 - 80 = 240, to the left of the point at which the tests
        // click.
        const Color blue = seen({width / 2 - 80, 50});
        EXPECT_GT(blue.b, 0.8f) << "the button";
        EXPECT_LT(blue.r, 0.3f);
        // Follows a single row, y = 360 - 40 = 320, over 440 pixels. Strokes cross it only here
        // and there, so a count is asked for and not an unbroken run.
        int white = 0;
        for (int x = 100; x < 540; ++x)
            white += seen({static_cast<float>(x), height - 40}).Grayscale() > 0.95f;
        EXPECT_GT(white, 20) << "the title's strokes";
    }

    Ref<Camera> camera;
    Ref<SceneObject> box, character;
    Ref<Animation> animation;
    Ref<NavMeshAgent> agent;
    int clicks = 0;
};

TEST_F(ShowSceneTest, DrawsOffScreenAndAnswersAnInjectedClick) {
    Build();
    WalkToTheGoal();
    Step();
    const Picture picture = Graphics::ReadScreen();
    File::WriteAllBytes(BuildPath("tests/show-scene.png"), picture.EncodePng());
    ExpectTheScene(picture);

    Input::InjectClick({width / 2, 50});
    Step(3);
    EXPECT_EQ(clicks, 1);
    Input::InjectClick({40, 300});  // Beside the button.
    // As many frames as the real click had, so that a click counted by mistake would have had the
    // same time to show.
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShowSceneTest, DrawsInAWindowAndAnswersTheWindowsMouse) {
    // Declared before the window, so that it is destroyed after it: the window needs the X server
    // until it has closed.
    const VirtualDisplay display(width, height);
    if (!display.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
    Window window("Show scene");
    Build();
    window.PollEvents();
    WalkToTheGoal();

    // The X server shows the frame in its own time: frames until the button's blue is on its screen.
    std::optional<Picture> shot;
    // The condition is evaluated once more for the return value. For the screenshot this means
    // that another picture is taken after the loop, and it is that one which the checks below use.
    // A condition that never holds ends after 20 seconds instead of hanging.
    const auto shows = [&](const auto& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            window.PollEvents();
            Step();
        }
        return condition();
    };
    ASSERT_TRUE(shows([&] {
        shot = display.Screenshot();
        // The width is asked first, so that no pixel is read from an empty picture.
        return shot->width > 0 && Color(shot->At(width / 2 - 80, 50)).b > 0.8f;
    }));
    File::WriteAllBytes(BuildPath("tests/show-scene-window.png"), shot->EncodePng());
    ExpectTheScene(*shot);
    // Opened before anything drew, the window is drawn into by the driver itself.
    EXPECT_TRUE(GpuContext::DrawsIntoWindow());

    // Without the tool only the mouse part is left out; the drawing has been checked by now.
    if (display.Tool({"version"}).status != 0) GTEST_SKIP() << "xdotool is not installed";
    // The name is the title given to the window above. The search waits for the window to appear,
    // and its output ends with a newline that must not become part of the id.
    const std::string id(Trim(display.Tool({"search", "--sync", "--name", "Show scene"}).output));
    ASSERT_FALSE(id.empty());
    display.Tool({"windowfocus", "--sync", id});
    // The window counts from its upper left corner: the button is 50 pixels above the bottom.
    display.Tool(
        {"mousemove", "--window", id, "--sync", std::to_string(width / 2), std::to_string(height - 50)});
    // Button 1 is the left one. The click reaches the engine through PollEvents, which the waiting
    // loop below calls before each frame.
    display.Tool({"click", "1"});
    EXPECT_TRUE(shows([&] { return clicks == 1; }));
}

}  // namespace
}  // namespace zorb
