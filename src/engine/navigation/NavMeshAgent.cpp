/*
 * Moves agents over the nav mesh along planned corners and writes the result to their transforms.
 * Enabling an agent registers it with the world, which calls Advance each frame: it finds its
 * footing again if the mesh or the transform changed, then either crosses a link or steers, avoids
 * neighbours and slides along the surface. The position kept here lies on the mesh, with the
 * transform higher by the base offset. Two stored versions tie this together: the mesh version
 * tells whether the kept polygon still holds, and the transform version tells the agent's own
 * writes from moves made by others.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshWorld.h"

namespace zorb {
namespace {

constexpr int maxVisited = 256;  // Enough for a fast agent to cross many small polygons in a frame.

/// A corner this near counts as reached.
constexpr float cornerReach = 0.01f;

/// Seconds ahead that avoidance looks.
constexpr float lookAhead = 1;

// Length without height, so a corner slightly above or below the agent can still be reached: an
// offset of (3, 10, 4) gives 5.
float Flat(const Vector3& offset) {
    return glm::length(Vector2(offset.x, offset.z));
}

void RequireFinite(const Vector3& value, std::string_view what) {
    if (!IsFinite(value))
        throw Error(ErrorKind::Argument, "the {} given to a nav mesh agent is not finite", what);
}

}  // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
        .Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType)
        .Property("destination", &NavMeshAgent::Destination, &NavMeshAgent::SetDestinationProperty)
        .Unsaved()
        .Property("isStopped", &NavMeshAgent::IsStopped, &NavMeshAgent::SetStopped)
        .Unsaved()
        .Method("SetDestination", &NavMeshAgent::SetDestination)
        .Method("ResetPath", &NavMeshAgent::ResetPath)
        .Method("Warp", &NavMeshAgent::Warp);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    RequireFinite(target, "destination");
    // Kept even when the agent is off the mesh: Advance plans toward it once the agent finds a
    // footing. A partial path also returns true.
    destination_ = target;
    if (!onMesh_) {
        Log::Warning("the nav mesh agent of \"{}\" is not on a nav mesh and cannot go anywhere", Name());
        return false;
    }
    Replan();
    return status_ != NavMeshPathStatus::PathInvalid;
}

Vector3 NavMeshAgent::Destination() const {
    return destination_ ? *destination_ : position_;
}

// Every corner is checked before the old path is dropped, so a throw changes nothing, whereas an
// invalid or empty path does clear the old one. The corners carry no link flags, so all are walked
// as plain ground. The last one becomes the destination, and a change of mesh replans toward it.
bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    for (const Vector3& corner : path.corners) RequireFinite(corner, "path");
    ResetPath();
    if (path.corners.empty() || path.status == NavMeshPathStatus::PathInvalid) return false;
    corners_ = path.corners;
    linkStarts_.assign(corners_.size(), false);
    // Corner 0 is where the path starts, so the agent heads for corner 1 unless there is only one.
    corner_ = corners_.size() > 1 ? 1 : 0;
    status_ = path.status;
    destination_ = corners_.back();
    return true;
}

// A copy with all corners, including those already passed; changing it does not steer the agent.
Ref<NavMeshPath> NavMeshAgent::Path() const {
    const auto path = New<NavMeshPath>();
    path->corners = corners_;
    path->status = status_;
    return path;
}

// Leaves the velocity alone, so a moving agent slows down at its acceleration instead of stopping
// dead.
void NavMeshAgent::ResetPath() {
    corners_.clear();
    linkStarts_.clear();
    onLink_ = false;
    corner_ = 0;
    destination_.reset();
    status_ = NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    RequireFinite(target, "target");
    const NavMeshWorld& world = NavMeshWorld::Get();
    if (!onMesh_) {
        path.corners.clear();
        path.status = NavMeshPathStatus::PathInvalid;
        return false;
    }
    return world.FindPath(position_, target, world.Filter(areaMask, costs_ ? &*costs_ : nullptr), path);
}

// Sums the way to the current corner and the legs after it: from the origin, with corners (3, 0,
// 0) and (3, 0, 4) ahead, it is 3 + 4 = 7. It is also 0 without a path, so 0 alone does not mean
// arrival.
float NavMeshAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    float distance = glm::length(corners_[corner_] - position_);
    for (size_t i = corner_ + 1; i < corners_.size(); ++i)
        distance += glm::length(corners_[i] - corners_[i - 1]);
    return distance;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    RequireFinite(position, "position");
    if (!Place(position, std::max(radius, 0.0f) + 1)) return false;
    velocity_ = desired_ = {};
    ResetPath();
    if (updatePosition) {
        GetTransform().SetPosition(position_ + Vector3(0, baseOffset, 0));
        // Taken after the write; otherwise Advance would see a move by hand and place the agent
        // again.
        writtenVersion_ = GetTransform().Version();
    }
    return true;
}

// Slides along the mesh and stops at its edges. The path is kept.
void NavMeshAgent::Move(const Vector3& offset) {
    RequireFinite(offset, "offset");
    if (!onMesh_) return;
    Constrain(position_ + offset);
    if (updatePosition) {
        GetTransform().SetPosition(position_ + Vector3(0, baseOffset, 0));
        writtenVersion_ = GetTransform().Version();
    }
}

// Only a starting value: the next Advance pulls it toward the desired velocity at the agent's
// acceleration.
void NavMeshAgent::SetVelocity(const Vector3& velocity) {
    RequireFinite(velocity, "velocity");
    velocity_ = velocity;
}

Vector3 NavMeshAgent::SteeringTarget() const {
    return HasPath() ? corners_[corner_] : position_;
}

float NavMeshAgent::GetAreaCost(int area) const {
    // Read even when the agent has its own costs, because this call throws for a bad area before
    // the array below is indexed.
    const float shared = NavMesh::GetAreaCost(area);
    return costs_ ? (*costs_)[area] : shared;
}

void NavMeshAgent::SetAreaCost(int area, float cost) {
    // Called just for its range check.
    NavMesh::GetAreaCost(area);
    if (!IsFinite(cost) || cost < 1)
        throw Error(ErrorKind::Argument, "the cost of a nav mesh area must be finite and at least 1, not {}",
                    cost);
    // The first override copies all shared costs. From then on, later changes to the shared ones
    // do not reach this agent.
    if (!costs_) costs_ = NavMeshWorld::Get().costs;
    (*costs_)[area] = cost;
}

// Not finding the mesh here is no error: the agent is registered, and Advance tries again each
// frame, so it may be enabled before the mesh is built.
void NavMeshAgent::OnEnabled() {
    NavMeshWorld& world = NavMeshWorld::Get();
    world.agents.emplace_back(this);
    Place(GetTransform().Position() - Vector3(0, baseOffset, 0), std::max(radius, 0.5f));
}

// Path and destination stay, so an agent enabled again can carry on to the same place.
void NavMeshAgent::OnDisabled() {
    if (NavMeshWorld* world = NavMeshWorld::IfMade()) std::erase(world->agents, Ref<NavMeshAgent>(this));
    onMesh_ = false;
    velocity_ = desired_ = {};
}

// Run on each placing and each frame, since the settings are public fields that can change at any
// moment. Negative values pass; where they would do harm they are raised to 0 at the point of use.
void NavMeshAgent::RequireSettings() const {
    for (const float value :
         {speed, angularSpeed, acceleration, stoppingDistance, radius, height, baseOffset}) {
        if (!IsFinite(value))
            throw Error(ErrorKind::Argument, "the nav mesh agent of \"{}\" has a setting that is not finite",
                        Name());
    }
}

// Snaps to the nearest polygon within reach. On failure the old position and polygon stay but the
// agent counts as off the mesh, which makes Advance keep trying.
bool NavMeshAgent::Place(const Vector3& position, float reach) {
    RequireSettings();
    const NavMeshWorld& world = NavMeshWorld::Get();
    meshVersion_ = world.version;
    Vector3 nearest;
    const NavFilter filter = world.Filter(areaMask);
    const NavPolygon polygon =
        world.Nearest(position, Vector3(reach, std::max(height, 0.1f), reach), filter, nearest);
    onMesh_ = polygon != 0;
    if (!onMesh_) return false;
    polygon_ = polygon;
    position_ = nearest;
    return true;
}

// Needs a destination, which it reads without a test. A partial path is accepted, and the agent
// then walks as far as that leads.
void NavMeshAgent::Replan() {
    NavMeshPath path;
    corners_.clear();
    linkStarts_.clear();
    corner_ = 0;
    onLink_ = false;
    const NavMeshWorld& world = NavMeshWorld::Get();
    if (!onMesh_ ||
        !world.FindPath(position_, *destination_, world.Filter(areaMask, costs_ ? &*costs_ : nullptr), path,
                        &linkStarts_)) {
        status_ = NavMeshPathStatus::PathInvalid;
        return;
    }
    corners_ = std::move(path.corners);
    corner_ = corners_.size() > 1 ? 1 : 0;
    status_ = path.status;
}

// While on a link, the current corner is the link's start. With corners A, S, E, B and the link
// from S to E, the index goes from 1 to 2, the agent is placed at E, and the index goes on to 3,
// toward B. If E is the last corner, it stays at 2.
void NavMeshAgent::CompleteOffMeshLink() {
    if (!onLink_ || corner_ + 1 >= corners_.size()) return;
    onLink_ = false;
    ++corner_;
    Place(corners_[corner_], std::max(radius, 0.5f));
    if (corner_ + 1 < corners_.size()) ++corner_;
    if (updatePosition) {
        GetTransform().SetPosition(position_ + Vector3(0, baseOffset, 0));
        writtenVersion_ = GetTransform().Version();
    }
}

// Returns true when the link takes up the whole frame. The flag is needed because, once under way,
// the agent is no longer near the start corner. Comparing the sizes keeps the lookup within the
// flags.
bool NavMeshAgent::Cross(float deltaTime) {
    const bool atLink = HasPath() && corner_ + 1 < corners_.size() && linkStarts_.size() == corners_.size() &&
                        linkStarts_[corner_] && Flat(corners_[corner_] - position_) <= cornerReach;
    if (!atLink && !onLink_) return false;
    onLink_ = true;
    if (!autoTraverseOffMeshLink || stopped_) {
        velocity_ = desired_ = {};
        return true;
    }
    // Straight over to the far end, at its speed, whatever lies between.
    const Vector3 end = corners_[corner_ + 1];
    const float pace = std::max(speed, 0.0f);
    velocity_ = desired_ = Normalized(end - position_) * pace;
    // Written directly rather than through Constrain, which would hold the agent to the mesh it is
    // leaving. The polygon is out of date until CompleteOffMeshLink places the agent at the far
    // end.
    position_ = MoveTowards(position_, end, pace * deltaTime);
    if (glm::length(end - position_) <= cornerReach) CompleteOffMeshLink();
    return true;
}

void NavMeshAgent::Constrain(const Vector3& target) {
    const NavMeshWorld& world = NavMeshWorld::Get();
    if (!world.query) return;
    // A polygon of a mesh since replaced could name a polygon of the new one.
    if (meshVersion_ != world.version && !Place(position_, std::max(radius, 0.5f))) return;
    const NavFilter filter = world.Filter(areaMask);
    Vector3 result;
    const std::vector<NavPolygon> visited =
        world.query->MoveAlongSurface(polygon_, position_, target, filter, maxVisited, result);
    if (visited.empty()) return;
    // The last polygon visited is where the move ended, and the next move starts from it, so
    // polygon and position must change together.
    polygon_ = visited.back();
    float floor = result.y;
    if (world.query->Height(polygon_, result, floor)) result.y = floor;
    position_ = result;
}

Vector3 NavMeshAgent::Avoid(const Vector3& desired) const {
    struct Neighbour {
        Vector3 position;
        Vector3 velocity;
        float radius;
    };
    const NavMeshWorld& world = NavMeshWorld::Get();
    std::vector<Neighbour> neighbours;
    for (const Ref<NavMeshAgent>& other : world.agents) {
        if (other && other.Get() != this && other->onMesh_)
            neighbours.push_back({other->position_, other->velocity_, std::max(other->radius, 0.0f)});
    }
    for (const Ref<NavMeshObstacle>& obstacle : world.obstacles) {
        // Carved obstacles are already holes in the mesh, so the path leads round them. The others
        // count as neighbours that stand still.
        if (obstacle && obstacle->IsActiveAndEnabled() && !obstacle->carvedAt)
            neighbours.push_back({obstacle->WorldCenter(), {}, obstacle->Reach()});
    }
    Vector3 result = desired;
    const float pace = std::max(speed, 0.0f);
    for (const Neighbour& other : neighbours) {
        Vector3 offset = other.position - position_;
        offset.y = 0;
        const float distance = glm::length(offset);
        const float together = std::max(radius, 0.0f) + other.radius;
        const float range = together + pace * lookAhead;
        // With radii of 0.5 each and a speed of 3.5, neighbours beyond 1 + 3.5 = 4.5 are ignored.
        // One at the very same spot gives no direction and would divide by zero.
        if (distance > range || distance < 1e-4f) continue;
        const Vector3 toward = offset / distance;
        // Apart, when they already overlap.
        if (distance < together) result -= toward * pace * (together - distance) / together;
        // Velocity relative to the neighbour, including the steering added for earlier ones. If it
        // does not point toward the neighbour, the two are not closing in.
        const Vector3 closing = result - other.velocity;
        if (glm::dot(closing, toward) <= 0 || SquaredLength(closing) < 1e-8f) continue;
        // Where the other passes, seen along the way this one closes in.
        const Vector3 way = Normalized(closing);
        // The part of the offset across the way is how far off the neighbour would pass; at the
        // sum of the radii or more, it passes clear.
        const Vector3 lateral = offset - way * glm::dot(offset, way);
        if (glm::length(lateral) >= together) continue;
        // A quarter turn from the way, flipped when the neighbour lies on that side. Head on there
        // is no such side and the turn stays as it is; since two agents that meet face opposite
        // ways, they swerve apart.
        Vector3 side(way.z, 0, -way.x);
        if (glm::length(lateral) > 1e-3f && glm::dot(lateral, side) > 0) side = -side;
        // Stronger the nearer the neighbour: at a pace of 4, half the range away, it adds 4 * 0.5
        // * 1.5 = 3. The sum is cut back to the pace at the end.
        result += side * pace * (1 - distance / range) * 1.5f;
    }
    return ClampLength(result, pace);
}

void NavMeshAgent::Advance(float deltaTime) {
    RequireSettings();
    const NavMeshWorld& world = NavMeshWorld::Get();
    Transform& transform = GetTransform();
    const Vector3 lift(0, baseOffset, 0);
    if (meshVersion_ != world.version || !onMesh_) {
        // The mesh is new: stand on it again, and find the way again.
        const Vector3 from = onMesh_ ? position_ : transform.Position() - lift;
        // An agent without a footing waits here for the next frame, with its destination kept.
        if (!Place(from, std::max(radius, 0.5f))) return;
        if (destination_) Replan();
    } else if (updatePosition && transform.Version() != writtenVersion_) {
        // Moved by hand: carries on from there.
        if (!Place(transform.Position() - lift, std::max(radius, 0.5f))) return;
        if (destination_) Replan();
    }

    // Comes before steering, which would keep the agent on the mesh at the start of the link.
    if (Cross(deltaTime)) {
        if (updatePosition) transform.SetPosition(position_ + lift);
        writtenVersion_ = transform.Version();
        return;
    }
    desired_ = {};
    const bool walking = HasPath() && !stopped_;
    if (walking) {
        // Passes corners already reached, but stops at the last one and at the start of a link,
        // which Cross has to find as the current corner.
        while (corner_ + 1 < corners_.size() && Flat(corners_[corner_] - position_) <= cornerReach &&
               !(corner_ < linkStarts_.size() && linkStarts_[corner_]))
            ++corner_;
        const float remaining = RemainingDistance();
        const bool last = corner_ + 1 == corners_.size();
        float pace = std::max(speed, 0.0f);
        if (last && remaining <= std::max(stoppingDistance, cornerReach)) {
            pace = 0;
        } else if (autoBraking && last) {
            // The speed from which the agent can still stop in the distance left: with an
            // acceleration of 8 and 1 metre to go, the root of 2 * 8 * 1 is 4.
            pace = std::min(pace, std::sqrt(2 * std::max(acceleration, 0.0f) *
                                            std::max(0.0f, remaining - stoppingDistance)));
        }
        Vector3 toward = corners_[corner_] - position_;
        toward.y = 0;
        desired_ = Normalized(toward) * pace;
        if (obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance) desired_ = Avoid(desired_);
    }
    // Limits the change per frame: at an acceleration of 8 and 0.02 seconds, by 0.16. Without a
    // path the target is zero, so the agent brakes the same way.
    velocity_ = MoveTowards(velocity_, desired_, std::max(acceleration, 0.0f) * deltaTime);

    // A fast agent may pass several corners in a frame; it goes round each rather than cutting across.
    float step = glm::length(velocity_) * deltaTime;
    Vector3 heading = Normalized(velocity_);
    // Spends the frame's distance leg by leg. With 0.5 to go and a corner 0.2 ahead, it moves to
    // the corner and takes the other 0.3 along the next leg. The limit of eight turns bounds the
    // work when corners crowd together.
    for (int turn = 0; step > 1e-6f && turn < 8; ++turn) {
        Vector3 goal = position_ + heading * step;
        // Past a corner it is on the path's next leg; before, only when nothing steered it aside.
        if (walking && (turn > 0 || glm::dot(heading, Normalized(desired_)) > 0.99f)) {
            const float toCorner = Flat(corners_[corner_] - position_);
            if (step >= toCorner) {
                goal = corners_[corner_];
                step -= toCorner;
                Constrain(goal);
                const bool link = corner_ < linkStarts_.size() && linkStarts_[corner_];
                // At the path's end or a link the rest of the step is dropped; Cross takes up the
                // link in the next frame.
                if (corner_ + 1 >= corners_.size() || link) break;
                ++corner_;
                Vector3 next = corners_[corner_] - position_;
                next.y = 0;
                heading = Normalized(next);
                // Turned without losing speed, so the next frame starts along the new leg.
                velocity_ = heading * glm::length(velocity_);
                continue;
            }
        }
        Constrain(goal);
        break;
    }

    // Below this speed the direction means little, and a zero velocity has none, so the agent
    // keeps its facing.
    if (updateRotation && Flat(velocity_) > 0.1f) {
        const Quaternion facing = LookRotation(Vector3(velocity_.x, 0, velocity_.z));
        transform.SetRotation(
            RotateTowards(transform.Rotation(), facing, std::max(angularSpeed, 0.0f) * deltaTime));
    }
    if (updatePosition) transform.SetPosition(position_ + lift);
    // Recorded last, after both rotation and position are written, so that neither looks like a
    // move by hand in the next frame.
    writtenVersion_ = transform.Version();
}

}  // namespace zorb
