/*
 * Drives on-screen overlays and small helper components frame by frame: frame rate displays, drawn
 * lines, a free camera, a camera control panel, roof fading and window drags. The fixture
 * registers the component types first, then a test spawns a component, feeds it injected input or
 * chosen frame times, and reads its public fields or the objects it changes. Components react to
 * injected input during a later Step, so the order of inputs and steps matters.
 */
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shader.h"
#include "engine/imgui/Gui.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Application.h"
#include "engine/widgets/WidgetTypes.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/events/EventHandlers.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/visuals/Image.h"
#include "support/EngineTest.h"
#include "tools/ToolTypes.h"
#include "tools/helpers/TestCameraSize.h"
#include "tools/helpers/TestHelpers.h"
#include "tools/helpers/TestPlayerTransparent.h"
#include "tools/overlays/Fps.h"
#include "world/LayerManager.h"
#include "world/camera/CameraFollowPlayer.h"
#include "world/scene/GameQualitySetting.h"

namespace zorb {
namespace {

class Overlays : public EngineTest {
protected:
    Overlays() {
        RegisterGraphicsTypes();
        RegisterWidgetTypes();
        RegisterPhysicsTypes();
        RegisterToolTypes();
    }
};

TEST_F(Overlays, FpsPanelTintsAndLabelsByTheRate) {
    const auto root = New<SceneObject>("UI_Root");
    root->AddComponent<Canvas>();
    const Ref<Fps> fps = Spawn<Fps>();
    Step();
    // The panel builds itself in the first frame and ends up under the canvas without being handed
    // it. The ASSERT lines stop the test before a null object, text or image is used.
    ASSERT_TRUE(fps->go);
    EXPECT_EQ(fps->go->Name(), "FPS");
    EXPECT_EQ(fps->go->GetTransform().Parent(), &root->GetTransform());
    ASSERT_TRUE(fps->fpsText && fps->goImage);
    EXPECT_EQ(fps->CurrFPS(), 0) << "the first sample, with no time gathered, shows 0";

    // One frame of 1/45 s is about 0.02 s and changes nothing. With the 25 that follow, the sum is
    // 26 / 45, about 0.58 s, which passes the half second after which a rate is published.
    Step(1, 1.0f / 45);
    EXPECT_EQ(fps->CurrFPS(), 0) << "nothing before the frequency";
    Step(25, 1.0f / 45);  // past the half second
    EXPECT_NEAR(fps->CurrFPS(), 45, 2);
    Step();
    EXPECT_EQ(fps->goImage->GetColor(), Color(0, 1, 0, 0.5f));
    EXPECT_TRUE(fps->fpsText->GetText().starts_with(fps->sFPS + " fps\n"));
    EXPECT_TRUE(fps->fpsText->GetText().find("MB\n") != std::string::npos);

    struct Case {
        float rate;
        Color tint;
    };
    // The tints do not run from good to bad through yellow: 20 gives red, while the slower 10
    // gives yellow.
    for (const Case& c : {Case{45, Color::green}, Case{20, Color::red}, Case{10, Color::yellow}})
        EXPECT_EQ(Fps::TintFor(c.rate), c.tint) << c.rate;

    fps->nbDecimal = 15;
    // In 12.3456789012MB the point is at index 2, and 2 + 1 + 10 + 2 = 15 is the length: the
    // point, ten decimals and two letters of unit. A request for 15 decimals is thus cut to ten,
    // and a negative one drops the point as well.
    EXPECT_EQ(fps->GetMemoryInfo().find('.') + 1 + 10 + 2, fps->GetMemoryInfo().size()) << "ten decimals";
    fps->nbDecimal = -1;
    EXPECT_EQ(fps->GetMemoryInfo().find('.'), std::string::npos);
}

TEST_F(Overlays, PingsAverageTheLastTwo) {
    Fps::addLastTime();
    Fps::addPing();
    EXPECT_EQ(Fps::pingList().size(), 1u);
    EXPECT_EQ(Fps::pingStr(), std::to_string(Fps::getPingValue()) + "ms");
    Fps::addPing();
    Fps::addPing();
    // Three pings have been added by now, yet the list holds two. The value is half their sum, so
    // 10 and 20 would give 15.
    EXPECT_EQ(Fps::pingList().size(), 2u);
    EXPECT_EQ(Fps::getPingValue(), (Fps::pingList()[0] + Fps::pingList()[1]) / 2);
}

TEST_F(Overlays, ShowFpsCountsWholeFramesAndSetsTheTarget) {
    const Ref<ShowFps> counter = Spawn<ShowFps>();
    Step();
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    // Sixty frames of 1/59.9 s last about 1.002 s, just over a second. The rate of 59.9 is
    // reported as 59, cut off and not rounded.
    Step(60, 1.0f / 59.9f);
    EXPECT_EQ(counter->fps, 59);
}

TEST_F(Overlays, LinesFollowTheScriptsAndTheFinger) {
    const auto object = New<SceneObject>("line");
    const Ref<LineRenderer> line = object->AddComponent<LineRenderer>();
    const Ref<DrawLineByKeyboard> keyboard = object->AddComponent<DrawLineByKeyboard>();
    Step();
    // The first argument is the number of points and the rest is the position of the last one,
    // here index 2.
    keyboard->SetPoint(3, 1, 2, 3);
    EXPECT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 2, 3));
    keyboard->SetStartOrEnd(true);
    Input::InjectTouch(0, {100, 200});
    // While following is on, the line has one point more than was set: index 3 sits at the finger,
    // with its screen pixels as x and y and z = 0. Turning it off removes that point at once,
    // without a frame.
    Step(2);
    EXPECT_EQ(line->PositionCount(), 4);
    EXPECT_EQ(line->GetPosition(3), Vector3(100, 200, 0));
    keyboard->SetStartOrEnd(false);
    EXPECT_EQ(line->PositionCount(), 3);

