/*
 * Opens the physics engine to scripts: scene-wide casts and overlap tests, the collider types, the
 * character controller and rigid bodies. Local functions adapt the engine's results first: a
 * single cast becomes a flag and a hit, and queries with many results become a script table.
 * PhysicsWrap registers these with defaults for the trailing arguments, so that short calls search
 * without a distance limit and on all layers. The collider classes build on Collider, which
 * carries the members they share.
 */
#include "binding/Wrappers.h"
#include "binding/engine/physics/RaycastHitConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace zorb {
namespace {

using Triggers = QueryTriggerInteraction;

/// Casts give a flag and the hit, an empty one for a miss, as scripts expect of them.
std::pair<bool, RaycastHit> Flagged(const std::optional<RaycastHit>& hit) {
    // A miss yields a default-constructed RaycastHit and not an absent value, so scripts have to
    // check the flag before they use the hit.
    return {hit.has_value(), hit.value_or(RaycastHit{})};
}

// One of two functions behind the script name Raycast; the other takes origin and direction
// separately. They have different C++ names because each is passed to Register as a template
// argument, which must name a single function.
std::pair<bool, RaycastHit> RaycastRay(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    return Flagged(Physics::Raycast(ray, maxDistance, mask, triggers));
}

std::pair<bool, RaycastHit> RaycastFrom(const Vector3& origin, const Vector3& direction, float maxDistance,
                                        LayerMask mask, Triggers triggers) {
    // The braces build a Ray from the two vectors, so both forms end in the same engine query.
    return Flagged(Physics::Raycast({origin, direction}, maxDistance, mask, triggers));
}

TableOf<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    // The braces wrap the engine's list in TableOf, which marks it for scripts as a table. No flag
    // goes with it: the entries themselves show whether anything was hit.
    return {Physics::RaycastAll(ray, maxDistance, mask, triggers)};
}

// Has no maxDistance, since the two end points already bound the search.
std::pair<bool, RaycastHit> Linecast(const Vector3& start, const Vector3& end, LayerMask mask,
                                     Triggers triggers) {
    return Flagged(Physics::Linecast(start, end, mask, triggers));
}

std::pair<bool, RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                       Triggers triggers) {
    return Flagged(Physics::SphereCast(ray, radius, maxDistance, mask, triggers));
}

TableOf<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                  Triggers triggers) {
    // Returns the results in the order the engine gives them; nothing is sorted here.
    return {Physics::SphereCastAll(ray, radius, maxDistance, mask, triggers)};
}

// The capsule is given by two points and a radius, then swept along direction for up to
// maxDistance.
std::pair<bool, RaycastHit> CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                                        const Vector3& direction, float maxDistance, LayerMask mask,
                                        Triggers triggers) {
    return Flagged(Physics::CapsuleCast(point1, point2, radius, direction, maxDistance, mask, triggers));
}

TableOf<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                   const Vector3& direction, float maxDistance, LayerMask mask,
                                   Triggers triggers) {
    return {Physics::CapsuleCastAll(point1, point2, radius, direction, maxDistance, mask, triggers)};
}

// Overlap tests report colliders and not hits, so there is no contact point or distance to read.
// The Ref entries keep the colliders as counted references in the table.
TableOf<Ref<Collider>> OverlapCapsule(const Vector3& point1, const Vector3& point2, float radius,
                                      LayerMask mask, Triggers triggers) {
    return {Physics::OverlapCapsule(point1, point2, radius, mask, triggers)};
}

TableOf<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask mask, Triggers triggers) {
    return {Physics::OverlapSphere(center, radius, mask, triggers)};
}

TableOf<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                  const Quaternion& orientation, LayerMask mask, Triggers triggers) {
    // Orientation comes before the mask here, so a script that wants to pass a mask must give an
    // orientation too.
    return {Physics::OverlapBox(center, halfExtents, orientation, mask, triggers)};
}

// Tests this one collider and not the scene, which is why it takes neither a mask nor a trigger
// setting.
std::pair<bool, RaycastHit> ColliderRaycast(Collider& self, const Ray& ray, float maxDistance) {
    return Flagged(self.Raycast(ray, maxDistance));
}

}  // namespace

