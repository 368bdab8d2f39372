#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace zorb {

class Animation;
class Material;
class Renderer;
class Animator;
class CharacterController;
class NavMeshAgent;

/// Walks a character through a test scene with the keyboard, the mouse or a nav-mesh agent, and can seat it
/// on a horse. Scenes carry it; the game's own control flow does not use it.
class ThirdPersonController : public Component {
public:
    enum class CharacterState { Idle = 0, Running = 1, Jumping = 2 };

    Ref<SceneObject> model;
    std::string idleAnim = "idle001";
    std::string runAnim = "run001";
    std::string rideHorse = "runhorse001";
    int runSpeed = 5;  ///< Units per second.
    float jumpHeight = 1;
    float gravity = 9.8f;
    bool canJump = true;
    bool useNavMesh = false;
    bool isHorse = false;
    Ref<SceneObject> horse;  ///< With a seat child "seat_01" and an animator.

    Vector3 moveDir{0, 0, 1};
    int moveSpeed = 0;
    float verticalSpeed = 0;
    CollisionFlags collisionFlags = CollisionFlags::None;
    Vector3 originPoint{0};
    CharacterState _characterState = CharacterState::Idle;

    static void Describe(Type<ThirdPersonController>& type);

    void OnCreated() override;
    void OnFrame() override;

private:
    /// The input turned by the main camera: its forward and the right-hand side of it.
    Vector3 CameraRelativeInput() const;
    void MoveByAgent();
    void MoveByController();
    void Animate();

    Ref<Animation> animation_;
    Ref<Animator> animator_;
    Ref<Animator> horseAnimator_;
    Ref<CharacterController> controller_;
    Ref<NavMeshAgent> agent_;
};

/// Collects the waypoints that a fly camera follows: every transform under its object, itself first.
class WaypointCam : public Component {
public:
    Color WaypointsColor{1, 0, 0, 1};
    bool draw = true;

    static std::vector<Ref<Transform>>& waypoints();
    static void Describe(Type<WaypointCam>& type);

    void OnCreated() override;
};

/// Flies its camera from waypoint to waypoint, turning smoothly toward the next one.
class FlyCam : public Component {
public:
    int currentWaypoint = 0;
    float rotateSpeed = 1;
    float moveSpeed = 10;
    float magnitudeMax = 10;  ///< How near a waypoint counts as reached.

    static void Describe(Type<FlyCam>& type);

    void OnFrame() override;
};

/// Keeps the renderers between its camera and a target switched on, for occluders on the layer
/// "OcclusionTran".
class TransparentControl : public Component {
public:
    struct TransparentParam {
        std::vector<Ref<Material>> materials;
        std::vector<Ref<Material>> sharedMats;
        float currentFadeTime = 0;
        bool isTransparent = true;
    };

    Ref<Transform> targetObject;
    float height = 3;
    float destTransparent = 0.2f;
    float fadeInTime = 1;
    int transparentLayer = 0;
    std::vector<std::pair<Ref<Renderer>, TransparentParam>> transparentDic;  ///< By renderer.
    std::vector<Ref<Renderer>> clearList;

    static void Describe(Type<TransparentControl>& type);

    void OnStarted() override;
    void OnFrame() override;
};

}  // namespace zorb
