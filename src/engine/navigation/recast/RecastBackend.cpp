// The nav mesh's builder and searcher, Recast and Detour, as the library that the program opens with the
// first nav mesh it builds.

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/NavigationBackend.h"

namespace zorb {
namespace {

// Recast and Detour take points as float arrays, so Vector3 has to hold x, y and z side by side
// with nothing between them.
const float* Data(const Vector3& point) {
    return &point.x;
}

float* Data(Vector3& point) {
    return &point.x;
}

// Detour accepts a polygon when its flags share a bit with the include flags, and weighs the
// distance across it by its area's cost. The costs are indexed by the stored area number, in at
// most DT_MAX_AREAS entries; the loop starts at 1 because 0 is RC_NULL_AREA.
dtQueryFilter FilterOf(const NavFilter& own) {
    dtQueryFilter filter;
    filter.setIncludeFlags(own.include);
    filter.setExcludeFlags(0);
    for (size_t area = 1; area < own.costs.size(); ++area)
        filter.setAreaCost(static_cast<int>(area), own.costs[area]);
    return filter;
}

/// Recast's steps for one tile, each freeing what it made.
struct Heightfields {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();

    Heightfields() = default;
    Heightfields(const Heightfields&) = delete;
    Heightfields& operator=(const Heightfields&) = delete;

    // Runs on every return of Pack, the early ones too; the free functions accept the null of a
    // failed allocation.
    ~Heightfields() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }

    bool Made() const { return solid && compact && contours && polygons && detail; }
};

// Holds one Detour nav mesh and the query over it. Init comes before any tile, and PrepareQueries
// before any search. The searches are const but work in the query's one node pool, so two of them
// may not run at once on the same mesh.
class RecastMesh final : public NavigationMesh {
public:
    ~RecastMesh() override {
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
    }

    bool Init(const Vector3& origin, float tileWidth, int maxTiles, int maxPolygons) override {
        mesh_ = dtAllocNavMesh();
        if (!mesh_) return false;
        dtNavMeshParams params{};
        rcVcopy(params.orig, Data(origin));
        params.tileWidth = tileWidth;
        params.tileHeight = tileWidth;
        // Detour packs tile, polygon and a reuse counter into one reference and rounds both limits
        // up to powers of two. With 32-bit references it wants at least 10 bits for the counter:
        // 1024 tiles (10 bits) of 4096 polygons (12 bits) just fit, and doubling either makes init
        // fail.
        params.maxTiles = maxTiles;
        params.maxPolys = maxPolygons;
        return !dtStatusFailed(mesh_->init(&params));
    }

    // Gives the name of the step that failed. Otherwise null, with `added` telling whether the
    // mesh now has the tile; it stays false for a tile without polygons and for one that the mesh
    // refuses.
    const char* BuildTile(const NavTileInput& input, bool& added) override {
        added = false;
        unsigned char* data = nullptr;
        int size = 0;
        if (const char* failed = Pack(input, data, size)) return failed;
        if (!data) return nullptr;
        // DT_TILE_FREE_DATA hands the block to the mesh, which frees it with the tile; a refused
        // block is still ours and goes through dtFree. The mesh refuses a place that is taken, so
        // RemoveTile has to come before a rebuilt tile.
        if (dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
        } else {
            added = true;
        }
        return nullptr;
    }

    void RemoveTile(int x, int z) override {
        mesh_->removeTile(mesh_->getTileRefAt(x, z, 0), nullptr, nullptr);
    }

    bool PrepareQueries(int maxNodes) override {
        query_ = dtAllocNavMeshQuery();
        return query_ && !dtStatusFailed(query_->init(mesh_, maxNodes));
    }

    // Gives 0 when the box, reaching halfExtents to each side of the point, holds no polygon that
    // the filter accepts; `nearest` then keeps what it held.
    NavPolygon Nearest(const Vector3& point, const Vector3& halfExtents, const NavFilter& filter,
                       Vector3& nearest) const override {
        const dtQueryFilter own = FilterOf(filter);
        dtPolyRef polygon = 0;
        query_->findNearestPoly(Data(point), Data(halfExtents), &own, &polygon, Data(nearest));
        return polygon;
    }

