/*
 * Gives an obstacle's outline on the ground and decides, frame by frame, when its hole in the nav
 * mesh must be cut, moved or closed. Enabling puts it on the world's list; NeedsCarving then
 * records where and how it carves in the carved fields, which the tile builder reads, and
 * `carvedAt` alone says whether there is a hole. Disabling takes it off the list and queues its
 * last footprint for rebuilding.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/NavMeshWorld.h"

namespace zorb {

void NavMeshObstacle::Describe(Type<NavMeshObstacle>& type) {
    type.Field("shape", &NavMeshObstacle::shape)
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size)
        .Field("radius", &NavMeshObstacle::radius)
        .Field("height", &NavMeshObstacle::height)
        .Field("carving", &NavMeshObstacle::carving)
        .Field("carveOnlyStationary", &NavMeshObstacle::carveOnlyStationary)
        .Field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold)
        .Field("carvingTimeToStationary", &NavMeshObstacle::carvingTimeToStationary);
}

Vector3 NavMeshObstacle::WorldCenter() const {
    return GetTransform().TransformPoint(center);
}

std::vector<Vector3> NavMeshObstacle::Footprint(float widen) const {
    const Transform& transform = GetTransform();
    const Vector3 middle = WorldCenter();
    if (shape == NavMeshObstacleShape::Capsule) {
        // A ring of sixteen points about the axis, outside the circle.
        const Vector3 scale = glm::abs(transform.LossyScale());
        // The ring's edges, not its corners, must clear the circle, so the radius is divided by
        // cos(pi / 16), about 0.981: a radius of 0.5 widened by 0.5 puts the corners 1.02 out. An
        // uneven scale counts by its larger side.
        const float reach =
            (std::abs(radius) * std::max(scale.x, scale.z) + widen) / std::cos(glm::pi<float>() / 16);
        std::vector<Vector3> ring;
        for (int i = 0; i < 16; ++i) {
            const float angle = 2 * glm::pi<float>() * static_cast<float>(i) / 16;
            ring.push_back(middle + Vector3(std::cos(angle), 0, std::sin(angle)) * reach);
        }
        return ring;
    }
    // The box's axes on the ground, each half edge widened.
    const auto half = [&](int axis) {
        Vector3 edge;
        edge[axis] = size[axis] * 0.5f;
        Vector3 flat = transform.TransformVector(edge);
        flat.y = 0;
        const float length = glm::length(flat);
        // Widened along its own direction: a half edge of 1 m with 0.5 to add becomes 1.5 long. An
        // edge with no length on the ground has no direction to widen, so it comes back as zero
        // and is replaced below.
        return length > 1e-6f ? flat * ((length + widen) / length) : Vector3();
    };
    Vector3 across = half(0), along = half(2);
    if (across == Vector3()) across = Vector3(widen, 0, 0);
    if (along == Vector3()) along = Vector3(0, 0, widen);
    // In order round the outline, so that neighbours in the list share an edge.
    return {middle - across - along, middle + across - along, middle + across + along,
            middle - across + along};
}

float NavMeshObstacle::Reach() const {
    float reach = 0;
    // Unwidened, as the agents' radius is no part of it: a box of 2 by 2 m reaches 1.41, its half
    // diagonal.
    for (const Vector3& corner : Footprint(0))
        reach = std::max(
            reach, glm::length(Vector2(corner.x, corner.z) - Vector2(WorldCenter().x, WorldCenter().z)));
    return reach;
}

bool NavMeshObstacle::NeedsCarving(float deltaTime) {
    for (const float value : {center.x, center.y, center.z, size.x, size.y, size.z, radius, height,
                              carvingMoveThreshold, carvingTimeToStationary}) {
        // NaN compares false with everything, so it would slip through the tests below instead of
        // stopping them.
        if (!IsFinite(value))
            throw Error(ErrorKind::Argument, "the nav mesh obstacle of \"{}\" has a size that is not finite",
                        Name());
    }
    const Vector3 position = WorldCenter();
    const bool moved = glm::length(position - lastPosition_) > 1e-4f;
    lastPosition_ = position;
    stillFor_ = moved ? 0 : stillFor_ + deltaTime;
    const bool wanted = carving && IsActiveAndEnabled();
    // Small drifts are measured from where it carved, not from the last frame, so slow creeping
    // adds up until it passes the threshold.
    if (!wanted || (carvedAt && glm::length(position - *carvedAt) > carvingMoveThreshold)) {
        const bool had = carvedAt.has_value();
        carvedAt.reset();
        // The hole is given up here, and true is returned only if there was one to close. An
        // obstacle that may carve while moving goes on and carves at its new place in the same
        // call.
        if (!wanted || carveOnlyStationary) return had;
    }
    if (carvedAt) return false;
    // Together with the next line: one that carves only at rest waits out its time, unless it is
    // fresh and did not move this frame. With 0.5 seconds to wait and frames of 0.25, that takes
    // two still frames.
    if (carveOnlyStationary && stillFor_ < carvingTimeToStationary && moved) return false;
    if (carveOnlyStationary && stillFor_ < carvingTimeToStationary && !fresh_) return false;
    fresh_ = false;
    const NavMeshBuildSettings& settings = NavMeshWorld::Get().settings;
    carvedAt = position;
    carvedFootprint = Footprint(settings.agentRadius);
    const Vector3 scale = glm::abs(GetTransform().LossyScale());
    const float tall =
        shape == NavMeshObstacleShape::Capsule ? std::abs(height) * scale.y : std::abs(size.y) * scale.y;
    // The cut starts a climb below the obstacle, to catch ground an agent could step up from: a
    // centre at 1, a height of 2 and a climb of 0.4 cut from -0.4 to 2.
    carvedBottom = position.y - tall / 2 - settings.agentClimb;
    carvedTop = position.y + tall / 2;
    return true;
}

void NavMeshObstacle::OnEnabled() {
    NavMeshWorld::Get().obstacles.emplace_back(this);
    // Starting from the present place keeps the first check from seeing a jump, which would delay
    // the first carve.
    lastPosition_ = WorldCenter();
    stillFor_ = 0;
    fresh_ = true;
}

void NavMeshObstacle::OnDisabled() {
    // Asks only for a world that exists, so that disabling does not make one.
    NavMeshWorld* world = NavMeshWorld::IfMade();
    if (!world) return;
    std::erase(world->obstacles, Ref<NavMeshObstacle>(this));
    // Off the list, it gets no further check through it, so the hole's region is queued here for
    // the next frame.
    if (std::exchange(carvedAt, std::nullopt)) world->recarve.push_back(Bounds::Around(carvedFootprint));
}

}  // namespace zorb
