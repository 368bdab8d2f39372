/*
 * Stacks members along one axis and aligns them one by one across the other. `Wish` joins the
 * members' wishes into a total, and `ArrangeAlong` divides the group's actual length by that same
 * total. Both take a member's lengths from `WishOfChild`, so what is asked for and what is handed
 * out agree.
 */
#include "engine/widgets/layout/StackLayoutGroup.h"

namespace zorb {

void StackLayoutGroup::Describe(Type<StackLayoutGroup>& type) {
    type.Property("vertical", &StackLayoutGroup::Vertical, &StackLayoutGroup::SetVertical)
        .Property("spacing", &StackLayoutGroup::Spacing, &StackLayoutGroup::SetSpacing)
        .Property("resizeChildren", &StackLayoutGroup::ResizeChildren, &StackLayoutGroup::SetResizeChildren);
}

LayoutWish StackLayoutGroup::Wish(int axis) {
    const auto members = Members();
    // Along the stack lengths add up; across it the largest one decides.
    const auto join = [&](float a, float b) { return RunsAlong(axis) ? a + b : std::max(a, b); };
    LayoutWish total{0, 0, 0};
    for (const RectTransform* child : members) {
        const LayoutWish wish = WishOfChild(*child, axis);
        total = {join(total.minimum, wish.minimum), join(total.preferred, wish.preferred),
                 join(total.flexible, wish.flexible)};
    }
    // The size is unsigned, so without the check for no members the subtraction would wrap round
    // to a huge number.
    const float gaps = RunsAlong(axis) && !members.empty() ? spacing_ * (members.size() - 1) : 0;
    return {total.minimum + gaps + PaddingOn(axis), total.preferred + gaps + PaddingOn(axis), total.flexible};
}

void StackLayoutGroup::Arrange(int axis) {
    if (RunsAlong(axis)) return ArrangeAlong(axis);
    for (RectTransform* child : Members()) {
        const float length = resizeChildren_ ? Room(axis) : child->GetRect().Size()[axis];
        child->PlaceFromEdge(axis, StartOf(axis, length), length);
    }
}

LayoutWish StackLayoutGroup::WishOfChild(const RectTransform& child, int axis) const {
    const float length = child.GetRect().Size()[axis];
    // A child that keeps its size has equal minimum and preferred lengths, so interpolating
    // between them in `ArrangeAlong` gives that size back.
    return resizeChildren_ ? Layout::WishOf(child, axis) : LayoutWish{length, length, 0};
}

void StackLayoutGroup::ArrangeAlong(int axis) {
    // Children grow from their minimum to their preferred length together; then the flexible ones go on.
    const LayoutWish total = Wish(axis);
    const float own = GetRectTransform().GetRect().Size()[axis];
    // With a minimum of 100, a preferred length of 200 and an actual 150, growth is 0.5, and a
    // child that asks for 20 to 60 gets 40.
    const float growth = InverseLerp(total.minimum, total.preferred, own);
    const float spare = total.flexible > 0 ? std::max(own - total.preferred, 0.0f) : 0;
    // The totals include the padding but `StartOf` expects the content alone. When flexible
    // members take up the spare length, the content fills the room and alignment has no effect.
    float inset = StartOf(axis, Lerp(total.minimum, total.preferred, growth) + spare - PaddingOn(axis));
    // Asked for only after `Wish` has returned, because that call refills the same member list.
    for (RectTransform* child : Members()) {
        const LayoutWish wish = WishOfChild(*child, axis);
        // A spare length of 90 between weights 1 and 2 gives 30 and 60. Spare is above zero only
        // if the total weight is, so the division holds.
        const float share = spare > 0 ? spare * wish.flexible / total.flexible : 0;
        const float length = Lerp(wish.minimum, wish.preferred, growth) + share;
        child->PlaceFromEdge(axis, inset, length);
        inset += length + spacing_;
    }
}

}  // namespace zorb