    // A count that the line refuses leaves the one it had, which the finger then follows from.
    EXPECT_TRUE(FailsWith([&] { keyboard->SetPoint(INT_MAX, 0, 0, 0); }, "a line cannot have"));
    keyboard->SetStartOrEnd(true);
    Step();
    EXPECT_EQ(line->PositionCount(), 4);
    keyboard->SetStartOrEnd(false);
    Input::InjectTouchEnd(0);
    keyboard->SetData(0.5f, 1, 0, 0, 1);
    EXPECT_EQ(line->startWidth, 0.5f);
    // Zero points is a valid request and empties the line.
    keyboard->SetPoint(0, 0, 0, 0);
    EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(Overlays, TheFreeCameraIgnoresJumps) {
    Input::InjectMouseMove({100, 100});
    // The pointer is settled at (100, 100) before the controller exists, so that its starting
    // position is known.
    Step();
    const Ref<TervCameraController> controller = Spawn<TervCameraController>();
    Transform& transform = controller->GetTransform();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove({150, 100});  // 50 pixels: ignored
    Step();
    EXPECT_EQ(transform.EulerAngles(), Vector3());
    // The distance counts from 150 and not from 100, so the ignored move still became the new
    // reference. At 0.1 degree a pixel, 40 pixels turn the camera by 4 degrees about y.
    Input::InjectMouseMove({190, 100});  // 40 pixels: turns by 4 degrees
    Step();
    EXPECT_NEAR(transform.EulerAngles().y, 4, 1e-3f);
}

TEST_F(Overlays, PathsAndTheHotCodeProbe) {
    const auto root = New<SceneObject>("root");
    const auto panel = New<SceneObject>("panel");
    const auto button = New<SceneObject>("button");
    panel->GetTransform().SetParent(&root->GetTransform(), false);
    button->GetTransform().SetParent(&panel->GetTransform(), false);
    // The names run from the topmost parent down, joined by slashes; an object without a parent
    // gives its bare name.
    EXPECT_EQ(DebugTool::FindSceneObjectPath(*button), "root/panel/button");
    EXPECT_EQ(DebugTool::FindSceneObjectPath(*root), "root");

    const Ref<TestHotCode> probe = Spawn<TestHotCode>();
    Step();
    probe->Test();
    EXPECT_EQ(log.Count("TestHotCode_Start"), 1);
    EXPECT_EQ(log.Count("TestHotCode_Test"), 1);
}

}  // namespace
}  // namespace zorb

namespace zorb {
namespace {

TEST_F(Overlays, TheCameraPanelSetsTheCameraAndWalks) {
    const auto root = New<SceneObject>("panel");
    root->AddComponent<Canvas>();
    const auto slider = [&](float value) {
        const Ref<Slider> made = Spawn<Slider>(&root->GetTransform());
        // The maximum of 100 leaves room for the 40 that the panel puts on xrate_silder when it
        // starts.
        made->SetMaxValue(100);
        made->SetValue(value);
        return made;
    };
    const Ref<TestCameraSize> panel = Spawn<TestCameraSize>();
    // The panel is switched off while its references are filled in, because its start copies the
    // camera's rotation to the slider.
    panel->GetSceneObject().SetActive(false);
    panel->distance_silder = slider(0);
    panel->xrate_silder = slider(0);
    panel->fieldView_silder = slider(0);
    panel->distance_value = Spawn<Text>(&root->GetTransform());
    panel->target = Spawn<CameraFollowPlayer>();
    panel->target->m_XRotate = 40;
    panel->controller = Spawn<CharacterController>();
    panel->GetSceneObject().SetActive(true);
    Step();
    EXPECT_EQ(panel->xrate_silder->GetValue(), 40) << "the sliders start from the camera";

    // The argument is not an amount to add: 2 and 4 would make 46, but the rotation goes from 40
    // to 41.
    panel->AddDistance(2);
    panel->AddDistance(4);
    Step();
    EXPECT_EQ(panel->target->m_XRotate, 41);
    EXPECT_EQ(panel->distance_value->GetText(), fmt::format("{}", panel->distance_silder->GetValue()));

    const Vector3 start = panel->controller->GetTransform().Position();
    // The two presses combine into one diagonal walk whose total speed stays at 5 units a second.
    // After a second that is 5 / sqrt(2), about 3.54, on x and on z, not 5 on each axis.
    panel->W_Click();
    panel->D_Click();
    StepFor(1);
    const Vector3 moved = panel->controller->GetTransform().Position() - start;
    EXPECT_NEAR(moved.x, 5 / std::sqrt(2.0f), 0.3f);
    EXPECT_NEAR(moved.z, 5 / std::sqrt(2.0f), 0.3f);
    panel->Stop_Click();
    EXPECT_EQ(panel->move, Vector3());
}

}  // namespace
}  // namespace zorb

