#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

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

constexpr int maxPolygons = 512;
constexpr int maxCorners = 256;

/// Recast keeps 0 for ground that cannot be walked; our area n is n + 1 there, and polygon flag bit n.
constexpr unsigned char RecastArea(int area) {
    return area == 1 ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

void RequireFinite(const Vector3& point, std::string_view what) {
    if (!IsFinite(point))
        throw Error(ErrorKind::Argument, "the {} given to the nav mesh is not finite", what);
}

void RequireArea(int area) {
    if (area < 0 || area >= NavMesh::areaCount)
        throw Error(ErrorKind::OutOfRange, "{} is not a nav mesh area; areas go from 0 to {}", area,
                    NavMesh::areaCount - 1);
}

void Require(bool done, std::string_view step) {
    if (!done) throw Error(ErrorKind::InvalidOperation, "the nav mesh could not be built: {} failed", step);
}

/// Recast's steps, each freeing what it made.
struct Heightfields {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();

    ~Heightfields() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

}  // namespace

NavMeshWorld& NavMeshWorld::Get() {
    return *world;
}

NavMeshWorld* NavMeshWorld::IfMade() {
    return world.IfMade();
}

NavMeshWorld::NavMeshWorld() {
    costs.fill(1);
    Engine::Schedule(FramePhase::Navigation, [this] { Frame(); });
}

void NavMeshWorld::Frame() {
    preUpdate.Notify();
    const float frame = Time::DeltaTime();
    for (const Ref<NavMeshObstacle>& obstacle : std::vector(obstacles)) {
        Guarded([&] {
            if (obstacle && obstacle->NeedsCarving(frame)) recarve = true;
        });
    }
    if (std::exchange(recarve, false) && !sources.empty()) Guarded([this] { Build(); });
    for (const Ref<NavMeshAgent>& agent : std::vector(agents)) {
        if (agent) Guarded([&] { agent->Advance(frame); });
    }
}

void NavMeshWorld::Build() {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    for (const NavMeshBuildSource& source : sources) {
        const int base = static_cast<int>(vertices.size() / 3);
        for (const Vector3& point : source.vertices) {
            RequireFinite(point, "geometry");
            vertices.insert(vertices.end(), {point.x, point.y, point.z});
        }
        const int count = static_cast<int>(source.vertices.size());
        if (source.triangles.size() % 3 != 0)
            throw Error(ErrorKind::Argument, "a nav mesh source has {} indices, not a multiple of 3",
                        source.triangles.size());
        for (const int index : source.triangles) {
            if (index < 0 || index >= count) ThrowOutOfRange(index, source.vertices.size());
            triangles.push_back(base + index);
        }
        areas.resize(triangles.size() / 3, RecastArea(source.area));
    }
    mesh.reset();
    query.reset();
    ++version;
    if (triangles.empty()) return;

    rcContext context(false);
    rcConfig config{};
    config.cs = settings.voxelSize > 0 ? settings.voxelSize : std::max(settings.agentRadius / 3, 0.05f);
    config.ch = config.cs / 2;
    config.walkableSlopeAngle = Clamp(settings.agentSlope, 0, 89);
    config.walkableHeight = std::max(3, CeilToInt(settings.agentHeight / config.ch));
    config.walkableClimb = std::max(0, FloorToInt(settings.agentClimb / config.ch));
    config.walkableRadius = std::max(0, CeilToInt(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = RoundToInt(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = config.ch;
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    // A cell of room round the geometry: flat or thin geometry would leave the grid without cells.
    for (const int axis : {0, 2}) {
        config.bmin[axis] -= config.cs;
        config.bmax[axis] += config.cs;
    }
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    if (static_cast<long long>(config.width) * config.height > 4096LL * 4096)
        throw Error(ErrorKind::Argument,
                    "the nav mesh would have {} by {} cells; choose a coarser voxel size", config.width,
                    config.height);

    Heightfields fields;
    Require(rcCreateHeightfield(&context, *fields.solid, config.width, config.height, config.bmin,
                                config.bmax, config.cs, config.ch),
            "making the height field");
    // Ground steeper than the agent can walk keeps no area; the rest keeps the area of its source.
    std::vector<unsigned char> walkable(areas.size(), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount,
                            triangles.data(), triangleCount, walkable.data());
    for (size_t i = 0; i < areas.size(); ++i) {
        if (walkable[i] == 0) areas[i] = RC_NULL_AREA;
    }
    Require(rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(),
                                 triangleCount, *fields.solid, config.walkableClimb),
            "rasterising");
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *fields.solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *fields.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *fields.solid);
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *fields.solid,
                                      *fields.compact),
            "compacting");
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *fields.compact), "eroding");
    for (const Ref<NavMeshObstacle>& obstacle : obstacles) {
        if (!obstacle || !obstacle->carvedAt || obstacle->carvedFootprint.size() < 3) continue;
        std::vector<float> corners;
        for (const Vector3& corner : obstacle->carvedFootprint)
            corners.insert(corners.end(), {corner.x, corner.y, corner.z});
        rcMarkConvexPolyArea(&context, corners.data(), static_cast<int>(obstacle->carvedFootprint.size()),
                             obstacle->carvedBottom, obstacle->carvedTop, RC_NULL_AREA, *fields.compact);
    }
    Require(rcBuildDistanceField(&context, *fields.compact), "the distance field");
    Require(rcBuildRegions(&context, *fields.compact, 0, config.minRegionArea, config.mergeRegionArea),
            "regions");
    Require(rcBuildContours(&context, *fields.compact, config.maxSimplificationError, config.maxEdgeLen,
                            *fields.contours),
            "contours");
    Require(rcBuildPolyMesh(&context, *fields.contours, config.maxVertsPerPoly, *fields.polygons),
            "polygons");
    Require(rcBuildPolyMeshDetail(&context, *fields.polygons, *fields.compact, config.detailSampleDist,
                                  config.detailSampleMaxError, *fields.detail),
            "the detail mesh");
    rcPolyMesh& polygons = *fields.polygons;
    if (polygons.npolys == 0) return;
    for (int i = 0; i < polygons.npolys; ++i) {
        polygons.flags[i] = polygons.areas[i] == RC_NULL_AREA
                                ? 0
                                : static_cast<unsigned short>(1u << (polygons.areas[i] - 1));
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = fields.detail->meshes;
    params.detailVerts = fields.detail->verts;
    params.detailVertsCount = fields.detail->nverts;
    params.detailTris = fields.detail->tris;
    params.detailTriCount = fields.detail->ntris;
    // Links whose ends are both set and finite join the mesh.
    std::vector<float> linkEnds, linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkDirections;
    std::vector<unsigned int> linkIds;
    for (const Ref<OffMeshLink>& link : links) {
        if (!link || !link->activated || !link->startTransform || !link->endTransform) continue;
        const Vector3 from = link->startTransform->Position(), to = link->endTransform->Position();
        if (link->area < 0 || link->area >= NavMesh::areaCount || link->area == 1) continue;
        linkEnds.insert(linkEnds.end(), {from.x, from.y, from.z, to.x, to.y, to.z});
        linkRadii.push_back(std::max(settings.agentRadius, config.cs));
        linkFlags.push_back(static_cast<unsigned short>(1u << link->area));
        linkAreas.push_back(RecastArea(link->area));
        linkDirections.push_back(link->biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkIds.push_back(static_cast<unsigned int>(linkIds.size()));
    }
    params.offMeshConVerts = linkEnds.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirections.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(linkIds.size());
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "packing the mesh");
    std::unique_ptr<dtNavMesh, DetourDeleter> built(dtAllocNavMesh());
    if (dtStatusFailed(built->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Require(false, "loading the mesh");
    }
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> asking(dtAllocNavMeshQuery());
    Require(!dtStatusFailed(asking->init(built.get(), 4096)), "preparing queries");
    mesh = std::move(built);
    query = std::move(asking);
}

dtQueryFilter NavMeshWorld::Filter(int areaMask, const std::array<float, NavMesh::areaCount>* own) const {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    for (int area = 0; area < NavMesh::areaCount; ++area) {
        filter.setAreaCost(area + 1, std::max((own ? *own : costs)[area], 1e-3f));
    }
    return filter;
}

dtPolyRef NavMeshWorld::Nearest(const Vector3& point, const Vector3& halfExtents, const dtQueryFilter& filter,
                                Vector3& nearest) const {
    if (!query) return 0;
    dtPolyRef polygon = 0;
    query->findNearestPoly(Data(point), Data(halfExtents), &filter, &polygon, Data(nearest));
    return polygon;
}

int NavMeshWorld::AreaOf(dtPolyRef polygon) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (!mesh || dtStatusFailed(mesh->getTileAndPolyByRef(polygon, &tile, &poly))) return 0;
    return poly->getArea() - 1;
}

