/*
 * Keeps a target field of view and a target position as a pair and eases the camera toward both
 * every frame. Pinches and resets only change that pair, while enabling the component or setting
 * its default positions also jumps to the closest stop at once. The current stop is found by
 * comparing fields of view, so the three distances must rise from minimum to maximum.
 */
#include "world/camera/MouseMove.h"

#include "engine/device/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "render/shadow/UniqueShadow.h"

namespace zorb {

void MouseMove::Describe(Type<MouseMove>& type) {
    type.Field("shadow", &MouseMove::shadow)
        .Field("minDistance", &MouseMove::minDistance)
        .Field("midDistance", &MouseMove::midDistance)
        .Field("maxDistance", &MouseMove::maxDistance);
}

float MouseMove::FieldOfView() const {
    return camera_ ? camera_->fieldOfView : targetFieldOfView_;
}

void MouseMove::SetFieldOfView(float degrees) {
    if (camera_) camera_->fieldOfView = degrees;
}

void MouseMove::Target(float fieldOfView, const Vector3& position) {
    targetFieldOfView_ = fieldOfView;
    targetPosition_ = position;
}

void MouseMove::OnCreated() {
    defaultPosition_ = targetPosition_ = GetTransform().Position();
    camera_ = GetComponent<Camera>();
    SetFieldOfView(minDistance);
    targetFieldOfView_ = FieldOfView();
}

void MouseMove::OnEnabled() {
    GetTransform().SetPosition(defaultPosition_);
    SetFieldOfView(minDistance);
    Target(FieldOfView(), defaultPosition_);
}

// Until this runs, the middle and far positions are (0, 0, 0), so it has to come before the first
// zoom away from the closest stop.
void MouseMove::SetDefaultPosition(const Vector3& pos, const Vector3& midPos, const Vector3& maxPos) {
    defaultPosition_ = pos;
    middlePosition_ = midPos;
    farPosition_ = maxPos;
    GetTransform().SetPosition(pos);
    SetFieldOfView(minDistance);
    Target(FieldOfView(), pos);
}

void MouseMove::ResetFieldOfView(int type) {
    if (type == 1) {
        Target(minDistance, defaultPosition_);
    } else if (type == 2) {
        Target(midDistance, middlePosition_);
    } else {
        Target(maxDistance, farPosition_);
    }
}

void MouseMove::OnFrame() {
    const float fieldOfView = FieldOfView();
    if (shadow) shadow->UpdateFocus(std::abs(minDistance - fieldOfView) < 0.5f ? 1 : 0);
    // A pinch counts only once the field of view is within 0.1 degrees of its target, which keeps
    // zooming to one stop at a time.
    const bool settled = std::abs(targetFieldOfView_ - fieldOfView) < 0.1f;
    float change = 0;
    if (Input::TouchCount() >= 2) {
        const Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
        if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) {
            const Vector3 now1(first.position, 0), now2(second.position, 0);
            if (settled && previousTouch1_ != Vector3(0) && previousTouch2_ != Vector3(0)) {
                change = glm::distance(now1, now2) - glm::distance(previousTouch1_, previousTouch2_);
            }
            previousTouch1_ = now1;
            previousTouch2_ = now2;
        }
    } else {
        // Zero stands for no earlier pinch; without this reset a new pinch would be measured
        // against the place where the last one ended.
        previousTouch1_ = previousTouch2_ = Vector3(0);
    }
    // Spreading the fingers zooms in: from a target of 35 the first step goes to 15 and the next
    // to 5, where it stays.
    if (settled && change > 0) {
        if (targetFieldOfView_ > midDistance) {
            Target(midDistance, middlePosition_);
        } else if (targetFieldOfView_ >= minDistance) {
            Target(minDistance, defaultPosition_);
        }
    } else if (settled && change < 0) {
        if (targetFieldOfView_ < midDistance) {
            Target(midDistance, middlePosition_);
        } else if (targetFieldOfView_ <= maxDistance) {
            Target(maxDistance, farPosition_);
        }
    }
    const float step = Time::DeltaTime();
    // At a 0.02 second frame the field of view covers a tenth of its remaining gap and the
    // position 4 percent, so the camera may still be gliding when the next pinch is accepted.
    SetFieldOfView(Lerp(FieldOfView(), targetFieldOfView_, step * 5));
    GetTransform().SetPosition(Lerp(GetTransform().Position(), targetPosition_, step * 2));
}

}  // namespace zorb
