/*
 * Breaks objects apart in two ways. One cuts a mesh hull with random planes in a task, spawns the
 * pieces over several frames, then parks the source and calls the script back. The other clones an
 * object already built from parts and throws those parts at once, within the call. Both give their
 * pieces a collider, a body and a random velocity through the same helper, and can add a timer
 * that removes them. The cutting way needs the hull that is prepared when the component is
 * created.
 */
#include "world/effects/ShatterTool.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "world/LayerManager.h"

namespace zorb {

void DestoryInTime::Describe(Type<DestoryInTime>& type) {
    type.Field("disappearTime", &DestoryInTime::disappearTime);
}

void DestoryInTime::OnFrame() {
    time += Time::DeltaTime();
    // Destroys the whole scene object, not just this component.
    if (time > disappearTime) SceneObject::Destroy(&GetSceneObject());
}

namespace {

/// Gives the object a convex collider on the mesh and a body thrown in a random direction.
void MakeFlying(SceneObject& object, const Ref<Mesh>& mesh, float mass, float force) {
    // Existing colliders and bodies are reused, so an object that already has them does not get a
    // second set.
    Ref<MeshCollider> collider = object.GetComponent<MeshCollider>();
    if (!collider) collider = object.AddComponent<MeshCollider>();
    collider->convex = true;
    collider->sharedMesh = mesh;
    Ref<RigidBody> body = object.GetComponent<RigidBody>();
    if (!body) body = object.AddComponent<RigidBody>();
    body->SetMass(mass);
    // The force is used directly as a speed, so mass does not change the launch: 3 starts a heavy
    // and a light piece equally fast.
    body->SetVelocity(Random::OnUnitSphere() * force);
}

void AddDisappear(SceneObject& object, float disappearTime) {
    if (disappearTime > 0) object.AddComponent<DestoryInTime>()->disappearTime = disappearTime;
}

}  // namespace

void ShatterTool::Describe(Type<ShatterTool>& type) {
    type.Field("Cuts", &ShatterTool::Cuts)
        .Field("FillCut", &ShatterTool::FillCut)
        .Field("Force", &ShatterTool::Force)
        .Field("DisappearTime", &ShatterTool::DisappearTime)
        .Field("pos", &ShatterTool::pos)
        .Field("mat", &ShatterTool::mat);
}

Vector3 ShatterTool::Center() const {
    return GetTransform().TransformPoint(center);
}

// Prepares what Split needs: a UV mapper, the hull, the material and the centre of the bounds. A
// MeshFilter on the object or its children is preferred; a skinned renderer is looked for only
// when there is none.
void ShatterTool::OnCreated() {
    uvMapper = GetComponent<UvMapper>();
    if (!uvMapper) uvMapper = GetSceneObject().AddComponent<WorldUvMapper>();
    Ref<Mesh> source;
    if (const Ref<MeshFilter> filter = GetSceneObject().GetComponentInChildren<MeshFilter>()) {
        source = filter->sharedMesh;
        if (const Ref<MeshRenderer> renderer = GetSceneObject().GetComponentInChildren<MeshRenderer>()) {
            mat = renderer->GetMaterial();
        }
    } else if (const Ref<SkinnedMeshRenderer> skinned =
                   GetSceneObject().GetComponentInChildren<SkinnedMeshRenderer>()) {
        // This is the renderer's shared mesh, not a bake of the current pose such as GhostTrail
        // takes.
        source = skinned->sharedMesh;
        mat = skinned->GetMaterial();
    }
    if (!source) throw Error(ErrorKind::NullReference, "{} has no mesh to shatter", GetSceneObject().Name());
    // A hull that is already set is kept.
    if (!hull) hull = Hull::FromMesh(*source);
    center = source->GetBounds().center;
}

std::vector<Plane> ShatterTool::RandomPlanes(const Vector3& through) const {
    std::vector<Plane> planes;
    // All planes pass through the same point and differ only in their normals. A Cuts of 0 or less
    // gives an empty list, and Split then spawns nothing.
    for (int i = 0; i < Cuts; ++i) planes.push_back(Plane::Through(through, Random::OnUnitSphere()));
    return planes;
}

void ShatterTool::ShatterSceneObject(const LuaFunction& cb, int cuts, float force, float disappearTime) {
    Cuts = cuts;
    callBack = cb;
    Force = force;
    DisappearTime = disappearTime;
    // A world-space point at most one unit from the object's position, so that the cuts pass near
    // it.
    const Vector3 point = Random::InsideUnitSphere() + GetTransform().Position();
    StartTask(Split(RandomPlanes(point)));
}

void ShatterTool::Shatter(const Vector3&) {
    const Vector2 onDisc = Random::InsideUnitCircle();
    StartTask(Split(RandomPlanes(Vector3(onDisc, 0))));
}

// The planes are taken by value, so they live in the task's own frame and not in the caller's
// temporary, which ends with the StartTask statement.
Task ShatterTool::Split(std::vector<Plane> planes) {
    if (planes.empty() || !hull || hull->IsEmpty()) {
        co_await NextFrame();
        co_return;
    }
    if (!uvMapper) {
        Log::Warning("{} has no UvMapper attached! Please attach a UvMapper to use the ShatterTool.",
                     GetSceneObject().Name());
        co_await NextFrame();
        co_return;
    }
    const Transform& transform = GetTransform();
    const UvMap map = uvMapper->AsMap();
    std::vector<Hull> hulls{*hull};
    for (const Plane& plane : planes) {
        // A point on the plane, brought into the hull's space: normal (0, 1, 0) with distance -2
        // gives the world point (0, 2, 0).
        const Vector3 point = transform.InverseTransformPoint(plane.normal * -plane.distance);
        // A plane's normal goes into local space by multiplying with the scale, not dividing, or a
        // stretched object would be cut at a wrong angle. Scale (2, 1, 1) turns the direction
        // (0.6, 0.8, 0) into (1.2, 0.8, 0), about (0.83, 0.55, 0) once normalized.
        const Vector3 normal =
            Normalized(transform.InverseTransformDirection(plane.normal) * transform.LocalScale());
        // The list works as a queue: hulls are taken from the front and their halves added at the
        // back. The count is fixed beforehand so that new halves wait for the next plane. Each
        // plane at most doubles the number, so four planes give at most 16.
        const size_t count = hulls.size();
        for (size_t i = 0; i < count; ++i) {
            auto [front, back] = hulls.front().Split(point, normal, FillCut, map);
            hulls.erase(hulls.begin());
            // A plane that misses a hull leaves one side empty; dropping it keeps the hull count
            // to real pieces.
            if (!front.IsEmpty()) hulls.push_back(std::move(front));
            if (!back.IsEmpty()) hulls.push_back(std::move(back));
        }
    }
    co_await SpawnPieces(std::move(hulls));
    GetTransform().SetPosition(pos);
    // Moved to a local before the component is destroyed, so the call does not depend on the
    // member and cannot be repeated from it.
    const LuaFunction done = std::exchange(callBack, LuaFunction());
    SceneObject::Destroy(this);
    done.CallIfSet();
    co_await NextFrame();
}

Task ShatterTool::SpawnPieces(std::vector<Hull> hulls) {
    std::vector<Ref<Mesh>> meshes;
    std::vector<float> volumes;
    float total = 0;
    for (const Hull& piece : hulls) {
        meshes.push_back(piece.ToMesh());
        const Vector3 size = meshes.back()->GetBounds().Size();
        // The volume of the bounding box stands in for the piece's real volume. The total must be
        // complete before any mass is set: volumes 3 and 1 become masses 0.75 and 0.25, so the
        // pieces together weigh 1.
        volumes.push_back(size.x * size.y * size.z);
        total += volumes.back();
    }
    const Transform& source = GetTransform();
    // The source's own material goes with its renderer, and the pieces may outlive both.
    const Ref<Material> material = mat ? mat->Copy() : nullptr;
    for (size_t i = 0; i < meshes.size(); ++i) {
        // The first piece appears without a wait; each later one waits for the end of a frame,
        // which spreads the cost of creating colliders and bodies.
        if (i > 0) co_await EndOfFrame();
        const auto piece = New<SceneObject>(GetSceneObject().Name() + " piece");
        piece->SetLayer(GetSceneObject().Layer());
        // The piece meshes are still in the source's local space, so taking over its pose makes
        // them fit together where it stands.
        piece->GetTransform().SetPosition(source.Position());
        piece->GetTransform().SetRotation(source.Rotation());
        piece->GetTransform().SetLocalScale(source.LocalScale());
        piece->AddComponent<MeshFilter>()->sharedMesh = meshes[i];
        piece->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        // Flat pieces have no volume at all: they share the mass equally.
        const float mass = total > 0 ? volumes[i] / total : 1.0f / static_cast<float>(meshes.size());
        MakeFlying(*piece, meshes[i], mass, Force);
        AddDisappear(*piece, DisappearTime);
    }
    co_await EndOfFrame();
    co_await NextFrame();
}

namespace ShatterManager {

namespace {
PerRun<Weak<SceneObject>> target;
}

Ref<SceneObject> Target() {
    // Only a weak reference is kept, so a root that has been destroyed is replaced by a new one on
    // the next request.
    Ref<SceneObject> root = target->Lock();
    if (!root) {
        root = New<SceneObject>("ShatterManager");
        *target = root;
    }
    return root;
}

void Shatter(const Ref<SceneObject>& go, const LuaFunction& callBack, int type, float force,
             float disappearTime) {
    if (!go) throw Error(ErrorKind::NullReference, "Shatter needs an object");
    if (type == 1) {
        Ref<ShatterTool> tool = go->GetComponent<ShatterTool>();
        if (!tool) tool = go->AddComponent<ShatterTool>();
        tool->ShatterSceneObject(callBack, 4, force, disappearTime);
        return;
    }
    const Transform& source = go->GetTransform();
    const Ref<SceneObject> clone = Instantiate(*go, source.Position(), source.Rotation());
    // Instantiate is given only position and rotation, so the scale is set separately.
    clone->GetTransform().SetLocalScale(source.LocalScale());
    const Ref<SceneObject> root = Target();
    SceneObject::DontDestroyOnLoad(*root);
    go->GetTransform().SetParent(&root->GetTransform(), true);
    // Passing false turns collisions between the two layers on. This holds for the whole layers,
    // not just for this object.
    Physics::IgnoreLayerCollision(LayerManager::NETerrain, go->Layer(), false);
    for (const Ref<MeshFilter>& filter : clone->GetComponentsInChildren<MeshFilter>()) {
        MakeFlying(filter->GetSceneObject(), filter->GetMesh(), 0.1f, force);
    }
    // One timer on the clone's root removes all its parts together.
    AddDisappear(*clone, disappearTime);
    callBack.CallIfSet();
}

}  // namespace ShatterManager

}  // namespace zorb
