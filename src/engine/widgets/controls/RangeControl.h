#pragma once

#include "engine/widgets/controls/Selectable.h"

namespace zorb {

/// The base of the controls whose handle is dragged along its parent's rectangle to choose a number.
class RangeControl : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<WidgetEvent<float>> onValueChanged = New<WidgetEvent<float>>();

    static void Describe(Type<RangeControl>& type);

    const Ref<RectTransform>& Handle() const { return handle_; }
    void SetHandle(const Ref<RectTransform>& handle) { Set(handle_, handle); }
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction) { Set(direction_, direction); }

    void OnEnabled() override;
    void OnDestroyed() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    /// Moves the parts to where the value says.
    virtual void ShowValue() = 0;

    /// The pointer asks for the handle's middle to be that far along the track, from 0 to 1.
    virtual void DragTo(float share) = 0;

    /// The rectangle that the handle moves in.
    const RectTransform& Track() const;

    /// Anchors a part to a stretch of its parent, counted in the control's direction.
    void Span(RectTransform& part, float from, float to) const;

    template <class T>
    void Set(T& field, const T& value) {
        if (Changed(field, value) && IsActiveAndEnabled()) ShowValue();
    }

private:
    int AxisIndex() const { return direction_ >= Direction::BottomToTop; }
    bool IsReversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    float ShareAt(const Vector2& trackPoint) const;

    Ref<RectTransform> handle_;
    Direction direction_ = Direction::LeftToRight;
    float grip_ = 0;  ///< From the handle's middle to where it was grasped, as a share of the track.
};

}  // namespace zorb
