#pragma once

#include "engine/widgets/layout/Layout.h"

namespace zorb {

/// Overrules the lengths that its object asks of a layout, or keeps the object out of its parent's layout.
/// Each pair is a width and a height; a negative length leaves the object's own wish.
class LayoutElement : public LayoutController {
public:
    static void Describe(Type<LayoutElement>& type);

    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { Set(ignoreLayout_, ignore); }
    const Vector2& MinimumSize() const { return minimumSize_; }
    void SetMinimumSize(const Vector2& size) { Set(minimumSize_, size); }
    const Vector2& PreferredSize() const { return preferredSize_; }
    void SetPreferredSize(const Vector2& size) { Set(preferredSize_, size); }
    const Vector2& FlexibleSize() const { return flexibleSize_; }
    void SetFlexibleSize(const Vector2& weights) { Set(flexibleSize_, weights); }

    void Overrule(LayoutWish& wish, int axis) const;

    /// Places nothing itself: its parent's layout reads its wishes.
    void Arrange(int) override {}

private:
    bool ignoreLayout_ = false;
    Vector2 minimumSize_{-1};
    Vector2 preferredSize_{-1};
    Vector2 flexibleSize_{-1};
};

}  // namespace zorb
