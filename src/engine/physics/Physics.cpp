/*
 * Checks the arguments of physics queries and passes them to the PhysicsWorld, which does the
 * searching. Rays go through Cast; shapes are first placed as a Probe, then go through Sweep when
 * they move and Overlap when they stand still. A position or direction that is not finite throws,
 * while a direction without length finds nothing. Queries for one hit take the same path as those
 * for all, with `all` off, and keep the first result. The settings live in the PhysicsWorld too.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace zorb {
namespace {

void RequireFinite(const Vector3& value, std::string_view what) {
    if (!IsFinite(value)) throw Error(ErrorKind::Argument, "the {} of a physics query is not finite", what);
}

// NaN is the one value that differs from itself, so infinity passes.
void RequireNumber(float value, std::string_view what) {
    if (value != value) throw Error(ErrorKind::Argument, "the {} of a physics query is not a number", what);
}

void RequireLayer(int layer) {
    if (layer < 0 || layer >= 32)
        throw Error(ErrorKind::OutOfRange, "{} is not a layer; layers go from 0 to 31", layer);
}

// Infinity becomes `farthest` and a negative distance becomes 0. NaN has to be turned away first,
// as it compares false with both limits.
float Reach(float maxDistance) {
    RequireNumber(maxDistance, "distance");
    return Clamp(maxDistance, 0, Physics::farthest);
}

// Unlike a distance, an infinite or negative radius is an error and is not clamped. Zero is
// allowed.
float Radius(float radius) {
    RequireNumber(radius, "radius");
    if (!IsFinite(radius) || radius < 0)
        throw Error(ErrorKind::Argument, "the radius of a physics query must be finite and at least 0");
    return radius;
}

// UseGlobal is looked up anew for each query, so a changed setting counts from the next one on.
PhysicsWorld::Query QueryOf(LayerMask mask, QueryTriggerInteraction triggers, bool all = false) {
    PhysicsWorld::Query query;
    query.mask = mask;
    query.triggers = triggers == QueryTriggerInteraction::UseGlobal
                         ? PhysicsWorld::Get().queriesHitTriggers
                         : triggers == QueryTriggerInteraction::Collide;
    query.all = all;
    return query;
}

std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers, bool all) {
    RequireFinite(ray.origin, "origin");
    RequireFinite(ray.direction, "direction");
    // With a unit direction, `maxDistance` is a length in the world, however long the ray's
    // direction was.
    const Vector3 direction = Normalized(ray.direction);
    if (direction == Vector3()) return {};
    return PhysicsWorld::Get().RayTest(ray.origin, direction, Reach(maxDistance),
                                       QueryOf(mask, triggers, all));
}

/// A query's own shape, placed; no shape while the world holds no collider, which it could meet.
struct Probe {
    std::unique_ptr<PhysicsShape> shape;
    PhysicsPose pose;
};

// The callers check their positions and radius before this runs, so bad values throw even when the
// world is empty.
Probe ProbeOf(const PhysicsShapeSpec& spec, const PhysicsPose& pose) {
    PhysicsWorld& world = PhysicsWorld::Get();
    if (world.IsEmpty()) return {nullptr, pose};
    return {world.MakeShape(spec), pose};
}

Probe Sphere(const Vector3& center, float radius) {
    RequireFinite(center, "centre");
    return ProbeOf({.kind = PhysicsShapeSpec::Kind::Sphere, .radius = Radius(radius)}, {center, {}});
}

/// A capsule along y, turned from one end ball's centre to the other.
Probe CapsuleBetween(const Vector3& point1, const Vector3& point2, float radius) {
    RequireFinite(point1, "first point");
    RequireFinite(point2, "second point");
    const Vector3 axis = point2 - point1;
    // Equal points give no direction, so the capsule is left unturned; its middle part then has
    // length 0 and it is in effect a ball.
    const Quaternion turn =
        FromToRotation(Axis::up, Normalized(axis) == Vector3() ? Axis::up : Normalized(axis));
    // The middle is the distance between the ball centres, without the caps: points 2 apart with a
    // radius of 0.5 make a capsule 3 long from end to end.
    const PhysicsShapeSpec spec{
        .kind = PhysicsShapeSpec::Kind::Capsule, .radius = Radius(radius), .middle = glm::length(axis)};
    return ProbeOf(spec, {(point1 + point2) * 0.5f, turn});
}

std::vector<RaycastHit> Sweep(const Probe& probe, const Vector3& direction, float maxDistance, LayerMask mask,
                              QueryTriggerInteraction triggers, bool all) {
    RequireFinite(direction, "direction");
    const Vector3 unit = Normalized(direction);
    if (unit == Vector3()) return {};
    // Worked out before the test for a missing shape, so a distance that is not a number throws in
    // an empty world as well.
    const float reach = Reach(maxDistance);
    if (!probe.shape) return {};
    PhysicsWorld& world = PhysicsWorld::Get();
    // One query serves both tests, so the overlap at the start uses the same layers and trigger
    // choice as the sweep.
    PhysicsWorld::Query query = QueryOf(mask, triggers, all);
    // What the shape already overlaps where it starts is no hit.
    query.passOver = world.OverlapTest(*probe.shape, probe.pose, query);
    return world.SweepTest(*probe.shape, probe.pose, unit, reach, query);
}

std::vector<Ref<Collider>> Overlap(const Probe& probe, LayerMask mask, QueryTriggerInteraction triggers) {
    if (!probe.shape) return {};
    return PhysicsWorld::Get().OverlapTest(*probe.shape, probe.pose, QueryOf(mask, triggers));
}

// Takes the front of the list and does not compare distances, so it depends on the order in which
// the world returns hits.
std::optional<RaycastHit> First(std::vector<RaycastHit> hits) {
    if (hits.empty()) return std::nullopt;
    return std::move(hits[0]);
}

}  // namespace

Vector3 Physics::Gravity() {
    return PhysicsWorld::Get().gravity;
}

void Physics::SetGravity(const Vector3& gravity) {
    if (!IsFinite(gravity)) throw Error(ErrorKind::Argument, "gravity must be finite");
    PhysicsWorld::Get().gravity = gravity;
}

bool Physics::QueriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().queriesHitTriggers = hit;
}

// The world stores which layers collide, the opposite of what is asked here, so the flag is turned
// round; GetIgnoreLayerCollision turns it back. Both layers are checked before anything changes.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    RequireLayer(layer1);
    RequireLayer(layer2);
    PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    RequireLayer(layer1);
    RequireLayer(layer2);
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask,
                                           QueryTriggerInteraction triggers) {
    return First(Cast(ray, maxDistance, layerMask, triggers, false));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
    return Cast(ray, maxDistance, layerMask, triggers, true);
}

std::optional<RaycastHit> Physics::Linecast(const Vector3& start, const Vector3& end, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
    RequireFinite(start, "start");
    RequireFinite(end, "end");
    // Cast normalizes the direction, so the length is passed apart as the reach: from (0, 0, 0) to
    // (0, 0, 5) it looks along z for 5. Equal ends give no direction and so no hit.
    return Raycast({start, end - start}, glm::length(end - start), layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              LayerMask layerMask, QueryTriggerInteraction triggers) {
    // The ray's origin is checked while the ball is made, its direction later in Sweep.
    return First(Sweep(Sphere(ray.origin, radius), ray.direction, maxDistance, layerMask, triggers, false));
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               LayerMask layerMask, QueryTriggerInteraction triggers) {
    return Sweep(Sphere(ray.origin, radius), ray.direction, maxDistance, layerMask, triggers, true);
}

std::optional<RaycastHit> Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                                               const Vector3& direction, float maxDistance,
                                               LayerMask layerMask, QueryTriggerInteraction triggers) {
    // Both points are the centres of the end balls, so the capsule reaches one radius past each.
    return First(
        Sweep(CapsuleBetween(point1, point2, radius), direction, maxDistance, layerMask, triggers, false));
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance,
                                                LayerMask layerMask, QueryTriggerInteraction triggers) {
    return Sweep(CapsuleBetween(point1, point2, radius), direction, maxDistance, layerMask, triggers, true);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask layerMask,
                                                  QueryTriggerInteraction triggers) {
    return Overlap(Sphere(center, radius), layerMask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                               const Quaternion& orientation, LayerMask layerMask,
                                               QueryTriggerInteraction triggers) {
    RequireFinite(center, "centre");
    RequireFinite(halfExtents, "size");
    if (!IsFinite(orientation))
        throw Error(ErrorKind::Argument, "the rotation of a physics query is not finite");
    // The sign of an extent does not matter: (-1, 2, 1) gives the same box as (1, 2, 1).
    const PhysicsShapeSpec box{
        .kind = PhysicsShapeSpec::Kind::Box, .halfExtents = glm::abs(halfExtents), .margin = 0.04f};
    // The rotation was only checked to be finite, so it is normalized before it is used as a pose.
    return Overlap(ProbeOf(box, {center, Normalized(orientation)}), layerMask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(const Vector3& point1, const Vector3& point2, float radius,
                                                   LayerMask layerMask, QueryTriggerInteraction triggers) {
    // The shape is made in the same way as for CapsuleCast, so both agree on which space a pair of
    // points covers.
    return Overlap(CapsuleBetween(point1, point2, radius), layerMask, triggers);
}

}  // namespace zorb
