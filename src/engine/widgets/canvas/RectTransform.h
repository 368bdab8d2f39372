#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

/// The transform of a widget: a rectangle that hangs between two anchors in its parent's rectangle.
/// Anchors and the pivot are fractions, (0, 0) at the bottom left. Values that are not finite are refused.
class RectTransform final : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    /// Null for null and for a plain transform.
    static RectTransform* Of(Transform* transform);

    const Vector2& AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor) { Change(anchorMin_, anchor); }
    const Vector2& AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor) { Change(anchorMax_, anchor); }
    const Vector2& Pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot) { Change(pivot_, pivot); }

    /// How much larger the rectangle is than the space between its anchors.
    const Vector2& SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& size) { Change(sizeDelta_, size); }

    /// From the point between the anchors that corresponds to the pivot, to the pivot.
    const Vector2& AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& position) { Change(anchoredPosition_, position); }
    Vector3 AnchoredPosition3D() const { return {anchoredPosition_, LocalPosition().z}; }
    void SetAnchoredPosition3D(const Vector3& position);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(const Vector2& offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsetMax(const Vector2& offset) { SetOffsets(OffsetMin(), offset); }

    /// In local space, whose origin is the pivot.
    const Rect& GetRect() const { return rect_; }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    /// The box around the rectangle in the space that `worldToSpace` leads to.
    Rect BoundsIn(const Matrix4& worldToSpace) const;

    /// Keeps the anchors. Axis 0 is the width, 1 the height.
    void SetLength(int axis, float length);

    /// Anchors the rectangle to its parent's left (axis 0) or top (axis 1) edge, `inset` away from it.
    void PlaceFromEdge(int axis, float inset, float length);

    /// Sets both anchors and makes the rectangle fill the space between them.
    void Stretch(const Vector2& anchorMin = Vector2(0), const Vector2& anchorMax = Vector2(1));

    void OnChildrenChanged() override;

private:
    void OnLocalPositionChanged() override;
    void OnAttached(bool worldPositionStays) override;

    void Change(Vector2& field, const Vector2& value);
    void SetOffsets(const Vector2& min, const Vector2& max);
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    void Recalculate();

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 sizeDelta_{100};
    Vector2 anchoredPosition_;
    Rect rect_{-50, -50, 100, 100};
    bool placing_ = false;
};

}  // namespace zorb
