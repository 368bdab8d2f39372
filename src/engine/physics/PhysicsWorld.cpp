#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/base/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

enum Owner { ColliderOwner, BodyOwner, QueryOwner };

/// Touching within this gap still counts, so that a body resting on a floor keeps touching it.
constexpr float touchGap = 1e-3f;

/// Pairs of layers that the matrix keeps apart never meet in the broadphase.
struct LayerFilter final : btOverlapFilterCallback {
    const PhysicsWorld* world;

    explicit LayerFilter(const PhysicsWorld* world) : world(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        if (first->getUserIndex2() == QueryOwner || second->getUserIndex2() == QueryOwner) return true;
        return world->LayersCollide(first->getUserIndex(), second->getUserIndex());
    }
};

struct Globals {
    PerRun<PhysicsWorld> world;
};

Globals globals;

/// Where the collider's shape sits in the world: its object's pose, moved to its centre.
btTransform PoseOf(const Collider& collider, const ColliderShape& shape) {
    const Transform& transform = collider.GetTransform();
    return Pose(transform.TransformPoint(shape.center), transform.Rotation());
}

btTransform PoseOf(const Transform& transform) {
    return Pose(transform.Position(), transform.Rotation());
}

void RequireFinite(const Collider& collider, std::initializer_list<float> values) {
    for (const float value : values) {
        if (!IsFinite(value))
            throw Error(ErrorKind::Argument, "the collider of \"{}\" has a size that is not finite",
                        collider.Name());
    }
}

/// Compared by their bits, so that a shape with a value that is not a number equals itself.
bool Same(const ColliderShape& a, const ColliderShape& b) {
    const auto bits = [](const ColliderShape& shape) {
        return std::array{std::bit_cast<uint32_t>(shape.center.x), std::bit_cast<uint32_t>(shape.center.y),
                          std::bit_cast<uint32_t>(shape.center.z), std::bit_cast<uint32_t>(shape.size.x),
                          std::bit_cast<uint32_t>(shape.size.y),   std::bit_cast<uint32_t>(shape.size.z),
                          std::bit_cast<uint32_t>(shape.radius),   std::bit_cast<uint32_t>(shape.height)};
    };
    return a.kind == b.kind && a.axis == b.axis && a.vertices == b.vertices && a.triangles == b.triangles &&
           a.meshIdentity == b.meshIdentity && a.meshVersion == b.meshVersion && bits(a) == bits(b);
}

/// Of the compound about its origin; a body without colliders turns like a small ball.
btVector3 InertiaOf(const btCompoundShape& compound, btScalar mass) {
    btVector3 inertia = btVector3(1, 1, 1) * mass * 0.1f;
    if (compound.getNumChildShapes() > 0 && mass > 0) compound.calculateLocalInertia(mass, inertia);
    return inertia;
}

/// Converts drag, the share of the speed lost per second for each unit of drag, to Bullet's damping.
float Damping(float drag) {
    const float step = std::max(Time::FixedDeltaTime(), 1e-4f);
    const float kept = 1 / (1 + std::max(drag, 0.0f) * step);
    return Clamp01(1 - std::pow(kept, 1 / step));
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return *globals.world;
}

