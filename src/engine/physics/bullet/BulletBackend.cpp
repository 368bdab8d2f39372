// The physics world's solver, Bullet, as the library that the program opens with its first physics world.

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <vector>

#include "engine/physics/PhysicsBackend.h"

namespace zorb {
namespace {

/// Marks the probe of an overlap test, which meets every layer; Bullet's objects start at -1.
constexpr int probeKind = 1;

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btTransform ToBullet(const PhysicsPose& pose) {
    const Quaternion& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
PhysicsPose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Bullet's constructor takes w last and the engine's takes it first: no rotation is (0, 0, 0,
    // 1) there and (1, 0, 0, 0) here.
    return {FromBullet(transform.getOrigin()), Quaternion(q.w(), q.x(), q.y(), q.z())};
}

/// Each Bullet object points back at its wrapper; the probe of an overlap test at none.
const PhysicsObject* WrapperOf(const btCollisionObject* object) {
    return object ? static_cast<const PhysicsObject*>(object->getUserPointer()) : nullptr;
}

class Shape final : public PhysicsShape {
public:
    std::unique_ptr<btCollisionShape> shape;
    // A mesh's own copy of its points and triangles, which Bullet reads in place.
    std::vector<float> points;
    // Neither vector may change once the array is built, because the array holds addresses inside
    // both.
    std::vector<int> triangles;
    std::unique_ptr<btTriangleIndexVertexArray> array;

    void Bounds(const PhysicsPose& pose, Vector3& min, Vector3& max) const override {
        btVector3 low, high;
        shape->getAabb(ToBullet(pose), low, high);
        min = FromBullet(low);
        max = FromBullet(high);
    }
};

const btCollisionShape* BulletOf(const PhysicsShape& shape) {
    return static_cast<const Shape&>(shape).shape.get();
}

// The parts of one body, each with its own pose. A part is known by the order in which it was
// added, from 0.
class Compound final : public PhysicsCompound {
public:
    btCompoundShape compound;

    explicit Compound(int parts) : compound(false, parts) {}

    void Bounds(const PhysicsPose& pose, Vector3& min, Vector3& max) const override {
        btVector3 low, high;
        compound.getAabb(ToBullet(pose), low, high);
        min = FromBullet(low);
        max = FromBullet(high);
    }

    void Add(const PhysicsShape& shape, const PhysicsPose& pose) override {
        compound.addChildShape(ToBullet(pose), const_cast<btCollisionShape*>(BulletOf(shape)));
    }

    void Move(int part, const PhysicsPose& pose) override {
        // A body's inertia does not follow a moved part until its next SetMass or SetShape.
        if (part >= 0 && part < compound.getNumChildShapes())
            compound.updateChildTransform(part, ToBullet(pose));
    }

    /// About its origin; without parts the body turns like a small ball.
    btVector3 Inertia(btScalar mass) const {
        // The same as a solid ball of radius 0.5: 0.4 * mass * 0.5 * 0.5 is 0.1 * mass, so a mass
        // of 2 gives 0.2 on each axis.
        btVector3 inertia = btVector3(1, 1, 1) * mass * 0.1f;
        // Bullet works from the box round the children. Without any, that box has no size and the
        // inertia would come out as zero, which Bullet takes to mean that the body cannot turn.
        if (compound.getNumChildShapes() > 0 && mass > 0) compound.calculateLocalInertia(mass, inertia);
        return inertia;
    }
};

// A solid or trigger that forces never move: static, or kinematic and placed by SetPose. Bullet
// keeps its address, so it must not move in memory.
class Still final : public PhysicsStill {
public:
    btCollisionObject object;

    explicit Still(const PhysicsShape& shape) {
        object.setUserPointer(this);
        object.setUserIndex(-1);
        SetShape(shape);
    }

    // The user index keeps the last layer even after Remove, so the broadphase handle, which
    // exists only while the object is in the world, decides.
    int Layer() const override { return object.getBroadphaseHandle() ? object.getUserIndex() : -1; }
    PhysicsPose Pose() const override { return FromBullet(object.getWorldTransform()); }
    // Queries find the object by its broadphase box, which stays behind until UpdateBounds or the
    // next step.
    void SetPose(const PhysicsPose& pose) override { object.setWorldTransform(ToBullet(pose)); }
    bool IsAwake() const override { return object.isActive(); }

    void SetShape(const PhysicsShape& shape) override {
        object.setCollisionShape(const_cast<btCollisionShape*>(BulletOf(shape)));
    }

    // Replaces all the flags at once. A trigger still yields contacts, but Bullet pushes nothing
    // apart for them.
    void SetKind(bool kinematic, bool trigger) override {
        int flags = kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object.setCollisionFlags(flags);
        // Still solids need not be tested against each other.
        object.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
};

// A body that Bullet moves, or a kinematic one if its mass is 0 or less. Configure settles which,
// from the constructor and SetShape; SetMass alone does not make a body kinematic.
class Body final : public PhysicsBody {
public:
    const Compound* shape;
    btRigidBody rigid;

    Body(const Compound& compound, float mass, const PhysicsPose& pose)
        : shape(&compound), rigid(Info(compound, mass, pose)) {
        rigid.setUserPointer(this);
        rigid.setUserIndex(-1);
        // Without this flag, adding the body to the world would overwrite its gravity with the
        // world's, which is zero. Refilter adds objects anew, so SetGravity would be undone there
        // too.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        Configure(mass);
    }

    int Layer() const override { return rigid.getBroadphaseHandle() ? rigid.getUserIndex() : -1; }
    PhysicsPose Pose() const override { return FromBullet(rigid.getWorldTransform()); }
    void SetPose(const PhysicsPose& pose) override {
        rigid.setWorldTransform(ToBullet(pose));
        // Bullet derives a kinematic body's speed from the difference between these two
        // transforms. Moving both makes this a jump without speed; otherwise 5 metres in a step of
        // 0.02 seconds would count as 250 metres a second.
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    }
    bool IsAwake() const override { return rigid.isActive(); }

    void SetShape(const PhysicsCompound& compound, float mass) override {
        shape = &static_cast<const Compound&>(compound);
        rigid.setCollisionShape(const_cast<btCompoundShape*>(&shape->compound));
        Configure(mass);
    }

    void SetMass(float mass) override {
        rigid.setMassProps(mass, shape->Inertia(mass));
        // setMassProps changes only the inertia in the body's own axes. The one in world axes,
        // which torques and TorqueFor use, would stay old until the next step.
        rigid.updateInertiaTensor();
    }

    bool IsKinematic() const override { return rigid.isKinematicObject(); }

    Vector3 Velocity() const override { return FromBullet(rigid.getLinearVelocity()); }
    void SetVelocity(const Vector3& velocity) override { rigid.setLinearVelocity(ToBullet(velocity)); }
    Vector3 AngularVelocity() const override { return FromBullet(rigid.getAngularVelocity()); }
    void SetAngularVelocity(const Vector3& velocity) override {
        rigid.setAngularVelocity(ToBullet(velocity));
    }
    void SetGravity(const Vector3& gravity) override { rigid.setGravity(ToBullet(gravity)); }
    // Bullet holds both to the range 0 to 1 and takes them as the share of speed lost in a second:
    // 0.1 leaves 90 percent after one second.
    void SetDamping(float linear, float angular) override { rigid.setDamping(linear, angular); }
    void SetSleepThreshold(float speed) override { rigid.setSleepingThresholds(speed, speed); }

    void Wake(bool always) override { rigid.activate(always); }
    void Sleep() override {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.setActivationState(ISLAND_SLEEPING);
    }

    // A force adds up until the step and acts over its length; an impulse changes the velocity at
    // once. On a mass of 2, a force of 10 over 0.02 seconds gives 0.1 metres a second, an impulse
    // of 10 gives 5. Neither wakes the body.
    void AddForce(const Vector3& force, Push push) override {
        if (push == Push::Force) rigid.applyCentralForce(ToBullet(force));
        if (push == Push::Impulse) rigid.applyCentralImpulse(ToBullet(force));
    }

    void AddForceAt(const Vector3& force, const Vector3& point, Push push) override {
        // Bullet wants the arm from the centre of mass, not the point itself. With the centre at
        // (1, 0, 0), a force (0, 5, 0) at (3, 0, 0) has the arm (2, 0, 0) and the torque (0, 0,
        // 10).
        const btVector3 arm = ToBullet(point) - rigid.getCenterOfMassPosition();
        if (push == Push::Force) rigid.applyForce(ToBullet(force), arm);
        if (push == Push::Impulse) rigid.applyImpulse(ToBullet(force), arm);
    }

    void AddTorque(const Vector3& torque, Push push) override {
        if (push == Push::Force) rigid.applyTorque(ToBullet(torque));
        if (push == Push::Impulse) rigid.applyTorqueImpulse(ToBullet(torque));
    }

    // Bullet keeps the inverse inertia in world axes, so it is inverted back and multiplied by the
    // angular acceleration. The body needs a mass above 0, for otherwise that matrix is all zeros
    // and has no inverse.
    Vector3 TorqueFor(const Vector3& acceleration) const override {
        return FromBullet(rigid.getInvInertiaTensorWorld().inverse() * ToBullet(acceleration));
    }

private:
    static btRigidBody::btRigidBodyConstructionInfo Info(const Compound& compound, float mass,
                                                         const PhysicsPose& pose) {
        btRigidBody::btRigidBodyConstructionInfo info(
            mass, nullptr, const_cast<btCompoundShape*>(&compound.compound), compound.Inertia(mass));
        info.m_startWorldTransform = ToBullet(pose);
        return info;
    }

    /// A body of no mass is moved by hand and never sleeps.
    void Configure(float mass) {
        // Comes first because setMassProps marks a body of mass 0 as static; the flags set below
        // replace that mark with the kinematic one.
        SetMass(mass);
        const bool kinematic = mass <= 0;
        rigid.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
        // Forced because setActivationState cannot leave DISABLE_DEACTIVATION: a body that turned
        // from kinematic to dynamic would never sleep again.
        rigid.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    }
};

btCollisionObject& BulletOf(PhysicsObject& object) {
    if (auto* still = dynamic_cast<Still*>(&object)) return still->object;
    return static_cast<Body&>(object).rigid;
}

/// What a query passes over, if anything.
const btCollisionObject* IgnoredOf(const PhysicsObject* object) {
    return object ? &BulletOf(const_cast<PhysicsObject&>(*object)) : nullptr;
}

/// The normal of a hit in the world, and the child or triangle it met.
template <class Result>
void Describe(const Result& result, const btCollisionObject* object, bool normalInWorldSpace,
              PhysicsHit& hit) {
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hit.object = WrapperOf(object);
    hit.part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    hit.fraction = result.m_hitFraction;
    hit.normal = FromBullet(normal);
}

// Lets a Bullet query pass over one object. This replaces Bullet's own test of groups and masks,
// so objects of all layers are met.
template <class Callback>
struct Skipping : Callback {
    const btCollisionObject* ignore;

    explicit Skipping(const btCollisionObject* ignore) : ignore(ignore) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject) != ignore;
    }
};

// Hands the hits of a ray to the sink, whose answer becomes the limit for further ones: 1 lets
// them all through, the hit's own fraction only nearer ones, and 0 ends the search.
struct RaySink final : Skipping<btCollisionWorld::RayResultCallback> {
    PhysicsHitSink& sink;
    btVector3 from, to;

