#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace zorb {

/// For a component that marks itself in debug views, such as the ends of a weapon's edge.
class GizmoDrawer {
public:
    /// Called once a frame before the cameras while gizmos are shown.
    virtual void OnDrawGizmos() = 0;

protected:
    ~GizmoDrawer() = default;
};

/// Solid markers for debug views, drawn by every camera in the frame in which they are asked for, like any
/// opaque mesh on layer 0. While gizmos are shown, every running component that is a `GizmoDrawer` is asked
/// for its markers each frame; they are off unless a debug view turns them on.
namespace Gizmos {

bool Shown();
void SetShown(bool shown);

/// A sphere of that radius in metres, around a world position.
void DrawSphere(const Vector3& center, float radius, const Color& color);

}  // namespace Gizmos

}  // namespace zorb