PhysicsWorld* PhysicsWorld::IfMade() {
    return globals.world.IfMade();
}

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<LayerFilter>(this)),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    matrix_.fill(~0u);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBullet(gravity));
    Engine::Schedule(FramePhase::Physics, [this] { Step(Time::FixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& [body, proxy] : bodies_) {
        if (proxy->rigid) world_->removeRigidBody(proxy->rigid.get());
    }
    for (auto& [collider, proxy] : colliders_) {
        if (proxy->object) world_->removeCollisionObject(proxy->object.get());
    }
}

void PhysicsWorld::Add(Collider& collider) {
    auto& proxy = colliders_[&collider];
    if (proxy) return;
    proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    reattach_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto found = colliders_.find(&collider);
    if (found == colliders_.end()) return;
    ColliderProxy& proxy = *found->second;
    Detach(proxy);
    if (proxy.object) RemoveObject(*proxy.object);
    colliders_.erase(found);
}

void PhysicsWorld::Add(RigidBody& body) {
    auto& proxy = bodies_[&body];
    if (proxy) return;
    proxy = std::make_unique<BodyProxy>();
    proxy->body = &body;
    reattach_ = true;
}

void PhysicsWorld::Remove(RigidBody& body) {
    const auto found = bodies_.find(&body);
    if (found == bodies_.end()) return;
    BodyProxy& proxy = *found->second;
    for (ColliderProxy* child : proxy.children) {
        child->body = nullptr;
        child->child = -1;
        child->tried = false;
    }
    if (proxy.rigid) {
        body.velocity_ = FromBullet(proxy.rigid->getLinearVelocity());
        body.angularVelocity_ = FromBullet(proxy.rigid->getAngularVelocity());
        world_->removeRigidBody(proxy.rigid.get());
    }
    bodies_.erase(found);
    reattach_ = true;
}

PhysicsWorld::BodyProxy* PhysicsWorld::Find(const RigidBody& body) {
    const auto found = bodies_.find(&body);
    return found == bodies_.end() ? nullptr : found->second.get();
}

PhysicsWorld::ColliderProxy* PhysicsWorld::Find(const Collider& collider) {
    const auto found = colliders_.find(&collider);
    return found == colliders_.end() ? nullptr : found->second.get();
}

const PhysicsWorld::ColliderProxy* PhysicsWorld::Find(const Collider& collider) const {
    const auto found = colliders_.find(&collider);
    return found == colliders_.end() ? nullptr : found->second.get();
}

Collider* PhysicsWorld::Resolve(const btCollisionObject* object, int childOrTriangle) const {
    if (!object || !object->getUserPointer()) return nullptr;
    if (object->getUserIndex2() == ColliderOwner) {
        return static_cast<ColliderProxy*>(object->getUserPointer())->collider.Get();
    }
    if (object->getUserIndex2() != BodyOwner) return nullptr;
    const auto& parts = static_cast<BodyProxy*>(object->getUserPointer())->parts;
    if (parts.size() == 1) return parts[0]->collider.Get();
    return HasIndex(parts, childOrTriangle) ? parts[childOrTriangle]->collider.Get() : nullptr;
}

int PhysicsWorld::TriangleOf(const btCollisionObject* object, int index) const {
    if (!object || object->getUserIndex2() != ColliderOwner) return -1;
    const auto& map = static_cast<ColliderProxy*>(object->getUserPointer())->meshTriangleOf;
    return HasIndex(map, index) ? map[index] : -1;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    const auto set = [&](int row, int column) {
        matrix_[row] = collide ? matrix_[row] | (1u << column) : matrix_[row] & ~(1u << column);
    };
    set(a, b);
    set(b, a);
    refilter_ = true;
}

void PhysicsWorld::Sync() {
    for (auto& [collider, proxy] : colliders_) Refresh(*proxy);
    if (reattach_) Attach();
    for (auto& [collider, proxy] : colliders_) {
        if (!proxy->body) PlaceOwnObject(*proxy);
    }
    for (auto& [body, proxy] : bodies_) RefreshBody(*proxy);
    if (!std::exchange(refilter_, false)) return;
    // Pairs that the matrix now keeps apart go with the objects' old broadphase entries.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
        btCollisionObject* object = world_->getCollisionObjectArray()[i];
        const int layer = object->getUserIndex();
        RemoveObject(*object);
        AddObject(*object, layer);
    }
}

void PhysicsWorld::Refresh(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    const bool trigger = collider.isTrigger;
    if (trigger != proxy.trigger) {
        proxy.trigger = trigger;
        reattach_ = true;
    }
    ColliderShape shape;
    if (!Guarded([&] { shape = collider.Shape(); })) {
        proxy.built = false;
        proxy.tried = false;
        return;
    }
    const Vector3 scale = collider.GetTransform().LossyScale();
    const bool convex = proxy.body != nullptr;
    if (proxy.tried && Same(shape, proxy.shape) && scale == proxy.scale && convex == proxy.convex) return;
    proxy.shape = shape;
    proxy.scale = scale;
    proxy.convex = convex;
    proxy.tried = true;
    // A shape that cannot be built is reported once, and the collider sits out until it changes.
    proxy.built = Guarded([&] { BuildShape(proxy); });
    if (proxy.body) proxy.body->rebuild = true;
    if (proxy.object && proxy.built) proxy.object->setCollisionShape(proxy.bulletShape.get());
    proxy.transformVersion = 0;
}