void NavMesh::Build(const NavMeshBuildSettings& settings, LayerMask layers, NavMeshCollectGeometry geometry) {
    std::vector<NavMeshBuildSource> sources;
    // The source of the object's geometry, or null when the object is left out.
    const auto sourceFor = [&](const SceneObject& object) -> NavMeshBuildSource* {
        if (!layers.Contains(object.Layer())) return nullptr;
        const Ref<NavMeshArea> marker = object.GetComponentInParent<NavMeshArea>();
        if (marker && marker->ignoreFromBuild) return nullptr;
        NavMeshBuildSource& source = sources.emplace_back();
        source.area = marker ? marker->area : 0;
        return &source;
    };
    if (geometry == NavMeshCollectGeometry::RenderMeshes) {
        for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>()) {
            const auto filter = renderer->GetComponent<MeshFilter>();
            if (!renderer->IsActiveAndEnabled() || !filter || !filter->sharedMesh) continue;
            NavMeshBuildSource* source = sourceFor(renderer->GetSceneObject());
            if (!source) continue;
            const Matrix4& matrix = renderer->GetTransform().LocalToWorld();
            for (const Vector3& point : filter->sharedMesh->Vertices())
                source->vertices.push_back(MultiplyPoint(matrix, point));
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

void NavMesh::Build(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources) {
    for (const float value : {settings.agentRadius, settings.agentHeight, settings.agentSlope,
                              settings.agentClimb, settings.voxelSize, settings.minRegionArea}) {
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
        state.settings = previousSettings;
        state.sources = std::move(previousSources);
        Guarded([&] { state.Build(); });
        throw;
    }
}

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
    if (maxDistance != maxDistance)
        throw Error(ErrorKind::Argument, "the distance given to the nav mesh is not a number");
    const NavMeshWorld& state = NavMeshWorld::Get();
    const float reach = Clamp(maxDistance, 0, 1e6f);
    const dtQueryFilter filter = state.Filter(areaMask);
    Vector3 nearest;
    const dtPolyRef polygon = state.Nearest(source, Vector3(reach), filter, nearest);
    if (!polygon) return std::nullopt;
    const float distance = glm::length(nearest - source);
    if (distance > reach) return std::nullopt;
    return NavMeshHit{nearest, Axis::up, distance, 1 << state.AreaOf(polygon), true};
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    RequireFinite(source, "start");
    RequireFinite(target, "target");
    const NavMeshWorld& state = NavMeshWorld::Get();
    return state.FindPath(source, target, state.Filter(areaMask), path);
}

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

bool NavMeshWorld::FindPath(const Vector3& source, const Vector3& target, const dtQueryFilter& filter,
                            NavMeshPath& path, std::vector<bool>* linkStarts) const {
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    const NavMeshWorld& state = *this;
    if (!state.query) return false;
    const float radius = std::max(state.settings.agentRadius, 0.1f);
    const Vector3 near(2 * radius, state.settings.agentHeight, 2 * radius);
    Vector3 start, end;
    const dtPolyRef first = state.Nearest(source, near, filter, start);
    if (!first) return false;
    dtPolyRef last = state.Nearest(target, near, filter, end);
    bool reached = last != 0;
    // A target off the mesh is aimed at from the nearest point there is.
    if (!last) last = state.Nearest(target, near * 50.0f, filter, end);
    if (!last) return false;

    std::array<dtPolyRef, maxPolygons> corridor;
    int length = 0;
    const dtStatus found = state.query->findPath(first, last, Data(start), Data(end), &filter,
                                                 corridor.data(), &length, maxPolygons);
    if (dtStatusFailed(found) || length == 0) return false;
    if (corridor[length - 1] != last || dtStatusDetail(found, DT_PARTIAL_RESULT)) {
        reached = false;
        state.query->closestPointOnPoly(corridor[length - 1], Data(target), Data(end), nullptr);
    }
    std::array<Vector3, maxCorners> corners;
    std::array<unsigned char, maxCorners> kinds;
    int count = 0;
    state.query->findStraightPath(Data(start), Data(end), corridor.data(), length, Data(corners[0]),
                                  kinds.data(), nullptr, &count, maxCorners);
    path.corners.assign(corners.begin(), corners.begin() + count);
    if (linkStarts) {
        linkStarts->clear();
        for (int i = 0; i < count; ++i)
            linkStarts->push_back((kinds[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0);
    }
    path.status = reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return count > 0;
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    RequireFinite(source, "start");
    RequireFinite(target, "target");
    hit = {};
    const NavMeshWorld& state = NavMeshWorld::Get();
    const dtQueryFilter filter = state.Filter(areaMask);
    Vector3 start;
    const dtPolyRef first =
        state.Nearest(source, Vector3(0.5f, state.settings.agentHeight, 0.5f), filter, start);
    if (!first) {
        hit = {source, {}, 0, 0, true};
        return true;
    }
    float fraction = 0;
    Vector3 normal;
    std::array<dtPolyRef, maxPolygons> visited;
    int count = 0;
    state.query->raycast(first, Data(start), Data(target), &filter, &fraction, Data(normal), visited.data(),
                         &count, maxPolygons);
    const bool blocked = fraction <= 1;
    Vector3 position = blocked ? start + (target - start) * fraction : target;
    if (count > 0) {
        float height = position.y;
        if (dtStatusSucceed(state.query->getPolyHeight(visited[count - 1], Data(position), &height)))
            position.y = height;
    }
    hit = {position, normal, glm::length(position - start),
           1 << state.AreaOf(count > 0 ? visited[count - 1] : first), blocked};
    return blocked;
}

std::optional<NavMeshHit> NavMesh::FindClosestEdge(const Vector3& source, int areaMask) {
    RequireFinite(source, "position");
    const NavMeshWorld& state = NavMeshWorld::Get();
    const dtQueryFilter filter = state.Filter(areaMask);
    Vector3 start;
    const dtPolyRef first =
        state.Nearest(source, Vector3(0.5f, state.settings.agentHeight, 0.5f), filter, start);
    if (!first) return std::nullopt;
    float distance = 0;
    Vector3 position, normal;
    if (dtStatusFailed(state.query->findDistanceToWall(first, Data(start), 1e4f, &filter, &distance,
                                                       Data(position), Data(normal))))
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

void NavMeshSurface::BuildNavMesh() {
    NavMesh::Build(settings, layerMask, collectGeometry);
}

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
