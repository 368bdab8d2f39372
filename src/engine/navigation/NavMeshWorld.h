#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <memory>

#include "engine/navigation/NavMesh.h"

namespace zorb {

class NavMeshAgent;
class NavMeshObstacle;
class OffMeshLink;

/// Frees what Detour made.
struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

/// The built nav mesh and what it was built from, the obstacles that carve it and the agents that walk it.
/// Only the files of this folder use it.
class NavMeshWorld {
public:
    static NavMeshWorld& Get();
    static NavMeshWorld* IfMade();

    NavMeshWorld();

    /// Builds anew from the sources, with the carving obstacles where they are now.
    void Build();

    NavMeshBuildSettings settings;
    std::vector<NavMeshBuildSource> sources;
    std::array<float, NavMesh::areaCount> costs;
    uint32_t version = 1;

    std::unique_ptr<dtNavMesh, DetourDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> query;

    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<Ref<NavMeshObstacle>> obstacles;
    std::vector<Ref<OffMeshLink>> links;
    bool recarve = false;
    Action<> preUpdate;

    /// A filter for the areas of the mask, at the world's costs or at the given ones.
    dtQueryFilter Filter(int areaMask, const std::array<float, NavMesh::areaCount>* costs = nullptr) const;

    /// The polygon nearest to the point within the half size of the box, and the point on it.
    dtPolyRef Nearest(const Vector3& point, const Vector3& halfExtents, const dtQueryFilter& filter,
                      Vector3& nearest) const;

    /// The area of a polygon, from 0.
    int AreaOf(dtPolyRef polygon) const;

    /// A path over the polygons that the filter lets through; see `NavMesh::CalculatePath`.
    /// `linkStarts`, when given, tells for each corner whether an off-mesh link starts there.
    bool FindPath(const Vector3& source, const Vector3& target, const dtQueryFilter& filter,
                  NavMeshPath& path, std::vector<bool>* linkStarts = nullptr) const;

private:
    void Frame();
};

inline const float* Data(const Vector3& point) {
    return &point.x;
}

inline float* Data(Vector3& point) {
    return &point.x;
}

}  // namespace zorb
