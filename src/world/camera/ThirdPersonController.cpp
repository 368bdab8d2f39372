/*
 * Drives a test character and three helper cameras. The character reads its input relative to the
 * main camera, moves through either the nav-mesh agent or the character controller, and then picks
 * a clip from the state that the move left behind. The waypoint collector fills one static list
 * that the fly camera reads, so the flight does nothing until a collector has been created. The
 * occlusion helper stands apart: it casts a ray from itself to its target each frame and works on
 * the renderers it meets.
 */
#include "world/camera/ThirdPersonController.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/device/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "world/LayerManager.h"

namespace zorb {

void ThirdPersonController::Describe(Type<ThirdPersonController>& type) {
    using T = ThirdPersonController;
    type.Field("model", &T::model)
        .Field("idleAnim", &T::idleAnim)
        .Field("runAnim", &T::runAnim)
        .Field("rideHorse", &T::rideHorse)
        .Field("runSpeed", &T::runSpeed)
        .Field("jumpHeight", &T::jumpHeight)
        .Field("gravity", &T::gravity)
        .Field("canJump", &T::canJump)
        .Field("useNavMesh", &T::useNavMesh)
        .Field("isHorse", &T::isHorse)
        .Field("horse", &T::horse);
}

void ThirdPersonController::OnCreated() {
    const int layer = GetSceneObject().Layer();
    // Passing false turns collisions on between the character's layer and each ground layer; a
    // negative layer number is skipped.
    for (const int ground :
         {LayerManager::Terrain, LayerManager::Default, LayerManager::NETerrain, LayerManager::Door1,
          LayerManager::Terrain_Door1, LayerManager::Door2, LayerManager::Terrain_Door2}) {
        if (ground >= 0) Physics::IgnoreLayerCollision(layer, ground, false);
    }
    if (model) {
        animation_ = model->GetComponentInChildren<Animation>();
        animator_ = model->GetComponentInChildren<Animator>();
    }
    // horseAnimator_ is set only on this path, and Animate uses it to tell a rider from a walker.
    if (horse && isHorse) {
        if (const Ref<Transform> seat = horse->GetTransform().Find("seat_01"); seat && model) {
            model->GetTransform().SetParent(seat, false);
            model->GetTransform().SetLocalEulerAngles({90, 0, 0});
        }
        horseAnimator_ = horse->GetComponentInChildren<Animator>();
    }
    controller_ = GetComponent<CharacterController>();
    agent_ = GetComponent<NavMeshAgent>();
    // Starting from the current facing keeps the character from turning before the first input,
    // since MoveByController applies moveDir even when standing still.
    moveDir = GetTransform().Forward();
    originPoint = GetTransform().Position();
    if (!animation_) Log::Info("Animation is null!");
}

// Builds the right-hand side by swapping the forward's x and z: forward (0, 0, 1) gives right (1,
// 0, 0). Without a main camera the world axes are used. The sum of both axes can be longer than 1,
// so the callers normalise it.
Vector3 ThirdPersonController::CameraRelativeInput() const {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 forward = camera ? Normalized(camera->GetTransform().Forward()) : Axis::forward;
    const Vector3 right(forward.z, 0, -forward.x);
    return forward * Input::GetAxisRaw("Vertical") + right * Input::GetAxisRaw("Horizontal");
}

void ThirdPersonController::OnFrame() {
    if (Input::GetKeyDown(Key::R)) {
        GetTransform().SetPosition(originPoint);
        // The agent's destination moves along with the character; otherwise it would still be
        // heading for the old one.
        if (agent_ && agent_->Enabled()) agent_->SetDestination(originPoint);
    }
    if (useNavMesh) {
        MoveByAgent();
    } else {
        MoveByController();
    }
    Animate();
}

void ThirdPersonController::MoveByAgent() {
    // The two movers take turns: each path switches the other's component off first, so they do
    // not both push the same transform.
    if (controller_) controller_->SetEnabled(false);
    if (!agent_) return;
    agent_->SetEnabled(true);
    const Vector3 direction = Normalized(CameraRelativeInput());
    if (direction != Vector3(0)) {
        moveDir = direction;
        moveSpeed = runSpeed;
        // The step is speed times frame time, so a speed of 5 over 0.02 seconds moves 0.1 units.
        agent_->Move(direction * static_cast<float>(runSpeed) * Time::DeltaTime());
        GetTransform().SetForward(moveDir);
        // Keys win over a clicked destination. Setting the destination to the place just reached
        // drops the earlier walk, so the character counts as arrived once the keys are released.
        agent_->SetDestination(GetTransform().Position());
        _characterState = CharacterState::Running;
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        if (const Ref<Camera> camera = Camera::Main()) {
            // The click ray tests only the terrain layers, so props in front of the ground do not
            // catch it. A miss leaves the previous destination in force.
            const int ground = LayerManager::GetLayerMask(
                {LayerManager::Terrain, LayerManager::Terrain_Door1, LayerManager::Terrain_Door2});
            const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), 1000, ground);
            if (hit) agent_->SetDestination(hit->point);
        }
    }
    // The squared limit of 1e-6 means within 0.001 units of the destination.
    const bool arrived = SquaredLength(agent_->Destination() - GetTransform().Position()) < 1e-6f;
    _characterState = arrived ? CharacterState::Idle : CharacterState::Running;
}

