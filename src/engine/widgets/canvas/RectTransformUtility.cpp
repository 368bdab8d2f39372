/*
 * Relates screen points to rectangles by turning the point into a ray and meeting it with the
 * rectangle's plane. RayToLocalPoint does the mathematics; the functions after it build the ray,
 * carry the result into the world or test it against the rectangle. A miss travels as an empty
 * optional, which the two tests turn into false.
 */
#include "engine/widgets/canvas/RectTransformUtility.h"

#include "engine/graphics/Camera.h"

namespace zorb {

Ray RectTransformUtility::ScreenPointToRay(const Ref<Camera>& camera, const Vector2& screenPoint) {
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Ref<Camera>& camera, const Vector3& worldPoint) {
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

std::optional<Vector2> RectTransformUtility::RayToLocalPoint(const RectTransform& rect, const Ray& ray) {
    // Cramer's rule for origin + t * direction = pivot + x * right + y * up. The z scale plays no part.
    const Matrix4& pose = rect.LocalToWorld();
    // Columns 0 and 1 are the local axes in world space, column 3 the pivot. The axes keep their
    // scale, so the result is in local units: 6 along an axis of length 2 gives 3.
    const Vector3 right = pose[0], up = pose[1], offset = ray.origin - Vector3(pose[3]);
    const Vector2 point = Vector2(glm::dot(glm::cross(offset, up), ray.direction),
                                  glm::dot(glm::cross(right, offset), ray.direction)) /
                          glm::dot(glm::cross(right, up), ray.direction);
    // A ray parallel to the plane, or an axis scaled to zero, makes the divisor 0. The quotient is
    // then infinite or NaN, so this one test covers both cases.
    return IsFinite(point) ? std::optional(point) : std::nullopt;
}

std::optional<Vector2> RectTransformUtility::ScreenToLocalPoint(const RectTransform& rect,
                                                                const Vector2& screenPoint,
                                                                const Ref<Camera>& camera) {
    return RayToLocalPoint(rect, ScreenPointToRay(camera, screenPoint));
}

std::optional<Vector3> RectTransformUtility::ScreenToWorldPoint(const RectTransform& rect,
                                                                const Vector2& screenPoint,
                                                                const Ref<Camera>& camera) {
    const auto local = ScreenToLocalPoint(rect, screenPoint, camera);
    return local ? std::optional(rect.TransformPoint({*local, 0})) : std::nullopt;
}

bool RectTransformUtility::IsCrossedBy(const RectTransform& rect, const Ray& ray) {
    const auto local = RayToLocalPoint(rect, ray);
    return local && rect.GetRect().Contains(*local);
}

bool RectTransformUtility::ContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                               const Ref<Camera>& camera) {
    return IsCrossedBy(rect, ScreenPointToRay(camera, screenPoint));
}

}  // namespace zorb
