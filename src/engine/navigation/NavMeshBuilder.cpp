#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/navigation/OffMeshLink.h"

namespace zorb {
namespace {

/// Cells along a tile's edge; a scene of many tiles gets larger ones, so that their number stays in hand.
constexpr int tileCells = 64;
constexpr int maxTiles = 1 << 12;

/// Recast keeps 0 for ground that cannot be walked; our area n is n + 1 there, and polygon flag bit n.
constexpr unsigned char RecastArea(int area) {
    return area == 1 ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

void Require(bool done, std::string_view step) {
    if (!done) throw Error(ErrorKind::InvalidOperation, "the nav mesh could not be built: {} failed", step);
}

int Log2Ceiling(unsigned value) {
    int bits = 0;
    while ((1u << bits) < value) ++bits;
    return bits;
}

/// Recast's steps for one tile, each freeing what it made.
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

void NavMeshWorld::Flatten() {
    geometry_ = {};
    for (const NavMeshBuildSource& source : sources) {
        const int base = static_cast<int>(geometry_.vertices.size() / 3);
        for (const Vector3& point : source.vertices) {
            if (!IsFinite(point))
                throw Error(ErrorKind::Argument, "the geometry given to the nav mesh is not finite");
            geometry_.vertices.insert(geometry_.vertices.end(), {point.x, point.y, point.z});
        }
        const int count = static_cast<int>(source.vertices.size());
        if (source.triangles.size() % 3 != 0)
            throw Error(ErrorKind::Argument, "a nav mesh source has {} indices, not a multiple of 3",
                        source.triangles.size());
        for (size_t i = 0; i < source.triangles.size(); i += 3) {
            std::array<Vector3, 3> corners;
            for (size_t k = 0; k < 3; ++k) {
                const int index = source.triangles[i + k];
                if (index < 0 || index >= count) ThrowOutOfRange(index, source.vertices.size());
                geometry_.triangles.push_back(base + index);
                corners[k] = source.vertices[index];
            }
            geometry_.bounds.push_back(Bounds::Around(corners));
            geometry_.areas.push_back(RecastArea(source.area));
        }
    }
}

void NavMeshWorld::Build() {
    Flatten();
    mesh.reset();
    query.reset();
    relink = false;
    ++version;
    if (geometry_.triangles.empty()) return;

    // One grid over everything, cut into square tiles.
    Grid grid;
    grid.cellSize = settings.voxelSize > 0 ? settings.voxelSize : std::max(settings.agentRadius / 3, 0.05f);
    grid.cellHeight = grid.cellSize / 2;
    const int vertexCount = static_cast<int>(geometry_.vertices.size() / 3);
    rcCalcBounds(geometry_.vertices.data(), vertexCount, &grid.min.x, &grid.max.x);
    grid.max.y += settings.agentHeight;
    int width = 0, height = 0;
    rcCalcGridSize(&grid.min.x, &grid.max.x, grid.cellSize, &width, &height);
    grid.tileCells = tileCells;
    const auto tilesAlong = [&](int cells) {
        return std::max(1, (cells + grid.tileCells - 1) / grid.tileCells);
    };
    while (tilesAlong(width) * tilesAlong(height) > maxTiles) grid.tileCells *= 2;
    grid.tilesX = tilesAlong(width);
    grid.tilesZ = tilesAlong(height);
    if (grid.tileCells > 4096)
        throw Error(ErrorKind::Argument,
                    "the nav mesh would have {} by {} cells; choose a coarser voxel size", width, height);
    grid_ = grid;

    const int tileBits = std::min(Log2Ceiling(static_cast<unsigned>(grid.tilesX * grid.tilesZ)), 14);
    dtNavMeshParams params{};
    rcVcopy(params.orig, &grid.min.x);
    params.tileWidth = static_cast<float>(grid.tileCells) * grid.cellSize;
    params.tileHeight = params.tileWidth;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    std::unique_ptr<dtNavMesh, DetourDeleter> built(dtAllocNavMesh());
    Require(!dtStatusFailed(built->init(&params)), "making the mesh");
    mesh = std::move(built);
    int tiles = 0;
    for (int z = 0; z < grid.tilesZ; ++z) {
        for (int x = 0; x < grid.tilesX; ++x) {
            const auto [data, size] = BuildTile(x, z);
            if (!data) continue;
            if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(data);
            } else {
                ++tiles;
            }
        }
    }
    // Geometry with nowhere to walk leaves no mesh at all.
    if (tiles == 0) return mesh.reset();
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> asking(dtAllocNavMeshQuery());
    Require(!dtStatusFailed(asking->init(mesh.get(), 4096)), "preparing queries");
    query = std::move(asking);
}

void NavMeshWorld::Rebuild(const std::vector<Bounds>& regions) {
    if (!mesh) return Build();
    const float side = static_cast<float>(grid_.tileCells) * grid_.cellSize;
    std::vector<std::pair<int, int>> tiles;
    for (const Bounds& region : regions) {
        // A tile's polygons reach a radius past its edge, so its neighbours may need building too.
        const float reach = settings.agentRadius + grid_.cellSize;
        const int x0 = std::max(0, FloorToInt((region.Min().x - reach - grid_.min.x) / side));
        const int x1 = std::min(grid_.tilesX - 1, FloorToInt((region.Max().x + reach - grid_.min.x) / side));
        const int z0 = std::max(0, FloorToInt((region.Min().z - reach - grid_.min.z) / side));
        const int z1 = std::min(grid_.tilesZ - 1, FloorToInt((region.Max().z + reach - grid_.min.z) / side));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                if (std::ranges::find(tiles, std::pair(x, z)) == tiles.end()) tiles.emplace_back(x, z);
            }
        }
    }
    if (tiles.empty()) return;
    ++version;
    for (const auto& [x, z] : tiles) {
        mesh->removeTile(mesh->getTileRefAt(x, z, 0), nullptr, nullptr);
        const auto [data, size] = BuildTile(x, z);
        if (data && dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
    }
}

std::pair<unsigned char*, int> NavMeshWorld::BuildTile(int x, int z) const {
    const Grid& grid = grid_;
    rcConfig config{};
    config.cs = grid.cellSize;
    config.ch = grid.cellHeight;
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
    config.tileSize = grid.tileCells;
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + 2 * config.borderSize;
    config.height = config.width;
    const float side = static_cast<float>(grid.tileCells) * grid.cellSize;
    const float border = static_cast<float>(config.borderSize) * config.cs;
    config.bmin[0] = grid.min.x + static_cast<float>(x) * side - border;
    config.bmin[1] = grid.min.y;
    config.bmin[2] = grid.min.z + static_cast<float>(z) * side - border;
    config.bmax[0] = grid.min.x + static_cast<float>(x + 1) * side + border;
    config.bmax[1] = grid.max.y;
    config.bmax[2] = grid.min.z + static_cast<float>(z + 1) * side + border;

    // Only the triangles over the tile and its border are rasterised.
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    for (size_t i = 0; i < geometry_.bounds.size(); ++i) {
        const Bounds& bounds = geometry_.bounds[i];
        if (bounds.Max().x < config.bmin[0] || bounds.Min().x > config.bmax[0] ||
            bounds.Max().z < config.bmin[2] || bounds.Min().z > config.bmax[2])
            continue;
        triangles.insert(triangles.end(), geometry_.triangles.begin() + static_cast<std::ptrdiff_t>(3 * i),
                         geometry_.triangles.begin() + static_cast<std::ptrdiff_t>(3 * i + 3));
        areas.push_back(geometry_.areas[i]);
    }
    if (triangles.empty()) return {nullptr, 0};

    rcContext context(false);
    Heightfields fields;
    const int vertexCount = static_cast<int>(geometry_.vertices.size() / 3);
    const int triangleCount = static_cast<int>(areas.size());
    Require(rcCreateHeightfield(&context, *fields.solid, config.width, config.height, config.bmin,
                                config.bmax, config.cs, config.ch),
            "making the height field");
    // Ground steeper than the agent can walk keeps no area; the rest keeps the area of its source.
    std::vector<unsigned char> walkable(areas.size(), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry_.vertices.data(), vertexCount,
                            triangles.data(), triangleCount, walkable.data());
    for (size_t i = 0; i < areas.size(); ++i) {
        if (walkable[i] == 0) areas[i] = RC_NULL_AREA;
    }
    Require(rcRasterizeTriangles(&context, geometry_.vertices.data(), vertexCount, triangles.data(),
                                 areas.data(), triangleCount, *fields.solid, config.walkableClimb),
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
    Require(rcBuildRegions(&context, *fields.compact, config.borderSize, config.minRegionArea,
                           config.mergeRegionArea),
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
    if (polygons.npolys == 0) return {nullptr, 0};
    for (int i = 0; i < polygons.npolys; ++i) {
        polygons.flags[i] = polygons.areas[i] == RC_NULL_AREA
                                ? 0
                                : static_cast<unsigned short>(1u << (polygons.areas[i] - 1));
    }

    // Links whose ends are both set join the tile where they start.
    std::vector<float> linkEnds, linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkDirections;
    std::vector<unsigned int> linkIds;
    for (const Ref<OffMeshLink>& link : links) {
        if (!link || !link->activated || !link->startTransform || !link->endTransform) continue;
        if (link->area < 0 || link->area >= NavMesh::areaCount || link->area == 1) continue;
        const Vector3 from = link->startTransform->Position(), to = link->endTransform->Position();
        if (!IsFinite(from) || !IsFinite(to)) continue;
        linkEnds.insert(linkEnds.end(), {from.x, from.y, from.z, to.x, to.y, to.z});
        linkRadii.push_back(std::max(settings.agentRadius, config.cs));
        linkFlags.push_back(static_cast<unsigned short>(1u << link->area));
        linkAreas.push_back(RecastArea(link->area));
        linkDirections.push_back(link->biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkIds.push_back(static_cast<unsigned int>(linkIds.size()));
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
    params.tileX = x;
    params.tileY = z;
    params.tileLayer = 0;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "packing a tile");
    return {data, size};
}

}  // namespace zorb