void ThirdPersonController::MoveByController() {
    if (agent_) agent_->SetEnabled(false);
    if (!controller_) return;
    controller_->SetEnabled(true);
    // These flags come from the previous frame's Move, so grounded describes the state before this
    // step. They start as None, which makes the first frame count as airborne.
    const bool grounded = HasFlag(collisionFlags, CollisionFlags::Below);
    const Vector3 direction = CameraRelativeInput();
    if (direction != Vector3(0)) {
        moveDir = Normalized(direction);
        moveSpeed = runSpeed;
        // The state changes only on the ground, so Jumping lasts through the air until a later
        // frame finds the character grounded.
        if (grounded) _characterState = CharacterState::Running;
    } else {
        moveSpeed = 0;
        if (grounded) _characterState = CharacterState::Idle;
    }
    verticalSpeed = grounded ? 0 : verticalSpeed - gravity * Time::DeltaTime();
    if (canJump && Input::GetButtonDown("Jump")) {
        // This is the take-off speed that just reaches jumpHeight: gravity 9.8 and height 1 give
        // the root of 19.6, about 4.43 units per second. It is set after the gravity step so that
        // it replaces that result.
        verticalSpeed = std::sqrt(2 * gravity * jumpHeight);
        _characterState = CharacterState::Jumping;
    }
    // moveDir keeps its last value when there is no input; the zero moveSpeed stops the walk while
    // the facing is retained.
    const Vector3 motion = moveDir * static_cast<float>(moveSpeed) + Vector3(0, verticalSpeed, 0);
    collisionFlags = controller_->Move(motion * Time::DeltaTime());
    if (moveDir != Vector3(0)) GetTransform().SetForward(moveDir);
}

// A jump has no clip of its own, so the one already playing carries on. An Animation component
// takes precedence over an Animator, and a rider plays rideHorse while the horse gets the idle or
// run clip.
void ThirdPersonController::Animate() {
    if (_characterState == CharacterState::Jumping) return;
    const std::string& name = _characterState == CharacterState::Idle ? idleAnim : runAnim;
    if (animation_) {
        animation_->CrossFade(name);
        return;
    }
    if (!animator_) return;
    if (horseAnimator_) {
        animator_->CrossFade(rideHorse, 0);
        horseAnimator_->CrossFade(name, 0);
    } else {
        animator_->CrossFade(name, 0);
    }
}

namespace {
PerRun<std::vector<Ref<Transform>>> allWaypoints;
}

std::vector<Ref<Transform>>& WaypointCam::waypoints() {
    return *allWaypoints;
}

void WaypointCam::Describe(Type<WaypointCam>& type) {
    type.Field("WaypointsColor", &WaypointCam::WaypointsColor).Field("draw", &WaypointCam::draw);
}

