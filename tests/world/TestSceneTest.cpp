/*
 * Drives a keyboard-controlled character, a camera that follows waypoints and a control for
 * occluders, then reads back their state. Keys are injected and held across steps, because the
 * components act on them only when a frame runs. The scene is built from bare objects in each
 * test.
 */
#include "engine/device/Input.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"
#include "world/camera/ThirdPersonController.h"

namespace zorb {
namespace {

using TestScene = EngineTest;

TEST_F(TestScene, TheTestCharacterRunsJumpsAndGoesBack) {
    const auto floor = New<SceneObject>("floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
    const auto hero = New<SceneObject>("hero");
    // Kept inactive until both components are attached, so that neither starts without the other.
    hero->SetActive(false);
    hero->GetTransform().SetPosition({0, 1.1f, 0});
    hero->AddComponent<CharacterController>();
    const Ref<ThirdPersonController> controller = hero->AddComponent<ThirdPersonController>();
    hero->SetActive(true);
    EXPECT_EQ(log.Count("Animation is null!"), 1);
    StepFor(0.5f);  // Settles on the floor.
    Input::InjectKey(Key::W, true);
    StepFor(1);
    Input::InjectKey(Key::W, false);
    EXPECT_GT(hero->GetTransform().Position().z, 3);
    EXPECT_EQ(controller->_characterState, ThirdPersonController::CharacterState::Running);

    Input::InjectKey(Key::Space, true);
    Step();
    Input::InjectKey(Key::Space, false);
    EXPECT_EQ(controller->_characterState, ThirdPersonController::CharacterState::Jumping);
    // A jump of height 1 under a gravity of 9.8 needs a speed of sqrt(2 * 9.8 * 1), about 4.43.
    // The tolerance leaves room for one frame of gravity, 9.8 / 30, about 0.33.
    EXPECT_NEAR(controller->verticalSpeed, std::sqrt(2 * 9.8f), 0.35f);
    Step(2);
    EXPECT_GT(hero->GetTransform().Position().y, 1.1f);

    Input::InjectKey(Key::R, true);
    Step();
    Input::InjectKey(Key::R, false);
    // The run had taken the hero beyond z = 3, so being near 0 shows that R returned it to the
    // start.
    EXPECT_NEAR(hero->GetTransform().Position().z, 0, 0.3f);
}

TEST_F(TestScene, AFlyCameraGoesRoundItsWaypoints) {
    const auto root = New<SceneObject>("route");
    for (const Vector3& point : {Vector3(0, 0, 30), Vector3(30, 0, 30), Vector3(30, 0, 0)}) {
        const auto waypoint = New<SceneObject>("point");
        waypoint->GetTransform().SetParent(&root->GetTransform(), false);
        waypoint->GetTransform().SetPosition(point);
    }
    root->AddComponent<WaypointCam>();
    EXPECT_EQ(WaypointCam::waypoints().size(), 4u);
    // The root is itself way point 0, followed by its three children, which makes four.
    EXPECT_EQ(WaypointCam::waypoints()[0], &root->GetTransform());
    const Ref<FlyCam> fly = Spawn<FlyCam>();
    fly->GetTransform().SetPosition({0, 0, -5});
    fly->rotateSpeed = 5;
    std::vector<int> visited{fly->currentWaypoint};
    for (int frame = 0; frame < 600 && visited.size() < 5; ++frame) {
        Step();
        if (fly->currentWaypoint != visited.back()) visited.push_back(fly->currentWaypoint);
    }
    // The index wraps to 0 after the last point, so the route is a closed square with sides of 30.
    EXPECT_EQ(visited, (std::vector{0, 1, 2, 3, 0}));
}

TEST_F(TestScene, OccludersBetweenCameraAndTargetStayShown) {
    const Ref<TransparentControl> control = Spawn<TransparentControl>();
    Step();  // Without a target it does nothing.
    const auto target = New<SceneObject>("target");
    target->GetTransform().SetPosition({0, -3, 10});
    control->targetObject = &target->GetTransform();
    const auto wall = New<SceneObject>("wall");
    wall->GetTransform().SetPosition({0, 0, 5});
    wall->AddComponent<BoxCollider>();
    const Ref<MeshRenderer> shown = wall->AddComponent<MeshRenderer>();
    // Switched off beforehand, so that finding it enabled after the step proves the control turned
    // it on.
    shown->SetEnabled(false);
    // As a bit mask, -1 has every bit set, so the wall's layer is included whichever it is.
    control->transparentLayer = -1;
    Step();
    EXPECT_TRUE(shown->Enabled());
}

}  // namespace
}  // namespace zorb
