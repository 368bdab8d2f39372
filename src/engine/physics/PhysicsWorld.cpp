/*
 * Keeps a solver world in line with the scene's colliders and rigid bodies, and carries the
 * results back. Adding a component only records a proxy and a flag; Sync later makes the solver's
 * shapes and objects, using versions and cached values to see what changed. A solid collider below
 * a body becomes a part of that body's compound, while others get a still object of their own.
 * Step syncs, applies requested moves, runs the solver, writes poses to the transforms and then
 * tells listeners about touches.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/SharedLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

// Stored in an object's `ownerKind` to say which proxy type its untyped `owner` points at. Resolve
// and TriangleOf cast by it, so the two must be set together.
enum Owner { ColliderOwner, BodyOwner };

/// Touching within this gap still counts, so that a body resting on a floor keeps touching it.
constexpr float touchGap = 1e-3f;

constexpr const char* solverFile = "libzorb_bullet.so";

struct Globals {
    PerRun<PhysicsWorld> world;
};

Globals globals;

/// The solver library's maker of worlds, opened once a process; or why it cannot be, for every world.
std::variant<MakePhysicsBackend, std::string> OpenSolver() {
    try {
        const SharedLibrary library = SharedLibrary::OpenBeside("physics", solverFile, "libbullet3.24");
        MakePhysicsBackend make = nullptr;
        library.Find("ZorbMakePhysicsBackend", make);
        return make;
    } catch (const Error& failure) {
        return failure.Message();
    }
}

// The function's static runs OpenSolver once. A failure is kept as its message and thrown again
// for each later world, without another attempt to load the library.
std::unique_ptr<PhysicsBackend> MakeSolver() {
    static const std::variant<MakePhysicsBackend, std::string> opened = OpenSolver();
    if (const auto* failure = std::get_if<std::string>(&opened))
        throw Error(ErrorKind::NotSupported, "{}", *failure);
    std::unique_ptr<PhysicsBackend> backend(std::get<MakePhysicsBackend>(opened)(PhysicsBackend::version));
    if (!backend)
        throw Error(ErrorKind::NotSupported,
                    "the physics library {} belongs to another build of the program: build them together",
                    solverFile);
    return backend;
}

/// Where the collider's shape sits in the world: its object's pose, moved to its centre.
PhysicsPose PoseOf(const Collider& collider, const ColliderShape& shape) {
    const Transform& transform = collider.GetTransform();
    return {transform.TransformPoint(shape.center), transform.Rotation()};
}

PhysicsPose PoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

/// The pose of `pose` in the space of `frame`.
PhysicsPose Relative(const PhysicsPose& frame, const PhysicsPose& pose) {
    // Undoes the frame's shift, then its turn. With the frame at (1, 0, 0) turned 90 degrees about
    // z, a pose at (1, 2, 0) has the offset (0, 2, 0), which turns back to (2, 0, 0).
    const Quaternion inverse = glm::inverse(frame.rotation);
    return {inverse * (pose.position - frame.position), inverse * pose.rotation};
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

/// Converts drag, the share of the speed lost per second for each unit of drag, to the solver's damping.
float Damping(float drag) {
    // Each step keeps 1 / (1 + drag * step) of the speed, and a second holds 1 / step steps. Drag
    // 1 at a step of 0.02 keeps about 0.980 per step and, over 50 steps, about 0.372 per second,
    // so the damping is about 0.628. The lower bound on the step prevents a division by zero.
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

PhysicsWorld::PhysicsWorld() {
    matrix_.fill(~0u);
    Engine::Schedule(FramePhase::Physics, [this] { Step(Time::FixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    if (!backend_) return;
    for (auto& [body, proxy] : bodies_) {
        if (proxy->rigid) backend_->Remove(*proxy->rigid);
    }
    for (auto& [collider, proxy] : colliders_) {
        if (proxy->object) backend_->Remove(*proxy->object);
    }
}

bool PhysicsWorld::Open() {
    if (backend_) return true;
    // One failed attempt is final for this world, so the error is logged once and not on every
    // Sync.
    if (unavailable_) return false;
    try {
        backend_ = MakeSolver();
    } catch (const Error& failure) {
        unavailable_ = true;
        Log::Error("{}; the game goes on without physics", failure.Message());
        return false;
    }
    for (int layer = 0; layer < 32; ++layer) backend_->SetLayerRow(layer, matrix_[layer]);
    return true;
}

std::unique_ptr<PhysicsShape> PhysicsWorld::MakeShape(const PhysicsShapeSpec& spec) {
    if (!Open()) return nullptr;
    auto shape = backend_->MakeShape(spec);
    if (!shape) throw Error(ErrorKind::Argument, "the physics solver cannot make the shape of a query");
    return shape;
}

void PhysicsWorld::Add(Collider& collider) {
    // The lookup makes an empty slot for a newcomer; a filled one means that the collider is
    // already here. Nothing goes to the solver yet: the next Sync builds the shape and, prompted
    // by the flag, looks for its body.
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
    // Must come before the erase, since the body's list of children holds a plain pointer to this
    // proxy.
    Detach(proxy);
    if (proxy.object) backend_->Remove(*proxy.object);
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
    // The links are cut by hand because Detach would erase from the list being walked. Clearing
    // `tried` makes the next Refresh build each shape for a collider without a body, so a mesh is
    // no longer forced into a hull.
    for (ColliderProxy* child : proxy.children) {
        child->body = nullptr;
        child->child = -1;
        child->tried = false;
    }
    if (proxy.rigid) {
        // The solver's speeds go back to the component, where RebuildBody picks them up if the
        // body is added again.
        body.velocity_ = proxy.rigid->Velocity();
        body.angularVelocity_ = proxy.rigid->AngularVelocity();
        backend_->Remove(*proxy.rigid);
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

// Turns a solver hit into its collider. A still object has one collider, so the index is not
// needed; in a body it selects the part, unless there is only one. Null when the object has no
// owner or the index fits no part.
Collider* PhysicsWorld::Resolve(const PhysicsObject* object, int childOrTriangle) const {
    if (!object || !object->owner) return nullptr;
    if (object->ownerKind == ColliderOwner) return static_cast<ColliderProxy*>(object->owner)->collider.Get();
    if (object->ownerKind != BodyOwner) return nullptr;
    const auto& parts = static_cast<BodyProxy*>(object->owner)->parts;
    if (parts.size() == 1) return parts[0]->collider.Get();
    return HasIndex(parts, childOrTriangle) ? parts[childOrTriangle]->collider.Get() : nullptr;
}

int PhysicsWorld::TriangleOf(const PhysicsObject* object, int index) const {
    // Meshes in bodies are hulls, so only a still object can have triangles to report. The map
    // leads from the solver's triangle number to the mesh's own, as BuildShape may leave triangles
    // out.
    if (!object || !object->owner || object->ownerKind != ColliderOwner) return -1;
    const auto& map = static_cast<ColliderProxy*>(object->owner)->meshTriangleOf;
    return HasIndex(map, index) ? map[index] : -1;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Both rows change so that the matrix stays symmetric. Parting layers 1 and 3 clears bit 3
    // (value 8) in row 1 and bit 1 (value 2) in row 3. Layers must lie in 0 to 31 for the shift to
    // be defined.
    const auto set = [&](int row, int column) {
        matrix_[row] = collide ? matrix_[row] | (1u << column) : matrix_[row] & ~(1u << column);
    };
    set(a, b);
    set(b, a);
    refilter_ = true;
    if (!backend_) return;
    backend_->SetLayerRow(a, matrix_[a]);
    backend_->SetLayerRow(b, matrix_[b]);
}

bool PhysicsWorld::Sync() {
    // The solver waits for the world's first solid, so that a game without physics never loads it.
    if (!backend_ && colliders_.empty() && bodies_.empty()) return false;
    if (!Open()) return false;
    // The order matters. Refresh may notice a changed trigger flag and ask for Attach; Attach
    // decides which colliders belong to bodies; only then can the rest get objects of their own
    // and the bodies gather their parts. Refiltering waits until the objects are in the world.
    for (auto& [collider, proxy] : colliders_) Refresh(*proxy);
    if (reattach_) Attach();
    for (auto& [collider, proxy] : colliders_) {
        if (!proxy->body) PlaceOwnObject(*proxy);
    }
    for (auto& [body, proxy] : bodies_) RefreshBody(*proxy);
    if (std::exchange(refilter_, false)) backend_->Refilter();
    return true;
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
        // Clearing `tried` makes sure that the shape is built once Shape succeeds again, even if
        // it comes back the same as before.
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
    if (proxy.object && proxy.built) proxy.object->SetShape(*proxy.solid);
    // The shape's centre may have changed although the transform did not, so the pose must be
    // computed again.
    proxy.transformVersion = 0;
}

void PhysicsWorld::BuildShape(ColliderProxy& proxy) {
    using Kind = ColliderShape::Kind;
    const Collider& collider = *proxy.collider;
    const ColliderShape& shape = proxy.shape;
    // Sizes use the scale without its sign; mesh points below keep the sign, so a negative scale
    // mirrors them.
    const Vector3 scale = glm::abs(proxy.scale);
    RequireFinite(collider, {shape.center.x, shape.center.y, shape.center.z, shape.radius, shape.height});
    PhysicsShapeSpec spec;
    std::vector<Vector3> points;
    std::vector<int> indices;
    std::vector<int> triangleOf;
    switch (shape.kind) {
        case Kind::Box: {
            RequireFinite(collider, {shape.size.x, shape.size.y, shape.size.z});
            spec.halfExtents = glm::abs(shape.size) * scale * 0.5f;
            // The margin never exceeds the smallest half extent: a plate 0.02 thick has a half
            // extent of 0.01 there, and so a margin of 0.01 instead of 0.04.
            spec.margin = std::min({0.04f, spec.halfExtents.x, spec.halfExtents.y, spec.halfExtents.z});
            break;
        }
        case Kind::Sphere:
            spec.kind = PhysicsShapeSpec::Kind::Sphere;
            spec.radius = std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z});
            break;
        case Kind::Capsule: {
            spec.kind = PhysicsShapeSpec::Kind::Capsule;
            spec.axis = Clamp(shape.axis, 0, 2);
            // The two axes across the capsule scale its radius, the one along it its height. For
            // axis 1, radius 0.5, height 2 and scale (2, 3, 1), the radius becomes 0.5 * 2 = 1 and
            // the middle 2 * 3 - 2 = 4. A height shorter than the two end balls gives a middle of
            // 0, which leaves a ball.
            const float across = std::max(scale[(spec.axis + 1) % 3], scale[(spec.axis + 2) % 3]);
            spec.radius = std::abs(shape.radius) * across;
            spec.middle = std::max(0.0f, std::abs(shape.height) * scale[spec.axis] - 2 * spec.radius);
            break;
        }
        case Kind::Mesh:
        case Kind::ConvexMesh: {
            const auto& vertices = shape.vertices ? *shape.vertices : std::vector<Vector3>{};
            const auto& triangles = shape.triangles ? *shape.triangles : std::vector<int>{};
            for (const Vector3& vertex : vertices) {
                if (!IsFinite(vertex))
                    throw Error(ErrorKind::Argument,
                                "the mesh of the collider of \"{}\" has a point that is not finite",
                                collider.Name());
                points.push_back(vertex * proxy.scale);
            }
            if (shape.kind == Kind::ConvexMesh || proxy.convex) {
                if (vertices.empty())
                    throw Error(ErrorKind::Argument, "the mesh of the collider of \"{}\" has no points",
                                collider.Name());
                spec.kind = PhysicsShapeSpec::Kind::Hull;
                spec.margin = 0.01f;
                break;
            }
            const int count = static_cast<int>(vertices.size());
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
                if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count)
                    throw Error(ErrorKind::OutOfRange,
                                "the mesh of the collider of \"{}\" has an index past its points",
                                collider.Name());
                const Vector3 normal = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
                // Triangles without an area are left out, as the spec demands. If the second of
                // three is dropped, `triangleOf` is {0, 2}, and a hit on the solver's triangle 1
                // is reported as triangle 2.
                if (SquaredLength(normal) <= 1e-20f) continue;
                indices.insert(indices.end(), {a, b, c});
                triangleOf.push_back(static_cast<int>(i / 3));
            }
            if (indices.empty())
                throw Error(ErrorKind::Argument,
                            "the mesh of the collider of \"{}\" has no triangle with an area",
                            collider.Name());
            spec.kind = PhysicsShapeSpec::Kind::Mesh;
            spec.triangles = indices;
            break;
        }
    }
    // The spec only views these vectors, so the span is taken once `points` has stopped growing,
    // and the vectors must live until MakeShape has copied them.
    spec.points = points;
    // Made aside, so that the shape in use stays whole until the new one replaces it.
    auto solid = backend_->MakeShape(spec);
    if (!solid)
        throw Error(ErrorKind::Argument, "the physics solver cannot make the shape of the collider of \"{}\"",
                    collider.Name());
    proxy.meshTriangleOf = std::move(triangleOf);
    proxy.solid = std::move(solid);
}

void PhysicsWorld::Attach() {
    reattach_ = false;
    for (auto& [key, proxy] : colliders_) {
        const Collider& collider = *proxy->collider;
        // Remembered even for triggers and character controllers, which keep an object of their
        // own below a body; PlaceOwnObject makes such an object kinematic.
        proxy->attached = collider.AttachedRigidBody();
        BodyProxy* wanted = nullptr;
        if (proxy->attached && !proxy->trigger && !collider.IsCharacterController())
            wanted = Find(*proxy->attached);
        if (wanted == proxy->body) continue;
        Detach(*proxy);
        if (!wanted) continue;
        // The exchange empties the proxy's pointer, and the temporary keeps the object alive until
        // Remove has returned.
        if (proxy->object) backend_->Remove(*std::exchange(proxy->object, nullptr));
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
    // A shape built for a body may be a hull, so the next Refresh must build this one again.
    proxy.tried = false;
}

void PhysicsWorld::PlaceOwnObject(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    if (!proxy.built) {
        if (proxy.object) backend_->Remove(*std::exchange(proxy.object, nullptr));
        return;
    }
    const bool kinematic = collider.IsCharacterController() || proxy.attached;
    const int layer = collider.GetSceneObject().Layer();
    bool changed = false;
    if (!proxy.object) {
        proxy.object = backend_->MakeStill(*proxy.solid);
        proxy.object->owner = &proxy;
        proxy.object->ownerKind = ColliderOwner;
        proxy.transformVersion = 0;
        changed = true;
    }
    PhysicsStill& object = *proxy.object;
    changed = changed || proxy.kinematic != kinematic || proxy.objectTrigger != proxy.trigger ||
              object.Layer() != layer;
    // The object leaves the world to take its new kind or layer, and goes back in at the end, once
    // its pose is set. An object that only moved stays in and needs its bounds updated instead.
    if (changed) {
        backend_->Remove(object);
        object.SetKind(kinematic, proxy.trigger);
        proxy.kinematic = kinematic;
        proxy.objectTrigger = proxy.trigger;
        proxy.transformVersion = 0;
    }
    const uint32_t version = collider.GetTransform().Version();
    if (version != proxy.transformVersion) {
        object.SetPose(PoseOf(collider, proxy.shape));
        proxy.transformVersion = version;
        if (!changed) backend_->UpdateBounds(object);
    }
    if (changed) backend_->Add(object, layer);
}

void PhysicsWorld::RebuildBody(BodyProxy& proxy) {
    RigidBody& body = *proxy.body;
    const Transform& transform = body.GetTransform();
    const PhysicsPose bodyPose = PoseOf(transform);
    // Only built children enter the compound, so a part's number is its place in `parts`, not in
    // `children`. Resolve depends on the two running in step.
    auto compound = backend_->MakeCompound(static_cast<int>(proxy.children.size()));
    proxy.parts.clear();
    for (ColliderProxy* child : proxy.children) {
        child->child = -1;
        if (!child->built) continue;
        compound->Add(*child->solid, Relative(bodyPose, PoseOf(*child->collider, child->shape)));
        child->child = static_cast<int>(proxy.parts.size());
        child->transformVersion = child->collider->GetTransform().Version();
        proxy.parts.push_back(child);
    }
    // A new body starts with the speeds kept on the component; an existing one carries over those
    // of the solver. A kinematic body gets none.
    Vector3 velocity = body.velocity_, angular = body.angularVelocity_;
    const float mass = body.IsKinematic() ? 0 : body.Mass();
    if (proxy.rigid) {
        velocity = proxy.rigid->Velocity();
        angular = proxy.rigid->AngularVelocity();
        backend_->Remove(*proxy.rigid);
        proxy.rigid->SetPose(bodyPose);
        proxy.rigid->SetShape(*compound, mass);
    } else {
        proxy.rigid = backend_->MakeBody(*compound, mass, bodyPose);
        proxy.rigid->owner = &proxy;
        proxy.rigid->ownerKind = BodyOwner;
    }
    // The earlier compound dies here, so SetShape must have replaced it by now.
    proxy.compound = std::move(compound);
    PhysicsBody& rigid = *proxy.rigid;
    rigid.SetVelocity(body.IsKinematic() ? Vector3() : velocity);
    rigid.SetAngularVelocity(body.IsKinematic() ? Vector3() : angular);
    backend_->Add(rigid, body.GetSceneObject().Layer());
    // Marks the transform as already seen, or RefreshBody would place the body a second time.
    proxy.writtenVersion = transform.Version();
    proxy.mass = mass;
    proxy.rebuild = false;
}

void PhysicsWorld::RefreshBody(BodyProxy& proxy) {
    RigidBody& body = *proxy.body;
    // True when the kinematic state differs between solver and component, not when the body is
    // kinematic.
    const bool kinematic = (proxy.rigid && proxy.rigid->IsKinematic()) != body.IsKinematic();
    if (proxy.rebuild || !proxy.rigid || kinematic || proxy.rigid->Layer() != body.GetSceneObject().Layer()) {
        RebuildBody(proxy);
    }
    PhysicsBody& rigid = *proxy.rigid;
    const Transform& transform = body.GetTransform();
    // WriteBack records the versions that it causes itself, so a difference here means that
    // something else moved the transform. A sleeping body must be woken then, because it may have
    // lost its support.
    if (transform.Version() != proxy.writtenVersion) {
        rigid.SetPose(PoseOf(transform));
        backend_->UpdateBounds(rigid);
        if (!body.IsKinematic()) rigid.Wake();
        proxy.writtenVersion = transform.Version();
    }
    const PhysicsPose pose = rigid.Pose();
    for (ColliderProxy* child : proxy.children) {
        if (child->child < 0) continue;
        const uint32_t version = child->collider->GetTransform().Version();
        if (version == child->transformVersion) continue;
        proxy.compound->Move(child->child, Relative(pose, PoseOf(*child->collider, child->shape)));
        child->transformVersion = version;
    }
    if (!body.IsKinematic() && body.Mass() != proxy.mass) {
        rigid.SetMass(body.Mass());
        proxy.mass = body.Mass();
    }
    rigid.SetGravity(body.useGravity && !body.IsKinematic() ? gravity : Vector3());
    // Settings that are not numbers count as none, rather than spreading into the simulation.
    const auto finite = [](float value) { return IsFinite(value) ? value : 0.0f; };
    rigid.SetDamping(Damping(finite(body.drag)), Damping(finite(body.angularDrag)));
    // Reads the threshold as energy per unit of mass, v * v / 2, and solves for the speed: 0.005
    // gives 0.1.
    rigid.SetSleepThreshold(std::sqrt(2 * std::max(finite(body.sleepThreshold), 0.0f)));
}

void PhysicsWorld::Step(float seconds) {
    if (seconds <= 0 || !Sync()) return;
    for (auto& [key, proxy] : bodies_) {
        if (!proxy->movePosition && !proxy->moveRotation) continue;
        // Sync has given each body a solver object by now, so the pointer needs no test.
        PhysicsBody& rigid = *proxy->rigid;
        PhysicsPose pose = rigid.Pose();
        const Vector3 from = pose.position;
        if (proxy->movePosition) pose.position = *proxy->movePosition;
        if (proxy->moveRotation) pose.rotation = *proxy->moveRotation;
        rigid.SetPose(pose);
        // A kinematic body pushes with the speed at which it moved.
        if (rigid.IsKinematic()) rigid.SetVelocity((pose.position - from) / seconds);
        rigid.Wake();
    }
    backend_->Step(seconds);
    // Transforms are written first, so that listeners see the scene as the step left it.
    WriteBack();
    Notify(Touching());
}

void PhysicsWorld::WriteBack() {
    for (auto& [key, proxy] : bodies_) {
        PhysicsBody& rigid = *proxy->rigid;
        // Read before the requests are cleared. Without a requested move, a kinematic or sleeping
        // body is not written back, as the step has not moved it.
        const bool moved = proxy->movePosition || proxy->moveRotation;
        proxy->movePosition.reset();
        proxy->moveRotation.reset();
        // The speed was meant for this one step; left in place, it would go on pushing whatever
        // touches the body.
        if (rigid.IsKinematic()) rigid.SetVelocity({});
        if (!moved && (rigid.IsKinematic() || !rigid.IsAwake())) continue;
        Transform& transform = proxy->body->GetTransform();
        const PhysicsPose pose = rigid.Pose();
        transform.SetPosition(pose.position);
        transform.SetRotation(pose.rotation);
        // Without this the next Sync would take the written pose for a move by hand and wake the
        // body.
        proxy->writtenVersion = transform.Version();
    }
}

std::map<PhysicsWorld::PairKey, PhysicsWorld::Pair> PhysicsWorld::Touching() const {
    struct Gather final : PhysicsContactSink {
        const PhysicsWorld& world;
        std::map<PairKey, Pair> touching;

        explicit Gather(const PhysicsWorld& world) : world(world) {}

        void Take(const PhysicsContact& point) override {
            if (point.distance > touchGap) return;
            Collider* a = world.Resolve(point.first, point.firstPart);
            Collider* b = world.Resolve(point.second, point.secondPart);
            if (!a || !b || a == b) return;
            ContactPoint contact{point.pointOnSecond, point.normal, point.distance};
            // Each pair is kept once, with the lower id as `a`; the point lies on `b` and the
            // normal points toward `a`. If the solver's first has id 7 and its second id 4, the
            // two swap, the point on the first is taken and the normal is turned round.
            if (a->InstanceId() > b->InstanceId()) {
                std::swap(a, b);
                contact.point = point.pointOnFirst;
                contact.normal = -contact.normal;
            }
            Pair& pair = touching[{a->InstanceId(), b->InstanceId()}];
            pair.a = a;
            pair.b = b;
            pair.trigger = a->isTrigger || b->isTrigger;
            pair.contacts.push_back(contact);
        }
    } gather(*this);
    backend_->Contacts(gather);
    std::map<PairKey, Pair>& touching = gather.touching;
    // The solver does not test pairs that sleep, but they go on touching.
    for (const auto& [key, pair] : touching_) {
        if (touching.contains(key) || !pair.a || !pair.b) continue;
        const ColliderProxy* first = Find(*pair.a);
        const ColliderProxy* second = Find(*pair.b);
        // A collider that has left the world drops its pairs here, and Notify then reports the
        // exit if both colliders still exist.
        if (!first || !second) continue;
        const auto awake = [](const ColliderProxy& proxy) {
            const PhysicsObject* object =
                proxy.body ? static_cast<const PhysicsObject*>(proxy.body->rigid.get()) : proxy.object.get();
            return object && object->IsAwake();
        };
        // With one side awake the solver would have reported the contact, so its absence means
        // that they parted.
        if (!awake(*first) && !awake(*second)) touching.emplace(key, pair);
    }
    return std::move(touching);
}

void PhysicsWorld::Notify(const std::map<PairKey, Pair>& touching) {
    // Listeners can run any code, so the loops below walk `before` and the argument, while
    // `touching_` already holds the new state.
    const std::map<PairKey, Pair> before = std::exchange(touching_, touching);
    const auto velocityOf = [this](const Collider& collider) {
        const ColliderProxy* proxy = Find(collider);
        return proxy && proxy->body && proxy->body->rigid ? proxy->body->rigid->Velocity() : Vector3();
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
            // Contacts are stored as `a` sees them; for `b` the normals turn round and the points
            // stay. The relative velocity is read after the solver's step, not at the moment of
            // impact.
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
    // A pair known from the last step stays (1), a new one enters (0), and one that is gone exits
    // (2). Exits come last and carry the contacts recorded while the pair still touched.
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
