#pragma once

#include <array>
#include <optional>

#include "engine/base/Delegate.h"
#include "engine/math/LayerMask.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

/// How much of the way a path covers.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

/// A point of the nav mesh found by a query.
struct NavMeshHit {
    Vector3 position;
    Vector3 normal;      ///< Up for a sample; the wall's, facing back, for a ray or an edge.
    float distance = 0;  ///< From the query's source.
    int mask = 0;        ///< The area of the point, as a mask of one bit.
    bool hit = false;
};

/// The corners of a way over the nav mesh, from its start to its end. Shared with scripts, which make and
/// reuse them.
class NavMeshPath final : public Object {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() { corners.clear(); }
};

/// The agent that a nav mesh is made for, and how finely it is made. Metres and degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentSlope = 45;    ///< The steepest ground that can be walked.
    float agentClimb = 0.4f;  ///< The highest step.
    float voxelSize = 0;      ///< The grid of the build; 0 takes a third of the radius.
    float minRegionArea = 2;  ///< Smaller islands are dropped, in square metres.
};

/// Which geometry of the scene a nav mesh is built from.
enum class NavMeshCollectGeometry { RenderMeshes, PhysicsColliders };

/// Triangles in the world that are walked over, all of one area.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    int area = 0;
};

struct NavMeshQueryFilter;

/// The scene's nav mesh: built from geometry, then asked for points and paths. Areas go from 0 to 15: 0 is
/// "Walkable", 1 "Not Walkable" (left out of the mesh) and 2 "Jump"; a path goes where its area mask allows,
/// at the cost of each area per metre. Carving obstacles cut holes into it as they come and go.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int areaCount = 16;

    /// Built from the running solid colliders, or the drawn meshes, on the layers, each object's area taken
    /// from the `NavMeshArea` on it or above it. Replaces the mesh there was; throws for geometry that cannot
    /// be built.
    static void Build(const NavMeshBuildSettings& settings = {}, LayerMask layers = allLayers,
                      NavMeshCollectGeometry geometry = NavMeshCollectGeometry::PhysicsColliders);
    static void Build(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources);

    static void RemoveAllNavMeshData();
    static bool HasData();

    /// Changes whenever the mesh does.
    static uint32_t Version();
    static const NavMeshBuildSettings& Settings();

    /// The nearest point of the mesh within the distance, on the areas of the mask.
    static std::optional<NavMeshHit> SamplePosition(const Vector3& source, float maxDistance, int areaMask);

    /// Fills the path from the nearest point to the source toward the target. False, with an invalid empty
    /// path, when there is none; a target that cannot be reached gives a partial path to the nearest point.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    static bool CalculatePath(const Vector3& source, const Vector3& target, const NavMeshQueryFilter& filter,
                              NavMeshPath& path);

    /// Walks the straight line over the mesh. The hit, with true, when an edge of the mesh stops it first;
    /// without, the end of the walk.
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);

    /// The nearest edge of the mesh to the point.
    static std::optional<NavMeshHit> FindClosestEdge(const Vector3& source, int areaMask);

    static float GetAreaCost(int area);
    static void SetAreaCost(int area, float cost);

    /// -1 for a name that no area has.
    static int GetAreaFromName(std::string_view name);

    /// Heard each frame before the obstacles carve and the agents move.
    static Action<>& OnPreUpdate();
};

/// The areas that a query may cross, and its own cost of each.
struct NavMeshQueryFilter {
    int areaMask = NavMesh::AllAreas;
    int agentTypeID = 0;

    float GetAreaCost(int area) const;
    void SetAreaCost(int area, float cost);

    std::array<float, NavMesh::areaCount> costs{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

/// Gives the geometry of its object and those below it an area of the nav mesh, or leaves it out.
class NavMeshArea final : public Component {
public:
    int area = 0;
    bool ignoreFromBuild = false;

    static void Describe(Type<NavMeshArea>& type);
};

/// Builds the scene's nav mesh when the scene starts, from the geometry on its layers, so that a scene file
/// carries its nav mesh as a recipe. It goes with the surface.
class NavMeshSurface final : public Component {
public:
    NavMeshBuildSettings settings;
    int layerMask = -1;
    NavMeshCollectGeometry collectGeometry = NavMeshCollectGeometry::PhysicsColliders;

    static void Describe(Type<NavMeshSurface>& type);

    void BuildNavMesh();

protected:
    void OnStarted() override { BuildNavMesh(); }
    void OnDestroyed() override;
};

/// Lets scenes name the navigation components.
void RegisterNavigationTypes();

}  // namespace zorb
