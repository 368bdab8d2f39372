/*
 * Tests a pointer in world space: the screen point goes through the event camera, or is used
 * unchanged when there is none, and an image without a collider is not hit.
 */
#include "ui/widgets/PolyColliderImage.h"

#include "engine/graphics/Camera.h"

namespace zorb {

bool PolyColliderImage::IsHitBy(const PointerRay& pointer) const {
    if (!collider) return false;
    const Vector3 world = pointer.camera ? pointer.camera->ScreenToWorldPoint(Vector3(pointer.screenPoint, 0))
                                         : Vector3(pointer.screenPoint, 0);
    return collider->OverlapPoint(world);
}

}  // namespace zorb
