#pragma once

#include "engine/widgets/canvas/Canvas.h"

namespace zorb {

/// Cuts the graphics below its object off at its rectangle, for the eye and for pointers. It does not reach
/// into a canvas that has its own sorting.
class RectMask : public Widget {
public:
    void OnEnabled() override { Canvas::SetDirtyAt(GetTransform()); }
    void OnDisabled() override { Canvas::SetDirtyAt(GetTransform()); }
    void OnRectChanged() override { Canvas::SetDirtyAt(GetTransform()); }
};

}  // namespace zorb