void PhysicsWorld::BuildShape(ColliderProxy& proxy) {
    using Kind = ColliderShape::Kind;
    const Collider& collider = *proxy.collider;
    const ColliderShape& shape = proxy.shape;
    const Vector3 scale = glm::abs(proxy.scale);
    RequireFinite(collider, {shape.center.x, shape.center.y, shape.center.z, shape.radius, shape.height});
    switch (shape.kind) {
        case Kind::Box: {
            RequireFinite(collider, {shape.size.x, shape.size.y, shape.size.z});
            const Vector3 half = glm::abs(shape.size) * scale * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            box->setMargin(std::min({0.04f, half.x, half.y, half.z}));
            proxy.bulletShape = std::move(box);
            return;
        }
        case Kind::Sphere:
            proxy.bulletShape = std::make_unique<btSphereShape>(std::abs(shape.radius) *
                                                                std::max({scale.x, scale.y, scale.z}));
            return;
        case Kind::Capsule: {
            const int axis = Clamp(shape.axis, 0, 2);
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            const float radius = std::abs(shape.radius) * across;
            const float middle = std::max(0.0f, std::abs(shape.height) * scale[axis] - 2 * radius);
            if (axis == 0) proxy.bulletShape = std::make_unique<btCapsuleShapeX>(radius, middle);
            if (axis == 1) proxy.bulletShape = std::make_unique<btCapsuleShape>(radius, middle);
            if (axis == 2) proxy.bulletShape = std::make_unique<btCapsuleShapeZ>(radius, middle);
            return;
        }
        case Kind::Mesh:
        case Kind::ConvexMesh: break;
    }
    const auto& vertices = shape.vertices ? *shape.vertices : std::vector<Vector3>{};
    const auto& triangles = shape.triangles ? *shape.triangles : std::vector<int>{};
    for (const Vector3& vertex : vertices) {
        if (!IsFinite(vertex))
            throw Error(ErrorKind::Argument,
                        "the mesh of the collider of \"{}\" has a point that is not finite", collider.Name());
    }
    if (shape.kind == Kind::ConvexMesh || proxy.convex) {
        if (vertices.empty())
            throw Error(ErrorKind::Argument, "the mesh of the collider of \"{}\" has no points",
                        collider.Name());
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& vertex : vertices) hull->addPoint(ToBullet(vertex * proxy.scale), false);
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        hull->setMargin(0.01f);
        proxy.bulletShape = std::move(hull);
        return;
    }
    // Built aside, so that the shape in use keeps its data until the new one replaces it.
    std::vector<float> points;
    std::vector<int> indices;
    std::vector<int> triangleOf;
    for (const Vector3& vertex : vertices) {
        const Vector3 scaled = vertex * proxy.scale;
        points.insert(points.end(), {scaled.x, scaled.y, scaled.z});
    }
    const int count = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count)
            throw Error(ErrorKind::OutOfRange,
                        "the mesh of the collider of \"{}\" has an index past its points", collider.Name());
        const Vector3 normal = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (SquaredLength(normal) <= 1e-20f) continue;
        indices.insert(indices.end(), {a, b, c});
        triangleOf.push_back(static_cast<int>(i / 3));
    }
    if (indices.empty())
        throw Error(ErrorKind::Argument, "the mesh of the collider of \"{}\" has no triangle with an area",
                    collider.Name());
    auto array = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(indices.size() / 3),
                                                              indices.data(), 3 * sizeof(int), count,
                                                              points.data(), 3 * sizeof(float));
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
    // Moving a vector keeps its storage, which the new array points into.
    proxy.meshVertices = std::move(points);
    proxy.meshIndices = std::move(indices);
    proxy.meshTriangleOf = std::move(triangleOf);
    proxy.meshArray = std::move(array);
    proxy.bulletShape = std::move(mesh);
}

