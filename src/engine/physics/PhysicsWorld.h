#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/math/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace zorb {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform Pose(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

/// The solids of the scene as Bullet sees them, kept in line with the components before every step and
/// query. Only the files of this folder use it; the components reach it through their callbacks.
class PhysicsWorld {
public:
    struct BodyProxy;

    /// A collider that is running. A solid one below a rigid body is a part of the body's compound; any
    /// other has an object of its own.
    struct ColliderProxy {
        Ref<Collider> collider;
        ColliderShape shape;
        Vector3 scale{1};
        bool tried = false;   ///< The shape has been built, or has failed to build, for these values.
        bool built = false;   ///< False while the shape cannot be built.
        bool convex = false;  ///< Meshes below a body are their hulls.
        std::unique_ptr<btCollisionShape> bulletShape;
        std::unique_ptr<btTriangleIndexVertexArray> meshArray;
        std::vector<float> meshVertices;
        std::vector<int> meshIndices;
        std::vector<int> meshTriangleOf;  ///< The mesh's triangle for each one that Bullet sees.
        std::unique_ptr<btCollisionObject> object;
        BodyProxy* body = nullptr;  ///< The body whose compound holds it.
        Ref<RigidBody> attached;    ///< The body that moves it, which may also be its own object's.
        int child = -1;
        uint32_t transformVersion = 0;
        int layer = -1;
        bool trigger = false;
    };

    struct BodyProxy {
        Ref<RigidBody> body;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> rigid;
        std::vector<ColliderProxy*> children;
        std::vector<ColliderProxy*> parts;  ///< The children in the compound, by their index there.
        uint32_t writtenVersion = 0;
        bool rebuild = true;
        float mass = 0;  ///< As Bullet has it.
        std::optional<Vector3> movePosition;
        std::optional<Quaternion> moveRotation;
    };

    static PhysicsWorld& Get();
    static PhysicsWorld* IfMade();

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// An object got another parent, so colliders may belong to other bodies now.
    void Reattach() { reattach_ = true; }

    /// Brings Bullet in line with the scene.
    void Sync();

    /// One fixed step: forces, collisions, poses written back, then the trigger and collision callbacks.
    void Step(float seconds);

    BodyProxy* Find(const RigidBody& body);
    ColliderProxy* Find(const Collider& collider);
    const ColliderProxy* Find(const Collider& collider) const;

    /// The collider behind what Bullet reports: an object and, for a compound, the index of its child.
    Collider* Resolve(const btCollisionObject* object, int childOrTriangle) const;
    int TriangleOf(const btCollisionObject* object, int index) const;

    btDiscreteDynamicsWorld& World() { return *world_; }

    /// What a query reports.
    struct Query {
        LayerMask mask = allLayers;
        bool triggers = true;
        bool all = false;                           ///< Every collider met, else the nearest.
        const Collider* only = nullptr;             ///< This one alone.
        const btCollisionObject* ignore = nullptr;  ///< Not this one.
        /// Passes over hits whose surface faces along the direction, as a mover leaving a wall would.
        bool onlyFacing = false;
        std::vector<Ref<Collider>> passOver;  ///< Not these.
    };

    // Each runs `Sync` first. Distances are finite and the direction has unit length.
    std::vector<RaycastHit> RayTest(const Vector3& from, const Vector3& direction, float distance,
                                    const Query& query);
    std::vector<RaycastHit> SweepTest(const btConvexShape& shape, const btTransform& from,
                                      const Vector3& direction, float distance, const Query& query);
    std::vector<Ref<Collider>> OverlapTest(btCollisionShape& shape, const btTransform& pose,
                                           const Query& query);

    // The layer matrix: bit b of row a is set when layers a and b collide.
    bool LayersCollide(int a, int b) const { return (matrix_[a] >> b) & 1; }
    void SetLayersCollide(int a, int b, bool collide);

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;

private:
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        std::vector<ContactPoint> contacts;  ///< Normals from b toward a.
    };
    using PairKey = std::pair<int, int>;  ///< Instance ids, the lower first.

    void Attach();
    void Refresh(ColliderProxy& proxy);
    void BuildShape(ColliderProxy& proxy);
    void PlaceOwnObject(ColliderProxy& proxy);
    void RebuildBody(BodyProxy& proxy);
    void RefreshBody(BodyProxy& proxy);
    void AddObject(btCollisionObject& object, int layer);
    void RemoveObject(btCollisionObject& object);
    void Detach(ColliderProxy& proxy);
    void WriteBack();
    std::map<PairKey, Pair> Touching() const;
    void Notify(const std::map<PairKey, Pair>& touching);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;  ///< Outlives the world, which calls it.
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::unordered_map<const Collider*, std::unique_ptr<ColliderProxy>> colliders_;
    std::unordered_map<const RigidBody*, std::unique_ptr<BodyProxy>> bodies_;
    std::map<PairKey, Pair> touching_;
    std::array<uint32_t, 32> matrix_;
    bool reattach_ = true;
    bool refilter_ = false;
};

}  // namespace zorb
