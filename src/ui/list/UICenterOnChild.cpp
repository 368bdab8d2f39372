/*
 * Snaps a scrolled content to one of a row of stored positions. ReSet works them out from the cell
 * size, the spacing and the view. A drag switches the glide off; its end picks the nearest
 * position, reports it and switches the glide on, as SetLocateAtIndex does for a given index.
 * OnFrame then moves the content until it is within 0.01 of the target.
 */
#include "ui/list/UICenterOnChild.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "ui/list/UIWrapContent.h"

namespace zorb {

void UICenterOnChild::Describe(Type<UICenterOnChild>& type) {
    type.Field("m_AxisType", &UICenterOnChild::m_AxisType)
        .Field("centerSpeed", &UICenterOnChild::centerSpeed)
        .Field("_scrollView", &UICenterOnChild::_scrollView)
        .Field("_container", &UICenterOnChild::_container);
}

void UICenterOnChild::ReSet() {
    if (!_scrollView) {
        Log::Error("CenterOnChild: No ScrollRect");
        return;
    }
    if (!_container) return;
    Vector2 cell, spacing;
    bool fromGrid = false;
    SceneObject& content = _container->GetSceneObject();
    if (const Ref<GridLayoutGroup> grid = content.GetComponent<GridLayoutGroup>()) {
        cell = grid->CellSize();
        spacing = grid->Spacing();
        fromGrid = true;
    } else if (const Ref<UIWrapContent> list = content.GetComponent<UIWrapContent>()) {
        cell = list->mCellSize;
        spacing = list->mSpacingSize;
    } else {
        Log::Error("CenterOnChild: No GridLayoutGroup or UIWrapContent on the ScrollRect's content");
        return;
    }
    // Must come before Axis() is read below; the scroll view's flag replaces whatever axis was set
    // on the component.
    m_AxisType = _scrollView->horizontal ? AxisType::Horizontal : AxisType::Vertical;
    // Centring the first or last child can take the content past its ends, where a restricted
    // scroll view would pull it back.
    _scrollView->movementType = ScrollRect::MovementType::Unrestricted;

    const int axis = Axis();
    // A grid leaves one spacing more than its cells need, on the axis just found.
    const float extra = fromGrid ? spacing[axis] : 0;
    const Vector2 view = _scrollView->GetRectTransform().GetRect().Size();
    const RectTransform* contentRect = RectTransform::Of(_container.Get());
    const float length = contentRect ? contentRect->GetRect().Size()[axis] : 0;
    const float block = spacing[axis] + cell[axis];
    // Five cells of 100 with spacing 10 measure 540 in a grid, and (10 + 540) / 110 gives 5; a
    // recycling list measures 550 and gives 5 with no extra.
    const float fits = block > 0 ? std::ceil((extra + length) / block) : 0;
    // A content that no number of cells would fill gets a position a child.
    const int count = std::max(
        {std::isfinite(fits) ? static_cast<int>(std::min(fits, 1e6f)) : 0, _container->ChildCount(), 1});
    _childrenPos.clear();
    // With a view of 500 and cells of 100 + 10, a row gets 200, 90, -20 and so on. A column counts
    // from where the content stands at this call: from 0 it gets -200, -90, 20.
    float position = axis == 0 ? view.x * 0.5f - cell.x * 0.5f
                               : _container->LocalPosition().y - (view.y * 0.5f - cell.y * 0.5f);
    for (int i = 0; i < count; ++i) {
        _childrenPos.push_back(position);
        position += axis == 0 ? -block : block;
    }
}

float UICenterOnChild::ContentPosition() const {
    return _container ? _container->LocalPosition()[Axis()] : 0;
}

void UICenterOnChild::ReportCentre(int index) {
    if (!_container) return;
    const Ref<Object> keep = this;
    // The cells of a recycling list are reused for other rows, so a child would not tell which row
    // is centred.
    if (_container->GetSceneObject().GetComponent<UIWrapContent>()) {
        OnCenter.CallIfSet(index);
        return;
    }
    // A snap position past the last child has no child to report.
    if (index >= _container->ChildCount()) return;
    const Ref<SceneObject> child = &_container->GetChild(index).GetSceneObject();
    if (onCenter) onCenter(child);
    OnCenter.CallIfSet(child);
}

void UICenterOnChild::SetLocateAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_childrenPos.size())) return;
    _targetPos = _childrenPos[index];
    // Target and flag are set before the report, so a handler that locates another index leaves
    // its own target in force.
    _centering = true;
    ReportCentre(index);
}

void UICenterOnChild::OnDrag(PointerEvent&) {
    _centering = false;
    OnScroll.CallIfSet(ContentPosition());
}

void UICenterOnChild::OnEndDrag(PointerEvent&) {
    _centering = true;
    const float at = ContentPosition();
    // With no snap positions the content glides back to 0 and the first index is still reported.
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(_childrenPos.size()); ++i) {
        const float distance = std::abs(at - _childrenPos[i]);
        // The strict test keeps the lower index on a tie: at 145, between 200 and 90, index 0
        // wins.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    _targetPos = _childrenPos.empty() ? 0 : _childrenPos[best];
    ReportCentre(best);
}

void UICenterOnChild::OnFrame() {
    if (!_centering || !_container) return;
    const Ref<Object> keep = this;
    Vector3 position = _container->LocalPosition();
    const int axis = Axis();
    // At speed 40 a frame of 0.016 s covers 0.64 of the remaining way, so 100 from the target
    // becomes 36; from 0.025 s on, the clamp lands it in one frame.
    position[axis] = glm::mix(position[axis], _targetPos, Clamp01(centerSpeed * Time::DeltaTime()));
    _container->SetLocalPosition(position);
    OnScroll.CallIfSet(position[axis]);
    // The script may have destroyed this component or moved the content, so both are looked at
    // afresh.
    if (IsDestroyed() || !_container) return;
    if (std::abs(_container->LocalPosition()[axis] - _targetPos) >= 0.01f) return;
    // Cleared before the finish callback, so that a script can start the next glide from there.
    _centering = false;
    if (_scrollView) _scrollView->StopMovement();
    OnScrollFinish.CallIfSet();
}

void UICenterOnChild::OnDestroyed() {
    OnCenter = OnScrollFinish = OnScroll = nullptr;
    onCenter = nullptr;
}

}  // namespace zorb
