/*
 * Picks the children that a group places, and finds where their content starts for a given
 * alignment.
 */
#include "engine/widgets/layout/LayoutGroup.h"

#include "engine/widgets/layout/LayoutElement.h"

namespace zorb {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

std::span<RectTransform* const> LayoutGroup::Members() {
    members_.clear();
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect = RectTransform::Of(child);
        if (!rect || !rect->GetSceneObject().ActiveInHierarchy()) continue;
        const LayoutElement* element = RunningOn<LayoutElement>(*rect);
        if (!element || !element->IgnoreLayout()) members_.push_back(rect);
    }
    return members_;
}

float LayoutGroup::StartOf(int axis, float length) const {
    // Padding is stored left, bottom, right, top, so the top is `w`. With a padding of 10, a room
    // of 100, a length of 60 and a share of 0.5, content starts at 10 + 40 * 0.5 = 30.
    return (axis == 0 ? padding_.x : padding_.w) + (Room(axis) - length) * SpareShare(childAlignment_)[axis];
}

}  // namespace zorb
