#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

namespace zorb {

/// Places its children in one column or one row, each as long as it asks to be.
class StackLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<StackLayoutGroup>& type);

    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { Set(vertical_, vertical); }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Set(spacing_, spacing); }

    /// True: children get the length that they wish for, and the whole breadth. False: they keep their sizes.
    bool ResizeChildren() const { return resizeChildren_; }
    void SetResizeChildren(bool resize) { Set(resizeChildren_, resize); }

    LayoutWish Wish(int axis) override;
    void Arrange(int axis) override;

private:
    bool RunsAlong(int axis) const { return vertical_ == (axis == 1); }
    LayoutWish WishOfChild(const RectTransform& child, int axis) const;
    void ArrangeAlong(int axis);

    bool vertical_ = true;
    float spacing_ = 0;
    bool resizeChildren_ = true;
};

}  // namespace zorb
