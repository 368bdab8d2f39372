/*
 * Moves a capsule by sweeping it through the physics world along the requested offset. Move checks
 * its input, syncs the world, then tries a lift, sideways slides and a fall on a local position;
 * the transform is written only once the path is settled. SimpleMove turns a speed and the
 * gathered pull of gravity into such an offset. The flags of the last move are kept between calls,
 * and tell SimpleMove whether to start its fall anew.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

constexpr int maxSlides = 4;

}  // namespace

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Field("center", &CharacterController::center)
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance)
        .Method("Move", &CharacterController::Move)
        .Method("SimpleMove", &CharacterController::SimpleMove);
}

ColliderShape CharacterController::Shape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .center = center,
            .radius = radius,
            .height = std::max(height, 2 * radius),
            .axis = 1};
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!IsFinite(motion))
        throw Error(ErrorKind::Argument, "the move of the character controller of \"{}\" is not finite",
                    Name());
    if (!IsActiveAndEnabled())
        throw Error(ErrorKind::InvalidOperation, "the character controller of \"{}\" is not running", Name());
    for (const float value : {radius, height, slopeLimit, stepOffset, skinWidth, minMoveDistance}) {
        if (!IsFinite(value))
            throw Error(ErrorKind::Argument,
                        "the character controller of \"{}\" has a setting that is not finite", Name());
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    // Sync comes before Find, so that the proxy is looked up in the world as just synced.
    const bool solver = world.Sync();
    const PhysicsWorld::ColliderProxy* proxy = world.Find(*this);
    if (!solver)
        throw Error(ErrorKind::NotSupported, "the character controller of \"{}\" cannot move without physics",
                    Name());
    if (!proxy || !proxy->built)
        throw Error(ErrorKind::InvalidOperation, "the character controller of \"{}\" has no shape", Name());
    if (glm::length(motion) < minMoveDistance) {
        // Standing still, it still stands where it stood.
        velocity_ = {};
        return flags_;
    }

    Transform& transform = GetTransform();
    const Vector3 scale = glm::abs(transform.LossyScale());
    const float reach = std::abs(radius) * std::max(scale.x, scale.z);
    // Half the straight part between the round ends. With radius 0.5 and height 2 at scale 1,
    // reach is 0.5 and this is (2 - 1) / 2 = 0.5; a capsule squashed by its scale gets 0 and
    // becomes a ball.
    const float halfMiddle = std::max(0.0f, std::max(height, 2 * radius) * scale.y - 2 * reach) / 2;
    const auto capsule =
        world.MakeShape({.kind = PhysicsShapeSpec::Kind::Capsule, .radius = reach, .middle = 2 * halfMiddle});
    const float skin = std::max(skinWidth, 1e-3f);
    // The least upward part of a normal that counts as ground: about 0.707 at 45 degrees.
    const float walkable = std::cos(glm::radians(Clamp(slopeLimit, 0, 90)));

    PhysicsWorld::Query query;
    query.triggers = false;
    query.ignore = proxy->object.get();
    query.onlyFacing = true;
    const int layer = GetSceneObject().Layer();
    query.mask = 0;
    for (int other = 0; other < 32; ++other) {
        if (world.LayersCollide(layer, other)) query.mask.value |= 1 << other;
    }

    const Vector3 start = transform.TransformPoint(center);
    const float feet = start.y - halfMiddle - reach;
    Vector3 position = start;
    const auto sweep = [&](const Vector3& direction, float distance) -> std::optional<RaycastHit> {
        // Looks one skin further than the move, so that a surface which would end up inside the
        // skin is found too.
        auto hits = world.SweepTest(*capsule, {position, {}}, direction, distance + skin, query);
        if (hits.empty()) return std::nullopt;
        return hits[0];
    };
    // How far to go along the direction before the skin would touch what was hit.
    const auto advance = [&](const std::optional<RaycastHit>& hit, float distance) {
        // A hit at 0.5 with a skin of 0.08 allows 0.42; a hit nearer than the skin allows 0, not a
        // step back.
        return hit ? Clamp(hit->distance - skin, 0, distance) : distance;
    };

    // The face under the point where the capsule came down: its rounded bottom meets edges at a slant, so
    // the surface itself is asked, a little toward the capsule's middle.
    const auto TooSteep = [&](const RaycastHit& hit) {
        Vector3 inward = position - hit.point;
        inward.y = 0;
        const Vector3 probe = hit.point + Normalized(inward) * 0.01f + Axis::up * 0.05f;
        PhysicsWorld::Query ground = query;
        ground.onlyFacing = false;
        // The ray runs from 0.05 above the point to 0.05 below it. Finding no face counts as not
        // too steep.
        const auto faces = world.RayTest(probe, -Axis::up, 0.1f, ground);
        return !faces.empty() && faces[0].normal.y < walkable;
    };
    const Vector3 across(motion.x, 0, motion.z);
    const float rise = std::max(motion.y, 0.0f);
    const float step = std::max(stepOffset, 0.0f);

    // Lifts by the step height first, so that the sideways move passes over steps; the fall takes it back.
    // A landing higher than a step is undone and tried without the lift.
    const auto attempt = [&](float stepLift, bool& landed) {
        position = start;
        CollisionFlags flags = CollisionFlags::None;
        const float lift = rise + stepLift;
        float lifted = 0;
        if (lift > 0) {
            const auto hit = sweep(Axis::up, lift);
            lifted = advance(hit, lift);
            position.y += lifted;
            // Only a ceiling that cuts into the asked rise counts; one that merely shortens the
            // step lift sets no flag.
            if (hit && lifted < rise) flags = flags | CollisionFlags::Above;
        }
        Vector3 remaining = across;
        for (int slide = 0; slide < maxSlides && SquaredLength(remaining) > 1e-12f; ++slide) {
            const float distance = glm::length(remaining);
            const Vector3 direction = remaining / distance;
            const auto hit = sweep(direction, distance);
            const float moved = advance(hit, distance);
            position += direction * moved;
            if (!hit) break;
            Vector3 left = remaining * (1 - moved / distance);
            Vector3 normal = hit->normal;
            // The rounded bottom meets the edge of a ledge at a slant; what is higher than a step is a wall.
            const bool tooHigh = hit->point.y - feet > step + skin;
            if (normal.y < walkable || tooHigh) {
                // A wall: slide along it without climbing it.
                flags = flags | CollisionFlags::Sides;
                normal = Normalized(Vector3(normal.x, 0, normal.z));
                left.y = 0;
            }
            // Takes out the part that runs into the surface: (1, 0, 1) against a wall with normal
            // (-1, 0, 0) leaves (0, 0, 1).
            remaining = left - normal * glm::dot(left, normal);
        }
        // Only the step's share of the lift is given back. With a rise of 0.2, a step of 0.3 and a
        // ceiling that stops the lift at 0.35, stepped is 0.15, and the fall returns the capsule
        // to 0.2.
        const float stepped = lifted - std::min(lifted, rise);
        const float fall = stepped + std::max(-motion.y, 0.0f);
        landed = true;
        if (fall > 0) {
            const auto hit = sweep(-Axis::up, fall);
            position.y -= advance(hit, fall);
            if (hit) flags = flags | CollisionFlags::Below;
            if (stepped > 0 && hit && hit->point.y - feet > step + skin) landed = false;
            if (stepped > 0 && hit && position.y > start.y + 1e-3f && TooSteep(*hit)) landed = false;
        }
        return flags;
    };
    bool landed = true;
    CollisionFlags flags = attempt(SquaredLength(across) > 0 ? step : 0, landed);
    if (!landed) flags = attempt(0, landed);

    // The difference is applied, not position itself, which is the capsule's middle and may lie
    // away from the transform's origin by center.
    transform.SetPosition(transform.Position() + (position - start));
    world.Sync();
    const float frame = Time::DeltaTime();
    // Measured from the way really made, not the one asked for. A frame of no length gives zero
    // instead of a division by zero.
    velocity_ = frame > 0 ? (position - start) / frame : Vector3();
    return flags_ = flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    if (!IsFinite(speed))
        throw Error(ErrorKind::Argument, "the speed of the character controller of \"{}\" is not finite",
                    Name());
    const float frame = Time::DeltaTime();
    // On the ground it still falls for one frame, which is how it finds the ground again.
    const float pull = PhysicsWorld::Get().gravity.y * frame;
    // Set anew on the ground, so that the fall speed does not build up while standing. With
    // gravity -10 and a frame of 0.02 it stays at -0.2; in the air it goes on to -0.4 and -0.6.
    fallSpeed_ = IsGrounded() ? pull : fallSpeed_ + pull;
    Move(Vector3(speed.x, fallSpeed_, speed.z) * frame);
    return IsGrounded();
}

}  // namespace zorb
