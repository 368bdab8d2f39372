/*
 * Start-up binds the component to its own transform and the main camera, then poses the camera
 * once straight away. From then on the late-frame step works the pose out afresh from the pitch,
 * yaw, height and distance fields, so a change to a field shows at the next update. Both paths
 * clamp the distance before they use it.
 */
#include "world/camera/CameraFollowPlayer.h"

#include "engine/graphics/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void CameraFollowPlayer::Describe(Type<CameraFollowPlayer>& type) {
    using C = CameraFollowPlayer;
    type.Field("CanUpdate", &C::CanUpdate)
        .Field("lockCameraPosition", &C::lockCameraPosition)
        .Field("m_followDistance", &C::m_followDistance)
        .Field("m_followMinDistance", &C::m_followMinDistance)
        .Field("m_followMaxDistance", &C::m_followMaxDistance)
        .Field("m_XRotate", &C::m_XRotate)
        .Field("m_YRotate", &C::m_YRotate)
        .Field("m_followHeight", &C::m_followHeight)
        .Field("m_FieldofView", &C::m_FieldofView);
}

void CameraFollowPlayer::ClampDistance() {
    m_followDistance = Clamp(m_followDistance, m_followMinDistance, m_followMaxDistance);
}

void CameraFollowPlayer::OnStarted() {
    TargetTransform = &GetTransform();
    camera = Camera::Main();
    UpdateCameraImmediately();
}

void CameraFollowPlayer::UpdateCameraImmediately() {
    ClampDistance();
    if (!TargetTransform || !camera) return;
    Transform& view = camera->GetTransform();
    const Vector3 target = TargetTransform->Position();
    const Vector3 lookPoint = target + Vector3(0, 0.5f, 0);
    const Quaternion rotation = FromEuler(m_XRotate, m_YRotate, 0);
    // Stepping back along the turned forward axis also raises the camera: with pitch 40 and
    // distance 17 it lands about 10.9 above and 13.0 behind the look point.
    view.SetPosition(lookPoint - rotation * Axis::forward * m_followDistance);
    view.LookAt(target);
}

void CameraFollowPlayer::OnLateFrame() {
    if (!CanUpdate || !camera || !TargetTransform) return;
    Transform& view = camera->GetTransform();
    const Vector3 target = TargetTransform->Position();
    if (lockCameraPosition) {
        view.LookAt(target);
        return;
    }
    // The turn comes before the move, because the look point below is built from the view's new
    // forward direction.
    const Quaternion turned = FromEuler(m_XRotate, m_YRotate, 0);
    const float angle = Angle(view.Rotation(), turned);
    if (angle > 0) {
        // lastDistance_ is 0 before the first pass and after a frame that found the camera already
        // in place, so the guard avoids a division by zero.
        if (lastDistance_ > 0) m_followRotationSpeed = angle / lastDistance_ * m_followPositionSpeed;
        if (m_followRotationSpeed != 0) view.SetRotation(turned);
    }
    camera->fieldOfView = m_FieldofView;
    ClampDistance();
    const Vector3 lookPoint =
        target + Vector3(0, m_followHeight + 0.8f, 0) - view.Forward() * m_followDistance;
    lastDistance_ = glm::distance(view.Position(), lookPoint);
    if (lastDistance_ == 0) return;
    m_followPositionSpeed = DefaultPositionSpeed * std::max(1.0f, lastDistance_);
    view.SetPosition(lookPoint);
}

}  // namespace zorb
