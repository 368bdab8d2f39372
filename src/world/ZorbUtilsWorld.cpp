/*
 * Carries out script requests on characters, meshes, roofs and the nav mesh. The functions keep no
 * state between calls apart from shader ids looked up once, and each works directly on the objects
 * it is given. Failures follow two styles: recolouring, baking and rebinding throw when the object
 * itself is missing, while the nav mesh queries return an empty optional when nothing is found.
 * The point queries share Sample, which reduces an engine hit to a position and a distance.
 */
#include "world/ZorbUtilsWorld.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "world/LayerManager.h"
#include "world/effects/ShatterTool.h"
#include "world/scene/GameQualitySetting.h"

namespace zorb::ZorbUtilsWorld {

namespace {

// Turns an empty reference into an error that names the problem before anything is dereferenced.
// The result borrows the object, so the caller's reference must outlive its use.
SceneObject& Require(const Ref<SceneObject>& go) {
    if (!go) throw Error(ErrorKind::NullReference, "A scene object is needed");
    return *go;
}

Ref<SkinnedMeshRenderer> OwnOrFirstBelow(SceneObject& object) {
    if (const Ref<SkinnedMeshRenderer> own = object.GetComponent<SkinnedMeshRenderer>()) return own;
    return object.GetComponentInChildren<SkinnedMeshRenderer>();
}

}  // namespace

void ChangeHairColor(const Ref<SceneObject>& go, const Color& color) {
    const Ref<SkinnedMeshRenderer> renderer = OwnOrFirstBelow(Require(go));
    if (!renderer) return;
    static const ShaderId hairColor("_HairColor"), warp("_Warp");
    MaterialPropertyBlock& block = renderer->PropertyBlock();
    block.SetColor(hairColor, color);
    // The comparison is exact and includes alpha: opaque white gets 0.45, while white at half
    // alpha gets 0.25 like any other colour.
    block.SetFloat(warp, color == Color(1, 1, 1, 1) ? 0.45f : 0.25f);
}

void ChangeClothColor(const Ref<SceneObject>& go, const Color& r, const Color& g, const Color& b,
                      const Color& a, float power, float wrap) {
    SceneObject& object = Require(go);
    std::vector<Ref<SkinnedMeshRenderer>> renderers;
    if (const Ref<SkinnedMeshRenderer> own = object.GetComponent<SkinnedMeshRenderer>()) {
        renderers.push_back(own);
    } else {
        renderers = object.GetComponentsInChildren<SkinnedMeshRenderer>();
    }
    static const ShaderId hueR("_RotateHueR"), hueG("_RotateHueG"), hueB("_RotateHueB"), hueA("_RotateHueA"),
        huePower("_RotateHuePower"), hueWrap("_RotateHueWrap");
    for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
        // The block is edited in place, so values under other names, such as the hair colour,
        // survive.
        MaterialPropertyBlock& block = renderer->PropertyBlock();
        block.SetColor(hueR, r);
        block.SetColor(hueG, g);
        block.SetColor(hueB, b);
        block.SetColor(hueA, a);
        block.SetFloat(huePower, power);
        block.SetFloat(hueWrap, wrap);
    }
}

// Bakes the source's pose into one mesh, then writes that geometry over a copy of the target's
// mesh. The search is uneven: the source's renderer may sit on a descendant, but the target's must
// be on the target itself and already have a mesh.
void BakeMesh(const Ref<SceneObject>& source, const Ref<SceneObject>& target) {
    const Ref<SkinnedMeshRenderer> from = Require(source).GetComponentInChildren<SkinnedMeshRenderer>();
    if (!from) throw Error(ErrorKind::NullReference, "{} has no SkinnedMeshRenderer to bake", source->Name());
    const Ref<SkinnedMeshRenderer> to = Require(target).GetComponent<SkinnedMeshRenderer>();
    if (!to || !to->sharedMesh) {
        throw Error(ErrorKind::NullReference, "{} has no SkinnedMeshRenderer with a mesh", target->Name());
    }
    const Ref<Mesh> baked = New<Mesh>();
    from->BakeMesh(*baked);
    const Ref<Mesh> copy = New<Mesh>();
    // Starting from the target's mesh keeps the data that the bake does not overwrite below, such
    // as its texture coordinates.
    copy->CopyFrom(*to->sharedMesh);
    copy->SetName(to->sharedMesh->Name());
    // Emptied before the vertices change, so that old indices cannot point past the end of a
    // shorter vertex list.
    copy->SetTriangles({});
    copy->SetVertices(baked->Vertices());
    copy->SetNormals(baked->Normals());
    copy->SetTriangles(baked->Triangles());
    copy->SetTangents(baked->Tangents());
    // Tangents follow the texture coordinates; a mesh without them keeps what the bake gave.
    if (!copy->UVs(0).empty()) copy->RecalculateTangents();
    // Replaces the normals taken from the bake with ones computed from the new triangles.
    copy->RecalculateNormals();
    // Only this renderer switches to the new mesh; others that share the old one keep it
    // unaltered.
    to->sharedMesh = copy;
}

