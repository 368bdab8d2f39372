#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zorb {

class Camera;
class UniqueShadow;

/// The viewer camera of character showcase screens: two-finger pinches step it between three zoom stops,
/// each a field of view with its own camera position, and it tells the player's shadow whether the view is
/// at the closest stop.
class MouseMove : public Component {
public:
    Ref<UniqueShadow> shadow;
    float minDistance = 5;   ///< Field of view of the closest stop, degrees.
    float midDistance = 15;  ///< Of the middle stop.
    float maxDistance = 35;  ///< Of the far stop.

    static void Describe(Type<MouseMove>& type);

    void SetDefaultPosition(const Vector3& pos, const Vector3& midPos, const Vector3& maxPos);
    /// 1 the closest stop, 2 the middle one, anything else the far one.
    void ResetFieldOfView(int type = 1);

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Target(float fieldOfView, const Vector3& position);
    float FieldOfView() const;
    void SetFieldOfView(float degrees);

    Ref<Camera> camera_;
    Vector3 defaultPosition_{0};
    Vector3 middlePosition_{0};
    Vector3 farPosition_{0};
    Vector3 targetPosition_{0, 1.5f, -5};
    float targetFieldOfView_ = 5;
    Vector3 previousTouch1_{0};
    Vector3 previousTouch2_{0};
};

}  // namespace zorb