    RaySink(const btCollisionObject* ignore, PhysicsHitSink& sink, const btVector3& from, const btVector3& to)
        : Skipping(ignore), sink(sink), from(from), to(to) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        PhysicsHit hit;
        Describe(result, result.m_collisionObject, normalInWorldSpace, hit);
        hit.point = FromBullet(from.lerp(to, result.m_hitFraction));
        m_closestHitFraction = sink.Take(hit);
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }
};

struct SweepSink final : Skipping<btCollisionWorld::ConvexResultCallback> {
    PhysicsHitSink& sink;

    SweepSink(const btCollisionObject* ignore, PhysicsHitSink& sink) : Skipping(ignore), sink(sink) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        PhysicsHit hit;
        Describe(result, result.m_hitCollisionObject, normalInWorldSpace, hit);
        // In spite of its name, this point is in world space for a sweep.
        hit.point = FromBullet(result.m_hitPointLocal);
        m_closestHitFraction = sink.Take(hit);
        return m_closestHitFraction;
    }
};

// Orders each contact so that the object met is first and the probe second, whichever way round
// Bullet has them. The probe has no wrapper, so the second object is not filled in.
struct OverlapSink final : Skipping<btCollisionWorld::ContactResultCallback> {
    PhysicsContactSink& sink;
    const btCollisionObject* probe;

