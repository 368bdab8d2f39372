#pragma once

#include "engine/physics/Polygon2D.h"
#include "ui/effects/PolyImage.h"

namespace zorb {

/// A polygon image that pointers hit only inside its object's 2D polygon collider, not its whole rectangle.
class PolyColliderImage : public PolyImage {
public:
    Ref<PolygonCollider2D> collider;

    void OnCreated() override { collider = GetComponent<PolygonCollider2D>(); }

    /// The screen point, at depth 0 through the event camera, inside the collider.
    bool IsHitBy(const PointerRay& pointer) const override;
};

}  // namespace zorb
