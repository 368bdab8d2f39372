#pragma once

#include "engine/widgets/layout/Layout.h"

namespace zorb {

/// The base of the widgets that place their children.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// Left, bottom, right, top.
    const Vector4& Padding() const { return padding_; }
    void SetPadding(const Vector4& padding) { Set(padding_, padding); }
    Alignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(Alignment alignment) { Set(childAlignment_, alignment); }

protected:
    /// The active children that take part. Valid until the next call.
    std::span<RectTransform* const> Members();

    float PaddingOn(int axis) const { return padding_[axis] + padding_[axis + 2]; }

    /// The group's length less its padding.
    float Room(int axis) const { return GetRectTransform().GetRect().Size()[axis] - PaddingOn(axis); }

    /// How far from the left or top edge content of that length begins.
    float StartOf(int axis, float length) const;

private:
    Vector4 padding_;
    Alignment childAlignment_ = Alignment::UpperLeft;
    std::vector<RectTransform*> members_;
};

}  // namespace zorb