    OverlapSink(const btCollisionObject* ignore, PhysicsContactSink& sink, const btCollisionObject* probe)
        : Skipping(ignore), sink(sink), probe(probe) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int firstIndex, const btCollisionObjectWrapper* second, int,
                             int secondIndex) override {
        const bool probeFirst = first->getCollisionObject() == probe;
        PhysicsContact contact;
        contact.first = WrapperOf((probeFirst ? second : first)->getCollisionObject());
        contact.firstPart = probeFirst ? secondIndex : firstIndex;
        contact.pointOnFirst =
            FromBullet(probeFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
        contact.pointOnSecond =
            FromBullet(probeFirst ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
        // Bullet's normal points from its second object to its first. Turned round when the probe
        // is first, it points from the probe to the object met in both cases.
        contact.normal = FromBullet(probeFirst ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
        contact.distance = point.getDistance();
        if (contact.first) sink.Take(contact);
        return 0;
    }
};

// One Bullet world with the matrix of layers that may meet. It makes shapes and objects but owns
// none of them: the caller holds them, adds them, steps, and then reads the contacts.
class BulletWorld final : public PhysicsBackend {
public:
    BulletWorld()
        : dispatcher_(&configuration_),
          filter_(this),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        matrix_.fill(~0u);
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
        world_.setGravity(btVector3(0, 0, 0));
    }

    std::unique_ptr<PhysicsShape> MakeShape(const PhysicsShapeSpec& spec) override {
        using Kind = PhysicsShapeSpec::Kind;
        auto made = std::make_unique<Shape>();
        switch (spec.kind) {
            case Kind::Box: {
                auto box = std::make_unique<btBoxShape>(ToBullet(spec.halfExtents));
                // A box keeps its outer size, since its margin lies inside the half extents; a
                // hull's margin is added outside its points.
                box->setMargin(spec.margin);
                made->shape = std::move(box);
                break;
            }
            case Kind::Sphere: made->shape = std::make_unique<btSphereShape>(spec.radius); break;
            case Kind::Capsule:
                // The middle part runs between the centres of the two end balls: radius 0.5 and
                // middle 1 make a capsule 2 long. An axis other than 0 to 2 leaves no shape, and
                // the result is null.
                if (spec.axis == 0) made->shape = std::make_unique<btCapsuleShapeX>(spec.radius, spec.middle);
                if (spec.axis == 1) made->shape = std::make_unique<btCapsuleShape>(spec.radius, spec.middle);
                if (spec.axis == 2) made->shape = std::make_unique<btCapsuleShapeZ>(spec.radius, spec.middle);
                break;
            case Kind::Hull: {
                if (spec.points.empty()) return nullptr;
                auto hull = std::make_unique<btConvexHullShape>();
                for (const Vector3& point : spec.points) hull->addPoint(ToBullet(point), false);
                hull->recalcLocalAabb();
                hull->optimizeConvexHull();
                hull->setMargin(spec.margin);
                made->shape = std::move(hull);
                break;
            }
            case Kind::Mesh: {
                if (spec.triangles.empty() || spec.triangles.size() % 3 != 0) return nullptr;
                const int count = static_cast<int>(spec.points.size());
                for (const int index : spec.triangles) {
                    // Bullet reads points by index without a check. With 4 points, 3 is the last
                    // index allowed.
                    if (index < 0 || index >= count) return nullptr;
                }
                made->points.reserve(spec.points.size() * 3);
                for (const Vector3& point : spec.points)
                    made->points.insert(made->points.end(), {point.x, point.y, point.z});
                made->triangles.assign(spec.triangles.begin(), spec.triangles.end());
                // Built only now that both vectors are full. They live in the heap object behind
                // made, so returning it leaves their addresses as they are.
                made->array = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(made->triangles.size() / 3), made->triangles.data(), 3 * sizeof(int),
                    count, made->points.data(), 3 * sizeof(float));
                made->shape = std::make_unique<btBvhTriangleMeshShape>(made->array.get(), true);
                break;
            }
        }
        if (!made->shape) return nullptr;
        return made;
    }

    std::unique_ptr<PhysicsCompound> MakeCompound(int parts) override {
        return std::make_unique<Compound>(parts);
    }

    std::unique_ptr<PhysicsStill> MakeStill(const PhysicsShape& shape) override {
        return std::make_unique<Still>(shape);
    }

    std::unique_ptr<PhysicsBody> MakeBody(const PhysicsCompound& shape, float mass,
                                          const PhysicsPose& pose) override {
        return std::make_unique<Body>(static_cast<const Compound&>(shape), mass, pose);
    }

    void Add(PhysicsObject& object, int layer) override {
        btCollisionObject& bullet = BulletOf(object);
        if (bullet.getBroadphaseHandle()) return;
        // Set before the object enters, because the broadphase can ask the filter about new pairs
        // during the add.
        bullet.setUserIndex(layer);
        if (auto* rigid = btRigidBody::upcast(&bullet)) {
            world_.addRigidBody(rigid);
        } else {
            world_.addCollisionObject(&bullet);
        }
    }

    // Has to come before the object is destroyed, as the world keeps a bare pointer to it.
    void Remove(PhysicsObject& object) override {
        btCollisionObject& bullet = BulletOf(object);
        if (!bullet.getBroadphaseHandle()) return;
        if (auto* rigid = btRigidBody::upcast(&bullet)) {
            world_.removeRigidBody(rigid);
        } else {
            world_.removeCollisionObject(&bullet);
        }
    }

    void UpdateBounds(PhysicsObject& object) override {
        btCollisionObject& bullet = BulletOf(object);
        if (bullet.getBroadphaseHandle()) world_.updateSingleAabb(&bullet);
    }

    // Bit n of a row tells whether the layer meets layer n. The filter reads only the row of
    // whichever object comes first, so the rows of both layers have to agree. Pairs that exist
    // already stay until Refilter.
    void SetLayerRow(int layer, uint32_t row) override {
        if (layer >= 0 && layer < 32) matrix_[layer] = row;
    }

    void Refilter() override {
        // Pairs that the matrix now keeps apart go with the objects' old broadphase entries.
        std::vector<btCollisionObject*> objects;
        // A copy, because Remove and Add reorder the array being read.
        for (int i = 0; i < world_.getNumCollisionObjects(); ++i)
            objects.push_back(world_.getCollisionObjectArray()[i]);
        for (btCollisionObject* object : objects) {
            PhysicsObject& wrapper = *static_cast<PhysicsObject*>(object->getUserPointer());
            const int layer = object->getUserIndex();
            Remove(wrapper);
            Add(wrapper, layer);
        }
    }

    // With 0 substeps Bullet takes one step of exactly this length and keeps no remainder for
    // later.
    void Step(float seconds) override { world_.stepSimulation(seconds, 0, seconds); }

    // Passes on the points Bullet holds after the last step. It also keeps points slightly apart,
    // so a distance may be above zero; below zero it is the depth. The normal points from the
    // second object to the first.
    void Contacts(PhysicsContactSink& sink) const override {
        auto& dispatcher = const_cast<btCollisionDispatcher&>(dispatcher_);
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold.getContactPoint(j);
                PhysicsContact contact;
                contact.first = WrapperOf(manifold.getBody0());
                contact.firstPart = point.m_index0;
                contact.second = WrapperOf(manifold.getBody1());
                contact.secondPart = point.m_index1;
                contact.pointOnFirst = FromBullet(point.getPositionWorldOnA());
                contact.pointOnSecond = FromBullet(point.getPositionWorldOnB());
                contact.normal = FromBullet(point.m_normalWorldOnB);
                contact.distance = point.getDistance();
                sink.Take(contact);
            }
        }
    }

    void RayTest(const Vector3& from, const Vector3& to, const PhysicsObject* ignore,
                 PhysicsHitSink& sink) const override {
        RaySink callback(IgnoredOf(ignore), sink, ToBullet(from), ToBullet(to));
        world_.rayTest(callback.from, callback.to, callback);
    }

    void SweepTest(const PhysicsShape& shape, const PhysicsPose& from, const Vector3& to,
                   const PhysicsObject* ignore, PhysicsHitSink& sink) const override {
        const btCollisionShape* bullet = BulletOf(shape);
        // Only convex shapes can be swept, so a mesh finds nothing.
        if (!bullet->isConvex()) return;
        const auto* convex = static_cast<const btConvexShape*>(bullet);
        SweepSink callback(IgnoredOf(ignore), sink);
        const btTransform start = ToBullet(from);
        btTransform end = start;
        end.setOrigin(ToBullet(to));
        world_.convexSweepTest(convex, start, end, callback, 0);
    }

    void ContactTest(const PhysicsShape& shape, const PhysicsPose& pose, const PhysicsObject* ignore,
                     PhysicsContactSink& sink) const override {
        // Never enters the world, so a step does not see it. Its user pointer stays null, and
        // WrapperOf finds nothing for it.
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btCollisionShape*>(BulletOf(shape)));
        probe.setWorldTransform(ToBullet(pose));
        probe.setUserIndex2(probeKind);
        OverlapSink callback(IgnoredOf(ignore), sink, &probe);
        const_cast<btDiscreteDynamicsWorld&>(world_).contactTest(&probe, callback);
    }