void PhysicsWorld::Attach() {
    reattach_ = false;
    for (auto& [key, proxy] : colliders_) {
        const Collider& collider = *proxy->collider;
        proxy->attached = collider.AttachedRigidBody();
        BodyProxy* wanted = nullptr;
        if (proxy->attached && !proxy->trigger && !collider.IsCharacterController())
            wanted = Find(*proxy->attached);
        if (wanted == proxy->body) continue;
        Detach(*proxy);
        if (!wanted) continue;
        if (proxy->object) RemoveObject(*std::exchange(proxy->object, nullptr));
        proxy->body = wanted;
        wanted->children.push_back(proxy.get());
        wanted->rebuild = true;
        // Meshes below a body are hulls.
        Refresh(*proxy);
    }
}

void PhysicsWorld::Detach(ColliderProxy& proxy) {
    if (!proxy.body) return;
    std::erase(proxy.body->children, &proxy);
    proxy.body->rebuild = true;
    proxy.body = nullptr;
    proxy.child = -1;
    proxy.tried = false;
}

void PhysicsWorld::PlaceOwnObject(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    if (!proxy.built) {
        if (proxy.object) RemoveObject(*std::exchange(proxy.object, nullptr));
        return;
    }
    const bool kinematic = collider.IsCharacterController() || proxy.attached;
    int flags = kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (proxy.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    const int layer = collider.GetSceneObject().Layer();
    if (!proxy.object) {
        proxy.object = std::make_unique<btCollisionObject>();
        proxy.object->setUserPointer(&proxy);
        proxy.object->setUserIndex2(ColliderOwner);
        proxy.object->setCollisionShape(proxy.bulletShape.get());
        proxy.layer = -1;
        proxy.transformVersion = 0;
    }
    btCollisionObject& object = *proxy.object;
    const bool changed = object.getCollisionFlags() != flags || proxy.layer != layer;
    if (changed) {
        if (proxy.layer >= 0) RemoveObject(object);
        object.setCollisionFlags(flags);
        // Still solids need not be tested against each other.
        object.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        proxy.layer = layer;
        proxy.transformVersion = 0;
    }
    const uint32_t version = collider.GetTransform().Version();
    if (version != proxy.transformVersion) {
        object.setWorldTransform(PoseOf(collider, proxy.shape));
        proxy.transformVersion = version;
        if (!changed) world_->updateSingleAabb(&object);
    }
    if (changed) AddObject(object, layer);
}

void PhysicsWorld::AddObject(btCollisionObject& object, int layer) {
    object.setUserIndex(layer);
    if (auto* rigid = btRigidBody::upcast(&object)) {
        world_->addRigidBody(rigid);
    } else {
        world_->addCollisionObject(&object);
    }
}

void PhysicsWorld::RemoveObject(btCollisionObject& object) {
    if (auto* rigid = btRigidBody::upcast(&object)) {
        world_->removeRigidBody(rigid);
    } else {
        world_->removeCollisionObject(&object);
    }
}

void PhysicsWorld::RebuildBody(BodyProxy& proxy) {
    RigidBody& body = *proxy.body;
    const Transform& transform = body.GetTransform();
    const btTransform bodyPose = PoseOf(transform);
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(proxy.children.size()));
    proxy.parts.clear();
    for (ColliderProxy* child : proxy.children) {
        child->child = -1;
        if (!child->built) continue;
        compound->addChildShape(bodyPose.inverse() * PoseOf(*child->collider, child->shape),
                                child->bulletShape.get());
        child->child = static_cast<int>(proxy.parts.size());
        child->transformVersion = child->collider->GetTransform().Version();
        proxy.parts.push_back(child);
    }
    btVector3 velocity = ToBullet(body.velocity_), angular = ToBullet(body.angularVelocity_);
    if (proxy.rigid) {
        velocity = proxy.rigid->getLinearVelocity();
        angular = proxy.rigid->getAngularVelocity();
        world_->removeRigidBody(proxy.rigid.get());
    }
    const btScalar mass = body.IsKinematic() ? 0 : body.Mass();
    const btVector3 inertia = InertiaOf(*compound, mass);
    if (!proxy.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        info.m_startWorldTransform = bodyPose;
        proxy.rigid = std::make_unique<btRigidBody>(info);
        proxy.rigid->setUserPointer(&proxy);
        proxy.rigid->setUserIndex2(BodyOwner);
    } else {
        proxy.rigid->setCollisionShape(compound.get());
        proxy.rigid->setMassProps(mass, inertia);
        proxy.rigid->setWorldTransform(bodyPose);
    }
    proxy.compound = std::move(compound);
    btRigidBody& rigid = *proxy.rigid;
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setCollisionFlags(body.IsKinematic() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.forceActivationState(body.IsKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rigid.setLinearVelocity(body.IsKinematic() ? btVector3(0, 0, 0) : velocity);
    rigid.setAngularVelocity(body.IsKinematic() ? btVector3(0, 0, 0) : angular);
    rigid.updateInertiaTensor();
    AddObject(rigid, body.GetSceneObject().Layer());
    proxy.writtenVersion = transform.Version();
    proxy.mass = body.IsKinematic() ? 0 : body.Mass();
    proxy.rebuild = false;
}

void PhysicsWorld::RefreshBody(BodyProxy& proxy) {
    RigidBody& body = *proxy.body;
    const bool kinematic = (proxy.rigid && proxy.rigid->isKinematicObject()) != body.IsKinematic();
    if (proxy.rebuild || !proxy.rigid || kinematic ||
        proxy.rigid->getUserIndex() != body.GetSceneObject().Layer()) {
        RebuildBody(proxy);
    }
    btRigidBody& rigid = *proxy.rigid;
    const Transform& transform = body.GetTransform();
    if (transform.Version() != proxy.writtenVersion) {
        rigid.setWorldTransform(PoseOf(transform));
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
        world_->updateSingleAabb(&rigid);
        if (!body.IsKinematic()) rigid.activate();
        proxy.writtenVersion = transform.Version();
    }
    const btTransform inverse = rigid.getWorldTransform().inverse();
    for (ColliderProxy* child : proxy.children) {
        if (child->child < 0) continue;
        const uint32_t version = child->collider->GetTransform().Version();
        if (version == child->transformVersion) continue;
        proxy.compound->updateChildTransform(child->child, inverse * PoseOf(*child->collider, child->shape));
        child->transformVersion = version;
    }
    if (!body.IsKinematic() && body.Mass() != proxy.mass) {
        rigid.setMassProps(body.Mass(), InertiaOf(*proxy.compound, body.Mass()));
        rigid.updateInertiaTensor();
        proxy.mass = body.Mass();
    }
    rigid.setGravity(body.useGravity && !body.IsKinematic() ? ToBullet(gravity) : btVector3(0, 0, 0));
    // Settings that are not numbers count as none, rather than spreading into the simulation.
    const auto finite = [](float value) { return IsFinite(value) ? value : 0.0f; };
    rigid.setDamping(Damping(finite(body.drag)), Damping(finite(body.angularDrag)));
    const float threshold = std::sqrt(2 * std::max(finite(body.sleepThreshold), 0.0f));
    rigid.setSleepingThresholds(threshold, threshold);
}

void PhysicsWorld::Step(float seconds) {
    if (seconds <= 0) return;
    Sync();
    for (auto& [key, proxy] : bodies_) {
        if (!proxy->movePosition && !proxy->moveRotation) continue;
        btRigidBody& rigid = *proxy->rigid;
        btTransform pose = rigid.getWorldTransform();
        const btVector3 from = pose.getOrigin();
        if (proxy->movePosition) pose.setOrigin(ToBullet(*proxy->movePosition));
        if (proxy->moveRotation) pose.setRotation(ToBullet(*proxy->moveRotation));
        rigid.setWorldTransform(pose);
        rigid.setInterpolationWorldTransform(pose);
        // A kinematic body pushes with the speed at which it moved.
        if (rigid.isKinematicObject()) rigid.setLinearVelocity((pose.getOrigin() - from) / seconds);
        rigid.activate();
    }
    world_->stepSimulation(seconds, 0, seconds);
    WriteBack();
    Notify(Touching());
}

void PhysicsWorld::WriteBack() {
    for (auto& [key, proxy] : bodies_) {
        btRigidBody& rigid = *proxy->rigid;
        const bool moved = proxy->movePosition || proxy->moveRotation;
        proxy->movePosition.reset();
        proxy->moveRotation.reset();
        if (rigid.isKinematicObject()) rigid.setLinearVelocity(btVector3(0, 0, 0));
        if (!moved && (rigid.isKinematicObject() || !rigid.isActive())) continue;
        Transform& transform = proxy->body->GetTransform();
        const btTransform& pose = rigid.getWorldTransform();
        transform.SetPosition(FromBullet(pose.getOrigin()));
        transform.SetRotation(FromBullet(pose.getRotation()));
        proxy->writtenVersion = transform.Version();
    }
}

std::map<PhysicsWorld::PairKey, PhysicsWorld::Pair> PhysicsWorld::Touching() const {
    std::map<PairKey, Pair> touching;
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > touchGap) continue;
            Collider* a = Resolve(manifold.getBody0(), point.m_index0);
            Collider* b = Resolve(manifold.getBody1(), point.m_index1);
            if (!a || !b || a == b) continue;
            ContactPoint contact{FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                                 point.getDistance()};
            if (a->InstanceId() > b->InstanceId()) {
                std::swap(a, b);
                contact.point = FromBullet(point.getPositionWorldOnA());
                contact.normal = -contact.normal;
            }
            Pair& pair = touching[{a->InstanceId(), b->InstanceId()}];
            pair.a = a;
            pair.b = b;
            pair.trigger = a->isTrigger || b->isTrigger;
            pair.contacts.push_back(contact);
        }
    }
    // Bullet does not test pairs that sleep, but they go on touching.
    for (const auto& [key, pair] : touching_) {
        if (touching.contains(key) || !pair.a || !pair.b) continue;
        const ColliderProxy* first = Find(*pair.a);
        const ColliderProxy* second = Find(*pair.b);
        if (!first || !second) continue;
        const auto awake = [this](const ColliderProxy& proxy) {
            const btCollisionObject* object = proxy.body ? proxy.body->rigid.get() : proxy.object.get();
            return object && object->isActive();
        };
        if (!awake(*first) && !awake(*second)) touching.emplace(key, pair);
    }
    return touching;
}

