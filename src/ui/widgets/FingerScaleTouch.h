#pragma once

#include "engine/widgets/controls/ScrollRect.h"

namespace zorb {

class Camera;

/// Pinch to zoom: two fingers that land inside an area scale a target by how far they spread, within limits,
/// and keep a scroll view from scrolling meanwhile. Idle until `InitData`.
class FingerScaleTouch : public Component {
public:
    Ref<RectTransform> mScaleArea;
    Ref<Camera> mRectCam;
    float mScaleMin = 0, mScaleMax = 0;
    float mSpeed = 0;  ///< Scale per 100 pixels of spread.
    Ref<ScrollRect> mScrollRect;
    Ref<RectTransform> mTarget;

    void InitData(const Ref<RectTransform>& scaleArea, const Ref<RectTransform>& target,
                  const Ref<Camera>& rectCam, float scaleMin, float scaleMax, float speed,
                  const Ref<SceneObject>& scrollObject);

    bool IsTwoTouch() const { return isTwoTouch; }

    void OnFrame() override;

private:
    bool InArea(const Vector2& screenPoint) const;

    float lastDistance = 0;
    Vector2 firstTouch, secondTouch;
    bool isTwoTouch = false;
    bool isInit = false;
};

}  // namespace zorb
