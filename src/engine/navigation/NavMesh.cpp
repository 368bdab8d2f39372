/*
 * Holds the one nav mesh state that queries, agents and obstacles share, and implements the static
 * interface over it. A build gathers triangles into sources, stores them with the settings in the
 * world and has the world build from those. A query turns its area mask into a filter, snaps its
 * start to a polygon and hands both to the query object. Once a frame the world notifies
 * listeners, lets obstacles carve, rebuilds what changed and only then advances the agents, so
 * that they move over the current mesh.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

PerRun<NavMeshWorld> world;

// Bounds the corridor of FindPath and the walk of Raycast. A corridor that ends short of the
// target's polygon is reported as a partial path.
constexpr int maxPolygons = 512;
constexpr int maxCorners = 256;

void RequireFinite(const Vector3& point, std::string_view what) {
    if (!IsFinite(point))
        throw Error(ErrorKind::Argument, "the {} given to the nav mesh is not finite", what);
}

// Stands before each use of an area as an index into a cost array: 15 passes, while 16 and -1
// throw.
void RequireArea(int area) {
    if (area < 0 || area >= NavMesh::areaCount)
        throw Error(ErrorKind::OutOfRange, "{} is not a nav mesh area; areas go from 0 to {}", area,
                    NavMesh::areaCount - 1);
}

}  // namespace

NavMeshWorld& NavMeshWorld::Get() {
    return *world;
}

// May be null, so callers test it. HasData and the teardown of components use it to look at the
// world without making one, which would also schedule its frame callback.
NavMeshWorld* NavMeshWorld::IfMade() {
    return world.IfMade();
}

// Costs start at 1, the lowest that SetAreaCost accepts. The scheduled callback holds this, so the
// world must stay at its address for as long as the callback can run.
NavMeshWorld::NavMeshWorld() {
    costs.fill(1);
    Engine::Schedule(FramePhase::Navigation, [this] { Frame(); });
}

void NavMeshWorld::Frame() {
    preUpdate.Notify();
    const float frame = Time::DeltaTime();
    // Walks a copy, because code run inside the loop may enable or disable obstacles and so change
    // the vector.
    for (const Ref<NavMeshObstacle>& obstacle : std::vector(obstacles)) {
        Guarded([&] {
            if (!obstacle) return;
            // Where it carved before and where it carves now are built anew.
            const std::vector<Vector3> before =
                obstacle->carvedAt ? obstacle->carvedFootprint : std::vector<Vector3>{};
            // The old footprint is copied before this call because the call may replace it. An
            // obstacle that moved queues the bounds of both places, one that stopped carving only
            // the old, and one that carves for the first time only the new.
            if (!obstacle->NeedsCarving(frame)) return;
            if (!before.empty()) recarve.push_back(Bounds::Around(before));
            if (obstacle->carvedAt) recarve.push_back(Bounds::Around(obstacle->carvedFootprint));
        });
    }
    // A relink takes a full build, which makes the partial one needless. The exchange drops the
    // flag before building, so a failing build is not tried again each frame; with no sources the
    // flag is left set until there are some.
    if (!sources.empty() && std::exchange(relink, false)) {
        Guarded([this] { Build(); });
    } else if (!sources.empty() && !recarve.empty()) {
        Guarded([this] { Rebuild(recarve); });
    }
    // Dropped whether or not a rebuild ran, so regions do not pile up while there is no mesh.
    recarve.clear();
    for (const Ref<NavMeshAgent>& agent : std::vector(agents)) {
        if (agent) Guarded([&] { agent->Advance(frame); });
    }
}

// Turns a mask and costs into what the query takes. Bit n of the mask stays bit n, but the cost of
// area n goes to slot n + 1, so a cost of 5 for area 2 lands in slot 3 and slot 0 keeps 1. The
// caller's own costs, when given, replace the shared ones entirely. The floor of 0.001 keeps costs
// positive, since the array in a query filter can be written without going through SetAreaCost.
NavFilter NavMeshWorld::Filter(int areaMask, const std::array<float, NavMesh::areaCount>* own) const {
    NavFilter filter;
    filter.include = static_cast<uint16_t>(areaMask & 0xffff);
    filter.costs.fill(1);
    for (int area = 0; area < NavMesh::areaCount; ++area) {
        filter.costs[static_cast<size_t>(area) + 1] = std::max((own ? *own : costs)[area], 1e-3f);
    }
    return filter;
}

// A result of 0 means that no polygon was found. Without a query object it is also 0, and nearest
// is left as it was.
NavPolygon NavMeshWorld::Nearest(const Vector3& point, const Vector3& halfExtents, const NavFilter& filter,
                                 Vector3& nearest) const {
    if (!query) return 0;
    return query->Nearest(point, halfExtents, filter, nearest);
}

int NavMeshWorld::AreaOf(NavPolygon polygon) const {
    return mesh ? mesh->AreaOf(polygon) : 0;
}

void NavMesh::Build(const NavMeshBuildSettings& settings, LayerMask layers, NavMeshCollectGeometry geometry) {
    std::vector<NavMeshBuildSource> sources;
    // The source of the object's geometry, or null when the object is left out.
    const auto sourceFor = [&](const SceneObject& object) -> NavMeshBuildSource* {
        if (!layers.Contains(object.Layer())) return nullptr;
        const Ref<NavMeshArea> marker = object.GetComponentInParent<NavMeshArea>();
        if (marker && marker->ignoreFromBuild) return nullptr;
        // The pointer handed out goes into the vector and turns stale when the next source is
        // added, so each caller fills its source before asking for another.
        NavMeshBuildSource& source = sources.emplace_back();
        source.area = marker ? marker->area : 0;
        return &source;
    };
    if (geometry == NavMeshCollectGeometry::RenderMeshes) {
        for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>()) {
            const auto filter = renderer->GetComponent<MeshFilter>();
            // Tested before sourceFor, which would otherwise add a source that stays empty.
            if (!renderer->IsActiveAndEnabled() || !filter || !filter->sharedMesh) continue;
            NavMeshBuildSource* source = sourceFor(renderer->GetSceneObject());
            if (!source) continue;
            const Matrix4& matrix = renderer->GetTransform().LocalToWorld();
            for (const Vector3& point : filter->sharedMesh->Vertices())
                source->vertices.push_back(MultiplyPoint(matrix, point));
            // The indices need no shift, since each renderer has a source of its own whose
            // vertices start at 0.
            source->triangles = filter->sharedMesh->Triangles();
        }
    } else {
        for (const Ref<Collider>& collider : FindComponents<Collider>()) {
            if (!collider->IsActiveAndEnabled() || collider->isTrigger || collider->IsCharacterController())
                continue;
            NavMeshBuildSource* source = sourceFor(collider->GetSceneObject());
            if (source) collider->AppendTriangles(source->vertices, source->triangles);
        }
    }
    Build(settings, sources);
}

// Checks everything before touching the world, so bad arguments leave the present mesh alone. A
// build that fails later is undone by restoring the old settings and sources and building those
// again.
void NavMesh::Build(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources) {
    for (const float value : {settings.agentRadius, settings.agentHeight, settings.agentSlope,
                              settings.agentClimb, settings.voxelSize, settings.minRegionArea}) {
        // Zero passes here because it has a meaning for some settings, such as the voxel size; the
        // height alone must be above zero and is tested separately.
        if (!IsFinite(value) || value < 0)
            throw Error(ErrorKind::Argument, "nav mesh settings must be finite and not negative");
    }
    if (settings.agentHeight <= 0)
        throw Error(ErrorKind::Argument, "the agent of a nav mesh must have a height");
    for (const NavMeshBuildSource& source : sources) RequireArea(source.area);
    NavMeshWorld& state = NavMeshWorld::Get();
    const auto previousSettings = state.settings;
    auto previousSources = std::move(state.sources);
    state.settings = settings;
    state.sources = sources;
    try {
        state.Build();
    } catch (...) {
        // Both are restored before the rebuild, which takes its input from the state. It runs
        // guarded so that the caller receives the first error, not one from the rebuild.
        state.settings = previousSettings;
        state.sources = std::move(previousSources);
        Guarded([&] { state.Build(); });
        throw;
    }
}

// Removes the mesh by building from no sources; settings and area costs stay. The build has to be
// called here, since Frame does nothing while the sources are empty.
void NavMesh::RemoveAllNavMeshData() {
    NavMeshWorld& state = NavMeshWorld::Get();
    state.sources.clear();
    state.Build();
}

bool NavMesh::HasData() {
    const NavMeshWorld* state = NavMeshWorld::IfMade();
    return state && state->mesh;
}

uint32_t NavMesh::Version() {
    return NavMeshWorld::Get().version;
}

const NavMeshBuildSettings& NavMesh::Settings() {
    return NavMeshWorld::Get().settings;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& source, float maxDistance, int areaMask) {
    RequireFinite(source, "position");
    // Only NaN differs from itself. Infinity passes and is clamped to 1e6 below, and a negative
    // distance becomes 0.
    if (maxDistance != maxDistance)
        throw Error(ErrorKind::Argument, "the distance given to the nav mesh is not a number");
    const NavMeshWorld& state = NavMeshWorld::Get();
    const float reach = Clamp(maxDistance, 0, 1e6f);
    const NavFilter filter = state.Filter(areaMask);
    Vector3 nearest;
    const NavPolygon polygon = state.Nearest(source, Vector3(reach), filter, nearest);
    if (!polygon) return std::nullopt;
    const float distance = glm::length(nearest - source);
    // The search covers a box, whose corners lie beyond the reach: with a reach of 1, a point 0.9
    // away in both x and z is found but is about 1.27 away, so it is turned down.
    if (distance > reach) return std::nullopt;
    return NavMeshHit{nearest, Axis::up, distance, 1 << state.AreaOf(polygon), true};
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    RequireFinite(source, "start");
    RequireFinite(target, "target");
    const NavMeshWorld& state = NavMeshWorld::Get();
    return state.FindPath(source, target, state.Filter(areaMask), path);
}

// Uses the filter's costs in place of the shared ones, so costs set on the nav mesh itself do not
// affect this search.
bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, const NavMeshQueryFilter& filter,
                            NavMeshPath& path) {
    RequireFinite(source, "start");
    RequireFinite(target, "target");
    const NavMeshWorld& state = NavMeshWorld::Get();
    return state.FindPath(source, target, state.Filter(filter.areaMask, &filter.costs), path);
}

float NavMeshQueryFilter::GetAreaCost(int area) const {
    RequireArea(area);
    return costs[area];
}

void NavMeshQueryFilter::SetAreaCost(int area, float cost) {
    RequireArea(area);
    if (!IsFinite(cost) || cost < 1)
        throw Error(ErrorKind::Argument, "the cost of a nav mesh area must be finite and at least 1, not {}",
                    cost);
    costs[area] = cost;
}

// Snaps both ends to polygons, finds a corridor of polygons between them and pulls it straight
// into corners. The path is emptied and marked invalid first, so the early returns leave no trace
// of a reused path.
bool NavMeshWorld::FindPath(const Vector3& source, const Vector3& target, const NavFilter& filter,
                            NavMeshPath& path, std::vector<bool>* linkStarts) const {
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    const NavMeshWorld& state = *this;
    if (!state.query) return false;
    const float radius = std::max(state.settings.agentRadius, 0.1f);
    // With a radius of 0.5 and a height of 2 this reaches 1 sideways and 2 up and down. The wider
    // search for a target is 50 times that, and a target found only there makes the path partial.
    const Vector3 near(2 * radius, state.settings.agentHeight, 2 * radius);
    Vector3 start, end;
    const NavPolygon first = state.Nearest(source, near, filter, start);
    if (!first) return false;
    NavPolygon last = state.Nearest(target, near, filter, end);
    bool reached = last != 0;
    // A target off the mesh is aimed at from the nearest point there is.
    if (!last) last = state.Nearest(target, near * 50.0f, filter, end);
    if (!last) return false;

    bool partial = false;
    const std::vector<NavPolygon> corridor =
        state.query->FindPath(first, last, start, end, filter, maxPolygons, partial);
    if (corridor.empty()) return false;
    // The corridor stops elsewhere, so the end moves to the point of its last polygon closest to
    // the target; the old end would lie outside the corridor.
    if (corridor.back() != last || partial) {
        reached = false;
        state.query->ClosestPoint(corridor.back(), target, end);
    }
    std::vector<bool> starts;
    state.query->StraightPath(start, end, corridor, maxCorners, path.corners, starts);
    // The flags run parallel to the corners and mark where an off-mesh link begins; agents need
    // them to cross it.
    if (linkStarts) *linkStarts = std::move(starts);
    path.status = reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return !path.corners.empty();
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    RequireFinite(source, "start");
    RequireFinite(target, "target");
    hit = {};
    const NavMeshWorld& state = NavMeshWorld::Get();
    const NavFilter filter = state.Filter(areaMask);
    Vector3 start;
    const NavPolygon first =
        state.Nearest(source, Vector3(0.5f, state.settings.agentHeight, 0.5f), filter, start);
    // A start off the mesh counts as blocked on the spot, with a mask of 0. Past this test the
    // query object exists, since Nearest returns 0 without one.
    if (!first) {
        hit = {source, {}, 0, 0, true};
        return true;
    }
    float fraction = 0;
    Vector3 normal;
    const std::vector<NavPolygon> visited =
        state.query->Raycast(first, start, target, filter, maxPolygons, fraction, normal);
    // A fraction above 1 means that nothing was met. From x 0 to x 10, a fraction of 0.3 stops at
    // x 3.
    const bool blocked = fraction <= 1;
    Vector3 position = blocked ? start + (target - start) * fraction : target;
    if (!visited.empty()) {
        float height = position.y;
        // The straight line may run above or below the ground, so the height comes from the last
        // polygon crossed; where that fails, the line's height stays.
        if (state.query->Height(visited.back(), position, height)) position.y = height;
    }
    hit = {position, normal, glm::length(position - start),
           1 << state.AreaOf(visited.empty() ? first : visited.back()), blocked};
    return blocked;
}

std::optional<NavMeshHit> NavMesh::FindClosestEdge(const Vector3& source, int areaMask) {
    RequireFinite(source, "position");
    const NavMeshWorld& state = NavMeshWorld::Get();
    const NavFilter filter = state.Filter(areaMask);
    Vector3 start;
    const NavPolygon first =
        state.Nearest(source, Vector3(0.5f, state.settings.agentHeight, 0.5f), filter, start);
    if (!first) return std::nullopt;
    float distance = 0;
    Vector3 position, normal;
    if (!state.query->DistanceToWall(first, start, 1e4f, filter, distance, position, normal))
        return std::nullopt;
    return NavMeshHit{position, normal, distance, 1 << state.AreaOf(first), true};
}

float NavMesh::GetAreaCost(int area) {
    RequireArea(area);
    return NavMeshWorld::Get().costs[area];
}

void NavMesh::SetAreaCost(int area, float cost) {
    RequireArea(area);
    if (!IsFinite(cost) || cost < 1)
        throw Error(ErrorKind::Argument, "the cost of a nav mesh area must be finite and at least 1, not {}",
                    cost);
    NavMeshWorld::Get().costs[area] = cost;
}

// Names must match exactly. The -1 for an unknown name would make RequireArea throw, so test it
// before passing it on.
int NavMesh::GetAreaFromName(std::string_view name) {
    if (name == "Walkable") return 0;
    if (name == "Not Walkable") return 1;
    if (name == "Jump") return 2;
    return -1;
}

Action<>& NavMesh::OnPreUpdate() {
    return NavMeshWorld::Get().preUpdate;
}

void NavMeshArea::Describe(Type<NavMeshArea>& type) {
    type.Field("area", &NavMeshArea::area).Field("ignoreFromBuild", &NavMeshArea::ignoreFromBuild);
}

// The settings sit in a nested struct, so each is exposed through a getter and a setter under a
// flat name. Setting one checks nothing and changes no mesh; the next BuildNavMesh does both.
void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.Property(
            "agentRadius", [](NavMeshSurface& self) { return self.settings.agentRadius; },
            [](NavMeshSurface& self, float value) { self.settings.agentRadius = value; })
        .Property(
            "agentHeight", [](NavMeshSurface& self) { return self.settings.agentHeight; },
            [](NavMeshSurface& self, float value) { self.settings.agentHeight = value; })
        .Property(
            "agentSlope", [](NavMeshSurface& self) { return self.settings.agentSlope; },
            [](NavMeshSurface& self, float value) { self.settings.agentSlope = value; })
        .Property(
            "agentClimb", [](NavMeshSurface& self) { return self.settings.agentClimb; },
            [](NavMeshSurface& self, float value) { self.settings.agentClimb = value; })
        .Property(
            "voxelSize", [](NavMeshSurface& self) { return self.settings.voxelSize; },
            [](NavMeshSurface& self, float value) { self.settings.voxelSize = value; })
        .Property(
            "minRegionArea", [](NavMeshSurface& self) { return self.settings.minRegionArea; },
            [](NavMeshSurface& self, float value) { self.settings.minRegionArea = value; })
        .Field("layerMask", &NavMeshSurface::layerMask)
        .Field("collectGeometry", &NavMeshSurface::collectGeometry)
        .Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

// The world keeps a single set of sources, so with several surfaces the one built last replaces
// the others.
void NavMeshSurface::BuildNavMesh() {
    NavMesh::Build(settings, layerMask, collectGeometry);
}

// Skipped at shutdown, when a new build would serve nobody. The build is guarded because this runs
// during destruction.
void NavMeshSurface::OnDestroyed() {
    if (NavMeshWorld* state = NavMeshWorld::IfMade(); state && !Engine::IsShuttingDown()) {
        state->sources.clear();
        Guarded([&] { state->Build(); });
    }
}

void RegisterNavigationTypes() {
    RegisterTypes<NavMeshArea, NavMeshAgent, NavMeshObstacle, OffMeshLink, NavMeshSurface>();
}

}  // namespace zorb