void PhysicsWorld::Notify(const std::map<PairKey, Pair>& touching) {
    const std::map<PairKey, Pair> before = std::exchange(touching_, touching);
    const auto velocityOf = [this](const Collider& collider) {
        const ColliderProxy* proxy = Find(collider);
        return proxy && proxy->body ? FromBullet(proxy->body->rigid->getLinearVelocity()) : Vector3();
    };
    // Each side hears it on its collider's object and on its body's, when that is another.
    const auto tell = [&](const Ref<Collider>& self, const Ref<Collider>& other, const Pair& pair,
                          int phase) {
        if (!self || !other) return;
        std::vector<Ref<SceneObject>> targets{&self->GetSceneObject()};
        if (const auto body = self->AttachedRigidBody(); body && &body->GetSceneObject() != targets[0].Get())
            targets.emplace_back(&body->GetSceneObject());
        Collision collision;
        if (!pair.trigger) {
            const bool first = self == pair.a;
            collision = {other, self, velocityOf(*other) - velocityOf(*self), pair.contacts};
            if (!first) {
                for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
            }
        }
        for (const Ref<SceneObject>& target : targets) {
            if (!target || !other) continue;
            if (pair.trigger) {
                target->ForEach<TriggerListener>([&](TriggerListener& listener) {
                    if (phase == 0) listener.OnTriggerEnter(*other);
                    if (phase == 1) listener.OnTriggerStay(*other);
                    if (phase == 2) listener.OnTriggerExit(*other);
                });
            } else {
                target->ForEach<CollisionListener>([&](CollisionListener& listener) {
                    if (phase == 0) listener.OnCollisionEnter(collision);
                    if (phase == 1) listener.OnCollisionStay(collision);
                    if (phase == 2) listener.OnCollisionExit(collision);
                });
            }
        }
    };
    for (const auto& [key, pair] : touching) {
        const int phase = before.contains(key) ? 1 : 0;
        tell(pair.a, pair.b, pair, phase);
        tell(pair.b, pair.a, pair, phase);
    }
    for (const auto& [key, pair] : before) {
        if (touching.contains(key)) continue;
        tell(pair.a, pair.b, pair, 2);
        tell(pair.b, pair.a, pair, 2);
    }
}

}  // namespace zorb