    int AreaOf(NavPolygon polygon) const override {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (dtStatusFailed(mesh_->getTileAndPolyByRef(static_cast<dtPolyRef>(polygon), &tile, &poly)))
            return 0;
        // Stored areas are one higher than ours, so a stored 4 is area 3.
        return poly->getArea() - 1;
    }

    std::vector<NavPolygon> FindPath(NavPolygon first, NavPolygon last, const Vector3& start,
                                     const Vector3& end, const NavFilter& filter, int maxPolygons,
                                     bool& partial) const override {
        const dtQueryFilter own = FilterOf(filter);
        std::vector<dtPolyRef> corridor(static_cast<size_t>(maxPolygons));
        int length = 0;
        const dtStatus found =
            query_->findPath(static_cast<dtPolyRef>(first), static_cast<dtPolyRef>(last), Data(start),
                             Data(end), &own, corridor.data(), &length, maxPolygons);
        if (dtStatusFailed(found)) return {};
        // Set when the goal is out of reach or the search ran out of nodes; the corridor then
        // leads to the polygon found nearest to the goal.
        partial = dtStatusDetail(found, DT_PARTIAL_RESULT);
        return {corridor.begin(), corridor.begin() + length};
    }

    void ClosestPoint(NavPolygon polygon, const Vector3& point, Vector3& closest) const override {
        query_->closestPointOnPoly(static_cast<dtPolyRef>(polygon), Data(point), Data(closest), nullptr);
    }