void PhysicsWrap::Register(State& state) {
    // The braces hold defaults for the last arguments, in order. Raycast(ray) therefore runs with
    // infinity, allLayers and UseGlobal, while Raycast(ray, 10) replaces only the distance.
    // Linecast and the overlap tests list no infinity because they have no distance argument. When
    // a parameter is added to one of the local functions, its defaults and its Describe names must
    // be changed along with it, as they match by position. Linecast's second point is called
    // finish for scripts, although the C++ parameter is end.
    state.Library("Physics")
        .Method<&RaycastRay>("Raycast", {infinity, allLayers, Triggers::UseGlobal})
        .Describe({"ray", "maxDistance", "mask", "triggers"})
        .Method<&RaycastFrom>("Raycast", {infinity, allLayers, Triggers::UseGlobal})
        .Describe({"origin", "direction", "maxDistance", "mask", "triggers"})
        .Method<&RaycastAll>("RaycastAll", {infinity, allLayers, Triggers::UseGlobal})
        .Describe({"ray", "maxDistance", "mask", "triggers"})
        .Method<&Linecast>("Linecast", {allLayers, Triggers::UseGlobal})
        .Describe({"start", "finish", "mask", "triggers"})
        .Method<&SphereCast>("SphereCast", {infinity, allLayers, Triggers::UseGlobal})
        .Describe({"ray", "radius", "maxDistance", "mask", "triggers"})
        .Method<&SphereCastAll>("SphereCastAll", {infinity, allLayers, Triggers::UseGlobal})
        .Describe({"ray", "radius", "maxDistance", "mask", "triggers"})
        .Method<&CapsuleCast>("CapsuleCast", {infinity, allLayers, Triggers::UseGlobal})
        .Describe({"point1", "point2", "radius", "direction", "maxDistance", "mask", "triggers"})
        .Method<&CapsuleCastAll>("CapsuleCastAll", {infinity, allLayers, Triggers::UseGlobal})
        .Describe({"point1", "point2", "radius", "direction", "maxDistance", "mask", "triggers"})
        .Method<&OverlapSphere>("OverlapSphere", {allLayers, Triggers::UseGlobal})
        .Describe({"center", "radius", "mask", "triggers"})
        .Method<&OverlapCapsule>("OverlapCapsule", {allLayers, Triggers::UseGlobal})
        .Describe({"point1", "point2", "radius", "mask", "triggers"})
        .Method<&OverlapBox>("OverlapBox", {Quaternion(), allLayers, Triggers::UseGlobal})
        .Describe({"center", "halfExtents", "orientation", "mask", "triggers"})
        .Method<&Physics::CheckSphere>("CheckSphere", {allLayers, Triggers::UseGlobal})
        .Describe({"center", "radius", "layerMask", "triggers"})
        .Method<&Physics::IgnoreLayerCollision>("IgnoreLayerCollision", {true})
        .Describe({"layer1", "layer2", "ignore"})
        .Method<&Physics::GetIgnoreLayerCollision>("GetIgnoreLayerCollision")
        .Describe({"layer1", "layer2"})
        .Method<&Physics::SyncTransforms>("SyncTransforms")
        .Variable<&Physics::Gravity, &Physics::SetGravity>("gravity")
        .Variable<&Physics::QueriesHitTriggers, &Physics::SetQueriesHitTriggers>("queriesHitTriggers");
    // Names the values for the triggers argument of the queries above.
    state.Enum<QueryTriggerInteraction>("QueryTriggerInteraction");
    // Used by the force methods of RigidBody, though registered here with the library.
    state.Enum<ForceMode>("ForceMode");
    // Names the flags that a CharacterController gives as collisionFlags.
    state.Enum<CollisionFlags>("CollisionFlags");
}

void ColliderWrap::Register(State& state) {
    // Raycast has no defaults here, so scripts must pass maxDistance, unlike with the library's
    // Raycast. Assigning enabled calls SetEnabled, so the engine can react to the change. The body
    // is exposed as attachedRigidbody, with a small b, while the class is called RigidBody;
    // scripts depend on both spellings.
    state.Class<Collider, Component>("Collider")
        .Method<&ColliderRaycast>("Raycast")
        .Describe({"ray", "maxDistance"})
        .Variable<&Collider::isTrigger>("isTrigger")
        .Variable(
            "enabled", [](Collider& self) { return self.Enabled(); },
            [](Collider& self, bool enabled) { self.SetEnabled(enabled); })
        .Variable<&Collider::AttachedRigidBody>("attachedRigidbody")
        .Variable<&Collider::GetBounds>("bounds");
}

