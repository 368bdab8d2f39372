#pragma once

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/math/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/RigidBody.h"

namespace zorb {

/// The solids of the scene as the solver sees them, kept in line with the components before every step and
/// query. Only the files of this folder use it; the components reach it through their callbacks. The solver's
/// library is opened when the world first holds a collider or a body; without it the world logs why once,
/// its queries meet nothing and its bodies stay where they are.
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
        std::unique_ptr<PhysicsShape> solid;
        std::vector<int> meshTriangleOf;  ///< The mesh's triangle for each one that the solver sees.
        std::unique_ptr<PhysicsStill> object;
        bool kinematic = false;  ///< As the object has it.
        bool objectTrigger = false;
        BodyProxy* body = nullptr;  ///< The body whose compound holds it.
        Ref<RigidBody> attached;    ///< The body that moves it, which may also be its own object's.
        int child = -1;
        uint32_t transformVersion = 0;
        bool trigger = false;
    };

    struct BodyProxy {
        Ref<RigidBody> body;
        std::unique_ptr<PhysicsCompound> compound;
        std::unique_ptr<PhysicsBody> rigid;
        std::vector<ColliderProxy*> children;
        std::vector<ColliderProxy*> parts;  ///< The children in the compound, by their index there.
        uint32_t writtenVersion = 0;
        bool rebuild = true;
        float mass = 0;  ///< As the solver has it.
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

    /// Brings the solver in line with the scene. False while the world has no solver.
    bool Sync();

    /// One fixed step: forces, collisions, poses written back, then the trigger and collision callbacks.
    void Step(float seconds);

    /// Holds no collider, so that no query can meet anything.
    bool IsEmpty() const { return colliders_.empty(); }

    BodyProxy* Find(const RigidBody& body);
    ColliderProxy* Find(const Collider& collider);
    const ColliderProxy* Find(const Collider& collider) const;

    /// The collider behind what the solver reports: an object and, for a compound, the index of its child.
    Collider* Resolve(const PhysicsObject* object, int childOrTriangle) const;
    int TriangleOf(const PhysicsObject* object, int index) const;

    /// Makes a shape for a query; null without a solver. Throws when the solver cannot make it.
    std::unique_ptr<PhysicsShape> MakeShape(const PhysicsShapeSpec& spec);

    /// What a query reports.
    struct Query {
        LayerMask mask = allLayers;
        bool triggers = true;
        bool all = false;                       ///< Every collider met, else the nearest.
        const Collider* only = nullptr;         ///< This one alone.
        const PhysicsObject* ignore = nullptr;  ///< Not this one.
        /// Passes over hits whose surface faces along the direction, as a mover leaving a wall would.
        bool onlyFacing = false;
        std::vector<Ref<Collider>> passOver;  ///< Not these.
    };

    // Each runs `Sync` first, and meets nothing in a world without colliders. Distances are finite and the
    // direction has unit length. The shapes are a query's own, a sphere, a capsule or a box.
    std::vector<RaycastHit> RayTest(const Vector3& from, const Vector3& direction, float distance,
                                    const Query& query);
    std::vector<RaycastHit> SweepTest(const PhysicsShape& shape, const PhysicsPose& from,
                                      const Vector3& direction, float distance, const Query& query);
    std::vector<Ref<Collider>> OverlapTest(const PhysicsShape& shape, const PhysicsPose& pose,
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
    void Detach(ColliderProxy& proxy);
    /// Opens the solver when the world first needs one. False, once logged, when it cannot.
    bool Open();
    void WriteBack();
    std::map<PairKey, Pair> Touching() const;
    void Notify(const std::map<PairKey, Pair>& touching);

    std::unique_ptr<PhysicsBackend> backend_;  ///< Outlives the proxies, whose objects it made.
    bool unavailable_ = false;

    std::unordered_map<const Collider*, std::unique_ptr<ColliderProxy>> colliders_;
    std::unordered_map<const RigidBody*, std::unique_ptr<BodyProxy>> bodies_;
    std::map<PairKey, Pair> touching_;
    std::array<uint32_t, 32> matrix_;
    bool reattach_ = true;
    bool refilter_ = false;
};

}  // namespace zorb
