/*
 * Animates transforms and a texture offset frame by frame. The mover waits out its delay, then
 * either follows its way points or sets its local position from a curve, and in both cases adds
 * its spin afterwards. Enabling resets the clocks and indices that the frame callbacks build on,
 * and the two spinning components share one helper for returning to their first rotation. The
 * texture scroller and the camera follower work in the late callback and do nothing without their
 * material or camera.
 */
#include "world/effects/EffectMoveThis.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {

namespace {

/// Remembers the local rotation the first time and puts it back every later time.
void RestoreFirstRotation(Transform& transform, std::optional<Quaternion>& stored) {
    if (stored) {
        transform.SetLocalRotation(*stored);
    } else {
        stored = transform.LocalRotation();
    }
}

bool IsZero(const Vector3& vector) {
    return vector == Vector3(0);
}

}  // namespace

void EffectMoveThis::Describe(Type<EffectMoveThis>& type) {
    type.Field("rotationSpeed", &EffectMoveThis::rotationSpeed)
        .Field("PosCurve", &EffectMoveThis::PosCurve)
        .Field("moveX", &EffectMoveThis::moveX)
        .Field("moveY", &EffectMoveThis::moveY)
        .Field("moveZ", &EffectMoveThis::moveZ)
        .Field("GraphTimeMultiplier", &EffectMoveThis::GraphTimeMultiplier)
        .Field("delayTime", &EffectMoveThis::delayTime)
        .Field("wayPoints", &EffectMoveThis::wayPoints)
        .Field("moveDirtect", &EffectMoveThis::moveDirtect);
}

void EffectMoveThis::OnEnabled() {
    Transform& transform = GetTransform();
    RestoreFirstRotation(transform, reverQuate);
    position = transform.LocalPosition();
    passTime = 0;
    startTime = 0;
    wayIndex = 0;
    pingpong = false;
    if (wayPoints.empty()) return;
    // Taken before the jump: once the object stands on the way point, the direction to it would be
    // zero.
    const Vector3 direction = AimAt(wayPoints[0]);
    transform.SetPosition(wayPoints[0]);
    if (!IsZero(direction)) transform.SetRotation(LookRotation(direction));
}

Vector3 EffectMoveThis::AimAt(const Vector3& wayPoint) {
    const Vector3 here = GetTransform().Position();
    if (moveDirtect) {
        targetForward = wayPoint;
        targetTransform = here;
    } else {
        // The heights keep what they had, so that the facing stays level.
        targetForward.x = wayPoint.x;
        targetForward.z = wayPoint.z;
        targetTransform.x = here.x;
        targetTransform.z = here.z;
    }
    // With moveDirtect off and both stored heights still at 0, an object at (0, 5, 0) aiming at
    // (3, 1, 4) gets (3, 0, 4).
    return targetForward - targetTransform;
}

void EffectMoveThis::OnFrame() {
    const float deltaTime = Time::DeltaTime();
    if (passTime < delayTime) {
        passTime += deltaTime;
        return;
    }
    if (!wayPoints.empty()) {
        FollowWayPoints(deltaTime);
    } else {
        startTime += deltaTime;
        if (startTime > GraphTimeMultiplier) startTime = 0;
        const float value = PosCurve.Evaluate(GraphTimeMultiplier != 0 ? startTime / GraphTimeMultiplier : 0);
        offset = value * Vector3(moveX, moveY, moveZ);
        // Built on the position taken at enable, so the offsets do not add up from frame to frame.
        GetTransform().SetLocalPosition(position + offset);
    }
    if (!IsZero(rotationSpeed)) GetTransform().Rotate(rotationSpeed * deltaTime);
}

// Three way points are visited as 0, 1, 2, 1, 0, 1: a turn at either end also steps, so no end
// comes twice in a row. The list must not be empty, which OnFrame checks before following it.
void EffectMoveThis::StepWayIndex() {
    const int last = static_cast<int>(wayPoints.size()) - 1;
    // A single way point has nowhere to turn to: the object stays on it.
    if (last == 0) return;
    if (!pingpong) {
        if (wayIndex < last) {
            ++wayIndex;
        } else {
            --wayIndex;
            pingpong = true;
        }
    } else if (wayIndex > 0) {
        --wayIndex;
    } else {
        ++wayIndex;
        pingpong = false;
    }
}

void EffectMoveThis::FollowWayPoints(float deltaTime) {
    // The list is public and may have shrunk since the last frame.
    wayIndex = Clamp(wayIndex, 0, static_cast<int>(wayPoints.size()) - 1);
    const Vector3 wayPoint = wayPoints[wayIndex];
    Transform& transform = GetTransform();
    const Vector3 here = transform.Position();
    // Closer than 1 unit counts as arrived. The new index takes effect next frame, as wayPoint was
    // copied before the step.
    if (SquaredLength(wayPoint - here) < 1) StepWayIndex();
    const Vector3 direction = AimAt(wayPoint);
    if (!IsZero(direction)) {
        // A frame of 0.02 seconds closes a tenth of the remaining turn, so the facing eases in.
        transform.SetRotation(Slerp(transform.Rotation(), LookRotation(direction), deltaTime * 5));
    }
    transform.Translate(Normalized(wayPoint - here) * deltaTime * GraphTimeMultiplier,
                        Transform::Space::World);
}

void EffectRotateThis::Describe(Type<EffectRotateThis>& type) {
    type.Field("rotationSpeed", &EffectRotateThis::rotationSpeed)
        .Field("delayTime", &EffectRotateThis::delayTime);
}

void EffectRotateThis::OnEnabled() {
    RestoreFirstRotation(GetTransform(), reverQuate);
    passTime = 0;
}

void EffectRotateThis::OnFrame() {
    if (passTime < delayTime) {
        passTime += Time::DeltaTime();
        return;
    }
    GetTransform().Rotate(rotationSpeed * Time::DeltaTime());
}

void EffectOffset::Describe(Type<EffectOffset>& type) {
    type.Field("speedX", &EffectOffset::speedX).Field("speedY", &EffectOffset::speedY);
}

void EffectOffset::OnCreated() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) material = renderer->GetMaterial();
}

void EffectOffset::OnEnabled() {
    offset = Vector2(0);
    if (material) material->SetTextureOffset("_MainTex", offset);
}

void EffectOffset::OnLateFrame() {
    if (!material) return;
    // Built on the first call that gets here and shared by all instances.
    static const ShaderId mainTexture("_MainTex");
    offset += Vector2(speedX, speedY) * Time::DeltaTime();
    material->SetTextureOffset(mainTexture, offset);
}

void EffectKeepRotate::Describe(Type<EffectKeepRotate>& type) {
    type.Field("rotation", &EffectKeepRotate::rotation);
}

void EffectLookCamera::FindCamera() {
    // Without a main camera the transform found earlier is kept.
    if (const Ref<Camera> camera = Camera::Main()) cameraTransform = &camera->GetTransform();
}

void EffectLookCamera::OnLateFrame() {
    if (cameraTransform) GetTransform().SetRotation(cameraTransform->Rotation());
}

}  // namespace zorb
