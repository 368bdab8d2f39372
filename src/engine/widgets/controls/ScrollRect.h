#pragma once

#include "engine/widgets/controls/Scrollbar.h"

namespace zorb {

/// A scroll view: drags and the wheel move its content within its viewport. Put a `RectMask` on the viewport
/// to hide what lies outside.
class ScrollRect : public Widget,
                   public DragPrepareHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public WheelHandler {
public:
    /// What happens at the content's ends.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< None means the scroll view's own rectangle.
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< About the seconds that the content takes to spring back.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of its speed that the content still has after a second.
    float wheelStep = 30;             ///< Units for one notch.
    Vector2 velocity;                 ///< Units per second.

    /// Raised with the normalized position, late in each frame in which the content has moved.
    Ref<WidgetEvent<Vector2>> onValueChanged = New<WidgetEvent<Vector2>>();

    static void Describe(Type<ScrollRect>& type);

    const Ref<Scrollbar>& HorizontalScrollbar() const { return scrollbars_[0]; }
    void SetHorizontalScrollbar(const Ref<Scrollbar>& scrollbar) { Attach(0, scrollbar); }
    const Ref<Scrollbar>& VerticalScrollbar() const { return scrollbars_[1]; }
    void SetVerticalScrollbar(const Ref<Scrollbar>& scrollbar) { Attach(1, scrollbar); }

    /// (0, 0) when the content's bottom left corner is shown, (1, 1) for its top right one.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    void StopMovement() { velocity = {}; }

    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override { scrollbars_ = {}; }
    void OnPrepareDrag(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { dragging_ = false; }
    void OnWheel(PointerEvent& event) override;

private:
    const RectTransform& View() const { return viewport ? *viewport : GetRectTransform(); }
    Vector2 Axes() const { return {horizontal, vertical}; }

    /// In the viewport's space, and grown about the content's pivot to at least the viewport's size.
    Rect ContentBounds() const;

    /// What would bring the content back within its ends after it has moved by `shift`.
    Vector2 Overshoot(const Vector2& shift = {}) const;
    void MoveContent(const Vector2& shift);
    void Coast(float seconds);
    void ScrollTo(int axis, float position);
    void Attach(int axis, const Ref<Scrollbar>& scrollbar);
    void UpdateScrollbars();

    std::array<Ref<Scrollbar>, 2> scrollbars_;
    bool dragging_ = false;
    Vector2 pointerAtStart_;
    Vector2 contentAtStart_;
    std::optional<Vector2> lastPosition_;
};

}  // namespace zorb
