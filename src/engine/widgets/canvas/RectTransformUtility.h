#pragma once

#include <optional>

#include "engine/math/Geometry.h"
#include "engine/widgets/canvas/RectTransform.h"

namespace zorb {

class Camera;

/// Converts between the screen and the rectangles of widgets. No camera means an overlay canvas, whose world
/// units are the screen's pixels.
class RectTransformUtility {
public:
    static Ray ScreenPointToRay(const Ref<Camera>& camera, const Vector2& screenPoint);
    static Vector2 WorldToScreenPoint(const Ref<Camera>& camera, const Vector3& worldPoint);

    /// Where the ray's line meets the plane of the rectangle; none when it is seen edge-on or has no area.
    static std::optional<Vector2> RayToLocalPoint(const RectTransform& rect, const Ray& ray);
    static std::optional<Vector2> ScreenToLocalPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                     const Ref<Camera>& camera);
    static std::optional<Vector3> ScreenToWorldPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                     const Ref<Camera>& camera);

    static bool IsCrossedBy(const RectTransform& rect, const Ray& ray);
    static bool ContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                    const Ref<Camera>& camera);
};

}  // namespace zorb
