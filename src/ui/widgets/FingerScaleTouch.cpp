/*
 * Turns the change in distance between two touches into a change of the target's scale, frame by
 * frame, and switches the scroll view off while `isTwoTouch` is set.
 */
#include "ui/widgets/FingerScaleTouch.h"

#include "engine/device/Input.h"
#include "engine/widgets/canvas/RectTransformUtility.h"

namespace zorb {

void FingerScaleTouch::InitData(const Ref<RectTransform>& scaleArea, const Ref<RectTransform>& target,
                                const Ref<Camera>& rectCam, float scaleMin, float scaleMax, float speed,
                                const Ref<SceneObject>& scrollObject) {
    mScaleArea = scaleArea;
    mTarget = target;
    mRectCam = rectCam;
    mScaleMin = scaleMin;
    mScaleMax = scaleMax;
    mSpeed = speed;
    mScrollRect = scrollObject ? scrollObject->GetComponent<ScrollRect>() : nullptr;
    isInit = true;
}

bool FingerScaleTouch::InArea(const Vector2& screenPoint) const {
    if (!mScaleArea) return false;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenToLocalPoint(*mScaleArea, screenPoint, mRectCam);
    // A point that cannot be mapped to the area counts as outside; points on the edges count as
    // inside.
    if (!local) return false;
    const Rect& area = mScaleArea->GetRect();
    return local->x >= area.x && local->x <= area.Max().x && local->y >= area.y && local->y <= area.Max().y;
}

void FingerScaleTouch::OnFrame() {
    if (!isInit) return;
    if (Input::TouchCount() > 1) {
        const Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
        if (second.phase == TouchPhase::Began) {
            firstTouch = first.position;
            secondTouch = second.position;
            // The area is tested just when the second finger lands, so a pinch that began inside
            // goes on when the fingers leave it.
            if (!InArea(firstTouch) || !InArea(secondTouch)) return;
            isTwoTouch = true;
            lastDistance = glm::distance(firstTouch, secondTouch);
        }
        if (isTwoTouch && mTarget) {
            const float distance = glm::distance(first.position, second.position);
            Vector3 scale = mTarget->LocalScale();
            // Growth is added, not multiplied: at speed 1, a spread from 200 to 250 adds 0.5 to x
            // and y before the limits apply.
            const float growth = (distance - lastDistance) * mSpeed / 100;
            scale.x = Clamp(scale.x + growth, mScaleMin, mScaleMax);
            scale.y = Clamp(scale.y + growth, mScaleMin, mScaleMax);
            scale.z = 1;
            mTarget->SetLocalScale(scale);
            lastDistance = distance;
        }
        if (second.IsOver()) {
            isTwoTouch = false;
            firstTouch = secondTouch = {};
        }
    } else {
        isTwoTouch = false;
    }
    // The two are equal just when the view is in the wrong state, so `SetEnabled` runs on changes
    // alone. A view disabled elsewhere is enabled again here when no pinch is on.
    if (mScrollRect && mScrollRect->Enabled() == isTwoTouch) mScrollRect->SetEnabled(!isTwoTouch);
}

}  // namespace zorb
