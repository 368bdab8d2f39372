#pragma once

#include <optional>

#include "engine/math/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"

namespace zorb {

/// The scene's physics: its settings, the layer collision matrix and the queries. Distances are metres;
/// an infinite distance reaches a million metres. A value that is not a number is an error, never a miss.
/// Every query sees the transforms as they are at the moment of the call.
class Physics {
public:
    static constexpr float farthest = 1e6f;

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    /// Whether the queries that leave it to this setting report triggers. True at first.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// Colliders on the two layers pass through each other, and do not trigger each other.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    /// Brings the physics world in line with the transforms; the queries and the steps do it themselves.
    static void SyncTransforms();

    // The nearest hit along the ray, or every collider that the ray meets, each once at its nearest point
    // and in no particular order. A ray that starts inside a collider does not meet it.
    static std::optional<RaycastHit> Raycast(
        const Ray& ray, float maxDistance = infinity, LayerMask layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = infinity, LayerMask layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// The nearest hit between two points.
    static std::optional<RaycastHit> Linecast(
        const Vector3& start, const Vector3& end, LayerMask layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // A ball swept along the ray. Colliders that it overlaps where it starts are passed over.
    static std::optional<RaycastHit> SphereCast(
        const Ray& ray, float radius, float maxDistance = infinity, LayerMask layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(
        const Ray& ray, float radius, float maxDistance = infinity, LayerMask layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // A capsule between the centres of its two end balls, swept along the direction.
    static std::optional<RaycastHit> CapsuleCast(
        const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
        float maxDistance = infinity, LayerMask layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> CapsuleCastAll(
        const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
        float maxDistance = infinity, LayerMask layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The colliders that overlap or touch the shape.
    static std::vector<Ref<Collider>> OverlapSphere(
        const Vector3& center, float radius, LayerMask layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Ref<Collider>> OverlapBox(
        const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation = {},
        LayerMask layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Ref<Collider>> OverlapCapsule(
        const Vector3& point1, const Vector3& point2, float radius, LayerMask layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, LayerMask layerMask = allLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return !OverlapSphere(center, radius, layerMask, triggers).empty();
    }
};

}  // namespace zorb
