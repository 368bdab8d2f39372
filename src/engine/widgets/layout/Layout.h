#pragma once

#include "engine/base/Delegate.h"
#include "engine/widgets/canvas/Widget.h"

namespace zorb {

/// The lengths that something asks for on one axis. A negative one means no opinion.
struct LayoutWish {
    float minimum = -1;
    float preferred = -1;
    float flexible = -1;  ///< Its weight when spare room is shared out.
};

/// A component that asks for room. Axis 0 is the width; axis 1, the height, is asked once widths are settled.
class LayoutSource {
public:
    virtual LayoutWish Wish(int axis) = 0;

protected:
    ~LayoutSource() = default;
};

/// A widget that sizes its own rectangle or places those of its children.
class LayoutController : public Widget {
public:
    virtual void Arrange(int axis) = 0;

    void OnEnabled() override { SetLayoutDirty(); }
    void OnDisabled() override { SetLayoutDirty(); }
    void OnParentChanged() override { SetLayoutDirty(); }

protected:
    void SetLayoutDirty();

    template <class T>
    void Set(T& field, const T& value) {
        if (Changed(field, value)) SetLayoutDirty();
    }
};

/// Runs the layout controllers: once a frame, and only where something changed.
namespace Layout {

/// What the object's sources ask for together, with no negative lengths. A `LayoutElement` has the last word.
LayoutWish WishOf(const RectTransform& rect, int axis);

/// The rectangle's size, wishes or children changed.
void SetDirty(RectTransform& rect);

/// Arranges the rectangle and what is below it at once.
void Rebuild(RectTransform& root);
void RebuildDirty();

/// Raised with each rectangle whose layout controllers are about to apply their sizes and places to it
/// and what they drive below it again, before they do.
Action<Ref<RectTransform>>& ReapplyingDrivenProperties();

}  // namespace Layout

}  // namespace zorb
