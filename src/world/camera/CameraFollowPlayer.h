#pragma once

#include "engine/scene/Component.h"

namespace zorb {

class Camera;

/// The third-person camera: every frame it puts the main camera behind and above the character it sits on,
/// at a fixed pitch and yaw and a clamped distance, exactly on that pose (no smoothing).
class CameraFollowPlayer : public Component {
public:
    static constexpr float DefaultXRotation = 40;
    static constexpr float DefaultFollowDistance = 15;
    static constexpr float DefaultYRotation = 0;
    static constexpr float DefaultPositionSpeed = 8;

    bool CanUpdate = true;
    bool lockCameraPosition = false;  ///< The camera stays and only turns to look at the target.
    Ref<Transform> TargetTransform;   ///< The followed point; its own transform from the start.
    Ref<Camera> camera;               ///< The main camera from the start.
    float m_followDistance = 17;      ///< Metres, clamped to the two bounds.
    float m_followMinDistance = 6;
    float m_followMaxDistance = 17;
    float m_XRotate = 40;      ///< Pitch, degrees.
    float m_YRotate = 0;       ///< Yaw, degrees.
    float m_followHeight = 0;  ///< Metres above the target.
    float m_FieldofView = 36;  ///< Degrees.
    float m_followRotationSpeed = 10;
    float m_followPositionSpeed = 8;

    static void Describe(Type<CameraFollowPlayer>& type);

    void UpdateCameraImmediately();
    /// Kept for the tools; it does nothing.
    void MouseControl() {}

    void OnStarted() override;
    void OnLateFrame() override;

private:
    void ClampDistance();

    float lastDistance_ = 0;  ///< From the camera to its look point, last frame.
};

}  // namespace zorb