    void StraightPath(const Vector3& start, const Vector3& end, std::span<const NavPolygon> corridor,
                      int maxCorners, std::vector<Vector3>& corners,
                      std::vector<bool>& linkStarts) const override {
        const std::vector<dtPolyRef> path(corridor.begin(), corridor.end());
        // Detour writes the corners as one run of floats from found[0] on, so maxCorners has to be
        // at least 1.
        std::vector<Vector3> found(static_cast<size_t>(maxCorners));
        std::vector<unsigned char> kinds(static_cast<size_t>(maxCorners));
        int count = 0;
        query_->findStraightPath(Data(start), Data(end), path.data(), static_cast<int>(path.size()),
                                 Data(found[0]), kinds.data(), nullptr, &count, maxCorners);
        corners.assign(found.begin(), found.begin() + count);
        // Entry i tells whether an off-mesh link begins at corner i, so both lists have the same
        // length.
        linkStarts.clear();
        for (int i = 0; i < count; ++i)
            linkStarts.push_back((kinds[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0);
    }

    // The fraction says how far from start to end the ray hit a wall: 0.25 over 8 metres is 2
    // metres from the start. With no wall in the way Detour gives FLT_MAX, so it has to be
    // compared before it is multiplied.
    std::vector<NavPolygon> Raycast(NavPolygon first, const Vector3& start, const Vector3& end,
                                    const NavFilter& filter, int maxPolygons, float& fraction,
                                    Vector3& normal) const override {
        const dtQueryFilter own = FilterOf(filter);
        std::vector<dtPolyRef> visited(static_cast<size_t>(maxPolygons));
        int count = 0;
        query_->raycast(static_cast<dtPolyRef>(first), Data(start), Data(end), &own, &fraction, Data(normal),
                        visited.data(), &count, maxPolygons);
        return {visited.begin(), visited.begin() + count};
    }

    bool Height(NavPolygon polygon, const Vector3& point, float& height) const override {
        return dtStatusSucceed(query_->getPolyHeight(static_cast<dtPolyRef>(polygon), Data(point), &height));
    }

    // With no wall within maxRadius this still succeeds and the distance equals maxRadius; the
    // point and the normal then mean nothing.
    bool DistanceToWall(NavPolygon first, const Vector3& start, float maxRadius, const NavFilter& filter,
                        float& distance, Vector3& point, Vector3& normal) const override {
        const dtQueryFilter own = FilterOf(filter);
        return !dtStatusFailed(query_->findDistanceToWall(static_cast<dtPolyRef>(first), Data(start),
                                                          maxRadius, &own, &distance, Data(point),
                                                          Data(normal)));
    }

    // Slides along walls instead of crossing them. The result is not lifted onto the surface; its
    // true height comes from Height with the last visited polygon.
    std::vector<NavPolygon> MoveAlongSurface(NavPolygon first, const Vector3& start, const Vector3& end,
                                             const NavFilter& filter, int maxVisited,
                                             Vector3& result) const override {
        const dtQueryFilter own = FilterOf(filter);
        std::vector<dtPolyRef> visited(static_cast<size_t>(maxVisited));
        int count = 0;
        if (dtStatusFailed(query_->moveAlongSurface(static_cast<dtPolyRef>(first), Data(start), Data(end),
                                                    &own, Data(result), visited.data(), &count, maxVisited)))
            return {};
        return {visited.begin(), visited.begin() + count};
    }

private:
    /// The packed tile, none when it holds no polygon; or the step that failed.
    static const char* Pack(const NavTileInput& input, unsigned char*& data, int& size) {
        rcConfig config{};
        config.cs = input.cellSize;
        config.ch = input.cellHeight;
        config.walkableSlopeAngle = input.walkableSlope;
        // Height, climb and radius are counted in cells here, while the agent's values packed into
        // the tile further down are world units: 2 metres in cells 0.2 high are 10.
        config.walkableHeight = input.walkableHeight;
        config.walkableClimb = input.walkableClimb;
        config.walkableRadius = input.walkableRadius;
        config.maxEdgeLen = input.maxEdgeLength;
        config.maxSimplificationError = input.maxSimplificationError;
        config.minRegionArea = input.minRegionArea;
        config.mergeRegionArea = input.mergeRegionArea;
        config.maxVertsPerPoly = input.maxVerticesPerPolygon;
        config.detailSampleDist = input.detailSampleDistance;
        config.detailSampleMaxError = input.detailSampleMaxError;
        config.tileSize = input.tileSize;
        config.borderSize = input.borderSize;
        config.width = input.width;
        config.height = input.height;
        rcVcopy(config.bmin, Data(input.min));
        rcVcopy(config.bmax, Data(input.max));

        rcContext context(false);
        Heightfields fields;
        if (!fields.Made()) return "making room";
        const int vertexCount = static_cast<int>(input.vertices.size() / 3);
        const int triangleCount = static_cast<int>(input.areas.size());
        if (!rcCreateHeightfield(&context, *fields.solid, config.width, config.height, config.bmin,
                                 config.bmax, config.cs, config.ch))
            return "making the height field";
        // Ground steeper than the agent can walk keeps no area; the rest keeps the area of its source.
        std::vector<unsigned char> areas(input.areas.begin(), input.areas.end());
        // Kept apart from the areas because rcMarkWalkableTriangles writes its own area number
        // into the entries that it marks.
        std::vector<unsigned char> walkable(areas.size(), 0);
        rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, input.vertices.data(), vertexCount,
                                input.triangles.data(), triangleCount, walkable.data());
        for (size_t i = 0; i < areas.size(); ++i) {
            if (walkable[i] == 0) areas[i] = RC_NULL_AREA;
        }
        if (!rcRasterizeTriangles(&context, input.vertices.data(), vertexCount, input.triangles.data(),
                                  areas.data(), triangleCount, *fields.solid, config.walkableClimb))
            return "rasterising";
        // The order counts: this filter may give a low step its area back, and the next two can
        // then still take it away where the span is at a ledge or under a low ceiling.
        rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *fields.solid);
        rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *fields.solid);
        rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *fields.solid);
        if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *fields.solid,
                                       *fields.compact))
            return "compacting";
        // Draws the walkable ground in by the agent's radius, so that a path for its centre keeps
        // its body off the walls. The carves come after this, so no such margin is added around
        // them; any that they need has to be in their corners.
        if (!rcErodeWalkableArea(&context, config.walkableRadius, *fields.compact)) return "eroding";
        for (const NavCarve& carve : input.carves) {
            rcMarkConvexPolyArea(&context, carve.corners.data(), static_cast<int>(carve.corners.size() / 3),
                                 carve.bottom, carve.top, RC_NULL_AREA, *fields.compact);
        }
        if (!rcBuildDistanceField(&context, *fields.compact)) return "the distance field";
        if (!rcBuildRegions(&context, *fields.compact, config.borderSize, config.minRegionArea,
                            config.mergeRegionArea))
            return "regions";
        if (!rcBuildContours(&context, *fields.compact, config.maxSimplificationError, config.maxEdgeLen,
                             *fields.contours))
            return "contours";
        if (!rcBuildPolyMesh(&context, *fields.contours, config.maxVertsPerPoly, *fields.polygons))
            return "polygons";
        if (!rcBuildPolyMeshDetail(&context, *fields.polygons, *fields.compact, config.detailSampleDist,
                                   config.detailSampleMaxError, *fields.detail))
            return "the detail mesh";
        rcPolyMesh& polygons = *fields.polygons;
        // The data stays null, which BuildTile takes for an empty tile and not for a failure.
        // Links that start here are left out as well.
        if (polygons.npolys == 0) return nullptr;
        // Our area n is n + 1 here, and polygon flag bit n.
        for (int i = 0; i < polygons.npolys; ++i) {
            // A stored area of 4 is our area 3 and gets 1 << 3, which is 8. The flags have 16
            // bits, so areas 0 to 15 have one each. A polygon without an area gets no bit, and so
            // no filter accepts it.
            polygons.flags[i] = polygons.areas[i] == RC_NULL_AREA
                                    ? 0
                                    : static_cast<unsigned short>(1u << (polygons.areas[i] - 1));
        }

        const int links = static_cast<int>(input.linkRadii.size());
        std::vector<unsigned char> directions;
        std::vector<unsigned int> ids;
        for (int i = 0; i < links; ++i) {
            directions.push_back(input.linkBothWays[static_cast<size_t>(i)] ? DT_OFFMESH_CON_BIDIR : 0);
            ids.push_back(static_cast<unsigned int>(i));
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
        // Six floats for each link, its start and then its end; the other link arrays have one
        // entry for each. Detour stores the links whose start lies in this tile.
        params.offMeshConVerts = input.linkEnds.data();
        params.offMeshConRad = input.linkRadii.data();
        // The links' flags and areas go in as they come, so they must already use the shifted
        // numbering that the polygons have.
        params.offMeshConFlags = input.linkFlags.data();
        params.offMeshConAreas = input.linkAreas.data();
        params.offMeshConDir = directions.data();
        params.offMeshConUserID = ids.data();
        params.offMeshConCount = links;
        params.walkableHeight = input.agentHeight;
        params.walkableRadius = input.agentRadius;
        params.walkableClimb = input.agentClimb;
        params.tileX = input.tileX;
        params.tileY = input.tileZ;
        params.tileLayer = 0;
        // These bounds are the polygon mesh's own, which Recast draws in by the border: 4 border
        // cells of 0.25 metres take 1 metre off each side. input.min and input.max still include
        // it.
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        params.cs = config.cs;
        params.ch = config.ch;
        params.buildBvTree = true;
        if (!dtCreateNavMeshData(&params, &data, &size)) return "packing a tile";
        return nullptr;
    }

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

}  // namespace
}  // namespace zorb

// The plain C name lets the program look the function up in the opened library. The version is
// compared before anything is made, because a library built against another NavigationMesh could
// lay out its virtual calls differently. The caller owns the result.
extern "C" __attribute__((visibility("default"))) zorb::NavigationMesh* ZorbMakeNavigationMesh(int version) {
    if (version != zorb::navigationVersion) return nullptr;
    return new zorb::RecastMesh();
}
