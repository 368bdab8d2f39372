#pragma once

#include "engine/math/Rect.h"

namespace zorb {

/// The area of one row of a recycling list, in the content's local space, with the row's data index.
class CustomRect {
public:
    Rect mRect;
    int mIndex = 0;

    CustomRect() = default;
    CustomRect(float x, float y, float width, float height, int index)
        : mRect{x, y, width, height}, mIndex(index) {}
    CustomRect(const Rect& rect, int index) : mRect(rect), mIndex(index) {}

    /// Strict on both axes: rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const { return mRect.Overlaps(other); }
    bool Overlaps(const CustomRect& other) const { return Overlaps(other.mRect); }

    bool operator==(const CustomRect&) const = default;
};

}  // namespace zorb