// A missing object throws, whereas an object without an animator is left alone.
void AnimatorReBind(const Ref<SceneObject>& go) {
    if (const Ref<Animator> animator = Require(go).GetComponent<Animator>()) animator->Rebind();
}

void Shatter(const Ref<SceneObject>& go, const LuaFunction& callBack, int type, float force,
             float disappearTime) {
    ShatterManager::Shatter(go, callBack, type, force, disappearTime);
}

// Casts along the segment and sorts the roofs it meets by show type: an occluding roof only raises
// the flag, and any other adds its renderers and objects to the lists.
HouseTopHits RaycastAllHouseTop(const Vector3& from, const Vector3& to, int layerMask) {
    HouseTopHits result;
    const Vector3 direction = to - from;
    const float length = glm::length(direction);
    // Equal end points have no direction, and the division below would give an invalid one.
    if (length <= 0) return result;
    // The ray needs a unit direction and takes the length as its reach: from (0, 0, 0) to (0, 3,
    // 4) it runs 5 along (0, 0.6, 0.8).
    const std::vector<RaycastHit> hits =
        Physics::RaycastAll(Ray{from, direction / length}, length, layerMask);
    // Counts every collider that the mask lets through, so this can be true with no roof among the
    // hits.
    result.hitAnything = !hits.empty();
    for (const RaycastHit& hit : hits) {
        const Ref<HouseTop> roof = hit.collider ? hit.collider->GetComponent<HouseTop>() : nullptr;
        if (!roof) continue;
        if (roof->showType == HouseTop::ShowType::Occlusion) {
            result.occluded = true;
            continue;
        }
        for (const Ref<Renderer>& renderer : roof->rendererList) {
            if (renderer) result.renderers.push_back(renderer);
        }
        for (const Ref<SceneObject>& object : roof->showList) {
            if (object) result.objects.push_back(object);
        }
    }
    return result;
}

namespace {
std::optional<NavPoint> Sample(const Vector3& position, float maxDistance, int areaMask) {
    const std::optional<NavMeshHit> hit = NavMesh::SamplePosition(position, maxDistance, areaMask);
    if (!hit) return std::nullopt;
    return NavPoint{hit->position, hit->distance};
}
}  // namespace

std::optional<NavPoint> FindClosestEdge(const Vector3& position, int areaMask, float maxDistance) {
    // A distance of 2.9 searches within 2, and anything below 1 searches within 0.
    return Sample(position, std::trunc(maxDistance), areaMask);
}

std::optional<NavPoint> SamplePosition(const Vector3& position, int areaMask) {
    return Sample(position, 1, areaMask);
}

std::optional<NavPoint> SamplePositionXZ(float x, float z, int areaMask) {
    // Each name converts to its layer number on entering the list, and the mask then limits the
    // ray to ground.
    const int ground = LayerManager::GetLayerMask({LayerManager::NETerrain, LayerManager::Terrain});
    // Ground above a height of 200 lies behind the start of the ray and is not found.
    const std::optional<RaycastHit> hit = Physics::Raycast(Ray{{x, 200, z}, {0, -1, 0}}, 400, ground);
    if (!hit) return std::nullopt;
    // The search starts from the ground point, so the returned distance is measured from there and
    // not from the start of the ray.
    return Sample(hit->point, 1, areaMask);
}

std::optional<int> GetAgentLayer(const Vector3& position, float maxDistance, int areaMask) {
    const std::optional<NavMeshHit> hit = NavMesh::SamplePosition(position, maxDistance, areaMask);
    if (!hit) return std::nullopt;
    return hit->mask;
}

// Reuses an agent that the object already has, so repeated calls do not add a second one.
Ref<NavMeshAgent> AddNavMeshAgent(const Ref<SceneObject>& go, int areaMask) {
    if (!go) return nullptr;
    Ref<NavMeshAgent> agent = go->GetComponent<NavMeshAgent>();
    if (!agent) {
        agent = go->AddComponent<NavMeshAgent>();
        agent->obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;
        // Together these make movement respond almost at once: at this acceleration the speed of
        // 100 is reached in about a thousandth of a second.
        agent->angularSpeed = 100000;
        agent->acceleration = 100000;
        agent->speed = 100;
        // The agent does not cross off-mesh links by itself; other code has to move it over them.
        agent->autoTraverseOffMeshLink = false;
        agent->radius = 0.4f;
    }
    // Set on new and existing agents alike, so calling again is a way to change where an agent may
    // walk.
    agent->areaMask = areaMask;
    agent->baseOffset = 0;
    return agent;
}

}  // namespace zorb::ZorbUtilsWorld
