#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshAgent.h"

/// Steers nav-mesh agents by number, for code that holds ids rather than engine objects. Ids are 2 and up;
/// an id that holds no agent makes every operation do nothing and every read give 0 or false.
namespace zorb::CustomLuaObjectInterface::CustomNavMeshAgent {

/// 0 for no object; else the id of its agent, which is added when it has none.
int AddNavMeshAgent(const Ref<SceneObject>& object);
/// The agent's id, the same one each time.
int AddObj(const Ref<NavMeshAgent>& agent);
bool ContiansId(int id);
bool IsNull(int id);
/// Releases the id for reuse.
void Remove(int id);

void Move(int id, float x, float y, float z);
void MoveV(int id, const Vector3& offset);
void Stop(int id);

/// The result of a path query. The corners are a copy.
struct PathResult {
    bool found = false;
    int status = 2;  ///< 0 complete, 1 partial, 2 invalid.
    std::vector<Vector3> corners;
};
PathResult CalculatePath(int id, float x, float y, float z);

float GetAreaCost(int id, int area);
float GetBaseOffset(int id);
void SetBaseOffset(int id, float value);
int GetWalkableMask(int id);
void SetWalkableMask(int id, int mask);
float GetSpeed(int id);
void SetSpeed(int id, float value);
float GetAngularSpeed(int id);
void SetAngularSpeed(int id, float value);
float GetAcceleration(int id);
void SetAcceleration(int id, float value);
int GetObstacleAvoidanceType(int id);
void SetObstacleAvoidanceType(int id, int type);
float GetHeight(int id);

}  // namespace zorb::CustomLuaObjectInterface::CustomNavMeshAgent

/// Ear clipping of a polygon on the ground, wound to face a camera.
namespace zorb::NavTriangulator {

/// (x, z) of each point.
std::vector<Vector2> ToVector2(const std::vector<Vector3>& points);

/// Point indices, three a triangle; empty below 3 points or when no ear is found.
std::vector<int> Triangulate(const std::vector<Vector2>& points, const Vector3& cameraPosition);

}  // namespace zorb::NavTriangulator
