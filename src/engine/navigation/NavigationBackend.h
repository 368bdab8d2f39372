#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace zorb {

// The builder and the searcher behind the nav mesh, Recast and Detour, in a library of their own
// (libzorb_recast.so beside the program), which the nav mesh opens when it is first built: a game without
// navigation never loads them. Only plain values cross this line; nothing here throws, and the library calls
// nothing of the program's.

/// A polygon of the mesh; 0 for none.
using NavPolygon = uint64_t;

/// Which polygons a search may cross, by their flags, and at what cost an area: area n is n + 1 here, and 0
/// is ground that cannot be walked.
struct NavFilter {
    uint16_t include = 0xffff;
    std::array<float, 17> costs{};
};

/// A convex footprint that cuts ground out of a tile, between two heights.
struct NavCarve {
    std::span<const float> corners;  ///< x, y, z of each.
    float bottom = 0;
    float top = 0;
};

/// What a tile is built from: the voxel grid's values, as Recast names them, the triangles over the tile and
/// its border, and the links that start there.
struct NavTileInput {
    int tileX = 0, tileZ = 0;
    float cellSize = 0, cellHeight = 0;
    float walkableSlope = 0;
    int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0;
    int maxEdgeLength = 0;
    float maxSimplificationError = 0;
    int minRegionArea = 0, mergeRegionArea = 0;
    int maxVerticesPerPolygon = 0;
    float detailSampleDistance = 0, detailSampleMaxError = 0;
    int tileSize = 0, borderSize = 0, width = 0, height = 0;
    Vector3 min, max;
    float agentHeight = 0, agentRadius = 0, agentClimb = 0;

    std::span<const float> vertices;  ///< x, y, z of each, of all the sources.
    std::span<const int> triangles;
    std::span<const unsigned char> areas;  ///< One a triangle.
    std::span<const NavCarve> carves;

    std::span<const float> linkEnds;  ///< Start and end, x, y, z each.
    std::span<const float> linkRadii;
    std::span<const unsigned short> linkFlags;
    std::span<const unsigned char> linkAreas;
    std::span<const unsigned char> linkBothWays;
};

/// A nav mesh of square tiles, and the searches over it.
class NavigationMesh {
public:
    virtual ~NavigationMesh() = default;

    /// False when the mesh cannot be made for these.
    virtual bool Init(const Vector3& origin, float tileWidth, int maxTiles, int maxPolygons) = 0;

    /// Builds the tile and puts it in the mesh. The step that failed, or null; `added` tells whether the tile
    /// had a polygon and the mesh took it.
    virtual const char* BuildTile(const NavTileInput& input, bool& added) = 0;
    virtual void RemoveTile(int x, int z) = 0;

    /// Readies the searches, after the tiles are in. False when they cannot be.
    virtual bool PrepareQueries(int maxNodes) = 0;

    // The searches, each as Detour's of the same name does it; see the nav mesh's own.
    virtual NavPolygon Nearest(const Vector3& point, const Vector3& halfExtents, const NavFilter& filter,
                               Vector3& nearest) const = 0;
    /// From 0; 0 for a polygon that is not there.
    virtual int AreaOf(NavPolygon polygon) const = 0;
    /// The corridor of polygons; empty when none is found. `partial` when it stops short of the last one.
    virtual std::vector<NavPolygon> FindPath(NavPolygon first, NavPolygon last, const Vector3& start,
                                             const Vector3& end, const NavFilter& filter, int maxPolygons,
                                             bool& partial) const = 0;
    virtual void ClosestPoint(NavPolygon polygon, const Vector3& point, Vector3& closest) const = 0;
    /// The corners along the corridor, and for each whether an off-mesh link starts there.
    virtual void StraightPath(const Vector3& start, const Vector3& end, std::span<const NavPolygon> corridor,
                              int maxCorners, std::vector<Vector3>& corners,
                              std::vector<bool>& linkStarts) const = 0;
    /// The polygons visited on the way; `fraction` of the way to the wall met, or more than 1 for none.
    virtual std::vector<NavPolygon> Raycast(NavPolygon first, const Vector3& start, const Vector3& end,
                                            const NavFilter& filter, int maxPolygons, float& fraction,
                                            Vector3& normal) const = 0;
    virtual bool Height(NavPolygon polygon, const Vector3& point, float& height) const = 0;
    virtual bool DistanceToWall(NavPolygon first, const Vector3& start, float maxRadius,
                                const NavFilter& filter, float& distance, Vector3& point,
                                Vector3& normal) const = 0;
    /// Where the move ends; the polygons visited, empty when it failed.
    virtual std::vector<NavPolygon> MoveAlongSurface(NavPolygon first, const Vector3& start,
                                                     const Vector3& end, const NavFilter& filter,
                                                     int maxVisited, Vector3& result) const = 0;
};

/// Tells a library of another build from the one the program expects.
inline constexpr int navigationVersion = 1;

/// What the library gives: a new empty mesh for the version the program expects, or null for another.
using MakeNavigationMesh = NavigationMesh* (*)(int version);

}  // namespace zorb
