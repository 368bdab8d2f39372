/*
 * Runs ray, sweep and overlap queries against the solver and turns its raw hits into scene
 * colliders. Each entry point gives up early when there is nothing to find, syncs the world with
 * the transforms, then passes the solver a sink that lives on the stack for that one call. The
 * sinks resolve each solver object to its collider and filter it by the query. Rays and sweeps
 * share one Gatherer, whose return value tells the solver how far to go on looking.
 */
#include <unordered_map>

#include "engine/physics/PhysicsWorld.h"

namespace zorb {
namespace {

/// Gathers hits for one query: the nearest, or the nearest of each collider.
struct Gatherer {
    const PhysicsWorld& world;
    const PhysicsWorld::Query& query;
    Vector3 origin;
    Vector3 direction;
    float distance;
    std::vector<RaycastHit> hits;
    // Used when the query wants all hits: the index in `hits` of each collider's entry.
    std::unordered_map<const Collider*, size_t> placeOf;

    bool Accepts(const Collider& collider) const {
        if (query.only && &collider != query.only) return false;
        if (std::ranges::find(query.passOver, Ref<Collider>(const_cast<Collider*>(&collider))) !=
            query.passOver.end())
            return false;
        if (collider.isTrigger && !query.triggers) return false;
        return query.mask.Contains(collider.GetSceneObject().Layer());
    }

    /// The fraction that the search goes on up to.
    float Take(const PhysicsObject* object, int part, float fraction, const Vector3& point, Vector3 normal) {
        // Rejected hits return this unchanged, so a filtered collider never shortens the search.
        // With a distance of 10 and a nearest hit at 4 it is 0.4. The callers turn away a distance
        // of zero, which would break the division.
        const float limit = query.all ? 1.0f : (hits.empty() ? 1.0f : hits[0].distance / distance);
        Collider* collider = world.Resolve(object, part);
        if (!collider || !Accepts(*collider)) return limit;
        if (query.onlyFacing && glm::dot(normal, direction) >= 0) return limit;
        RaycastHit hit{point, Normalized(normal), fraction * distance, world.TriangleOf(object, part),
                       collider};
        if (!query.all) {
            if (hits.empty()) hits.push_back(hit);
            // A hit at an equal distance replaces the earlier one.
            if (hit.distance <= hits[0].distance) hits[0] = hit;
            return hits[0].distance / distance;
        }
        // `hits.size()` is the place that a new entry is about to take. For a known collider the
        // map keeps the old place, and only a nearer hit overwrites it.
        const auto [place, added] = placeOf.try_emplace(collider, hits.size());
        if (added) hits.push_back(hit);
        if (hit.distance < hits[place->second].distance) hits[place->second] = hit;
        return 1;
    }
};

/// Hands a ray's hits on, each at its point along the ray.
struct RayGatherer final : PhysicsHitSink {
    Gatherer& gatherer;

    explicit RayGatherer(Gatherer& gatherer) : gatherer(gatherer) {}

    float Take(const PhysicsHit& hit) override {
        const Vector3 point = gatherer.origin + gatherer.direction * (hit.fraction * gatherer.distance);
        return gatherer.Take(hit.object, hit.part, hit.fraction, point, hit.normal);
    }
};

struct SweepGatherer final : PhysicsHitSink {
    Gatherer& gatherer;

    explicit SweepGatherer(Gatherer& gatherer) : gatherer(gatherer) {}

    // The solver's own point is kept, since a swept shape can touch away from the line its centre
    // follows.
    float Take(const PhysicsHit& hit) override {
        return gatherer.Take(hit.object, hit.part, hit.fraction, hit.point, hit.normal);
    }
};

struct OverlapGatherer final : PhysicsContactSink {
    const PhysicsWorld& world;
    const PhysicsWorld::Query& query;
    std::vector<Ref<Collider>> found;

    OverlapGatherer(const PhysicsWorld& world, const PhysicsWorld::Query& query)
        : world(world), query(query) {}

    void Take(const PhysicsContact& contact) override {
        if (contact.distance > 1e-4f) return;
        Collider* collider = world.Resolve(contact.first, contact.firstPart);
        if (!collider || (query.only && collider != query.only)) return;
        if (collider->isTrigger && !query.triggers) return;
        if (!query.mask.Contains(collider->GetSceneObject().Layer())) return;
        // One collider can give several contact points, but is listed once, in order of first
        // contact.
        if (std::ranges::find(found, Ref<Collider>(collider)) == found.end()) found.emplace_back(collider);
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RayTest(const Vector3& from, const Vector3& direction, float distance,
                                              const Query& query) {
    // Tested before Sync, so that a query in a scene without colliders does not open the solver.
    if (colliders_.empty() || distance <= 0 || !Sync()) return {};
    Gatherer gatherer{*this, query, from, direction, distance};
    RayGatherer callback(gatherer);
    backend_->RayTest(from, from + direction * distance, query.ignore, callback);
    return std::move(gatherer.hits);
}

std::vector<RaycastHit> PhysicsWorld::SweepTest(const PhysicsShape& shape, const PhysicsPose& from,
                                                const Vector3& direction, float distance,
                                                const Query& query) {
    if (colliders_.empty() || distance <= 0 || !Sync()) return {};
    Gatherer gatherer{*this, query, from.position, direction, distance};
    SweepGatherer callback(gatherer);
    backend_->SweepTest(shape, from, from.position + direction * distance, query.ignore, callback);
    return std::move(gatherer.hits);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapTest(const PhysicsShape& shape, const PhysicsPose& pose,
                                                     const Query& query) {
    if (colliders_.empty() || !Sync()) return {};
    OverlapGatherer callback(*this, query);
    backend_->ContactTest(shape, pose, query.ignore, callback);
    return std::move(callback.found);
}

}  // namespace zorb