void WaypointCam::OnCreated() {
    std::vector<Ref<Transform>>& list = waypoints();
    // The list is shared by every collector, so clearing it means the one created last supplies
    // the whole route.
    list.clear();
    for (const Ref<Transform>& transform : GetSceneObject().GetComponentsInChildren<Transform>(true)) {
        list.push_back(transform);
    }
}

void FlyCam::Describe(Type<FlyCam>& type) {
    type.Field("rotateSpeed", &FlyCam::rotateSpeed)
        .Field("moveSpeed", &FlyCam::moveSpeed)
        .Field("magnitudeMax", &FlyCam::magnitudeMax);
}

void FlyCam::OnFrame() {
    std::vector<Ref<Transform>>& points = WaypointCam::waypoints();
    if (points.empty()) return;
    // The list can be replaced by a shorter one between frames, so the index is brought back into
    // range before use.
    currentWaypoint = Clamp(currentWaypoint, 0, static_cast<int>(points.size()) - 1);
    const Ref<Transform> waypoint = points[currentWaypoint];
    if (!waypoint) return;
    Transform& transform = GetTransform();
    const Vector3 toward = waypoint->Position() - transform.Position();
    // A zero vector has no direction to look in, so the camera keeps its rotation when it sits
    // exactly on the waypoint.
    if (toward != Vector3(0)) {
        transform.SetRotation(
            Slerp(transform.Rotation(), LookRotation(toward), Time::DeltaTime() * rotateSpeed));
    }
    const float distance = glm::length(transform.InverseTransformPoint(waypoint->Position()));
    transform.Translate(Axis::forward * moveSpeed * Time::DeltaTime());
    // The distance was taken before this frame's move and in the camera's local space, so its
    // scale affects it. The index wraps round: with four waypoints, 3 is followed by 0.
    if (distance < magnitudeMax) currentWaypoint = (currentWaypoint + 1) % static_cast<int>(points.size());
}

void TransparentControl::Describe(Type<TransparentControl>& type) {
    using T = TransparentControl;
    type.Field("targetObject", &T::targetObject)
        .Field("height", &T::height)
        .Field("destTransparent", &T::destTransparent)
        .Field("fadeInTime", &T::fadeInTime);
}

void TransparentControl::OnStarted() {
    // Despite its name the field holds a layer mask, the form that RaycastAll takes, and not a
    // layer number.
    transparentLayer = LayerMask::Of(Layers::NameToLayer("OcclusionTran")).value;
}

void TransparentControl::OnFrame() {
    if (!targetObject) return;
    for (auto& [renderer, param] : transparentDic) {
        if (renderer) renderer->SetEnabled(true);
    }
    const Vector3 from = GetTransform().Position();
    const Vector3 to = targetObject->Position() + Vector3(0, height, 0);
    const float distance = glm::distance(from, to);
    // Besides skipping a pointless cast, this protects the division that makes the ray direction
    // unit length.
    if (distance > 0) {
        for (const RaycastHit& hit :
             Physics::RaycastAll(Ray{from, (to - from) / distance}, distance, transparentLayer)) {
            if (!hit.collider) continue;
            for (const Ref<Renderer>& renderer :
                 hit.collider->GetSceneObject().GetComponentsInChildren<Renderer>()) {
                renderer->SetEnabled(true);
            }
        }
    }
    clearList.clear();
    for (auto& [renderer, param] : transparentDic) {
        if (param.isTransparent) continue;
        // The saved materials go back before the entry is dropped, because the entry is what holds
        // them.
        if (renderer) renderer->SetSharedMaterials(param.sharedMats);
        clearList.push_back(renderer);
    }
    // Entries are removed in a second pass, since erasing from the vector inside the loop above
    // would invalidate its iteration.
    std::erase_if(transparentDic, [&](const auto& entry) {
        return std::ranges::find(clearList, entry.first) != clearList.end();
    });
}

}  // namespace zorb
