/*
 * Lets lengths set on an object replace those gathered from its layout sources, separately for
 * each axis and each kind of length.
 */
#include "engine/widgets/layout/LayoutElement.h"

namespace zorb {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minimumSize", &LayoutElement::MinimumSize, &LayoutElement::SetMinimumSize)
        .Property("preferredSize", &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize)
        .Property("flexibleSize", &LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize);
}

void LayoutElement::Overrule(LayoutWish& wish, int axis) const {
    // Zero counts as a set length: a minimum of 0 replaces a source's 80, while -1 leaves the 80.
    if (minimumSize_[axis] >= 0) wish.minimum = minimumSize_[axis];
    if (preferredSize_[axis] >= 0) wish.preferred = preferredSize_[axis];
    if (flexibleSize_[axis] >= 0) wish.flexible = flexibleSize_[axis];
}

}  // namespace zorb
