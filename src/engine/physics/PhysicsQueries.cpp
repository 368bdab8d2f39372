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
    float Take(const btCollisionObject* object, int part, float fraction, const Vector3& point,
               Vector3 normal) {
        const float limit = query.all ? 1.0f : (hits.empty() ? 1.0f : hits[0].distance / distance);
        Collider* collider = world.Resolve(object, part);
        if (!collider || !Accepts(*collider)) return limit;
        if (query.onlyFacing && glm::dot(normal, direction) >= 0) return limit;
        RaycastHit hit{point, Normalized(normal), fraction * distance, world.TriangleOf(object, part),
                       collider};
        if (!query.all) {
            if (hits.empty()) hits.push_back(hit);
            if (hit.distance <= hits[0].distance) hits[0] = hit;
            return hits[0].distance / distance;
        }
        const auto [place, added] = placeOf.try_emplace(collider, hits.size());
        if (added) hits.push_back(hit);
        if (hit.distance < hits[place->second].distance) hits[place->second] = hit;
        return 1;
    }
};

/// Bullet's callback of either kind, which leaves out the query's ignored object and hands hits on.
template <class Callback>
struct GatheringCallback : Callback {
    Gatherer& gatherer;

    explicit GatheringCallback(Gatherer& gatherer) : gatherer(gatherer) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject) != gatherer.query.ignore;
    }

    /// The hit's normal in the world, and the child or triangle it met.
    template <class Result>
    float Take(const Result& result, const btCollisionObject* object, bool normalInWorldSpace,
               const Vector3& point) {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return gatherer.Take(object, part, result.m_hitFraction, point, FromBullet(normal));
    }
};

struct RayGatherer final : GatheringCallback<btCollisionWorld::RayResultCallback> {
    using GatheringCallback::GatheringCallback;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const Vector3 point =
            gatherer.origin + gatherer.direction * (result.m_hitFraction * gatherer.distance);
        m_closestHitFraction = Take(result, result.m_collisionObject, normalInWorldSpace, point);
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }
};

struct SweepGatherer final : GatheringCallback<btCollisionWorld::ConvexResultCallback> {
    using GatheringCallback::GatheringCallback;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        m_closestHitFraction =
            Take(result, result.m_hitCollisionObject, normalInWorldSpace, FromBullet(result.m_hitPointLocal));
        return m_closestHitFraction;
    }
};

struct OverlapGatherer final : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& world;
    const PhysicsWorld::Query& query;
    const btCollisionObject* probe;
    std::vector<Ref<Collider>> found;

    OverlapGatherer(const PhysicsWorld& world, const PhysicsWorld::Query& query,
                    const btCollisionObject* probe)
        : world(world), query(query), probe(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject) != query.ignore;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int firstIndex, const btCollisionObjectWrapper* second, int,
                             int secondIndex) override {
        if (point.getDistance() > 1e-4f) return 0;
        const bool probeFirst = first->getCollisionObject() == probe;
        const btCollisionObject* object = (probeFirst ? second : first)->getCollisionObject();
        Collider* collider = world.Resolve(object, probeFirst ? secondIndex : firstIndex);
        if (!collider || (query.only && collider != query.only)) return 0;
        if (collider->isTrigger && !query.triggers) return 0;
        if (!query.mask.Contains(collider->GetSceneObject().Layer())) return 0;
        if (std::ranges::find(found, Ref<Collider>(collider)) == found.end()) found.emplace_back(collider);
        return 0;
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RayTest(const Vector3& from, const Vector3& direction, float distance,
                                              const Query& query) {
    Sync();
    Gatherer gatherer{*this, query, from, direction, distance};
    if (distance <= 0) return {};
    RayGatherer callback(gatherer);
    world_->rayTest(ToBullet(from), ToBullet(from + direction * distance), callback);
    return std::move(gatherer.hits);
}

std::vector<RaycastHit> PhysicsWorld::SweepTest(const btConvexShape& shape, const btTransform& from,
                                                const Vector3& direction, float distance,
                                                const Query& query) {
    Sync();
    Gatherer gatherer{*this, query, FromBullet(from.getOrigin()), direction, distance};
    if (distance <= 0) return {};
    SweepGatherer callback(gatherer);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBullet(direction * distance));
    world_->convexSweepTest(&shape, from, to, callback, 0);
    return std::move(gatherer.hits);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapTest(btCollisionShape& shape, const btTransform& pose,
                                                     const Query& query) {
    Sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    probe.setUserIndex2(2);
    OverlapGatherer callback(*this, query, &probe);
    world_->contactTest(&probe, callback);
    return std::move(callback.found);
}

}  // namespace zorb