namespace zorb {
namespace {

TEST_F(Overlays, ARoofThatHidesThePlayerFadesAndComesBack) {
    const auto cameraObject = New<SceneObject>("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>();
    cameraObject->GetTransform().SetPosition({0, 1, -10});

    const Ref<SceneObject> roof = Primitives::Create(PrimitiveType::Cube);
    roof->SetLayer(LayerManager::Housetop);
    roof->AddComponent<BoxCollider>();
    // Camera, roof and player share x = 0 and y = 1 at z = -10, -5 and 0, so the roof stands in
    // the line of sight.
    roof->GetTransform().SetPosition({0, 1, -5});
    const Ref<MeshRenderer> roofRenderer = roof->GetComponent<MeshRenderer>();
    // Kept for a comparison by identity. Fading the shared material itself would show on whatever
    // else draws with it.
    const Ref<Material> shared = roofRenderer->SharedMaterial();
    const Ref<HouseTop> marker = roof->AddComponent<HouseTop>();
    marker->rendererList = {roofRenderer};

    const Ref<TestPlayerTransparent> player = Spawn<TestPlayerTransparent>();
    player->height = 0;
    player->GetTransform().SetPosition({0, 1, 0});
    Step();
    // Half a second is enough for the fade to come close to its alpha of 0.5.
    StepFor(0.5f);
    const Ref<Material> faded = roofRenderer->SharedMaterial();
    ASSERT_NE(faded, shared) << "the roof draws with its own copy while it fades";
    EXPECT_EQ(faded->GetShader()->Name(), "Hidden/OcclusionTransparent");
    EXPECT_NEAR(faded->MainColor().a, 0.5f, 0.05f);

    // At x = 20 the roof no longer hides the player, and two frames later the renderer must be
    // back on the very same material object.
    roof->GetTransform().SetPosition({20, 1, -5});
    Step(2);
    EXPECT_EQ(roofRenderer->SharedMaterial(), shared) << "its own materials come back";
}

}  // namespace
}  // namespace zorb

namespace zorb {
namespace {

/// Counts the clicks on the screen-wide image of a game's own screen.
class GameScreen : public Component, public PointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEvent&) override { ++clicks; }
};

TEST_F(Overlays, TheFrameRateWindowTakesItsDragsFromTheGameUnderIt) {
    StartGui();
    Screen::SetResolution(640, 360);
    Spawn<Camera>()->GetSceneObject().tag = "MainCamera";
    const auto root = New<SceneObject>("UI_Root");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    const Ref<Image> screen = Spawn<Image>(&root->GetTransform());
    // Anchors from corner to corner with no extra size stretch the image over the whole canvas, so
    // a press that gets past the window lands on it.
    screen->GetRectTransform().SetAnchorMin({0, 0});
    screen->GetRectTransform().SetAnchorMax({1, 1});
    screen->GetRectTransform().SetSizeDelta({0, 0});
    const Ref<GameScreen> game = screen->GetSceneObject().AddComponent<GameScreen>();
    // The switch is static and returned by reference, so it can be set before a window exists.
    ShowFps::isshow() = true;
    const Ref<ShowFps> window = Spawn<ShowFps>();
    Step(2);

    // The window is dragged by its body, 200 pixels right and 100 down; the game hears nothing of it.
    Input::InjectMouseMove({50, 340});
    // Mouse y counts up from the bottom and window y down from the top: 340 on a 360-row screen is
    // 20 rows below the top edge, inside the window.
    Input::InjectMouseButton(0, true);
    Step();
    // Five moves of 40 right and 20 down, with a frame after each, take the pointer from (50, 340)
    // to (250, 240). The window ends at (205, 105), so it set out from about (5, 5).
    for (int i = 1; i <= 5; ++i) {
        Input::InjectMouseMove({50.0f + 40 * static_cast<float>(i), 340.0f - 20 * static_cast<float>(i)});
        Step();
    }
    Input::InjectMouseButton(0, false);
    Step(2);
    EXPECT_NEAR(window->startRect.x, 205, 1);
    EXPECT_NEAR(window->startRect.y, 105, 1);
    // Press and release both happened over the image, so a leak of the pair would have counted as
    // a click.
    EXPECT_EQ(game->clicks, 0);

    // A tap beside it is the game's.
    Input::InjectClick({600, 40});
    Step(3);
    EXPECT_EQ(game->clicks, 1);
}

}  // namespace
}  // namespace zorb
