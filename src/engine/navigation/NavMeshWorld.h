#pragma once

#include <array>
#include <memory>

#include "engine/math/Geometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationBackend.h"

namespace zorb {

class NavMeshAgent;
class NavMeshObstacle;
class OffMeshLink;

/// The built nav mesh and what it was built from, the obstacles that carve it and the agents that walk it.
/// Only the files of this folder use it. The library that builds and searches the mesh is opened by the first
/// build; without it the build fails, naming the library and its package, and the searches find nothing.
class NavMeshWorld {
public:
    static NavMeshWorld& Get();
    static NavMeshWorld* IfMade();

    NavMeshWorld();

    /// Builds anew from the sources, with the carving obstacles and the links where they are now.
    void Build();

    /// Builds anew the tiles that the regions touch, for obstacles that came, went or moved.
    void Rebuild(const std::vector<Bounds>& regions);

    NavMeshBuildSettings settings;
    std::vector<NavMeshBuildSource> sources;
    std::array<float, NavMesh::areaCount> costs;
    uint32_t version = 1;

    std::unique_ptr<NavigationMesh> mesh;
    const NavigationMesh* query = nullptr;  ///< The mesh, once it can be searched.

    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<Ref<NavMeshObstacle>> obstacles;
    std::vector<Ref<OffMeshLink>> links;
    std::vector<Bounds> recarve;  ///< Regions to build anew in the next frame.
    bool relink = false;          ///< The links changed: all is built anew.
    Action<> preUpdate;

    /// A filter for the areas of the mask, at the world's costs or at the given ones.
    NavFilter Filter(int areaMask, const std::array<float, NavMesh::areaCount>* costs = nullptr) const;

    /// The polygon nearest to the point within the half size of the box, and the point on it.
    NavPolygon Nearest(const Vector3& point, const Vector3& halfExtents, const NavFilter& filter,
                       Vector3& nearest) const;

    /// The area of a polygon, from 0.
    int AreaOf(NavPolygon polygon) const;

    /// A path over the polygons that the filter lets through; see `NavMesh::CalculatePath`.
    /// `linkStarts`, when given, tells for each corner whether an off-mesh link starts there.
    bool FindPath(const Vector3& source, const Vector3& target, const NavFilter& filter, NavMeshPath& path,
                  std::vector<bool>* linkStarts = nullptr) const;

private:
    /// The sources as Recast takes them, kept for building tiles anew.
    struct Geometry {
        std::vector<float> vertices;
        std::vector<int> triangles;
        std::vector<unsigned char> areas;  ///< As Recast has them: ours plus one, 0 for none.
        std::vector<Bounds> bounds;        ///< Of each triangle.
    };

    /// The grid that all tiles share.
    struct Grid {
        float cellSize = 0;
        float cellHeight = 0;
        int tileCells = 0;
        Vector3 min, max;
        int tilesX = 0, tilesZ = 0;
    };

    void Frame();
    void Flatten();

    /// Builds the tile into the mesh; false when it holds no polygon.
    bool BuildTile(int x, int z);

    Geometry geometry_;
    Grid grid_;
};

inline const float* Data(const Vector3& point) {
    return &point.x;
}

inline float* Data(Vector3& point) {
    return &point.x;
}

}  // namespace zorb
