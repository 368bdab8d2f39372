/*
 * Turns pointer positions into shares of the track and hands them to the subclass through DragTo.
 * In the other direction, the subclass's ShowValue uses Span to place the handle by its anchors. A
 * press on the handle moves nothing and only records grip_, while a press elsewhere makes the
 * handle jump there.
 */
#include "engine/widgets/controls/RangeControl.h"

#include "engine/widgets/canvas/RectTransformUtility.h"

namespace zorb {

void RangeControl::Describe(Type<RangeControl>& type) {
    type.Property("handle", &RangeControl::Handle, &RangeControl::SetHandle)
        .Property("direction", &RangeControl::GetDirection, &RangeControl::SetDirection)
        .Field("onValueChanged", &RangeControl::onValueChanged);
}

void RangeControl::OnEnabled() {
    Selectable::OnEnabled();
    // Set does not show changes made while the control is inactive, so they are caught up here.
    ShowValue();
}

void RangeControl::OnDestroyed() {
    Selectable::OnDestroyed();
    handle_ = nullptr;
}

void RangeControl::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grip_ = 0;
    const auto point = RectTransformUtility::ScreenToLocalPoint(Track(), event.position, event.pressCamera);
    if (!point || !handle_) return OnDrag(event);
    const Rect handle = handle_->BoundsIn(Track().WorldToLocal());
    if (!handle.Contains(*point)) return OnDrag(event);
    // Keeps the handle from jumping when it is grasped off its middle: taken at 0.55 with the
    // middle at 0.5 and dragged to 0.75, it is sent to 0.7.
    grip_ = ShareAt(*point) - ShareAt(handle.Center());
}

void RangeControl::OnDrag(PointerEvent& event) {
    const auto point = RectTransformUtility::ScreenToLocalPoint(Track(), event.position, event.pressCamera);
    if (point && TakesInput()) DragTo(ShareAt(*point) - grip_);
}

const RectTransform& RangeControl::Track() const {
    const RectTransform* track = handle_ ? RectTransform::Of(handle_->Parent()) : nullptr;
    return track ? *track : GetRectTransform();
}

void RangeControl::Span(RectTransform& part, float from, float to) const {
    Vector2 min(0), max(1);
    // In a reversed direction the ends swap as well, so that min stays below max: 0.1 to 0.3
    // becomes 0.7 to 0.9.
    min[AxisIndex()] = IsReversed() ? 1 - to : from;
    max[AxisIndex()] = IsReversed() ? 1 - from : to;
    part.SetAnchorMin(min);
    part.SetAnchorMax(max);
}

float RangeControl::ShareAt(const Vector2& trackPoint) const {
    const Rect& track = Track().GetRect();
    const float share = ((trackPoint - track.Min()) / track.Size())[AxisIndex()];
    return IsReversed() ? 1 - share : share;
}

}  // namespace zorb