private:
    /// Pairs of layers that the matrix keeps apart never meet in the broadphase; the probe meets all.
    struct LayerFilter final : btOverlapFilterCallback {
        const BulletWorld* world;

        explicit LayerFilter(const BulletWorld* world) : world(world) {}

        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
            const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
            if (first->getUserIndex2() == probeKind || second->getUserIndex2() == probeKind) return true;
            const int layerA = first->getUserIndex(), layerB = second->getUserIndex();
            // Objects without a valid layer meet all others; the test also keeps the index and the
            // shift below 32.
            if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return true;
            // If layer 0 has the row 5, binary 101, it meets layers 0 and 2 but not 1, as (5 >> 1)
            // & 1 is 0.
            return (world->matrix_[layerA] >> layerB) & 1;
        }
    };

    // The order matters: the world is built after the members it uses and destroyed before them.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    LayerFilter filter_;  ///< Outlives the world, which calls it.
    btDiscreteDynamicsWorld world_;
    std::array<uint32_t, 32> matrix_;
};

}  // namespace
}  // namespace zorb

// Has a plain C name so that it can be looked up in the library. The caller owns the result.
extern "C" __attribute__((visibility("default"))) zorb::PhysicsBackend* ZorbMakePhysicsBackend(int version) {
    // A program built against another version of the interface gets null rather than an object
    // whose layout it could misread.
    if (version != zorb::PhysicsBackend::version) return nullptr;
    return new zorb::BulletWorld();
}
