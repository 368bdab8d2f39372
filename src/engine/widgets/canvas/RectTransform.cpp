/*
 * Derives a rectangle and a local position from anchors, pivot, size and anchored position,
 * measured against the parent's rectangle. A changed measure is checked, stored and followed by
 * Recalculate, which places the transform and, if the rectangle came out different, carries on to
 * the children, the running widgets on the object and the layout. It also works backwards: a local
 * position set from elsewhere is turned into an anchored position, and placing_ tells the two
 * directions apart.
 */
#include "engine/widgets/canvas/RectTransform.h"

#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/layout/Layout.h"

namespace zorb {
namespace {

/// Sums of anchors, sizes and positions are held below this, so that they stay finite.
constexpr float farthest = 1e18f;

// Finite factors can still have an infinite product: 1e30 times 1e30 overflows and is held to 1e18
// here.
Vector2 Bounded(const Vector2& value) {
    return {Clamp(value.x, -farthest, farthest), Clamp(value.y, -farthest, farthest)};
}

void RequireAxis(int axis) {
    if (axis != 0 && axis != 1) throw Error(ErrorKind::Argument, "an axis is 0 or 1, not {}", axis);
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    // The offsets follow from position, size and pivot, so saving them would store the same facts
    // twice.
    type.Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin).Unsaved();
    type.Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax).Unsaved();
}

RectTransform* RectTransform::Of(Transform* transform) {
    // Comparing the exact type is enough, as the class is final.
    const bool isRect = transform && &transform->GetType() == &TypeOf<RectTransform>();
    return isRect ? static_cast<RectTransform*>(transform) : nullptr;
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
    SetAnchoredPosition(position);
    // The call before has placed x and y but kept the old z, so x and y are read back and only z
    // is new.
    SetLocalPosition({Vector2(LocalPosition()), position.z});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = rect_.Min(), max = rect_.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::BoundsIn(const Matrix4& worldToSpace) const {
    // Starts inside out, so that the first corner sets both ends. All four corners are needed,
    // since a rotation can make any of them the outermost.
    Vector2 min(infinity), max(-infinity);
    for (const Vector3& corner : WorldCorners()) {
        const Vector2 point = MultiplyPoint(worldToSpace, corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

void RectTransform::SetLength(int axis, float length) {
    RequireAxis(axis);
    Vector2 size = sizeDelta_;
    // Solves the size formula in Recalculate for the size delta. In a parent 200 wide, anchors at
    // 0.25 and 0.75 span 100, so a length of 150 needs a delta of 50.
    size[axis] = length - ParentRect().Size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(size);
}

void RectTransform::PlaceFromEdge(int axis, float inset, float length) {
    RequireAxis(axis);
    // The fields are written directly, so that one Recalculate serves them all. The check that
    // Change would make is therefore made here, before anything is altered.
    if (!IsFinite(inset + length))
        throw Error(ErrorKind::Argument, "the place of \"{}\" is not finite", Name());
    // The axis doubles as the anchor: 0 is the left edge, 1 the top.
    anchorMin_[axis] = anchorMax_[axis] = static_cast<float>(axis);
    sizeDelta_[axis] = length;
    // Where the pivot lies from that edge. With inset 10, length 40 and a pivot of 0.5 it is 30
    // from the left, or -30 from the top, as y points up.
    anchoredPosition_[axis] = axis == 0 ? inset + length * pivot_.x : -inset - length * (1 - pivot_.y);
    Recalculate();
}

void RectTransform::Stretch(const Vector2& anchorMin, const Vector2& anchorMax) {
    SetAnchorMin(anchorMin);
    SetAnchorMax(anchorMax);
    SetOffsets({}, {});
}

void RectTransform::OnChildrenChanged() {
    Canvas::SetDirtyAt(*this);
    Layout::SetDirty(*this);
}

void RectTransform::OnLocalPositionChanged() {
    // A move made by Recalculate is not read back, or its rounding and clamping would creep into
    // the anchored position.
    if (!placing_) anchoredPosition_ = Vector2(LocalPosition()) - AnchorPoint();
}

void RectTransform::OnAttached(bool worldPositionStays) {
    // Either the place in the world is kept and the anchored position gives way, or the anchored
    // position is kept and Recalculate moves the object.
    if (worldPositionStays) OnLocalPositionChanged();
    // Children that were here first have so far hung in an empty rectangle.
    for (Transform* child : Children()) {
        // The Recalculate below reaches the children only if this rectangle changes, hence the
        // separate pass.
        if (RectTransform* rect = Of(child)) rect->Recalculate();
    }
    Recalculate();
}

void RectTransform::Change(Vector2& field, const Vector2& value) {
    // NaN equals nothing, so it gets past this line and is refused by the next.
    if (value == field) return;
    if (!IsFinite(value)) throw Error(ErrorKind::Argument, "a measure given to \"{}\" is not finite", Name());
    field = value;
    Recalculate();
}

void RectTransform::SetOffsets(const Vector2& min, const Vector2& max) {
    // The size goes first because the position is reckoned from it. Offsets of 10 and -10 give a
    // delta of -20 and, with a pivot of 0.5, an anchored position of 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Of(Parent());
    return parent ? parent->rect_ : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The point at the pivot's fraction between the anchors. In a parent from -100 to 100, anchors
    // 0.25 and 0.75 with a pivot of 1 give 50.
    return Bounded(parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_));
}

void RectTransform::Recalculate() {
    placing_ = true;
    SetLocalPosition({Bounded(AnchorPoint() + anchoredPosition_), LocalPosition().z});
    placing_ = false;

    const Vector2 size = Bounded(ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_);
    const Vector2 corner = Bounded(-size * pivot_);
    const Rect rect{corner.x, corner.y, size.x, size.y};
    // Stored before the children run, as they read it through ParentRect. If it is unchanged the
    // subtree can be left alone, since a mere move carries the children along.
    if (std::exchange(rect_, rect) == rect) return;

    // Children come before the widgets, so a widget that is told of the change finds the
    // rectangles below it up to date.
    for (Transform* child : Children()) {
        if (RectTransform* childRect = Of(child)) childRect->Recalculate();
    }
    for (const auto& component : GetSceneObject().Components()) {
        if (Widget* widget = RunningAs<Widget>(*component)) widget->OnRectChanged();
    }
    Layout::SetDirty(*this);
}

}  // namespace zorb