void BoxColliderWrap::Register(State& state) {
    // Adds only the shape; isTrigger, enabled, bounds and Raycast come from Collider.
    state.Class<BoxCollider, Collider>("BoxCollider")
        .Variable<&BoxCollider::center>("center")
        .Variable<&BoxCollider::size>("size");
}

void SphereColliderWrap::Register(State& state) {
    state.Class<SphereCollider, Collider>("SphereCollider")
        .Variable<&SphereCollider::center>("center")
        .Variable<&SphereCollider::radius>("radius");
}

void CharacterControllerWrap::Register(State& state) {
    // Bound as a Collider, so a controller can also be used wherever scripts expect one, for
    // example as an entry in an overlap table. Move takes a motion and SimpleMove a speed, so
    // their arguments are not interchangeable.
    state.Class<CharacterController, Collider>("CharacterController")
        .Method<&CharacterController::Move>("Move")
        .Describe({"motion"})
        .Method<&CharacterController::SimpleMove>("SimpleMove")
        .Describe({"speed"})
        .Variable<&CharacterController::IsGrounded>("isGrounded")
        .Variable<&CharacterController::GetCollisionFlags>("collisionFlags")
        .Variable<&CharacterController::Velocity>("velocity")
        .Variable<&CharacterController::center>("center")
        .Variable<&CharacterController::radius>("radius")
        .Variable<&CharacterController::height>("height")
        .Variable<&CharacterController::slopeLimit>("slopeLimit")
        .Variable<&CharacterController::stepOffset>("stepOffset")
        .Variable<&CharacterController::skinWidth>("skinWidth")
        .Variable<&CharacterController::minMoveDistance>("minMoveDistance");
}

void CapsuleColliderWrap::Register(State& state) {
    // The shape depends on direction as well as on radius and height.
    state.Class<CapsuleCollider, Collider>("CapsuleCollider")
        .Variable<&CapsuleCollider::center>("center")
        .Variable<&CapsuleCollider::radius>("radius")
        .Variable<&CapsuleCollider::height>("height")
        .Variable<&CapsuleCollider::direction>("direction");
}

void RigidBodyWrap::Register(State& state) {
    // The three force methods default to ForceMode::Force, so AddForce(force) equals
    // AddForce(force, ForceMode.Force). Mass, velocities, position, rotation and isKinematic are
    // written through setters, which lets the engine act on an assignment. Assigning position
    // calls SetPosition, while MovePosition is a separate engine function; the same split holds
    // for rotation and MoveRotation.
    state.Class<RigidBody, Component>("RigidBody")
        .Method<&RigidBody::AddForce>("AddForce", {ForceMode::Force})
        .Describe({"force", "mode"})
        .Method<&RigidBody::AddTorque>("AddTorque", {ForceMode::Force})
        .Describe({"torque", "mode"})
        .Method<&RigidBody::AddForceAtPosition>("AddForceAtPosition", {ForceMode::Force})
        .Describe({"force", "position", "mode"})
        .Method<&RigidBody::MovePosition>("MovePosition")
        .Describe({"position"})
        .Method<&RigidBody::MoveRotation>("MoveRotation")
        .Describe({"rotation"})
        .Method<&RigidBody::IsSleeping>("IsSleeping")
        .Method<&RigidBody::Sleep>("Sleep")
        .Method<&RigidBody::WakeUp>("WakeUp")
        .Variable<&RigidBody::Mass, &RigidBody::SetMass>("mass")
        .Variable<&RigidBody::IsKinematic, &RigidBody::SetKinematic>("isKinematic")
        .Variable<&RigidBody::Velocity, &RigidBody::SetVelocity>("velocity")
        .Variable<&RigidBody::AngularVelocity, &RigidBody::SetAngularVelocity>("angularVelocity")
        .Variable<&RigidBody::Position, &RigidBody::SetPosition>("position")
        .Variable<&RigidBody::Rotation, &RigidBody::SetRotation>("rotation")
        .Variable<&RigidBody::useGravity>("useGravity")
        .Variable<&RigidBody::drag>("drag")
        .Variable<&RigidBody::angularDrag>("angularDrag")
        .Variable<&RigidBody::sleepThreshold>("sleepThreshold");
}

}  // namespace zorb
